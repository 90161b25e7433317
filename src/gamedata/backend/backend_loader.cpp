/*
 * Logs the player in and carries the game's calls to the service: saves, scores, catalog data,
 * packages and the display name. A call goes through `BackendClient`, and `Deliver` brings its
 * answer to a handler, which tells the caller's callback. Login is a chain of three calls, each
 * started by the answer to the one before, with `_initState` recording how far it got;
 * `TryToLoginRoutine` takes the chain up where it stopped. Pointers given to callbacks refer to
 * data of the answer or the handler, so a caller that needs them later must copy.
 */
#include "gamedata/backend/backend_loader.h"

#include "core/json.h"
#include "core/save/save_controller.h"
#include "core/startup/build_info.h"
#include "engine/device/device.h"
#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/zip.h"
#include "gamedata/backend/backend_transport.h"

namespace sv {
namespace {

// Compared with `<=`, so a round of sending stops at its third failure. Failures add up over the
// whole round, not per score, and a success does not set them back.
constexpr int MAX_SEND_FAILURES = 2;

/// Hands a call's result to the loader, if it is still there.
Task<> Deliver(Task<BackendResult> call, Ref<BackendLoader> loader,
               std::function<void(BackendLoader&, const BackendResult&)> handle) {
  // The result stays in this frame until the handler returns, which is what lets handlers pass out
  // pointers into the answer. If the loader was destroyed during the call, the handler is skipped
  // and the caller's callback is not told.
  const BackendResult result = co_await call;
  if (BackendLoader* live = loader.get()) handle(*live, result);
}

/// A caller may pass no callback.
template <class Callback, class... Args>
void CallBack(const Callback& toCall, Args&&... args) {
  if (toCall) toCall(std::forward<Args>(args)...);
}

/// The name inside the data folder of an absolute path; empty for one outside it.
std::string NameInDataFolder(const std::string& path) {
  // The slash at the end keeps out a neighbour whose name merely starts alike: with a data folder
  // of `/a/data`, `/a/data/x.zip` gives `x.zip` and `/a/data2/x.zip` gives an empty name.
  const std::string prefix = DataFolder::path() + "/";
  return path.starts_with(prefix) && DataFolder::StaysInside(path.substr(prefix.size())) ? path.substr(prefix.size())
                                                                                         : "";
}

// For failed results only: `error` is null when the call went well.
const std::string& Description(const BackendResult& result) { return result.error->description; }

std::optional<DateTime> DateMember(const Json& object, std::string_view name) {
  return TimeHelper::ParseDateTime(Member<std::string>(object, name).value_or(""));
}

// Items that are not text are left out, so positions in the result may differ from those in the
// JSON array.
std::vector<std::string> TextList(const Json& object, std::string_view name) {
  std::vector<std::string> texts;
  for (const Json& item : ListMember(object, name)) {
    if (item.is_string()) texts.push_back(item.get<std::string>());
  }
  return texts;
}

// An absent member and a JSON null both become a null pointer. Anything else is copied, so it
// outlives the answer it came from.
std::shared_ptr<const Json> Shared(const Json* json) {
  return json && !json->is_null() ? std::make_shared<const Json>(*json) : nullptr;
}

// `hasAttachment` has three states: true, false, and unset when the service did not say or sent
// something other than a boolean. `GetPlayerData` takes unset as true.
PlayerDataRecord ReadRecord(const Json& json) {
  const Json* hasAttachment = FindMember(json, "hasAttachment");
  return {.key = Member<std::string>(json, "key").value_or(""),
          .value = Shared(FindMember(json, "value")),
          .hasAttachment =
              hasAttachment && hasAttachment->is_boolean() ? std::optional(hasAttachment->get<bool>()) : std::nullopt,
          .writeLock = Member<std::string>(json, "writeLock").value_or(""),
          .created = DateMember(json, "created"),
          .modified = DateMember(json, "modified")};
}

ScoreEntry ReadScore(const Json& json) {
  return {.playerId = Member<std::string>(json, "playerId").value_or(""),
          .userName = Member<std::string>(json, "userName").value_or(""),
          .displayName = Member<std::string>(json, "displayName").value_or(""),
          .date = DateMember(json, "date"),
          .data = Member<std::string>(json, "data").value_or(""),
          .score = Member<int>(json, "score").value_or(0),
          .globalRank = Member<int>(json, "rank").value_or(0),
          .globalTotal = Member<int>(json, "total").value_or(0)};
}

ZipPackageDefinition ReadZipDefinition(const Json& json) {
  ZipPackageDefinition definition{.key = Member<std::string>(json, "key").value_or(""),
                                  .name = Member<std::string>(json, "name").value_or(""),
                                  .tags = TextList(json, "tags"),
                                  .customData = Shared(FindMember(json, "customData"))};
  if (const Json* packages = FindMember(json, "packages"); packages && packages->is_object()) {
    for (const auto& [name, package] : packages->items()) {
      if (!package.is_object()) continue;
      definition.packages[name] = {.url = Member<std::string>(package, "url").value_or(""),
                                   .checksum = Member<std::string>(package, "checksum").value_or(""),
                                   .size = Member<int64_t>(package, "size").value_or(0),
                                   .files = TextList(package, "files")};
    }
  }
  return definition;
}

// Gives a pointer to the element instead of a copy, so it is used only inside the handler that
// received the answer. Null stands for an empty list or a first item that is not an object.
const Json* FirstDefinition(const Json& answer) {
  const Json& definitions = ListMember(answer, "definitions");
  return definitions.empty() || !definitions[0].is_object() ? nullptr : &definitions[0];
}

// Goes one level deep: each member is named with its type, and texts directly inside an array or
// object are printed. Numbers and deeper nesting show only through the type of the member that
// holds them.
void LogErrorData(const BackendLoader& loader, const std::string& key, const Json& data) {
  if (!data.is_object()) return;
  loader.BackendLog(fmt::format("Count: {}", data.size()));
  for (const auto& [name, value] : data.items()) {
    loader.BackendLog(fmt::format("[BackendLoader] PlayerData Send Error [{}]: {} > {}", key, name, value.type_name()));
    if (value.is_array()) {
      for (const Json& item : value) {
        if (item.is_string()) loader.BackendLog(item.get<std::string>());
      }
    } else if (value.is_object()) {
      for (const auto& [entry, text] : value.items()) {
        if (text.is_string()) loader.BackendLog(fmt::format("{}: {}", entry, text.get<std::string>()));
      }
    }
  }
}

}  // namespace

SV_COMPONENT(BackendLoader);

Event<>& BackendLoader::EventLogin() { return Global<Event<>>(); }

void BackendLoader::Describe(Fields& fields) {
  fields("appTokenDev", appTokenDev);
  fields("appTokenProd", appTokenProd);
  fields("enableDebugs", enableDebugs);
  fields("loginAttemptInterval", loginAttemptInterval);
  fields("enableCloudSave", enableCloudSave);
  fields("enableCloudLoad", enableCloudLoad);
}

void BackendLoader::Start() {
  // The client has to exist before `Login` uses it, and the cache is read before the first call so
  // that `testKey` and `testGroupKey` can answer from the last run while the login is under way.
  _sdk = std::make_unique<BackendClient>(appToken(), BackendTransport::Create());
  _isInitialized = true;
  Load();
  Login();
  StartLoginRetries();
}

const std::string& BackendLoader::appToken() const {
  return BuildInfo::info().useBackendProdToken ? appTokenProd : appTokenDev;
}

std::optional<std::string> BackendLoader::backendID() const {
  if (!_playerDetails) return std::nullopt;
  return _playerDetails->playerId;
}

std::optional<std::string> BackendLoader::displayName() const {
  if (!_playerDetails) return std::nullopt;
  // The service's name wins; `_tempDisplayName` fills in for a player whose details hold no name
  // yet.
  return _playerDetails->displayName.empty() ? _tempDisplayName : _playerDetails->displayName;
}

bool BackendLoader::hasDisplayName() const {
  const std::optional<std::string> name = displayName();
  return name && !name->empty();
}

// The first key found is remembered: the cached one from `Load` is used until `LoadPlayerTests`
// clears it, and after that the one of `_playerTest`.
std::optional<std::string> BackendLoader::testKey() {
  if (!_testKey && _playerTest) _testKey = _playerTest->testKey;
  return _testKey;
}

std::optional<std::string> BackendLoader::testGroupKey() {
  if (!_testGroupKey && _playerTest) _testGroupKey = _playerTest->groupKey;
  return _testGroupKey;
}

void BackendLoader::BackendLog(std::string_view text) const {
  if (enableDebugs) Log::Info("[BackendLoader] LOG: {}", text);
}

void BackendLoader::BackendLog(std::string_view text, const Node& context) const {
  if (enableDebugs) Log::Info("[BackendLoader] LOG: {} ({})", text, context.path());
}

// The login sequence.

void BackendLoader::Load() {
  BackendLog("[BackendLoader] Loading cache.");
  if (!SaveController::HasKey(PLAYER_TEST_KEY)) return;
  const std::optional<Json> saved = LoadObject(PLAYER_TEST_KEY);
  if (!saved) return;
  _testKey = Member<std::string>(*saved, "testKey");
  _testGroupKey = Member<std::string>(*saved, "testGroupKey");
  BackendLog(fmt::format("[BackendLoader] Loaded Test: {} > {}", _testKey.value_or(""), _testGroupKey.value_or("")));
}

void BackendLoader::Save() {
  BackendLog(fmt::format("[BackendLoader] Saving cache: {}", _playerTest ? "True" : "False"));
  // Without a test the saved keys are deleted, so the next start does not bring back a test the
  // player is no longer in.
  if (!_playerTest) return SaveController::DeleteKey(PLAYER_TEST_KEY);
  const Json saved = {{"testKey", testKey().value_or("")}, {"testGroupKey", testGroupKey().value_or("")}};
  SaveController::SetString(PLAYER_TEST_KEY, Dump(saved), SaveLocation::LocalAndCloud);
}

// Moves the state to `LoggingIn`, then to `Login` on success or back to `None` on failure, the
// state in which the retry routine calls this again. A stored `FAKE_DEVICE_ID_KEY` takes the place
// of the device's own id.
void BackendLoader::Login() {
  // The identity logs the player in, so it is never written to the log.
  const std::string deviceId =
      SaveController::HasKey(FAKE_DEVICE_ID_KEY) ? SaveController::GetString(FAKE_DEVICE_ID_KEY) : Device::uniqueId();
  BackendLog("[Backend] Logging in.");
  _initState = InitState::LoggingIn;
  Deliver(_sdk->Call("login", {{"deviceId", deviceId}, {"platform", "IOS"}, {"createPlayer", true}}), this,
          [](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Logging in fail. Error: " + Description(result));
              loader._initState = InitState::None;
              return;
            }
            loader.BackendLog("[Backend] Logging in success: " +
                              Member<std::string>(*result.value, "playerId").value_or(""));
            loader._initState = InitState::Login;
            // `BackendClient::Call` has stored the session before this handler runs, so the next
            // call can go out at once.
            loader.LoadPlayerDetails();
          });
}

