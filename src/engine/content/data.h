#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

/// A mistake in authored content. Its text starts with the file and line.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// One authored value, which remembers where it was written. The `As...` readers throw `ContentError`.
struct Data {
  enum class Kind : unsigned char { Null, Text, Number, Bool, List, Map };

  static Data Scalar(Kind kind, std::string text);
  static Data Text(std::string_view text) { return Scalar(Kind::Text, std::string(text)); }
  static Data List(std::vector<Data> items = {});
  static Data Map();

  /// Parsing YAML is slow, so the build does it once and the game reads the baked form.
  static Data ParseYaml(const std::string& yaml, std::string_view file);
  static Data FromBaked(std::string_view bytes, std::string_view file);
  std::string Bake() const;

  bool isNull() const { return kind == Kind::Null; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }
  bool isScalar() const { return !isNull() && !isList() && !isMap(); }

  /// Any scalar as it was written; "" for null.
  const std::string& AsText() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  long AsInteger() const;
  bool AsBool() const;
  const std::vector<Data>& AsList() const;
  const std::vector<Data>& AsList(size_t size) const;
  /// The members in authored order, each with its `key`. Null reads as an empty map.
  const std::vector<Data>& AsMap() const;

  const Data* Find(std::string_view member) const;
  /// Adds a member to a map, or replaces it.
  Data& Set(std::string_view member, Data value);

  /// "file:line: message".
  std::string Locate(std::string_view message) const;
  [[noreturn]] void Fail(std::string_view message) const;

  Kind kind = Kind::Null;
  int line = 0;
  std::string_view file;
  std::string key;
  std::string text;
  std::vector<Data> items;
};

}  // namespace sv
