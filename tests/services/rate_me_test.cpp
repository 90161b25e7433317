/*
 * Tests how the game decides to ask a player for a rating, from single conditions up to the popups
 * and the store prompt. Conditions feed rules, events in a named database feed conditions, and
 * each answer to a popup registers an event that shapes the next asking. The flow tests launch the
 * game or initialize RateMe, ask for the popup, run frames until it appears, answer it, and run
 * more frames before reading the result. Content overrides come before the launch or Initialize,
 * and ResetAllConditions clears earlier answers where a test needs a fresh asking.
 */
#include "services/rateme/rate_me.h"

#include <httplib.h>

#include <mutex>

#include "core/json.h"
#include "engine/base/time.h"
#include "engine/device/review_client.h"
#include "engine/net/http.h"
#include "engine/ui/controls/text_field.h"
#include "services/events/event_database.h"
#include "services/rateme/feedback_sender.h"
#include "services/rateme/in_game_popup.h"
#include "services/rateme/rate_me_conditions.h"
#include "services/rateme/rate_me_settings.h"
#include "services/rateme/rate_me_tracker.h"
#include "services/rateme/rate_us_popup.h"
#include "services/rateme/review_controller.h"
#include "services/rateme/show_native_rate_button.h"
#include "services/rateme/system_popup.h"
#include "services/rules/scriptable_rules.h"
#include "support/game_test.h"
#include "ui/popups/generic_text_popup.h"

namespace sv {
namespace {

constexpr double DAY = 86400;
// EventDatabase stores under EVENT_DATABASE_ followed by its name, so this is the entry of the
// database named RATE ME MODULE. Tests use it to read or plant the saved text directly.
const std::string DATABASE_KEY = "EVENT_DATABASE_RATE ME MODULE";

struct FixedCondition : ICondition {
  explicit FixedCondition(bool holds) : holds(holds) {}
  bool IsSatisfied() override { return holds; }
  bool holds;
};

// Supplies only the current value; the base class compares it with targetValue by compareMethod.
struct Value : ACompareCondition<int> {
  int GetCurrentValue() override { return current; }
  int current = 0;
};

TEST(RuleTest, ConditionsCompareCurrentAgainstTargetAndCombine) {
  using enum ECompareMethod;
  // The current value, 3 in each case, stands on the left: GREATER_THAN with target 2 asks 3 > 2
  // and holds, LESS_THAN asks 3 < 2 and does not. A method outside the named ones, 6 here, is not
  // satisfied even though the target equals the current value.
  const std::tuple<ECompareMethod, int, bool> compares[] = {{EQUAL_TO, 3, true},
                                                            {NOT_EQUAL_TO, 3, false},
                                                            {GREATER_THAN, 2, true},
                                                            {LESS_THAN, 2, false},
                                                            {GREATER_THAN_OR_EQUAL_TO, 3, true},
                                                            {LESS_THAN_OR_EQUAL_TO, 2, false},
                                                            {static_cast<ECompareMethod>(6), 3, false}};
  for (const auto& [method, target, holds] : compares) {
    Value value;
    value.current = 3;
    value.compareMethod = method;
    value.targetValue = target;
    EXPECT_EQ(value.IsSatisfied(), holds) << static_cast<int>(method) << " " << target;
  }

  const auto yes = std::make_shared<FixedCondition>(true);
  const auto no = std::make_shared<FixedCondition>(false);
  using List = std::vector<std::shared_ptr<ICondition>>;
  // Null entries are skipped rather than counted as failures, so ALL of {yes, null} holds. An
  // empty list holds in both modes, but ANY over nothing but nulls does not, since no entry was
  // satisfied. A mode outside the enum gives false even with a satisfied condition.
  const std::tuple<ESatisfiedWhen, List, bool> composites[] = {{ESatisfiedWhen::ANY, {}, true},
                                                               {ESatisfiedWhen::ANY, {nullptr, nullptr}, false},
                                                               {ESatisfiedWhen::ANY, {no, nullptr, yes}, true},
                                                               {ESatisfiedWhen::ALL, {}, true},
                                                               {ESatisfiedWhen::ALL, {yes, nullptr}, true},
                                                               {ESatisfiedWhen::ALL, {yes, no}, false},
                                                               {static_cast<ESatisfiedWhen>(2), {yes}, false}};
  for (const auto& [when, list, holds] : composites) {
    CompositeCondition<ICondition> composite;
    composite.satisfiedWhen = when;
    composite.conditions = list;
    EXPECT_EQ(composite.IsSatisfied(), holds) << static_cast<int>(when) << " of " << list.size();
  }
}

using RateMeTest = GameTest;

TEST_F(RateMeTest, AuthoredRulesAreRebuiltAtLoadAndTellTheAuthorWhatIsMissing) {
  // The nulls, the blank event name and the negative target are mistakes that the validity checks
  // must each name. None of them stops the asset from loading.
  Content::Define("Test/Rule", R"(
asset: ScriptableRule
condition:
  asset: ScriptableCompositeCondition
  satisfiedWhen: ALL
  conditions:
    - {asset: ScriptableSimpleCondition, isSatisfied: true}
    - null
    - asset: ScriptableEventLastRegisterCondition
      eventName: " "
      compareMethod: GREATER_THAN_OR_EQUAL_TO
      targetValue: -1
actions:
  - Test/Action
  - null
)");
  Content::Define("Test/Action", "asset: ScriptableSimpleAction");
  ScriptableRule& rule = Content::Get<ScriptableRule>("Test/Rule");
  auto& composite = dynamic_cast<ScriptableCompositeCondition&>(*rule.condition());
  std::vector<std::string> errors;
  EXPECT_FALSE(rule.IsValid(errors));
  // A rule reports only that its condition has errors; the details come from asking the composite,
  // then the condition inside it. The same vector is passed each time and must hold just the
  // latest messages, so each check replaces what was there.
  EXPECT_EQ(errors, (std::vector<std::string>{"Condition has errors", "Action at position 1 is null"}));
  EXPECT_FALSE(composite.IsValid(errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"Condition at index 1 is null", "Condition at index 2 has some errors"}));
  auto& since = dynamic_cast<ScriptableEventLastRegisterCondition&>(*composite.conditions()[2]);
  EXPECT_FALSE(since.IsValid(errors));
  EXPECT_EQ(errors, (std::vector<std::string>{"Please, input a valid event name",
                                              "Target Value cannot represent negative times"}));

