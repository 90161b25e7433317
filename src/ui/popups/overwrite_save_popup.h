#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/json_fwd.h"
#include "ui/popups/confirmation_popup.h"

namespace sv {

class Label;
class LocalizationVariable;

/// Asks which of two saves to keep, this device's or the cloud's, each summed up beside its button. Only those two
/// buttons close it: whatever else were taken for an answer would overwrite one of the saves unasked.
class OverwriteSavePopup : public ConfirmationPopup {
 public:
  enum class CloudSaveChoice { UseLocal = 0, UseCloud = 1, Error = 100 };

  void Describe(Fields& fields) override;

  /// The summaries are shown as they are; a missing one leaves its side blank. Agreeing is `UseCloud`.
  void Show(const std::optional<std::string>& localDataSummary, const std::optional<std::string>& cloudDataSummary,
            std::function<void(CloudSaveChoice)> onCloseChoice);
  /// Coins and gems, the level reached, the weapons owned and the boulder's upgrades of a save snapshot, one a line.
  /// Nothing when the snapshot cannot be read that far.
  std::optional<std::string> GenerateSummaryString(const Json& node) const;

 private:
  // Its answer is a choice of save, not a yes or no.
  using ConfirmationPopup::Show;

  Ref<Label> _localText, _cloudText;
  std::shared_ptr<LocalizationVariable> levelUnlockLocVariable, checkpointUnlockLocVariable, weaponsOwnedLocVariable,
      boulderUpgradesLocVariable;
};

}  // namespace sv
