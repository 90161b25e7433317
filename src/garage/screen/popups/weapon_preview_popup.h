#pragma once

#include <functional>
#include <memory>

#include "ui/popups/base_popup.h"

namespace sv {

class Image;
class LocalizationVariable;
class VideoLoader;
class WeaponVariable;

/// A weapon's clip, with its icon and name over it.
class WeaponPreviewPopup : public BasePopup {
 public:
  static constexpr std::string_view VIDEOS_PATH = "Videos/";

  void Describe(Fields& fields) override;

  /// `onClose` may be empty. A weapon without a clip shows its icon over an empty frame.
  void Show(std::function<void()> onClose, const std::shared_ptr<WeaponVariable>& weapon);
  void Hide() { ClosePopup(); }

 private:
  Ref<VideoLoader> _videoLoader;
  Ref<Image> _weaponShadowBG, _weaponBG, _weaponIcon;
  std::shared_ptr<LocalizationVariable> _weaponNameLocVariable;
};

}  // namespace sv
