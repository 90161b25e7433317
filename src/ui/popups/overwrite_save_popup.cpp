/*
 * Puts the choice between two saves on top of the yes-or-no confirmation. `GenerateSummaryString`
 * turns a save snapshot into text, and `Show` displays two such texts and translates the answer
 * into a `CloudSaveChoice`.
 */
#include "ui/popups/overwrite_save_popup.h"

#include "core/json.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "garage/model/inventory.h"
#include "run/progress/level_record.h"
#include "ui/localization/localization.h"
#include "ui/localization/localization_variable.h"

namespace sv {

SV_COMPONENT(OverwriteSavePopup);

void OverwriteSavePopup::Describe(Fields& fields) {
  ConfirmationPopup::Describe(fields);
  fields("localText", _localText);
  fields("cloudText", _cloudText);
  fields("levelUnlockLocVariable", levelUnlockLocVariable);
  fields("checkpointUnlockLocVariable", checkpointUnlockLocVariable);
  fields("weaponsOwnedLocVariable", weaponsOwnedLocVariable);
  fields("boulderUpgradesLocVariable", boulderUpgradesLocVariable);
}

void OverwriteSavePopup::Show(const std::optional<std::string>& localDataSummary,
                              const std::optional<std::string>& cloudDataSummary,
                              std::function<void(CloudSaveChoice)> onCloseChoice) {
  // A missing summary is written as an empty text, which also clears what an earlier question left
  // there.
  if (_localText) _localText->SetText(localDataSummary.value_or(""));
  if (_cloudText) _cloudText->SetText(cloudDataSummary.value_or(""));
  ConfirmationPopup::Show([onCloseChoice = std::move(onCloseChoice)](bool didAgree) {
    // A yes becomes `UseCloud` and a no `UseLocal`; `Error` is not handed out here.
    if (onCloseChoice) onCloseChoice(didAgree ? CloudSaveChoice::UseCloud : CloudSaveChoice::UseLocal);
  });
}

std::optional<std::string> OverwriteSavePopup::GenerateSummaryString(const Json& node) const {
  // All four are dereferenced below, so one missing variable rules out the whole summary.
  if (!levelUnlockLocVariable || !checkpointUnlockLocVariable || !weaponsOwnedLocVariable ||
      !boulderUpgradesLocVariable) {
    Log::Error("[OverwriteSavePopup] The summary's variables are not all set");
    return std::nullopt;
  }
  try {
    std::string summary = CoinsController::GetCurrencySaveSummary(node) + "\n";
    // The variables must be filled before the lines that use them are translated. They are shared
    // by every call, but the result is finished text, so summing up a second save does not alter
    // the first summary.
    LevelRecord::UpdateLevelSaveSummaryVariables(node, *levelUnlockLocVariable, *checkpointUnlockLocVariable);
    summary += Localization::GetTranslation("CLOUD_SUMMARY_LEVEL") + "\n";
    Inventory::UpdateInventorySummaryVariables(node, *weaponsOwnedLocVariable, *boulderUpgradesLocVariable);
    summary += Localization::GetTranslation("CLOUD_SUMMARY_WEAPONS") + "\n";
    summary += Localization::GetTranslation("CLOUD_SUMMARY_BOULDER") + "\n";
    return summary;
  } catch (const std::exception& error) {
    // The lines gathered so far are dropped, so the caller gets a whole summary or none.
    Log::Warning("[OverwriteSavePopup] A save could not be summed up: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace sv
