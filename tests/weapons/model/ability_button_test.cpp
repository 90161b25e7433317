/*
 * Drives the ability buttons of the run's controls against a boulder with spikes in slot 2. The
 * fixture equips the spikes before it spawns the canvas, then runs frames so that the buttons can
 * match the slots. Taps go in through Touched, and results come back from the face's child nodes:
 * the seconds label, the cooldown shade and the icon's alpha. Holding or releasing the throttle
 * changes the icon, while time alone runs the countdown. The last test needs no scene and checks
 * the hint key of each launch type.
 */
#include "weapons/mount/ability_button.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "weapons/kinds/melee/spikes_weapon.h"
#include "weapons/model/launch_type_extensions.h"
#include "weapons/model/weapon.h"
#include "weapons/mount/base_weapon.h"
#include "weapons/mount/boulder_weapon_controller.h"
#include "weapons/mount/boulder_weapon_slot.h"
#include "world/boulder/boulder_fixture.h"

namespace sv {
namespace {

class AbilityButtonTest : public BoulderFixture {
 protected:
  AbilityButtonTest() {
    auto spikes = Inventory::activeInventory().AddToInventory(
        std::make_shared<Weapon>(static_cast<int>(WeaponType::Spikes), 1, Weapon::NO_SLOT, true));
    spikes->EquipWeapon(2, true);
    canvas = Spawn("{from: UI/Kit/Canvas, children: {Controls: {from: UI/Run/Controls}}}");
    RunFrames(2);
  }

  Node& Button(int index) const { return *canvas->Find("Controls/Abilities/Ability" + std::to_string(index)); }
  AbilityButton& spikesButton() const { return Button(2).RequireComponent<AbilityButton>(); }
  // A hidden label reads as an empty string, so the tests need not tell a hidden countdown from a
  // blank one.
  std::string Seconds() const {
    const Node& label = *Button(2).Find("Face/Seconds");
    return label.activeInHierarchy() ? label.RequireComponent<Label>().text() : "";
  }
  float Shade() const { return Button(2).Find("Face/Cooldown")->RequireComponent<Image>().fillAmount(); }

  Ref<Node> canvas;
};

TEST_F(AbilityButtonTest, OnlyAMountedBehaviourGetsAButton) {
  EXPECT_FALSE(Button(0).activeSelf());  // Cargo
  EXPECT_FALSE(Button(1).activeSelf());  // Cargo
  EXPECT_TRUE(Button(2).activeSelf());
  EXPECT_FALSE(Button(3).activeSelf());  // empty
  EXPECT_FALSE(Button(4).activeSelf());  // the machine has four slots
  EXPECT_TRUE(spikesButton().isActive());
  EXPECT_EQ(spikesButton().weapon(), boulder().weapons().slots()[2]->baseWeapon());
}

TEST_F(AbilityButtonTest, ATapFiresAndTheShadeCountsTheSecondsDown) {
  // The handler holds its own reference to the counter, which therefore lives as long as the
  // handler does.
  auto presses = std::make_shared<int>(0);
  spikesButton().EventButtonPress.Subscribe(canvas.get(), [presses] { ++*presses; });
  EXPECT_EQ(Seconds(), "");
  EXPECT_FLOAT_EQ(Shade(), 0);

  spikesButton().Touched();
  RunFrames();
  EXPECT_EQ(*presses, 1);
  EXPECT_TRUE(boulder().hasFiredWeapon);
  // The spikes' first row is out for 2 s, then cools down for 6.
  EXPECT_EQ(Seconds(), "6");
  // While the spikes are out the countdown stands at its full 6 s, so the shade is full too.
  EXPECT_FLOAT_EQ(Shade(), 1);
  // After 2 s out and 3.5 s of cooling, 2.5 of 6 s are left. The label rounds that up to 3, while
  // the shade shows the eased fraction, not the plain 0.417.
  RunSeconds(2 + 3.5);
  EXPECT_EQ(Seconds(), "3");
  EXPECT_NEAR(Shade(), AbilityButton::EaseCooldown(2.5f / 6), 0.02);

  // A tap while it cannot fire does nothing.
  spikesButton().Touched();
  EXPECT_EQ(*presses, 1);
  // Outlasts the remaining 2.5 s, so the cooldown no longer blocks a tap and the dead flag alone
  // is tested next.
  RunSeconds(3);
  EXPECT_EQ(Seconds(), "");

  // Nor does one on a dead boulder.
  boulder().dead = true;
  spikesButton().Touched();
  EXPECT_EQ(*presses, 1);
  boulder().dead = false;
}

TEST_F(AbilityButtonTest, TheSpikesIconIsDimWhileTheyRest) {
  const Image& icon = Button(2).Find("Face/Icon")->RequireComponent<Image>();
  // The throttle has not been touched yet, and the icon starts at half alpha.
  EXPECT_FLOAT_EQ(icon.color().a, 0.5f);
  Hold(1);
  RunFrames(3);
  EXPECT_FLOAT_EQ(icon.color().a, 1);
  Hold(0);
  RunFrames(3);
  EXPECT_FLOAT_EQ(icon.color().a, 0.5f);
}

// The sabers work while the throttle is let go, so their icon is bright then and dim while it is held.
TEST_F(AbilityButtonTest, TheSabersIconIsBrightWhileTheThrottleIsLetGo) {
  auto sabers = Inventory::activeInventory().AddToInventory(
      std::make_shared<Weapon>(static_cast<int>(WeaponType::PhaseSabers), 1, Weapon::NO_SLOT, true));
  sabers->EquipWeapon(2, true);
  RunFrames(2);
  // Makes sure the sabers have replaced the fixture's spikes in slot 2; otherwise the checks below
  // would read the wrong icon.
  ASSERT_EQ(spikesButton().weapon()->weapon(), sabers);
  const Image& icon = Button(2).Find("Face/Icon")->RequireComponent<Image>();
  Hold(1);
  RunFrames(3);
  EXPECT_FLOAT_EQ(icon.color().a, 0.5f);
  Hold(0);
  RunFrames(3);
  EXPECT_FLOAT_EQ(icon.color().a, 1);
}

TEST(LaunchTypeTest, EachKindHasItsHint) {
  const std::pair<LaunchType, const char*> cases[] = {
      {LaunchType::OnRelease, "CONTROL_RELEASE"}, {LaunchType::OnHold, "CONTROL_HOLD"},
      {LaunchType::Auto, "CONTROL_AUTO"},         {LaunchType::SwipeDown, "CONTROL_SWIPE"},
      {LaunchType::SwipeRight, "CONTROL_TAP"},    {LaunchType::DoubleTap, "CONTROL_DOUBLE_TAP"}};
  for (const auto& [type, identifier] : cases) {
    EXPECT_EQ(LaunchTypeExtensions::GetLaunchTypeLocalizationKey(type).identifier, identifier);
  }
  // A value outside the listed kinds throws instead of falling back to some default hint.
  EXPECT_THROW(LaunchTypeExtensions::GetLaunchTypeLocalizationKey(static_cast<LaunchType>(6)), std::out_of_range);
}

}  // namespace
}  // namespace sv
