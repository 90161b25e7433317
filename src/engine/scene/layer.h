#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sv {

/// One of the at most 32 layers that Settings/Layers names. Physics and cameras choose by them.
class Layer {
 public:
  static constexpr int LIMIT = 32;

  constexpr explicit Layer(int index = 0) : number(index) {}
  static std::optional<Layer> Find(std::string_view name);
  /// Throws for an unknown name.
  static Layer Named(std::string_view name);
  static int count();

  constexpr int index() const { return number; }
  std::string_view name() const;
  bool operator==(const Layer&) const = default;

 private:
  int number;
};

/// A set of layers, empty by default. Authored as a list of names, or as `all`.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : set(1u << layer.index()) {}
  static constexpr LayerMask All() { return ~LayerMask(); }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(Layer layer) const { return set >> layer.index() & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(set | other.set); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(set & other.set); }
  constexpr LayerMask operator~() const { return LayerMask(~set); }
  bool operator==(const LayerMask&) const = default;

 private:
  constexpr explicit LayerMask(uint32_t bits) : set(bits) {}

  uint32_t set = 0;
};

}  // namespace sv
