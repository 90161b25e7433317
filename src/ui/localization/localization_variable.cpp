/*
 * Pushes an asset's new value into the texts that mention it, then keeps it.
 */
#include "ui/localization/localization_variable.h"

#include "ui/localization/localization.h"

namespace sv {

SV_ASSET(LocalizationVariable);

void LocalizationVariable::SetValue(std::string value) {
  Localization::SetVariable(assetName(), value);
  m_value = std::move(value);
}

}  // namespace sv
