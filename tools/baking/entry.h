#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sv {

/// A value in a YAML source that knows where it was written. Every failure throws "file:line: what is wrong".
class Entry {
 public:
  static Entry Load(const std::filesystem::path& file);

  [[noreturn]] void Fail(std::string_view message) const;
  /// Fails unless this is a map that has only these keys.
  void Allow(std::initializer_list<std::string_view> keys) const;

  bool isMap() const { return node.IsMap(); }
  std::optional<Entry> Find(const char* key) const;
  /// Fails when the key is missing.
  Entry operator[](const char* key) const;
  /// The items of a list; a lone value counts as a list of one.
  std::vector<Entry> Items() const;
  /// The keys and values of a map, in written order.
  std::vector<std::pair<Entry, Entry>> Members() const;

  std::string Text() const;
  double Number() const;
  double NumberIn(double least, double most) const;
  std::vector<double> Numbers(double least, double most) const;
  bool Flag() const;

  /// The member `key`, or `fallback` when it is missing.
  double NumberOr(const char* key, double fallback, double least, double most) const;
  bool FlagOr(const char* key, bool fallback) const;

  /// The value as YAML without comments or layout: equal for equal values.
  std::string Dump() const;

 private:
  Entry(YAML::Node node, std::string file) : node(node), file(std::move(file)) {}

  YAML::Node node;
  std::string file;
};

}  // namespace sv