// A failure falls back to `Login`, not `None`, so the retry repeats this step with the session at
// hand instead of logging in anew. `_playerDetails` keeps its old value until a new one has
// arrived, so the id stays readable during a refresh.
void BackendLoader::LoadPlayerDetails() {
  _initState = InitState::GettingPlayerDetails;
  Deliver(_sdk->Call("playerDetails", Json::object()), this, [](BackendLoader& loader, const BackendResult& result) {
    if (!result.isOk()) {
      loader.BackendLog("[Backend] LoadPlayerDetails Failed: " + Description(result));
      loader._initState = InitState::Login;
      return loader.StartLoginRetries();
    }
    PlayerDetails details{.playerId = Member<std::string>(*result.value, "playerId").value_or(""),
                          .displayName = Member<std::string>(*result.value, "displayName").value_or("")};
    loader.BackendLog(
        fmt::format("[Backend] LoadPlayerDetails Success: {} > {}", details.playerId, details.displayName));
    loader._playerDetails = std::move(details);
    loader._initState = InitState::GetPlayerDetails;
    loader.LoadPlayerTests();
  });
}

// An answer without a `test` object is a success too: the player is then in no test and the login
// still completes. A failure falls back to `GetPlayerDetails`, so only this step is repeated.
void BackendLoader::LoadPlayerTests() {
  _initState = InitState::GettingPlayerTests;
  Deliver(_sdk->Call("activeCampaigns", Json::object()), this, [](BackendLoader& loader, const BackendResult& result) {
    if (!result.isOk()) {
      loader.BackendLog("[Backend] LoadPlayerTests Failed: " + Description(result));
      loader._initState = InitState::GetPlayerDetails;
      return loader.StartLoginRetries();
    }
    const Json* test = FindMember(*result.value, "test");
    std::optional<PlayerTest> assigned;
    if (test && test->is_object()) {
      assigned = PlayerTest{.testKey = Member<std::string>(*test, "testKey").value_or(""),
                            .groupKey = Member<std::string>(*test, "groupKey").value_or("")};
    }
    loader.BackendLog("[Backend] LoadPlayerTests Success: " +
                      (assigned ? assigned->testKey + " > " + assigned->groupKey : std::string("NO TEST")));
    // Cleared before `Save`, because the accessors prefer a remembered key and would otherwise
    // write the old test back.
    loader._testKey.reset();
    loader._testGroupKey.reset();
    loader._playerTest = std::move(assigned);
    loader.Save();
    // When two of these calls overlap, the later answer updates the test but does not raise the
    // event again. A refresh after `SetNickname` has left `Done`, so it does raise `EventLogin`
    // once more, and listeners have to bear the repeat.
    if (loader._initState == InitState::Done) return;
    loader._initState = InitState::Done;
    EventLogin().Raise();
  });
}

