/*
 * Exercises the parts of the analytics module one by one: session records and their dates, the
 * stored install attribution, the event queue, the settings and the adapter of each outside
 * service. Trackers are heard through their shared onEventTracked event, while adapters are judged
 * by the shared call log of AnalyticsClients. Both are emptied by being read, so an expectation
 * covers only what happened since the last read, and the order of steps within a test matters.
 * Time moves only as a test moves it, and much of the state is checked as the exact JSON text left
 * in Prefs, key order included.
 */
#include <thread>

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/content/call.h"
#include "engine/device/ad_client.h"
#include "engine/device/analytics_clients.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "gamedata/backend/backend_loader.h"
#include "services/ads/ads_module_tracker.h"
#include "services/analytics/adapters/adjust_adapter.h"
#include "services/analytics/adapters/facebook_adapter.h"
#include "services/analytics/adapters/firebase_adapter.h"
#include "services/analytics/json_list_utility.h"
#include "services/analytics/module/analytics_module_settings.h"
#include "services/analytics/module/analytics_module_tracker.h"
#include "services/analytics/module/install_parameters.h"
#include "services/analytics/module/track_event_cache_data_queue.h"
#include "services/analytics/sample/analytics_sample.h"
#include "services/analytics/sample/sample_tracker.h"
#include "services/analytics/scarvale_user_data.h"
#include "support/game_test.h"

namespace sv {
namespace {

/// Every event that a tracker raises, as "NAME endpoint {data}", with a "!" for a forced one.
class HeardEvents {
 public:
  // The callback captures this, so the object has to stay where it was built. A null data pointer
  // is written as "-", which tells an event raised without data from one that carries some.
  HeardEvents() {
    AScriptableTracker::onEventTracked().Subscribe(
        &owner, [this](std::string_view name, const EventData* data, ETrackingEndpoint endPoint, bool isForced) {
          heard.push_back(fmt::format("{} {}{} {}", name, static_cast<int>(endPoint), isForced ? "!" : "",
                                      data ? Dump(data->ToJson()) : "-"));
        });
  }
  // Hands over the events and leaves an empty list, so the next call returns only what was raised
  // in between.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

