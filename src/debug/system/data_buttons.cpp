/*
 * Debug buttons that wipe or move the stored data. The two that delete change the storage first
 * and quit last, so that the running game does not play on with state read from what is gone. The
 * cloud button hands its work to the save controller and play goes on.
 */
#include "debug/system/data_buttons.h"

#include "core/save/save_controller.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "gamedata/constant_loader.h"
#include "gamedata/data_loader.h"

namespace sv {

SV_COMPONENT(ClearDataButton);
SV_COMPONENT(ClearDownloadDataButton);
SV_COMPONENT(CloudSaveButton);

void ClearDataButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("deleteAll", deleteAll);
}

void ClearDataButton::OnClick() {
  BaseButton::OnClick();
  if (deleteAll) {
    SaveController::DeleteAllKeysImmediate();
  } else {
    SaveController::DeleteNonEssentialKeysImmediate();
  }
  // What runs until the program ends would otherwise write its keys back, or send the empty save to the cloud.
  SaveController::StopSaving();
  Log::Info("[Debug] The save was wiped{}; the game quits", deleteAll ? " whole" : "");
  Application::Quit();
}

void ClearDownloadDataButton::OnClick() {
  BaseButton::OnClick();
  DataLoader::DeleteAllFiles();
  // The constants sit in the save under a key of their own, so deleting the loader's files does
  // not remove them.
  SaveController::DeleteKey(ConstantLoader::SECONDARY_CONSTANTS_KEY);
  SaveController::instance().ApplyChanges();
  Log::Info("[Debug] The downloaded data was deleted; the game quits");
  Application::Quit();
}

void CloudSaveButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("sendPlayerData", sendPlayerData);
}

void CloudSaveButton::OnClick() {
  BaseButton::OnClick();
  if (sendPlayerData) {
    SaveController::instance().SaveToCloud();
  } else {
    SaveController::instance().LoadFromCloud();
  }
}

}  // namespace sv
