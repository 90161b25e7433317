/*
 * Reads and writes fields that hold either a value or the path of a variable. Reading picks the
 * form from the authored data and passes it to the codec of the chosen member. Writing follows
 * UseConstant, except for curves, which are written out as the curve itself.
 */
#include "core/tunables/references.h"

#include "engine/content/fields.h"

namespace sv {
namespace {

// For a type other than text, any text is a path. A text field needs the prefix: "Hello" is a
// constant, "Variables/Title" a path.
template <class T>
bool NamesVariable(const Data& data) {
  return data.kind == Data::Kind::Text && (!std::is_same_v<T, std::string> || data.text.starts_with("Variables/"));
}

}  // namespace

template <class T>
void FieldCodec<VariableReference<T>>::Read(VariableReference<T>& value, const Data& data, const FieldScope& scope) {
  value.UseConstant = !NamesVariable<T>(data);
  if (value.UseConstant) return FieldCodec<T>::Read(value.ConstantValue, data, scope);
  FieldCodec<decltype(value.Variable)>::Read(value.Variable, data, scope);
}

template <class T>
Data FieldCodec<VariableReference<T>>::Write(const VariableReference<T>& value) {
  if (value.UseConstant) return FieldCodec<T>::Write(value.ConstantValue);
  return FieldCodec<decltype(value.Variable)>::Write(value.Variable);
}

// The template bodies are in this file, so another value type needs its own line here.
template struct FieldCodec<FloatReference>;
template struct FieldCodec<IntReference>;
template struct FieldCodec<BoolReference>;
template struct FieldCodec<StringReference>;

void FieldCodec<CurveReference>::Read(CurveReference& value, const Data& data, const FieldScope& scope) {
  if (NamesVariable<Curve>(data)) return FieldCodec<decltype(value.Variable)>::Read(value.Variable, data, scope);
  // A new variable keeps an inline curve from overwriting one that other fields share.
  value.Variable = std::make_shared<CurveVariable>();
  FieldCodec<Curve>::Read(value.Value(), data, scope);
}

Data FieldCodec<CurveReference>::Write(const CurveReference& value) { return FieldCodec<Curve>::Write(value.Value()); }

}  // namespace sv
