/*
 * Turns the ad client's callbacks into saved counts and analytics events. Initialize waits for the
 * client if it must, then AddListeners binds the handlers for interstitial and rewarded ads. The
 * handlers for start, end, click and reward raise a count in userData() and queue a save; those
 * for failure and revenue only report. Events and saves pass through Engine::Post, so the data is
 * put together when the callback fires but sent later. The tokens come from content through
 * Describe, and OnLoaded checks them before they are used as event names for ADJUST.
 */
#include "services/ads/ads_module_tracker.h"

#include "core/json.h"
#include "engine/device/ad_client.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "services/analytics/adapters/adjust_adapter.h"

namespace sv {

SV_ASSET(AdsModuleTracker);

namespace {

// Matched for equality against the count of ended ads, so 24 reports nothing and 25 reports
// ADS_25_WATCHED. A new row also needs its own case in MilestoneToken, or it is sent with the
// token for 50.
constexpr std::pair<int, std::string_view> MILESTONES[] = {
    {5, "ADS_5_WATCHED"},   {10, "ADS_10_WATCHED"}, {15, "ADS_15_WATCHED"},
    {20, "ADS_20_WATCHED"}, {25, "ADS_25_WATCHED"}, {50, "ADS_50_WATCHED"},
};

// For the log only; reports take their type from GetAdTypeString, whose spelling differs.
std::string_view NameOf(AdsModuleTracker::EAdType type) {
  return type == AdsModuleTracker::EAdType::INTERSTITIAL ? "INTERSTITIAL" : "REWARDED";
}

}  // namespace

void AdsModuleUserData::InitializeUserData() {
  adsStartedCount = adsEndedCount = adsRewardedCount = adsClickedCount = 0;
}

// Zero passes, so freshly initialized data is valid. The check stops at the first negative count,
// and later ones are not logged.
bool AdsModuleUserData::IsValid() const {
  const std::pair<int, std::string_view> counts[] = {{adsStartedCount, "started"},
                                                     {adsEndedCount, "ended"},
                                                     {adsRewardedCount, "rewarded"},
                                                     {adsClickedCount, "clicked"}};
  for (const auto& [count, name] : counts) {
    if (count >= 0) continue;
    Log::Warning("[AdsModuleUserData] ads {} count is invalid :: {}", name, count);
    return false;
  }
  return true;
}

void AdsModuleUserData::Populate(EventData& userProperties) const {
  userProperties["ads_started"] = adsStartedCount;
  userProperties["ads_ended"] = adsEndedCount;
  userProperties["ads_watched"] = adsRewardedCount;
  userProperties["ads_clicked"] = adsClickedCount;
  userProperties["ads_module_version"] = AdClient::current().version();
}

std::string AdsModuleUserData::ToString() const {
  Json record;
  Write(record);
  return fmt::format("[Ads Module User Data]\nads_watched:{}\nads_ended:{}\nads_rewarded:{}\nads_clicked:{}\n{}",
                     adsStartedCount, adsEndedCount, adsRewardedCount, adsClickedCount, Dump(record));
}

void AdsModuleUserData::Write(Json& record) const {
  record["adsStartedCount"] = adsStartedCount;
  record["adsEndedCount"] = adsEndedCount;
  record["adsRewardedCount"] = adsRewardedCount;
  record["adsClickedCount"] = adsClickedCount;
}

// A key that yields no value leaves its count as it was: a record holding only adsStartedCount
// changes that count and keeps the other three.
void AdsModuleUserData::Read(const Json& record) {
  adsStartedCount = Member<int>(record, "adsStartedCount").value_or(adsStartedCount);
  adsEndedCount = Member<int>(record, "adsEndedCount").value_or(adsEndedCount);
  adsRewardedCount = Member<int>(record, "adsRewardedCount").value_or(adsRewardedCount);
  adsClickedCount = Member<int>(record, "adsClickedCount").value_or(adsClickedCount);
}

Event<AdsModuleTracker::EAdType>& AdsModuleTracker::OnVideoEndTrackingStart() { return Global<Event<EAdType>>(); }

std::string_view AdsModuleTracker::GetAdTypeString(EAdType type) {
  switch (type) {
    case EAdType::INTERSTITIAL: return "insterstitial";
    case EAdType::REWARDED: return "rewarded";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "";
}

void AdsModuleTracker::Describe(Fields& fields) {
  fields("adWatchedToken", _adWatchedToken);
  fields("ads5WatchedToken", _ads5WatchedToken);
  fields("ads10WatchedToken", _ads10WatchedToken);
  fields("ads15WatchedToken", _ads15WatchedToken);
  fields("ads20WatchedToken", _ads20WatchedToken);
  fields("ads25WatchedToken", _ads25WatchedToken);
  fields("ads50WatchedToken", _ads50WatchedToken);
}

// Refuses the asset at the first bad token. All seven must pass, because OnStarted and OnEnded
// send them as the event name itself.
void AdsModuleTracker::OnLoaded() {
  for (const std::string* token : {&_adWatchedToken, &_ads5WatchedToken, &_ads10WatchedToken, &_ads15WatchedToken,
                                   &_ads20WatchedToken, &_ads25WatchedToken, &_ads50WatchedToken}) {
    if (!AdjustAdapter::IsEventToken(*token)) {
      throw ContentError(
          fmt::format("\"{}\" is no event token: six lower-case letters and digits, a letter among them", *token));
    }
  }
}

void AdsModuleTracker::Initialize() {
  Log::Info("[AdsModuleTracker] Initialize.");
  AdClient& ads = AdClient::current();
  // A client that is already up is bound at once, without waiting for its `initialized` event.
  if (ads.isInitialized()) return AddListeners();
  // Dropping an earlier wait first means that repeated calls leave one subscription, not several.
  ads.initialized.Unsubscribe(this);
  ads.initialized.Subscribe(this, [this] {
    Log::Info("[AdsModuleTracker] Waited for the ads to be initialized.");
    AddListeners();
  });
}

void AdsModuleTracker::AddListeners() {
  // Clears this tracker's earlier subscriptions. Without it a second call would bind every handler
  // twice, and one displayed ad would count as two.
  RemoveListeners();
  Log::Info("[AdsModuleTracker] Initialized Complete");
  using enum EAdType;
  AdClient::AdCallbacks& interstitial = AdClient::current().interstitial;
  AdClient::AdCallbacks& rewarded = AdClient::current().rewarded;
  interstitial.displayed.Subscribe(this, [this] { OnStarted(INTERSTITIAL); });
  interstitial.revenuePaid.Subscribe(this, [this] { OnEnded(INTERSTITIAL); });
  interstitial.displayFailed.Subscribe(
      this, [this](const AdClient::AdError& error) { OnFailed(INTERSTITIAL, error.message); });
  interstitial.clicked.Subscribe(this, [this] { OnClicked(INTERSTITIAL); });
  rewarded.displayed.Subscribe(this, [this] { OnStarted(REWARDED); });
  // Revenue is the signal for the end of an ad: adsEndedCount follows revenuePaid, not the closing
  // of the ad. The same event also feeds OnRevenue, subscribed below.
  rewarded.revenuePaid.Subscribe(this, [this] { OnEnded(REWARDED); });
  // Rewarded failures report the whole error as text, while interstitial ones report only its
  // message.
  rewarded.displayFailed.Subscribe(this,
                                   [this](const AdClient::AdError& error) { OnFailed(REWARDED, error.ToString()); });
  rewarded.rewardReceived.Subscribe(this, [this] { OnRewarded(REWARDED); });
  rewarded.clicked.Subscribe(this, [this] { OnClicked(REWARDED); });
  interstitial.revenuePaid.Subscribe(this, [this] { OnRevenue(INTERSTITIAL); });
  rewarded.revenuePaid.Subscribe(this, [this] { OnRevenue(REWARDED); });
}

// Covers every event that AddListeners binds, and must grow with it. Both ad kinds get the same
// five calls, although rewardReceived is bound for rewarded ads only. The wait on `initialized` is
// not touched here.
void AdsModuleTracker::RemoveListeners() {
  for (AdClient::AdCallbacks* ads : {&AdClient::current().interstitial, &AdClient::current().rewarded}) {
    ads->displayed.Unsubscribe(this);
    ads->displayFailed.Unsubscribe(this);
    ads->clicked.Unsubscribe(this);
    ads->revenuePaid.Unsubscribe(this);
    ads->rewardReceived.Unsubscribe(this);
  }
}

// Reads the placement when the callback runs, so a later SetPlacement does not alter a report that
// is already queued.
EventData AdsModuleTracker::ReportData(EAdType type) const {
  return {{"placement", m_placement}, {"type", std::string(GetAdTypeString(type))}};
}

void AdsModuleTracker::Report(std::string_view eventName, EventData data, ETrackingEndpoint endPoint,
                              bool forceEndpoint) {
  // The name is copied into a string because the view may not outlive this call, and the data
  // moves into the task. The task holds a plain `this`, so the tracker must still exist when it
  // runs.
  Engine::Post([this, name = std::string(eventName), data = std::move(data), endPoint, forceEndpoint] {
    TrackEvent(name, &data, endPoint, forceEndpoint);
  });
}

void AdsModuleTracker::QueueSave() {
  // Saves the counts as they stand when the task runs, not when it was queued. If two counts rise
  // before the first task runs, that first save already holds both.
  Engine::Post([this] { userData().Save(); });
}

// Meant for counts listed in MILESTONES; the default stands for 50, and any other number would get
// that token too.
const std::string& AdsModuleTracker::MilestoneToken(int count) const {
  switch (count) {
    case 5: return _ads5WatchedToken;
    case 10: return _ads10WatchedToken;
    case 15: return _ads15WatchedToken;
    case 20: return _ads20WatchedToken;
    case 25: return _ads25WatchedToken;
    default: return _ads50WatchedToken;
  }
}

// The ad counts as watched when it is displayed, not when it ends. The interruption token stays
// active from here until OnEnded or OnFailed clears it.
void AdsModuleTracker::OnStarted(EAdType type) {
  interruptionToken.isActive = true;
  const int count = ++userData().adsStartedCount;
  QueueSave();
  Log::Info("[AdsModuleTracker] OnVideoStarted: {} > {}", NameOf(type), count);
  using enum ETrackingEndpoint;
  for (const ETrackingEndpoint endPoint : {AMPLITUDE, FIREBASE, FACEBOOK}) {
    Report("ADS_AD_WATCHED", ReportData(type), endPoint, false);
  }
  // ADJUST gets the content's token in place of a readable name, with the endpoint forced; the
  // three reports above share one name and are not forced.
  Report(_adWatchedToken, ReportData(type), ADJUST, true);
}

void AdsModuleTracker::OnEnded(EAdType type) {
  interruptionToken.isActive = false;
  // Raised before the increment, so a listener to the fourth end still reads adsEndedCount as 3.
  if (OnVideoEndTrackingStart().hasListeners()) OnVideoEndTrackingStart().Raise(type);
  const int count = ++userData().adsEndedCount;
  QueueSave();
  Log::Info("[AdsModuleTracker] OnVideoEnded: {} > {}", NameOf(type), count);
  // One task sends the completion first and then any milestone, which keeps them in that order.
  // When it reads a count of 5, ADS_5_WATCHED goes to AMPLITUDE and FIREBASE and _ads5WatchedToken
  // to ADJUST, all without event data. A count of 6 matches no row and sends the completion alone.
  Engine::Post([this, data = ReportData(type)] {
    TrackEvent("ADS_AD_COMPLETED", &data, ETrackingEndpoint::ADJUST, false);
    const int ended = userData().adsEndedCount;
    for (const auto& [milestone, name] : MILESTONES) {
      if (milestone != ended) continue;
      TrackEvent(name, nullptr, ETrackingEndpoint::AMPLITUDE, false);
      TrackEvent(name, nullptr, ETrackingEndpoint::FIREBASE, false);
      TrackEvent(MilestoneToken(milestone), nullptr, ETrackingEndpoint::ADJUST, true);
    }
  });
}

// A failed display ends the interruption just as a finished ad does. It changes no count, so
// nothing is saved.
void AdsModuleTracker::OnFailed(EAdType type, const std::string& reason) {
  interruptionToken.isActive = false;
  EventData data = ReportData(type);
  data["reason"] = reason;
  Report("ADS_AD_FAILED", std::move(data), ETrackingEndpoint::ADJUST, false);
}

void AdsModuleTracker::OnClicked(EAdType type) {
  ++userData().adsClickedCount;
  QueueSave();
  Report("ADS_AD_CLICKED", ReportData(type), ETrackingEndpoint::ADJUST, false);
}

// Leaves the interruption token alone: a reward does not mark the end of the ad, which OnEnded
// handles.
void AdsModuleTracker::OnRewarded(EAdType type) {
  ++userData().adsRewardedCount;
  QueueSave();
  Report("ADS_AD_REWARDED", ReportData(type), ETrackingEndpoint::ADJUST, false);
}

// Runs besides OnEnded for the same revenuePaid event. It changes no count, and the report carries
// the placement, type and event type but no amount.
void AdsModuleTracker::OnRevenue(EAdType type) {
  EventData data = ReportData(type);
  data["event_type"] = "ad_revenue_paid";
  Report("custom_ad_impression", std::move(data), ETrackingEndpoint::FIREBASE, false);
}

}  // namespace sv