  // What code changes at run time is the condition built at load.
  RateMe::database().Register("Played");
  since.SetEventName("Played");
  since.SetTimeUnit(ETimeUnit::MINUTES);
  EXPECT_EQ(since.condition->eventName(), "Played");
  // 150 seconds are 2.5 minutes, which count as 2 whole ones. That meets the target of at least
  // -1, and the null condition is skipped, so the rule can be triggered.
  Time::SetWallClock(Time::wallClock() + 150);
  EXPECT_EQ(since.GetCurrentValue(), 2);
  EXPECT_TRUE(rule.canBeTriggered());
  // With ALL, one unsatisfied condition is enough to stop the rule, and the refused attempt does
  // not add to timesTriggered.
  dynamic_cast<ScriptableSimpleCondition&>(*composite.conditions()[0]).isSatisfied = false;
  EXPECT_FALSE(rule.TryTrigger());

  dynamic_cast<ScriptableSimpleCondition&>(*composite.conditions()[0]).isSatisfied = true;
  // An action with no function assigned logs a message and a null entry in the list is passed
  // over, yet the trigger still succeeds and is counted.
  EXPECT_TRUE(rule.TryTrigger());
  EXPECT_TRUE(Logged("ScriptableSimpleAction 'Action' has a null action!"));
  int ran = 0;
  dynamic_cast<ScriptableSimpleAction&>(*rule.actions()[0]).action = [&] { ++ran; };
  EXPECT_TRUE(rule.TryTriggerAsync().result());
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(rule.timesTriggered(), 2);
}

TEST_F(RateMeTest, ARuleWaitsForEachActionAndRunsThoseAddedMeanwhile) {
  auto rule = std::make_shared<Rule<>>();
  rule->condition = std::make_shared<FixedCondition>(false);
  EXPECT_FALSE(Rule<>::TryTriggerAsync(rule).result());

  std::string order;
  // Keeps the first action's task open until Resolve is called, which lets the test look at the
  // rule halfway through.
  TaskSource<> first;
  rule->condition = std::make_shared<FixedCondition>(true);
  rule->actions = {std::make_shared<SimpleAsyncAction>([&] {
                     order += "A";
                     return first.task();
                   }),
                   std::make_shared<SimpleAction>([&] { order += "B"; })};
  const Task<bool> triggered = Rule<>::TryTriggerAsync(rule);
  // Added while A is still pending, so the running trigger has to look at the live list and not at
  // a copy taken at the start.
  rule->actions.push_back(std::make_shared<SimpleAction>([&] { order += "C"; }));
  EXPECT_EQ(order, "A");
  // A trigger is counted after its last action, so there is no count while A is open.
  EXPECT_EQ(rule->timesTriggered(), 0);
  // Resolving A carries the rest through without a frame being run: B, then the late C.
  first.Resolve();
  EXPECT_TRUE(triggered.result());
  EXPECT_EQ(order, "ABC");
  EXPECT_EQ(rule->timesTriggered(), 1);

  // An action that replaces the list it runs from, as the rate-me module's does, is kept alive until it returns.
  rule->actions = {std::make_shared<SimpleAction>([&rule, &order] {
    // This assignment drops the list's reference to the action now running, and the lambda with
    // its captures lives inside that action. The next line still uses the captured order, so
    // whoever runs the action must hold a reference of its own.
    rule->actions = {std::make_shared<DummyAction>()};
    order += "R";
  })};
  EXPECT_TRUE(rule->TryTrigger());
  EXPECT_EQ(order, "ABCR");
  // With no function given there is nothing to wait for, so the task is already done.
  EXPECT_TRUE(SimpleAsyncAction().ExecuteAsync().isDone());
}

TEST_F(RateMeTest, TheDatabaseStoresCountersExactlyAndSurvivesARelaunch) {
  EventDatabase database("Test");
  // Looking up an unknown name reads as zero, and resetting an absent one does nothing. Neither
  // leaves a record, as the empty list saved below shows.
  EXPECT_EQ(database.GetMetaData("Never").registerCount(), 0);
  database.ResetMetaData("Absent");
  database.Save();
  EXPECT_EQ(Prefs::GetString("EVENT_DATABASE_Test"), R"({"m_serializedMetaData":[]})");

  for (int i = 0; i < 3; ++i) {
    Time::SetWallClock(START_TIME + i + 0.25);
    // A new object registers each time, while the object saved afterwards is the older one. The
    // count of 3 that it stores shows that objects of the same name work on the same records.
    EventDatabase("Test").Register("Played");
  }
  const double third = START_TIME + 2.25;
  database.Save();
  const Json stored = ParseJson(Prefs::GetString("EVENT_DATABASE_Test")).value();
  const Json& record = stored["m_serializedMetaData"][0];
  ASSERT_EQ(stored["m_serializedMetaData"].size(), 1u);
  EXPECT_EQ(record["m_registerCount"], 3);
  // The number has to stay an integer in the JSON: just above 2^62 neighbouring doubles are 1024
  // apart, so a floating value would lose the exact ticks.
  ASSERT_TRUE(record["m_lastRegister"].is_number_integer());
  // The lower 62 bits are the ticks and the two above them the kind. From the start of year 1 to
  // 2030 there are 741077 days of 86400 seconds; with the 43202.25 seconds of the day itself that
  // makes 64029096002.25 seconds, and ten million times as many ticks.
  const auto packed = record["m_lastRegister"].get<int64_t>();
  EXPECT_EQ(packed >> 62, 1) << "the UTC kind";
  // 2030-01-01T12:00:02.25 in ticks of 100 ns since the year 1.
  EXPECT_EQ(packed & ((int64_t{1} << 62) - 1), 640'290'960'022'500'000);

  Relaunch();
  // The temporary database is gone by the time the reference is used, so the record must belong to
  // something that outlives the object.
  const EventMetaData& read = EventDatabase("Test").GetMetaData("Played");
  EXPECT_EQ(read.registerCount(), 3);
  EXPECT_NEAR(read.lastRegister.value(), third, 1e-6);

  // The reset removes the stored entry at once, with no Save needed.
  EventDatabase("Test").ResetAllMetaData();
  EXPECT_FALSE(Prefs::HasKey("EVENT_DATABASE_Test"));
  EXPECT_THROW(EventDatabase(" "), std::invalid_argument);
  EXPECT_THROW(EventDatabase("Test").GetMetaData(""), std::invalid_argument);
}

TEST_F(RateMeTest, AStoredDatabaseThatDoesNotParseIsLoggedAndStartsEmpty) {
  // The text breaks off inside the first record. Nothing is salvaged from it, not even the name
  // that can still be read, and the next Save replaces it with well-formed JSON.
  Prefs::SetString("EVENT_DATABASE_Broken", R"({"m_serializedMetaData":[{"m_name":"Game Installed",)");
  EventDatabase database("Broken");
  EXPECT_TRUE(Logged("starts empty"));
  EXPECT_FALSE(database.GetMetaData("Game Installed").hasBeenRegistered());
  database.Register("Game Installed");
  database.Save();
  EXPECT_EQ(ParseJson(Prefs::GetString("EVENT_DATABASE_Broken")).value()["m_serializedMetaData"].size(), 1u);
}

TEST_F(RateMeTest, TimeUnitsTruncateTowardZero) {
  // Truncating differs from rounding down below zero: -1800 seconds are -0.5 hours and give 0, and
  // -90 seconds are -1.5 minutes and give -1, not -2. Above zero, 6.9 days are not yet a week.
  const std::tuple<double, ETimeUnit, int> spans[] = {
      {2 * DAY + 23 * 3600, ETimeUnit::DAYS, 2}, {3 * DAY, ETimeUnit::DAYS, 3}, {13 * DAY, ETimeUnit::WEEKS, 1},
      {6.9 * DAY, ETimeUnit::WEEKS, 0},          {-1800, ETimeUnit::HOURS, 0},  {-90, ETimeUnit::MINUTES, -1}};
  for (const auto& [seconds, unit, whole] : spans) EXPECT_EQ(TimeSpanExtensions::ToTimeUnit(seconds, unit), whole);
  // A unit outside the enum throws instead of returning a number that could pass for a real time
  // span.
  EXPECT_THROW(TimeSpanExtensions::ToTimeUnit(1, static_cast<ETimeUnit>(5)), std::invalid_argument);
}

TEST_F(RateMeTest, HostileFeedbackStaysOneMemberOfValidJson) {
  // Tries a line break, quotes, a backslash, markup, and a tail written to look like a second JSON
  // member.
  const std::string hostile = "line one\nsays \"hi\" \\ <b>&</b>\", \"extra\": \"member";
  const std::string body = FeedbackSender::CreateFeedbackJson(hostile, "SEND", {{"uuid", "hashed"}});
  const auto parsed = ParseJson(body);
  ASSERT_TRUE(parsed && parsed->is_object()) << body;
  ASSERT_EQ(parsed->size(), 1u);
  // The first line is quoted with a bare angle bracket, while the mark on the second arrives
  // escaped, like the brackets and ampersand in the player's own text. Only uuid was passed in, so
  // the other extra fields keep their label with nothing after it.
  EXPECT_EQ((*parsed)["text"].get<std::string>(),
            ">line one\n&gt;says \"hi\" \\ &lt;b&gt;&amp;&lt;/b&gt;\", \"extra\": \"member\n\nEXTRA DATA\n"
            "*Button pressed*: SEND\n*uuid*: hashed\n*adjust_adid_act*: \n*device_type*: \n*app_version*: \n"
            "*session*: \n*time_spent_in_game*: \n");
}

// Answers the request popup of the flow that is open, as its buttons would.
RequestPopup& OpenRequest() {
  // Looks the popup up in the scenes, so callers run two frames after ShowReviewPopup first.
  auto* popup = Scenes::Find<RequestPopup>();
  EXPECT_NE(popup, nullptr);
  return *popup;
}

TEST_F(RateMeTest, TheInstallIsCountedOnceAndEachAnswerDecidesTheNextAsking) {
  LaunchGame();
  // Reads the saved text rather than the database in memory, so it shows that the install was both
  // counted and written out. The install is expected to be the first record.
  const auto installs = [] {
    return ParseJson(Prefs::GetString(DATABASE_KEY)).value()["m_serializedMetaData"][0]["m_registerCount"];
  };
  EXPECT_EQ(installs(), 1);
  RelaunchGame();
  EXPECT_EQ(installs(), 1);

  // A reminder: the next asking waits for the first retriggering condition, three days.
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  // Hiding the popup without an answer counts as asking to be reminded later.
  Scenes::Find<RateUsPopup>()->Hide();
  RunSeconds(0.5);
  EXPECT_EQ(Scenes::Find<RateUsPopup>(), nullptr);
  EXPECT_EQ(RateMe::database().GetMetaData("Remind Me Later Requested").registerCount(), 1);
  EXPECT_FALSE(RateMe::canBeShown());
  Time::SetWallClock(Time::wallClock() + 3 * DAY);
  EXPECT_TRUE(RateMe::canBeShown());

  // A review prompt that fails counts nothing, so the module may ask again.
  Content::Get<ReviewService>(ReviewService::PATH).fails = true;
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  Scenes::Find<RateUsPopup>()->Rate();
  RunSeconds(1);
  EXPECT_FALSE(RateMe::database().GetMetaData("System Popup Shown").hasBeenRegistered());
  // The player is marked as having rated although the prompt failed; only the missing System Popup
  // Shown event keeps the asking open.
  EXPECT_EQ(Prefs::GetInt("REVIEW_APP"), 1);
  EXPECT_TRUE(RateMe::canBeShown());

  // One that is launched ends all asking.
  Content::Get<ReviewService>(ReviewService::PATH).fails = false;
  // REVIEW_APP is already 1 from the step above, and passing true shows the popup all the same.
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  OpenRequest().CloseWithPositiveResponse();
  RunSeconds(1);
  EXPECT_TRUE(RateMe::database().GetMetaData("System Popup Shown").hasBeenRegistered());
  EXPECT_FALSE(RateMe::canBeShown());
  // Passing true does not override the module: once canBeShown is false, no popup opens.
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  EXPECT_EQ(Scenes::Find<RequestPopup>(), nullptr);
  // Four calls were made above, but the refused last one is not counted.
  EXPECT_EQ(Prefs::GetInt("SHOWN_RATEUS_POPUP"), 3);
}

TEST_F(RateMeTest, TheTrackerReportsEachScreenAndAnswerAndMarksTheTripToTheStore) {
  LaunchGame();
  Object listener;
  std::vector<std::string> heard;
  AScriptableTracker::onEventTracked().Subscribe(
      &listener, [&](std::string_view name, const EventData* data, ETrackingEndpoint endPoint, bool isForced) {
        if (!name.starts_with("POPUP_SCREEN_")) return;
        // Written as name, endpoint number, an exclamation mark if forced, then the data as JSON
        // or a dash. A plain 0 after the name thus means endpoint 0, not forced.
        heard.push_back(fmt::format("{} {}{} {}", name, static_cast<int>(endPoint), isForced ? "!" : "",
                                    data ? Dump(data->ToJson()) : "-"));
      });
  RateMeTracker& tracker = *RateMe::settings().tracker();
  for (const bool fails : {false, true}) {
    Content::Get<ReviewService>(ReviewService::PATH).fails = fails;
    // The pass that launches the prompt ends all asking, so without a reset the second pass would
    // open no popup.
    RateMe::ResetAllConditions();
    ReviewController::instance()->ShowReviewPopup(true);
    RunFrames(2);
    OpenRequest().CloseWithPositiveResponse();
    // The flag goes up as soon as the player agrees, before the outcome of the prompt is known, so
    // it is raised in the failing pass too.
    EXPECT_TRUE(tracker.expectOnApplicationPause) << fails;
    RunFrames(3);
    std::vector<std::string> expected = {
        R"(POPUP_SCREEN_SHOWN 0 {"name":"rate_me","screen_stage":1})",
        R"(POPUP_SCREEN_CLICKED 0 {"name":"rate_me","screen_stage":1,"button":"rate"})",
    };
    if (!fails) expected.emplace_back(R"(POPUP_SCREEN_SHOWN 0 {"name":"rate_me","screen_stage":3})");
    // The exchange empties the list, so the next pass starts without the events of this one.
    EXPECT_EQ(std::exchange(heard, {}), expected) << fails;
    // Only a prompt that was launched makes the coming pause an expected one.
    EXPECT_EQ(tracker.expectOnApplicationPause, !fails);
  }

  // The failing pass took the flag down, so a successful round is needed to raise it again.
  Content::Get<ReviewService>(ReviewService::PATH).fails = false;
  RateMe::ResetAllConditions();
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  OpenRequest().CloseWithPositiveResponse();
  RunFrames(3);
  // The expected pause switches the interruption token on while the game is away. Coming back
  // switches it off and uses up the flag, so the second pause below is an ordinary one and leaves
  // the token inactive.
  tracker.OnApplicationPause(true);
  EXPECT_TRUE(tracker.interruptionToken.isActive);
  tracker.OnApplicationPause(false);
  EXPECT_FALSE(tracker.interruptionToken.isActive);
  EXPECT_FALSE(tracker.expectOnApplicationPause);
  tracker.OnApplicationPause(true);
  EXPECT_FALSE(tracker.interruptionToken.isActive);
}

TEST_F(RateMeTest, TheCloseEventComesAfterTheHideOrAfterTheThanks) {
  LaunchGame();
  Object listener;
  int closes = 0;
  ReviewController::EventRateUsPopupClose().Subscribe(&listener, [&] { ++closes; });

  // Closing: a reminder, once the popup has shrunk away.
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  Scenes::Find<RateUsPopup>()->Hide();
  // One frame is too short for the popup to finish closing, so the event must not have fired yet.
  RunFrames();
  EXPECT_EQ(closes, 0);
  RunSeconds(0.5);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Prefs::GetInt("REVIEW_APP"), 0);

  // Sending: the thanks two frames after the close, and the event when the thanks closes.
  RateMe::ResetAllConditions();
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  Scenes::Find<RateUsPopup>()->Rate();
  RunSeconds(0.5);
  EXPECT_EQ(Prefs::GetInt("REVIEW_APP"), 1);
  GenericTextPopup* thanks = Scenes::Find<GenericTextPopup>();
  ASSERT_NE(thanks, nullptr);
  // Still 1 from the first half: the rating popup has closed, but its event is held back while the
  // thanks is open.
  EXPECT_EQ(closes, 1);
  thanks->Hide();
  RunSeconds(0.5);
  EXPECT_EQ(closes, 2);
}

TEST_F(RateMeTest, ASecondPressWhileTheRatePopupClosesAnswersOnce) {
  LaunchGame();
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  RateUsPopup& popup = *Scenes::Find<RateUsPopup>();
  popup.Hide();
  // Arrives while the closing begun by Hide is still under way. The first answer stands: one
  // reminder is registered and REVIEW_APP stays 0.
  popup.Rate();
  RunSeconds(1);
  EXPECT_EQ(RateMe::database().GetMetaData("Remind Me Later Requested").registerCount(), 1);
  EXPECT_EQ(Prefs::GetInt("REVIEW_APP"), 0);
}

TEST_F(RateMeTest, FeedbackOfOnlySpacesIsCountedButNotPosted) {
  LaunchGame();
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  OpenRequest().CloseWithNegativeResponse();
  RunFrames(2);
  auto* feedback = Scenes::Find<FeedbackPopup>();
  ASSERT_NE(feedback, nullptr);
  Scenes::Find<TextField>()->SetText("   ");
  // The typed text is trimmed, so three spaces amount to no text.
  EXPECT_EQ(feedback->rant(), "");
  feedback->CloseAndSendFeedback();
  RunFrames(2);
  // Pressing send is an answer even without text, so the event is registered and the asking ends.
  EXPECT_TRUE(RateMe::database().GetMetaData("Feedback Sent").hasBeenRegistered());
  EXPECT_FALSE(RateMe::canBeShown());
  EXPECT_EQ(Scenes::root().Find("Rate Me Canvas"), nullptr);
}

// Returns the calls recorded since the last take and clears them, so each check sees only its own
// step.
std::vector<std::string> TakeReviewCalls() { return std::exchange(ReviewClient::calls(), {}); }

TEST_F(RateMeTest, WithTheInGameFlowOffTheStorePromptOpensAtEveryAttemptThatHolds) {
  Content::Override("RateMe/Settings", "inGamePopupFlow.isEnabled", "false");
  RateMe::Initialize();
  TakeReviewCalls();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_TRUE(RateMe::canBeShown()) << attempt;
    const Task<> asking = RateMe::TryShowPopupAsync();
    RunFrames(3);
    EXPECT_TRUE(asking.isDone()) << attempt;
    // The number after launch is a running count, hence 1 and then 2.
    EXPECT_EQ(TakeReviewCalls(), (std::vector<std::string>{"request", fmt::format("launch {}", attempt)}));
    // The event is counted here too, but with the in-game flow off it does not end the asking, so
    // the second attempt goes as far as the first.
    EXPECT_EQ(RateMe::database().GetMetaData("System Popup Shown").registerCount(), attempt);
  }
  EXPECT_EQ(Scenes::Find<RequestPopup>(), nullptr);
}

