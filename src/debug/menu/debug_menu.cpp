/*
 * Keeps tabs and pages in step by their index: a click, or the panel being enabled, leads to
 * ShowPage, which sets the visibility of the pages and the tint of the tabs in one go.
 */
#include "debug/menu/debug_menu.h"

#include "engine/prelude.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace sv {

SV_COMPONENT(DebugMenu);

void DebugMenu::Describe(Fields& fields) {
  fields("tabs", _tabs);
  fields("pages", _pages);
  fields("idleTabColor", _idleTabColor);
}

void DebugMenu::OnCreate() {
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    // The index is captured by value, so each tab keeps its own; an empty slot is skipped without
    // shifting the numbers after it.
    if (_tabs[i]) _tabs[i]->onClick.Subscribe(this, [this, i] { ShowPage(i); });
  }
}

void DebugMenu::OnEnable() { ShowPage(_currentPage); }

void DebugMenu::ShowPage(int index) {
  // A bad index leaves both the page on show and the remembered one as they were.
  if (index < 0 || index >= static_cast<int>(_pages.size())) {
    return Log::Warning("[DebugMenu] There is no page {} of {}.", index, _pages.size());
  }
  _currentPage = index;
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i) {
    if (_pages[i]) _pages[i]->SetActive(i == index);
  }
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    if (Image* face = _tabs[i] ? _tabs[i]->image() : nullptr)
      face->SetColor(i == index ? Color::White() : _idleTabColor);
  }
}

}  // namespace sv
