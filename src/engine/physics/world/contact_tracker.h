#pragma once

#include <map>
#include <memory_resource>
#include <vector>

#include "engine/base/object.h"
#include "engine/physics/world/box2d_bridge.h"

namespace sv {

/// Turns what happens between fixtures during a step into callbacks between colliders after it. It judges only then,
/// so rolling from one edge of a line to the next, or being rebuilt at another size, is no new meeting.
class ContactTracker : public b2ContactListener {
 public:
  ContactTracker();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  /// For every step in which it holds.
  void NoteOverlap(Collider& trigger, Collider& other);
  void Deliver();

 private:
  enum class Phase { Begin, Stay, End };

  struct Key {
    uint32_t first, second;
    bool isOverlap;

    auto operator<=>(const Key&) const = default;
  };

  struct Meeting {
    Key key;
    Ref<Collider> first, second;
    /// Box2D's contacts between the two that touch; for an overlap, whether this step saw it.
    int touches = 0;
    /// As the step left it, whatever callbacks have done since.
    bool isTouching = false;
    bool isNew = true;
    bool wasAnnounced = false;
    bool isQueued = false;
    bool wantsEveryStep = false;
    /// As `first` sees them.
    Vec2 point{0}, normal{0}, relativeVelocity{0};
  };

  Meeting& Queue(Collider& a, Collider& b, bool isOverlap);
  void Queue(Meeting& meeting);
  static void Measure(Meeting& meeting, b2Contact& contact);
  static void MeasureVelocity(Meeting& meeting);
  static void Survey(Meeting& meeting);
  void Settle(Meeting& meeting);
  static void Tell(const Meeting& meeting, Phase phase);

  std::pmr::unsynchronized_pool_resource pool;
  std::pmr::map<Key, Meeting> meetings{&pool};
  /// Those that changed, or that somebody follows step by step. A resting stack costs nothing.
  std::vector<Meeting*> queue, delivering;
};

}  // namespace sv
