/*
 * Checks that the controls popup's preview, mirror icon and rows of choices agree with the saved
 * layout and with the overlay used in a run. Choose writes the three settings, after which a test
 * hides and shows the popup so that it takes them up. Positions in the preview and in the overlay
 * are compared as fractions of their own screens, since the two differ in size.
 */
#include "world/boulder/controls/controls_popup.h"

#include "core/save/save_controller.h"
#include "engine/device/display.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "world/boulder/controls/player_ui_controls.h"

namespace sv {
namespace {

/// The controls popup over the hub, and the run's overlay that it previews.
class ControlsPopupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LaunchGame();
    popup().Show();
    // Gives the popup time to open before a test measures it or changes the layout.
    RunSeconds(0.5);
  }

  static ControlsPopup& popup() { return *PopupController::instance()->controlsPopup(); }
  static Node& popupNode() { return popup().node(); }
  static Rect Bounds(Node& root, const std::string& path) {
    return RectTransform::Of(*root.Find(path))->screenBounds();
  }
  /// Where a part of the preview's screen stands, from 0 to 1 across and down it.
  static Vec2 InPreview(const std::string& part) {
    const Rect screen = Bounds(popupNode(), "Panel/Content/Body/Preview/Screen");
    // For a screen from (100, 100) to (500, 300), a part centred at (200, 250) comes out as (0.25,
    // 0.75).
    return (Bounds(popupNode(), "Panel/Content/Body/Preview/Screen/" + part).center() - screen.min) / screen.size();
  }
  /// The same for the run's overlay, laid out afresh as at a run's start.
  Vec2 InRun(const std::string& part) {
    // A new copy for each call picks up the layout saved just before. The two frames let it be
    // laid out, since its bounds are read next.
    Node& copy = Spawn("{from: UI/Kit/Canvas, children: {Controls: {from: UI/Run/Controls}}}");
    RunFrames(2);
    // Dividing by the display's size gives fractions that can be compared with those of InPreview.
    const Vec2 at = Bounds(copy, "Controls/" + part).center() / Display::size();
    Destroy(copy);
    RunFrames();
    return at;
  }
  // Writes the values as they come, with no range check, which lets a test save choices that do
  // not exist.
  static void Choose(int mirror, int across, int up) {
    SaveController::SetInt(PlayerUIControls::MIRROR_CONTROLS_KEY, mirror, SaveLocation::LocalOnly);
    SaveController::SetInt(PlayerUIControls::HORIZONTAL_CONTROLS_KEY, across, SaveLocation::LocalOnly);
    SaveController::SetInt(PlayerUIControls::VERTICAL_CONTROLS_KEY, up, SaveLocation::LocalOnly);
  }
};

TEST_F(ControlsPopupTest, ThePreviewStandsWhereTheNextRunsControlsWill) {
  // The tables hold three entries, 0 to 2, so 7 and -1 in the last layout match none. Preview and
  // run must still agree on where the controls stand then.
  const struct {
    int mirror, across, up;
  } layouts[] = {{0, 0, 0}, {0, 2, 1}, {1, 0, 2}, {1, 2, 2}, {0, 7, -1}};
  for (const auto& [mirror, across, up] : layouts) {
    Choose(mirror, across, up);
    popup().Hide();
    RunSeconds(0.5);
    popup().Show();
    RunSeconds(0.5);
    // The two templates name the ability buttons differently, so each pair gives the path in the
    // preview first and the one in the overlay second.
    for (const auto& [preview, run] : {std::pair("Movement", "Movement"), std::pair("Abilities", "Abilities"),
                                       std::pair("Abilities/Outer/Slot0", "Abilities/Ability0"),
                                       std::pair("Abilities/Inner/Slot1", "Abilities/Ability1")}) {
      const Vec2 shown = InPreview(preview), runs = InRun(run);
      EXPECT_NEAR(shown.x, runs.x, 0.01) << preview << " in layout " << mirror << across << up;
      EXPECT_NEAR(shown.y, runs.y, 0.02) << preview << " in layout " << mirror << across << up;
    }
  }
}

TEST_F(ControlsPopupTest, TheMirrorIconAndTheChoicesFollowTheSaveFromTheFirstShowing) {
  // Saved before the popup is shown again, so the icon has to be right on opening and not just
  // after a toggle.
  Choose(1, 1, 2);
  popup().Hide();
  RunSeconds(0.5);
  popup().Show();
  RunSeconds(0.5);
  Node& icon = *popupNode().Find("Panel/Content/Body/Choices/Mirror/Face/Icon");
  EXPECT_EQ(icon.transform().localScale().x, -1) << "opened mirrored";
  // No frame runs between the toggle and the checks: the icon and the save must both have changed
  // when the call returns.
  popup().ToggleMirror();
  EXPECT_EQ(icon.transform().localScale().x, 1);
  EXPECT_EQ(SaveController::GetInt(PlayerUIControls::MIRROR_CONTROLS_KEY), 0);
  popup().ToggleMirror();
  EXPECT_EQ(icon.transform().localScale().x, -1);
  EXPECT_EQ(SaveController::GetInt(PlayerUIControls::MIRROR_CONTROLS_KEY), 1);

  // True picks the horizontal axis, which goes from the 1 chosen above to 2, while the vertical
  // one stays at the 2 it already had.
  popup().SetControls(true, 2);
  EXPECT_EQ(SaveController::GetInt(PlayerUIControls::HORIZONTAL_CONTROLS_KEY), 2);
  EXPECT_EQ(SaveController::GetInt(PlayerUIControls::VERTICAL_CONTROLS_KEY), 2) << "the other axis keeps its choice";
}

// The popup's rows and the overlay's tables are two templates, which must agree.
TEST_F(ControlsPopupTest, ThePopupOffersAChoiceForEveryEntryOfTheOverlaysTables) {
  // A choice is saved as an index into these tables, so a row with a button too many would offer
  // an index with no offset behind it, and one too few would leave an offset out of reach.
  const PlayerUIControls& controls = *UIController::instance()->controls();
  EXPECT_EQ(controls.movementOffsets.size(), 3u);
  EXPECT_EQ(popupNode().Find("Panel/Content/Body/Choices/Across/Buttons")->children().size(),
            controls.movementOffsets.size());
  EXPECT_EQ(popupNode().Find("Panel/Content/Body/Choices/Up/Buttons")->children().size(),
            controls.abilitiesOffsets.size());
}

}  // namespace
}  // namespace sv
