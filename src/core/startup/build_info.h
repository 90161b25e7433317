#pragma once

#include <string>

#include "engine/content/asset.h"

namespace sv {

enum class EEnvironment { PRODUCTION, DEVELOPMENT };

/// What kind of build this is: content/BuildInfo.yaml, or with `--development` content/BuildInfoDevelopment.yaml.
class BuildInfo : public Asset {
 public:
  static const BuildInfo& info();

  void Describe(Fields& fields) override;

  std::string verisonNumber;
  int buildNumber = 0;
  bool isDebugMode = true;
  /// Shows the frame rate.
  bool isCheatsEnabled = false;
  std::string buildCommit;
  bool useDataProdManifest = false;
  bool useBackendProdToken = false;
  EEnvironment versionCheckerEnvironment = EEnvironment::PRODUCTION;
  /// Lets the hidden gesture open the debug menu.
  bool CheatsEnabled = false;
  bool shopCoreEnabled = false;
  bool iapPopupEnabled = false;
};

}  // namespace sv
