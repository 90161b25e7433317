/*
 * Puts arrows at the edge of the display that point to marked level objects out of view.
 * EdgeIndicatorInitializer waits for the level, then copies a template node for each EdgeIndicator
 * it finds and hands the copy's EdgeScreenUI its target, show distance and area through Setup.
 * From then on each EdgeScreenUI works alone: LateUpdate decides whether to go, shrink to nothing
 * or show, and Place puts it on screen. The area travels as viewport corners, because it is
 * measured through the canvas's camera but used through Camera::main().
 */
#include "run/display/edge_indicator.h"

#include "core/helpers/deferred_calls.h"
#include "core/helpers/line_intersections_helper.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/widgets/ui_helper.h"
#include "world/boulder/boulder.h"

namespace sv {
namespace {

constexpr float VIOLATOR_SCALE = 1.5f;
constexpr float VIOLATOR_SECONDS = 0.125f;
constexpr int VIOLATOR_LOOPS = 10;

}  // namespace

SV_COMPONENT(EdgeIndicator);
SV_COMPONENT(EdgeScreenUI);
SV_COMPONENT(EdgeIndicatorInitializer);

void EdgeIndicator::Describe(Fields& fields) {
  fields("type", type);
  fields("showDistance", showDistance);
}

void EdgeScreenUI::Describe(Fields& fields) {
  fields("distanceText", distanceText);
  fields("violator", violator);
  fields("arrow", arrow);
}

void EdgeScreenUI::Setup(const EdgeIndicator& indicatable, const std::array<Vec2, 4>& viewportBounds) {
  target = &indicatable.node();
  showDistance = indicatable.showDistance;
  _viewportBounds = viewportBounds;
}

void EdgeScreenUI::Start() {
  _camera = Camera::main();
  _canvas = Canvas::Of(node());
  _isHidden = true;
}

float EdgeScreenUI::ScaleAt(float distance, float showDistance) {
  return Clamp01(2 * (MIN_SCALE + (1 - MIN_SCALE) * (1 - distance / showDistance)));
}

void EdgeScreenUI::LateUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!target || !boulder || !_camera || !_canvas) return;
  const Vec2 from = boulder->transform().position();
  const Vec2 towards = target->transform().position() - from;
  const float distance = Length(towards);
  if (towards.x < -DISABLE_X_DISTANCE) return node().SetActive(false);
  const Vec2 seen = _camera->WorldToViewport(target->transform().position());
  const bool isInView = seen.x >= 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  // Once in view or past the left edge, it never comes back.
  if (seen.x < 0 || isInView) return node().SetActive(false);
  // Scale 0 hides the arrow but leaves its node active, so LateUpdate keeps running and can show
  // it once the boulder is near enough. Past this line distance is below showDistance, so ScaleAt
  // does not divide by zero.
  if (distance >= showDistance) return transform().SetLocalScale(0);

  std::array<Vec2, 4> corners;
  // The corners are turned back into world points each frame, since a viewport corner lies
  // elsewhere in the world once the camera has moved.
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = _camera->ViewportToWorld(_viewportBounds[i]);
  const std::optional<Vec2> edge = LineIntersectionsHelper::ComputeSideIntersectionOffset(from, towards, corners);
  if (!edge) return transform().SetLocalScale(0);
  Place(towards, distance, *edge);
}

void EdgeScreenUI::Place(Vec2 towards, float distance, Vec2 edgePoint) {
  // The picture has to point up when unturned: a target straight to the right has angle 0 and gets
  // -90.
  if (arrow) arrow->transform().SetRotation(AngleOf(towards) - 90);
  transform().SetPosition(UIHelper::WorldToCanvasPoint(*_camera, edgePoint, *_canvas));
  transform().SetLocalScale(ScaleAt(distance, showDistance));
  // _isHidden falls to false at the first placement and Place does not set it back, so the
  // violator pulses once per arrow, even if the arrow shrinks away and returns. Ten passes of
  // 0.125 s last 1.25 s, and an even number of yoyo passes ends at the starting scale.
  if (_isHidden && violator) {
    Tweens::Scale(*violator, VIOLATOR_SCALE, VIOLATOR_SECONDS).SetLoops(VIOLATOR_LOOPS, Loop::Yoyo);
  }
  _isHidden = false;
  if (distanceText) {
    distanceText->SetText(fmt::format("{}", RoundToInt(distance)) + SVLocalization::GetTranslation("DISTANCE_UNIT"));
  }
}

void EdgeIndicatorInitializer::Describe(Fields& fields) {
  fields("_cannonIndicator", _cannonIndicator);
  fields("_magnetZombieIndicator", _magnetZombieIndicator);
  fields("_chestIndicator", _chestIndicator);
  fields("_cargoIndicator", _cargoIndicator);
}

void EdgeIndicatorInitializer::Start() {
  LevelController* levels = LevelController::instance();
  if (!levels) return;
  // The level may have spawned before this component starts, and its start event would then be
  // missed, so both cases lead to the same deferred Initialize.
  if (levels->hasLevelSpawned) {
    CallNextFrame(*this, [this] { Initialize(); });
    return;
  }
  levels->levelStartEvent.Subscribe(this, [this] {
    // Dropping the subscription inside the handler keeps a later level start from making a second
    // set of arrows.
    if (LevelController* controller = LevelController::instance()) controller->levelStartEvent.Unsubscribe(this);
    CallNextFrame(*this, [this] { Initialize(); });
  });
}

Ref<Node> EdgeIndicatorInitializer::TemplateFor(EdgeIndicator::Type type) const {
  switch (type) {
    case EdgeIndicator::Type::Cargo: return _cargoIndicator;
    case EdgeIndicator::Type::Chest: return _chestIndicator;
    case EdgeIndicator::Type::MagnetZombie: return _magnetZombieIndicator;
    // Both Cannon and None land here.
    default: return _cannonIndicator;
  }
}

void EdgeIndicatorInitializer::Initialize() {
  const LevelController* levels = LevelController::instance();
  const LevelManager* level = levels ? levels->currentLevelManager.get() : nullptr;
  const RectTransform* area = RectTransform::Of(node());
  const Canvas* canvas = Canvas::Of(node());
  if (!level || !area || !canvas || !canvas->camera()) {
    return Log::Error("[EdgeIndicatorInitializer] No level, area or canvas camera: the run shows no edge arrows");
  }
  const Rect bounds = area->worldBounds();
  const Camera& camera = *canvas->camera();
  // The corners go round the rectangle from its minimum, so neighbours in the array share a side.
  const std::array<Vec2, 4> viewport = {
      camera.WorldToViewport(bounds.min), camera.WorldToViewport({bounds.min.x, bounds.max.y}),
      camera.WorldToViewport(bounds.max), camera.WorldToViewport({bounds.max.x, bounds.min.y})};
  for (const EdgeIndicator* indicator : level->node().GetComponentsInChildren<EdgeIndicator>()) {
    const Ref<Node> arrowTemplate = TemplateFor(indicator->type);
    if (!arrowTemplate) {
      Log::Error("[EdgeIndicatorInitializer] No arrow for {}: it is left unmarked", indicator->node().name());
      continue;
    }
    Node& copy = Instantiate(*arrowTemplate, {.parent = &node()});
    copy.SetActive(true);
    EdgeScreenUI& arrow = copy.RequireComponent<EdgeScreenUI>();
    arrow.Setup(*indicator, viewport);
    _indicators.push_back(&arrow);
  }
}

}  // namespace sv
