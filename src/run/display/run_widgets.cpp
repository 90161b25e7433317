/*
 * Runs the small displays of a run: a distance counter, a best-distance line, combo phrases,
 * damage numbers, a race sign and sliding bars. Each finds what it needs through its node or the
 * global controllers; the distance counter and the line then follow the boulder frame by frame,
 * skipping frames without one. Combo phrases and bars instead wait for a Show call and animate
 * through tweens, stopping the old ones first so that two never pull at one node. Their nodes'
 * active state doubles as the "is showing" state, so whatever ends an animation must also switch
 * the node off.
 */
#include "run/display/run_widgets.h"

#include "core/helpers/deferred_calls.h"
#include "core/helpers/number_format.h"
#include "core/tunables/variables.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "run/course/level_manager.h"
#include "run/display/in_game_screen.h"
#include "run/level_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"
#include "ui/widgets/match_world_to_canvas.h"
#include "world/boulder/boulder.h"
#include "world/boulder/camera_follow.h"
#include "world/boulder/controls/controls_text.h"

namespace sv {
namespace {

constexpr float COMBO_GROW_SECONDS = 0.5f;
constexpr float COMBO_HOLD_SECONDS = 2;
constexpr float COMBO_PARTICLE_DELAY = 1;

// Null while no bars exist; set in OnCreate and cleared in OnDestroy.
BlackBars* bars = nullptr;

Boulder* Player() { return Boulder::Instance(); }

}  // namespace

SV_COMPONENT(DistanceText);
SV_COMPONENT(BestScoreLine);
SV_COMPONENT(ComboText);
SV_COMPONENT(DamageMover);
SV_COMPONENT(RaceText);
SV_COMPONENT(BlackBars);

void DistanceText::Start() {
  _text = node().GetComponent<Label>();
  // Read once, so the start point must be settled by now; without a controller, distances count
  // from x = 0.
  if (const LevelController* levels = LevelController::instance()) _startX = levels->startPoint().x;
}

void DistanceText::LateUpdate() {
  const Boulder* boulder = Player();
  if (!_text || !boulder) return;
  // Rounded down and held at zero behind the start: from a start at x = -5, a boulder at 7.9 has
  // come 12.9 and shows 12.
  const int metres = std::max(0, FloorToInt(boulder->transform().position().x - _startX));
  _text->SetText(ToCommaString(metres) + SVLocalization::GetTranslation("DISTANCE_UNIT"));
}

void BestScoreLine::Describe(Fields& fields) {
  fields("stopCopyDistance", stopCopyDistance);
  fields("disableDistance", disableDistance);
}

void BestScoreLine::Start() {
  const auto ui = UIController::instance();
  if (!ui) return Log::Warning("UIController has not been initialized.");
  if (const auto screen = ui->screenInGame(); screen && screen->bestDistanceIndicator) {
    // The indicator on the screen tracks this node, so it is given its target before it is
    // switched on.
    screen->bestDistanceIndicator->worldObject = &node();
    screen->bestDistanceIndicator->node().SetActive(true);
  }
  if (const Boulder* boulder = Player()) {
    transform().SetPosition({transform().position().x, boulder->transform().position().y});
  }
}

void BestScoreLine::Update() {
  const Boulder* boulder = Player();
  if (!boulder) return;
  const Vec2 line = transform().position();
  const Vec2 player = boulder->transform().position();
  // Follows the boulder's height only while far ahead. With the default 30, a line at x = 100
  // follows until the boulder reaches x = 70, then keeps its last height.
  if (line.x > player.x + stopCopyDistance) transform().SetPosition({line.x, player.y});
  // Without the variable the line goes as soon as the boulder passes it. Switching off its own
  // node also ends these updates.
  if (player.x > line.x + (disableDistance ? disableDistance->Value() : 0)) node().SetActive(false);
}

void ComboText::Describe(Fields& fields) {
  fields("inGameScreen", inGameScreen);
  fields("text", text);
  fields("particles", particles);
}

bool ComboText::isShowing() const { return text && text->node().activeSelf(); }

// Pays the coins at once, not when the phrase ends. The label grows for 0.5 s, starts to shrink at
// 2 s and is switched off at 2.5 s; until then isShowing stays true and further calls are turned
// away.
void ComboText::Show(const std::string& phrase, int coins, bool showParticles) {
  if (!text || isShowing()) return;
  if (inGameScreen && inGameScreen->controlsText && inGameScreen->controlsText->isShown()) return;
  Node& label = text->node();
  label.SetActive(true);
  std::string shown = phrase;
  if (coins > 0) {
    // The amount joins the phrase only when there is a wallet to pay it into, so the text does not
    // promise coins that were not given.
    if (CoinsController* wallet = CoinsController::instance()) {
      shown += " " + wallet->activeCurrencySpriteString() + std::to_string(coins);
      wallet->AddRewardCoins(coins, CoinsController::RewardCoinSource::Combo);
    }
  }
  text->SetText(shown);
  // Clears leftover tweens before the scale is reset; killing them any later would also stop the
  // ones started below.
  Tweens::Kill(label);
  label.transform().SetLocalScale(0);
  Tweens::Scale(label, 1, COMBO_GROW_SECONDS).SetEase(Ease::InCirc);
  if (showParticles && particles) {
    CallInSeconds(*this, COMBO_PARTICLE_DELAY, [this] {
      // Checked again because the particle system may have gone during the one-second wait.
      if (particles) particles->Play();
    });
  }
  Tweens::Scale(label, 0, COMBO_GROW_SECONDS).SetDelay(COMBO_HOLD_SECONDS).OnComplete([&label] {
    label.SetActive(false);
  });
}

void DamageMover::Describe(Fields& fields) {
  fields("text", text);
  fields("color", color);
}

// Resets all the flight state, so a number that is switched off and on again starts a new jump
// from wherever its node then stands.
void DamageMover::OnEnable() {
  lifeTime = 0;
  initPosition = transform().position();
  velocity = {Random::Range(-3.0f, 3.0f), UP_VELOCITY};
  isFlyingToCorner = false;
  if (CameraFollow* follow = CameraFollow::Instance()) _camera = &follow->cam();
  // Stays at the (1, 1) corner of the viewport when there is no in-game screen to give the
  // counter's place.
  viewportTarget = Vec2(1);
  if (const auto ui = UIController::instance()) {
    if (const auto screen = ui->screenInGame()) viewportTarget = screen->GetGoalCounterViewport();
  }
}

void DamageMover::SetDamage(int damage) {
  if (text) text->SetText(std::to_string(damage));
}

void DamageMover::Update() {
  const float dt = Time::deltaTime();
  if (!isFlyingToCorner) {
    const Vec2 old = velocity;
    // Moves by the velocity from before this frame's gravity; the squared term adds the gravity
    // within the frame.
    transform().SetPosition(transform().position() + old * dt + Vec2(0.5f, GRAVITY / 2) * dt * dt);
    velocity.y += GRAVITY * dt;
    // The top of the jump: 15 / 60 = 0.25 s, which is UP_DURATION. Changing the velocity or
    // gravity without that constant makes the flight begin early or late, with a jump in position.
    // From here initPosition means the top, not the spawn place.
    if (velocity.y < 0) {
      initPosition = transform().position();
      isFlyingToCorner = true;
    }
  } else {
    // Share of the flight done, by age: at 0.625 s it is (0.625 - 0.25) / 0.75 = 0.5, halfway to
    // the counter.
    const float t = Clamp01((lifeTime - UP_DURATION) / (TOTAL_LIFETIME - UP_DURATION));
    // Worked out anew each frame, since the camera moves while the counter stays put on the
    // screen. Without a camera the number hangs at the top of its jump.
    const Vec2 target = _camera ? _camera->ViewportToWorld(viewportTarget) : initPosition;
    transform().SetPosition(initPosition + (target - initPosition) * t);
  }
  // The gradient is read backwards, from its end at birth to its start at one second.
  if (text) text->SetColor(color.Evaluate(1 - lifeTime));
  // Tested after the move, so the last frame still draws the number on its target.
  if (lifeTime >= TOTAL_LIFETIME) node().SetActive(false);
  lifeTime += dt;
}

void RaceText::Describe(Fields& fields) { fields("zombieNameDisplay", zombieNameDisplay); }

void RaceText::Start() {
  if (!zombieNameDisplay) return;
  const LevelManager* level = node().GetComponentInParent<LevelManager>();
  // The name stays empty when no level manager lies above this node or it has no tag.
  const std::string name = level && level->enemyTag ? level->enemyTag->text() : "";
  zombieNameDisplay->SetText(name + " challenges you to a RACE!");
}

BlackBars* BlackBars::instance() { return bars; }

void BlackBars::Describe(Fields& fields) {
  fields("top", top);
  fields("bottom", bottom);
  fields("slideDuration", slideDuration);
}

void BlackBars::OnCreate() { bars = this; }

void BlackBars::OnDestroy() {
  // A newer instance may already have registered itself; only the current one may clear the
  // pointer.
  if (bars == this) bars = nullptr;
}

void BlackBars::Start() {
  // Show may have run first and moved the bars off to the sides; reading them again here would
  // take those places for the rest positions.
  if (!_hasRestPositions) {
    if (top) _topAnchoredPosition = top->anchoredPosition();
    if (bottom) _bottomAnchoredPosition = bottom->anchoredPosition();
    _hasRestPositions = true;
  }
  node().SetActive(false);
}

float BlackBars::CanvasWidth() const {
  const Canvas* canvas = node().GetComponentInParent<Canvas>();
  const RectTransform* rect = canvas ? RectTransform::Of(canvas->node()) : nullptr;
  return rect ? rect->width() : 1300;
}

// Top enters from the right and bottom from the left, each starting one canvas width from its rest
// position.
void BlackBars::Show() {
  if (!top || !bottom) return;
  if (!_hasRestPositions) {
    _topAnchoredPosition = top->anchoredPosition();
    _bottomAnchoredPosition = bottom->anchoredPosition();
    _hasRestPositions = true;
  }
  node().SetActive(true);
  const float width = CanvasWidth();
  top->SetAnchoredPosition(_topAnchoredPosition + Vec2(width, 0));
  bottom->SetAnchoredPosition(_bottomAnchoredPosition - Vec2(width, 0));
  Tweens::Kill(top->node());
  Tweens::Kill(bottom->node());
  // Unscaled, so slow motion does not stretch the slide.
  UiTweens::AnchoredMove(top->node(), _topAnchoredPosition, slideDuration).Unscaled();
  UiTweens::AnchoredMove(bottom->node(), _bottomAnchoredPosition, slideDuration).Unscaled();
}

void BlackBars::Hide() {
  if (!top || !bottom) return;
  const float width = CanvasWidth();
  Tweens::Kill(top->node());
  Tweens::Kill(bottom->node());
  // Each bar leaves on the side opposite to where it came in, so it keeps its direction across the
  // screen.
  UiTweens::AnchoredMove(top->node(), _topAnchoredPosition - Vec2(width, 0), slideDuration).Unscaled();
  // Both slides last equally long, so the end of this one is enough to switch the node off.
  UiTweens::AnchoredMove(bottom->node(), _bottomAnchoredPosition + Vec2(width, 0), slideDuration)
      .Unscaled()
      .OnComplete([this] { node().SetActive(false); }, this);
}

}  // namespace sv
