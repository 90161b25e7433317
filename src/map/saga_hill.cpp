/*
 * Scrolls the hub's camera along a chain of level anchors and keeps the sky, the selected branch,
 * the cargo sites and the road blocker in step with progress. On each Update a wanted position
 * comes from a camera animation, a drag or the idle physics, and SetCameraPosition fits it to the
 * path. That position decides the focused level, which in turn decides the sky and the soft limits
 * used next time. Setup has to run first, because it links the anchors, works out the padding and
 * places the camera. Level numbers start at 1 and anchor indices at 0, hence the many conversions
 * by one.
 */
#include "map/saga_hill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/scenery/parallax_layer.h"
#include "engine/render/sprite_renderer.h"
#include "map/cargo_drop.h"
#include "run/level_controller.h"
#include "run/levels/simple_level_set.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/event_system_extensions.h"

namespace sv {

SV_COMPONENT(SagaHill);

namespace {

constexpr float SKY_FADE_SECONDS = 0.3f;
constexpr float SPRING_SETTLE_DISTANCE = 0.1f;
constexpr float BRANCH_FOCUS_SPEED = 0.5f;

LevelController* Levels() { return LevelController::instance(); }

bool IsUnlocked(int levelNumber) {
  LevelController* levels = Levels();
  // A completed level was open, whatever an older save lists.
  return levels &&
         (levels->progress().IsLevelUnlocked(levelNumber) || levels->progress().IsLevelCompleted(levelNumber));
}

bool IsCompleted(int levelNumber) {
  LevelController* levels = Levels();
  return levels && levels->progress().IsLevelCompleted(levelNumber);
}

}  // namespace

// The hill.

void SagaHill::HillReference::Describe(Fields& fields) {
  fields("hill", hill);
  fields("sky", sky);
  fields("outline", outline);
  fields("fill", fill);
  fields("contents", contents);
  fields("line", line);
}

SagaHill* SagaHill::instance() { return Global<Ref<SagaHill>>().get(); }

void SagaHill::Describe(Fields& fields) {
  fields("moveableCamera", _moveableCamera);
  fields("levelReferences", _levelReferences);
  fields("hills", _hills);
  fields("sky", _sky);
  fields("skyTransition", _skyTransition);
  fields("blockerTemplate", _blockerTemplate);
  fields("blockerCenterOffset", _blockerCenterOffset);
  fields("blockerLevelOffset", _blockerLevelOffset);
  fields("cargoDrops", cargoDrops);
  fields("nextAreaParticles", _nextAreaParticles);
  fields("lines", _lines);
  fields("topPaddingViewport", _topPaddingViewport);
  fields("leftPadding", _leftPadding);
  fields("rightPadding", _rightPadding);
  fields("rightMostPadding", _rightMostPadding);
  fields("mouseDeceleration", _mouseDeceleration);
  fields("elasticAcceleration", _elasticAcceleration);
  fields("minMouseVY", _minMouseVY);
}

void SagaHill::Validate() {
  if (!_moveableCamera) throw ContentError("the hill needs its moveableCamera");
  if (_levelReferences.empty()) throw ContentError("the hill has no level anchors");
  for (size_t i = 0; i < _levelReferences.size(); ++i) {
    if (!_levelReferences[i]) throw ContentError("level anchor " + std::to_string(i) + " is missing");
  }
  // UpdateIdle adds the spring and takes the braking off in the same step, so only the difference
  // moves the camera. With a spring of 10 and a braking of 12, the speed gained from rest would be
  // braked to 0 again each time.
  if (_elasticAcceleration.x <= _mouseDeceleration.x) {
    throw ContentError("elasticAcceleration.x must exceed mouseDeceleration.x, or the spring never brings it back");
  }
  // The vertical spring starts once the speed is below this value. At 0 a camera at rest would
  // never qualify, since 0 is not less than 0.
  if (_minMouseVY <= 0) throw ContentError("minMouseVY must be above 0, or the height never settles");
}

namespace {

void PutOnLayer(Node& node, Layer layer) {
  node.SetLayer(layer);
  for (Node* child : node.children()) PutOnLayer(*child, layer);
}

}  // namespace

void SagaHill::OnCreate() {
  Global<Ref<SagaHill>>() = this;
  // Only the hill's own camera draws it, and it draws nothing else.
  if (!node().isTemplate()) PutOnLayer(node(), Layer::Named("Hub"));
}

void SagaHill::OnDestroy() {
  // Clears the global only while it still points here, so destroying an old hill does not
  // unregister a newer one.
  if (Global<Ref<SagaHill>>().get() == this) Global<Ref<SagaHill>>() = nullptr;
}

Camera& SagaHill::camera() const { return _moveableCamera->camera(); }

int SagaHill::LevelCount() const {
  LevelController* levels = Levels();
  const int count = levels ? levels->mainLevelSet().GetLevelCount() : 0;
  // Without a controller, or with an empty level set, the anchors stand in for the levels.
  return count > 0 ? count : static_cast<int>(_levelReferences.size());
}

SagaLevelReference* SagaHill::AnchorAt(int index) const {
  if (_levelReferences.empty()) return nullptr;
  const int count = static_cast<int>(_levelReferences.size());
  // Wraps around in both directions: with 10 anchors, index 12 gives anchor 2 and -1 gives anchor
  // 9. The second addition is there because % keeps the sign of a negative index.
  return _levelReferences[((index % count) + count) % count].get();
}

const SagaHill::HillReference& SagaHill::GetHill(int hillIndex) const {
  // Static, so the returned reference stays valid. Callers get an empty hill and an empty sky for
  // an index out of range.
  static const HillReference blank{};
  if (hillIndex < 0 || hillIndex >= static_cast<int>(_hills.size())) return blank;
  return _hills[hillIndex];
}

void SagaHill::Setup() {
  for (size_t i = 0; i < _levelReferences.size(); ++i) {
    // The links are cleared first so that running Setup again does not add them twice.
    _levelReferences[i]->previous.clear();
    _levelReferences[i]->next.clear();
    if (i > 0) _levelReferences[i]->previous.push_back(_levelReferences[i - 1]);
    if (i + 1 < _levelReferences.size()) _levelReferences[i]->next.push_back(_levelReferences[i + 1]);
  }
  // The orthographic size is half the visible height. With a size of 10 and a padding of 0.3, the
  // camera rides 3 units above the path.
  _topPadding = _topPaddingViewport * camera().orthographicSize();

  LevelController* levels = Levels();
  if (!levels) {
    Log::Warning("[SagaHill] No level controller: the hill stays as it is");
    return;
  }
  const SimpleLevelSet& set = levels->mainLevelSet();
  // Lines are handed out only once, even if Setup runs again.
  if (!isSpawnedObjects) {
    size_t taken = 0;
    for (int number = 1; number <= set.GetLevelCount(); ++number) {
      if (!set.IsBranchLevel(number)) continue;
      if (taken >= _lines.size()) {
        Log::Warning("[SagaHill] Branch level {} has no line to draw", number);
        continue;
      }
      // An empty entry still uses up its turn, which keeps the numbering the same as the one
      // LineIndexOf counts.
      const Ref<SpriteRenderer>& line = _lines[taken++];
      if (!line) continue;
      line->SetSortingOrder(GetNextLevelHillSortingOrder(number) - 1);
      line->node().SetActive(true);
      _lineReferences.push_back({line, IsCompleted(number)});
    }
    isSpawnedObjects = true;
  }
  // Both lists must be filled before UpdateDisplay, which places the blocker from them.
  _branchLevels = set.GetBranchLevels();
  _mergeLevels = set.GetMergeLevels();
  UpdateDisplay();

  const int selected = levels->selectedLevelIndex();
  const int focus = selected >= 0 ? selected : levels->lastUnlockedLevelNumber() - 1;
  // Setting both to the same level keeps UpdateIdle from taking the opening position for a change
  // of branch.
  _focusedLevelIndex = _focusedBranchIndex = focus;
  if (SagaLevelReference* anchor = AnchorAt(focus)) {
    // Relies on the hard limits that UpdateDisplay has just worked out.
    SetCameraPosition(anchor->position() + Vec2(0, _topPadding));
  }
}

void SagaHill::UpdateDisplay() {
  UpdateCargoDrops();
  UpdateCameraLimits();
  UpdateBlockerPositions();
}

void SagaHill::ResetVelocity() { _mouseVX = _mouseVY = 0; }

void SagaHill::ResetSnapBackTimer() { _timeOfLastInput = Time::time(); }

std::vector<SagaLevelReference*> SagaHill::GetCenteredReferences(int numToGet) const {
  const Vec2 camera = _moveableCamera->unmodifiedPosition;
  std::vector<SagaLevelReference*> sorted;
  sorted.reserve(_levelReferences.size());
  for (const Ref<SagaLevelReference>& anchor : _levelReferences) sorted.push_back(anchor.get());
  // The stable sort keeps anchors at equal distance in path order.
  std::stable_sort(sorted.begin(), sorted.end(), [&](SagaLevelReference* a, SagaLevelReference* b) {
    return SqrLength(a->position() - camera) < SqrLength(b->position() - camera);
  });
  // Asking for more than there are returns all anchors, and a negative number returns none.
  if (numToGet < static_cast<int>(sorted.size())) sorted.resize(std::max(numToGet, 0));
  return sorted;
}

// Returns one anchor for each branch near x, namely the branch's closest in x. Anchors count as
// one branch when GetFirstLevelInBranch gives the same anchor for them.
std::vector<SagaLevelReference*> SagaHill::GetBranches(float x, bool unlockedLevelsOnly) const {
  LevelController* levels = Levels();
  std::vector<SagaLevelReference*> candidates;
  for (const Ref<SagaLevelReference>& anchor : _levelReferences) {
    if (std::abs(anchor->position().x - x) >= BRANCH_SEARCH_RADIUS) continue;
    if (unlockedLevelsOnly && levels) {
      const std::vector<int> area = levels->mainLevelSet().GetLevelsInArea(anchor->index + 1);
      // An area counts as open when its first level is. Without a controller this filter does not
      // apply.
      if (area.empty() || !IsUnlocked(area[0])) continue;
    }
    candidates.push_back(anchor.get());
  }
  std::vector<SagaLevelReference*> branches;
  // Each round takes the branch of the last candidate, picks its closest anchor and removes the
  // whole branch, so the list shrinks until it is empty.
  while (!candidates.empty()) {
    SagaLevelReference* first = candidates.back()->GetFirstLevelInBranch();
    SagaLevelReference* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
      if ((*it)->GetFirstLevelInBranch() != first) continue;
      const float distance = std::abs((*it)->position().x - x);
      if (distance < best) best = distance, chosen = *it;
    }
    std::erase_if(candidates, [&](SagaLevelReference* c) { return c->GetFirstLevelInBranch() == first; });
    if (chosen) branches.push_back(chosen);
  }
  return branches;
}

