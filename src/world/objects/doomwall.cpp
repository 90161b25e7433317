/*
 * Keeps the avalanche on the boulder's tail by rewriting its position every frame: Update first
 * matches the boulder's height, then advances at the speed worked out the frame before, then works
 * out the speed for the next one. Start sets the opening gap and ties the win and revive events to
 * the two methods that shift the avalanche in one jump. AvalancheRumble turns the gap along x
 * between wall and boulder into a volume, and DoomwallInstantDestroy turns a trigger entry into
 * the boulder's death.
 */
#include "world/objects/doomwall.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/death_condition.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {

SV_COMPONENT(Doomwall);
SV_COMPONENT(DoomwallInstantDestroy);
SV_COMPONENT(AvalancheRumble);

void Doomwall::Describe(Fields& fields) {
  fields("lm", lm);
  fields("startDelay", startDelay);
  fields("rightBehindPlayerXOffset", rightBehindPlayerXOffset);
  fields("freezeAvalanche", freezeAvalanche);
  fields("doomwallMoveSpeed", doomwallMoveSpeed);
  fields("checkpointModifier", checkpointModifier);
  fields("snow", snow);
  fields("grass", grass);
  fields("graveyard", graveyard);
  fields("cherryblossom", cherryblossom);
  fields("desert", desert);
  fields("greenice", greenice);
  fields("lava", lava);
}

void Doomwall::Start() {
  // The player must be found before the wall is placed: without one, PlayerX falls back to the
  // wall's own x, and the wall would step back from wherever it stands.
  if (Boulder* boulder = Boulder::Instance()) player = boulder->node();
  SetTheme();
  SetPositionAwayFromPlayer();
  if (StateController::isFirstGame()) node().SetActive(false);
  if (player) initPosOfPlayer = player->transform().position();
  if (LevelController* levels = LevelController::instance()) {
    levels->playerWinEvent.Subscribe(this, &Doomwall::SetRightBehindPlayer);
    levels->playerReviveEvent.Subscribe(this, &Doomwall::SetPositionAwayFromPlayer);
  }
}

// Drops both subscriptions made in Start, so that the events do not call into a destroyed wall.
void Doomwall::OnDestroy() {
  if (LevelController* levels = LevelController::instance()) {
    levels->playerWinEvent.Unsubscribe(this);
    levels->playerReviveEvent.Unsubscribe(this);
  }
}

void Doomwall::SetTheme() {
  // A level manager set in the fields wins; the parents are searched only when there is none.
  // Without either, no skin is shown and ActualSpeedCalc leaves the speed at 0.
  if (!lm) lm = node().GetComponentInParent<LevelManager>();
  if (!lm) return;
  if (lm->goal == LevelGoal::Race) node().SetActive(false);
  Ref<Node> skin;
  switch (lm->theme) {
    case LevelManager::Theme::Snow:
    case LevelManager::Theme::SnowSunset: skin = snow; break;
    case LevelManager::Theme::GreenHills: skin = grass; break;
    case LevelManager::Theme::Scrapyard: skin = graveyard; break;
    case LevelManager::Theme::GreenIceHills: skin = greenice; break;
    case LevelManager::Theme::CherryBlossoms: skin = cherryblossom; break;
    case LevelManager::Theme::SandyDesert: skin = desert; break;
    case LevelManager::Theme::Lava: skin = lava; break;
    default: break;
  }
  // Skins are only switched on here, never off, so they have to start out inactive. A theme
  // without a case shows none.
  if (skin) skin->SetActive(true);
}

// Without a player this gives the wall's own x, so each gap measured from it is 0 and the distance
// tests fail.
float Doomwall::PlayerX() const { return player ? player->transform().position().x : transform().position().x; }

void Doomwall::SetX(float x) { transform().SetPosition({x, transform().position().y}); }

void Doomwall::Update() {
  StayOnY();
  Move();
  ActualSpeedCalc();
}

void Doomwall::StayOnY() {
  if (!StateController::IsGameRunning() || !player) return;
  transform().SetPosition({transform().position().x, player->transform().position().y});
}

void Doomwall::Move() {
  // Runs down from the first Update, whether or not the game is running. At exactly 0 the wall
  // still waits.
  startDelay -= Time::deltaTime();
  // An empty tank must not leave a run that never ends.
  const Boulder* boulder = Boulder::Instance();
  const bool isStranded = boulder && boulder->motor().isFuelEmpty();
  // A stranded boulder overrides both the freeze and the wait for the player to get going, but not
  // the start delay.
  if (startDelay >= 0 || (!isStranded && (!HasPlayerMoved20Units() || freezeAvalanche))) return;
  // The wall may roll over the boulder and on, up to 100 units past it: with the boulder at x 200
  // it halts at 300.
  if (transform().position().x >= PlayerX() + MAX_LEAD) return;
  transform().Translate(transform().right() * actualSpeed * Time::deltaTime());
}

