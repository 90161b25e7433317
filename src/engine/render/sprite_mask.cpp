/*
 * Keeps an enabled mask in the stage's roster, through which the stage draws its sprite and its
 * triangles into a draw list, both in the node's frame.
 */
#include "engine/render/sprite_mask.h"

#include "engine/prelude.h"
#include "engine/render/sprite_shapes.h"
#include "engine/render/stage.h"

namespace sv {

SV_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields& fields) {
  fields("sprite", _sprite);
  fields("triangles", _triangles);
}

void SpriteMask::OnEnable() { Global<Stage>().masks.Add(*this, seat); }

void SpriteMask::OnDisable() { Global<Stage>().masks.Remove(seat); }

void SpriteMask::Draw(DrawList& list) const {
  const Affine& frame = transform().matrix();
  if (_sprite) DrawStretched(list, _sprite, frame, _sprite.bounds(), {});
  // One or two points left over at the end make no triangle and are passed over.
  for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
    const MeshVertex corners[] = {{_triangles[i]}, {_triangles[i + 1]}, {_triangles[i + 2]}};
    list.AddFan(Sprite::White().texture(), frame, corners, {});
  }
}

}  // namespace sv