// Finds the stretch of path around p.x, starting from the closest anchor, and returns the padded
// point on it. With anchors at x 0, 10 and 20, a p.x of 4 that starts from 20 steps back to 10,
// settles on the stretch from 0 to 10 and uses t = 0.4. Before the first anchor or after the last,
// it returns that anchor's own padded position.
Vec2 SagaHill::GetLerpedPosition(Vec2 p, const SagaLevelReference& closest) const {
  const SagaLevelReference* a = &closest;
  const SagaLevelReference* from = nullptr;
  const SagaLevelReference* to = nullptr;
  while (!from) {
    if (p.x < a->position().x) {
      if (a->previous.empty()) return a->position() + Vec2(0, _topPadding);
      const SagaLevelReference* before = a->previous[0].get();
      if (p.x < before->position().x) {
        // Walks back along the first predecessor until the stretch contains p.x. There is no such
        // walk to the right, so callers should pass an anchor near p.
        a = before;
        continue;
      }
      from = before, to = a;
    } else {
      if (a->next.empty()) return a->position() + Vec2(0, _topPadding);
      to = a->next[0].get();
      // Where the path forks, the full distance to p decides which way to follow, not x alone.
      for (const Ref<SagaLevelReference>& next : a->next) {
        if (SqrLength(next->position() - p) < SqrLength(to->position() - p)) to = next.get();
      }
      from = a;
    }
  }
  // The clamp holds the result at the far anchor if p.x lies beyond it.
  const float t = Clamp01(InverseLerp(from->position().x, to->position().x, p.x));
  return Lerp(from->position(), to->position(), t) + Vec2(0, _topPadding);
}