 private:
  Object owner;
  std::vector<std::string> heard;
};

// The log is shared by all the service clients, so calls to different services appear in one list
// in the order they were made.
std::vector<std::string> TakeCalls() { return std::exchange(AnalyticsClients::calls(), {}); }

using AnalyticsSessionTest = EngineTest;

TEST_F(AnalyticsSessionTest, SessionsCountDaysAndLongPausesAndTheDeviceIdIsHashed) {
  HeardEvents events;
  AnalyticsModuleTracker tracker;
  tracker.StartSession();
  // The very first start also raises LAUNCH_FIRST_TIME, ahead of the session's own event. With no
  // earlier session to measure from, time_since_last is 0.
  EXPECT_EQ(events.Take(), (std::vector<std::string>{
                               "LAUNCH_FIRST_TIME 0 -",
                               R"(LAUNCH_SESSION_STARTED 0 {"session_during_day":1,"time_since_last":0.0})",
                           }));
  // A reference to the live record, so the checks after the pauses see the new counts without
  // fetching it again.
  const AnalyticsUserData& record = tracker.userData();
  EXPECT_EQ(record.deviceId, Device::anonymousId());
  EXPECT_FALSE(Contains(Prefs::GetString("AnalyticsModule_User_Data"), Device::uniqueId()));
  EXPECT_EQ(record.cohortDay, "2030-01-01");

  // A short pause keeps the session; a long one ends it at the pause, and the next day starts a new count.
  const auto awayFor = [&](double seconds) {
    // The clock is moved between pause and resume, so the tracker has only its stored pause time
    // to tell how long the player was away.
    tracker.PauseSession();
    Time::SetWallClock(Time::wallClock() + seconds);
    tracker.ResumeSession();
  };
  awayFor(299);
  EXPECT_TRUE(events.Take().empty());
  awayFor(86400);
  // The session began at 0, went on at 299 after the short pause and was paused again at once, so
  // it lasted 299 seconds. The time since the last one counts from that session's start, not its
  // end: 299 + 86400 = 86699. The count for the day is back at 1 because the date has changed.
  EXPECT_EQ(events.Take(), (std::vector<std::string>{
                               R"(LAUNCH_SESSION_COMPLETED 0 {"session_time":299.0,"session_during_day":1})",
                               R"(LAUNCH_SESSION_STARTED 0 {"session_during_day":1,"time_since_last":86699.0})",
                           }));
  EXPECT_EQ(record.sessionCount, 2);
  EXPECT_EQ(record.activeDaysAfterInstall, 1);
  EXPECT_EQ(record.daysAfterInstall, 1);
  // Quitting closes the session in the record. A launch that finds one still open takes it for a
  // killed game and reports it as completed.
  tracker.OnApplicationQuit();
  EXPECT_FALSE(record.hasOpenSession);
}

TEST_F(AnalyticsSessionTest, WeekOneHoldsTheFirstOfJanuaryAndWeeksBeginOnMonday) {
  // All the times are noon UTC, well away from a change of date. The numbering differs from ISO
  // 8601, which puts 30 December 2024 in week 1 of 2025. Here 2024 begins on a Monday, its first
  // 364 days fill 52 weeks, and day 365 opens week 53.
  const std::tuple<double, int, int, int> cases[] = {
      // Epoch seconds, weekday, day of the year, week.
      {1672574400, 7, 1, 1},     // Sunday 1 January 2023
      {1672660800, 1, 2, 2},     // Monday 2 January 2023
      {1735560000, 1, 365, 53},  // Monday 30 December 2024
      {1924948800, 2, 365, 53},  // Tuesday 31 December 2030
      {1961668800, 7, 60, 9},    // Sunday 29 February 2032
  };
  for (const auto& [seconds, weekday, day, week] : cases) {
    const AnalyticsDate date = AnalyticsDate::FromEpochSeconds(seconds);
    EXPECT_EQ(AnalyticsUserData::GetWeekdayNumber(date), weekday) << date.Day();
    EXPECT_EQ(date.dayOfYear(), day) << date.Day();
    EXPECT_EQ(AnalyticsUserData::GetWeekNumber(date), week) << date.Day();
    // The stored form has to give back the same second, since records keep their dates only in
    // that form.
    EXPECT_EQ(AnalyticsDate::FromStored(date.stored()).epochSeconds(), seconds);
  }
  // A screen of 4.2 by 5.6 inches is 7 across, which is still a phone.
  for (const auto& [dpi, type] : {std::pair(100.0f, "phone"), {99.0f, "tab"}}) {
    // The diagonal is 700 pixels. At 100 dpi that is exactly 7 inches; at 99 dpi it is about 7.07,
    // just past the limit.
    Display::SetSize(420, 560);
    Display::SetDpi(dpi);
    EXPECT_EQ(AnalyticsUserData::GetDeviceType(), type) << dpi;
  }
  // Ticks since the year 1, with the universal kind in the top bits.
  EXPECT_EQ(AnalyticsDate::FromEpochSeconds(0).stored(), 621'355'968'000'000'000 | (int64_t{1} << 62));
}

TEST_F(AnalyticsSessionTest, TheInstallKeepsItsFirstAttributionAndReportsTheLatest) {
  InstallParameters install;
  install.InitializeUserData();
  // The updates below save the record under this key, and the last check of the test reads it from
  // there.
  install.playerPrefsKey = InstallParameters::PLAYER_PREFS_KEY;
  EventData properties;
  install.Populate(properties);
  // Before an attribution has arrived, no install properties are added at all, not even empty
  // ones.
  EXPECT_TRUE(properties.empty());

  // The first report fills the "_init" values for good; each report, this one included, sets the
  // "_act" values. So adid ends as a1 and a2.
  install.UpdateWithAdjustAttribution({.adid = "a1", .network = "Instagram Installs", .adgroup = "g1"});
  install.UpdateWithAdjustAttribution({.adid = "a2", .network = "Somewhere", .costType = "cpi", .costAmount = 0.5});
  EXPECT_TRUE(install.canBeSent());
  install.Populate(properties);
  const Json reported = properties.ToJson();
  EXPECT_EQ(reported["adjust_adid_init"], "a1");
  EXPECT_EQ(reported["adjust_adid_act"], "a2");
  // The cost came only with the second report. It does not fill the gap in the first one, so the
  // "_init" key stays absent.
  EXPECT_FALSE(reported.contains("adjust_costAmount_init"));
  EXPECT_EQ(reported["adjust_costAmount_act"], 0.5);
  // Derived from the first report's network, "Instagram Installs", and not from the later
  // "Somewhere". The adset below likewise comes from the first report's adgroup.
  EXPECT_EQ(reported["media_source"], "Facebook Ads");
  EXPECT_EQ(reported["adset"], "g1");
  // A network name without a simpler form passes through unchanged.
  EXPECT_EQ(InstallParameters::FromAdjust::NetworkNameSimplifier::Simplify("Somewhere"), "Somewhere");
  EXPECT_TRUE(Contains(Prefs::GetString(InstallParameters::PLAYER_PREFS_KEY), R"("m_haveBeenReceived":true)"));
}

TEST_F(AnalyticsSessionTest, TheWaitForTheInstallGoesInWholeSecondsAndAlwaysEndsTimedOut) {
  for (const bool arrives : {false, true}) {
    InstallParameters install;
    install.InitializeUserData();
    install.playerPrefsKey = InstallParameters::PLAYER_PREFS_KEY;
    // The task is held while frames run and is polled below; the 3 is the longest wait in seconds.
    const Task<> wait = install.WaitUntilCanBeSent(3);
    RunSeconds(1.5);
    if (arrives) install.UpdateWithAdjustAttribution({.adid = "a1"});
    RunSeconds(0.45);
    // At 1.95 seconds neither wait is over, although in the second pass the attribution has been
    // there since 1.5.
    EXPECT_FALSE(wait.isDone()) << arrives;
    // The attribution is noticed at the end of the second that it came in; without one, the third second ends it.
    RunSeconds(arrives ? 0.1 : 1.0);
    // The two passes are now at different times. With an attribution it is 2.05 seconds, past the
    // check at 2; without one it is 2.95, just short of the limit that the last step crosses.
    EXPECT_EQ(wait.isDone(), arrives);
    RunSeconds(0.1);
    EXPECT_TRUE(wait.isDone()) << arrives;
    // Set on both paths, so the flag means that the wait has ended and not that nothing arrived.
    // It must not be read as a sign of a missing attribution.
    EXPECT_TRUE(install.m_hasTimedOut) << arrives;
    // After a timeout the parameters may be sent even though no attribution came, so events are
    // not held back for ever.
    EXPECT_TRUE(install.canBeSent()) << arrives;
  }
}

TEST_F(AnalyticsSessionTest, AStoredQueueComesBackAsTextUnderItsOlderNamesToo) {
  // This stored event uses the names without the "m_" prefix and has no user data at all; both
  // must load, or events saved in that form would be lost.
  Prefs::SetString("Analytics_Events_To_Track",
                   R"({"m_data":[{"eventName":"old","eventDataKeys":["level","none"],)"
                   R"("eventDataValues":["5","__ANALYTICS_MODULE_NULL_VALUE"],"endPoint":2}]})");
  TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
  // Put in while the loaded event is still waiting, to show that the stored one comes out first.
  queue.Enqueue("new", {{"level", 5}, {"none", {}}, {"flag", false}}, {{"session", 1}}, ETrackingEndpoint::AMPLITUDE);
  queue.Save();
  const TrackEventCacheData& old = queue.Dequeue();
  EXPECT_EQ(old.endPoint, ETrackingEndpoint::FIREBASE);
  // The number stays the text "5", as the queue keeps no types. Only the null marker is turned
  // back, into an empty value.
  EXPECT_EQ(old.EventDataDict(), (EventData{{"level", "5"}, {"none", {}}}));
  // Saving rewrites the old event under the prefixed names and gives it an empty list for the
  // missing user data. Taking the event out of the queue has not removed it from this saved text.
  EXPECT_TRUE(Prefs::GetString("Analytics_Events_To_Track")
                  .starts_with(R"({"m_data":[{"eventName":"old","m_eventDataKeys":["level","none"],)"
                               R"("m_eventDataValues":["5","__ANALYTICS_MODULE_NULL_VALUE"],"m_userDataKeys":[],)"));
  const TrackEventCacheData& next = queue.Dequeue();
  // Even an event that was queued in this run comes back as text, and a bool is spelled "False"
  // with a capital. An adapter that needs a number has to parse it.
  EXPECT_EQ(next.EventDataDict(), (EventData{{"level", "5"}, {"none", {}}, {"flag", "False"}}));
  EXPECT_EQ(next.UserDataDict(), (EventData{{"session", "1"}}));
  EXPECT_TRUE(queue.empty());
}

TEST_F(AnalyticsSessionTest, ATrackerKeepsItsRecordUnderItsOwnKeyAndAMissingOrBadOneIsReplacedAtOnce) {
  // A module's tracker keeps its record under its asset's name.
  AModuleAnalyticsTracker<EmptyUserData> alpha;
  // Two trackers of the same type, so only the asset path can keep their records apart. The key is
  // the last part of the path: "Modules/Beta" gives "Beta".
  AModuleAnalyticsTracker<EmptyUserData> beta;
  alpha.assetPath = "Modules/Alpha";
  beta.assetPath = "Modules/Beta";
  // Called for its side effect: the first access creates the record and stores it at once.
  alpha.userData();
  beta.userData();
  EXPECT_EQ(Prefs::GetString("Alpha"), R"({"playerPrefsKey":"Alpha"})");
  EXPECT_EQ(Prefs::GetString("Beta"), R"({"playerPrefsKey":"Beta"})");

  const std::string fresh = R"({"playerPrefsKey":"ads","adsStartedCount":0,"adsEndedCount":0,"adsRewardedCount":0,)"
                            R"("adsClickedCount":0})";
  // One bad count costs the whole record: with adsClickedCount at -1, the good adsStartedCount of
  // 3 is lost too and reads 0. The fresh record replaces the stored one during the load, without a
  // separate save.
  for (const std::string_view stored : {"", R"({"adsStartedCount":3,"adsClickedCount":-1})", "{damaged"}) {
    Prefs::SetString("ads", std::string(stored));
    EXPECT_EQ(UserDataLoader::Load<AdsModuleUserData>("ads")->adsStartedCount, 0) << stored;
    EXPECT_EQ(Prefs::GetString("ads"), fresh) << stored;
  }
  // Missing fields are no damage. They take their defaults, and the 3 is kept.
  Prefs::SetString("ads", R"({"adsStartedCount":3})");
  EXPECT_EQ(UserDataLoader::Load<AdsModuleUserData>("ads")->adsStartedCount, 3);

  HeardEvents events;
  const EventData parameters{{"level", 3}};
  alpha.TrackProgressionEvent(EProgressionEvent::D3PROGRESSION_TOP_20, &parameters);
  // The enumerator's name becomes the event's name, and the event goes to endpoint 3 without being
  // forced.
  EXPECT_EQ(events.Take(), std::vector<std::string>{R"(D3PROGRESSION_TOP_20 3 {"level":3})"});

  // An object without a "list" entry reads as an empty list instead of failing.
  EXPECT_TRUE(JsonListUtility::FromJson("{}").empty());
  EXPECT_EQ(JsonListUtility::ToJson(Json::array({"a", "b"})), R"({"list":["a","b"]})");
}

TEST_F(AnalyticsSessionTest, TheSampleRaisesItsTwoEventsAndTogglesWhereTheyGo) {
  // Defined as content so that the sample node and this test reach the same tracker object; its
  // count and token are checked directly below.
  Content::Define("Test/SampleTracker", "asset: SampleTracker");
  SampleTracker& tracker = Content::Get<SampleTracker>("Test/SampleTracker");
  Node& sample = Spawn("AnalyticsSample: {tracker: Test/SampleTracker}");
  HeardEvents events;
  ASSERT_TRUE(InvokeAction(sample, "StartLevel"));
  const std::vector<std::string> started = events.Take();
  ASSERT_EQ(started.size(), 1u);
  // The level is chosen by the sample, so it is read out of the event. The 8 is the length of the
  // searched text "level": with its quotes and colon, and stoi stops at the closing brace.
  const int level = std::stoi(started[0].substr(started[0].find(R"("level":)") + 8));
  EXPECT_GE(level, 1);
  EXPECT_LE(level, 9);
  // Rebuilding the whole text shows that the level is the only value sent.
  EXPECT_EQ(started[0], fmt::format(R"(game_level_started 0 {{"level":{}}})", level));
  EXPECT_EQ(tracker.userData().gamesPlayed, 1);
  EXPECT_TRUE(Contains(Prefs::GetString("MyGame_User_Data"), R"("gamesPlayed":1)"));

  ASSERT_TRUE(InvokeAction(sample, "ToggleEndpoint"));
  ASSERT_TRUE(InvokeAction(sample, "CompleteLevel"));
  const std::vector<std::string> completed = events.Take();
  ASSERT_EQ(completed.size(), 1u);
  // The toggle has moved the events from endpoint 0 to endpoint 2, and the level is the one that
  // was started. The result varies, so only the text before and after it is compared.
  EXPECT_TRUE(completed[0].starts_with(fmt::format(R"(game_level_completed 2 {{"level":{},"result":")", level)))
      << completed[0];
  // A value that is null stays in the event as null; it is not left out.
  EXPECT_TRUE(completed[0].ends_with(R"(","floatValue":4.99,"bad value":null})")) << completed[0];

  ASSERT_TRUE(InvokeAction(sample, "ToggleInterruption"));
  EXPECT_TRUE(tracker.interruptionToken.isActive);
  EXPECT_TRUE(Logged("Blocking events!"));
  ASSERT_TRUE(InvokeAction(sample, "ToggleInterruption"));
  EXPECT_FALSE(tracker.interruptionToken.isActive);
  EXPECT_TRUE(Logged("Unblocking events!"));

  // Its one extra value goes with the module's session events only.
  EventData session, other;
  tracker.PopulateExtraEventData("LAUNCH_SESSION_STARTED", session);
  tracker.PopulateExtraEventData("level_up", other);
  EXPECT_EQ(session, (EventData{{"game_extra", true}}));
  EXPECT_TRUE(other.empty());
}

// Gives each test fresh settings and a session tracker, both held by shared pointers because the
// attribution adapter is handed them and reads later changes, such as a new daysAfterInstall.
class AnalyticsAdapterTest : public EngineTest {
 protected:
  AnalyticsAdapterTest() {
    // The member is declared further down, but its initializer has run before this body starts.
    settings->enableAdjust = true;
    // Drops whatever was logged during set-up, so the first take in a test holds only its own
    // calls.
    TakeCalls();
  }

  std::shared_ptr<AnalyticsModuleSettings> settings = std::make_shared<AnalyticsModuleSettings>();
  std::shared_ptr<AnalyticsModuleTracker> session = std::make_shared<AnalyticsModuleTracker>();
};

TEST_F(AnalyticsAdapterTest, TheSettingsNameWhatTheServicesLack) {
  std::vector<std::string> errors;
  EXPECT_FALSE(settings->IsValid(errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"Invalid Amplitude key.", "Invalid Facebook App Id.",
                                              "Adjust app token cannot be empty"}));
  settings->amplitudeApiKey = "key";
  // Only services that are switched on are checked: turning these two off removes their complaints
  // without an id or a token being filled in.
  settings->enableFacebook = settings->enableAdjust = false;
  EXPECT_TRUE(settings->IsValid(errors));
  // The list still held three errors when it was passed in, so IsValid must clear it before adding
  // its own.
  EXPECT_TRUE(errors.empty());

  AnalyticsModuleSettings& authored = Content::Get<AnalyticsModuleSettings>("Analytics/Settings");
  EXPECT_TRUE(authored.IsValid(errors)) << Join(errors, "\n");
  // This check leaves its finding in m_errors and not in a list from the caller.
  authored.CheckAdjustSigSdkFile();
  EXPECT_EQ(authored.m_errors, std::vector<std::string>{"Missing Adjust Signature SDK File"});
}

TEST_F(AnalyticsAdapterTest, TheAttributionServiceGetsRevenueAndEachProgressionEventOnceInThreeDays) {
  AdjustAdapter adjust(settings, session);
  adjust.Initialize([](const Attribution&) {});
  TakeCalls();
  // The cases run in order against one adapter and depend on each other: the second
  // D3PROGRESSION_TOP_5 is silent only because the first was sent. An ordinary event such as
  // LAUNCH_SESSION_STARTED may repeat.
  const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
      {[&] { adjust.TrackEvent("LAUNCH_SESSION_STARTED", {}); }, {"attribution trackEvent LAUNCH_SESSION_STARTED {}"}},
      {[&] { adjust.TrackEvent("LAUNCH_SESSION_STARTED", {}); }, {"attribution trackEvent LAUNCH_SESSION_STARTED {}"}},
      {[&] { adjust.TrackEvent("D3PROGRESSION_TOP_5", {}); }, {"attribution trackEvent D3PROGRESSION_TOP_5 {}"}},
      {[&] { adjust.TrackEvent("D3PROGRESSION_TOP_5", {}); }, {}},
      {[&] {
         // Price and currency become the revenue and leave the data, so neither is sent twice.
         // What remains goes out as text, the number 3 as "3".
         adjust.TrackEvent("shop", {{"price", 1.99}, {"currency", "USD"}, {"level", 3}});
       },
       {R"(attribution trackEvent shop revenue=1.99 USD {level="3"})"}},
      // As a queued event brings it back.
      {[&] {
         // A price in text is parsed, and the transaction id leaves the data along with price and
         // currency, so nothing remains.
         adjust.TrackEvent("shop", {{"price", "0.99"}, {"currency", "USD"}, {"transactionId", "t7"}});
       },
       {"attribution trackEvent shop revenue=0.99 USD transaction=t7 {}"}},
      {[&] {
         // "free" is no number, so there is no revenue, yet price and currency are still taken out
         // of the data. A null value is sent as the text "null".
         adjust.TrackEvent("shop", {{"price", "free"}, {"currency", "USD"}, {"none", {}}});
       },
       {R"(attribution trackEvent shop {none="null"})"}},
      {[&] {
         // Without a price, the currency is an ordinary value and stays in the data.
         adjust.TrackEvent("shop", {{"currency", "USD"}});
       },
       {R"(attribution trackEvent shop {currency="USD"})"}},
      {[&] {
         // This event has not been sent before, so only the day count of 4 can hold it back.
         session->userData().daysAfterInstall = 4;
         adjust.TrackEvent("D3PROGRESSION_TOP_20", {});
       },
       {}},
  };
  for (const auto& [track, expected] : cases) {
    track();
    EXPECT_EQ(TakeCalls(), expected);
  }
  // The event refused for its day is not noted as tracked. The list lives in Prefs, so the
  // once-only rule can hold across launches.
  EXPECT_EQ(Prefs::GetString(AdjustAdapter::PROGRESSION_EVENTS_TRACKED_KEY), R"({"list":["D3PROGRESSION_TOP_5"]})");
  EXPECT_TRUE(AdjustAdapter::IsProgressionEvent("3020"));
  EXPECT_FALSE(AdjustAdapter::IsProgressionEvent("a5w2mq"));
}

/// Reports attributions when told to, as the attribution service does from a thread of its own.
struct ReportingAttributionClient : AttributionClient {
  void Report(const Attribution& attribution) const {
    // Joined at once, so the attribution captured by reference outlives the thread, and two
    // reports cannot overtake each other.
    std::thread([&] { config->onAttributionChanged(attribution); }).join();
  }
};

TEST_F(AnalyticsAdapterTest, AttributionsReachTheModuleOnTheMainThreadInTheirOrderAfterTheDelay) {
  auto client = std::make_unique<ReportingAttributionClient>();
  // Taken before the pointer is moved away: the move changes the owner but leaves the object where
  // it is.
  const ReportingAttributionClient& attribution = *client;
  AttributionClient::Use(std::move(client));
  settings->simulateDelayForInstallParameters = 0.5f;
  AdjustAdapter adjust(settings, session);
  std::vector<std::string> handed;
  const std::thread::id mainThread = std::this_thread::get_id();
  adjust.Initialize([&](const Attribution& arrived) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    handed.push_back(arrived.adid);
  });
  attribution.Report({.adid = "first"});
  attribution.Report({.adid = "second"});
  RunSeconds(0.4);
  EXPECT_TRUE(handed.empty());
  RunSeconds(0.2);
  // The delays run one after another, not side by side. The first attribution is due at 0.5
  // seconds and the second at 1.0, so at 0.6 only one has come, and by 1.1 both have.
  EXPECT_EQ(handed, std::vector<std::string>{"first"});
  RunSeconds(0.5);
  EXPECT_EQ(handed, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AnalyticsAdapterTest, AServiceThatIsSwitchedOffGetsNothing) {
  settings->enableAdjust = false;
  settings->enableFacebook = false;
  AdjustAdapter adjust(settings, session);
  adjust.Initialize([](const Attribution&) {});
  FacebookAdapter facebook;
  facebook.Initialize(*settings);
  adjust.TrackEvent("D3PROGRESSION_TOP_5", {});
  adjust.TrackEvent("LAUNCH_SESSION_STARTED", {});
  facebook.TrackEvent("shop", {{"price", 1.0}, {"pack", "p"}, {"currency", "USD"}});
  // Nothing was taken from the log since the fixture's constructor, so this covers the Initialize
  // calls as well as the events.
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(AttributionClient::current().isStarted());
}

TEST_F(AnalyticsAdapterTest, TheSocialServiceReportsAPurchaseFromAPriceInText) {
  settings->facebookAppId = "app";
  FacebookAdapter facebook;
  // Called before the service is set up, so the choice is kept and passed on after init, as the
  // order of the calls below shows.
  facebook.SetAdvertiserTrackingEnabled(true);
  facebook.Initialize(*settings);
  facebook.TrackEvent("shop", {{"price", "0.99"}, {"pack", "p1"}, {"currency", "USD"}});
  facebook.TrackEvent("shop", {{"price", "none"}, {"pack", "p1"}, {"currency", "USD"}});
  // A price that parses adds a purchase to the plain event; "none" yields the event alone. Unlike
  // the attribution service, this one keeps price and currency in the data.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                             "social setAutoLogAppEvents true",
                             "social init app locale=en_US",
                             "social setAutoLogAppEvents true",
                             "social setAdvertiserTracking true",
                             "social activateApp",
                             R"(social logAppEvent shop {price="0.99" pack="p1" currency="USD"})",
                             R"(social logPurchase 0.99 USD {price="0.99" pack="p1" currency="USD"})",
                             R"(social logAppEvent shop {price="none" pack="p1" currency="USD"})",
                         }));
}

