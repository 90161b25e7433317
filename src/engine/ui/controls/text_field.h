#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace sv {

class Label;
enum class TextAlign;

/// A text that the player types at its end. A press on it gives it the keyboard; Return, the back key or a press
/// anywhere else takes that away.
class TextField : public Control {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;

  const std::string& text() const { return _text; }
  /// Cut to `maxLength`. Raises `onValueChanged` if that is a change.
  void SetText(std::string_view text);

  void Focus();

  Event<const std::string&> onValueChanged;
  /// Return was pressed.
  Event<const std::string&> onSubmit;

 private:
  bool WasPressedElsewhere() const;
  void Type(std::string_view keys);
  void Show();
  void ShowCaret();

  std::string _text;
  /// In characters.
  int _maxLength = 200;
  Ref<Label> _label;
  /// Active while the text is empty. Optional, as is the caret, which lies below the label.
  Ref<Node> _placeholder;
  Ref<Node> _caret;
  std::optional<TextAlign> restingAlign;
  bool hasFocus = false;
  float blinkStart = 0;
};

}  // namespace sv
