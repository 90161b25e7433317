#pragma once

#include "debug/system/labelled_debug_button.h"

namespace sv {

/// Gives this device a new test identity: the next login is as another player. The label tells whether the real
/// identity or a test one is in use; as either logs the player in, it shows no more than its last characters, and
/// neither is logged.
class RandomizeFakeDeviceID : public LabelledDebugButton {
 public:
  static constexpr size_t ID_LENGTH = 32;
  static constexpr std::string_view ID_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

  /// A fresh identity from the operating system's randomness, which no seed reproduces.
  static std::string MakeId();

 protected:
  void Act() override;
  std::string LabelText() const override;
};

}  // namespace sv
