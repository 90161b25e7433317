#include "engine/device/ad_client.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "services/ads/ads_controller.h"
#include "support/game_test.h"

namespace sv {
namespace {

using AdsTest = GameTest;

/// Notes what it is given, then fails.
class BrokenAdClient : public AdClient {
 public:
  explicit BrokenAdClient(std::vector<Setup>& setups) : setups(setups) {}

  void Initialize(const Setup& setup) override {
    setups.push_back(setup);
    throw std::runtime_error("no network");
  }
  bool isInitialized() const override { return false; }

 private:
  std::vector<Setup>& setups;
};

/// Notes what it is given; ready before anyone asks.
class ReadyAdClient : public AdClient {
 public:
  explicit ReadyAdClient(std::vector<Setup>& setups) : setups(setups) {}

  void Initialize(const Setup& setup) override { setups.push_back(setup); }
  bool isInitialized() const override { return true; }

 private:
  std::vector<Setup>& setups;
};

TEST_F(AdsTest, TheFirstFacadeOutlivesReloadsAndLeavesAReadyClientAlone) {
  std::vector<AdClient::Setup> setups;
  AdClient::SetCurrent(std::make_unique<ReadyAdClient>(setups));
  LaunchGame();
  RunFrames(5);
  AdsController* first = AdsController::instance();
  ASSERT_TRUE(first);
  for (int reload = 0; reload < 2; ++reload) {
    LoadGameplayScene();
    RunFrames(5);
  }
  EXPECT_EQ(AdsController::instance(), first);
  EXPECT_EQ(Scenes::FindAll<AdsController>(Include::Inactive).size(), 1u);
  // A client that already reports itself initialized gets no Initialize call, neither at launch
  // nor on a reload.
  EXPECT_TRUE(setups.empty());
}

TEST_F(AdsTest, ARewardIsGrantedInsideTheCallEvenWhenTheClientIsBroken) {
  std::vector<AdClient::Setup> setups;
  AdClient::SetCurrent(std::make_unique<BrokenAdClient>(setups));
  LaunchGame();
  LoadGameplayScene();
  EXPECT_TRUE(Logged("[AdsController] no network"));
  // One attempt in all: the exception is turned into a log line, and it is not repeated between
  // launch and gameplay.
  ASSERT_EQ(setups.size(), 1u);
  EXPECT_EQ(setups[0].userId, Device::anonymousId());

  const Object listener;
  std::string heard;
  AdsController::EventRewardAdComplete().Subscribe(&listener,
                                                   [&](bool success) { heard += success ? " earned" : " lost"; });
  AdsController::EventRewardAdSuccess().Subscribe(&listener, [&] { heard += "success"; });
  AdsController::ShowRewardAd("debug");
  // No frame runs between the call and this check, so both events came from inside ShowRewardAd,
  // success first and completion after it.
  EXPECT_EQ(heard, "success earned");
}

TEST_F(AdsTest, TheDeviceIdStaysOutOfTheLog) {
  LaunchGame();
  RunFrames(4);
  EXPECT_TRUE(AdsController::instance()->isAdapterInitialized());
  // Shows that an id was logged at all, so the next check cannot pass merely because nothing was
  // written.
  EXPECT_TRUE(Logged(Device::anonymousId()));
  EXPECT_FALSE(Logged(Device::uniqueId()));
}

}  // namespace
}  // namespace sv