void BackendLoader::StartLoginRetries() {
  // A refresh after a new nickname runs outside the first routine, which has ended by then: a failure there starts
  // a new one, so the game does not stay logged out.
  if (isRetrying) return;
  // Set before the routine starts: should that find the login done and end right away, its own
  // reset to false must come last.
  isRetrying = true;
  StartRoutine(TryToLoginRoutine());
}

Routine BackendLoader::TryToLoginRoutine() {
  while (_initState != InitState::Done) {
    // Waits before it looks, which gives the call already sent time to answer. If the details
    // failed and left the state at `Login`, the next look calls `LoadPlayerDetails`, and from
    // there the chain goes on by itself.
    co_await Seconds(static_cast<float>(loginAttemptInterval.Value()));
    switch (_initState) {
      case InitState::GetPlayerDetails: LoadPlayerTests(); break;
      case InitState::Login: LoadPlayerDetails(); break;
      case InitState::None: Login(); break;
      // A call is still under way or the chain is complete; sending now would double the request.
      default: break;
    }
  }
  isRetrying = false;
}

// Records.

void BackendLoader::SendPlayerData(const std::string& key, std::optional<std::string> attachment, const Json& value,
                                   std::optional<std::string> writeLock,
                                   std::function<void(const std::string&)> toCallSuccess,
                                   std::function<void(const BackendError&)> toCallFail) {
  // `attachment` is always in the body, as null when none is given, while an absent `writeLock` is
  // left out altogether.
  Json body = {{"key", key}, {"value", value}, {"attachment", nullptr}};
  if (attachment) body["attachment"] = *attachment;
  if (writeLock) body["writeLock"] = *writeLock;
  BackendLog(fmt::format("[Backend] Sending Player Data: [{}] {}bytes", writeLock.value_or("---"), Dump(value).size()));
  Deliver(_sdk->Call("setPlayerData", std::move(body)), this,
          [key, attachment = std::move(attachment), toCallSuccess = std::move(toCallSuccess),
           toCallFail = std::move(toCallFail)](BackendLoader& loader, const BackendResult& result) {
            if (result.isOk()) {
              // The caller gets the answer's lock, or an empty text when there is none, and has to
              // keep it: the loader does not store it.
              const std::string lock = Member<std::string>(*result.value, "writeLock").value_or("");
              loader.BackendLog(fmt::format("[Backend] Send PlayerData Success [{}]: {}", key, lock));
              return CallBack(toCallSuccess, lock);
            }
            loader.BackendLog(fmt::format("[Backend] Send PlayerData Fail [{}]. Error: {}", key, Description(result)));
            loader.BackendLog("[Backend] PlayerData JSON: " + attachment.value_or(""));
            if (result.error->data) LogErrorData(loader, key, *result.error->data);
            if (toCallFail) toCallFail(*result.error);
          });
}

