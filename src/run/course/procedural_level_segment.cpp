/*
 * Places stretches of level by their connection nodes and wakes their content in steps. Start
 * shows the hills and leaves the entities to the next frame, and StartEntities leaves
 * SetupReferences to the one after. A segment may learn that it is the first or the last before or
 * after Start; either order ends with the same hills showing.
 */
#include "run/course/procedural_level_segment.h"

#include "core/helpers/deferred_calls.h"
#include "engine/prelude.h"
#include "run/course/spawn_point.h"

namespace sv {

SV_COMPONENT(ProceduralLevelSegment);

void ProceduralLevelSegment::Describe(Fields& fields) {
  LevelSegment::Describe(fields);
  fields("entities", entities);
  fields("startHill", startHill);
  fields("endHill", endHill);
  fields("startConnection", startConnection);
  fields("endConnection", endConnection);
  fields("spawnPoint", spawnPoint);
  fields("endSegmentTransform", endSegmentTransform);
}

// Segments are joined by their connections' local positions, so anything between them and the root would shift the
// join.
void ProceduralLevelSegment::Validate() {
  if (!startConnection || !endConnection) throw std::runtime_error("a segment needs both connections");
  for (const Ref<Node>& connection : {startConnection, endConnection}) {
    if (connection->parent() != &node()) throw std::runtime_error("a connection must be a child of the segment's root");
  }
  if (startConnection->transform().localPosition().x != 0)
    throw std::runtime_error("the start connection must stand at x 0");
  if (length() <= 0) throw std::runtime_error("the end connection must lie right of the start connection");
}

void ProceduralLevelSegment::OnCreate() {
  // Off from creation, so that the content waits for StartEntities instead of waking with the
  // segment.
  if (entities) entities->SetActive(false);
}

void ProceduralLevelSegment::Start() {
  _hasStarted = true;
  ShowHills();
  CallNextFrame(*this, [this] { StartEntities(); });
}

void ProceduralLevelSegment::SetStart() {
  _isStart = true;
  // Before Start the flag is enough, since Start calls ShowHills itself.
  if (_hasStarted) ShowHills();
}

void ProceduralLevelSegment::SetEnd() {
  _isEnd = true;
  if (_hasStarted) ShowHills();
}

void ProceduralLevelSegment::ShowHills() {
  if (startHill) startHill->SetActive(_isStart);
  if (endHill) endHill->SetActive(_isEnd);
}

void ProceduralLevelSegment::StartEntities() {
  if (entities) entities->SetActive(true);
  CallNextFrame(*this, [this] { SetupReferences(); });
}

Vec2 ProceduralLevelSegment::xBounds() const {
  const Vec2 authored = LevelSegment::xBounds();
  const float x = transform().position().x;
  // The last stays for the boulder to roll out past the finish.
  return Vec2(authored.x + x, _isEnd ? UNLIMITED : authored.y + x);
}

float ProceduralLevelSegment::length() const {
  // A negative length means not measured yet. Once measured it is kept, so connections moved later
  // do not change it; while either is missing the result stays -1.
  if (_length < 0 && startConnection && endConnection) {
    _length = endConnection->transform().localPosition().x - startConnection->transform().localPosition().x;
  }
  return _length;
}

Vec2 ProceduralLevelSegment::GetConnectionPosition(const ProceduralLevelSegment& segmentBefore) const {
  if (!segmentBefore.endConnection || !startConnection) return segmentBefore.transform().position();
  // With the end before at world x 300 and this start at local x 2, the root goes to 298.
  // Subtracting a local position is right only because the connection is a direct child of an
  // unturned, unscaled root.
  return segmentBefore.endConnection->transform().position() - startConnection->transform().localPosition();
}

void ProceduralLevelSegment::ConnectTo(const ProceduralLevelSegment& segment) {
  transform().SetPosition(GetConnectionPosition(segment));
}

}  // namespace sv