// A junction can lead to several hills, so the highest sorting order among them counts. Lines and
// the blocker are layered relative to it.
int SagaHill::GetNextLevelHillSortingOrder(int level) const {
  int order = std::numeric_limits<int>::min();
  LevelController* levels = Levels();
  if (!levels || !levels->mainLevelSet().HasLevel(level)) return order;
  for (int next : levels->mainLevelSet().GetNode(level).next) {
    const SagaLevelReference* anchor = AnchorAt(next - 1);
    if (!anchor) continue;
    const HillReference& hill = GetHill(anchor->hillIndex);
    if (!hill.hill) continue;
    if (const Renderer* renderer = hill.hill->GetComponent<Renderer>())
      order = std::max(order, renderer->sortingOrder());
  }
  return order;
}

void SagaHill::SetCameraPosition(Vec2 target) {
  float x = target.x, y = target.y;
  // Dropping the speed at a hard limit keeps a glide from pushing on against the edge.
  if (x < _hardCameraLimits.x) x = _hardCameraLimits.x, _mouseVX = 0;
  if (x > _hardCameraLimits.y) x = _hardCameraLimits.y, _mouseVX = 0;
  if (!_levelReferences.empty() && x < _levelReferences.front()->position().x) {
    // Left of the first anchor there is no path to follow, so the height stays level with that
    // anchor.
    y = _levelReferences.front()->position().y + _topPadding;
  } else {
    const std::vector<SagaLevelReference*> branches = GetBranches(x, false);
    if (!branches.empty()) {
      // The height may lie anywhere between the lowest and the highest branch at this x. With
      // branches at 12 and 18, a y of 15 stays and a y of 25 becomes 18. With a single branch both
      // bounds are equal, which pins the camera to the path.
      float low = std::numeric_limits<float>::infinity(), high = -low;
      for (const SagaLevelReference* branch : branches) {
        const float height = GetLerpedPosition({x, y}, *branch).y;
        low = std::min(low, height), high = std::max(high, height);
      }
      y = Clamp(y, low, high);
    }
    // With no anchor near, the height stays as it is.
  }
  _moveableCamera->SetPosition({x, y});
}

