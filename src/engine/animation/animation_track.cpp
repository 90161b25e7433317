/*
 * Turns an authored track into an object that writes one value of a node or component for a given
 * time. `Bind` splits the track's key into a node path and a property, then picks the kind of
 * track by type: floats, vectors, colours and booleans are blended, other field types switch from
 * key to key. The value found at binding is kept for `Restore`, so tracks have to be bound before
 * anything animates it.
 */
#include "engine/animation/animation_track.h"

#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/content/fields.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

template <class T>
class BlendedTrack : public AnimationTrack {
 public:
  BlendedTrack(const Data& track, const Object& owner, T authored, std::function<void(T)> set)
      : owner(owner), authored(authored), set(std::move(set)) {
    for (const Data& data : track.AsList()) {
      Key& key = keys.emplace_back(Key{data.items[0].AsFloat()});
      FieldCodec<T>::Read(key.value, data.items[1], {});
      if (data.items.size() > 2) FieldCodec<Ease>::Read(key.ease, data.items[2], {});
    }
    // Equal times pass the check, which lets a value jump: with the values 0 and 5 both keyed at 1
    // s, `ValueAt(1)` gives 5.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) track.Fail("a track needs keys, by rising time");
  }

  void Apply(float time) override {
    if (owner) set(ValueAt(time));
  }

  void Restore() override {
    if (owner) set(authored);
  }

 private:
  struct Key {
    float time;
    T value{};
    Ease ease = Ease::Linear;
  };

  T ValueAt(float time) const {
    // The first key past `time`. The key before it is at or before `time`, so the span between
    // them is never zero. Values 10 at 0 s and 20 at 2 s give 15 at 1 s under a linear ease. The
    // ease is that of the key being approached.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    // A boolean has nothing in between, so it holds the last key's value until the next key is
    // reached.
    if constexpr (!std::is_same_v<T, bool>) {
      if (next != keys.end()) {
        return LerpUnclamped(last.value, next->value, ApplyEase(next->ease, InverseLerp(last.time, next->time, time)));
      }
    }
    return last.value;
  }

  Ref<const Object> owner;
  T authored;
  std::function<void(T)> set;
  std::vector<Key> keys;
};

/// For a field of any other type: it is read anew at each key.
class SwitchedTrack : public AnimationTrack {
 public:
  // Keeps a reference to the track, so the authored data has to outlive this object. `authored` is
  // written out as data so that `Show` can put it back the way it shows a key.
  SwitchedTrack(const Data& track, Component& owner, const Field& field)
      : track(track), owner(owner), field(field), authored(field.type->write(field.value)) {}

  void Apply(float time) override {
    // Before the first key its value already counts. After that the last listed key whose time has
    // come wins.
    const Data* current = &track.items.at(0);
    for (const Data& key : track.items) {
      if (key.items[0].AsFloat() <= time) current = &key;
    }
    // Another state may have written the field since, so the first pose of a pass always does.
    if (time <= std::exchange(lastTime, time)) shown = nullptr;
    Show(current->items[1]);
  }

  void Restore() override { Show(authored); }

 private:
  void Show(const Data& value) {
    // Compared by address, not by content: a key that stays current is not read again unless
    // `Apply` has cleared `shown`.
    if (!owner || std::exchange(shown, &value) == &value) return;
    field.type->read(field.value, value, {});
    owner->OnFieldsChanged();
  }

  const Data& track;
  Ref<Component> owner;
  Field field;
  Data authored;
  const Data* shown = nullptr;
  float lastTime = 0;
};

template <class T>
std::unique_ptr<AnimationTrack> Blend(const Data& track, const Object& owner, T authored,
                                      std::type_identity_t<std::function<void(T)>> set) {
  return std::make_unique<BlendedTrack<T>>(track, owner, authored, std::move(set));
}