/// Says that it cannot work.
struct BrokenAppClient : AppAnalyticsClient {
  // Answers within the call itself, and does not write to the call log, so that log can be
  // expected to stay empty.
  void CheckAndFixDependencies(std::function<void(const std::string&)> onAnswer) override { onAnswer("Missing"); }
};

TEST_F(AnalyticsAdapterTest, TheAppServiceHoldsEventsUntilItsClientAnswers) {
  settings->enableFirebaseAndroid = true;
  FirebaseAdapter firebase;
  firebase.Initialize(*settings);
  firebase.TrackEvent("first", {{"my value", 12}});
  firebase.TrackEvent("second", {});
  // Both events are held while the answer is awaited; the dependency check is the only call so
  // far.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"app checkDependencies"});
  RunFrames();
  firebase.TrackEvent("third", {{"flag", true}});
  // Held events go out first and in their order, ahead of the new one. Spaces in a key become
  // underscores, the number stays a number, and a bool turns into the text "True".
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                             "app logEvent first {my_value=12}",
                             "app logEvent second {}",
                             R"(app logEvent third {flag="True"})",
                         }));

  AppAnalyticsClient::Use(std::make_unique<BrokenAppClient>());
  FirebaseAdapter broken;
  broken.Initialize(*settings);
  RunFrames();
  broken.TrackEvent("dropped", {});
  // After a failed check, events are dropped instead of being held for an answer that has already
  // come.
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: Missing"));
}

