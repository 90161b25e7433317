#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace sv {

class Component;
class Node;
struct Data;

/// Turns one template file into a tree (docs/content.md gives the syntax). The document must outlive the builder.
class TemplateBuilder {
 public:
  /// Makes the nodes and components, but reads no field yet: a field may refer to any of them.
  std::unique_ptr<Node> BuildTree(const Data& document, std::string_view name);
  void ReadAllFields(Node& root);

 private:
  struct PendingFields {
    Component* component;
    const Data* data;
  };

  void Apply(Node& node, const Data& data);
  void ApplyProperty(Node& node, const Data& property);
  void ApplyComponent(Node& node, const Data& data);
  void ApplyChild(Node& parent, const Data& data);

  std::vector<PendingFields> pending;
};

}  // namespace sv
