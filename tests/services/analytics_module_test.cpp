#include "services/analytics/module/analytics_module.h"

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/device/advertising_service.h"
#include "engine/device/analytics_clients.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "services/ads/ads_module_tracker.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/module/analytics_module_settings.h"
#include "services/analytics/module/analytics_module_tracker.h"
#include "services/analytics/module/install_parameters.h"
#include "support/game_test.h"

namespace sv {
namespace {

/// A phone that gives its advertising id only when told to.
struct SlowPhone : AdvertisingService {
  bool RequestId(IdCallback callback) override {
    answer = std::move(callback);
    return true;
  }
  IdCallback answer;
};

/// An attribution client that reports the install when told to.
struct FakeAttribution : AttributionClient {
  void Report(const Attribution& attribution) const { config->onAttributionChanged(attribution); }
};

/// Raises events as any module's tracker does.
struct TestTracker : NoUserDataScriptableTracker {};

}  // namespace

// Outside the unnamed namespace: the controller lets it start the module.
class AnalyticsModuleTest : public GameTest {
 protected:
  AnalyticsModuleTest() { InstallFakes(); }

  /// A launch begins with the real ones.
  void InstallFakes() {
    auto phone = std::make_unique<SlowPhone>();
    this->phone = phone.get();
    AdvertisingService::Use(std::move(phone));
    auto attribution = std::make_unique<FakeAttribution>();
    this->attribution = attribution.get();
    AttributionClient::Use(std::move(attribution));
  }

  /// Starts the module and answers the advertising id.
  Task<bool> Start() {
    Task<bool> started = AnalyticsModule::Initialize("hashed-player");
    RunFrames();
    // A launch after the first has the id stored.
    if (phone->answer) phone->answer("ad-id", true, "");
    return started;
  }

  /// What reached the services since the last look: events and revenue, not the set-up.
  static std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const std::string& call : std::exchange(AnalyticsClients::calls(), {})) {
      if (Contains(call, "logEvent") || Contains(call, "trackEvent") || Contains(call, "logAppEvent") ||
          Contains(call, "logPurchase")) {
        sent.push_back(call);
      }
    }
    return sent;
  }

  static std::vector<std::string> Names(const std::vector<std::string>& sent) {
    std::vector<std::string> names;
    for (const std::string& call : sent) {
      const std::vector<std::string> words = Split(call, ' ');
      names.push_back(words[0] + " " + words[2]);
    }
    return names;
  }

  static void StartFromTheController() { AnalyticsController::instance()->Initialize(); }

  SlowPhone* phone = nullptr;
  FakeAttribution* attribution = nullptr;
  TestTracker tracker;
};

