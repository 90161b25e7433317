#pragma once

#include "debug/system/labelled_debug_button.h"
#include "gamedata/data_loader.h"

namespace sv {

/// Puts this player among the testers of the balance-test data, or takes them out. The data loader asks for such
/// data from its next choice of version on.
class DataBalanceTestButton : public LabelledDebugButton {
 public:
  /// The loader's own key and tag: what the button stores is what the loader reads.
  static constexpr std::string_view DATA_BALANCE_TEST_ENABLED_KEY = DataLoader::DATA_BALANCE_TEST_KEY;
  static constexpr std::string_view DATA_BALANCE_TAG = DataLoader::BALANCE_TEST_TAG;

 protected:
  void Act() override;
  std::string LabelText() const override;
};

/// Switches demo mode, in which the run shows its demo objects and stays in view while paused. It is kept for the
/// next launches as well.
class DemoEnabledButton : public LabelledDebugButton {
 protected:
  void Act() override;
  std::string LabelText() const override;
};

}  // namespace sv
