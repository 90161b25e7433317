#pragma once

#include <optional>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace sv {

class DrawList;

/// From back to front.
enum class SortingLayer { Sky, Backdrop, Scenery, Ground, Default, Effects, Foreground, UI };

/// Which side of the `SpriteMask`s a renderer shows on.
enum class Masking { None, Inside, Outside };

/// Something that cameras draw: by sorting layer, then by order, then in the order they first woke.
/// A subclass that overrides `Describe`, `OnEnable`, `OnDisable`, `OnReparented` or `OnWatchedMove` calls this class's
/// as well.
class Renderer : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnReparented() override;
  void OnWatchedMove() override;

  /// Adds the picture to a list whose view is already set. It must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;
  /// False saves the sorting and drawing of what cannot reach into this part of the world.
  virtual bool MayShowIn(const Rect& /*area*/) { return true; }
  /// The upright world rectangle that all it draws lies in (`Rect::Nothing()` when it draws nothing), so that a group
  /// can tell at a glance that none of its members shows; none when it cannot tell. One that gives it calls
  /// `BoundsChanged` whenever they change other than by its node moving.
  virtual std::optional<Rect> WorldBounds() { return std::nullopt; }
  /// An overlay is drawn once, after all cameras, with the world measured in screen pixels.
  virtual bool isOverlay() const { return false; }

  int sortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }
  Masking masking() const { return _masking; }
  /// A lower key is drawn earlier. No two are equal.
  uint64_t sortingKey() const;

  /// For a host that walks its tree: draws those of its members that sit on this node.
  void DrawMembersOn(const Node& place, DrawList& list);

 protected:
  /// What becomes of the renderers on this node and below it.
  enum class Role {
    /// Nothing: they are sorted with all others.
    Single,
    /// They are its `members`, for it to draw.
    Group,
    /// The same, and it is never a member itself. For a canvas.
    Host,
  };

  explicit Renderer(Role role = Role::Single, SortingLayer layer = SortingLayer::Default)
      : _sortingLayer(layer), role(role) {}

  Roster<Renderer>& members() { return memberRoster; }
  /// Tells the group that it is in, if any.
  void BoundsChanged();
  /// A group's: one of its members has moved, changed what it shows, joined or left.
  virtual void OnMembersChanged() {}

 private:
  void Reseat();
  Renderer* FindContainer() const;

  SortingLayer _sortingLayer;
  int _order = 0;
  Masking _masking = Masking::None;

  friend class Stage;

  Role role;
  uint32_t serial = 0;
  Roster<Renderer>* roster = nullptr;
  /// The group or host whose member it is.
  Renderer* container = nullptr;
  /// It watches its transform, so that the stage or its group learns of every move. Not in a canvas.
  bool isWatching = false;
  /// Whether it has moved or changed since the stage last looked at it. One that has not may rest in the stage's
  /// cells, marked idle among its renderers, until it does.
  bool isUnsettled = true;
  bool isResting = false;
  /// Where it rests.
  Rect restingBounds;
  /// The stage's last look into the cells that found it.
  uint32_t lastLook = 0;
  RosterSeat seat;
  Roster<Renderer> memberRoster;
};

}  // namespace sv
