/*
 * Tracks the link under the mouse every frame and, on a click, looks it up again at the click's
 * own position. The link's id goes to the `linkClicked` listeners first; then the address of the
 * first entry in `links` with that id, if there is one, is opened.
 */
#include "ui/text/rich_text_link_handler.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(RichTextLinkHandler);

void RichTextLinkHandler::LinkURL::Describe(Fields& fields) {
  fields("linkID", linkID);
  fields("url", url);
}

void RichTextLinkHandler::Describe(Fields& fields) { fields("links", links); }

void RichTextLinkHandler::OnCreate() {
  m_TextComponent = node().RequireComponent<TextBlock>();
  if (Label* label = node().GetComponent<Label>()) label->SetBlocksPointer(true);
}

void RichTextLinkHandler::LateUpdate() { SelectLinkAt(Input::mousePosition()); }

void RichTextLinkHandler::OnPointerClick(const PointerEvent& event) {
  // The text may have changed since the last frame, and a second finger is not where the mouse is.
  SelectLinkAt(event.position);
  if (_selectedLink < 0) return;
  // A copy, so that the id outlives any change a listener makes to the text.
  const std::string id = m_TextComponent->links()[_selectedLink];
  linkClicked.Raise(id);
  const auto link = std::ranges::find(links, id, &LinkURL::linkID);
  if (link != links.end()) Device::OpenAddress(link->url);
}

void RichTextLinkHandler::SelectLinkAt(Vec2 screenPoint) {
  const int link = m_TextComponent->LinkAt(screenPoint);
  // Logs when the pointer reaches a link, not on every frame it stays there.
  if (link >= 0 && link != _selectedLink) Log::Info("Selected Link: {}", link);
  _selectedLink = link;
}

}  // namespace sv
