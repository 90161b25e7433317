/*
 * Polls the data loader every frame, so the label follows a loader or manifest that turns up late.
 */
#include "debug/displays/data_download_version.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "gamedata/data_loader.h"

namespace sv {

SV_COMPONENT(DataDownloadVersion);

void DataDownloadVersion::Describe(Fields& fields) { fields("text", _text); }

void DataDownloadVersion::Start() {
  // A label assigned through the fields wins over the one on this node.
  if (!_text) _text = node().GetComponent<Label>();
}

void DataDownloadVersion::Update() {
  if (!_text) return;
  const DataLoader* loader = DataLoader::instance();
  const bool isLoaded = loader && loader->manifest();
  _text->SetText(isLoaded ? fmt::format("Data Version: {}", loader->manifest()->version) : "Data Version: NOT LOADED");
}

}  // namespace sv
