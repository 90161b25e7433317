#pragma once

#include <memory>

#include "core/tunables/variables.h"

namespace sv {

struct Data;
struct FieldScope;
template <class T>
struct FieldCodec;

/// A field that is either a constant or a tunable. It is authored as the value itself (`time: 2.5`) or as a resource
/// path (`time: Variables/CoinLifetime`); a text is a path when it starts with "Variables/".
template <class T>
struct VariableReference {
  VariableReference(T constant = {}) : ConstantValue(std::move(constant)) {}
  explicit VariableReference(std::shared_ptr<TypedVariable<T>> variable)
      : UseConstant(false), Variable(std::move(variable)) {}

  /// The constant also stands in for a variable that is missing.
  T Value() const { return UseConstant || !Variable ? ConstantValue : Variable->Value(); }

  bool UseConstant = true;
  T ConstantValue{};
  std::shared_ptr<TypedVariable<T>> Variable;
};

using FloatReference = VariableReference<float>;
using IntReference = VariableReference<int>;
using BoolReference = VariableReference<bool>;
using StringReference = VariableReference<std::string>;

/// Authored as a resource path, or as the curve itself.
struct CurveReference {
  /// The variable's own curve, so a change reaches all who share it.
  Curve& Value() const { return Variable->Value; }

  std::shared_ptr<CurveVariable> Variable = std::make_shared<CurveVariable>();
};

template <class T>
struct FieldCodec<VariableReference<T>> {
  static void Read(VariableReference<T>& value, const Data& data, const FieldScope& scope);
  static Data Write(const VariableReference<T>& value);
};

template <>
struct FieldCodec<CurveReference> {
  static void Read(CurveReference& value, const Data& data, const FieldScope& scope);
  static Data Write(const CurveReference& value);
};

}  // namespace sv
