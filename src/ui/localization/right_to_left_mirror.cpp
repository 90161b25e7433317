/*
 * Flips the horizontal layout of a node's direct children when the language changes between Arabic
 * and others. A flag records the current side, so Apply works only on a real change, and enabling
 * catches up with changes missed while disabled.
 */
#include "ui/localization/right_to_left_mirror.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/localization/localization.h"

namespace sv {

SV_COMPONENT(RightToLeftMirror);

void RightToLeftMirror::OnEnable() {
  Localization::onLanguageChanged().Subscribe(this, &RightToLeftMirror::Apply);
  Apply();
}

void RightToLeftMirror::OnDisable() { Localization::onLanguageChanged().Unsubscribe(this); }

void RightToLeftMirror::Apply() {
  const bool isRightToLeft = Localization::language().isArabic();
  if (isRightToLeft == _isMirrored) return;
  _isMirrored = isRightToLeft;
  // Mirroring twice is no mirroring, so the same steps also turn it back.
  for (Node* child : node().children()) Mirror(*child);
}

void RightToLeftMirror::Mirror(Node& child) {
  if (RectTransform* rect = RectTransform::Of(child)) {
    const Anchor anchor = rect->anchor();
    const Vec2 pivot = rect->pivot();
    Insets margin = rect->margin();
    std::swap(margin.left, margin.right);
    // The old right edge becomes the new left one, which keeps min below max: 0 to 0.25 turns into
    // 0.75 to 1.
    rect->SetAnchor({{1 - anchor.max.x, anchor.min.y}, {1 - anchor.min.x, anchor.max.y}});
    rect->SetPivot({1 - pivot.x, pivot.y});
    rect->SetMargin(margin);
    const Vec2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition({-position.x, position.y});
  }
  if (Label* label = child.GetComponent<Label>()) {
    // Other alignments stay as they are.
    if (label->align() == TextAlign::Left) {
      label->SetAlign(TextAlign::Right);
    } else if (label->align() == TextAlign::Right) {
      label->SetAlign(TextAlign::Left);
    }
  }
  if (LayoutGroup* layout = child.GetComponent<LayoutGroup>()) {
    Anchor& align = layout->align;
    // The new value is built in full before it is assigned, so both sides come from the old
    // alignment.
    align = {{1 - align.max.x, align.min.y}, {1 - align.min.x, align.max.y}};
    std::swap(layout->padding.left, layout->padding.right);
  }
}

}  // namespace sv
