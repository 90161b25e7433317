/*
 * Turns layer names into numbers and masks. A layer's number is its position in the
 * Settings/Layers list, so reordering that list renumbers the layers.
 */
#include "engine/scene/layer.h"

#include <fmt/core.h>

#include "engine/base/global.h"
#include "engine/content/fields.h"

namespace sv {
namespace {

struct LayerSettings : Asset {
  void Describe(Fields& fields) override { fields("names", names); }
  void OnLoaded() override {
    // Each layer takes one bit of the 32-bit `LayerMask`; 32 names pass, 33 throw.
    if (names.size() > Layer::LIMIT) throw ContentError("too many layers");
  }

  std::vector<std::string> names;
};
SV_ASSET(LayerSettings);

struct LayerNames {
  std::vector<std::string> list = Content::Get<LayerSettings>("Settings/Layers").names;
};

}  // namespace

// Of two equal names the first wins.
std::optional<Layer> Layer::Find(std::string_view name) {
  const auto& names = Global<LayerNames>().list;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional(Layer(static_cast<int>(found - names.begin())));
}

Layer Layer::Named(std::string_view name) {
  const auto layer = Find(name);
  if (!layer) throw ContentError(fmt::format("Settings/Layers has no layer '{}'", name));
  return *layer;
}

int Layer::count() { return static_cast<int>(Global<LayerNames>().list.size()); }

// `at` throws for a number beyond the list.
std::string_view Layer::name() const { return Global<LayerNames>().list.at(number); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // With the list A, B, C, naming A and C gives 1 | 4 = 5. An unknown name throws.
  for (const std::string_view name : names) mask = mask | Layer::Named(name);
  return mask;
}

}  // namespace sv
