/*
 * One level's anchor on the hill, which gathers its child nodes as checkpoint positions and walks
 * the links to other anchors.
 */
#include "map/saga_level_reference.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(SagaLevelReference);

void SagaLevelReference::Describe(Fields& fields) {
  fields("index", index);
  fields("hillIndex", hillIndex);
}

void SagaLevelReference::OnCreate() {
  // Cleared first, so a repeated call cannot list a child twice.
  checkpointReferences.clear();
  for (Node* child : node().children()) checkpointReferences.push_back(child);
}

SagaLevelReference* SagaLevelReference::GetFirstLevelInBranch() {
  SagaLevelReference* at = this;
  while (at->previous.size() == 1 && at->previous[0]->next.size() < 2) at = at->previous[0].get();
  // Never null: an anchor with no single predecessor returns itself.
  return at;
}

Vec2 SagaLevelReference::position() const { return transform().position(); }

}  // namespace sv
