#pragma once

#include "ui/buttons/base_button.h"

namespace sv {

/// Wipes the save and quits, so that the next launch starts as a new player would. Without `deleteAll` the consent
/// answers and the test identity stay. The cloud copy is left alone, and nothing is saved or sent after the wipe.
class ClearDataButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  bool deleteAll = false;
};

/// Deletes the downloaded balance sheets and the downloaded constants, then quits: the next launch plays on the
/// built-in tables until a download replaces them.
class ClearDownloadDataButton : public BaseButton {
 public:
  void OnClick() override;
};

/// Uploads the save now, or, without `sendPlayerData`, downloads the cloud's copy and reconciles it with this one.
class CloudSaveButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  bool sendPlayerData = false;
};

}  // namespace sv