// The hard limits span the whole path and always hold. The soft right limit follows progress: it
// ends at the last level of the focused area until that level is completed, and then at the
// nearest junction ahead that is not.
void SagaHill::UpdateCameraLimits() {
  if (_levelReferences.empty()) return;
  const float left = _levelReferences.front()->position().x + _leftPadding;
  float right = _levelReferences.back()->position().x;
  if (LevelController* levels = Levels()) {
    const SimpleLevelSet& set = levels->mainLevelSet();
    if (set.HasLevel(_focusedLevelIndex + 1)) {
      const std::vector<int> area = set.GetLevelsInArea(_focusedLevelIndex + 1);
      if (!area.empty() && IsCompleted(area.back())) {
        // Stays infinite when no open junction is left ahead; the hard limit then stops the
        // camera.
        right = std::numeric_limits<float>::infinity();
        for (const LevelNode& junction : set.GetBranchMergeLevelsAfter(_focusedLevelIndex + 1)) {
          if (IsCompleted(junction.levelNumber)) continue;
          if (const SagaLevelReference* anchor = AnchorAt(junction.levelIndex())) {
            right = std::min(right, anchor->position().x);
          }
        }
      } else if (!area.empty()) {
        if (const SagaLevelReference* anchor = AnchorAt(area.back() - 1)) right = anchor->position().x;
      }
    }
  }
  _softCameraLimits = {left, right + _rightPadding};
  _hardCameraLimits = {left, _levelReferences.back()->position().x + _rightMostPadding};
  // Puts the wide limits back each time. UpdateIdle narrows them again as long as its snap-back
  // condition holds.
  _tempSoftCameraLimits = _hardCameraLimits;
}

// Gives the height the vertical spring pulls towards: the path of the branch whose anchor is
// nearest in height. With no branch near x, it returns y itself, so the spring has nothing to do.
float SagaHill::PathHeight(float x, float y) const {
  const std::vector<SagaLevelReference*> branches = GetBranches(x, false);
  if (branches.empty()) return y;
  const SagaLevelReference* nearest = branches.front();
  for (const SagaLevelReference* branch : branches) {
    if (std::abs(branch->position().y + _topPadding - y) < std::abs(nearest->position().y + _topPadding - y)) {
      nearest = branch;
    }
  }
  return GetLerpedPosition({x, y}, *nearest).y;
}