TEST_F(AnalyticsAdapterTest, TheAdsTrackerCountsEachAdAndReportsMilestones) {
  HeardEvents events;
  auto& tracker = Content::Get<AdsModuleTracker>("Analytics/AdsTracker");
  tracker.Initialize();
  tracker.AddListeners();
  AdClient::AdCallbacks& rewarded = AdClient::current().rewarded;
  rewarded.displayed.Raise();
  // The token turns active during the callback itself, before the next frame, so a pause caused by
  // the ad is already recognized as no pause of the session.
  EXPECT_TRUE(tracker.interruptionToken.isActive);
  rewarded.revenuePaid.Raise();
  rewarded.rewardReceived.Raise();
  // The events themselves wait for the next frame, although three callbacks have been raised.
  EXPECT_TRUE(events.Take().empty());
  RunFrames();
  const std::string data = R"({"placement":"","type":"rewarded"})";
  EXPECT_EQ(events.Take(),
            (std::vector<std::string>{
                "ADS_AD_WATCHED 0 " + data,
                "ADS_AD_WATCHED 2 " + data,
                "ADS_AD_WATCHED 4 " + data,
                "aw3k9z 3! " + data,
                "ADS_AD_COMPLETED 3 " + data,
                R"(custom_ad_impression 2 {"placement":"","type":"rewarded","event_type":"ad_revenue_paid"})",
                "ADS_AD_REWARDED 3 " + data,
            }));
  EXPECT_FALSE(tracker.interruptionToken.isActive);

  // The fifth ad that ends is a milestone, the sixth is not.
  std::vector<std::string> heard;
  // The rewarded ad was the first to end, so these four bring the count to 5. Only the events of
  // the last round are kept in heard.
  for (int i = 0; i < 4; ++i) {
    AdClient::current().interstitial.revenuePaid.Raise();
    RunFrames();
    heard = events.Take();
  }
  const std::string interstitial = R"({"placement":"","type":"insterstitial"})";
  EXPECT_EQ(heard,
            (std::vector<std::string>{
                "ADS_AD_COMPLETED 3 " + interstitial,
                "ADS_5_WATCHED 0 -",
                "ADS_5_WATCHED 2 -",
                "a5w2mq 3! -",
                R"(custom_ad_impression 2 {"placement":"","type":"insterstitial","event_type":"ad_revenue_paid"})",
            }));
  AdClient::current().interstitial.revenuePaid.Raise();
  RunFrames();
  heard = events.Take();
  EXPECT_EQ(heard.size(), 2u);  // Completed, and its impression.
  const Json counts = ParseJson(Prefs::GetString("AdsModule_Analytics_UserData")).value();
  // Six ads ended, one rewarded and five interstitials, but only the rewarded one raised
  // displayed, so a single start is counted.
  EXPECT_EQ(Dump(counts), R"({"playerPrefsKey":"AdsModule_Analytics_UserData","adsStartedCount":1,"adsEndedCount":6,)"
                          R"("adsRewardedCount":1,"adsClickedCount":0})");
  tracker.userData().adsClickedCount = -1;
  EXPECT_FALSE(tracker.userData().IsValid());
  EXPECT_TRUE(Logged("[AdsModuleUserData] ads clicked count is invalid :: -1"));
}

