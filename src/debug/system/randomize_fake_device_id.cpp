/*
 * Stores a random test identity in the local save and labels the button with the identity in
 * force. A new one overwrites the last; nothing here returns to the real one.
 */
#include "debug/system/randomize_fake_device_id.h"

#include "core/save/save_controller.h"
#include "debug/menu/secret_mask.h"
#include "engine/device/device.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(RandomizeFakeDeviceID);

std::string RandomizeFakeDeviceID::MakeId() { return Device::RandomSecret(ID_LENGTH, ID_CHARACTERS); }

void RandomizeFakeDeviceID::Act() {
  SaveController::SetString(SaveController::FAKE_DEVICE_ID_KEY, MakeId(), SaveLocation::LocalOnly);
  Log::Info("[Debug] A new test identity is stored; the next launch logs in with it");
}

std::string RandomizeFakeDeviceID::LabelText() const {
  // The key's presence decides: a stored test identity is shown in place of the device's own.
  if (SaveController::HasKey(SaveController::FAKE_DEVICE_ID_KEY)) {
    return "Fake Device ID (press to randomize):\n" +
           MaskSecret(SaveController::GetString(SaveController::FAKE_DEVICE_ID_KEY));
  }
  return "Real Device ID (press to randomize):\n" + MaskSecret(Device::uniqueId());
}

}  // namespace sv