// The callback's arguments tell the outcomes apart. False without a record: this call failed. True
// without a record: the service has nothing under the key. True with a record but no text: no
// attachment was asked for. True with both: the text is the attachment, fetched by a second call,
// or the record's own value.
void BackendLoader::GetPlayerData(const std::string& key, bool withAttachment, PlayerDataCallback toCall) {
  Deliver(_sdk->Call("getPlayerData", {{"keys", Json::array({key})}}), this,
          [key, withAttachment, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            auto answer = [&toCall](bool isOk, const PlayerDataRecord* record, std::optional<std::string> text) {
              if (toCall) toCall(isOk, record, std::move(text));
            };
            if (!result.isOk()) {
              loader.BackendLog(fmt::format("[Backend] Load PlayerData Info Fail [{}]: {}", key, Description(result)));
              return answer(false, nullptr, std::nullopt);
            }
            const Json& records = ListMember(*result.value, "records");
            Log::Info("Response Value: {}", records.size());
            if (records.empty() || !records[0].is_object()) {
              loader.BackendLog(fmt::format("[Backend] Load PlayerData Info Success [{}]: No Existing Data", key));
              return answer(true, nullptr, std::nullopt);
            }
            const PlayerDataRecord record = ReadRecord(records[0]);
            loader.BackendLog(
                fmt::format("[Backend] Load PlayerData Info Success [{}]: WriteLock = {}", key, record.writeLock));
            if (!withAttachment) return answer(true, &record, std::nullopt);
            // Only a clear false avoids the second call; a record that does not say is taken to
            // have an attachment.
            if (record.hasAttachment.value_or(true)) {
              loader.BackendLog(fmt::format("[Backend] Loading PlayerData Attachment [{}]", key));
              // The record is copied into the second call's handler, as the local one is gone by
              // the time that call answers.
              return loader.GetPlayerDataAttachment(key, record, toCall);
            }
            // A record from before attachments were used keeps the save in its value.
            const std::string text = record.value ? ToText(*record.value) : "";
            loader.BackendLog(fmt::format("[Backend] Load PlayerData Legacy Success [{}]: {}", key, text));
            answer(true, &record, text);
          });
}

