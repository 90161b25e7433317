#pragma once

#include "engine/content/asset.h"

namespace sv {

/// Settings/Application: how the game begins.
class ApplicationSettings : public Asset {
 public:
  static const ApplicationSettings& Get();

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  std::string firstScene;
};

}  // namespace sv
