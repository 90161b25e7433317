#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/build_info.h"
#include "engine/content/asset.h"
#include "engine/scene/task.h"

namespace sv {

class Node;
class NotifyUpdatePopup;

enum class EVersionStatus { UP_TO_DATE = 0, UPDATE_AVAILABLE = 1, DEPRECATED = 2, ERROR = 3 };

/// Two to four whole numbers joined by dots, compared from the first on. A number that is absent counts below any
/// that is present, so 1.2 is below 1.2.0.
struct VersionNumber {
  /// Nothing for any other text.
  static std::optional<VersionNumber> Parse(std::string_view text);

  auto operator<=>(const VersionNumber&) const = default;

  std::vector<int> components;
};

/// The configuration server's answer: the newest version, and the oldest that may still be played.
struct VersionsFile {
  /// Reads {"last": "1.4.0", "min": "1.0.0"}; other members are ignored. Nothing when either is missing or no version.
  static std::optional<VersionsFile> Parse(std::string_view json);

  std::string last;
  std::string min;
  VersionNumber lastVersion;
  VersionNumber minVersion;
};

/// Where the version check asks, and how it tells the player. Loaded from "VersionChecker/Version Checker Settings".
class VersionCheckerSettings : public Asset {
 public:
  static constexpr std::string_view PATH_IN_RESOURCES = "VersionChecker";
  static constexpr std::string_view ASSET_NAME = "Version Checker Settings";

  static VersionCheckerSettings& Load();

  void Describe(Fields& fields) override;
  /// An authoring check; the game never calls it. True when `errors` stays empty.
  bool IsValid(std::vector<std::string>& errors) const;

  /// The versions file's address for the environment: a path on the online service, with its query.
  std::string GetConfigServerUrl() const;

  EEnvironment environment() const { return m_environment; }
  void SetEnvironment(EEnvironment environment) { m_environment = environment; }
  int timeout() const { return m_timeout; }
  const std::string& iosAppId() const { return m_iosAppId; }
  const Ref<Node>& canvas() const { return m_canvas; }
  const Ref<NotifyUpdatePopup>& suggestUpdatePopup() const { return m_suggestUpdatePopup; }
  const Ref<NotifyUpdatePopup>& forceUpdatePopup() const { return m_forceUpdatePopup; }

 private:
  EEnvironment m_environment = EEnvironment::PRODUCTION;
  int m_productionConfigServerAppId = 0;
  int m_developmentConfigServerAppId = 0;
  /// Real seconds.
  int m_timeout = 3;
  std::string m_iosAppId;
  Ref<Node> m_canvas;
  Ref<NotifyUpdatePopup> m_suggestUpdatePopup;
  Ref<NotifyUpdatePopup> m_forceUpdatePopup;
};

/// Compares the installed version with the configuration server's versions file, and asks a player whose version is
/// behind to update: in passing when a newer one exists, firmly when theirs is below the oldest supported.
class VersionChecker {
 public:
  /// Both servers keep the versions file on the online service's configuration feeder.
  static constexpr std::string_view PRODUCTION_SERVER_URL = "/configuration-feeder";
  static constexpr std::string_view DEVELOPMENT_SERVER_URL = "/configuration-feeder";

  /// Loads the settings.
  static void Initialize();
  static VersionCheckerSettings& settings();

  /// The status, then at most one popup. Fails when the installed version is no version number.
  static Task<> PerformCheckAsync();
  static Task<EVersionStatus> GetVersionStatusAsync();
  /// Nothing when no valid file came within the time-out.
  static Task<std::optional<VersionsFile>> DownloadVersionsFile();
  /// Against the installed version. Throws when that is no version number.
  static EVersionStatus CompareVersions(const VersionsFile& versions);
  static EVersionStatus CompareVersions(const VersionsFile& versions, std::string_view installed);
  /// The force popup for `DEPRECATED`, the suggest popup for `UPDATE_AVAILABLE`, nothing otherwise.
  static Task<> DoDefaultFlowAsync(EVersionStatus status);

 private:
  static Task<> ShowPopupFlowAsync(Ref<NotifyUpdatePopup> popup);
};

}  // namespace sv