// The second half of a `GetPlayerData` with attachment. On failure the record is still handed
// over, so false with a record means that only the attachment could not be fetched.
void BackendLoader::GetPlayerDataAttachment(const std::string& key, PlayerDataRecord record,
                                            PlayerDataCallback toCall) {
  Deliver(_sdk->Call("getPlayerDataAttachment", {{"key", key}}), this,
          [key, record = std::move(record), toCall = std::move(toCall)](BackendLoader& loader,
                                                                        const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog(
                  fmt::format("[Backend] Load PlayerData Attachment Fail [{}]: {}", key, Description(result)));
              if (toCall) toCall(false, &record, std::nullopt);
              return;
            }
            loader.BackendLog(fmt::format("[Backend] Load PlayerData Attachment Success [{}].", key));
            if (toCall) toCall(true, &record, Member<std::string>(*result.value, "attachment").value_or(""));
          });
}

void BackendLoader::DeletePlayerData(const std::string& key, std::function<void(bool)> toCall) {
  Deliver(_sdk->Call("deletePlayerData", {{"key", key}}), this,
          [key, toCall = std::move(toCall)](BackendLoader&, const BackendResult& result) {
            if (result.isOk()) {
              Log::Info("[Backend] Delete Player Data Success [{}].", key);
            } else {
              Log::Info("[Backend] Delete Player Data Fail [{}]: {}", key, Description(result));
            }
            CallBack(toCall, result.isOk());
          });
}

// Leaderboards.

void BackendLoader::EnqueueLeaderboardScore(const std::string& leaderboardKey, int score) {
  _queuedScores.emplace_back(leaderboardKey, score);
  // One run at a time, or two would send the same head and drop the next score.
  if (isSendingScores) {
    // Tells the running sender that something new came in: should it give up on its round, it
    // starts another with a fresh count of failures.
    hasPendingSenderRun = true;
    return;
  }
  isSendingScores = true;
  StartRoutine(SendQueuedScores());
}