// Moves the untouched camera one step: glide, spring and braking for each axis, then the choice of
// a branch once it is nearly still.
void SagaHill::UpdateIdle(float& x, float& y, float dt) {
  // The snap back starts only after a pause without dragging, and not while something such as a
  // reward swap has set canSnapBack to false.
  if (canSnapBack && Time::time() - _timeOfLastInput > DURATION_TO_SNAP_BACK &&
      (x < _softCameraLimits.x || x > _softCameraLimits.y)) {
    _tempSoftCameraLimits = _softCameraLimits;
    _isElasticX = true;
  }

  if (_mouseVX != 0 || _isElasticX) {
    const float left = _tempSoftCameraLimits.x, right = _tempSoftCameraLimits.y;
    // Remembers the side before the step, so that crossing the limit can be noticed after it.
    const bool wasLeft = x<left, wasRight = x> right;
    if (_isElasticX) {
      if (wasLeft) _mouseVX += _elasticAcceleration.x * dt;
      if (wasRight) _mouseVX -= _elasticAcceleration.x * dt;
    }
    // Braking that exceeds the speed stops the camera instead of reversing it: at a braking of 10
    // and a step of 0.1, a speed of 0.8 becomes 0.
    if (_mouseDeceleration.x * dt > std::abs(_mouseVX)) {
      _mouseVX = 0;
    } else {
      _mouseVX -= _mouseDeceleration.x * dt * Sign(_mouseVX);
      const float next = x + _mouseVX * dt;
      // An ordinary glide stops dead at the limits. Only the spring may move the camera outside
      // them, on its way back.
      if (!_isElasticX) {
        if (next <= left) {
          x = left, _mouseVX = 0;
        } else if (next >= right) {
          x = right, _mouseVX = 0;
        } else {
          x = next;
        }
      } else if (wasLeft && next > left) {
        // The spring has carried the camera over the limit, so it lands exactly on it and the
        // spring ends.
        x = left, _mouseVX = 0, _isElasticX = false;
      } else if (wasRight && next < right) {
        x = right, _mouseVX = 0, _isElasticX = false;
      } else {
        x = next;
      }
    }
  }

  if (_isElasticY) {
    const float h = PathHeight(x, y);
    if (std::abs(h - y) > SPRING_SETTLE_DISTANCE) {
      const float before = h - y;
      _mouseVY += _elasticAcceleration.y * Sign(before) * dt;
      y += _mouseVY * dt;
      // A changed sign means the step went past the path. Landing on it here keeps the spring from
      // swinging to and fro.
      if (Sign(h - y) != Sign(before)) y = h, _mouseVY = 0, _isElasticY = false;
    } else {
      y = h, _mouseVY = 0, _isElasticY = false;
    }
  } else {
    if (_mouseDeceleration.y * dt > std::abs(_mouseVY)) {
      _mouseVY = 0;
    } else {
      _mouseVY -= _mouseDeceleration.y * dt * Sign(_mouseVY);
      y += _mouseVY * dt;
    }
    // Once the vertical glide is slow enough, the spring takes over and draws the camera to the
    // path.
    if (std::abs(_mouseVY) < _minMouseVY) _isElasticY = true;
  }

  LevelController* levels = Levels();
  // Branches are settled only when the camera has almost come to rest, so scrolling past a branch
  // does not select it.
  if (!_isElasticX && std::abs(_mouseVX) < BRANCH_FOCUS_SPEED && std::abs(_mouseVY) < BRANCH_FOCUS_SPEED &&
      _focusedLevelIndex != _focusedBranchIndex && levels) {
    const SimpleLevelSet& set = levels->mainLevelSet();
    if (!set.HasLevel(_focusedLevelIndex + 1) || !set.HasLevel(_focusedBranchIndex + 1) ||
        set.IsSameBranch(_focusedLevelIndex + 1, _focusedBranchIndex + 1)) {
      // Moving within a branch only updates the remembered level; the player's selection is left
      // alone.
      _focusedBranchIndex = _focusedLevelIndex;
    } else {
      const std::vector<int> ends = levels->progress().GetEndBranchesOfLevel(_focusedLevelIndex + 1, true);
      if (ends.empty()) {
        // Nothing ahead is open yet: the focused level stands for its branch and the selection stays.
        _focusedBranchIndex = _focusedLevelIndex;
      } else {
        // Remembered before the camera sets off, so that arriving on this branch is not taken for
        // another change. The list holds level numbers, hence the minus one.
        _focusedBranchIndex = ends[0] - 1;
        levels->SetSelectedLevel(ends[0]);
        EventBranchSelected.Raise();
        StartRoutine(MoveCameraToIndexBySpeed(ends[0] - 1));
      }
    }
  }
}