TEST_F(RateMeTest, AResetOnEveryBuildWipesTheAnswersAndCountsTheInstallAnew) {
  // 4611686018427387905 is 2^62 + 1, the UTC kind and a single tick, so both events date from the
  // start of year 1.
  Prefs::SetString(DATABASE_KEY,
                   R"({"m_serializedMetaData":[)"
                   R"({"m_name":"Game Installed","m_registerCount":1,"m_lastRegister":4611686018427387905},)"
                   R"({"m_name":"Feedback Sent","m_registerCount":1,"m_lastRegister":4611686018427387905}]})");
  Content::Override("RateMe/Settings", "resetOnNextExecution", "true");
  RateMe::Initialize();
  EXPECT_FALSE(RateMe::database().GetMetaData("Feedback Sent").hasBeenRegistered());
  const EventMetaData& installed = RateMe::database().GetMetaData("Game Installed");
  EXPECT_EQ(installed.registerCount(), 1);
  // The count is 1 before and after the wipe, so it is the time that tells the two installs apart:
  // it has moved from year 1 to the start of the test.
  EXPECT_NEAR(installed.lastRegister.value(), START_TIME, 1e-3);
  EXPECT_TRUE(RateMe::canBeShown());
  // Initialize has to have written the wiped database itself, as the test calls no Save.
  const Json stored = ParseJson(Prefs::GetString(DATABASE_KEY)).value();
  ASSERT_EQ(stored["m_serializedMetaData"].size(), 1u);
  EXPECT_EQ(stored["m_serializedMetaData"][0]["m_name"], "Game Installed");
}

