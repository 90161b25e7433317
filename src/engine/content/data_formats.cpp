/*
 * Converts YAML into Data, and Data into compact bytes and back. ParseYaml walks the parser's
 * nodes with Convert, while Bake writes through Put what BakedReader later takes in the same
 * order, so those two must change together. The file name is not baked: the loader passes it in
 * again.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "engine/base/strings.h"
#include "engine/content/data.h"

namespace sv {
namespace {

/// Values outlive the load that made them, so their file names are kept for good.
std::string_view KeepName(std::string_view file) {
  // A std::set never moves its elements, so the views handed out stay valid as more names arrive.
  static std::set<std::string, std::less<>> names;
  return *names.emplace(file).first;
}

Data::Kind KindOf(const YAML::Node& node) {
  if (node.IsSequence()) return Data::Kind::List;
  if (node.IsMap()) return Data::Kind::Map;
  if (!node.IsScalar()) return Data::Kind::Null;
  // yaml-cpp tags quoted scalars with "!". This has to be tested before the other scalar kinds, so
  // that 12 is a Number but "12" stays Text.
  const bool isQuoted = node.Tag() == "!";
  if (isQuoted) return Data::Kind::Text;
  if (node.Scalar() == "true" || node.Scalar() == "false") return Data::Kind::Bool;
  return ParseNumber<double>(node.Scalar()) ? Data::Kind::Number : Data::Kind::Text;
}

Data Convert(const YAML::Node& node, std::string_view file) {
  Data data{.kind = KindOf(node), .line = node.Mark().line + 1, .file = file};
  if (node.IsScalar()) data.text = node.Scalar();
  for (const auto& entry : node) {
    // The iterator yields key and value for a map but a plain node for a sequence.
    Data item = Convert(node.IsMap() ? entry.second : static_cast<const YAML::Node&>(entry), file);
    if (node.IsMap()) {
      item.key = entry.first.Scalar();
      // The key's line replaces the value's, so an error points at the field's name even if its
      // value starts further down. Marks count from 0.
      item.line = entry.first.Mark().line + 1;
      if (data.Find(item.key)) item.Fail(fmt::format("'{}' is given twice", item.key));
    }
    data.items.push_back(std::move(item));
  }
  return data;
}

// The baked form of a value: kind, line, key, text, item count, items. Numbers take seven bits a byte.

void PutNumber(std::string& bytes, size_t number) {
  // The lowest seven bits go first, and a set high bit says that more follow: 300 becomes 0xAC
  // 0x02.
  for (; number >= 0x80; number >>= 7) bytes.push_back(static_cast<char>(number | 0x80));
  bytes.push_back(static_cast<char>(number));
}

void Put(std::string& bytes, const Data& data) {
  PutNumber(bytes, static_cast<size_t>(data.kind));
  PutNumber(bytes, data.line);
  for (const std::string* text : {&data.key, &data.text}) {
    PutNumber(bytes, text->size());
    bytes += *text;
  }
  PutNumber(bytes, data.items.size());
  for (const Data& item : data.items) Put(bytes, item);
}

struct BakedReader {
  void Need(size_t count) const {
    if (count > bytes.size()) throw ContentError(fmt::format("{}: the baked file is damaged", file));
  }

  std::string_view Take(size_t count) {
    Need(count);
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  }

  size_t TakeNumber() {
    const auto byte = static_cast<unsigned char>(Take(1)[0]);
    // Undoes PutNumber: 0xAC gives 44, and the 2 that follows adds 2 << 7 = 256, which makes 300.
    return byte < 0x80 ? byte : (byte & 0x7F) | TakeNumber() << 7;
  }

  void TakeValue(Data& data) {
    data.file = file;
    data.kind = static_cast<Data::Kind>(TakeNumber());
    data.line = static_cast<int>(TakeNumber());
    data.key = Take(TakeNumber());
    data.text = Take(TakeNumber());
    const size_t count = TakeNumber();
    // Even an empty item takes five bytes, so a count above the bytes left can only be damage.
    // Checking it here avoids a huge allocation in resize.
    Need(count);
    data.items.resize(count);
    for (Data& item : data.items) TakeValue(item);
  }

  std::string_view bytes;
  std::string_view file;
};

}  // namespace

Data Data::ParseYaml(const std::string& yaml, std::string_view file) {
  try {
    return Convert(YAML::Load(yaml), KeepName(file));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

Data Data::FromBaked(std::string_view bytes, std::string_view file) {
  Data data;
  BakedReader{bytes, KeepName(file)}.TakeValue(data);
  return data;
}

std::string Data::Bake() const {
  std::string bytes;
  Put(bytes, *this);
  return bytes;
}

}  // namespace sv