template <class T>
std::unique_ptr<AnimationTrack> BlendField(const Data& track, Component& owner, const Field& field) {
  T* value = static_cast<T*>(field.value);
  // The owner is a plain reference here and relies on `BlendedTrack` testing its `Ref` before each
  // call.
  return Blend(track, owner, *value, [value, &owner](T next) {
    if (std::exchange(*value, next) != next) owner.OnFieldsChanged();
  });
}

std::unique_ptr<AnimationTrack> BindProperty(const Data& track, Node& node, std::string_view name) {
  Transform& t = node.transform();
  const Vec2 position = t.anchoredPosition(), scale = t.localScale();
  // The single-axis setters read the other axis at the time of the write, so an x track and a y
  // track can run side by side.
  if (name == "x")
    return Blend(track, node, position.x, [&t](float x) { t.SetAnchoredPosition({x, t.anchoredPosition().y}); });
  if (name == "y")
    return Blend(track, node, position.y, [&t](float y) { t.SetAnchoredPosition({t.anchoredPosition().x, y}); });
  if (name == "position") return Blend(track, node, position, [&t](Vec2 p) { t.SetAnchoredPosition(p); });
  if (name == "scaleX") return Blend(track, node, scale.x, [&t](float x) { t.SetLocalScale({x, t.localScale().y}); });
  if (name == "scaleY") return Blend(track, node, scale.y, [&t](float y) { t.SetLocalScale({t.localScale().x, y}); });
  if (name == "scale") return Blend(track, node, scale, [&t](Vec2 s) { t.SetLocalScale(s); });
  if (name == "rotation") return Blend(track, node, t.localRotation(), [&t](float r) { t.SetLocalRotation(r); });
  if (name == "flip") return Blend(track, node, t.flip(), [&t](float f) { t.SetFlip(f); });
  if (name == "active") return Blend(track, node, node.activeSelf(), [&node](bool on) { node.SetActive(on); });
  track.Fail(fmt::format("a node has no property '{}' to animate", name));
}

std::unique_ptr<AnimationTrack> BindField(const Data& track, Component& owner, std::string_view name) {
  if (name == "enabled") return Blend(track, owner, owner.enabled(), [&owner](bool on) { owner.SetEnabled(on); });
  const Fields fields = Fields::Of(owner);
  const Field* field = fields.Find(name);
  if (!field) track.Fail(fmt::format("no field '{}' to animate", name));
  if (field->type == &FIELD_TYPE<float>) return BlendField<float>(track, owner, *field);
  if (field->type == &FIELD_TYPE<Vec2>) return BlendField<Vec2>(track, owner, *field);
  if (field->type == &FIELD_TYPE<Color>) return BlendField<Color>(track, owner, *field);
  if (field->type == &FIELD_TYPE<bool>) return BlendField<bool>(track, owner, *field);
  return std::make_unique<SwitchedTrack>(track, owner, *field);
}

}  // namespace

std::unique_ptr<AnimationTrack> AnimationTrack::Bind(Node& root, const Data& track) {
  const std::string_view key = track.key;
  const size_t colon = key.find(':');
  Node* node = colon == key.npos ? &root : root.Find(key.substr(0, colon));
  if (!node) track.Fail(fmt::format("no node '{}' to animate", key.substr(0, colon)));
  // With no colon, `npos + 1` wraps to 0 and the whole key is the property. `Arm/Hand:x` gives the
  // node `Arm/Hand` and its `x`; `Hand:Label.size` gives the field `size` of the component
  // `Label`.
  const std::string_view property = key.substr(colon + 1);
  const size_t dot = property.find('.');
  if (dot == key.npos) return BindProperty(track, *node, property);
  for (const auto& component : node->components()) {
    if (component->componentType().name == property.substr(0, dot)) {
      return BindField(track, *component, property.substr(dot + 1));
    }
  }
  track.Fail(fmt::format("no component '{}' to animate", property.substr(0, dot)));
}

}  // namespace sv
