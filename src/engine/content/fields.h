#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/rect.h"
#include "engine/content/content.h"
#include "engine/content/data.h"

namespace sv {

/// Where a field is being read: "^Path" starts at `root`, "./Path" at `self`. Both are null in an asset.
struct FieldScope {
  Node* root = nullptr;
  Node* self = nullptr;

  /// The node that a reference names, in this tree or in another template. Throws when it dangles.
  Node& Resolve(std::string_view reference, const Data& where) const;
};

/// From the objects of a tree to those of its copy.
class CopyMap {
 public:
  void Add(const Object& source, const Object& copy);
  /// Call once, after the last `Add`.
  void Seal();
  /// A reference to something outside the tree stays as it is.
  void Remap(detail::RefBase& ref) const;

 private:
  struct Pair {
    ObjectId source;
    ObjectId copy;
  };

  std::vector<Pair> pairs;
};

/// Teaches the engine a field type. A specialisation has
///   static void Read(T&, const Data&, const FieldScope&);   // calls `data.Fail` on a mistake
///   static Data Write(const T&);
///   static void Remap(T&, const CopyMap&);                  // only if it holds a `Ref`
template <class T>
struct FieldCodec;

struct FieldType {
  void (*read)(void* value, const Data& data, const FieldScope& scope);
  Data (*write)(const void* value);
  void (*assign)(void* value, const void* source);
  void (*remap)(void* value, const CopyMap& copies);
};

template <class T>
void RemapField(T& value, const CopyMap& copies) {
  if constexpr (requires { FieldCodec<T>::Remap(value, copies); }) FieldCodec<T>::Remap(value, copies);
}

/// One object for each type, so its address tells a field's type.
template <class T>
inline constexpr FieldType FIELD_TYPE = {
    [](void* value, const Data& data, const FieldScope& scope) {
      FieldCodec<T>::Read(*static_cast<T*>(value), data, scope);
    },
    [](const void* value) { return FieldCodec<T>::Write(*static_cast<const T*>(value)); },
    [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
    [](void* value, const CopyMap& copies) { RemapField(*static_cast<T*>(value), copies); }};

struct Field {
  std::string_view name;
  void* value;
  const FieldType* type;
};

/// What a `Describe` lists its authored fields to. That one list serves loading, copying, checking, animating and
/// inspecting, so it must name the same fields every time:
///
///     void SpringPad::Describe(Fields& fields) {
///       fields("impulse", _impulse);
///       fields.Action("Rewind", [this] { Rewind(); });
///     }
///
/// A field is a bool, number, string, enum, `Vec2`, `Rect`, `Color`, `Curve`, `Gradient`, `Ref`, a `shared_ptr` to an
/// asset, a struct with a `Describe` of its own, a vector, optional or string map of these, or any type with a
/// `FieldCodec`.
class Fields {
 public:
  template <class Described>
  static Fields Of(Described& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    list.push_back({name, &value, &FIELD_TYPE<T>});
  }

  /// Something that content may ask for by name, from an animation event or a `Call`.
  template <class Callback>
  void Action(std::string_view name, Callback&& callback) {
    if (name != wantedAction) return;
    hasWantedAction = true;
    if (runsWantedAction) callback();
  }

  const Field* Find(std::string_view name) const;
  /// Sets the fields that the map names. A mistake is reported as a fault and does not stop the other fields.
  void Read(const Data& data, const FieldScope& scope, std::initializer_list<std::string_view> ignored = {}) const;
  Data Write() const;
  void Remap(const CopyMap& copies) const;

  std::vector<Field> list;
  std::string_view wantedAction;
  bool runsWantedAction = false;
  bool hasWantedAction = false;
};

template <class Described>
void ReadFields(Described& described, const Data& data, const FieldScope& scope,
                std::initializer_list<std::string_view> ignored = {}) {
  Fields::Of(described).Read(data, scope, ignored);
}

/// Declares the codec of a type that holds no `Ref`; a source file defines its two operations.
// NOLINTBEGIN(bugprone-macro-parentheses): a type cannot stand in parentheses.
#define SV_FIELD_CODEC(Type)                                            \
  template <>                                                           \
  struct FieldCodec<Type> {                                             \
    static void Read(Type& value, const Data& data, const FieldScope&); \
    static Data Write(const Type& value);                               \
  }
// NOLINTEND(bugprone-macro-parentheses)

SV_FIELD_CODEC(bool);
SV_FIELD_CODEC(int);
SV_FIELD_CODEC(int64_t);
SV_FIELD_CODEC(float);
SV_FIELD_CODEC(double);
SV_FIELD_CODEC(std::string);
/// [x, y], or one number for both.
SV_FIELD_CODEC(Vec2);
SV_FIELD_CODEC(Rect);
SV_FIELD_CODEC(Color);
SV_FIELD_CODEC(Curve);
SV_FIELD_CODEC(Gradient);
/// Kept as written, for its owner to interpret.
SV_FIELD_CODEC(Data);

class Layer;
class LayerMask;
SV_FIELD_CODEC(Layer);
SV_FIELD_CODEC(LayerMask);

namespace detail {
int ReadEnumerator(const Data& data, std::span<const Enumerator> enumerators);
ObjectId ReadReference(const Data& data, const FieldScope& scope, bool (*fits)(Object&));
Data WriteReference(ObjectId id);
}  // namespace detail

template <class E>
  requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(E& value, const Data& data, const FieldScope&) {
    value = static_cast<E>(detail::ReadEnumerator(data, Enumerators<E>()));
  }
  static Data Write(E value) { return Data::Text(EnumName(value)); }
};

/// Names a node, and takes the node itself or its first component of the right type.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& value, const Data& data, const FieldScope& scope) {
    value.id = detail::ReadReference(data, scope, [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; });
  }
  static Data Write(const Ref<T>& value) { return detail::WriteReference(value.id); }
  static void Remap(Ref<T>& value, const CopyMap& copies) { copies.Remap(value); }
};

