#pragma once

#include <memory>
#include <string>

#include "ui/buttons/base_button.h"

namespace sv {

class IntVariable;

/// Opens the store, with a badge while free gems wait and another on the sessions that its rule picks.
class StoreButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;
  void OnClick() override;

  bool CheckFreeGemsViolator();
  /// d = session − first session − offset: d is 0, or the interval is not 0 and divides d.
  static bool SessionRuleHolds(int session, int first, int offset, int interval);

  std::string gameItemID;
  int violatorShowOffset = 0;

 private:
  Ref<Node> freeViolator, violator;
  std::shared_ptr<IntVariable> freeGemsEnabled, storeShowSessionNumber, storeShowSessionInterval;
};

/// Opens the store at its top.
class IAPPopupButton : public BaseButton {
 public:
  void OnClick() override;
};

}  // namespace sv
