/*
 * Every update, makes the active indicator with the greatest x the last sibling, so that it is
 * drawn over the others.
 */
#include "ui/widgets/player_indicators.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(PlayerIndicators);

void PlayerIndicators::Describe(Fields& fields) { fields("playerIndicators", playerIndicators); }

void PlayerIndicators::Update() {
  Node* leader = nullptr;
  for (const Ref<Node>& indicator : playerIndicators) {
    if (!indicator || !indicator->activeSelf()) continue;
    // On equal x the earlier one in the list stays leader.
    if (!leader || indicator->transform().position().x > leader->transform().position().x) leader = indicator.get();
  }
  if (leader) leader->SetAsLastSibling();
}

}  // namespace sv