// The factors multiply. With a base of 10, a gap of 60, a streak of 3, two checkpoints at 0.1 each
// and a level modifier of 1, the base doubles to 20, the streak makes it 60 and the checkpoints
// 72.
void Doomwall::ActualSpeedCalc() {
  if (!lm) return;
  float base = doomwallMoveSpeed ? doomwallMoveSpeed->Value() : 0;
  // Once SetToInitPos has set wasRevived, the wall no longer doubles its speed to catch up.
  if (PlayerX() - transform().position().x > AWAY_DISTANCE && !wasRevived) base *= 2;
  // Without a level controller, streak and checkpoints count as 0, which turns both of their
  // factors into 1.
  const LevelController* levels = LevelController::instance();
  const float streak = levels ? static_cast<float>(levels->sessionWinStreak) : 0;
  const float checkpoints = levels ? static_cast<float>(levels->checkpointsPassed) : 0;
  const float perCheckpoint = checkpointModifier ? checkpointModifier->Value() : 0;
  actualSpeed = lm->doomwallSpeedMod * base * (streak / 1.5f + 1) * (perCheckpoint * checkpoints + 1);
}

// Not remembered between frames: a boulder that started at x 5 counts as moved only while it is
// beyond 25, unless it has fired a weapon.
bool Doomwall::HasPlayerMoved20Units() const {
  const Boulder* boulder = Boulder::Instance();
  return (boulder && boulder->hasFiredWeapon) || PlayerX() > initPosOfPlayer.x + START_DISTANCE;
}

// Also records the new place in initPos, so SetToInitPos returns to the latest of these
// placements, not necessarily to the first.
void Doomwall::SetPositionAwayFromPlayer() {
  SetX(PlayerX() - AWAY_DISTANCE);
  initPos = transform().position();
}

// With an offset of 8, a gap of 30 closes by a jump of 22, while a gap of 5 is left alone.
void Doomwall::SetRightBehindPlayer() {
  if (PlayerX() - transform().position().x > rightBehindPlayerXOffset) SetX(PlayerX() - rightBehindPlayerXOffset);
}

// Within 11 units nothing happens at all, not even the freeze, so a wall that close keeps coming.
void Doomwall::CheckPlayerAndFreeze() {
  if (PlayerX() - transform().position().x <= FREEZE_DISTANCE) return;
  freezeAvalanche = true;
  SetRightBehindPlayer();
}

void Doomwall::SetToInitPos() {
  transform().SetPosition(initPos);
  wasRevived = true;
}

void Doomwall::DisableInstantDestroy() {
  // Inactive children are searched too, so the killer is found even while its node is switched
  // off.
  auto* killer = node().GetComponentInChildren<DoomwallInstantDestroy>(Include::Inactive);
  if (!killer) return;
  // Destroying waits for the end of the frame.
  killer->SetEnabled(false);
  Destroy(*killer);
}

void AvalancheRumble::Describe(Fields& fields) {
  fields("source", source);
  fields("maxVolume", maxVolume);
  fields("loudDistance", loudDistance);
  fields("silentDistance", silentDistance);
}

void AvalancheRumble::Validate() {
  // Keeps the divisor in Update above 0.
  if (silentDistance <= loudDistance) throw std::runtime_error("silentDistance must lie beyond loudDistance");
}

void AvalancheRumble::Update() {
  if (!_wall) _wall = node().GetComponentInParent<Doomwall>();
  const Boulder* boulder = Boulder::Instance();
  float target = 0;
  if (_wall && boulder && !boulder->dead && StateController::IsGameRunning()) {
    const float gap = boulder->transform().position().x - _wall->transform().position().x;
    // With the default distances and volume, a gap of 26.5 is halfway and gives 0.4. The clamp
    // holds full volume when the wall has passed the boulder and the gap is negative.
    target = maxVolume * (1 - Clamp01((gap - loudDistance) / (silentDistance - loudDistance)));
  }
  // Unscaled time lets the fade go on while the game's time is stopped. At 60 frames a second a
  // step is 0.025, so going from 0.8 to silence takes about half a second.
  const float step = FADE * Time::unscaledDeltaTime();
  source->SetVolume(Clamp(target, source->volume() - step, source->volume() + step));
  source->SetMute(!SoundManager::isEnabled() || Time::timeScale() == 0);
}

void DoomwallInstantDestroy::Describe(Fields& fields) {
  fields("playHaptic", playHaptic);
  fields("delayAfterExplosion", delayAfterExplosion);
  fields("normalDeathCondition", normalDeathCondition);
  fields("zombieWallDeathCondition", zombieWallDeathCondition);
}

void DoomwallInstantDestroy::OnEntered(Collider& other) {
  // Looks only at the node that entered, so a collider on a node without a Boulder component kills
  // nothing.
  Boulder* boulder = other.node().GetComponent<Boulder>();
  if (!boulder) return;
  boulder->SetDead(playHaptic, delayAfterExplosion, didHitZombieWall ? zombieWallDeathCondition : normalDeathCondition);
}

}  // namespace sv
