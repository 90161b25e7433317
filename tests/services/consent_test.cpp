#include "engine/device/advertising_service.h"
#include "engine/device/application.h"
#include "engine/input/input.h"
#include "services/analytics/sample/sample_tracker.h"
#include "services/consent/legal_terms_popup.h"
#include "services/consent/user_consent_module.h"
#include "support/game_test.h"
#include "ui/popups/confirmation_popup.h"

namespace sv {
namespace {

// Adds nothing to its base. Registering it lets a content template name it, as "Test/Popup" does
// below.
class PlainConsentPopup : public AUserConsentPopup {};
SV_COMPONENT(PlainConsentPopup);

// Answers an id request inside the call, but holds back the authorization reply until a test calls
// it, so the pending state can be observed.
struct FakePhone : AdvertisingService {
  bool RequestId(IdCallback callback) override {
    callback(id, true, "");
    return true;
  }
  std::string systemVersion() const override { return version; }
  std::string advertisingId() const override { return id; }
  void RequestAuthorization(std::function<void()> onReply) override { reply = std::move(onReply); }

  std::string version, id;
  std::function<void()> reply;
};

using ConsentTest = GameTest;

TEST_F(ConsentTest, AnAnswerIsStoredAndReportedButCancelChangesNothing) {
  Content::Define("Test/Popup", "PlainConsentPopup: {}");
  Content::Override("User Consent/Settings", "personalizedAdsPopup", "Test/Popup");
  const Object listener;
  std::string buttons;
  // Events without a button are skipped. A button that is not a string would make std::get throw.
  AScriptableTracker::onEventTracked().Subscribe(&listener, [&](auto, const EventData* data, auto, bool) {
    if (const auto* button = data->Find("button")) buttons += std::get<std::string>(*button) + " ";
  });
  PersonalizedAds& ads = UserConsentModule::personalizedAds();
  EXPECT_TRUE(ads.consent());

  using enum EConsent;
  // The rows build on each other, and -1 stands for a missing key: the first CANCEL leaves it
  // missing, while the one after DENY leaves the stored 0 alone.
  for (const auto& [answer, stored] : {std::pair(CANCEL, -1), {DENY, 0}, {CANCEL, 0}, {ACCEPT, 1}}) {
    const Task<> shown = ads.ShowPopupAsync();
    EXPECT_FALSE(shown.isDone());
    auto* popup = Scenes::Find<AUserConsentPopup>();
    popup->Close(answer);
    // A second Close must not count. After ACCEPT it would otherwise turn the stored 1 into 0 and
    // add another "deny" to the buttons.
    popup->Close(DENY);
    RunFrames();
    EXPECT_TRUE(shown.isDone());
    EXPECT_EQ(Prefs::GetInt(PersonalizedAds::KEY, -1), stored);
    EXPECT_EQ(Scenes::root().Find("User Consent Canvas"), nullptr);
  }
  EXPECT_EQ(buttons, "cancel deny cancel accept ");
}

TEST_F(ConsentTest, AFailedStepDoesNotStopTheGame) {
  Content::Override("User Consent/Settings", "legalTermsPopup", "null");
  LaunchGame({{"TUTORIAL_STATE", 1}, {"ALLOW_PERSONALIZED_ADS_1", 0}});
  EXPECT_TRUE(Logged("A consent step failed"));
  EXPECT_TRUE(Prefs::HasKey(PersonalizedAds::KEY));
}

TEST_F(ConsentTest, OnlyAValidAdvertisingIdIsRemembered) {
  GAID gaid;
  EXPECT_EQ(gaid.GetAsync().result(), GAID::INVALID);
  AdvertisingService::Use(std::make_unique<FakePhone>());
  auto& phone = static_cast<FakePhone&>(AdvertisingService::current());
  for (const char* id : {"first", "second"}) {
    // The second pass changes the phone's id and still expects "first", because the same GAID
    // object keeps the first valid id. The INVALID result above was not kept.
    phone.id = id;
    EXPECT_EQ(gaid.GetAsync().result(), "first");
  }

  // Versions must be compared part by part: 14.10.1 is later than 14.5, though as text it would
  // sort before it. The last row is new enough, but its id is already known.
  const std::tuple<const char*, const char*, bool> prompts[] = {
      {"14.4", "", false}, {"14.5", "", true}, {"14.10.1", "", true}, {"15", "known", false}};
  for (const auto& [version, id, isAsked] : prompts) {
    phone.version = version;
    phone.id = id;
    const Task<> request = IDFA().RequestTrackingAuthorizationAsync();
    EXPECT_EQ(!request.isDone(), isAsked) << version;
    if (isAsked) phone.reply();
    EXPECT_TRUE(request.isDone());
  }
}

TEST_F(ConsentTest, ATrackersRecordIsRestoredOrReplaced) {
  // Each row pairs the stored text with the count after one level start. A record that can't be
  // used starts from 0 and gives 1, while a stored 4 gives 5.
  const std::pair<const char*, int> cases[] = {
      {"", 1}, {"{oops", 1}, {R"({"gamesPlayed":-4})", 1}, {R"({"playerPrefsKey":"OTHER","gamesPlayed":4})", 5}};
  for (const auto& [stored, games] : cases) {
    Prefs::SetString("MyGame_User_Data", stored);
    SampleTracker().OnLevelStarted(1);
    // A new tracker is asked, so the count has to outlive the one that made it.
    EXPECT_EQ(SampleTracker().userData().gamesPlayed, games) << stored;
  }
  EXPECT_FALSE(Prefs::HasKey("OTHER"));
  // Merely reading the user data is enough to write this tracker's record.
  NoUserDataScriptableTracker().userData();
  EXPECT_EQ(Prefs::GetString("NO_USER_DATA"), R"({"playerPrefsKey":"NO_USER_DATA"})");
}

TEST_F(ConsentTest, TheTermsAskBeforeQuittingAndIgnoreTheirLinksMeanwhile) {
  Spawn("Camera: {}");
  Node& canvas = Spawn("{from: UI/Kit/Canvas, Canvas: {mode: Camera}}");
  Node& terms = Instantiate(*Content::FindTemplate("User Consent/LegalTermsPopup"), {.parent = &canvas});
  RunFrames();
  auto& popup = *terms.GetComponent<LegalTermsPopup>();
  // With no confirmation open the link is followed, which gives the opposite check in the loop its
  // meaning.
  popup.OnLinkSelection("TOSLink");
  EXPECT_TRUE(Logged("example.com/scarvale/terms"));

  // Declining lets the back key ask again, with the same confirmation.
  ConfirmationPopup* quit = nullptr;
  for (int ask = 0; ask < 2; ++ask) {
    Input::QueueKey(Key::Escape, true);
    RunFrames();
    Input::QueueKey(Key::Escape, false);
    RunFrames();
    // Looked up once, so the second round tests that the same object becomes active again.
    if (!quit) quit = terms.GetComponentInChildren<ConfirmationPopup>();
    ASSERT_TRUE(quit);
    EXPECT_TRUE(quit->node().activeSelf()) << ask;
    popup.OnLinkSelection("PrivacyPolicy");
    EXPECT_FALSE(Logged("example.com/scarvale/privacy"));
    quit->CancelThenClose();
    RunSeconds(1);
    EXPECT_FALSE(quit->node().activeSelf()) << ask;
  }
  EXPECT_FALSE(Application::isQuitting());
}

}  // namespace
}  // namespace sv