/// A resource path, or the asset's fields written in place.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const Data& data, const FieldScope&) {
    const auto asset = Content::ReadAsset(data, []() -> std::shared_ptr<Asset> {
      if constexpr (std::is_default_constructible_v<T>) return std::make_shared<std::remove_const_t<T>>();
      return nullptr;
    });
    value = std::dynamic_pointer_cast<T>(asset);
    if (asset && !value) data.Fail("this asset is of another type");
  }
  static Data Write(const std::shared_ptr<T>& value) { return value ? Data::Text(value->assetPath) : Data(); }
};

/// Members that are not named keep their values.
template <class T>
  requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct FieldCodec<T> {
  static void Read(T& value, const Data& data, const FieldScope& scope) { ReadFields(value, data, scope); }
  static Data Write(const T& value) { return Fields::Of(const_cast<T&>(value)).Write(); }
  static void Remap(T& value, const CopyMap& copies) { Fields::Of(value).Remap(copies); }
};

/// Replaced as a whole. A lone value stands for a list of one.
template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& values, const Data& data, const FieldScope& scope) {
    values.clear();
    if (data.isNull()) return;
    for (const Data& item : data.isList() ? std::span(data.items) : std::span(&data, 1)) {
      T value{};
      FieldCodec<T>::Read(value, item, scope);
      values.push_back(std::move(value));
    }
  }
  static Data Write(const std::vector<T>& values) {
    Data list = Data::List();
    for (const auto& value : values) list.items.push_back(FieldCodec<T>::Write(value));
    return list;
  }
  static void Remap(std::vector<T>& values, const CopyMap& copies)
    requires requires(T& value) { FieldCodec<T>::Remap(value, copies); }
  {
    for (T& value : values) RemapField(value, copies);
  }
};

/// Merged by key.
template <class T, class Less>
struct FieldCodec<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static void Read(Map& values, const Data& data, const FieldScope& scope) {
    for (const Data& member : data.AsMap()) FieldCodec<T>::Read(values[member.key], member, scope);
  }
  static Data Write(const Map& values) {
    Data map = Data::Map();
    for (const auto& [key, value] : values) map.Set(key, FieldCodec<T>::Write(value));
    return map;
  }
  static void Remap(Map& values, const CopyMap& copies) {
    for (auto& [key, value] : values) RemapField(value, copies);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, const FieldScope& scope) {
    if (data.isNull()) return value.reset();
    FieldCodec<T>::Read(value ? *value : value.emplace(), data, scope);
  }
  static Data Write(const std::optional<T>& value) { return value ? FieldCodec<T>::Write(*value) : Data(); }
  static void Remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) RemapField(*value, copies);
  }
};

}  // namespace sv
