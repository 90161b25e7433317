/*
 * Translates the basic value types between authored Data and C++. Read accepts several spellings
 * for some types, such as one number or a list, and reports a bad one at its place in the file,
 * while Write produces a single form. None of these types can refer to a node, so the scope goes
 * unused throughout.
 */
#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/scene/layer.h"

namespace sv {
namespace {

// The format "{}" gives the shortest text that still identifies a floating-point value in its own
// type, so a float of 0.1 is written as 0.1 and not as 0.10000000149.
template <class T>
Data Number(T value) {
  return Data::Scalar(Data::Kind::Number, fmt::format("{}", value));
}

Color ReadColor(const Data& data) {
  if (data.isList()) {
    // Three numbers leave the alpha at 1. Any other count is held against 4, so a list of five
    // fails with "expected a list of 4".
    const auto& c = data.AsList(data.items.size() == 3 ? 3 : 4);
    return {c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c.size() == 4 ? c[3].AsFloat() : 1};
  }
  const auto color = Color::FromHex(data.AsText());
  // The message asks for quotes because an unquoted # starts a comment in YAML and the value would
  // be lost.
  if (!color) data.Fail(fmt::format("expected a quoted colour such as \"#ffc83d\", not '{}'", data.text));
  return *color;
}

template <class Key>
void RequireRisingTimes(const std::vector<Key>& keys, const Data& data) {
  // Equal neighbours pass and only a drop fails: 0, 0.5, 0.5, 1 is accepted, but 0, 0.6, 0.5 is
  // not.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) data.Fail("the keys' times must rise");
}

Layer ReadLayer(const Data& data) {
  const auto layer = Layer::Find(data.AsText());
  if (!layer) data.Fail(fmt::format("Settings/Layers has no layer '{}'", data.text));
  return *layer;
}

}  // namespace

void FieldCodec<bool>::Read(bool& value, const Data& data, const FieldScope&) { value = data.AsBool(); }
Data FieldCodec<bool>::Write(const bool& value) { return Data::Scalar(Data::Kind::Bool, value ? "true" : "false"); }

void FieldCodec<int>::Read(int& value, const Data& data, const FieldScope&) {
  value = ToInt(static_cast<double>(data.AsInteger()));
  // A double holds any int exactly, so the detour changes nothing that fits. A number outside the
  // range of int cannot equal the narrowed one and is refused here.
  if (value != data.AsInteger()) data.Fail("this number is too large");
}
Data FieldCodec<int>::Write(const int& value) { return Number(value); }

void FieldCodec<int64_t>::Read(int64_t& value, const Data& data, const FieldScope&) { value = data.AsInteger(); }
Data FieldCodec<int64_t>::Write(const int64_t& value) { return Number(value); }

void FieldCodec<float>::Read(float& value, const Data& data, const FieldScope&) { value = data.AsFloat(); }
Data FieldCodec<float>::Write(const float& value) { return Number(value); }

void FieldCodec<double>::Read(double& value, const Data& data, const FieldScope&) { value = data.AsNumber(); }
Data FieldCodec<double>::Write(const double& value) { return Number(value); }

void FieldCodec<std::string>::Read(std::string& value, const Data& data, const FieldScope&) { value = data.AsText(); }
Data FieldCodec<std::string>::Write(const std::string& value) { return Data::Text(value); }

void FieldCodec<Data>::Read(Data& value, const Data& data, const FieldScope&) { value = data; }
Data FieldCodec<Data>::Write(const Data& value) { return value; }

void FieldCodec<Vec2>::Read(Vec2& value, const Data& data, const FieldScope&) {
  value = data.isList() ? Vec2(data.AsList(2)[0].AsFloat(), data.AsList(2)[1].AsFloat()) : Vec2(data.AsFloat());
}
Data FieldCodec<Vec2>::Write(const Vec2& value) { return Data::List({Number(value.x), Number(value.y)}); }

void FieldCodec<Rect>::Read(Rect& value, const Data& data, const FieldScope&) {
  const auto& numbers = data.AsList(4);
  // The order is x, y, width, height, and Write keeps to it: 10, 20, 30, 40 is a corner at 10, 20
  // with a size of 30 by 40.
  value = Rect::FromSize({numbers[0].AsFloat(), numbers[1].AsFloat()}, {numbers[2].AsFloat(), numbers[3].AsFloat()});
}
Data FieldCodec<Rect>::Write(const Rect& value) {
  return Data::List({Number(value.min.x), Number(value.min.y), Number(value.width()), Number(value.height())});
}

void FieldCodec<Color>::Read(Color& value, const Data& data, const FieldScope&) { value = ReadColor(data); }
Data FieldCodec<Color>::Write(const Color& value) { return Data::Text("#" + value.ToHex(true)); }

void FieldCodec<Curve>::Read(Curve& value, const Data& data, const FieldScope&) {
  // Three forms are accepted: one number for a constant, a list of [time, value] pairs, or such a
  // list under "smooth". A map without "smooth" ends in the error of AsList.
  if (data.isScalar()) {
    value = Curve::Constant(data.AsFloat());
    return;
  }
  const Data* smooth = data.Find("smooth");
  // Starts afresh, so keys that the field held by default do not mix with the authored ones.
  value = {.isSmooth = smooth != nullptr};
  for (const Data& key : (smooth ? *smooth : data).AsList()) {
    value.keys.push_back({key.AsList(2)[0].AsFloat(), key.AsList(2)[1].AsFloat()});
  }
  RequireRisingTimes(value.keys, data);
}
Data FieldCodec<Curve>::Write(const Curve& value) {
  Data keys = Data::List();
  for (const Curve::Key& key : value.keys) keys.items.push_back(Data::List({Number(key.time), Number(key.value)}));
  return keys;
}

void FieldCodec<Gradient>::Read(Gradient& value, const Data& data, const FieldScope&) {
  value = {};
  // A single colour counts as a list of one key. Written as numbers it needs an outer list, as in
  // [[1, 0, 0]], because the outermost list is always taken as the keys.
  const auto keys = data.isList() ? std::span(data.items) : std::span(&data, 1);
  for (const Data& key : keys) {
    // Two items can only be a time and a colour, since a colour in numbers has three or four.
    const bool hasTime = key.isList() && key.items.size() == 2;
    // One key is added per round, so the count so far is this key's index. Three colours without
    // times land at 0, 0.5 and 1, and keys that do give a time still count towards the spacing.
    const float evenTime = InverseLerp(0, static_cast<float>(keys.size() - 1), static_cast<float>(value.keys.size()));
    value.keys.push_back({hasTime ? key.items[0].AsFloat() : evenTime, ReadColor(hasTime ? key.items[1] : key)});
  }
  RequireRisingTimes(value.keys, data);
}
Data FieldCodec<Gradient>::Write(const Gradient& value) {
  Data keys = Data::List();
  for (const Gradient::Key& key : value.keys) {
    keys.items.push_back(Data::List({Number(key.time), FieldCodec<Color>::Write(key.color)}));
  }
  return keys;
}

void FieldCodec<Layer>::Read(Layer& value, const Data& data, const FieldScope&) { value = ReadLayer(data); }
Data FieldCodec<Layer>::Write(const Layer& value) { return Data::Text(value.name()); }

void FieldCodec<LayerMask>::Read(LayerMask& value, const Data& data, const FieldScope&) {
  // The word "all" works only on its own. Inside a list it is looked up as the name of a layer.
  value = data.text == "all" ? LayerMask::All() : LayerMask();
  if (data.text == "all") return;
  for (const Data& name : data.isList() ? std::span(data.items) : std::span(&data, 1)) value = value | ReadLayer(name);
}
Data FieldCodec<LayerMask>::Write(const LayerMask& value) {
  Data names = Data::List();
  // Names the layers one by one, so a mask read from "all" is written as a list.
  for (int i = 0; i < Layer::count(); ++i) {
    if (value.Contains(Layer(i))) names.items.push_back(Data::Text(Layer(i).name()));
  }
  return names;
}

}  // namespace sv
