#pragma once

#include <string>

#include "engine/content/asset.h"

namespace sv {

/// A text that content supplies whole, such as a JSON file: `asset: TextAsset` and its `text`.
class TextAsset : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::string text;
};

}  // namespace sv
