/*
 * Turns a weapon kind into text, using its number when no name exists.
 */
#include "weapons/model/weapon_type.h"

#include "engine/base/enum_names.h"

namespace sv {

std::string WeaponTypeName(WeaponType type) {
  const std::string_view name = EnumName(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace sv
