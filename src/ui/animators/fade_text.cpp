/*
 * Fades by updates, not by time: from full alpha it takes about a hundred, then the label is left
 * alone.
 */
#include "ui/animators/fade_text.h"

#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(FadeText);

void FadeText::Update() {
  auto& label = node().RequireComponent<Label>();
  if (label.alpha() > 0) label.SetColor({1, 1, 1, std::max(label.alpha() - 0.01f, 0.0f)});
}

}  // namespace sv
