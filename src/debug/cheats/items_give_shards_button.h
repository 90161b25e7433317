#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

class TextField;

/// Draws the typed number of random shards and hands them to the lootbox popup as "Cheat Shard". That popup opens
/// nothing and grants nothing, so all that remains is the log of the shards owned before.
class GiveShardsButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  Ref<TextField> inputField;
};

}  // namespace sv
