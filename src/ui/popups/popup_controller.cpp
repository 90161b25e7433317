/*
 * Creates popups on demand and tracks which named ones are open. `FindOrCreate` looks in `_popups`
 * first and otherwise instantiates the template at the place `GetSiblingIndex` works out. The
 * stack is separate: it holds only ids, and each push or pop tells `UIController` what is now
 * shown, then raises `EventStackChanged`.
 */
#include "ui/popups/popup_controller.h"

#include "engine/prelude.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(PopupController);

Ref<PopupController> PopupController::instance() { return Global<Ref<PopupController>>(); }

void PopupController::Describe(Fields& fields) { fields("numOverlayScreens", numOverlayScreens); }

void PopupController::OnCreate() { Global<Ref<PopupController>>() = this; }

Node* PopupController::FindTemplate(PopupType type) {
  const std::string_view name = PopupTypeExtensions::GetResourcePath(type);
  if (name.empty()) return nullptr;
  const std::string path = fmt::format("{}{}", PREFIX, name);
  Node* source = Content::FindTemplate(path);
  if (!source) Log::Error("[PopupController] Missing popup template: {}", path);
  return source;
}

Node* PopupController::FindOrCreate(PopupType type) {
  // The entry of a destroyed popup stays, so the result is then null and no new one is made.
  if (const auto known = _popups.find(type); known != _popups.end()) return known->second.get();
  const Node* source = FindTemplate(type);
  if (!source) return nullptr;

  // Worked out before the new popup joins the children, as it would raise `childCount` by one.
  const int index = GetSiblingIndex(type);
  Node& popup = Instantiate(*source, {.parent = &node()});
  popup.SetSiblingIndex(index);
  _popups[type] = popup;
  return &popup;
}

int PopupController::GetSiblingIndex(PopupType type) const {
  const int layer = PopupTypeExtensions::GetLayer(type);
  const auto popupsAbove = std::ranges::count_if(_popups, [layer](const auto& entry) {
    return entry.second && PopupTypeExtensions::GetLayer(entry.first) > layer;
  });
  // With 10 children, 2 overlay screens and 3 popups of higher layers, the index is 10 - 2 - 3 =
  // 5. Popups of the same layer are not counted, so the newcomer lands above them.
  return node().childCount() - numOverlayScreens - static_cast<int>(popupsAbove);
}

void PopupController::PushPopup(std::string popupID) {
  if (const auto ui = UIController::instance()) ui->TrackShownUI(popupID);
  _popupStack.push_back(std::move(popupID));
  EventStackChanged.Raise();
}

void PopupController::PopPopupStack() {
  if (!_popupStack.empty()) _popupStack.pop_back();
  if (const auto ui = UIController::instance()) {
    _popupStack.empty() ? ui->TrackActiveScreen() : ui->TrackShownUI(_popupStack.back());
  }
  EventStackChanged.Raise();
}

}  // namespace sv
