/*
 * Builds a node tree from a parsed template in two passes. The first makes the root, then walks
 * the document: node properties are set at once, children are handled recursively, and each
 * component is queued with the data that describes it. The second pass fills the queued
 * components, when the nodes that a reference may name exist. Members are guarded one by one, so a
 * mistake in one leaves its siblings to be applied. The queue holds bare pointers, so a removal
 * has to drop its entries too.
 */
#include "engine/content/template_builder.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

bool IsRemoval(const Data& data) { return data.text == "remove"; }

/// An empty name keeps that of the template it is made from.
std::unique_ptr<Node> MakeNode(const Data& data, std::string_view name) {
  // Without `from` the node starts out empty and is called "Node".
  const Data* from = data.Find("from");
  auto node = from ? Content::BaseTemplate(*from).Clone() : std::make_unique<Node>("Node");
  if (!name.empty()) node->SetName(std::string(name));
  return node;
}

// The scope has neither root nor self, so this is for values that hold no reference, such as
// `Vec2` or `Layer`.
template <class T>
T Read(const Data& data) {
  T value{};
  FieldCodec<T>::Read(value, data, {});
  return value;
}

/// `ordinal` counts from 1 among the components of that type.
Component* FindComponent(const Node& node, const ComponentType& type, int ordinal) {
  for (const auto& component : node.components()) {
    // The ordinal drops only on a type match: with 2, the first match leaves 1 and the second
    // reaches 0 and is returned.
    if (&component->componentType() == &type && --ordinal == 0) return component.get();
  }
  return nullptr;
}

/// A lone value stands for the component's first field.
void ReadComponent(Component& component, const Data& data, const FieldScope& scope) {
  const Fields fields = Fields::Of(component);
  if (data.isScalar() && !fields.list.empty()) return fields.list[0].type->read(fields.list[0].value, data, scope);
  // `enabled` belongs to the component itself and not to its described fields, so it is set here
  // and ignored below.
  if (const Data* enabled = data.Find("enabled")) component.SetEnabled(enabled->AsBool());
  fields.Read(data, scope, {"enabled"});
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::BuildTree(const Data& document, std::string_view name) {
  auto root = MakeNode(document, name);
  Apply(*root, document);
  return root;
}

void TemplateBuilder::ReadAllFields(Node& root) {
  // Entries are read in the order queued, so where two name the same component the later one wins.
  for (const auto& [component, data] : pending) {
    Faults::Guard(nullptr, [&, component = component, data = data] {
      ReadComponent(*component, *data, {&root, &component->node()});
    });
  }
}

void TemplateBuilder::Apply(Node& node, const Data& data) {
  for (const Data& member : data.AsMap()) {
    Faults::Guard(nullptr, [&] {
      // An upper-case first letter marks a component, anything else a property. The cast is needed
      // because `isupper` is undefined for negative chars.
      if (std::isupper(static_cast<unsigned char>(member.key[0]))) {
        ApplyComponent(node, member);
      } else {
        ApplyProperty(node, member);
      }
    });
  }
}

void TemplateBuilder::ApplyProperty(Node& node, const Data& property) {
  const std::string& key = property.key;
  if (key == "children") {
    for (const Data& child : property.isList() ? property.AsList() : property.AsMap()) {
      Faults::Guard(nullptr, [&] { ApplyChild(node, child); });
    }
  } else if (key == "name") {
    node.SetName(property.AsText());
  } else if (key == "active") {
    node.SetActive(property.AsBool());
  } else if (key == "tag") {
    node.SetTag(property.AsText());
  } else if (key == "layer") {
    node.SetLayer(Read<Layer>(property));
  } else if (key == "position") {
    node.transform().SetAnchoredPosition(Read<Vec2>(property));
  } else if (key == "rotation") {
    node.transform().SetLocalRotation(property.AsFloat());
  } else if (key == "scale") {
    node.transform().SetLocalScale(Read<Vec2>(property));
  } else if (key == "flip") {
    node.transform().SetFlip(property.AsFloat());
  } else if (key == "index") {
    // `from` was used when the node was made, so it is passed over here and not reported as
    // unknown.
    node.SetSiblingIndex(Read<int>(property));
  } else if (key != "from") {
    property.Fail(fmt::format("a node has no property '{}'", key));
  }
}

void TemplateBuilder::ApplyComponent(Node& node, const Data& data) {
  const std::vector<std::string> nameAndOrdinal = Split(data.key, '#');
  const ComponentType* type = ComponentType::Find(nameAndOrdinal[0]);
  if (!type) data.Fail(fmt::format("unknown component '{}'", nameAndOrdinal[0]));
  // "Door#2" splits into "Door" and "2", the second Door. In a plain "Door" the last part is no
  // number, so the ordinal is 1.
  Component* component = FindComponent(node, *type, ParseNumber<int>(nameAndOrdinal.back()).value_or(1));
  if (!IsRemoval(data)) {
    pending.push_back({component ? component : &node.AddComponent(*type), &data});
  } else if (component) {
    // Must come before the deletion, or `ReadAllFields` would follow a pointer to a deleted
    // component.
    std::erase_if(pending, [&](const PendingFields& fields) { return fields.component == component; });
    node.DeleteComponent(*component);
  } else {
    data.Fail(fmt::format("no {} to remove", data.key));
  }
}

void TemplateBuilder::ApplyChild(Node& parent, const Data& data) {
  Node* child = data.key.empty() ? nullptr : parent.Find(data.key);
  if (IsRemoval(data)) {
    if (!child) data.Fail(fmt::format("no child '{}' to remove", data.key));
    // Runs before `Detach`, as it compares the child with the node of each queued component.
    std::erase_if(pending, [&](const PendingFields& fields) { return fields.component->node().IsWithin(*child); });
    child->Detach();
    return;
  }
  if (child && data.Find("from")) data.Fail(fmt::format("'{}' exists already, so it cannot take 'from'", data.key));
  if (!child) {
    // "Arm/Hand" makes "Hand" under the existing "Arm"; a missing "Arm" is an error. Without a
    // slash `npos + 1` wraps to 0, so the whole key is the name.
    const size_t slash = data.key.rfind('/');
    Node* holder = slash == data.key.npos ? &parent : parent.Find(data.key.substr(0, slash));
    if (!holder) data.Fail(fmt::format("no child '{}'", data.key.substr(0, slash)));
    child = &holder->Adopt(MakeNode(data, data.key.substr(slash + 1)));
  }
  Apply(*child, data);
}

}  // namespace sv
