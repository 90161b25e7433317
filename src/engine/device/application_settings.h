#pragma once

#include "engine/content/asset.h"

namespace sv {

/// Settings/Application: how the game begins.
class ApplicationSettings : public Asset {
 public:
  static const ApplicationSettings& Get();

  /// Asks for the scene that a launch opens: this one, or `firstScene` when it is empty. Throws `std::runtime_error`
  /// for a scene that does not exist.
  static void LoadFirstScene(const std::string& scene = {});

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  std::string firstScene;
};

}  // namespace sv