TEST_F(RateMeTest, EachReminderMovesToTheNextConditionAndTheThirdEndsTheAsking) {
  LaunchGame();
  // The retriggering conditions wait three days, then seven, after the latest reminder.
  for (const double wait : {3 * DAY, 7 * DAY, 0.0}) {
    ASSERT_TRUE(RateMe::canBeShown());
    ReviewController::instance()->ShowReviewPopup(true);
    RunFrames(2);
    OpenRequest().CloseWithRemindMeLaterResponse();
    RunFrames(2);
    // Zero marks the third reminder, after which no wait helps; the clock is moved by a whole year
    // below to show it.
    if (wait == 0) break;
    // Tests both sides of the limit. In the first pass the module still refuses at 259140 seconds,
    // one minute short of three days, and the added minute lets the assertion at the top of the
    // next pass hold.
    Time::SetWallClock(Time::wallClock() + wait - 60);
    EXPECT_FALSE(RateMe::canBeShown()) << wait;
    Time::SetWallClock(Time::wallClock() + 60);
  }
  EXPECT_EQ(RateMe::database().GetMetaData("Remind Me Later Requested").registerCount(), 3);
  Time::SetWallClock(Time::wallClock() + 365 * DAY);
  EXPECT_FALSE(RateMe::canBeShown());
  const Task<> asking = RateMe::TryShowPopupAsync();
  // When the module may not ask, the task comes back already done, with no frame needed.
  EXPECT_TRUE(asking.isDone());
  EXPECT_EQ(Scenes::Find<RequestPopup>(), nullptr);
}

