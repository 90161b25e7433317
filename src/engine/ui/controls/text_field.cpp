/*
 * Edits a UTF-8 text at its end while the field has focus. `Update` first settles whether focus is
 * lost, then hands the typed bytes to `Type`, which edits a copy and commits it through `SetText`.
 * That cuts the text, stores it, refreshes the label and raises the event. The caret is placed
 * last, from the label's new layout.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/text/label.h"

namespace sv {
namespace {

constexpr float BLINK_SECONDS = 1;

// Continuation bytes in UTF-8 have 10 as their top bits, so a two-byte character counts once.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Stops where the next character starts, so none is split: the first 2 of "aéb" are 3 bytes. A
// count of 0 or less gives an empty text.
std::string_view FirstCharacters(std::string_view text, long count) {
  size_t end = 0;
  while (end < text.size() && !(StartsCharacter(text[end]) && count-- <= 0)) ++end;
  return text.substr(0, end);
}

/// Characters stand from left to right, so a line that was typed leftwards ends at the first of them.
bool EndsAtLeft(const TextLayout& layout) {
  const std::span<const PlacedCharacter> characters = layout.characters();
  return !characters.empty() && characters.front().glyph > characters.back().glyph;
}

Vec2 EndOfText(Label& label) {
  const TextLayout& layout = label.layout();
  if (layout.lineCount() > 1 && !layout.characters().empty()) {
    const PlacedCharacter& last = *std::ranges::max_element(layout.characters(), {}, &PlacedCharacter::glyph);
    const bool isLeftwards = last.glyph != layout.characters().back().glyph;
    return {last.corners[isLeftwards ? PlacedCharacter::BottomLeft : PlacedCharacter::BottomRight].x,
            last.baseline + layout.fontSize() / 3};
  }
  return {EndsAtLeft(layout) ? layout.bounds().min.x : layout.bounds().max.x, label.rectTransform().rect().center().y};
}

}  // namespace

SV_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", _text);
  fields("maxLength", _maxLength);
  fields("label", _label);
  fields("placeholder", _placeholder);
  fields("caret", _caret);
}

void TextField::Validate() {
  if (!_label) throw ContentError("a text field needs a label");
}

void TextField::OnEnable() {
  Control::OnEnable();
  // Typed markup is to show as it was typed.
  _label->SetRichText(false);
  Show();
}

void TextField::OnDisable() {
  Control::OnDisable();
  hasFocus = false;
}

void TextField::OnPointerDown(const PointerEvent&) {
  if (IsUsable()) Focus();
}

void TextField::Focus() {
  hasFocus = true;
  blinkStart = Time::unscaledTime();
}

void TextField::SetText(std::string_view text) {
  // Cut before the comparison, so typing into a full field is no change and raises nothing.
  text = FirstCharacters(text, _maxLength);
  if (text == _text) return;
  _text = std::string(text);
  blinkStart = Time::unscaledTime();
  Show();
  onValueChanged.Raise(_text);
}

void TextField::Update() {
  if (hasFocus && (!IsUsable() || Input::WasKeyPressed(Key::Escape) || WasPressedElsewhere())) hasFocus = false;
  if (hasFocus && !Input::typedText().empty()) Type(Input::typedText());
  ShowCaret();
}

bool TextField::WasPressedElsewhere() const {
  return std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !rectTransform().ContainsScreenPoint(touch.position);
  });
}

void TextField::Type(std::string_view keys) {
  const size_t submit = keys.find('\n');
  std::string text = _text;
  for (const char byte : keys.substr(0, submit)) {
    if (byte == '\b') {
      // On an empty text the count is -1, which leaves it empty.
      text.resize(FirstCharacters(text, std::ranges::count_if(text, StartsCharacter) - 1).size());
    } else if (static_cast<unsigned char>(byte) >= ' ') {
      // The unsigned test lets the bytes of non-ASCII characters through, which may be negative as
      // `char`, and drops other control characters.
      text += byte;
    }
  }
  // Committed before `onSubmit`, so listeners get the final text. Keys after the line break are
  // dropped.
  SetText(text);
  if (submit == keys.npos) return;
  hasFocus = false;
  onSubmit.Raise(_text);
}

void TextField::Show() {
  _label->SetText(_text);
  // Of a text too long to show, the end that is being typed matters most.
  if (!restingAlign) restingAlign = _label->align();
  // Needs the layout of the text just set. `restingAlign` is stored only once, so an alignment
  // chosen here for a long text is not mistaken for the resting one.
  const TextAlign end = EndsAtLeft(_label->layout()) ? TextAlign::Left : TextAlign::Right;
  _label->SetAlign(_label->overflows() ? end : *restingAlign);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void TextField::ShowCaret() {
  if (!_caret) return;
  // Lit for the first half of each period, so it shows at once after focus or a change of text.
  _caret->SetActive(hasFocus && Repeat(Time::unscaledTime() - blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
  if (_caret->activeSelf()) _caret->transform().SetLocalPosition(EndOfText(*_label));
}

}  // namespace sv
