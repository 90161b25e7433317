// The autopilot: `run` plays the current run to its end, and `campaign` plays on until a level is completed.

#include "command.h"
#include "core/controllers/state_controller.h"
#include "driver.h"
#include "economy/coins_controller.h"
#include "engine/base/enum_names.h"
#include "engine/device/display.h"
#include "engine/physics/body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "garage/model/inventory.h"
#include "garage/model/inventory_slot.h"
#include "garage/model/machine_stat.h"
#include "garage/model/machine_stat_variable.h"
#include "garage/screen/boulder_ui.h"
#include "garage/screen/garage_screen.h"
#include "garage/screen/garage_tabs.h"
#include "garage/screen/inventory_list.h"
#include "garage/screen/tutorial_hand_equip.h"
#include "garage/screen/weapon_info_popup.h"
#include "garage/screen/weapon_slot_ui.h"
#include "hand.h"
#include "map/hub_level_display.h"
#include "map/level_checkpoint_reward_icon.h"
#include "map/saga_map_screen.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/death_condition.h"
#include "run/ui/continue_popup.h"
#include "screen.h"
#include "ui/popups/base_popup.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_tier_info.h"
#include "weapons/mount/ability_button.h"
#include "weapons/mount/base_weapon.h"
#include "world/boulder/boulder.h"
#include "world/boulder/controls/controls_vignette.h"
#include "world/enemies/drone_boss.h"
#include "world/objects/level_cargo_pickup.h"

