/*
 * Small feedback and visibility helpers shared by the garage's views.
 */
#include "garage/screen/garage_panel.h"

#include "engine/prelude.h"

namespace sv {

void Punch(Node& node) {
  Tweens::Kill(node);
  // A tween killed midway leaves the node partly swollen, and the next punch would start from that
  // size.
  node.transform().SetLocalScale(1);
  Tweens::Scale(node, 1.15f, 0.175f).SetLoops(2, Loop::Yoyo);
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace sv
