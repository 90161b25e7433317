// Commands that ask about the game and leave it as it is.

#include "command.h"
#include "driver.h"
#include "engine/audio/audio.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/storage/prefs.h"
#include "gamedata/backend/backend_loader.h"
#include "screen.h"
#include "state_reporter.h"

namespace sv {
namespace {

// How many log lines had been written in all when the log command last ran.
struct LogReading {
  uint64_t lines = 0;
};

Json ToJson(const Prefs::Value& value) {
  if (const float* real = std::get_if<float>(&value)) return ShortNumber(*real);
  return std::visit([](const auto& plain) { return Json(plain); }, value);
}

Json ToJson(const Data& data) {
  // The empty container is made up front, so a list without items gives [] and a map without
  // members gives {}. The other kinds return without using it.
  Json json = data.isList() ? Json::array() : Json::object();
  switch (data.kind) {
    case Data::Kind::Null: return nullptr;
    case Data::Kind::Bool: return data.AsBool();
    case Data::Kind::Text: return data.text;
    // A number is stored as text. What JSON accepts becomes a number, so 1.50 gives 1.5; anything
    // else, such as nan, stays text and does not spoil the answer.
    case Data::Kind::Number: return Json::accept(data.text) ? Json::parse(data.text) : Json(data.text);
    case Data::Kind::List:
      for (const Data& item : data.items) json.push_back(ToJson(item));
      return json;
    case Data::Kind::Map:
      for (const Data& member : data.items) json[member.key] = ToJson(member);
      return json;
  }
}

// Boils the physics state and the stored preferences down to 16 hex digits, padded with zeros, so
// that two runs can be compared. The standard does not fix what std::hash returns, so compare runs
// of the same build.
std::string HashOfGame() {
  Json game = Json::array({Physics::Hash()});
  for (const auto& [key, value] : Prefs::all()) {
    // A device identity comes from the operating system, so no seed repeats it.
    if (key != BackendLoader::FAKE_DEVICE_ID_KEY) game.push_back({key, ToJson(value)});
  }
  return fmt::format("{:016x}", std::hash<std::string>()(Dump(game)));
}

const Command STATE("state", [](Driver&, Arguments&, Json& answer) {
  answer["scene"] = Scenes::activeName();
  // These start as null, so they are in the answer, in this order, even when no reporter fills
  // them. Reporters may overwrite them and add fields of their own.
  for (const char* field : {"screen", "gameState", "popups", "level", "coins", "gems", "boulder"}) answer[field] = {};
  for (const StateReporter::Report report : StateReporter::all()) report(answer);
  answer["timeScale"] = ShortNumber(Time::timeScale());
  answer["now"] = Time::epochSeconds();
  answer["quit"] = Application::isQuitting();
  answer["faults"] = Faults::count();
  answer["hash"] = HashOfGame();
});

const Command INSPECT("inspect", [](Driver&, Arguments& arguments, Json& answer) {
  // Hidden and inactive nodes can be inspected too, because the search falls back on them.
  Node& node = Screen::FindNode(arguments.TakeWord("TARGET"));
  const Transform& place = node.transform();
  answer["path"] = node.path();
  answer["active"] = node.activeInHierarchy();
  answer["position"] = {{"x", ShortNumber(place.position().x)}, {"y", ShortNumber(place.position().y)}};
  answer["rotation"] = ShortNumber(place.rotation());
  answer["scale"] = {{"x", ShortNumber(place.scale().x)}, {"y", ShortNumber(place.scale().y)}};
  answer["children"] = Json::array();
  for (const Node* child : node.children()) answer["children"].push_back(child->name());

  Json& components = answer["components"] = Json::object();
  for (const auto& component : node.components()) {
    const std::string type(component->componentType().name);
    std::string name = type;
    // A second component of the same type would overwrite the first, so it gets a number:
    // Collider, then Collider#2, then Collider#3.
    for (int number = 2; components.contains(name); ++number) name = fmt::format("{}#{}", type, number);
    components[name] = ToJson(Fields::Of(*component).Write());
    // Has to follow the line above, which replaces the whole entry. It also wins over a field that
    // is itself called "enabled".
    components[name]["enabled"] = component->enabled();
  }
});

const Command PREF("pref", [](Driver&, Arguments& arguments, Json& answer) {
  const auto entry = Prefs::all().find(Unquoted(arguments.TakeWord("KEY")));
  // A key that is not stored gives null, not an error.
  answer["value"] = entry == Prefs::all().end() ? Json() : ToJson(entry->second);
});

const Command CLIPBOARD("clipboard", [](Driver&, Arguments&, Json& answer) { answer["text"] = Device::clipboard(); });

const Command LOG("log", [](Driver&, Arguments&, Json& answer) {
  const std::deque<LogLine>& recent = Log::recent();
  // Takes the difference and moves the mark in one go. With 130 lines written and the mark at 100,
  // 30 are unread and the mark becomes 130, so the next call starts after them.
  const uint64_t unread = Log::count() - std::exchange(Global<LogReading>().lines, Log::count());
  answer["lines"] = Json::array();
  // The log keeps a limited tail, so the unread count is capped by it. With 30 unread and 50 kept,
  // this starts at index 20; with 20 kept it starts at 0, and the ten oldest unread lines are left
  // out.
  for (size_t i = recent.size() - std::min(unread, recent.size()); i < recent.size(); ++i) {
    answer["lines"].push_back(recent[i].text);
  }
  answer["sounds"] = Json::array();
  for (const StartedSound& sound : Audio::TakeStarted()) {
    answer["sounds"].push_back({{"name", sound.clip.name()}, {"pitch", sound.pitch}});
  }
});

// Reporting also clears the figures, so each call covers the frames since the last one.
const Command STATS("stats", [](Driver& driver, Arguments&, Json& answer) { driver.stats().Report(answer); });

const Command SEEN("seen", [](Driver&, Arguments&, Json& answer) {
  // Both lists are made first, so each is in the answer even when empty.
  answer["awake"] = Json::array();
  answer["neverAwake"] = Json::array();
  for (const ComponentType* type : ComponentType::All()) {
    answer[type->hasWoken ? "awake" : "neverAwake"].push_back(type->name);
  }
});

}  // namespace
}  // namespace sv
