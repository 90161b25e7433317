/*
 * Gathers contacts and overlaps while a step runs and turns them into callbacks once it is over.
 * Two colliders share one Meeting for contacts and another for overlaps; the Box2D events and
 * NoteOverlap update its touches and queue it. Deliver surveys all queued meetings before it
 * settles the first, because callbacks may move or remove what the others are about to measure.
 * Settle then picks begin, stay or end, erases what is over and queues again what needs a look
 * next step.
 */
#include "engine/physics/world/contact_tracker.h"

#include "engine/base/faults.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

// Visits the collider's own node and then its body's, if that is another. The count is taken
// beforehand, so a component added by a callback is not visited in this round.
template <class Visit>
void ForEachListener(const Collider& collider, Visit visit) {
  const auto visitNode = [&](const Node& node) {
    // By index: a callback may add components.
    for (size_t i = 0, count = node.components().size(); i < count; ++i) {
      Component& component = *node.components()[i];
      if (component.componentType().hearsContacts) visit(component);
    }
  };
  const Body* body = collider.body();
  visitNode(collider.node());
  if (body && &body->node() != &collider.node()) visitNode(body->node());
}

bool WantsEveryStep(const Collider& collider) {
  bool wants = false;
  ForEachListener(collider, [&](const Component& listener) { wants |= listener.componentType().hearsLastingContacts; });
  return wants;
}

template <class Argument>
void Call(const Collider& collider, void (Component::*callback)(Argument&), Argument& argument) {
  ForEachListener(collider, [&](Component& listener) {
    // Asked just before each call, since an earlier listener may have switched this one off.
    if (listener.isActiveAndEnabled()) Faults::Guard(&listener, [&] { (listener.*callback)(argument); });
  });
}

}  // namespace

ContactTracker::ContactTracker() {
  // Room up front, so that steps up to this size need not grow the lists.
  constexpr size_t BUSY_STEP = 1024;
  queue.reserve(BUSY_STEP);
  delivering.reserve(BUSY_STEP);
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Meeting& meeting = Queue(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), false);
  // A box lying on two edges of a line has two touches. Leaving one edge brings the count to 1, so
  // the meeting goes on. Only the first touch of a new meeting is measured here.
  if (meeting.touches++ > 0 || !meeting.isNew) return;
  // The solver has not taken the speed out of it yet, and by the end of the step it may have bounced off.
  Measure(meeting, *contact);
  MeasureVelocity(meeting);
}

void ContactTracker::EndContact(b2Contact* contact) {
  --Queue(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), false).touches;
}

void ContactTracker::NoteOverlap(Collider& trigger, Collider& other) { Queue(trigger, other, true).touches = 1; }

ContactTracker::Meeting& ContactTracker::Queue(Collider& a, Collider& b, bool isOverlap) {
  // The lower serial goes first, so (7, 3) and (3, 7) find the same meeting.
  if (a.serial > b.serial) return Queue(b, a, isOverlap);
  const Key key{a.serial, b.serial, isOverlap};
  // Entries of a map stay where they are as others come and go, so the queue can hold pointers to
  // them.
  Meeting& meeting = meetings.try_emplace(key, Meeting{key, a, b}).first->second;
  Queue(meeting);
  return meeting;
}

void ContactTracker::Queue(Meeting& meeting) {
  if (!std::exchange(meeting.isQueued, true)) queue.push_back(&meeting);
}

void ContactTracker::Measure(Meeting& meeting, b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // Box2D's normal runs from A to B. It is flipped when the first collider is A, so that it points
  // from the second to the first.
  const bool isFirstA = &ColliderOf(*contact.GetFixtureA()) == meeting.first.get();
  meeting.point = FromBox2D(manifold.points[0]);
  meeting.normal = FromBox2D(isFirstA ? -manifold.normal : manifold.normal);
}

void ContactTracker::MeasureVelocity(Meeting& meeting) {
  meeting.relativeVelocity =
      FromBox2D(meeting.second->host->GetLinearVelocity() - meeting.first->host->GetLinearVelocity());
}

