#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace sv {

/// One character of a text, with what the tags around it ask for.
struct StyledCharacter {
  char32_t code = 0;
  /// Both as factors.
  float size = 1;
  float lineHeight = 1;
  /// Replaces the label's colour.
  std::optional<Color> color;
  bool isBold = false;
  /// The number of the inline sprite that this character stands for, or -1.
  int sprite = -1;
  /// An index into `RichText::links`, or -1.
  int link = -1;
};

/// A text with its tags resolved. The tags nest, and each but the first has a closing form (`</size>`):
///
///     <sprite=0>  <sprite=0 color=#56CB00>  <size=75%>  <color=#71FF41>  <line-height=85%>  <b>  <link="terms">
///
/// Anything else between angle brackets is ordinary text.
struct RichText {
  std::vector<StyledCharacter> characters;
  /// The ids of the links, in order.
  std::vector<std::string> links;

  /// Replaces the contents, keeping their memory.
  void Parse(std::string_view text, bool readsTags = true);

  /// The length in bytes of the tag that `text` starts with; 0 when it starts with none.
  static size_t TagLength(std::string_view text);
  /// `text` with each character outside the tags replaced by what `map` gives for it; 0 drops the character.
  static std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t));
  /// What a reader sees of `text`.
  static std::string StripTags(std::string_view text);
};

}  // namespace sv