namespace {

TEST_F(AnalyticsModuleTest, EventsGoThroughTheCacheAndTheQueueToEachServiceWithTheUserProperties) {
  LaunchGame();
  // A session that a killed launch left open, with a pause from a session before it.
  const double start = START_TIME - 3600;
  Prefs::SetString("AnalyticsModule_User_Data",
                   Dump(Json{{"appName", "Scarvale"},
                             {"deviceId", "old"},
                             {"deviceType", "phone"},
                             {"cohortDay", "2029-12-01"},
                             {"cohortDayNumber", 335},
                             {"cohortYearNumber", 2029},
                             {"startVersion", "1.0.0"},
                             {"appVersion", "1.0.0"},
                             {"sessionCount", 4},
                             {"lastSessionDateTime", AnalyticsDate::FromEpochSeconds(start).stored()},
                             {"pauseSessionDateTime", AnalyticsDate::FromEpochSeconds(start - 600).stored()},
                             {"hasPausedTime", true},
                             {"hasOpenSession", true},
                             {"lastSeen", AnalyticsDate::FromEpochSeconds(start + 120).stored()}}));
  AnalyticsClients::calls().clear();

  const Task<bool> started = AnalyticsModule::Initialize("hashed-player");
  RunFrames();
  // While the advertising id is awaited, the services are not set up: these wait in the cache.
  EventData purchase{{"price", 1.99f}, {"pack", "gemspack1"}, {"currency", "USD"}, {"level", 3}};
  tracker.TrackEvent("shop_bought", &purchase, ETrackingEndpoint::ADJUST, true);
  tracker.TrackEvent("shop_bought", &purchase, ETrackingEndpoint::FACEBOOK, false);
  EventData detail{{"my value", 12}, {"word", "abc"}, {"none", {}}};
  tracker.TrackEvent("level_up", &detail, ETrackingEndpoint::FIREBASE, false);
  RunFrames(3);
  EXPECT_TRUE(Sent().empty());
  phone->answer("ad-id", true, "");

  // Until the install's attribution comes, all of it waits in the queue, the cache's events behind the first new one.
  RunFrames(5);
  EXPECT_TRUE(Sent().empty());
  attribution->Report({.adid = "a1", .network = "Instagram Installs", .campaign = "spring"});
  RunSeconds(2);
  EXPECT_TRUE(started.isDone() && started.result());

  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(Names(sent), (std::vector<std::string>{
                             "attribution LAUNCH_SESSION_COMPLETED",
                             "attribution shop_bought",
                             "social shop_bought",
                             "social 1.99",
                             "app level_up",
                             "product LAUNCH_SESSION_COMPLETED",
                             "attribution LAUNCH_SESSION_STARTED",
                             "product LAUNCH_SESSION_STARTED",
                             "product INSTALL_PARAMETERS_RECEIVED",
                             "attribution ip4x7q",
                         }));
  // The earlier session ends when it was last seen, not at a pause before it began.
  EXPECT_TRUE(Contains(sent[5], R"(session_time="120")")) << sent[5];
  // Queued values come back as text; the price is still revenue.
  EXPECT_EQ(sent[1], R"(attribution trackEvent shop_bought revenue=1.99 USD {pack="gemspack1" level="3"})");
  EXPECT_EQ(sent[4], R"(app logEvent level_up {my_value=12 word="abc" none="__ANALYTICS_MODULE_NULL_VALUE"})");

  // The product service is told who the player is with every event: the session's, the game's, the module
  // trackers' and the install's properties.
  RunFrames();
  tracker.TrackEvent("after", nullptr, ETrackingEndpoint::AMPLITUDE, true);
  const std::vector<std::string> properties = [] {
    std::vector<std::string> found;
    for (const std::string& call : AnalyticsClients::calls()) {
      if (Contains(call, "setUserProperties")) found.push_back(call);
    }
    return found;
  }();
  ASSERT_EQ(properties.size(), 1u);
  for (const std::string_view property :
       {"idfa_gaid=\"ad-id\"", "session=5", "total_times_played=0", "test=\"none\"", "ads_started=0",
        "ads_personalized=true", "adjust_network_init=\"Instagram Installs\"", "media_source=\"Facebook Ads\"",
        "install_param_changed=\"2030-01-01\""}) {
    EXPECT_TRUE(Contains(properties[0], property)) << property;
  }
  EXPECT_EQ(Sent(), std::vector<std::string>{"product logEvent after {}"});
}

TEST_F(AnalyticsModuleTest, TheControllerStartsTheModuleAsTheHashedDeviceAndSaysHowItWent) {
  Content::Override("Analytics/Settings", "maxWaitForInstallParameters", "1");
  LaunchGame();
  StartFromTheController();
  RunFrames();
  phone->answer("ad-id", true, "");
  RunSeconds(1.5);
  EXPECT_TRUE(AnalyticsModule::isInitialized());
  EXPECT_TRUE(Logged("[AnalyticsController] Analytics initialized."));
  EXPECT_EQ(std::ranges::count(AnalyticsClients::calls(), "product setUserId " + Device::anonymousId()), 1);
  EXPECT_FALSE(Contains(Join(AnalyticsClients::calls(), "\n"), Device::uniqueId()));
  // What the rating's feedback reads, and a purchase's revenue.
  EXPECT_EQ(*AnalyticsModule::GetUserData("uuid"), EventData::Value(Device::anonymousId()));
  EXPECT_EQ(*AnalyticsModule::GetUserData("session"), EventData::Value(1));
  tracker.TrackRevenue("gemspack1", 2, 0.5f);
  EXPECT_EQ(AnalyticsClients::calls().back(), "product logRevenue gemspack1 2 0.5");
  const Task<bool> again = AnalyticsModule::Initialize("someone else");
  EXPECT_TRUE(again.isDone() && again.result());
  EXPECT_EQ(Scenes::FindAll<AnalyticsModule>().size(), 1u);
  // It lives on with the module, in place of the next scene's.
  Scenes::Load("Scarvale");
  RunFrames(3);
  EXPECT_EQ(Scenes::FindAll<AnalyticsController>().size(), 1u);

  Relaunch();
  InstallFakes();
  Content::Override("Analytics/Settings", "trackers", "[Analytics/GameTracker]");
  StartUp();
  StartFromTheController();
  RunFrames();
  EXPECT_TRUE(Logged("[AnalyticsController] Initialization failed."));
  EXPECT_FALSE(AnalyticsModule::isInitialized());
}

TEST_F(AnalyticsModuleTest, AnEventRaisedWhileTheServicesAreSetUpWaitsForThem) {
  // A later launch, after one that was killed with its session open: the attribution came long ago.
  LaunchGame({{"Analytics_InstallParameters", R"({"m_haveBeenReceived":true})"}});
  AnalyticsModuleTracker& session = Content::Get<AnalyticsModuleTracker>("Analytics/SessionTracker");
  session.userData().hasOpenSession = true;
  session.userData().Save();
  AnalyticsClients::calls().clear();

  AnalyticsModule::Initialize("hashed-player");
  RunFrames();
  tracker.TrackEvent("early", nullptr, ETrackingEndpoint::FIREBASE, true);
  phone->answer("ad-id", true, "");
  RunFrames(2);
  const std::vector<std::string> sent = Names(Sent());
  EXPECT_EQ(std::ranges::count(sent, "app early"), 1) << Join(sent, "\n");
}

TEST_F(AnalyticsModuleTest, AfterARestartWhileTheQueueDrainsTheRestGoOutInOrder) {
  Content::Override("Analytics/Settings", "maxWaitForInstallParameters", "2");
  LaunchGame();
  Start();
  RunFrames();
  for (int i = 1; i <= 6; ++i) tracker.TrackEvent(fmt::format("e{}", i), nullptr, ETrackingEndpoint::FIREBASE, true);
  // Once the wait is over the queue drains, one a frame, and the game ends half way.
  std::vector<std::string> before;
  for (int frame = 0; frame < 600 && std::ranges::count(before, "app e4") == 0; ++frame) {
    RunFrames();
    std::ranges::copy(Names(Sent()), std::back_inserter(before));
  }
  ASSERT_EQ(before.back(), "app e4");
  Relaunch();
  InstallFakes();
  Content::Override("Analytics/Settings", "maxWaitForInstallParameters", "2");
  StartUp();
  AnalyticsClients::calls().clear();
  Start();
  RunSeconds(4);
  std::vector<std::string> rest;
  for (const std::string& name : Names(Sent())) {
    if (name.starts_with("app e") || name == "product LAUNCH_SESSION_COMPLETED") rest.push_back(name);
  }
  EXPECT_EQ(rest, (std::vector<std::string>{"app e5", "app e6", "product LAUNCH_SESSION_COMPLETED"}));
}

TEST_F(AnalyticsModuleTest, AFailedStartIsLoggedAndADamagedQueueIsSetAside) {
  Content::Override("Analytics/Settings", "trackers", "[Analytics/GameTracker]");
  LaunchGame({{"Analytics_Events_To_Track", "{\"m_data\": ["}});
  const Task<bool> started = AnalyticsModule::Initialize("hashed-player");
  RunFrames();
  ASSERT_TRUE(started.isDone());
  EXPECT_FALSE(started.result());
  EXPECT_FALSE(AnalyticsModule::isInitialized());
  EXPECT_TRUE(Logged("the analytics queue"));
  EXPECT_TRUE(Logged("[AnalyticsModule] Initialization failed: the analytics settings name no session tracker"));
  EXPECT_TRUE(AnalyticsModule::GetAllUserData().empty());
  EXPECT_TRUE(Logged("Analytics Module needs to be initialized!"));
}

TEST_F(AnalyticsModuleTest, APauseSavesWhatWaitsAndALongOneEndsTheSession) {
  LaunchGame();
  Start();
  RunFrames(2);
  tracker.TrackEvent("waiting", nullptr, ETrackingEndpoint::FIREBASE, true);
  const auto pause = [this](bool isPaused) {
    Application::QueuePause(isPaused);
    RunFrames();
  };
  pause(true);
  EXPECT_TRUE(Contains(Prefs::GetString("Analytics_Events_To_Track"), "waiting"));

  // 299 seconds away keep the session; 301 end it at the pause and start another.
  for (const double away : {299, 301}) {
    Time::SetWallClock(Time::wallClock() + away);
    pause(false);
    pause(true);
  }
  std::vector<double> sessionTimes;
  const Json queue = ParseJson(Prefs::GetString("Analytics_Events_To_Track")).value();
  for (const Json& event : queue["m_data"]) {
    if (event["eventName"] == "LAUNCH_SESSION_COMPLETED") {
      sessionTimes.push_back(ParseNumber<double>(event["m_eventDataValues"][0].get<std::string>()).value());
    }
  }
  // One for each of the two services.
  ASSERT_EQ(sessionTimes.size(), 2u);
  EXPECT_GT(sessionTimes[0], 299);
  EXPECT_LT(sessionTimes[0], 300);
  EXPECT_EQ(ParseJson(Prefs::GetString("AnalyticsModule_User_Data")).value()["sessionCount"], 2);

  // An ad in front of the game is no pause of the session, however long it lasts.
  Content::Get<AdsModuleTracker>("Analytics/AdsTracker").interruptionToken.isActive = true;
  pause(false);
  pause(true);
  Time::SetWallClock(Time::wallClock() + 900);
  pause(false);
  EXPECT_EQ(Content::Get<AnalyticsModuleTracker>("Analytics/SessionTracker").userData().sessionCount, 2);
}

}  // namespace
}  // namespace sv
