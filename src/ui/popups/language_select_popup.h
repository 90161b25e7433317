#pragma once

#include "engine/render/sprite.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/i_simple_popup.h"

namespace sv {

/// One button for each language, with the current one marked.
class LanguageSelectPopup : public BasePopup, public ISimplePopup {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Show() override;
  virtual void Hide() { ClosePopup(); }
  void SetLanguage(std::string_view language);

 private:
  void MarkFlags(std::string_view language);

  Sprite enabledFlag, disabledFlag;
  /// Each lies on or below its button, on a node named as its language is.
  std::vector<Ref<Image>> _languageFlags;
};

}  // namespace sv