// A score leaves the queue only after the service has taken it, which keeps the order. With A and
// B queued, A accepted and B refused three times, the run ends with B still at the head; the next
// score enqueued starts a run that sends B first.
Routine BackendLoader::SendQueuedScores() {
  for (;;) {
    int failures = 0;
    hasPendingSenderRun = false;
    while (!_queuedScores.empty() && failures <= MAX_SEND_FAILURES) {
      const auto [key, score] = _queuedScores.front();
      // Shared by the callback and the wait, whichever lasts longer. Unset means no answer yet, so
      // a refusal, which is false, also ends the wait.
      const auto answer = std::make_shared<std::optional<bool>>();
      SendLeaderboardScore(key, score, [answer](bool isSent) { *answer = isSent; });
      co_await Until([answer] { return answer->has_value(); });
      if (**answer) {
        Log::Info("[BackendLoader] Score sent: {} - {}", key, score);
        _queuedScores.pop_front();
      } else {
        ++failures;
      }
    }
    // A score enqueued while this run was failing starts a run of its own.
    if (_queuedScores.empty() || !hasPendingSenderRun) break;
  }
  // No wait lies between the check that ends the loop and this line, so no score can slip in and
  // rely on a sender that is about to stop.
  isSendingScores = false;
}

void BackendLoader::SendLeaderboardScore(const std::string& key, int score, std::function<void(bool)> toCall) {
  Deliver(_sdk->Call("addScore", {{"key", key}, {"score", score}}), this,
          [key, score, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (result.isOk()) {
              loader.BackendLog(fmt::format("[Backend] Send Leaderboard Success: {} > {}", key, score));
            } else {
              loader.BackendLog("[Backend] Send Leaderboard Score Fail. Error: " + Description(result));
            }
            CallBack(toCall, result.isOk());
          });
}

// Null means that the call failed, an empty list that the answer held no entries. Entries that are
// not objects are left out.
void BackendLoader::GetLeaderboard(const std::string& key, std::function<void(const std::vector<ScoreEntry>*)> toCall) {
  Deliver(_sdk->Call("scoresAroundPlayer", {{"key", key}}), this,
          [key, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get Leaderboard Score Fail. Error: " + Description(result));
              // A popup that waits for the list must hear of the failure too.
              return CallBack(toCall, nullptr);
            }
            loader.BackendLog("[Backend] Get Leaderboard Success: " + key);
            std::vector<ScoreEntry> entries;
            for (const Json& entry : ListMember(*result.value, "entries")) {
              if (entry.is_object()) entries.push_back(ReadScore(entry));
            }
            CallBack(toCall, &entries);
          });
}

// Gives -1 when the call failed and 0 when the answer holds no rank. A `period` is sent only for
// an epoch time above 0; otherwise the choice of period is left to the service.
void BackendLoader::GetLeaderboardRank(const std::string& key, std::function<void(int)> toCall, int epochTimeOfScore) {
  Json body = {{"key", key}};
  if (epochTimeOfScore > 0) {
    body["period"] = TimeHelper::FormatDateTime(TimeHelper::GetDateTimeFromSecondsEpoch(epochTimeOfScore));
  }
  Deliver(_sdk->Call("playerScore", std::move(body)), this,
          [key, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get Player Leaderboard Rank Fail. Error: " + Description(result));
              return CallBack(toCall, -1);
            }
            loader.BackendLog("[Backend] Get Player Leaderboard Rank: " + key);
            CallBack(toCall, Member<int>(*result.value, "rank").value_or(0));
          });
}

