#pragma once

#include "debug/system/labelled_debug_button.h"

namespace sv {

/// Puts this player among the testers of the balance-test data, or takes them out. The data loader asks for such
/// data from its next choice of version on.
class DataBalanceTestButton : public LabelledDebugButton {
 public:
  static constexpr std::string_view DATA_BALANCE_TEST_ENABLED_KEY = "DATA_BALANCE_TEST";
  static constexpr std::string_view DATA_BALANCE_TAG = "balance_test";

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
