/*
 * Builds nodes and assets from YAML text and checks how the text becomes fields, references and
 * calls. The test types list their fields in Describe, and those names are the ones the text may
 * use. Templates and assets are defined first and then spawned or found, so that inheritance,
 * overriding and sharing show in the resulting objects. The last test feeds in one mistake at a
 * time and expects an error naming file and line.
 */
#include "engine/content/call.h"
#include "support/engine_test.h"

namespace sv {
namespace {

struct LampStyle : Asset {
  void Describe(Fields& fields) override {
    fields("watts", watts);
    fields("tint", tint);
  }

  int watts = 0;
  Color tint;
};
SV_ASSET(LampStyle);

struct TestLamp : Component {
  enum class Mode { Steady, Blink };

  struct Wire {
    // Not an override: Wire is a plain struct, read as an item of the list in TestLamp.
    void Describe(Fields& fields) { fields("to", to); }
    Ref<TestLamp> to;
  };

  void Describe(Fields& fields) override {
    fields("level", level);
    fields("mode", mode);
    fields("wires", wires);
    fields("style", style);
    fields("onLit", onLit);
    fields.Action("Brighten", [this] { ++level; });
  }

  int level = 0;
  Mode mode = Mode::Steady;
  std::vector<Wire> wires;
  std::shared_ptr<LampStyle> style;
  Call onLit;
};
SV_COMPONENT(TestLamp);

using ContentTest = EngineTest;

TEST_F(ContentTest, ATemplateOverridesItsBaseAndEachCopyRefersToItself) {
  // "^Bulb" names a child within the same copy, while "Test/Lamp2" names another template.
  Content::Define("Test/Lamp", R"(
TestLamp: {level: 1, mode: Blink, wires: [{to: ^Bulb}, {to: Test/Lamp2}], onLit: "^Bulb:Brighten"}
children: {Bulb: {TestLamp: {level: 5}}, Shade: }
)");
  // A single mapping is accepted where a list is expected and makes a list of one. It also closes
  // a circle, as Test/Lamp refers to this template and this one refers back.
  Content::Define("Test/Lamp2", "TestLamp: {wires: {to: Test/Lamp}}");
  Node& room = Spawn(R"(
children:
  Left: {from: Test/Lamp, TestLamp: {level: 2}}
  Left/Bulb: {TestLamp: {level: 7}}
  Left/Shade: remove
  Right: {from: Test/Lamp}
)");
  const auto lamp = [&](const char* path) { return room.Find(path)->GetComponent<TestLamp>(); };
  EXPECT_EQ(lamp("Left")->level, 2);
  // Left sets only its level, so the mode still comes from the template.
  EXPECT_EQ(lamp("Left")->mode, TestLamp::Mode::Blink);
  // The reference leads to this copy's own Bulb, not to the template's or to the one under Right.
  EXPECT_EQ(lamp("Left")->wires[0].to.get(), lamp("Left/Bulb"));
  EXPECT_TRUE(lamp("Left")->wires[1].to->node().isTemplate());
  EXPECT_EQ(room.Find("Left/Shade"), nullptr);
  lamp("Right")->onLit.Invoke();
  // Right's Bulb goes from the template's 5 to 6. Left's Bulb keeps its own 7, since the call
  // reaches only the copy it belongs to.
  EXPECT_EQ(lamp("Right/Bulb")->level, 6);
  EXPECT_EQ(lamp("Left/Bulb")->level, 7);
}

TEST_F(ContentTest, AssetsInheritAreSharedAndCanBeOverridden) {
  Content::Define("Test/Warm", "{asset: LampStyle, watts: 40, tint: '#ff0000'}");
  Content::Define("Test/Bright", "{asset: LampStyle, from: Test/Warm, watts: 60}");
  // The override wins over the asset's own 60, which in turn replaced the inherited 40.
  Content::Override("Bright", "watts", "100");
  const auto style = Spawn("TestLamp: {style: Test/Bright}").RequireComponent<TestLamp>().style;
  // Compares pointers: the field holds the same object that Find returns, not a copy.
  EXPECT_EQ(style, Content::Find<LampStyle>("Test/Bright"));
  EXPECT_EQ(style->watts, 100);
  EXPECT_EQ(style->tint, (Color{1, 0, 0, 1}));
  // A mapping written in place gives the lamp a style of its own without a named asset.
  EXPECT_EQ(Spawn("TestLamp: {style: {watts: 3}}").RequireComponent<TestLamp>().style->watts, 3);
  // A name that steps up with ".." is not accepted, even where the path would lead back into the
  // same folder.
  EXPECT_FALSE(Content::Exists("Settings/../Settings/Layers"));
}

TEST_F(ContentTest, EachMistakeIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"TestLump: {}", "unknown component 'TestLump'"},
      {"TestLamp: {levle: 1}", "unknown field 'levle'"},
      {"TestLamp: {level: 1.5}", "expected a whole number"},
      {"TestLamp: {mode: Strobe}", "'Strobe' is none of: Steady Blink"},
      {"TestLamp: {wires: {to: ^Nowhere}}", "'^Nowhere' names no node"},
      {"TestLamp: {onLit: '^:Explode'}", "nothing there has the action 'Explode'"},
      {"TestLamp: {style: Test/Nothing}", "no asset 'Test/Nothing'"},
      {"children: {A: {from: Test/Nothing}}", "no template 'Test/Nothing'"},
      {"colour: red", "a node has no property 'colour'"},
  };
  for (const auto& [line, message] : cases) {
    Spawn(fmt::format("tag: Lamp\n{}", line));
    // The counter serves twice: it announces one more expected fault and gives the number of the
    // spawned file, so the first case looks for Spawn1.yaml.
    EXPECT_TRUE(Logged(fmt::format("content/Test/Spawn{}.yaml:2: {}", ++expectedFaults, message))) << line;
  }
}

}  // namespace
}  // namespace sv
