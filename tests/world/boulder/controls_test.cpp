/*
 * Checks where the run's controls stand for each saved layout, that they fit on several screen
 * shapes, and that a button hidden while pressed stops driving the boulder. A test saves the
 * mirror, horizontal and vertical choices and then calls Show, which spawns the overlay anew so
 * that it takes them up. Positions are read from the screen bounds of that latest canvas.
 */
#include "boulder_fixture.h"
#include "core/save/save_controller.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {
namespace {

class RunControlsTest : public BoulderFixture {
 protected:
  void Show() {
    if (canvas) Destroy(*canvas);
    // Lets the old canvas go before the new one comes, so that two overlays do not stand on the
    // screen together.
    RunFrames();
    canvas = Spawn("{from: UI/Kit/Canvas, children: {Controls: {from: UI/Run/Controls}}}");
    RunFrames(2);
  }

  Vec2 CentreOf(const std::string& path) {
    return RectTransform::Of(*canvas->Find("Controls/" + path))->screenBounds().center();
  }

  // Empty until the first Show; CentreOf reads through it, so Show has to come first.
  Ref<Node> canvas;
};

TEST_F(RunControlsTest, FollowTheSavedLayout) {
  Show();
  // These centres from the first showing are the zero point from which the cases below measure
  // their shifts.
  const Vec2 movement = CentreOf("Movement"), abilities = CentreOf("Abilities");
  const auto fromBar = [&](const std::string& button) {
    return CentreOf("Abilities/" + button) - CentreOf("Abilities");
  };
  const Vec2 jump = fromBar("Jump"), first = fromBar("Ability0"), third = fromBar("Ability2");

  // Inwards is the expected shift towards the middle: horizontal 0, 1 and 2 give 0, 45 and 90, and
  // vertical 0, 1 and 2 give 0, 35 and 70. The 3 and the -1 lie outside that range and are
  // expected to shift nothing.
  const struct {
    int mirror, horizontal, vertical;
    Vec2 inwards;
  } cases[] = {{0, 1, 2, {45, 70}}, {1, 0, 0, {0, 0}}, {1, 2, 1, {90, 35}}, {0, 3, -1, {0, 0}}};
  for (const auto& [mirror, horizontal, vertical, inwards] : cases) {
    constexpr auto LOCAL = SaveLocation::LocalOnly;
    SaveController::SetInt(PlayerUIControls::MIRROR_CONTROLS_KEY, mirror, LOCAL);
    SaveController::SetInt(PlayerUIControls::HORIZONTAL_CONTROLS_KEY, horizontal, LOCAL);
    SaveController::SetInt(PlayerUIControls::VERTICAL_CONTROLS_KEY, vertical, LOCAL);
    Show();
    // Reflects a point across a screen 1300 wide: x 200 becomes 1100, and y stays.
    const auto seen = [isMirrored = mirror == 1](Vec2 point) {
      return isMirrored ? Vec2(1300 - point.x, point.y) : point;
    };
    EXPECT_LT(Distance(CentreOf("Movement"), seen(movement + inwards)), 0.1) << mirror << horizontal << vertical;
    // The abilities stand on the other side, so inwards is the opposite way in x: (45, 70) becomes
    // (-45, 70).
    EXPECT_LT(Distance(CentreOf("Abilities"), seen(abilities + inwards * Vec2(-1, 1))), 0.1);
    // The bar moves as a whole; mirrored, buttons 0 and 1 and buttons 2 and 3 change places.
    EXPECT_LT(Distance(fromBar("Jump"), jump), 0.1);
    EXPECT_LT(Distance(fromBar(mirror ? "Ability1" : "Ability0"), first), 0.1);
    EXPECT_LT(Distance(fromBar(mirror ? "Ability3" : "Ability2"), third), 0.1);
  }
}

// The thumbs' buttons stay whole on screen, and clear of each other, for every layout on every screen shape.
TEST_F(RunControlsTest, EveryLayoutKeepsTheControlsOnScreenFrom4x3To21x9) {
  constexpr auto LOCAL = SaveLocation::LocalOnly;
  const char* buttons[] = {"Movement/Reverse",   "Movement/Forward",   "Abilities/Jump",     "Abilities/Ability0",
                           "Abilities/Ability1", "Abilities/Ability2", "Abilities/Ability3", "Abilities/Ability4"};
  for (const auto& [width, height] : {std::pair(1200, 900), std::pair(1300, 600), std::pair(2100, 900)}) {
    Display::SetSize(width, height);
    // One number carries the three choices. Layout 14, for example, is mirror 14 / 9 = 1,
    // horizontal 14 / 3 % 3 = 1 and vertical 14 % 3 = 2.
    for (int layout = 0; layout < 2 * 3 * 3; ++layout) {
      SaveController::SetInt(PlayerUIControls::MIRROR_CONTROLS_KEY, layout / 9, LOCAL);
      SaveController::SetInt(PlayerUIControls::HORIZONTAL_CONTROLS_KEY, layout / 3 % 3, LOCAL);
      SaveController::SetInt(PlayerUIControls::VERTICAL_CONTROLS_KEY, layout % 3, LOCAL);
      Show();
      const Rect screen({0, 0}, Display::size());
      for (const char* button : buttons) {
        const Rect bounds = RectTransform::Of(*canvas->Find(std::string("Controls/") + button))->screenBounds();
        // Cutting the button's rectangle to the screen leaves its size unchanged only if no part
        // of it hangs over an edge.
        EXPECT_EQ(screen.Intersection(bounds).size(), bounds.size())
            << button << " " << width << "x" << height << " layout " << layout;
      }
      const Rect movement = RectTransform::Of(*canvas->Find("Controls/Movement"))->screenBounds();
      const Rect abilities = RectTransform::Of(*canvas->Find("Controls/Abilities"))->screenBounds();
      EXPECT_TRUE(movement.Intersection(abilities).isEmpty()) << width << "x" << height << " layout " << layout;
    }
  }
  // The display's size is shared by the whole program, so it is put back for later tests. EXPECT
  // does not leave the function, so a failed check above still gets here.
  Display::SetSize(Display::DEFAULT_WIDTH, Display::DEFAULT_HEIGHT);
}

TEST_F(RunControlsTest, AButtonHiddenUnderTheFingerLetsGo) {
  Show();
  Input::QueueTouch(0, TouchPhase::Began, CentreOf("Movement/Reverse"));
  RunSeconds(0.5);
  EXPECT_LT(body().velocity().x, -1);

  // The button disappears while the finger is down, before the release is queued, so the input
  // must not be left pushing by a button that is no longer there.
  canvas->SetActive(false);
  Input::QueueReleaseAll();
  RunFrames(2);
  EXPECT_FALSE(boulder().input().isPushing);
  EXPECT_FALSE(boulder().input().wasSet);
}

}  // namespace
}  // namespace sv