using GameUserPropertiesTest = GameTest;

TEST_F(GameUserPropertiesTest, ThePlayersProgressAndEconomyAreReadAsTheyStand) {
  // The stored values are given to the launch, so the game reads them as a returning player's
  // progress.
  LaunchGame({{"AGP_TOTAL_TIMES_PLAYED", 7}, {"PLAYER_GEMS", 40}, {"LIFETIME_NUM_CONTINUES", 2}});
  EventData properties;
  ScarvaleUserData().Populate(properties);
  const Json reported = properties.ToJson();
  EXPECT_TRUE(Dump(reported).starts_with(R"({"total_times_played":7,"losses_in_a_row":0,"wins_in_a_row":0,)"));
  EXPECT_EQ(reported["test"], "none");
  EXPECT_EQ(reported["test_group"], "none");
  EXPECT_EQ(reported["level"], reported["current_world"]);
  EXPECT_EQ(reported["missions_completed"], reported["missions_completed_continuous"]);
  EXPECT_EQ(reported["n_laser_gun"], 0);
  EXPECT_EQ(reported["current_hard_currency"], 40);
  EXPECT_EQ(reported["total_continue_running"], 2);
  EXPECT_EQ(reported["battle_pass_purchased"], true);
  const std::optional<std::string> backendId = BackendLoader::instance()->backendID();
  // Without a backend id the property is still sent, with the text "NONE".
  EXPECT_EQ(reported["backend_ID"], backendId.value_or("NONE"));
  EXPECT_TRUE(reported.contains("fps"));
  // Pins the number of properties: adding or removing one means changing this count, and the
  // checks of the first and last keys fix their order at both ends.
  EXPECT_EQ(reported.size(), 49u);
  EXPECT_TRUE(Dump(reported).ends_with(R"(,"total_ads_watched":0,"total_interstitials_watched":0})"));
}

}  // namespace
}  // namespace sv
