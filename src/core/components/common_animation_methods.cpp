/*
 * Lets an animation event name an effect in text and have it played. `Describe` offers the fixed
 * action by its name, and splits a wanted action such as "CallEvent 0" at its first space to offer
 * the method with its argument bound.
 */
#include "core/components/common_animation_methods.h"

#include "core/helpers/lists.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"

namespace sv {

SV_COMPONENT(CommonAnimationMethods);

void CommonAnimationMethods::Describe(Fields& fields) {
  fields("particles", particles);
  fields("sounds", sounds);
  fields("callEvents", callEvents);
  fields.Action("PlayAllParticles", [this] { PlayAllParticles(); });

  // These take an argument, which follows the name after a space.
  const std::string_view action = fields.wantedAction;
  const size_t space = action.find(' ');
  // An action without an argument has nothing more to match.
  if (space == action.npos) return;
  const std::string_view name = action.substr(0, space);
  const std::string_view argument = action.substr(space + 1);
  // Offered under the whole text, argument included, because that is what was asked for. The
  // lambdas borrow `argument`, a local, so they must not be kept after `Describe` returns.
  if (name == "PlaySound") fields.Action(action, [&] { PlaySound(argument); });
  if (name == "PlayAudioItem") fields.Action(action, [&] { PlayAudioItem(argument); });
  // Text that is no number becomes -1, which `CallEvent` logs as an event it lacks.
  if (name == "CallEvent") fields.Action(action, [&] { CallEvent(ParseNumber<int>(argument).value_or(-1)); });
}

void CommonAnimationMethods::PlayAllParticles() {
  for (const Ref<ParticleSystem>& system : particles) {
    if (system) system->Play();
  }
}

void CommonAnimationMethods::PlaySound(std::string_view soundName) { SoundManager::PlaySound(soundName, true); }

void CommonAnimationMethods::PlayAudioItem(std::string_view name) {
  const auto item = std::ranges::find_if(sounds, [name](const SoundManager::AudioItem& each) {
    // An item without a name goes by its clip's name, and the first match wins.
    return (each.name.empty() ? each.audioClip.name() : each.name) == name;
  });
  if (item != sounds.end()) return node().RequireComponent<AudioSource>().PlayOneShot(item->audioClip, item->volume);
  Log::Error("Sound not found! - {}", name);
  Log::Warning("[SoundManager.PlaySound] No Sound Found: {}", name);
}

void CommonAnimationMethods::CallEvent(int id) {
  if (!IsValidIndex(callEvents, id))
    return Log::Error("[CommonAnimationMethods] {} has no event {}", node().path(), id);
  for (const Call& call : callEvents[id]) call.Invoke();
}

}  // namespace sv
