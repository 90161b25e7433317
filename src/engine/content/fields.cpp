/*
 * Connects authored members with the fields that an object has described, and references with the
 * objects they mean. Fields::Read finds the field for each member and leaves the conversion to its
 * type, which for references leads through ReadReference to FieldScope::Resolve. When objects are
 * copied, a CopyMap takes the pairs through Add, is sealed once, and then redirects references.
 */
#include "engine/content/fields.h"

#include <fmt/core.h>

#include "engine/base/faults.h"
#include "engine/scene/node.h"

namespace sv {

Node& FieldScope::Resolve(std::string_view reference, const Data& where) const {
  Node* node = nullptr;
  if (reference.starts_with('^')) {
    if (root) node = root->Find(reference.substr(1));
  } else if (reference.starts_with('.')) {
    // Unlike "^", the dot stays in the path that is passed to Find.
    if (self) node = self->Find(reference);
  } else {
    // This may load another template while the present one is still being read.
    node = Content::FindTemplate(reference);
  }
  if (!node) where.Fail(fmt::format("'{}' names no node or template", reference));
  return *node;
}

void CopyMap::Add(const Object& source, const Object& copy) { pairs.push_back({source.objectId(), copy.objectId()}); }

void CopyMap::Seal() {
  // Remap does a binary search by index, so this must run after the last Add and before the first
  // Remap.
  std::ranges::sort(pairs, {}, [](const Pair& pair) { return pair.source.index; });
}

void CopyMap::Remap(detail::RefBase& ref) const {
  const auto found =
      std::ranges::lower_bound(pairs, ref.id.index, {}, [](const Pair& pair) { return pair.source.index; });
  // The search compares indexes alone, so the whole id is checked before it is replaced. A
  // reference to something that was not copied stays as it is.
  if (found != pairs.end() && found->source == ref.id) ref.id = found->copy;
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(list, name, &Field::name);
  return found == list.end() ? nullptr : &*found;
}

void Fields::Read(const Data& data, const FieldScope& scope, std::initializer_list<std::string_view> ignored) const {
  for (const Data& member : data.AsMap()) {
    if (std::ranges::find(ignored, member.key) != ignored.end()) continue;
    // Guarded one by one, so a bad member does not keep the others from being read. Fields that
    // the data leaves out keep their present value.
    Faults::Guard(nullptr, [&] {
      const Field* field = Find(member.key);
      if (!field) {
        std::string known;
        for (const Field& other : list) known.append(" ").append(other.name);
        member.Fail(fmt::format("unknown field '{}'; there are:{}", member.key, known));
      }
      field->type->read(field->value, member, scope);
    });
  }
}

Data Fields::Write() const {
  Data map = Data::Map();
  for (const Field& field : list) map.Set(field.name, field.type->write(field.value));
  return map;
}

void Fields::Remap(const CopyMap& copies) const {
  for (const Field& field : list) field.type->remap(field.value, copies);
}

int detail::ReadEnumerator(const Data& data, std::span<const Enumerator> enumerators) {
  if (const auto value = FindValue(enumerators, data.AsText())) return *value;
  std::string known;
  for (const Enumerator& enumerator : enumerators) known.append(" ").append(enumerator.name);
  data.Fail(fmt::format("'{}' is none of:{}", data.text, known));
}

ObjectId detail::ReadReference(const Data& data, const FieldScope& scope, bool (*fits)(Object&)) {
  if (data.isNull()) return {};
  Node& node = scope.Resolve(data.AsText(), data);
  // The node itself is tried before its components, and of those the first that fits wins.
  if (fits(node)) return node.objectId();
  for (const auto& component : node.components()) {
    if (fits(*component)) return component->objectId();
  }
  data.Fail(fmt::format("'{}' has no component that fits here", data.text));
}

Data detail::WriteReference(ObjectId id) {
  const Object* target = Object::Find(id);
  // A target that is gone is written as null, which ReadReference turns back into an empty id.
  return target ? Data::Text(target->DebugName()) : Data();
}

}  // namespace sv
