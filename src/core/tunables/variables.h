#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/curve.h"
#include "engine/content/asset.h"

// Tuning values, authored under content/Variables/. A component holds one through core/tunables/references.h.
namespace sv {

/// A value that a row of the constants table replaces, if it has the asset's name and the same type.
class LoadableVariable : public Asset {
 public:
  /// Makes the next read ask the table again.
  void Unload() { _isLoaded = false; }

 protected:
  bool _isLoaded = false;
};

template <class T>
class TypedVariable : public LoadableVariable {
 public:
  /// The value of the asset at a resource path, or `fallback` when there is none.
  static T ValueAt(std::string_view path, T fallback);

  void Describe(Fields& fields) override;
  T Value();

 private:
  T _value{};
  std::optional<T> _cache;
};

class FloatVariable : public TypedVariable<float> {};
class IntVariable : public TypedVariable<int> {};
class BoolVariable : public TypedVariable<bool> {};
class StringVariable : public TypedVariable<std::string> {};

/// A random point of a box.
class Vector2Variable : public Asset {
 public:
  void Describe(Fields& fields) override;
  /// Drawn anew at every read.
  Vec2 Value() const;

  Vec2 Min{0};
  Vec2 Max{0};
};

class CurveVariable : public Asset {
 public:
  void Describe(Fields& fields) override;

  Curve Value;
};

}  // namespace sv