namespace sv {
namespace {

/// Longer than any level takes at a crawl.
constexpr double LONGEST_RUN_SECONDS = 600;
/// How long a player waits on a screen that wants nothing before giving up on it.
constexpr double LONGEST_IDLE_SECONDS = 30;
constexpr int MOST_RUNS_ON_A_LEVEL = 30;
constexpr float STUCK_SPEED = 2;
constexpr double STUCK_SECONDS = 1.5;
/// The autopilot looks around every few frames; the rest of its habits are counted in these looks.
constexpr int FRAMES_PER_LOOK = 5;
/// Weapons fired by letting go of the throttle need it let go now and then, briefly enough to keep rolling.
constexpr int LOOKS_BETWEEN_RELEASES = 36;
constexpr int LOOKS_RELEASED = 2;
constexpr int LOOKS_BETWEEN_ABILITY_TAPS = 12;
/// In the air, now and then, a double tap and then a swipe down.
constexpr int LOOKS_BETWEEN_GESTURES = 24;
/// How far to either side of the boulder a hovering boss may be for a jump to ram it, in metres.
constexpr float BOSS_REACH = 3;
/// A jump tops out this long after the press, and cargo this far over the boulder needs one.
constexpr float JUMP_APEX_SECONDS = 0.6f;
constexpr float CARGO_JUMP_HEIGHT = 1.5f;
/// How far past the apex's place the cargo may be, in metres; nearer, a jump still rises into it.
constexpr float CARGO_REACH = 1.5f;
constexpr float EARLIEST_SHARE_OF_APEX = 0.35f;
/// Between two saves, the one that the autopilot has been playing.
constexpr const char* KEEP_LOCAL_SAVE = "OverwriteSavePopup/Saves/Local/Keep";

using State = StateController::State;

State GameState() {
  const StateController* state = StateController::instance();
  return state ? state->gameState : State::MainMenu;
}

bool IsOpen(const char* popupName) {
  for (const BasePopup* popup : Scenes::FindAll<BasePopup>()) {
    if (popup->node().name() == popupName && popup->isOpen()) return true;
  }
  return false;
}

/// Taps the first of the targets that a finger can reach; false when none can be.
bool TapAny(Hand& hand, std::initializer_list<const char*> targets) {
  for (const char* target : targets) {
    if (const std::optional<Vec2> point = Screen::FindPoint(target)) {
      hand.Tap(*point);
      return true;
    }
  }
  return false;
}

struct RunResult {
  bool won = false;
  double seconds = 0;
  float distance = 0;
  int kills = 0;
  int damage = 0;
  DeathCondition deathCondition = DeathCondition::None;
};

/// A boss that hovers over the boulder and can be hurt, near enough overhead for a jump to ram it.
bool IsBossOverhead(const Boulder& boulder) {
  const LevelController* levels = LevelController::instance();
  const LevelManager* level = levels ? levels->currentLevelManager.get() : nullptr;
  const DroneBoss* boss = level ? level->boss.get() : nullptr;
  if (!boss || boss->dead || boss->droneState != DroneBoss::DroneState::IdleOverPlayer || boss->dmgCooldown >= 0 ||
      !boss->node().activeInHierarchy()) {
    return false;
  }
  const float ahead = boss->transform().position().x - boulder.transform().position().x;
  return ahead > -BOSS_REACH && ahead < BOSS_REACH;
}

/// Cargo not yet taken that hangs over the path ahead, where a jump now would top out.
bool IsCargoToJumpFor(const Boulder& boulder) {
  const LevelController* levels = LevelController::instance();
  const LevelManager* level = levels ? levels->currentLevelManager.get() : nullptr;
  if (!level || !boulder.grounded) return false;
  const Vec2 at = boulder.transform().position();
  const Vec2 velocity = boulder.rigid2d().velocity();
  if (velocity.x <= 1) return false;
  const float apexAhead = velocity.x * JUMP_APEX_SECONDS;
  return std::ranges::any_of(level->pickups, [&](const Ref<LevelCargoPickup>& cargo) {
    if (!cargo || cargo->isPickedUp || !cargo->node().activeInHierarchy()) return false;
    const Vec2 offset = cargo->transform().position() - at;
    // Over the line that the boulder would roll along, downhill or up.
    const float overPath = offset.y - velocity.y * offset.x / velocity.x;
    return overPath > CARGO_JUMP_HEIGHT && offset.x > apexAhead * EARLIEST_SHARE_OF_APEX &&
           offset.x < apexAhead + CARGO_REACH;
  });
}

/// Taps the first ability button that shows and whose weapon is ready to fire; false when there is none.
bool TapReadyAbility(Hand& hand) {
  for (const AbilityButton* button : Scenes::FindAll<AbilityButton>()) {
    const BaseWeapon* weapon = button->weapon();
    if (!button->isActive() || !weapon || !weapon->canFire()) continue;
    if (TapAny(hand, {fmt::format("Abilities/{}", button->node().name()).c_str()})) return true;
  }
  return false;
}

/// Leafs through an in-level page, or presses the ability button that a highlight waits for; false when neither
/// shows.
bool AnswerTutorial(Hand& hand) {
  if (IsOpen("ModalPopup")) {
    TapAny(hand, {"ModalPopup/Anywhere"});
    return true;
  }
  for (const ControlsVignette* vignette : Scenes::FindAll<ControlsVignette>()) {
    if (!vignette->isOpen() || !vignette->node().activeInHierarchy()) continue;
    return TapAny(hand, {fmt::format("Abilities/{}", vignette->button()->node().name()).c_str()});
  }
  return false;
}

/// A double tap and a swipe down in the middle of the screen, clear of the controls.
void GestureInTheAir(Hand& hand) {
  const Vec2 size = Display::size();
  const Vec2 middle = size * 0.5f;
  hand.Tap(middle);
  hand.Tap(middle);
  hand.Drag(middle + Vec2(0, size.y * 0.2f), middle - Vec2(0, size.y * 0.2f));
}

/// Holds the throttle but lets go of it now and then, taps ability buttons that are ready, gestures in the air,
/// jumps out of dips, at a boss overhead and for cargo overhead, answers in-level pages and highlights, and declines
/// every continue. Its habits go by frame counts, so a seed plays the same way.
RunResult PlayRun(Driver& driver) {
  if (GameState() != State::GameRunning) throw CommandError("no run is going on");
  Hand hand(driver);
  const double start = driver.elapsedSeconds();
  double stuckSince = -1;
  hand.SetKey(Key::Right, true);
  for (int look = 1; GameState() == State::GameRunning; ++look) {
    if (driver.elapsedSeconds() - start > LONGEST_RUN_SECONDS) {
      hand.SetKey(Key::Right, false);
      throw CommandError(fmt::format("the run has not ended after {} s", LONGEST_RUN_SECONDS));
    }
    const int sinceRelease = look % LOOKS_BETWEEN_RELEASES;
    if (sinceRelease == 0) hand.SetKey(Key::Right, false);
    if (sinceRelease == LOOKS_RELEASED) hand.SetKey(Key::Right, true);
    if (IsOpen("ContinuePopup")) {
      TapAny(hand, {"ContinuePopup/Panel/Buttons/Decline"});
    } else if (IsOpen("OverwriteSavePopup")) {
      TapAny(hand, {KEEP_LOCAL_SAVE});
      stuckSince = -1;
    } else if (AnswerTutorial(hand)) {
      // The run waits for the answer, stuck or not.
      stuckSince = -1;
    } else if (const Boulder* boulder = Boulder::Instance(); boulder && !boulder->dead) {
      const bool isSlow = boulder->rigid2d().speed() < STUCK_SPEED;
      if (!isSlow) stuckSince = -1;
      if (isSlow && stuckSince < 0) stuckSince = driver.elapsedSeconds();
      if (isSlow && driver.elapsedSeconds() - stuckSince > STUCK_SECONDS) {
        TapAny(hand, {"Abilities/Jump"});
        stuckSince = -1;
      }
      if (boulder->grounded && IsBossOverhead(*boulder)) TapAny(hand, {"Abilities/Jump"});
      if (IsCargoToJumpFor(*boulder)) TapAny(hand, {"Abilities/Jump"});
      if (look % LOOKS_BETWEEN_ABILITY_TAPS == 0) TapReadyAbility(hand);
      if (look % LOOKS_BETWEEN_GESTURES == LOOKS_BETWEEN_GESTURES / 2 && !boulder->grounded) GestureInTheAir(hand);
    }
    driver.RunFrames(FRAMES_PER_LOOK);
  }
  hand.SetKey(Key::Right, false);

  RunResult result{.won = GameState() == State::GameCompleted, .seconds = driver.elapsedSeconds() - start};
  if (const LevelController* levels = LevelController::instance()) {
    result.kills = levels->killedZombies;
    result.damage = levels->destroyedDamage;
    result.deathCondition = levels->deathCondition;
    const Vec2 startPoint = levels->startPoint();
    if (const Boulder* boulder = Boulder::Instance())
      result.distance = boulder->transform().position().x - startPoint.x;
  }
  return result;
}

const Command RUN("run", [](Driver& driver, Arguments& arguments, Json& answer) {
  arguments.Finish();
  const RunResult result = PlayRun(driver);
  answer["won"] = result.won;
  answer["distance"] = result.distance;
  answer["seconds"] = result.seconds;
  answer["kills"] = result.kills;
  answer["damage"] = result.damage;
  answer["deathCondition"] = EnumName(result.deathCondition);
});

bool IsCompleted(int level) {
  LevelController* levels = LevelController::instance();
  if (!levels) return false;
  if (level == 0) return StateController::GetTutorialState() != StateController::TutorialState::FirstGame;
  return levels->progress().IsLevelCompleted(level);
}

ScreenType ActiveScreen() {
  const Ref<UIController> ui = UIController::instance();
  return ui ? ui->currentActiveScreen : ScreenType::None;
}

bool IsOnQuietHub() {
  const Ref<UIController> ui = UIController::instance();
  const bool anyPopup =
      std::ranges::any_of(Scenes::FindAll<BasePopup>(), [](const BasePopup* p) { return p->isOpen(); });
  const Ref<SagaMapScreen> map = ui ? ui->screenSagaMap<SagaMapScreen>() : nullptr;
  return ActiveScreen() == ScreenType::SagaMap && GameState() == State::MainMenu && ui && !ui->isAnimating() &&
         !anyPopup && (!map || map->isChainIdle());
}

/// Set from declining a name until the question whether to play without one is answered.
bool hasDeclinedNickname = false;

/// The endless level asks for a name. As it declines every offer, the autopilot plays on without one.
bool AnswerNickname(Hand& hand) {
  if (IsOpen("NicknameInputPopup")) {
    hasDeclinedNickname = TapAny(hand, {"NicknameInputPopup/Panel/Buttons/Cancel"});
    return hasDeclinedNickname;
  }
  if (!hasDeclinedNickname || !IsOpen("GenericConfirmationPopup")) return false;
  hasDeclinedNickname = false;
  return TapAny(hand, {"GenericConfirmationPopup/Panel/Buttons/Yes"});
}

/// Whatever a player would tap to get on: popups first, then the results, then the hub's play button. A message, such
/// as a gift's or the warning that the server's time is unknown, closes at a tap; a gift's items go at their button.
bool MoveOn(Hand& hand) {
  if (AnswerNickname(hand)) return true;
  return TapAny(hand, {KEEP_LOCAL_SAVE, "RunChestPopup/Claim", "RunChestPopup/Panel/Buttons/Claim",
                       "Panel/Buttons/Claim", "Panel/Buttons/Collect", "Panel/Buttons/Continue",
                       "Panel/Buttons/NoThanks", "ItemsObtainedPopup/Panel/Buttons/Done",
                       "EventRewardPopup/Panel/Claim", "Panel/Close", "TapAnywhere", "GenericTextPopup/Close",
                       "EventInfoPopup/Close", "ResultsScreen/Content/Home", "MainGarageScreen/Content/Actions/Back"});
}

/// Where the hub shows the level that a tap opens the garage from.
std::optional<Vec2> CurrentLevelPoint() {
  const Ref<UIController> ui = UIController::instance();
  const Ref<SagaMapScreen> map = ui ? ui->screenSagaMap<SagaMapScreen>() : nullptr;
  if (!map) return std::nullopt;
  for (const Ref<HubLevelDisplay>& display : map->levelDisplays()) {
    if (!display || !display->isCurrentLevel() || !display->node().activeInHierarchy()) continue;
    const Canvas* canvas = Canvas::Of(display->node());
    if (canvas) return canvas->WorldToScreen(display->node().transform().position());
  }
  return std::nullopt;
}

/// The node of a stat's button on the garage's Stats page.
const char* StatButton(MachineStatType type) {
  switch (type) {
    case MachineStatType::Fuel: return "StatsPage/List/Fuel";
    case MachineStatType::TorqueIntensityMultiplier: return "StatsPage/List/Engine";
    case MachineStatType::MassMultiplier: return "StatsPage/List/Mass";
    case MachineStatType::PassiveDamage: return "StatsPage/List/Damage";
    case MachineStatType::CoinMultiplier: return "StatsPage/List/Coins";
    case MachineStatType::JumpCooldown: return "StatsPage/List/Jump";
    default: return nullptr;
  }
}

/// The middle of a node, where a finger would touch it; the picture of an empty slot is hidden, but has its place.
std::optional<Vec2> PointOf(const Node& node) {
  const Canvas* canvas = Canvas::Of(node);
  const RectTransform* rect = RectTransform::Of(node);
  if (!canvas) return std::nullopt;
  return canvas->WorldToScreen(rect ? rect->worldCenter() : node.transform().position());
}

/// A weapon goes on in place of another only when it is of a higher level.
bool IsWorthSwapping(const TutorialHandEquip& guide) {
  const auto* card = guide.fromTarget()->node().GetComponent<InventorySlotDisplay>();
  const auto* slot = guide.toTarget()->node().GetComponentInParent<WeaponSlotUI>();
  if (!card || !card->slot() || card->slot()->weapons().empty() || !slot) return false;
  return !slot->currentWeapon || slot->currentWeapon->level() < card->slot()->anyWeapon()->level();
}

/// Does what the garage's lessons ask, as a player would: reads their pages, opens the Weapons page, taps what is
/// framed or pointed at, and drags a weapon where the hand shows. Ends on the Stats page once nothing more is asked.
void FollowTutorials(Driver& driver, Hand& hand) {
  GarageScreen* garage = GarageScreen::Current();
  if (!garage) return;
  bool hasOpenedWeapons = false;
  for (int step = 0; step < 40; ++step) {
    if (IsOpen("ModalPopup")) {
      // A page takes no tap in its first half second.
      driver.RunFrames(40);
      TapAny(hand, {"ModalPopup/Anywhere"});
      driver.RunFrames(30);
      continue;
    }
    GarageTabController* tabs = garage->tabController();
    if (!hasOpenedWeapons || (tabs && tabs->activeScreen() != GarageTabScreen::Weapons)) {
      if (hasOpenedWeapons || !TapAny(hand, {"Tabs/Weapons"})) break;
      hasOpenedWeapons = true;
      driver.RunFrames(90);
      continue;
    }
    WeaponInfoPopup* panel = garage->weaponInfoPopup();
    if (Screen::Shows("Content/InfoVignette/Target") && panel) {
      // The framed button: buy in a buy view, else the coin upgrade.
      TapAny(hand,
             {panel->activeUnownedWeapon() ? "WeaponPanel/Panel/Buttons/Buy" : "WeaponPanel/Panel/Buttons/Coins"});
      driver.RunFrames(150);
      continue;
    }
    if (Screen::Shows("Viewport/Content/Template/Highlight") && TapAny(hand, {"Highlight"})) {
      driver.RunFrames(60);
      continue;
    }
    if (Screen::Shows("Content/WeaponVignette/Spoke/Hole")) {
      if (const std::optional<Vec2> slot = PointOf(Screen::FindNode("Content/WeaponVignette/Spoke/Hole"))) {
        hand.Tap(*slot);
        driver.RunFrames(60);
        continue;
      }
    }
    const TutorialHandEquip* guide = garage->handEquip();
    if (guide && guide->isAnimating() && guide->fromTarget() && guide->toTarget() && IsWorthSwapping(*guide)) {
      const std::optional<Vec2> from = PointOf(guide->fromTarget()->node());
      const std::optional<Vec2> to = PointOf(guide->toTarget()->node());
      if (from && to) {
        hand.Drag(*from, *to, 0.6);
        driver.RunFrames(60);
        continue;
      }
    }
    // The panel that a lesson opened, or the hand that is on its way in.
    if (panel && panel->isOpenOrOpening() && !Screen::Shows("Content/InfoVignette/Target")) {
      hand.Press(Key::Escape);
      driver.RunFrames(40);
      continue;
    }
    if (guide && (guide->isAnimationQueued() || guide->isAnimatingHide())) {
      driver.RunFrames(30);
      continue;
    }
    break;
  }
  if (hasOpenedWeapons) {
    TapAny(hand, {"Tabs/Stats"});
    driver.RunFrames(40);
  }
}

/// The middle of a node on screen, when its rect lies wholly inside the rect of `within`.
std::optional<Vec2> InsideOf(const Node& node, const Node& within) {
  const Canvas* canvas = Canvas::Of(node);
  const RectTransform* rect = RectTransform::Of(node);
  const RectTransform* view = RectTransform::Of(within);
  if (!canvas || !rect || !view) return std::nullopt;
  const Rect card = rect->worldBounds();
  const Rect bounds = view->worldBounds();
  if (card.min.x < bounds.min.x || card.max.x > bounds.max.x) return std::nullopt;
  return canvas->WorldToScreen(rect->worldCenter());
}

/// Swipes the weapon list, slowly, until the card lies wholly in view; its middle then, or none.
std::optional<Vec2> ScrollIntoView(Driver& driver, Hand& hand, InventoryList& list, const InventorySlotDisplay& card) {
  if (!Screen::Shows("WeaponsPage/List/Viewport")) return std::nullopt;
  const Node* viewport = &Screen::FindNode("WeaponsPage/List/Viewport");
  for (int swipe = 0; swipe < 12; ++swipe) {
    if (const std::optional<Vec2> point = InsideOf(card.node(), *viewport)) return point;
    const std::optional<Vec2> middle = PointOf(*viewport);
    const std::optional<Vec2> at = PointOf(card.node());
    if (!middle || !at) return std::nullopt;
    const float reach = Display::size().x * 0.3f;
    const float by = std::clamp(middle->x - at->x, -reach, reach);
    hand.Drag(*middle, *middle + Vec2(by, 0), 0.6);
    driver.RunFrames(50);
  }
  (void)list;
  return std::nullopt;
}

/// One thing to spend coins on in the garage, and what it costs.
struct Purchase {
  enum class Kind { Stat, WeaponUpgrade, Weapon } kind;
  int cost = 0;
  const MachineStat* stat = nullptr;
  int slot = -1;
  std::shared_ptr<WeaponTierInfo> offer;
};

/// The cheapest upgrade or weapon that the coins pay for: a stat, an equipped weapon's level, or a weapon for sale.
std::optional<Purchase> CheapestPurchase(GarageScreen& garage) {
  CoinsController* coins = CoinsController::instance();
  if (!coins) return std::nullopt;
  const int balance = coins->activeCoins().Get();
  std::optional<Purchase> best;
  const auto consider = [&](Purchase purchase) {
    if (purchase.cost > 0 && purchase.cost <= balance && (!best || purchase.cost < best->cost)) best = purchase;
  };
  for (const auto& stat : Inventory::activeInventory().stats()) {
    if (!stat || !stat->variable || stat->variable->isMaxLevel() || !StatButton(stat->variable->statType)) continue;
    consider({.kind = Purchase::Kind::Stat, .cost = stat->variable->nextUpgradeCost(), .stat = stat.get()});
  }
  const Inventory::Weapons& equipped = Inventory::activeInventory().equippedWeapons();
  for (int slot = 0; slot < static_cast<int>(equipped.size()); ++slot) {
    const std::shared_ptr<Weapon>& weapon = equipped[slot];
    if (!weapon || weapon->type() == WeaponType::Cargo || weapon->isMaxLevel()) continue;
    consider({.kind = Purchase::Kind::WeaponUpgrade, .cost = weapon->nextUpgradeCost(), .slot = slot});
  }
  if (InventoryList* list = garage.inventoryList()) {
    for (const auto& offer : list->purchasableWeapons()) {
      const WeaponTierInfo::Cost price = offer->GetCurrencyCost();
      if (price.currency != CurrencyType::Coin && price.currency != CurrencyType::EventCoins) continue;
      consider({.kind = Purchase::Kind::Weapon, .cost = price.amount, .offer = offer});
    }
  }
  return best;
}

/// The boulder's slot view of that index, on screen.
std::optional<Vec2> SlotPoint(int index) {
  BoulderUI* boulder = BoulderUI::Instance();
  WeaponSlotUI* slot = boulder ? boulder->GetWeaponSlotByIndex(index) : nullptr;
  return slot && slot->node().childCount() > 0 ? PointOf(slot->node().child(0)) : std::nullopt;
}

/// Opens the Weapons page, and waits for its list to come to rest.
bool OpenWeaponsPage(Driver& driver, Hand& hand, GarageScreen& garage) {
  GarageTabController* tabs = garage.tabController();
  if (tabs && tabs->activeScreen() == GarageTabScreen::Weapons) return true;
  if (!TapAny(hand, {"Tabs/Weapons"})) return false;
  driver.RunFrames(60);
  return true;
}

/// Takes one purchase through the screens, as a player would; whether it was paid.
bool Buy(Driver& driver, Hand& hand, GarageScreen& garage, const Purchase& purchase) {
  CoinsController* coins = CoinsController::instance();
  const int before = coins->activeCoins().Get();
  switch (purchase.kind) {
    case Purchase::Kind::Stat:
      if (!TapAny(hand, {"Tabs/Stats"})) return false;
      driver.RunFrames(40);
      if (!TapAny(hand, {StatButton(purchase.stat->variable->statType)})) return false;
      driver.RunFrames(30);
      TapAny(hand, {"StatPanel/Panel/Buttons/Coins"});
      break;
    case Purchase::Kind::WeaponUpgrade: {
      // A tap on the weapon on the boulder opens its panel.
      const std::optional<Vec2> slot = SlotPoint(purchase.slot);
      if (!slot) return false;
      hand.Tap(*slot);
      driver.RunFrames(40);
      TapAny(hand, {"WeaponPanel/Panel/Buttons/Coins"});
      break;
    }
    case Purchase::Kind::Weapon: {
      InventoryList* list = garage.inventoryList();
      if (!list || !OpenWeaponsPage(driver, hand, garage)) return false;
      InventorySlotDisplay* card = list->GetSlot(*purchase.offer);
      const std::optional<Vec2> point = card ? ScrollIntoView(driver, hand, *list, *card) : std::nullopt;
      if (!point) return false;
      hand.Tap(*point);
      driver.RunFrames(40);
      TapAny(hand, {"WeaponPanel/Panel/Buttons/Buy"});
      break;
    }
  }
  driver.RunFrames(40);
  // The overlay of a first purchase, and the panel: back closes a panel.
  driver.RunFrames(90);
  hand.Press(Key::Escape);
  driver.RunFrames(30);
  return coins->activeCoins().Get() < before;
}

/// Puts the strongest weapons on: an empty open slot takes any weapon, a filled one only a weapon of a higher level.
void EquipStrongest(Driver& driver, Hand& hand, GarageScreen& garage) {
  InventoryList* list = garage.inventoryList();
  if (!list || !garage.allowSwap || !OpenWeaponsPage(driver, hand, garage)) return;
  for (int move = 0; move < 6; ++move) {
    Inventory& inventory = Inventory::activeInventory();
    const Inventory::Weapons& equipped = inventory.equippedWeapons();
    const Inventory::Weapons spare = inventory.GetUnequippedWeapons();
    std::shared_ptr<Weapon> best;
    for (const auto& weapon : spare) {
      if (weapon && weapon->type() != WeaponType::Cargo && !weapon->isTrial() &&
          (!best || weapon->level() > best->level()))
        best = weapon;
    }
    if (!best) return;
    // The weakest slot that this weapon beats; an empty one first.
    int target = -1;
    int weakest = best->level();
    for (int slot = 0; slot < static_cast<int>(equipped.size()); ++slot) {
      const std::shared_ptr<Weapon>& held = equipped[slot];
      if (!held) {
        target = slot;
        break;
      }
      if (held->type() != WeaponType::Cargo && held->level() < weakest) {
        weakest = held->level();
        target = slot;
      }
    }
    if (target < 0) return;
    InventorySlotDisplay* card = list->GetSlot(*best);
    const std::optional<Vec2> from = card ? ScrollIntoView(driver, hand, *list, *card) : std::nullopt;
    const std::optional<Vec2> to = SlotPoint(target);
    if (!from || !to) return;
    // Up off the card first, so that the list takes it for a weapon's drag and not a scroll.
    hand.Down(0, *from);
    hand.Move(0, *from - Vec2(0, 60));
    hand.Move(0, (*from + *to) * 0.5f);
    hand.Move(0, *to);
    hand.Up(0);
    driver.RunFrames(60);
    // A first equip explains the weapon in pages.
    for (int page = 0; page < 4 && IsOpen("ModalPopup"); ++page) {
      driver.RunFrames(40);
      TapAny(hand, {"ModalPopup/Anywhere"});
      driver.RunFrames(30);
    }
    if (inventory.equippedWeapons()[target] != best) return;
  }
}

/// What one visit to the garage bought.
struct Shopping {
  int bought = 0;
  int spent = 0;
};

/// Opens the garage from the hub, follows its lessons, spends the coins on the cheapest upgrades and weapons as long
/// as they last, puts the strongest weapons on, and goes back.
Shopping Shop(Driver& driver, Hand& hand) {
  Shopping shopping;
  const std::optional<Vec2> level = CurrentLevelPoint();
  if (!level) return shopping;
  hand.Tap(*level);
  const auto inGarage = [] {
    const Ref<UIController> ui = UIController::instance();
    return ActiveScreen() == ScreenType::MainGarage && ui && !ui->isAnimating();
  };
  if (!driver.RunUntil(inGarage, 5)) return shopping;
  driver.RunFrames(30);
  FollowTutorials(driver, hand);
  GarageScreen* garage = GarageScreen::Current();
  if (garage) {
    // The list's offers are made as the page opens.
    OpenWeaponsPage(driver, hand, *garage);
    while (shopping.bought < 40 && garage->allowInfo && garage->allowUpgrade) {
      const std::optional<Purchase> purchase = CheapestPurchase(*garage);
      if (!purchase || !Buy(driver, hand, *garage, *purchase)) break;
      ++shopping.bought;
      shopping.spent += purchase->cost;
    }
    EquipStrongest(driver, hand, *garage);
  }
  // Back closes a panel first, and then leaves.
  for (int press = 0; press < 3 && ActiveScreen() == ScreenType::MainGarage; ++press) {
    hand.Press(Key::Escape);
    driver.RunUntil([] { return ActiveScreen() != ScreenType::MainGarage; }, 1);
  }
  driver.RunUntil(IsOnQuietHub, 5);
  return shopping;
}

/// The machine's upgrades so far: the levels of the weapons on it, and of its stats.
Json Power() {
  const Inventory& inventory = Inventory::activeInventory();
  int stats = 0;
  for (const auto& stat : inventory.stats()) {
    if (stat) stats += stat->currentIndex();
  }
  return {{"weapons", inventory.GetTotalStarRank()}, {"stats", stats}};
}

const Command CAMPAIGN("campaign", [](Driver& driver, Arguments& arguments, Json& answer) {
  const int target = ToInt(arguments.TakeAmount("LEVEL"));
  const bool noUpgrades = arguments.TakeFlag("--no-upgrades");
  // 0: as many as it takes.
  const int mostRuns = arguments.TakeFlag("--runs") ? ToInt(arguments.TakeAmount("RUNS")) : 0;
  arguments.Finish();
  Hand hand(driver);
  answer["runs"] = Json::array();
  std::map<int, int> runsOnLevel;
  double idleSince = driver.elapsedSeconds();
  // A run's coins are those that its results and chest paid, so they are counted up to the next run.
  const auto balance = [] { return CoinsController::instance() ? CoinsController::instance()->coins().Get() : 0; };
  int coinsBefore = balance();
  bool isRunOpen = false;
  // The garage is visited once between two runs.
  bool hasShopped = noUpgrades;
  const auto closeLastRun = [&] {
    if (isRunOpen) answer["runs"].back()["coins"] = balance() - coinsBefore;
    isRunOpen = false;
  };

  while (true) {
    const bool hasPlayedEnough = mostRuns > 0 && answer["runs"].size() >= static_cast<size_t>(mostRuns);
    if ((IsCompleted(target) || hasPlayedEnough) && IsOnQuietHub()) return closeLastRun();
    if (GameState() == State::GameRunning && ActiveScreen() == ScreenType::InGame) {
      LevelController* levels = LevelController::instance();
      const bool isTutorial = StateController::GetTutorialState() == StateController::TutorialState::FirstGame;
      const int level = isTutorial ? 0 : levels ? levels->selectedLevelNumber : -1;
      if (++runsOnLevel[level] > MOST_RUNS_ON_A_LEVEL) {
        throw CommandError(fmt::format("level {} is not completed after {} runs", level, MOST_RUNS_ON_A_LEVEL));
      }
      closeLastRun();
      coinsBefore = balance();
      hasShopped = noUpgrades;
      Json power = Power();
      const RunResult result = PlayRun(driver);
      answer["runs"].push_back({{"level", level},
                                {"won", result.won},
                                {"seconds", result.seconds},
                                {"distance", result.distance},
                                {"deathCondition", EnumName(result.deathCondition)},
                                {"coins", 0},
                                {"power", std::move(power)}});
      isRunOpen = true;
      idleSince = driver.elapsedSeconds();
      continue;
    }
    const auto isRunStarted = [] { return GameState() == State::GameRunning && ActiveScreen() == ScreenType::InGame; };
    if (IsOpen("BoosterPopup")) {
      // The roulette: a free spin when there is one, else the run starts without a booster.
      if (TapAny(hand, {"BoosterPopup/Panel/Buttons/FreeSpin", "BoosterPopup/Panel/Buttons/Continue"})) {
        idleSince = driver.elapsedSeconds();
        driver.RunUntil(isRunStarted, 10);
        continue;
      }
    } else if (IsOnQuietHub()) {
      closeLastRun();
      if (!hasShopped && IsCompleted(0)) {
        hasShopped = true;
        const Shopping shopping = Shop(driver, hand);
        if (!answer["runs"].empty()) {
          answer["runs"].back()["bought"] = shopping.bought;
          answer["runs"].back()["spent"] = shopping.spent;
        }
        idleSince = driver.elapsedSeconds();
        continue;
      }
      if (TapAny(hand, {"SagaMapScreen/Content/Play"})) {
        idleSince = driver.elapsedSeconds();
        driver.RunUntil([&] { return isRunStarted() || IsOpen("BoosterPopup") || IsOpen("NicknameInputPopup"); }, 10);
        continue;
      }
    } else if (MoveOn(hand)) {
      idleSince = driver.elapsedSeconds();
    }
    if (driver.elapsedSeconds() - idleSince > LONGEST_IDLE_SECONDS) {
      throw CommandError(fmt::format("stuck on {} for {} s", EnumName(ActiveScreen()), LONGEST_IDLE_SECONDS));
    }
    driver.RunFrames(10);
  }
});

}  // namespace
}  // namespace sv
