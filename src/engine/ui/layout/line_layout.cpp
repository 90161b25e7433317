/*
 * Places members one after another along the main axis and aligns each on its own across it. Along
 * the line, the difference between the room and the needed length is divided by shares: flexible
 * members take up a surplus, and squeezable ones absorb a lack.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/content/fields.h"
#include "engine/ui/layout/size_fitter.h"

namespace sv {

SV_COMPONENT(RowLayout);
SV_COMPONENT(ColumnLayout);

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
  fields("stretch", stretch);
  fields("squeeze", squeeze);
}

float LineLayout::BaseLength(const Member& member, int axis) const {
  return axis == mainAxis && member.flexible > 0 ? member.minLength : member.rect->size()[axis];
}

float LineLayout::LineLength() const {
  // The loop adds a spacing after every member, one too many. Three members of 50 spaced by 10
  // give -10 + 180 = 170.
  float length = members.empty() ? 0 : -spacing;
  for (const Member& member : members) length += BaseLength(member, mainAxis) + spacing;
  return length;
}

float LineLayout::Share(const Member& member, float surplus) const {
  if (surplus >= 0) return member.flexible;
  // Weighting by length makes the members shrink in proportion to their size.
  return squeeze && member.rect->node().GetComponent<SizeFitter>() ? BaseLength(member, mainAxis) : 0;
}

float LineLayout::PreferredLength(int axis) const {
  if (axis == mainAxis) return LineLength() + padding.total()[axis];
  float thickness = 0;
  for (const Member& member : members) thickness = std::max(thickness, BaseLength(member, axis));
  return thickness + padding.total()[axis];
}

void LineLayout::Arrange(int axis) { axis == mainAxis ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  const float needed = LineLength();
  const float surplus = InnerLength(mainAxis) - needed;
  float shares = 0;
  for (const Member& member : members) shares += Share(member, surplus);
  // Lacking 30 with squeezable lengths of 40 and 20, each share is -0.5 and they become 20 and 10.
  // The limit of -1 stops a length from going below 0.
  const float perShare = shares > 0 ? std::max(surplus / shares, -1.0f) : 0;
  // Room that no member takes up is left to the alignment; once flexible members have filled the
  // line, there is none.
  float start = AlignedStart(mainAxis, needed + perShare * shares);
  for (size_t i = 0; i < members.size(); ++i) {
    const float length = BaseLength(members[i], mainAxis) + perShare * Share(members[i], surplus);
    Place(i, mainAxis, start, length);
    start += length + spacing;
  }
}

void LineLayout::ArrangeAcross(int axis) {
  for (size_t i = 0; i < members.size(); ++i) {
    const float length = stretch ? InnerLength(axis) : BaseLength(members[i], axis);
    Place(i, axis, AlignedStart(axis, length), length);
  }
}

}  // namespace sv
