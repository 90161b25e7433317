#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace sv {

class Label;

/// The player's id at the online service, between a prefix and a suffix, or "None" before the player has one. An
/// action copies it to the clipboard.
class BackendIDText : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

  /// Does nothing but log while there is no id.
  void CopyIdToClipboard();

  std::string prefix;
  std::string suffix;

 private:
  static std::optional<std::string> BackendId();
  Routine FitRow();

  Ref<Label> _label;
};

}  // namespace sv
