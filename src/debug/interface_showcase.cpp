/*
 * Binds the stock popups, the toast, the loading cover and the tab scroller to named actions, and
 * keeps a gauge filling and emptying by itself. The sample texts are translations of the quit
 * dialog, so the popups show real localized strings. Popups are looked up through their controller
 * at each press, which therefore has to exist by then. The toast and the loading cover run as
 * routines of this component, since both last for a while after the press.
 */
#include "debug/interface_showcase.h"

#include "engine/prelude.h"
#include "ui/animators/toast_text.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_confirmation_popup.h"
#include "ui/popups/generic_text_no_bg_popup.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/widgets/movable_parent_mask.h"
#include "ui/widgets/tab_scroller.h"

namespace sv {

SV_COMPONENT(InterfaceShowcase);

namespace {

constexpr float SAMPLE_SECONDS = 3;

std::string Title() { return SVLocalization::GetTranslation("QUIT_TITLE"); }
std::string Sentence() { return SVLocalization::GetTranslation("QUIT_QUESTION"); }
PopupController& Popups() { return *PopupController::instance(); }

void ShowConfirmation() {
  Popups().genericConfirmationPopup()->Show(Sentence(), SVLocalization::GetTranslation("QUIT_LEAVE"),
                                            SVLocalization::GetTranslation("QUIT_STAY"), {});
}

// The block goes up before the wait and comes down after it, so the routine has to live through
// all three seconds for input to return.
Routine ShowLoading() {
  UIController::instance()->BlockInput(true, SVLocalization::GetTranslation("COVER_LOADING"));
  co_await RealSeconds(SAMPLE_SECONDS);
  UIController::instance()->UnblockInput();
}

}  // namespace

void InterfaceShowcase::Describe(Fields& fields) {
  fields("pages", _pages);
  fields("termsTemplate", _termsTemplate);
  fields("toast", _toast);
  fields("gauge", _gauge);
  fields("tabs", _tabs);
  fields("farTab", _farTab);
  fields.Action("Modal", [this] { ModalPopup::ShowPopupSequence(_pages, {}); });
  fields.Action("Text", [] { Popups().genericTextPopup()->Show(Title(), Sentence()); });
  fields.Action("Line", [] { Popups().genericTextNoBGPopup()->Show(Sentence()); });
  fields.Action("Confirmation", ShowConfirmation);
  // Each press makes a fresh copy under this node and schedules its end at once; the template
  // itself stays for the next press.
  fields.Action("Terms", [this] { Destroy(Instantiate(*_termsTemplate, {.parent = &node()}), SAMPLE_SECONDS); });
  fields.Action("Toast", [this] { StartRoutine(_toast->Show(Sentence(), SAMPLE_SECONDS)); });
  fields.Action("Loading", [this] { StartRoutine(ShowLoading()); });
  fields.Action("Snap", [this] { _tabs->SnapTo(*_farTab); });
}

void InterfaceShowcase::Start() { UIController::instance()->SetActiveScreen(ScreenType::SagaMap); }

// One full swing takes six seconds: the fill is 0.5 at 1.5 s, 1 at 3 s, 0.5 again at 4.5 s and 0
// at 6 s.
void InterfaceShowcase::Update() { _gauge->SetFillAmount(PingPong(Time::time() / SAMPLE_SECONDS, 1)); }

}  // namespace sv
