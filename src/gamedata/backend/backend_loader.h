#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/controllers/persistent_service.h"
#include "core/json_fwd.h"
#include "core/tunables/references.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "gamedata/backend/backend_client.h"
#include "gamedata/backend/time_helper.h"

namespace sv {

/// The player's identity on the service.
struct PlayerDetails {
  std::string playerId;
  /// Empty until the player has chosen one.
  std::string displayName;
};

/// The A/B test that the service assigned to the player.
struct PlayerTest {
  std::string testKey;
  std::string groupKey;
};

/// One of the player's cloud records.
struct PlayerDataRecord {
  std::string key;
  std::shared_ptr<const Json> value;
  /// Unset for a record that does not say.
  std::optional<bool> hasAttachment;
  /// Empty for none.
  std::string writeLock;
  std::optional<DateTime> created;
  std::optional<DateTime> modified;
};

/// A leaderboard line.
struct ScoreEntry {
  std::string playerId;
  std::string userName;
  std::string displayName;
  std::optional<DateTime> date;
  std::string data;
  int score = 0;
  int globalRank = 0;
  int globalTotal = 0;
};

struct ZipPackage {
  std::string url;
  std::string checksum;
  int64_t size = 0;
  std::vector<std::string> files;
};

/// A downloadable package of the catalog.
struct ZipPackageDefinition {
  std::string key;
  std::string name;
  std::vector<std::string> tags;
  std::shared_ptr<const Json> customData;
  std::map<std::string, ZipPackage> packages;
};

/// The game's one way to the online service: the device's login with its retries, the player's identity and A/B
/// group, cloud records, leaderboards, catalog entries, server scripts and packages. It lives for the whole process;
/// the first one created stays. Every answer comes on the main thread in a later frame, and none of the data
/// operations checks the login: callers wait for `EventLogin` first.
class BackendLoader : public PersistentService<BackendLoader> {
 public:
  enum class InitState {
    None = 0,
    LoggingIn = 1,
    Login = 2,
    GettingPlayerDetails = 3,
    GetPlayerDetails = 4,
    GettingPlayerTests = 5,
    GetPlayerTests = 6,
    Done = 10,
  };

  /// A test identity that debug tools may store in the save, in place of the device's.
  static constexpr std::string_view FAKE_DEVICE_ID_KEY = "FAKE_DEVICE_ID";
  static constexpr std::string_view EMPTY_PLAYER_DATA = "EMPTY";
  static constexpr std::string_view PLAYER_DATA_KEY = "data";
  static constexpr std::string_view PLAYER_TEST_KEY = "BACKEND_PLAYER_TEST";
  static constexpr std::string_view PLAYER_SUPPORT_REWARDS_KEY = "rewards";

  /// Raised each time the login sequence reaches `Done`. A subscriber checks `isLoggedIn` first, and removes itself
  /// when called.
  static Event<>& EventLogin();

  void Describe(Fields& fields) override;
  void Start() override;

  const std::string& appToken() const;
  /// Nothing while no details are loaded.
  std::optional<std::string> backendID() const;
  /// Nothing while no details are loaded; else the stored name, or the one set since launch while that is empty.
  std::optional<std::string> displayName() const;
  bool hasDisplayName() const;
  const std::optional<PlayerDetails>& playerDetails() const { return _playerDetails; }
  void SetPlayerDetails(std::optional<PlayerDetails> details) { _playerDetails = std::move(details); }
  BackendClient* sdk() const { return _sdk.get(); }
  void SetSdk(std::unique_ptr<BackendClient> sdk) { _sdk = std::move(sdk); }
  bool isInitialized() const { return _isInitialized; }
  void SetInitialized(bool isInitialized) { _isInitialized = isInitialized; }
  InitState initState() const { return _initState; }
  void SetInitState(InitState state) { _initState = state; }
  bool isLoggedIn() const { return _initState == InitState::Done; }
  /// Nothing while unknown: before the service answers, the keys saved at the last assignment.
  std::optional<std::string> testKey();
  std::optional<std::string> testGroupKey();
  bool isCloudSaveEnabled() const { return enableCloudSave; }
  bool isCloudLoadEnabled() const { return enableCloudLoad; }

