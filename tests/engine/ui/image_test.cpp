#include "engine/ui/image.h"

#include <cstring>
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_shapes.h"
#include "ui_test.h"

namespace sv {
namespace {

using ImageTest = UiTest;

// A sliced picture keeps its cells on the screen while it stays put. Whatever moves it, sizes it, swaps its sprite
// or changes the view, it must draw what slicing it afresh draws.
TEST_F(ImageTest, ASlicedPictureDrawsWhatSlicingItAfreshDraws) {
  Show("  Bar: {RectTransform: {size: [300, 40]}, Image: {sprite: ui/kit/bar_back}}");
  Image& image = At<Image>("Bar");
  Affine view{{2, 0}, {0, 2}, {10, 20}};
  const auto expectFresh = [&](const char* change) {
    SCOPED_TRACE(change);
    const Paint paint{.tint = Color::White()};
    DrawList kept, fresh;
    for (DrawList* list : {&kept, &fresh}) {
      list->Reset({1300, 600}, Color::Black());
      list->SetView(view);
    }
    image.Draw(kept, paint);
    DrawSliced(fresh, image.sprite(), image.transform().matrix(), At("Bar").rect(), paint);
    ASSERT_EQ(kept.vertices().size(), fresh.vertices().size());
    EXPECT_GT(kept.vertices().size(), 4u);
    EXPECT_EQ(std::memcmp(kept.vertices().data(), fresh.vertices().data(), kept.vertices().size_bytes()), 0);
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"the same again", [] {}},
      {"a new size",
       [&] {
         At("Bar").SetSize({200, 60});
       }},
      {"a move",
       [&] {
         image.transform().SetLocalPosition({30, -10});
       }},
      {"another sprite", [&] { image.SetSprite(Sprite::Find("ui/kit/bar_fill_green")); }},
      {"another view",
       [&] {
         view.origin = {0, 0};
       }},
  };
  for (const auto& [change, make] : changes) {
    make();
    expectFresh(change);
  }
}

}  // namespace
}  // namespace sv
