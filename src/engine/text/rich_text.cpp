/*
 * Turns a tagged string into characters that each carry their complete style. `Parse`,
 * `TagLength`, `MapCharacters` and `StripTags` all rest on `ReadTag`, so they agree on what counts
 * as a tag. A malformed tag raises no error: its `<` is taken as an ordinary character and the
 * scan goes on right behind it. Only `Parse` applies tags, through a `Style` that lives for one
 * call, so an unclosed tag ends with its text.
 */
#include "engine/text/rich_text.h"

#include <array>

#include "engine/base/strings.h"
#include "engine/text/unicode.h"

namespace sv {
namespace {

constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

enum class TagKind { Size, LineHeight, Color, Bold, Link, Sprite };
// In the order of `TagKind`, since `ReadTag` casts the index found here to the enum.
constexpr std::array<std::string_view, 6> TAG_NAMES = {"size", "line-height", "color", "b", "link", "sprite"};

struct Tag {
  TagKind kind{};
  bool isClosing = false;
  size_t length = 0;
  float factor = 1;
  int sprite = -1;
  std::optional<Color> color;
  std::string_view link;
};

bool ReadPercentage(std::string_view value, Tag& tag) {
  if (!value.ends_with('%')) return false;
  // `75%` gives 0.75. An unreadable number becomes 0, which the range below refuses.
  tag.factor = ParseNumber<float>(value.substr(0, value.size() - 1)).value_or(0) / 100;
  return tag.factor > 0 && tag.factor <= 100;
}

bool ReadSprite(std::string_view value, Tag& tag) {
  constexpr std::string_view TINT = " color=";
  const size_t tint = value.find(TINT);
  // In `0 color=#56CB00` the tint starts at 1, so the number is read from `0`. Without a tint,
  // `substr` takes the whole value.
  tag.sprite = ParseNumber<int>(value.substr(0, tint)).value_or(-1);
  if (tint != value.npos) tag.color = Color::FromHex(value.substr(tint + TINT.size()));
  return tag.sprite >= 0 && (tint == value.npos || tag.color);
}

bool ReadValue(std::string_view value, Tag& tag) {
  switch (tag.kind) {
    case TagKind::Size:
    case TagKind::LineHeight: return ReadPercentage(value, tag);
    case TagKind::Color: return (tag.color = Color::FromHex(value)).has_value();
    case TagKind::Bold: return value.empty();
    case TagKind::Link: return !(tag.link = value).empty();
    case TagKind::Sprite: return ReadSprite(value, tag);
  }
  return false;
}

std::optional<Tag> ReadTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Stopping at either bracket keeps a stray `<` literal: in `< 5 <b>` the first one meets another
  // `<` before any `>`, so only `<b>` is a tag.
  const size_t end = text.find_first_of("<>", 1);
  if (end == text.npos || text[end] != '>') return std::nullopt;

  Tag tag{.isClosing = text[1] == '/', .length = end + 1};
  const std::string_view body = text.substr(0, end).substr(tag.isClosing ? 2 : 1);
  const size_t equals = body.find('=');
  const auto name = std::ranges::find(TAG_NAMES, body.substr(0, equals));
  if (name == TAG_NAMES.end()) return std::nullopt;
  tag.kind = static_cast<TagKind>(name - TAG_NAMES.begin());

  const std::string_view value = equals == body.npos ? "" : Trim(body.substr(equals + 1), "\"");
  // A closing tag with a value, such as `</size=75%>`, stays ordinary text, and so does
  // `</sprite>`.
  const bool isValid = tag.isClosing ? value.empty() && tag.kind != TagKind::Sprite : ReadValue(value, tag);
  return isValid ? std::optional(tag) : std::nullopt;
}

/// One property of the style, with the values that closing tags go back to. Nesting past `DEPTH` reuses the last.
template <class T>
class Nested {
 public:
  explicit Nested(T outermost) { values[0] = outermost; }

  T value() const { return values[depth]; }
  void Apply(const Tag& tag, T value) {
    // A stray closing tag stays at depth 0 and keeps the outermost value. Slot 0 holds that value,
    // so seven tags can nest before an eighth overwrites slot 7.
    depth = Clamp(depth + (tag.isClosing ? -1 : 1), 0, DEPTH - 1);
    if (!tag.isClosing) values[depth] = value;
  }

 private:
  static constexpr int DEPTH = 8;

  std::array<T, DEPTH> values{};
  int depth = 0;
};

// Each property has its own stack, so tags of different kinds may overlap: in `<b><size=75%></b>`
// the size outlives the bold.
struct Style {
  Nested<float> size{1};
  Nested<float> lineHeight{1};
  Nested<std::optional<Color>> color{std::nullopt};
  Nested<bool> isBold{false};
  Nested<int> link{-1};

  StyledCharacter Of(char32_t code) const {
    return {code, size.value(), lineHeight.value(), color.value(), isBold.value(), -1, link.value()};
  }
};

void ApplyTag(const Tag& tag, Style& style, RichText& text) {
  switch (tag.kind) {
    case TagKind::Size: return style.size.Apply(tag, tag.factor);
    case TagKind::LineHeight: return style.lineHeight.Apply(tag, tag.factor);
    case TagKind::Color: return style.color.Apply(tag, tag.color);
    case TagKind::Bold: return style.isBold.Apply(tag, true);
    case TagKind::Link:
      // The count is taken before the id is appended, so it is the new link's index. A closing tag
      // ignores it.
      style.link.Apply(tag, static_cast<int>(text.links.size()));
      if (!tag.isClosing) text.links.emplace_back(tag.link);
      return;
    case TagKind::Sprite:
      StyledCharacter& picture = text.characters.emplace_back(style.Of(OBJECT_REPLACEMENT));
      picture.sprite = tag.sprite;
      // A coin stays golden in a green price.
      picture.color = tag.color.value_or(Color::White());
  }
}

}  // namespace

void RichText::Parse(std::string_view text, bool readsTags) {
  characters.clear();
  links.clear();
  Style style;
  while (!text.empty()) {
    if (const std::optional<Tag> tag = readsTags ? ReadTag(text) : std::nullopt) {
      ApplyTag(*tag, style, *this);
      text.remove_prefix(tag->length);
    } else if (const char32_t code = PopCharacter(text); code != '\r') {
      // A tab becomes a space so that a line can wrap after it. Dropping `\r` makes `\r\n` a
      // single line feed.
      characters.push_back(style.Of(code == '\t' ? ' ' : code));
    }
  }
}

// The shortest tag, `<b>`, has three bytes, so 0 can stand for none.
size_t RichText::TagLength(std::string_view text) { return ReadTag(text).value_or(Tag{}).length; }

std::string RichText::MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  while (!text.empty()) {
    if (const size_t length = TagLength(text)) {
      // Tags are copied untouched, so a change of case cannot spoil a tag's name or a link's id.
      result += text.substr(0, length);
      text.remove_prefix(length);
    } else if (const char32_t mapped = map(PopCharacter(text))) {
      AppendCharacter(result, mapped);
    }
  }
  return result;
}

std::string RichText::StripTags(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const size_t length = TagLength(text);
    if (length == 0) result += text.front();
    // Without a tag this moves one byte on, which keeps the loop going.
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return result;
}

}  // namespace sv
