/*
 * Checks the developer components in small scenes spawned from text: the stored overrides, the
 * resolution probe and its buttons, the collider visualiser, the controller that switches the
 * avalanche, and the character listing. The probe's scale outlives the probe and lasts for the
 * launch, so a test that needs a fresh starting scale has to relaunch first. The probe and the
 * visualiser are given frames to run before they are read.
 */
#include "debug/developer/debug_controller.h"
#include "debug/developer/dynamic_resolution_test.h"
#include "debug/developer/test_polygon.h"
#include "debug/developer/unique_characters_debug.h"
#include "debug/system/scale_resolution_button.h"
#include "engine/device/display.h"
#include "engine/render/mesh.h"
#include "engine/render/rendering.h"
#include "engine/storage/prefs.h"
#include "engine/text/label.h"
#include "run/level_controller.h"
#include "run/level_one_run.h"
#include "support/engine_test.h"
#include "world/objects/doomwall.h"

namespace sv {
namespace {

class DeveloperComponentsTest : public EngineTest {
 protected:
  // `fields` goes in right after screenText within the same braces, so it must be empty or begin
  // with a comma, as in ", targetWidth: 1500". Doubled braces are fmt's escape for single ones.
  DynamicResolutionTest& SpawnProbe(std::string_view fields = "") {
    Node& node = Spawn(fmt::format(R"(
DynamicResolutionTest: {{screenText: ./Label {}}}
children:
  Label: {{Label: {{}}}}
)",
                                   fields));
    RunFrames();
    return node.RequireComponent<DynamicResolutionTest>();
  }
  static std::string LabelOf(const DynamicResolutionTest& probe) {
    return probe.node().Find("Label")->RequireComponent<Label>().text();
  }
};

TEST_F(DeveloperComponentsTest, TheOverrideKeysReadTheirDefaultsUntilStored) {
  EXPECT_EQ(DebugController::slotCountOverride(), 2);
  EXPECT_EQ(DebugController::GetWeaponSlot(3), "");
  EXPECT_FALSE(DebugController::IsOverrideWeapons());

  DebugController::SetSlotCountOverride(4);
  Prefs::SetString("weaponSlot_3", "Lance");
  Prefs::SetInt("isOverrideWeapons", 1);
  EXPECT_EQ(Prefs::GetInt("slotCountOverride"), 4);
  EXPECT_EQ(DebugController::GetWeaponSlot(3), "Lance");
  EXPECT_TRUE(DebugController::IsOverrideWeapons());
}

TEST_F(DeveloperComponentsTest, TheProbeStartsAtFullScaleBelowItsTargetAndStepsWithinItsLimits) {
  DynamicResolutionTest& probe = SpawnProbe();
  EXPECT_EQ(LabelOf(probe), "Scale: 1.000x1.000\nResolution: 1300x600\n");
  EXPECT_EQ(Rendering::renderScale(), Vec2(1));

  // A step is 0.1: 0.95 would become 1.05 and is held at 1, and 0.55 would become 0.45 and is held
  // at 0.5, where a further step changes nothing.
  probe.SetScales(0.95f, 0.95f);
  probe.ScaleUp();
  EXPECT_EQ(probe.widthScale(), 1) << "capped, not 1.05";
  probe.SetScales(0.55f, 0.55f);
  probe.ScaleDown();
  EXPECT_EQ(probe.heightScale(), 0.5f);
  probe.ScaleDown();
  EXPECT_EQ(probe.widthScale(), 0.5f);

  RunFrames(3);
  EXPECT_EQ(Rendering::renderScale(), Vec2(0.5f));
  EXPECT_EQ(DynamicResolutionTest::oldWidthScale(), 0.5f);
  EXPECT_EQ(probe.gpuFrameTime(), 0);
  EXPECT_GT(probe.cpuFrameTime(), 0);
  // Half of 1300x600 is 650x300. The comparison stops before the CPU time because that value is
  // measured and differs between runs.
  EXPECT_TRUE(
      LabelOf(probe).starts_with("Scale: 0.500x0.500\nResolution: 650x300\nScaleFactor: 0.500x0.500\nGPU: 0.000 CPU: "))
      << LabelOf(probe);

  DynamicResolutionTest& next = SpawnProbe();
  EXPECT_EQ(next.widthScale(), 0.5f) << "the scale lasts for the launch";
}

TEST_F(DeveloperComponentsTest, ABigScreenStartsAtTheScaleThatBringsItsLongerSideToTheTarget) {
  const struct {
    int width, height;
    float scale;
  } screens[] = {{3000, 2000, 0.5f}, {1000, 2000, 0.75f}, {1400, 900, 1}};
  for (const auto& [width, height, scale] : screens) {
    SCOPED_TRACE(width);
    // Without a new launch the probe would keep the scale of the case before. The target's longer
    // side, 1500, is set against the screen's longer side whichever way it lies: 1500 / 3000 is
    // 0.5 and 1500 / 2000 is 0.75, while 1400 is already below it and stays at 1.
    Relaunch();
    Display::SetSize(width, height);
    const DynamicResolutionTest& probe = SpawnProbe(", targetWidth: 1500, targetHeight: 1000");
    EXPECT_FLOAT_EQ(probe.widthScale(), scale);
    EXPECT_FLOAT_EQ(probe.heightScale(), scale);
  }
}

TEST_F(DeveloperComponentsTest, TheResolutionButtonsStepTheProbeOfTheScene) {
  // Both buttons are spawned before the probe, so they have to look for it when tapped and cope
  // with finding none.
  ScaleResolutionButton& down =
      Spawn("{Button: {}, ScaleResolutionButton: {}}").RequireComponent<ScaleResolutionButton>();
  ScaleResolutionButton& up =
      Spawn("{Button: {}, ScaleResolutionButton: {scaleUpRes: true}}").RequireComponent<ScaleResolutionButton>();
  down.OnClick();
  EXPECT_TRUE(Logged("[ScaleResolutionButton] There is no resolution probe in the scene."));

  const DynamicResolutionTest& probe = SpawnProbe();
  down.OnClick();
  down.OnClick();
  EXPECT_FLOAT_EQ(probe.widthScale(), 0.8f);
  up.OnClick();
  EXPECT_FLOAT_EQ(probe.heightScale(), 0.9f);
}

TEST_F(DeveloperComponentsTest, TheVisualiserFillsTheLastKindOfColliderOnItsNode) {
  Node& both = Spawn(R"(
PolygonCollider: {points: [[0, 0], [3, 0], [0, 3]]}
BoxCollider: {size: [2, 4], offset: [1, 0]}
TestPolygon: {color: "#ff0000", orderInLayer: 3}
)");
  Node& circle = Spawn("{CircleCollider: {radius: 1}, TestPolygon: {}}");
  RunFrames();

  // The node has a polygon and a box, and the box is the one drawn: offset (1, 0) and size (2, 4)
  // span x 0 to 2 and y -2 to 2.
  const Mesh& box = *both.RequireComponent<TestPolygon>().shownMesh();
  EXPECT_EQ(box.vertices(), TestPolygon::BoxPoints({1, 0}, {2, 4}));
  EXPECT_EQ(box.triangles().size(), 6u);
  EXPECT_EQ(box.colors(), std::vector<Color>(4, Color{1, 0, 0, 1}));
  EXPECT_EQ(box.bounds(), (Rect{{0, -2}, {2, 2}}));
  EXPECT_EQ(both.RequireComponent<MeshRenderer>().sortingOrder(), 3);

  const Mesh& round = *circle.RequireComponent<TestPolygon>().shownMesh();
  EXPECT_EQ(round.vertices().size(), 30u);
  // The 30 points include the first one again at the end, so 29 corners give 27 triangles.
  EXPECT_EQ(round.triangles().size(), 3 * 27u);
}

using DebugControllerRunTest = LevelOneRun;

TEST_F(DebugControllerRunTest, EachStartSwitchesTheAvalancheOverAndKeepsTheRunGoing) {
  Node& avalanche = LevelController::instance()->doomwall->node();
  Spawn("DebugController: {}");
  RunFrames();
  EXPECT_FALSE(avalanche.activeSelf());
  EXPECT_TRUE(DebugController::CheckIfGameIsRunning());
  Spawn("DebugController: {}");
  RunFrames();
  EXPECT_TRUE(avalanche.activeSelf());
}

TEST(UniqueCharactersTest, EachCharacterComesOnceInTheOrderItIsFirstSeen) {
  EXPECT_EQ(UniqueCharactersDebug::UniqueCharacters("banana"), "ban");
  // é and à share their first byte in UTF-8, so going by bytes would break the à; the second space
  // is dropped as already seen.
  EXPECT_EQ(UniqueCharactersDebug::UniqueCharacters("été à l'été"), "ét àl'");
  EXPECT_EQ(UniqueCharactersDebug::UniqueCharacters("مرحبا مرحبا"), "مرحبا ");
  EXPECT_EQ(UniqueCharactersDebug::UniqueCharacters(""), "");
}

}  // namespace
}  // namespace sv