/// A webhook on this machine that keeps what it is sent.
class FeedbackWebhook {
 public:
  FeedbackWebhook() {
    // The handler runs on a thread of the server, so posts is touched only under the mutex. The
    // content type goes in front of the body so that one string lets a test check both.
    server.Post("/feedback", [this](const httplib::Request& in, httplib::Response&) {
      const std::scoped_lock lock(mutex);
      posts.push_back(in.get_header_value("Content-Type") + " " + in.body);
    });
    // One request per connection, so that no idle connection is kept open when the server stops.
    server.set_keep_alive_max_count(1);
    // Binding comes first because it picks the free port that the address has to contain.
    address = fmt::format("http://127.0.0.1:{}/feedback", server.bind_to_any_port("127.0.0.1"));
    // The listening call blocks until the server is stopped, so it gets its own thread. The
    // constructor then waits until the server is running, so a test can post right away.
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~FeedbackWebhook() {
    // Stopping makes the listening call return, and only then can join finish. Both come before
    // the members are destroyed, since the handler uses the mutex and posts.
    server.stop();
    listener.join();
  }
  std::vector<std::string> Take() {
    // Waits for outstanding requests before taking the lock; holding it meanwhile would block the
    // handler that has to add the post.
    Http::AwaitAnswers(5);
    const std::scoped_lock lock(mutex);
    return std::exchange(posts, {});
  }

  std::string address;

 private:
  httplib::Server server;
  std::thread listener;
  std::mutex mutex;
  std::vector<std::string> posts;
};

TEST_F(RateMeTest, FeedbackTypedBeforeRatingIsPostedOnceTheStorePromptHasFinished) {
  FeedbackWebhook webhook;
  // The port is chosen at run time, so the address is put into the settings here, ahead of the
  // launch.
  Content::Override("RateMe/Settings", "inGamePopupFlow.slackWebhookURL", webhook.address);
  LaunchGame();
  ReviewController::instance()->ShowReviewPopup(true);
  RunFrames(2);
  OpenRequest().CloseWithNegativeResponse();
  RunFrames(2);
  Scenes::Find<TextField>()->SetText("  Too \"hard\" <now>  ");
  TakeReviewCalls();
  Scenes::Find<FeedbackPopup>()->CloseAndRateGame();
  // Right after the press the prompt has only been requested, and the feedback waits for it to
  // finish.
  EXPECT_EQ(TakeReviewCalls(), std::vector<std::string>{"request"});
  EXPECT_TRUE(webhook.Take().empty());

  RunFrames(3);
  EXPECT_EQ(TakeReviewCalls(), std::vector<std::string>{"launch 1"});
  const std::vector<std::string> posts = webhook.Take();
  ASSERT_EQ(posts.size(), 1u);
  // The outer spaces are trimmed, the quotes escaped for JSON and the player's angle brackets
  // turned into entities. What is compared is the raw body, so a line break in it is a backslash
  // and an n.
  EXPECT_TRUE(posts[0].starts_with(R"(application/json {"text":">Too \"hard\" &lt;now&gt;)")) << posts[0];
  EXPECT_TRUE(Contains(posts[0], "*Button pressed*: RATE\\n")) << posts[0];
  EXPECT_TRUE(RateMe::database().GetMetaData("System Popup Shown").hasBeenRegistered());
  // Rating from the feedback popup registers the prompt and not the feedback, even though the text
  // was posted.
  EXPECT_FALSE(RateMe::database().GetMetaData("Feedback Sent").hasBeenRegistered());
}

TEST_F(RateMeTest, TheStandInPromptWaitsForItsCopyToCloseAndThenRemovesIt) {
  FakeSystemPopup prompt(RateMe::settings().fakeSystemPopup());
  const Task<bool> shown = prompt.OpenAsync();
  RunFrames();
  InGamePopup* copy = Scenes::Find<InGamePopup>();
  ASSERT_NE(copy, nullptr);
  // The prompt's answer depends on the copy, so the task stays open as long as the copy does.
  EXPECT_FALSE(shown.isDone());
  // It is still there after a scene load.
  Scenes::Load("Empty");
  RunFrames(2);
  // Comparing the pointers shows that it is the same copy and not one opened anew.
  ASSERT_EQ(Scenes::Find<InGamePopup>(), copy);
  copy->Close();
  RunFrames();
  EXPECT_TRUE(shown.result());
  EXPECT_EQ(Scenes::Find<InGamePopup>(), nullptr);
}

TEST_F(RateMeTest, TheNativeRateButtonLaunchesThePromptOnlyWithAToken) {
  for (const bool fails : {false, true}) {
    Content::Get<ReviewService>(ReviewService::PATH).fails = fails;
    TakeReviewCalls();
    Spawn("Image: {}\nButton: {}\nShowNativeRateButton: {}").RequireComponent<ShowNativeRateButton>().OnClick();
    RunFrames(3);
    // A failing request yields no token, so there is nothing to launch and the request is the only
    // call.
    const std::vector<std::string> expected =
        fails ? std::vector<std::string>{"request"} : std::vector<std::string>{"request", "launch 1"};
    EXPECT_EQ(TakeReviewCalls(), expected) << fails;
  }
}

TEST_F(RateMeTest, OnlyTheFirstReviewControllerServesAndItRefusesAPlayerWhoRated) {
  LaunchGame({{std::string(ReviewController::REVIEW_APP_KEY), 1}});
  ReviewController* first = ReviewController::instance();
  ASSERT_NE(first, nullptr);
  first->ShowReviewPopup(false);
  RunFrames(2);
  // The two values are the saved rated mark and the argument. Passing true below changes only the
  // second, and the popup opens.
  EXPECT_TRUE(Logged("[ReviewController] Can't show Review Popup: True / False"));
  EXPECT_EQ(Scenes::Find<RequestPopup>(), nullptr);

  LoadGameplayScene();
  EXPECT_EQ(ReviewController::instance(), first);
  EXPECT_EQ(Scenes::FindAll<ReviewController>().size(), 1u);
  first->ShowReviewPopup(true);
  RunFrames(2);
  EXPECT_TRUE(Logged("[ReviewController] Trying to show popup async: True / True"));
  EXPECT_NE(Scenes::Find<RateUsPopup>(), nullptr);
}

}  // namespace
}  // namespace sv
