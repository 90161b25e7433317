/*
 * Draws the level's course as a small line on the display and moves markers over it during the
 * run. Initialize does the groundwork: it copies the map points, sums the lengths between them,
 * measures the course's box and the map's area, then places the line, the start and the flags.
 * Update waits for that to succeed, then moves the markers and recolours the line each frame.
 * WorldToLinePoint carries positions from the course's box into the map's area, and FractionAt
 * turns an x into a share of the course's length for the colours.
 */
#include "run/display/map_line_drawer.h"

#include <limits>

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "run/course/level_checkpoint.h"
#include "run/course/level_manager.h"
#include "run/course/map_info.h"
#include "run/level_controller.h"
#include "world/boulder/boulder.h"

namespace sv {

void MapInfo::Describe(Fields& fields) { fields("mapPoints", mapPoints); }

SV_COMPONENT(MapLineDrawer);

void MapLineDrawer::Describe(Fields& fields) {
  fields("_camera", _camera);
  fields("_lineRenderer", _lineRenderer);
  fields("_viewportMin", _viewportMin);
  fields("_viewportMax", _viewportMax);
  fields("_mapOffset", _mapOffset);
  fields("_startPoint", _startPoint);
  fields("_flagPoint", _flagPoint);
  fields("_playerPosition", _playerPosition);
  fields("_enemyPosition", _enemyPosition);
  fields("_doomwallPosition", _doomwallPosition);
  fields("_doomwallColor", _doomwallColor);
  fields("alphaMultiplier", alphaMultiplier);
}

// Each axis is scaled on its own, so the course fills the area whatever its proportions. With a
// course from x 0 to 1000 and an area from 10 to 20, x 250 lands at 12.5 before the offset.
Vec2 MapLineDrawer::WorldToLinePoint(Vec2 p) const {
  return {Lerp(_worldMin.x, _worldMax.x, InverseLerp(_pointsMin.x, _pointsMax.x, p.x)) + _mapOffset.x,
          Lerp(_worldMin.y, _worldMax.y, InverseLerp(_pointsMin.y, _pointsMax.y, p.y)) + _mapOffset.y};
}

Vec2 MapLineDrawer::WorldToOnLinePoint(float x) const {
  for (size_t i = 1; i < _worldPositions.size(); ++i) {
    const Vec2 from = _worldPositions[i - 1], to = _worldPositions[i];
    // Only a stretch that runs left to right can hold x, and the first such stretch wins.
    if (from.x < x && x < to.x) return WorldToLinePoint(Lerp(from, to, InverseLerp(from.x, to.x, x)));
  }
  return Vec2(OFF_THE_MAP);
}

float MapLineDrawer::FractionAt(float x) const {
  for (size_t i = 0; i + 1 < _worldPositions.size(); ++i) {
    const Vec2 from = _worldPositions[i], to = _worldPositions[i + 1];
    if (!(from.x < x && x < to.x)) continue;
    // Points (0, 0), (30, 40) and (90, 120) have cumulative distances 0, 50 and 150. An x of 60 is
    // halfway along the second stretch, so along is 100 and the share 0.67.
    const float along = Lerp(_cumulativeDistances[i], _cumulativeDistances[i + 1], InverseLerp(from.x, to.x, x));
    return _cumulativeDistances.back() > 0 ? along / _cumulativeDistances.back() : 0;
  }
  return -1;
}

void MapLineDrawer::Initialize() {
  const LevelController* levels = LevelController::instance();
  const LevelManager* level = levels ? levels->currentLevelManager.get() : nullptr;
  if (!level || !level->mapInfo.hasMapPoints()) return;
  if (!_camera || !_lineRenderer) return Log::Error("[MapLineDrawer] It needs its camera and its line");
  const std::vector<Ref<Node>>& points = level->mapInfo.mapPoints;
  const size_t count = points.size();
  _worldPositions.assign(count, Vec2(0));
  _cumulativeDistances.assign(count, 0);
  for (size_t j = 0; j < count; ++j) {
    if (!points[j]) {
      Log::Error("Missing map point! Regenerate level {}", level->node().name());
      continue;
    }
    _worldPositions[j] = points[j]->transform().position();
    if (j > 0)
      _cumulativeDistances[j] = _cumulativeDistances[j - 1] + Distance(_worldPositions[j - 1], _worldPositions[j]);
  }
  _pointsMin = Vec2(std::numeric_limits<float>::infinity());
  _pointsMax = Vec2(-std::numeric_limits<float>::infinity());
  for (const Vec2& point : _worldPositions) {
    _pointsMin = {std::min(_pointsMin.x, point.x), std::min(_pointsMin.y, point.y)};
    _pointsMax = {std::max(_pointsMax.x, point.x), std::max(_pointsMax.y, point.y)};
  }
  // The box and the area must be known before the WorldToLinePoint calls below. The area is
  // measured once, so the drawing keeps its place in the view as long as _camera stays still.
  _worldMin = _camera->ViewportToWorld(_viewportMin);
  _worldMax = _camera->ViewportToWorld(_viewportMax);
  _mapPositions.clear();
  for (const Vec2& point : _worldPositions) _mapPositions.push_back(WorldToLinePoint(point));
  _mapColor = level->mapColor;

  _lineRenderer->SetGradient({.keys = {{0, Faded(Color::Black())}, {1, Faded(Color::Black())}}, .isStepped = true});
  _lineRenderer->SetWorldSpace(true);
  _lineRenderer->SetPoints(_mapPositions);
  if (points.front() && _startPoint) _startPoint->transform().SetPosition(WorldToLinePoint(_worldPositions.front()));
  for (const Ref<LevelCheckpoint>& checkpoint : level->checkpoints) {
    if (!checkpoint || !_flagPoint) continue;
    // _flagPoint serves twice: its copies mark the checkpoints, and the node itself moves to the
    // finish below.
    Node& flag = Instantiate(*_flagPoint, {.parent = &node()});
    flag.transform().SetPosition(WorldToOnLinePoint(checkpoint->transform().position().x));
    checkpoints.push_back(&flag);
  }
  if (points.back() && _flagPoint) _flagPoint->transform().SetPosition(WorldToLinePoint(_worldPositions.back()));

  if (Boulder* boulder = Boulder::Instance()) _boulder = &boulder->node();
  if (level->isRace()) {
    _enemyBoulder = level->eBoulder;
    if (!_enemyBoulder) {
      Log::Error("Level is set as race but does not have an enemy boulder reference: {}", level->node().name());
    }
  }
  // Set before the event, so listeners already find the map initialized.
  isInitialized = true;
  EventInitialize.Raise();
}

void MapLineDrawer::Update() {
  if (!isInitialized || !StateController::IsGameRunning() || !_boulder) return;
  if (_enemyBoulder && _enemyPosition) {
    _enemyPosition->transform().SetPosition(WorldToLinePoint(_enemyBoulder->transform().position()));
  }
  float avalanche = -1;
  if (_doomwall) {
    const float x = _doomwall->transform().position().x;
    // The avalanche counts by its x alone and is put on the line, while the boulders keep their
    // own height and can leave it.
    if (_doomwallPosition) _doomwallPosition->transform().SetPosition(WorldToOnLinePoint(x));
    avalanche = FractionAt(x);
  }
  const Vec2 boulder = _boulder->transform().position();
  if (_playerPosition) _playerPosition->transform().SetPosition(WorldToLinePoint(boulder));
  const float player = FractionAt(boulder.x);

  Gradient gradient{.isStepped = true};
  const Color black = Faded(Color::Black());
  // A stepped key colours the line up to its own position, so the keys must go from left to right,
  // and the order of player and avalanche picks the case. With the avalanche at 0.2 and the player
  // at 0.5, the line has the avalanche's colour up to 0.2, the map colour up to 0.5 and black
  // beyond.
  if (avalanche < 0) {
    gradient.keys = {{player, Faded(_mapColor)}, {1, black}};
  } else if (player < avalanche) {
    gradient.keys = {{avalanche, Faded(_doomwallColor)}, {1, black}};
  } else {
    gradient.keys = {{avalanche, Faded(_doomwallColor)}, {player, Faded(_mapColor)}, {1, black}};
  }
  _lineRenderer->SetGradient(gradient);
}

}  // namespace sv