// Picks one source for the wanted position, in order of priority: a running animation, a press, a
// release, a held drag, and the idle physics last.
void SagaHill::Update() {
  // Starts from the position without shake, or the shake would add up over time.
  Vec2 target = _moveableCamera->unmodifiedPosition;
  if (_isCameraAnimating) {
    target = _animationCameraPosition;
  } else if (Input::WasMousePressed(0)) {
    ResetVelocity();
    _mouseDownPosition = Input::mousePosition();
    _cameraDownPosition = target;
    _prevDelta = Vec2(0);
    _isElasticX = _isElasticY = false;
    // A press that begins on the interface starts no drag, and the held and released cases below
    // then ignore it.
    _didMouseDown = !EventSystemExtensions::IsTouchOverUIObject();
    _lastMouseVelocity.clear();
  } else if (Input::WasMouseReleased(0)) {
    if (_didMouseDown) {
      Vec2 sum{0};
      for (Vec2 sample : _lastMouseVelocity) sum += sample;
      // Averaging the last few samples evens out a jerky final frame. The sign is turned because
      // the camera moves against the finger.
      const Vec2 average = _lastMouseVelocity.empty() ? Vec2(0) : sum / static_cast<float>(_lastMouseVelocity.size());
      _mouseVX = -average.x, _mouseVY = -average.y;
      _lastMouseVelocity.clear();
      _didMouseDown = false;
      _isElasticX = target.x < _tempSoftCameraLimits.x || target.x > _tempSoftCameraLimits.y;
      _isElasticY = false;
    }
  } else if (Input::IsMouseHeld(0)) {
    if (_didMouseDown) {
      const Vec2 screen = Display::size();
      const Vec2 d = (Input::mousePosition() - _mouseDownPosition) / screen;
      const float size = camera().orthographicSize();
      // Converts a share of the screen to world units. With a size of 10 and an aspect of 2 the
      // view is 40 units wide, so dragging across a quarter of it moves the camera by 10.
      // Vertically only the size counts, so the camera covers half the finger's way.
      const Vec2 w{d.x * 2 * size * camera().aspect(), d.y * size};
      // Measured from where the drag began and not from the last frame, so rounding and clamping
      // do not build up.
      target = _cameraDownPosition - w;
      // A frame without elapsed time gives no sample, since its speed would mean dividing by zero.
      if (Time::deltaTime() > 0) _lastMouseVelocity.push_back((w - _prevDelta) / Time::deltaTime());
      if (static_cast<int>(_lastMouseVelocity.size()) > DRAG_FRAME_HISTORY) {
        _lastMouseVelocity.erase(_lastMouseVelocity.begin());
      }
      _prevDelta = w;
      _timeOfLastInput = Time::time();
    }
  } else {
    UpdateIdle(target.x, target.y, Time::deltaTime());
  }
  // The order matters from here on: the focus needs the new position, and both the sky and the
  // limits need the new focus.
  SetCameraPosition(target);
  UpdateFocusedLevel();
  UpdateSkySprites();
  UpdateCameraLimits();
}

void SagaHill::UpdateFocusedLevel() {
  if (_levelReferences.empty()) return;
  const Vec2 camera = _moveableCamera->unmodifiedPosition;
  SagaLevelReference* nearest = _levelReferences.front().get();
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<SagaLevelReference>& anchor : _levelReferences) {
    // Compares with the padded anchors, because the camera rides that far above the path.
    const float distance = SqrLength(anchor->position() + Vec2(0, _topPadding) - camera);
    if (distance < best) best = distance, nearest = anchor.get();
  }
  // A locked level cannot take the focus; the last unlocked one keeps it while the player looks
  // ahead.
  if (nearest->index == _focusedLevelIndex || !IsUnlocked(nearest->index + 1)) return;
  _focusedLevelIndex = nearest->index;
  if (_focusedBranchIndex == -1) _focusedBranchIndex = _focusedLevelIndex;
  EventFocusedLevelChange.Raise(_focusedLevelIndex);
}

void SagaHill::UpdateSkySprites() {
  // One fade at a time. A hill reached during a fade is picked up afterwards, because
  // _currentHillIndex has not changed yet.
  if (_isTransitioning || !_sky || !_skyTransition) return;
  const SagaLevelReference* focused = AnchorAt(_focusedLevelIndex);
  if (!focused || focused->hillIndex == _currentHillIndex) return;
  _currentHillIndex = focused->hillIndex;
  const Sprite sky = GetHill(_currentHillIndex).sky;
  if (!_sky->sprite()) {
    // The first sky of the visit shows at once.
    _sky->SetSprite(sky);
    return;
  }
  _isTransitioning = true;
  _skyTransition->SetSprite(sky);
  // The new sky starts transparent on top of the old one and fades in.
  _skyTransition->SetColor(Color(1, 1, 1, 0));
  _skyTransition->node().SetActive(true);
  ParallaxLayer* transition = _skyTransition.get();
  Tweens::To(
      *transition, [transition] { return transition->color(); },
      [transition](Color color) { transition->SetColor(color); }, Color::White(), SKY_FADE_SECONDS)
      .OnComplete(
          [this, sky] {
            // The base takes the new sky before the overlay is hidden, so the old one does not
            // flash up.
            _sky->SetSprite(sky);
            _skyTransition->node().SetActive(false);
            _isTransitioning = false;
          },
          this);
}