  // Records.
  void SendPlayerData(const std::string& key, std::optional<std::string> attachment, const Json& value,
                      std::optional<std::string> writeLock, std::function<void(const std::string&)> toCallSuccess,
                      std::function<void(const BackendError&)> toCallFail);
  /// (success, the record or null, its attachment or legacy text).
  using PlayerDataCallback = std::function<void(bool, const PlayerDataRecord*, std::optional<std::string>)>;
  void GetPlayerData(const std::string& key, bool withAttachment, PlayerDataCallback toCall);
  void DeletePlayerData(const std::string& key, std::function<void(bool)> toCall);

  // Leaderboards.
  /// Queues the score and sends the queue, head first. Scores that fail three times wait for the next one.
  void EnqueueLeaderboardScore(const std::string& leaderboardKey, int score);
  void SendLeaderboardScore(const std::string& key, int score, std::function<void(bool)> toCall);
  /// Null when the call failed.
  void GetLeaderboard(const std::string& key, std::function<void(const std::vector<ScoreEntry>*)> toCall);
  /// 0 without a score, -1 when the call failed. With `epochTimeOfScore` above 0, in the period that holds it.
  void GetLeaderboardRank(const std::string& key, std::function<void(int)> toCall, int epochTimeOfScore = 0);
  /// `DateTime::min()` for a board that never resets, nothing when the call failed.
  void GetLeaderboardLastReset(const std::string& leaderboardKey, std::function<void(std::optional<DateTime>)> toCall);
  const std::deque<std::pair<std::string, int>>& queuedScores() const { return _queuedScores; }

  // Scripts and the catalog.
  /// The script's output, or null when it failed.
  void GetAPIData(const std::string& key, std::function<void(const Json*)> toCall);
  /// The first definition's custom data; null when there is none or the call failed.
  void GetCatalogData(const std::string& key, std::function<void(const Json*)> toCall);
  /// The first definition; null when there is none or the call failed.
  void GetZipData(const std::string& key, std::function<void(const ZipPackageDefinition*)> toCall);
  /// Downloads the "Default" package of the key's definition into the data folder's `folderName`, which it replaces.
  /// The callback gets the folder's path, or null when anything failed.
  void GetAndDownloadZipData(const std::string& key, const std::string& folderName,
                             std::function<void(const std::string*)> toCallOnDownload);
  /// Start it with `StartRoutine`. `tempPath` and `saveDirectory` are absolute and inside the data folder. A package
  /// with an entry that would land outside `saveDirectory` fails before anything is written there.
  Routine DownloadAndUnzip(std::string url, std::string tempPath, std::string saveDirectory,
                           std::function<void(const std::string*)> toCallOnDownload, bool deleteZip);

  // The player's name.
  /// Fails at once with code -2 while not logged in.
  void SetNickname(const std::string& nickname, std::function<void(bool, const BackendError*)> responseCallback);

  /// Only while `enableDebugs` is set.
  void BackendLog(std::string_view text) const;
  /// The same, naming the object that the line is about.
  void BackendLog(std::string_view text, const Node& context) const;

 private:
  void Load();
  void Save();
  void Login();
  void LoadPlayerDetails();
  void LoadPlayerTests();
  void GetPlayerDataAttachment(const std::string& key, PlayerDataRecord record, PlayerDataCallback toCall);
  Routine TryToLoginRoutine();
  void StartLoginRetries();
  Routine SendQueuedScores();

  std::string appTokenDev;
  std::string appTokenProd;
  bool enableDebugs = true;
  IntReference loginAttemptInterval;
  bool enableCloudSave = true;
  bool enableCloudLoad = true;
  std::optional<PlayerDetails> _playerDetails;
  std::unique_ptr<BackendClient> _sdk;
  std::deque<std::pair<std::string, int>> _queuedScores;
  std::optional<PlayerTest> _playerTest;
  std::optional<std::string> _testKey;
  std::optional<std::string> _testGroupKey;
  bool _isInitialized = false;
  InitState _initState = InitState::None;
  std::string _tempDisplayName;
  bool isRetrying = false;
  bool isSendingScores = false;
  bool hasPendingSenderRun = false;
};

}  // namespace sv
