#include "engine/prelude.h"
#include "services/consent/a_user_consent_popup.h"
#include "state_reporter.h"
#include "ui/popups/base_popup.h"
#include "ui/screens/ui_controller.h"

namespace sv {

namespace {

const StateReporter SCREEN([](Json& state) {
  const auto* ui = Scenes::Find<UIController>();
  state["screen"] = EnumName(ui ? ui->currentActiveScreen : ScreenType::None);
});

const StateReporter POPUPS([](Json& state) {
  state["popups"] = Json::array();
  // A switched-off popup component is another's inert helper, such as the map's copy of the weapon panel.
  for (const auto* popup : Scenes::FindAll<BasePopup>()) {
    if (popup->enabled()) state["popups"].push_back(popup->node().name());
  }
  for (const auto* popup : Scenes::FindAll<AUserConsentPopup>()) state["popups"].push_back(popup->node().name());
});

}  // namespace

}  // namespace sv
