#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace sv {

class TextBlock;

/// Opens a web address when a `<link="id">` of the label on its node is clicked.
class RichTextLinkHandler : public Component, public ClickHandler {
 public:
  struct LinkURL {
    void Describe(Fields& fields);

    std::string linkID;
    std::string url;
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void LateUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;

  /// With the link's id, whether or not it has an address.
  Event<std::string_view> linkClicked;

 private:
  void SelectLinkAt(Vec2 screenPoint);

  std::vector<LinkURL> links;
  Ref<TextBlock> m_TextComponent;
  /// An index into the label's links, or -1.
  int _selectedLink = -1;
};

}  // namespace sv
