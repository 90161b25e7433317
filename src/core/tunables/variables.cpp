/*
 * Registers the tuning assets and supplies their values. A typed variable asks the constants table
 * at its first read and keeps the answer until Unload; without a matching row it gives the
 * authored value.
 */
#include "core/tunables/variables.h"

#include "engine/prelude.h"
#include "gamedata/constant_loader.h"

namespace sv {

SV_ASSET(FloatVariable);
SV_ASSET(IntVariable);
SV_ASSET(BoolVariable);
SV_ASSET(StringVariable);
SV_ASSET(Vector2Variable);
SV_ASSET(CurveVariable);

template <class T>
T TypedVariable<T>::ValueAt(std::string_view path, T fallback) {
  const auto variable = Content::Find<TypedVariable>(path);
  return variable ? variable->Value() : fallback;
}

template <class T>
void TypedVariable<T>::Describe(Fields& fields) {
  fields("value", _value);
}

template <class T>
T TypedVariable<T>::Value() {
  if (!_isLoaded) {
    _cache = ConstantLoader::Get<T>(assetName(), *this);
    // Set even when the table had no answer, so a missing row is not looked up at every read.
    _isLoaded = true;
  }
  return _cache ? *_cache : _value;
}

template class TypedVariable<float>;
template class TypedVariable<int>;
template class TypedVariable<bool>;
template class TypedVariable<std::string>;

void Vector2Variable::Describe(Fields& fields) {
  fields("min", Min);
  fields("max", Max);
}

// Each axis is drawn on its own, so equal bounds on one axis fix only that coordinate.
Vec2 Vector2Variable::Value() const { return {Random::Range(Min.x, Max.x), Random::Range(Min.y, Max.y)}; }

void CurveVariable::Describe(Fields& fields) { fields("value", Value); }

}  // namespace sv
