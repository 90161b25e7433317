/*
 * Touches are sent to canvases and the tests check which node hears what, and in which order.
 * Spies on the nodes write their events into one shared string, so events of different nodes can
 * be compared in sequence. The later tests ask HitTest directly, or compare its answer with what a
 * real tap does.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/hit_test.h"
#include "ui_test.h"

namespace sv {
namespace {

/// Writes down what it hears as "Name.event ".
class PointerSpy : public Component,
                   public PressHandler,
                   public ClickHandler,
                   public HoverHandler,
                   public DragHandler,
                   public DropHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent& event) override { Note("drop:" + event.dragged->name()); }

  // Empties the record as it hands it over, so each call returns only what was heard since the
  // last.
  static std::string Heard() { return std::exchange(Global<std::string>(), ""); }

 private:
  void Note(const std::string& what) { Global<std::string>() += node().name() + "." + what + " "; }
};
SV_COMPONENT(PointerSpy);

using PointerTest = UiTest;

// The halves meet at x = 650 on the 1300 wide screen.
const std::string TWO_HALVES = R"(
  A: {RectTransform: {anchor: [0, 0, 0.5, 1]}, Image: {}, PointerSpy: {}}
  B: {RectTransform: {anchor: [0.5, 0, 1, 1]}, Image: {}, PointerSpy: {}})";

TEST_F(PointerTest, ADragEndsInADropAndNoClick) {
  Show(TWO_HALVES);
  Pull({600, 300}, {700, 300});
  Finger(TouchPhase::Ended, {700, 300});
  // The drag begins before the finger leaves A. On release A hears up, then B the drop, then A the
  // end of the drag, and no click follows.
  EXPECT_EQ(PointerSpy::Heard(), "A.enter A.down A.begin A.exit B.enter A.up B.drop:A A.end B.exit ");
}

TEST_F(PointerTest, FingersActAloneAndACanceledOneClicksNothing) {
  Show(TWO_HALVES);
  Finger(TouchPhase::Began, {100, 300}, 0);
  Finger(TouchPhase::Began, {900, 300}, 1);
  Finger(TouchPhase::Ended, {900, 300}, 1);
  Finger(TouchPhase::Canceled, {100, 300}, 0);
  // The canceled finger still gives A its up and exit, so nothing stays pressed, but no click.
  EXPECT_EQ(PointerSpy::Heard(), "A.enter A.down B.enter B.down B.up B.click B.exit A.up A.exit ");
}

TEST_F(PointerTest, WhatIsPressedMayBeDestroyedUnderTheFinger) {
  Show(TWO_HALVES);
  Pull({100, 300}, {200, 300});
  Destroy(*canvas->Find("A"));
  RunFrames();
  // Throws away what was heard up to here, so that only the release is checked. With A gone there
  // is nothing left to drop on B.
  PointerSpy::Heard();
  Finger(TouchPhase::Ended, {900, 300});
  EXPECT_EQ(PointerSpy::Heard(), "B.enter B.exit ");
}

TEST_F(PointerTest, AButtonAnswersOnlyWhenItCanBeReached) {
  const std::string button = "Button: {RectTransform: {size: 100}, Button: {}, children: {Face: {Image: {}}}}";
  // The cover is a later sibling and lies above the holder. It blocks even when fully transparent,
  // unless it or its group lets pointers through or the holder's own canvas has a higher order.
  const struct {
    std::string holder, cover;
    bool answers;
  } cases[] = {
      {"", "", true},
      {"", "Image: {color: '#0000'}", false},
      {"", "Image: {blocksPointer: false}", true},
      {"", "Image: {}, CanvasGroup: {blocksPointer: false}", true},
      {"Canvas: {order: 1},", "Image: {}", true},
      {"CanvasGroup: {interactable: false},", "", false},
      {"CanvasGroup: {blocksPointer: false},", "", false},
      {"scale: 0,", "", false},
      {"RectTransform: {}, Clip: {},", "", false},
  };
  for (const auto& [holder, cover, answers] : cases) {
    SCOPED_TRACE(holder + cover);
    Show("  Holder: {" + holder + " children: {" + button + "}}\n  Cover: {" + cover + "}");
    bool wasClicked = false;
    At<Button>("Holder/Button").onClick.Subscribe(canvas, [&] { wasClicked = true; });
    EXPECT_EQ(HitTest::IsTappable(*canvas->Find("Holder/Button")), answers);
    Tap(CENTER + 5.0f);
    EXPECT_EQ(wasClicked, answers);
    // Each round shows a new canvas. The old one must go, since its listener refers to this
    // round's `wasClicked`.
    Destroy(*canvas);
  }
}

TEST_F(PointerTest, ACanvasIsHitThroughItsCameraAndUnderAnOverlay) {
  Node& camera = Spawn("{Camera: {size: 3}, position: [500, -80]}");
  Node& sign = Spawn(
      "{Canvas: {mode: World, order: 1}, RectTransform: {size: 50}, Image: {}, position: [502, -80], scale: 0.02}");
  Node& page = Spawn("{Canvas: {mode: Camera}, Image: {}}");
  RunFrames();
  // Size 3 shows 6 units over 600 pixels, so 100 pixels each. The sign is 50 * 0.02 = 1 unit wide
  // and 2 units right of the camera: it covers 150 to 250 pixels right of the centre.
  EXPECT_EQ(HitTest::TopmostAt(CENTER + Vec2(245, 0)), &sign);
  EXPECT_EQ(HitTest::TopmostAt(CENTER + Vec2(255, 0)), &page);
  camera.transform().Translate({40, 0});
  // The page moves with its camera and still fills the screen up to the corner.
  EXPECT_EQ(HitTest::TopmostAt({2, 2}), &page);
  Node& overlay = Spawn("{Canvas: {order: -5}, Image: {}}");
  // An overlay lies above world and camera canvases, even with a lower order.
  EXPECT_EQ(HitTest::TopmostAt(CENTER), &overlay);
}

}  // namespace
}  // namespace sv
