/*
 * Turns a press of the back key into a press of one control on screen. In Update each trigger that
 * sees the key joins a shared list; the first LateUpdate to find it filled takes it whole and
 * tries the triggers by priority until one fires. The other triggers then find the list empty, so
 * one key press works at most one control.
 */
#include "ui/buttons/back_button_trigger.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/pointer/hit_test.h"

namespace sv {

SV_COMPONENT(BackButtonTrigger);

namespace {

/// Those that saw the key go down in this frame.
auto& Triggers() { return Global<std::vector<Ref<BackButtonTrigger>>>(); }

}  // namespace

void BackButtonTrigger::Describe(Fields& fields) {
  fields("priority", priority);
  fields("checkIfBlocked", checkIfBlocked);
}

void BackButtonTrigger::Update() {
  if (Input::WasKeyPressed(Key::Escape)) Triggers().emplace_back(this);
}

void BackButtonTrigger::LateUpdate() {
  if (Triggers().empty()) return;
  auto triggers = std::exchange(Triggers(), {});
  // A trigger may have been destroyed or disabled since it joined the list in Update.
  std::erase_if(triggers, [](const auto& trigger) { return !trigger || !trigger->isActiveAndEnabled(); });
  // Stable, so equal priorities are tried in the order they joined: of 0, 5 and 5, the earlier 5
  // goes first.
  std::ranges::stable_sort(triggers, std::greater(), [](const auto& trigger) { return trigger->priority; });
  for (const auto& trigger : triggers) {
    if (trigger->TryFire()) return;
  }
}

template <class Target>
bool BackButtonTrigger::IsReachable(const Target& target) const {
  if (!checkIfBlocked) return true;
  const Node* hit = HitTest::TopmostAt(ScreenCenter());
  // The hit may be a child of the control, such as its caption, so the search goes up through the
  // parents.
  return hit && hit->GetComponentInParent<Target>() == &target;
}

bool BackButtonTrigger::TryFire() {
  // A button that is disabled or covered does not end the attempt; an EventTrigger on the same
  // node still gets its turn.
  if (auto* button = node().GetComponent<Button>(); button && button->interactable() && IsReachable(*button)) {
    button->Click();
    return true;
  }
  auto* eventTrigger = node().GetComponent<EventTrigger>();
  if (!eventTrigger) return false;
  Log::Info("Checking trigger: {}", node().name());
  if (!IsReachable(*eventTrigger)) return false;
  eventTrigger->OnPointerDown({.position = ScreenCenter()});
  return true;
}

Vec2 BackButtonTrigger::ScreenCenter() const {
  const Canvas* canvas = Canvas::Of(node());
  if (!canvas || !canvas->camera()) return Input::mousePosition();
  return canvas->WorldToScreen(RectTransform::Ensure(node()).worldCenter());
}

}  // namespace sv
