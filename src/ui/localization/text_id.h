#pragma once

#include <string>
#include <string_view>

namespace sv {

struct Data;
struct FieldScope;
template <class T>
struct FieldCodec;

/// An authored field that names a text of content/Texts. One that the table lacks fails the content check; an empty
/// one names nothing. It passes for its identifier: `SVLocalization::GetTranslation(_titleLocId)`.
struct TextId {
  TextId() = default;
  TextId(const char* identifier) : identifier(identifier) {}
  TextId(std::string identifier) : identifier(std::move(identifier)) {}

  operator std::string_view() const { return identifier; }
  bool empty() const { return identifier.empty(); }
  bool operator==(const TextId&) const = default;

  std::string identifier;
};

template <>
struct FieldCodec<TextId> {
  static void Read(TextId& value, const Data& data, const FieldScope&);
  static Data Write(const TextId& value);
};

}  // namespace sv