// The callback hears one of three things: unset when the call failed, `DateTime::min()` when there
// is no period or no start to read, and otherwise the start of the first period on page 1.
void BackendLoader::GetLeaderboardLastReset(const std::string& leaderboardKey,
                                            std::function<void(std::optional<DateTime>)> toCall) {
  Deliver(_sdk->Call("resetPeriods", {{"key", leaderboardKey}, {"page", 1}}), this,
          [key = leaderboardKey, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get Leaderboard Last Reset Fail. Error: " + Description(result));
              return CallBack(toCall, std::nullopt);
            }
            const Json& periods = ListMember(*result.value, "periods");
            const std::optional<DateTime> start = periods.empty() ? std::nullopt : DateMember(periods[0], "start");
            if (!start) {
              loader.BackendLog(fmt::format("[Backend] Get Leaderboard Last Reset Success: {} : NONE.", key));
              return CallBack(toCall, DateTime::min());
            }
            loader.BackendLog(fmt::format("[Backend] Get Leaderboard Last Reset Success: {} : {}", key,
                                          TimeHelper::FormatDateTime(*start)));
            CallBack(toCall, start);
          });
}

// Scripts and the catalog.

void BackendLoader::GetAPIData(const std::string& key, std::function<void(const Json*)> toCall) {
  // Null stands both for a failed call and for an answer without `output`.
  Deliver(_sdk->Call("runScript", {{"key", key}}), this,
          [toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get API Data Fail. Error: " + Description(result));
              return CallBack(toCall, nullptr);
            }
            loader.BackendLog("[Backend] Get API Data Success");
            CallBack(toCall, FindMember(*result.value, "output"));
          });
}

// Only the `customData` of the first definition is handed on. Null covers a failed call, no
// definition, and custom data that is absent or not an object.
void BackendLoader::GetCatalogData(const std::string& key, std::function<void(const Json*)> toCall) {
  Deliver(_sdk->Call("metadataDefinitions", {{"key", key}}), this,
          [key, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get Catalog Data Fail. Error: " + Description(result));
              return CallBack(toCall, nullptr);
            }
            loader.BackendLog(fmt::format("[Backend] Get Catalog Data Success: {} > {}", key,
                                          ListMember(*result.value, "definitions").size()));
            const Json* definition = FirstDefinition(*result.value);
            const Json* customData = definition ? FindMember(*definition, "customData") : nullptr;
            CallBack(toCall, customData && customData->is_object() ? customData : nullptr);
          });
}

void BackendLoader::GetZipData(const std::string& key, std::function<void(const ZipPackageDefinition*)> toCall) {
  Deliver(_sdk->Call("zipPackageDefinitions", {{"key", key}}), this,
          [key, toCall = std::move(toCall)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get Catalog Zip Fail. Error: " + Description(result));
              return CallBack(toCall, nullptr);
            }
            loader.BackendLog(fmt::format("[Backend] Get Catalog Zip Success: {}, Count={}", key,
                                          ListMember(*result.value, "definitions").size()));
            const Json* first = FirstDefinition(*result.value);
            if (!first) return CallBack(toCall, nullptr);
            // A local whose address is handed out, good only until the callback returns.
            const ZipPackageDefinition definition = ReadZipDefinition(*first);
            CallBack(toCall, &definition);
          });
}

// Looks up the definition and leaves the rest to `DownloadAndUnzip`, which then has the duty of
// telling the callback. The key names the zip in the data folder: `maps` gives `maps.zip`, and its
// files go to `folderName`.
void BackendLoader::GetAndDownloadZipData(const std::string& key, const std::string& folderName,
                                          std::function<void(const std::string*)> toCallOnDownload) {
  Deliver(_sdk->Call("zipPackageDefinitions", {{"key", key}}), this,
          [key, folderName, toCall = std::move(toCallOnDownload)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] Get Catalog Zip Fail (download failed). Error: " + Description(result));
              return CallBack(toCall, nullptr);
            }
            loader.BackendLog("[Backend] Get Catalog Zip Success (download pending): " + key);
            loader.BackendLog(fmt::format("Data: {}", ListMember(*result.value, "definitions").size()));
            const Json* first = FirstDefinition(*result.value);
            // With no definition an empty one stands in, so the single check below covers a
            // missing definition, a missing `Default` package and a missing address.
            const ZipPackageDefinition definition = first ? ReadZipDefinition(*first) : ZipPackageDefinition{};
            const auto package = definition.packages.find("Default");
            if (package == definition.packages.end() || package->second.url.empty()) {
              loader.BackendLog("[Backend] Get Catalog Zip Fail (download failed). Error: no package for " + key);
              return CallBack(toCall, nullptr);
            }
            loader.StartRoutine(loader.DownloadAndUnzip(package->second.url, DataFolder::PathOf(key + ".zip"),
                                                        DataFolder::PathOf(folderName), toCall, true));
          });
}