Routine SagaHill::MoveCameraToIndexBySpeed(int levelIndex) {
  Log::Info("[SagaHill] Moving camera to index by speed");
  const SagaLevelReference* anchor = AnchorAt(levelIndex);
  if (!anchor) co_return;
  const float dx = _moveableCamera->unmodifiedPosition.x - anchor->position().x;
  if (dx == 0) co_return;
  // The camera covers 32 units a second, but takes at most one second. For 16 units it moves for
  // 0.5 seconds, and the wait below adds 0.375.
  const float duration = std::min(1.0f, std::abs(dx) / 32);
  co_await StartRoutine(MoveCameraToIndex(levelIndex, duration));
  co_await Seconds(std::max(0.25f, 0.75f * duration));
}

// Tweens only the stored animation position. Update reads it while the flag is set, so the move
// still passes through the limits and the path in SetCameraPosition, and input is ignored
// meanwhile.
Routine SagaHill::MoveCameraToIndex(int levelIndex, float duration, Ease /*ease*/) {
  const SagaLevelReference* anchor = AnchorAt(levelIndex);
  if (!anchor) co_return;
  // Drops any leftover glide, which would otherwise resume when the animation ends.
  ResetVelocity();
  _isCameraAnimating = true;
  _animationCameraPosition = _moveableCamera->unmodifiedPosition;
  const Vec2 to = anchor->position() + Vec2(0, _topPadding);
  Tweens::To(
      *this, [this] { return _animationCameraPosition; }, [this](Vec2 at) { _animationCameraPosition = at; }, to,
      duration);
  co_await Seconds(duration);
  _isCameraAnimating = false;
}

// Cargo and the road blocker.

void SagaHill::UpdateCargoDrops() {
  // Sites passed earlier are marked once for this hill; later deliveries are played by DropCargo.
  // The flag is set only after a controller was found, so a call without one can be repeated.
  if (_hasCargoInitialized) return;
  LevelController* levels = Levels();
  if (!levels) return;
  const SimpleLevelSet& set = levels->mainLevelSet();
  int ordinal = 0;
  for (int number = 1; number <= set.GetLevelCount(); ++number) {
    if (!set.GetLevel(number).isCargoDropoff) continue;
    // Counts each drop-off level, also those skipped below, so that the number keeps matching the
    // place in cargoDrops.
    const int k = ordinal++;
    if (number - 1 > levels->lastUnlockedLevelNumber() - 1) continue;
    if (k >= static_cast<int>(cargoDrops.size()) || !cargoDrops[k]) {
      Log::Warning("[SagaHill] Drop-off level {} has no site on the hill", number);
      continue;
    }
    cargoDrops[k]->SetDropped();
  }
  _hasCargoInitialized = true;
}

int SagaHill::LineIndexOf(int levelNumber) const {
  LevelController* levels = Levels();
  if (!levels) return -1;
  const SimpleLevelSet& set = levels->mainLevelSet();
  if (levelNumber < 1 || levelNumber > set.GetLevelCount() || !set.IsBranchLevel(levelNumber)) return -1;
  // Setup hands the lines out to the branch levels in order, so a level's line is its ordinal among them.
  int ordinal = 0;
  for (int number = 1; number < levelNumber; ++number) {
    if (set.IsBranchLevel(number)) ++ordinal;
  }
  return ordinal;
}

// A level with a line has its blocker on that line, and after is then ignored. Otherwise the
// blocker stands beside the anchor, to its right or left.
Vec2 SagaHill::BlockerPosition(int levelNumber, bool after) const {
  const int i = levelNumber - 1;
  const int line = LineIndexOf(levelNumber);
  if (line >= 0 && line < static_cast<int>(_lines.size()) && _lines[line]) {
    return _lines[line]->transform().position() + Vec2(_blockerCenterOffset, 0);
  }
  const SagaLevelReference* anchor = AnchorAt(i);
  const Vec2 at = anchor ? anchor->position() : Vec2(0);
  return at + Vec2(_blockerCenterOffset + (after ? _blockerLevelOffset : -_blockerLevelOffset), 0);
}

