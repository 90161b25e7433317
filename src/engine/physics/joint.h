#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace sv {

class Body;

/// Ties the body on its node to another, or without one to the world. It never breaks. It takes hold with the next
/// step, so one that was just added can be set up first, and lets go while it or either body is switched off or gone.
/// `Destroy` only acts at the end of the frame: disable it too, to let go at once.
class Joint : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnFieldsChanged() override { Rejoin(); }
  void OnEnable() override { Wait(); }
  void OnDisable() override;

  Body* connectedBody() const;
  /// By the authored anchors.
  void Connect(Body& other);
  /// With both anchors at one point of the world, such as a contact's.
  void ConnectAt(Body& other, Vec2 worldPoint);

 protected:
  /// The connected body is Box2D's A and the own one its B. Anchors are in their spaces.
  struct Ends {
    b2Body& connected;
    b2Body& own;
    Vec2 connectedAnchor;
    Vec2 anchor;
  };

  /// Fills in a definition and passes it to `Create`.
  virtual void Build(const Ends& ends) = 0;
  void Create(b2JointDef& definition, const Ends& ends);
  /// After a change that a live Box2D joint cannot take.
  void Rejoin();

  /// Null until it takes hold.
  b2Joint* handle = nullptr;
  /// In the connected node's space. Unset, it is wherever the own anchor lies as the joint takes hold.
  std::optional<Vec2> _connectedAnchor;

 private:
  friend class PhysicsWorld;

  void Wait();
  void TryToJoin();

  Ref<Body> _connectedBody;
  /// In the own node's space.
  Vec2 _anchor{0};
  bool _collideConnected = false;
  RosterSeat seat;
};

}  // namespace sv
