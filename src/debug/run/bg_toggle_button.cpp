/*
 * Flips a group of nodes by the state of its first entry, then rebuilds the label from that same
 * entry.
 */
#include "debug/run/bg_toggle_button.h"

#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(BGToggleButton);

void BGToggleButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("text", text);
  fields("prefix", prefix);
  fields("targets", targets);
}

void BGToggleButton::Start() { UpdateLabel(); }

void BGToggleButton::OnClick() {
  BaseButton::OnClick();
  if (targets.empty() || !targets.front())
    return Log::Warning("[BGToggleButton] {} has nothing to switch.", node().path());
  // Read once before the loop, which changes the first target itself; targets that were out of
  // step come back in line.
  const bool isOn = !targets.front()->activeSelf();
  for (const Ref<Node>& target : targets) {
    if (target) target->SetActive(isOn);
  }
  UpdateLabel();
}

void BGToggleButton::UpdateLabel() {
  // A missing first target reads as "OFF".
  const bool isOn = !targets.empty() && targets.front() && targets.front()->activeSelf();
  if (text) text->SetText(prefix + (isOn ? "ON" : "OFF"));
}

}  // namespace sv