void SagaHill::UpdateBlockerPositions() {
  if (!_blockerTemplate) return;
  std::vector<const LevelNode*> junctions;
  junctions.reserve(_branchLevels.size() + _mergeLevels.size());
  for (const LevelNode& node : _branchLevels) junctions.push_back(&node);
  for (const LevelNode& node : _mergeLevels) junctions.push_back(&node);
  for (const LevelNode* junction : junctions) {
    // Looks for the first junction whose first following level is still locked, with branch levels
    // before merge levels. The loop ends there, so at most one blocker is created.
    if (junction->next.empty() || IsUnlocked(junction->next[0])) continue;
    if (!_blockers.empty()) {
      _blockerLevels[0] = junction->levelNumber;
      return;
    }
    SpriteRenderer& blocker = Instantiate(*_blockerTemplate, {.parent = _blockerTemplate->node().parent()});
    // One above the hills that follow, so the blocker is drawn in front of them.
    blocker.SetSortingOrder(GetNextLevelHillSortingOrder(junction->levelNumber) + 1);
    _blockers.push_back(&blocker);
    _blockerLevels.push_back(junction->levelNumber);
    // A junction with fewer than two ways in is blocked behind its level; one where paths join is
    // blocked in front of it.
    blocker.transform().SetPosition(BlockerPosition(junction->levelNumber, junction->previous.size() < 2));
    blocker.node().SetActive(true);
    return;
  }
}

// Fades out the first blocker whose recorded level is unlocked. It does not wait for the
// one-second fade but returns after the next frame.
Routine SagaHill::MoveBlocker() {
  for (size_t i = 0; i < _blockerLevels.size(); ++i) {
    if (_blockerLevels[i] < 0 || !IsUnlocked(_blockerLevels[i])) continue;
    if (SpriteRenderer* blocker = _blockers[i].get()) {
      Tweens::To(
          *blocker, [blocker] { return blocker->color().a; }, [blocker](float a) { blocker->SetAlpha(a); }, 0.0f, 1.0f)
          .OnComplete([blocker] { blocker->node().SetActive(false); }, blocker);
    }
    SoundManager::PlaySound("blockerswipe", false);
    // Marks the entry as done, so another call neither fades it nor plays the sound again.
    _blockerLevels[i] = -1;
    break;
  }
  co_await NextFrame();
}

Routine SagaHill::PlayNewAreaParticles(int index) {
  const SagaLevelReference* anchor = AnchorAt(index);
  if (anchor && _nextAreaParticles) {
    const Vec2 p = anchor->position();
    const float baseRotation = _nextAreaParticles->transform().rotation();
    for (int i = 0; i < 10; ++i) {
      // Ten copies spread evenly from 15 units left of the anchor to 15 units right of it, about
      // 3.3 apart.
      const Vec2 at = p + Vec2(Lerp(-15.0f, 15.0f, i / 9.0f), -2);
      Node& copy =
          Instantiate(*_nextAreaParticles,
                      {.parent = &node(), .position = at, .rotation = baseRotation + Random::Range(-30.0f, 30.0f)});
      copy.SetActive(true);
    }
  }
  // Waits even when there was nothing to play, so callers get the same pause either way.
  co_await Seconds(1);
}

// Plays the delivery for a newly unlocked level and finishes with it. A level that is no drop-off,
// or has no site, costs only one frame.
Routine SagaHill::DropCargo(int unlockedLevelIndex) {
  LevelController* levels = Levels();
  const int number = unlockedLevelIndex + 1;
  if (!levels || !levels->mainLevelSet().HasLevel(number) || !levels->mainLevelSet().GetLevel(number).isCargoDropoff) {
    co_await NextFrame();
    co_return;
  }
  const int ordinal = levels->mainLevelSet().GetCargoLevelIndex(number);
  if (ordinal < 0 || ordinal >= static_cast<int>(cargoDrops.size()) || !cargoDrops[ordinal]) {
    Log::Warning("[SagaHill] Drop-off level {} has no site on the hill", number);
    co_await NextFrame();
    co_return;
  }
  // The site runs the animation as its own routine, and this one waits for it to end.
  co_await cargoDrops[ordinal]->StartRoutine(cargoDrops[ordinal]->PlayDropCargoAnimation());
}

}  // namespace sv