// Takes its arguments by value, since the routine runs on after the handler that started it has
// returned. Each way out tells the callback: null on a failure, `saveDirectory` once every file is
// written.
Routine BackendLoader::DownloadAndUnzip(std::string url, std::string tempPath, std::string saveDirectory,
                                        std::function<void(const std::string*)> toCallOnDownload, bool deleteZip) {
  BackendLog("[Backend] Starting Zip Download: " + url);
  const HttpResponse response = co_await _sdk->Download(url);
  if (!response.isOk()) {
    Log::Warning("[Backend] Error downloading zip.{}", response.error);
    co_return CallBack(toCallOnDownload, nullptr);
  }
  BackendLog("[Backend] Completed Zip Download: " + url);
  const std::string zipName = NameInDataFolder(tempPath);
  const std::string folderName = NameInDataFolder(saveDirectory);
  // Checked whole before anything is replaced: a damaged package, or one with an entry that would land outside its
  // folder, leaves the old files as they were.
  const std::optional<Zip::Files> files = Zip::Unpack(response.body);
  // The order of the checks counts: as `||` stops at the first failure, the old folder is removed
  // only after the names and the package were accepted and the zip was written.
  if (zipName.empty() || folderName.empty() || !files || !DataFolder::Write(zipName, response.body) ||
      !DataFolder::Remove(folderName)) {
    Log::Warning("[Backend] Error downloading zip. The package from {} cannot be unpacked into {}.", url,
                 saveDirectory);
    co_return CallBack(toCallOnDownload, nullptr);
  }
  BackendLog(fmt::format("[Backend] Unzipping package: {} > {}", tempPath, saveDirectory));
  bool isWritten = true;
  const std::string folder = folderName + "/";
  for (const auto& [path, bytes] : *files) {
    // Entries ending in a slash are folders and hold nothing to write. `Write` stands before `&&
    // isWritten` so that a failed file is remembered but does not keep the rest from being
    // written.
    if (!path.ends_with('/')) isWritten = DataFolder::Write(folder + path, bytes) && isWritten;
  }
  // Comes before the check on `isWritten`, so the zip is removed after a partial write too.
  if (deleteZip) {
    BackendLog("[Backend] Deleting Zip: " + tempPath);
    DataFolder::Remove(zipName);
  }
  if (!isWritten) {
    Log::Warning("[Backend] Error downloading zip. Not every file of {} could be written.", url);
    co_return CallBack(toCallOnDownload, nullptr);
  }
  BackendLog("[Backend] Download and Unzip Complete.");
  CallBack(toCallOnDownload, &saveDirectory);
}

// The player's name.

void BackendLoader::SetNickname(const std::string& nickname,
                                std::function<void(bool, const BackendError*)> responseCallback) {
  // Allowed only once the login is complete. The refresh below leaves `Done`, so a second name is
  // refused until the refresh for the first is through.
  if (_initState != InitState::Done) {
    const BackendError notLoggedIn{.code = BackendError::NO_CONNECTION, .description = "Not logged in."};
    return CallBack(responseCallback, false, &notLoggedIn);
  }
  Deliver(_sdk->Call("setDisplayName", {{"displayName", nickname}}), this,
          [nickname, toCall = std::move(responseCallback)](BackendLoader& loader, const BackendResult& result) {
            if (!result.isOk()) {
              loader.BackendLog("[Backend] SetNickname Fail. Error: " + Description(result));
              return CallBack(toCall, false, result.error.get());
            }
            loader.BackendLog("[Backend] SetNickname Success: " + nickname);
            // The nickname is stored before the details can answer. A player without a name shows
            // the new one at once through `_tempDisplayName`; one who had a name shows the old one
            // until the refresh arrives.
            loader.LoadPlayerDetails();
            loader._tempDisplayName = nickname;
            CallBack(toCall, true, nullptr);
          });
}

}  // namespace sv
