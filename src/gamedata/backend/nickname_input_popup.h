#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/popups/base_popup.h"

namespace sv {

class Label;
class StringVariable;
class TextField;
struct BackendError;

/// Asks the player for the display name that leaderboards show. It refuses an empty name and one holding a listed
/// word on the device, then has the service set it, and explains each refusal. The callers open it only while the
/// player has no display name.
class NicknameInputPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  /// `title` is translated. `onCloseSuccess` hears, once the popup has closed, whether a name was set.
  void Show(std::string_view title, std::function<void(bool)> onCloseSuccess);
  void Submit();
  void Cancel();
  void OnHideAnimationComplete() override;

  /// The message for a refusal of the service.
  void HandleErrorPopup(const BackendError* error);
  /// The translation identifier of the message's body for an error code.
  static std::string_view ErrorBodyId(int code);
  /// Whether the lower-cased name holds a piece of the '|'-separated list. The pieces are written in lower case.
  static bool HasBadWord(const std::string& name, const std::string& profanityList);

 private:
  void Dismiss() override { Cancel(); }

  Ref<Label> titleText;
  Ref<TextField> inputField;
  Ref<Node> loadingBlocker;
  std::shared_ptr<StringVariable> profanityList;
  bool _didSetNickname = false;
  std::function<void(bool)> _onCloseSuccess;
};

}  // namespace sv
