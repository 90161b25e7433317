/*
 * Plays the running game through a switch into event mode and back, and checks what depends on
 * that mode: which inventory is active, which weapons still count as new, and which sprite an
 * image shows. The mode is static state in StateController, so the order in which a test sets it
 * and then shows a screen or spawns a node decides the result.
 */
#include "core/controllers/state_controller.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "liveops/events/event_mode_image_swap.h"
#include "support/game_test.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_type.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

class EventModeTest : public GameTest {
 protected:
  static std::shared_ptr<Weapon> NewSpikes() {
    return std::make_shared<Weapon>(static_cast<int>(WeaponType::Spikes), 1, Weapon::NO_SLOT, true);
  }
};

// The hub switches event mode off before it shows, and the event garage, which hides after that, lets go of the
// event's inventory rather than of the main one, which is active by then.
TEST_F(EventModeTest, BackOnTheHubThePlayerIsInTheMainGameAndOnlyTheEventsWeaponsStopBeingNew) {
  LaunchGame();
  const int spikes = static_cast<int>(WeaponType::Spikes);
  Inventory::InitializeEventInventory("", std::vector{spikes});
  const std::shared_ptr<Weapon> mainWeapon = Inventory::mainInventory().AddToInventory(NewSpikes());
  // The last check on this weapon means something only if it is new before the event garage opens.
  ASSERT_TRUE(mainWeapon && mainWeapon->isNew);
  const Ref<UIController> ui = UIController::instance();
  RunSeconds(3);

  StateController::SetEventMode(true);
  ui->SetActiveScreen(ScreenType::EventGarage);
  RunSeconds(2);
  ASSERT_EQ(ui->currentActiveScreen, ScreenType::EventGarage);
  // Held by reference, because after the return to the hub activeInventory() gives the main one.
  Inventory& event = *Inventory::eventInventory();
  EXPECT_EQ(&Inventory::activeInventory(), &event);

  ui->SetActiveScreen(ScreenType::SagaMap);
  RunSeconds(2);
  EXPECT_FALSE(StateController::isEventMode());
  EXPECT_EQ(&Inventory::activeInventory(), &Inventory::mainInventory());
  EXPECT_TRUE(mainWeapon->isNew) << "the main garage was never shown";
  for (const auto& weapon : event.weapons()) EXPECT_FALSE(weapon->isNew) << "the event garage showed it";
}

TEST_F(EventModeTest, AnImageTakesTheEventsPictureOnlyInAnEventAndOnlyAtStart) {
  LaunchGame();
  const std::string yaml = R"(
RectTransform: {size: 40}
Image: {sprite: ui/icons/gem}
EventModeImageSwap: {normalSprite: ui/icons/coin, eventSprite: ui/icons/event_coin}
)";
  Node& normal = Spawn(yaml);
  RunFrames(2);
  EXPECT_EQ(normal.GetComponent<Image>()->sprite(), Sprite::Find("ui/icons/coin"));

  // The node spawned above is already started, so turning the mode on leaves its coin icon; the
  // same YAML spawned afterwards gets the event's.
  StateController::SetEventMode(true);
  RunFrames(2);
  EXPECT_EQ(normal.GetComponent<Image>()->sprite(), Sprite::Find("ui/icons/coin")) << "it swaps at start alone";
  Node& event = Spawn(yaml);
  RunFrames(2);
  EXPECT_EQ(event.GetComponent<Image>()->sprite(), Sprite::Find("ui/icons/event_coin"));

  // With eventSprite left out, the component logs an error.
  Spawn("RectTransform: {size: 40}\nImage: {}\nEventModeImageSwap: {normalSprite: ui/icons/coin}\n");
  RunFrames(2);
  EXPECT_TRUE(Logged("is not valid because sprite references are null"));
  StateController::SetEventMode(false);
}

}  // namespace
}  // namespace sv