void ContactTracker::Deliver() {
  // Callbacks and Settle queue meetings for the next step while this list is being walked, so they
  // need a list of their own.
  std::swap(queue, delivering);
  for (Meeting* meeting : delivering) Survey(*meeting);
  for (Meeting* meeting : delivering) Settle(*meeting);
  delivering.clear();
}

void ContactTracker::Survey(Meeting& meeting) {
  meeting.isTouching = meeting.touches > 0;
  // An overlap is noted afresh in each step that it holds. With the count back at 0, a step that
  // does not note it ends it.
  if (meeting.key.isOverlap) meeting.touches = 0;
  if (!meeting.isTouching) return;
  const Collider &first = *meeting.first, &second = *meeting.second;
  // Asked once per meeting: listeners added later do not change the answer.
  if (meeting.isNew) meeting.wantsEveryStep = WantsEveryStep(first) || WantsEveryStep(second);
  if (meeting.key.isOverlap || !(meeting.isNew || meeting.wantsEveryStep)) return;

  // A new meeting keeps the velocity that BeginContact took before the solver changed it.
  if (!meeting.isNew) MeasureVelocity(meeting);
  // Where they touch now that both have moved. The ground's list of contacts is the long one.
  b2Body& mover = first.host->GetType() == b2_dynamicBody ? *first.host : *second.host;
  for (const b2ContactEdge* edge = mover.GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    const Collider *a = &ColliderOf(*contact.GetFixtureA()), *b = &ColliderOf(*contact.GetFixtureB());
    const bool isTheirs = (a == &first && b == &second) || (a == &second && b == &first);
    if (isTheirs && contact.IsTouching()) return Measure(meeting, contact);
  }
}

void ContactTracker::Settle(Meeting& meeting) {
  const bool exists = meeting.first && meeting.second;
  // A coin that an earlier callback took is not there for a second collider.
  const bool isLive = exists && meeting.first->isActiveAndEnabled() && meeting.second->isActiveAndEnabled();
  meeting.isNew = false;
  // Also reached by a meeting that came and went within one step: it gets its begin here and its
  // end below. If a collider is off now, the begin stays unannounced, and without a begin no end
  // is told.
  if (isLive && !std::exchange(meeting.wasAnnounced, true)) {
    Tell(meeting, Phase::Begin);
  } else if (isLive && meeting.isTouching && meeting.wantsEveryStep) {
    Tell(meeting, Phase::Stay);
  }

  if (!meeting.isTouching) {
    if (exists && meeting.wasAnnounced) Tell(meeting, Phase::End);
    // The key is copied, because the original lies in the entry being erased.
    meetings.erase(Key(meeting.key));
    return;
  }
  meeting.isQueued = false;
  // No touches are left on an overlap, which must be checked next step, or on a contact that a
  // callback ended while the meeting still counted as queued. Without this, neither would get its
  // end.
  if (meeting.wantsEveryStep || meeting.touches == 0) Queue(meeting);
}

void ContactTracker::Tell(const Meeting& meeting, Phase phase) {
  // Indexed by Phase, so both arrays must keep its order.
  static constexpr std::array OVERLAP_CALLBACKS{&Component::OnEntered, &Component::OnInside, &Component::OnExited};
  static constexpr std::array CONTACT_CALLBACKS{&Component::OnTouched, &Component::OnTouching, &Component::OnParted};
  const auto index = static_cast<size_t>(phase);
  Collider &first = *meeting.first, &second = *meeting.second;
  if (meeting.key.isOverlap) {
    Call(first, OVERLAP_CALLBACKS[index], second);
    Call(second, OVERLAP_CALLBACKS[index], first);
  } else {
    const Contact ofFirst{first, second, meeting.point, meeting.normal, meeting.relativeVelocity};
    // The second collider sees the same point, with normal and velocity reversed.
    const Contact ofSecond{second, first, meeting.point, -meeting.normal, -meeting.relativeVelocity};
    Call(first, CONTACT_CALLBACKS[index], ofFirst);
    Call(second, CONTACT_CALLBACKS[index], ofSecond);
  }
}

}  // namespace sv
