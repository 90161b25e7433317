#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class b2Body;

namespace sv {

enum class BodyType {
  Dynamic,
  /// Pushes and is never pushed. It keeps whatever velocity it is given; without one it goes where its node goes.
  Kinematic,
  Static
};

/// Gives its node mass and motion. The colliders on the node and below it, down to the next body, are its shape.
///
/// In step and contact callbacks the node is where the body is; for the rest of the frame it is eased between the last
/// two steps. Moving the node, or one above it, teleports the body. A dynamic body below another moves on its own.
/// Deactivating the node brings it to rest. A number that is not finite is refused with a warning. Box2D moves nothing
/// by more than 2 m or a quarter turn in a step, which is 100 m/s and 4500 degrees a second.
class Body : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER - 2;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnReparented() override;
  void OnWatchedMove() override {
    if (this != movingItsNode) Wake();
  }

  BodyType type() const { return _type; }
  void SetType(BodyType type);
  /// Off, it keeps its velocity for later, and neither it nor its colliders and joints take part in anything.
  bool simulated() const { return _simulated; }
  void SetSimulated(bool simulated);
  bool isAwake() const;

  /// The true pose, at any point of the frame.
  Vec2 position();
  /// Not wrapped into any range.
  float rotation();
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);

  Vec2 velocity() const;
  float speed() const { return Length(velocity()); }
  /// Degrees a second, counter-clockwise.
  float spin() const;
  void SetVelocity(Vec2 velocity);
  void SetSpin(float degreesPerSecond);

  /// A force or torque lasts for the next step; an impulse acts at once. Only a dynamic body feels them.
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  void AddTorque(float torque);
  void AddTorqueImpulse(float impulse);

  /// Whatever the type and the colliders are. They only decide how it is spread.
  float mass() const { return _mass; }
  void SetMass(float mass);
  /// In metres along the body's own axes. Until it is set, the middle of the solid colliders.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 center);
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);

  /// On or in the nearest of its colliders; its position when it has none.
  Vec2 ClosestPoint(Vec2 point);

 private:
  friend class Collider;
  friend class Joint;
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position{0};
    float rotation = 0;

    bool operator==(const Pose&) const = default;
  };

  /// The nearest enabled body on the node or above it.
  static Body* Around(const Node* node);

  /// The body whose pose is being written to its node, while it is. The body itself is among those that the passes
  /// visit, and its colliders on that node move with it; the node is worked out again before the write ends, so what
  /// moves it next is heard of as usual.
  static inline const Body* movingItsNode = nullptr;

  /// Whether the body moves the node, rather than the node the body.
  bool leadsNode() const { return _simulated && (_type == BodyType::Dynamic || hasOwnMotion); }
  Pose nodePose() const;
  bool Accepts(bool isSound, const char* what) const;
  void Set(float& field, float value, const char* what);

  void TakeSeat();
  void RegroupBelow();
  void ApplyFields();
  void ApplyMass();
  void NoteOwnMotion();
  void Teleport(Pose pose);
  /// Back among the bodies that the passes around the steps visit.
  void Wake();

  void FollowNode();
  /// The same, for the passes around the steps. One that goes where its node goes can wait for the true pose.
  void NoteJump() {
    if (leadsNode()) FollowNode();
  }
  void MoveNode(float stepFraction);
  /// Asleep, with its node where it was left and nothing left to ease: no pass around the steps has work for it.
  bool isResting() const;
  void BeforeStep();
  void AfterStep();

  // What every pass over the bodies reads comes first.
  b2Body* handle = nullptr;
  uint32_t seenRevision = 0;
  BodyType _type = BodyType::Dynamic;
  bool _simulated = true;
  /// Kinematic, with a velocity that it was given.
  bool hasOwnMotion = false;
  /// Kinematic, and going through this step at the speed of the body above.
  bool isCarried = false;
  /// The node was last left at `current`, which `previous` equals.
  bool isSettled = false;
  Pose previous, current;
  /// What the node was last given, and what it made of that after rounding.
  Pose written, shown;
  /// The node as the last step left it, which the next one begins by putting back.
  Pose stepPose;
  Transform::Snapshot stepSnapshot;

  float _mass = 1;
  std::optional<Vec2> _centerOfMass;
  float _drag = 0;
  float _angularDrag = 0.05f;
  float _gravityScale = 1;
  bool _fixedRotation = false;
  /// For something fast that must not pass through other moving bodies. Nothing passes through static ones.
  bool _continuous = false;
  /// Off, this body and all those below it pass through each other, as a ragdoll's limbs do.
  bool _selfCollision = true;

  Ref<Body> carrier;
  /// The outermost body around this one that has no self-collision.
  Ref<Body> family;
  /// Given while inactive, to start with.
  Vec2 firstVelocity{0};
  float firstSpin = 0;
  RosterSeat seat;
};

}  // namespace sv
