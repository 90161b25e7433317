/*
 * Declares the map component that owns the level anchors, the areas, the lines, the blockers and
 * the cargo drops, together with the state of the camera that moves over them. Level buttons reach
 * it through `instance()`, colour themselves from the area returned by `GetHill`, and project
 * their anchors through `camera()`. Dragging and coasting share one set of members: the drag flag,
 * the two velocity floats and the soft and hard limits. Camera moves that run over time are
 * declared as `Routine`s, with `isCameraAnimating()` exposing the matching flag.
 */
#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "map/moveable_camera.h"
#include "map/saga_level_reference.h"

namespace sv {

class Camera;
class CargoDrop;
class ParallaxLayer;
class SpriteRenderer;
// Only forward declared, yet `_branchLevels` and `_mergeLevels` hold it by value. Code that
// creates or destroys a `SagaHill` therefore needs the full definition in view first.
struct LevelNode;

/// The scrolling hill of level nodes, one anchor a level, grouped into areas that each have a sky and colours.
class SagaHill : public Component {
 public:
  static constexpr float DURATION_TO_SNAP_BACK = 3.0f;
  static constexpr int DRAG_FRAME_HISTORY = 10;
  /// How far from an x the anchors that decide the height there may lie.
  static constexpr float BRANCH_SEARCH_RADIUS = 30;

  // One area of the map. Level buttons that are not locked take `fill` and `outline` from here, so
  // changing either recolours the buttons as well.
  struct HillReference {
    void Describe(Fields& fields);
    Ref<Node> hill;
    Sprite sky;
    Color outline, fill, contents, line;
  };
  struct LineReference {
    Ref<SpriteRenderer> line;
    bool isUnlocked = false;
  };

  // Can be null, so callers test the result before they use it, as the level buttons do.
  static SagaHill* instance();

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void Setup();
  void UpdateDisplay();
  void SetCameraPosition(Vec2 target);
  void ResetVelocity();
  Routine MoveCameraToIndexBySpeed(int levelIndex);
  Routine MoveCameraToIndex(int levelIndex, float duration, Ease ease = Ease::OutQuad);
  Routine DropCargo(int unlockedLevelIndex);
  Routine MoveBlocker();
  Routine PlayNewAreaParticles(int index);
  std::vector<SagaLevelReference*> GetCenteredReferences(int numToGet) const;
  // Only ever raises the flag that `isDragging()` reports; calling it again during the same drag
  // changes nothing.
  void SetMouseDragged() { _didMouseDown = true; }
  void ResetSnapBackTimer();
  std::vector<SagaLevelReference*> GetBranches(float x, bool unlockedLevelsOnly) const;
  Vec2 GetLerpedPosition(Vec2 actualPosition, const SagaLevelReference& closest) const;
  int GetNextLevelHillSortingOrder(int level) const;
  void UpdateCargoDrops();
  void UpdateBlockerPositions();
  void UpdateCameraLimits();

  Camera& camera() const;
  // Dereferences the handle without a test, so `_moveableCamera` must be assigned before anything
  // calls this.
  MoveableCamera& moveableCamera() const { return *_moveableCamera; }
  // Hands out the member itself and not a copy, so a caller must not hold iterators across a
  // change to the list.
  const std::vector<Ref<SagaLevelReference>>& levelReferences() const { return _levelReferences; }
  const std::vector<HillReference>& hills() const { return _hills; }
  /// The area's colours; white for an index without one.
  const HillReference& GetHill(int hillIndex) const;
  const std::vector<LineReference>& lines() const { return _lineReferences; }
  int focusedLevelIndex() const { return _focusedLevelIndex; }
  // Starts at -1, which is no valid index, whereas the focused level starts at 0.
  int focusedBranchIndex() const { return _focusedBranchIndex; }
  bool isCameraAnimating() const { return _isCameraAnimating; }
  bool isDragging() const { return _didMouseDown; }
  Vec2 velocity() const { return {_mouseVX, _mouseVY}; }
  Vec2 softCameraLimits() const { return _softCameraLimits; }
  Vec2 hardCameraLimits() const { return _hardCameraLimits; }
  const std::vector<int>& blockerLevels() const { return _blockerLevels; }
  const std::vector<Ref<SpriteRenderer>>& blockers() const { return _blockers; }

  bool canSnapBack = false;
  std::vector<Ref<CargoDrop>> cargoDrops;
  Event<int> EventFocusedLevelChange;
  /// Resting on another branch selected its end.
  Event<> EventBranchSelected;

 private:
  int LevelCount() const;
  SagaLevelReference* AnchorAt(int index) const;
  /// The entry of `_lines` given to a branch level; -1 for a level that does not branch.
  int LineIndexOf(int levelNumber) const;
  Vec2 BlockerPosition(int levelNumber, bool after) const;
  void UpdateFocusedLevel();
  void UpdateSkySprites();
  void UpdateIdle(float& x, float& y, float dt);
  float PathHeight(float x, float y) const;

  Ref<MoveableCamera> _moveableCamera;
  std::vector<Ref<SagaLevelReference>> _levelReferences;
  std::vector<HillReference> _hills;
  Ref<ParallaxLayer> _sky, _skyTransition;
  // -1 matches no entry of `_hills`, so until an area is chosen this differs from every real
  // index.
  int _currentHillIndex = -1;
  bool _isTransitioning = false;

  Ref<SpriteRenderer> _blockerTemplate;
  float _blockerCenterOffset = 0, _blockerLevelOffset = 0;
  std::vector<LevelNode> _branchLevels, _mergeLevels;
  std::vector<Ref<SpriteRenderer>> _blockers;
  std::vector<int> _blockerLevels;
  bool _hasCargoInitialized = false;
  Ref<Node> _nextAreaParticles;

  std::vector<Ref<SpriteRenderer>> _lines;
  std::vector<LineReference> _lineReferences;

  float _topPaddingViewport = 0.15f;
  float _leftPadding = -10, _rightPadding = 10, _rightMostPadding = 10;
  Vec2 _mouseDeceleration{30, 30};
  Vec2 _elasticAcceleration{120, 60};
  float _minMouseVY = 1;

  std::vector<Vec2> _lastMouseVelocity;
  Vec2 _mouseDownPosition{0}, _cameraDownPosition{0}, _prevDelta{0};
  float _topPadding = 0;
  float _timeOfLastInput = 0;
  // Kept as two floats and joined into one vector by `velocity()`.
  float _mouseVX = 0, _mouseVY = 0;
  bool _didMouseDown = false;
  bool _isElasticX = false, _isElasticY = false;
  Vec2 _softCameraLimits{0}, _tempSoftCameraLimits{0}, _hardCameraLimits{0};
  int _focusedLevelIndex = 0, _focusedBranchIndex = -1;
  bool _isCameraAnimating = false;
  Vec2 _animationCameraPosition{0};
  bool isSpawnedObjects = false;
};

}  // namespace sv
