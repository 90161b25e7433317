// Commands that look at the screen, and those that touch it and type.

#include "command.h"
#include "driver.h"
#include "engine/base/enum_names.h"
#include "engine/base/global.h"
#include "engine/device/display.h"
#include "engine/render/gl/offscreen_painter.h"
#include "engine/render/rendering.h"
#include "engine/scene/node.h"
#include "hand.h"
#include "screen.h"

namespace sv {
namespace {

// Used when `until` or `gone` is given no SECONDS.
constexpr double USUAL_PATIENCE_SECONDS = 30;
constexpr double LONGEST_ENTRANCE_SECONDS = 2;
constexpr float RESTING_PIXELS = 1;

Vec2 TakePoint(Arguments& arguments) { return Screen::PointOn(arguments.TakeWord("TARGET")); }
int TakeFinger(Arguments& arguments) { return ToInt(arguments.TakeAmount("FINGER")); }

/// A button shows well before its dialog has flown in and takes taps, and a script that waits for one means to tap it.
void AwaitEntrance(Driver& driver, const std::string& target) {
  // The point found by the check before. Resting takes two checks in a row that both find a
  // reachable point; a check that finds the target covered clears it and the comparison starts
  // over.
  std::optional<Vec2> last;
  // The result is dropped on purpose: a control that never settles, or stays covered, costs the
  // script 2 seconds but raises no error here.
  driver.RunUntil(
      [&] {
        const std::optional<Vec2> now = Screen::FindPoint(target);
        const bool isResting = last && now && Distance(*last, *now) < RESTING_PIXELS;
        last = now;
        // A plain label takes no taps, so there is nothing to wait for and the first check ends
        // the run.
        return isResting || !Screen::IsControl(target);
      },
      LONGEST_ENTRANCE_SECONDS);
}

// Waits until the target's visibility equals `isShown`, or throws. TARGET must already be taken
// from `arguments`, because whatever is left is read as SECONDS.
void AwaitShowing(Driver& driver, const std::string& target, Arguments& arguments, bool isShown) {
  const double seconds = arguments.isEmpty() ? USUAL_PATIENCE_SECONDS : arguments.TakeAmount("SECONDS");
  if (!driver.RunUntil([&] { return Screen::Shows(target) == isShown; }, seconds)) {
    throw CommandError(fmt::format("{} is {} on screen after {} s", target, isShown ? "not" : "still", seconds));
  }
}

const Command UNTIL("until", [](Driver& driver, Arguments& arguments, Json&) {
  const std::string target = arguments.TakeWord("TARGET");
  AwaitShowing(driver, target, arguments, true);
  AwaitEntrance(driver, target);
});

const Command GONE("gone", [](Driver& driver, Arguments& arguments, Json&) {
  AwaitShowing(driver, arguments.TakeWord("TARGET"), arguments, false);
});

const Command UI("ui", [](Driver&, Arguments&, Json& answer) {
  answer["items"] = Json::array();
  for (const ScreenItem& item : Screen::Items()) {
    // The engine's y runs up but the answer counts from the top, so the upper edge is the display
    // height less `max.y`. On a display 1000 high, a rectangle from y 700 to 900 is given as top
    // 100, height 200.
    const Rect& rect = item.rect;
    answer["items"].push_back({{"path", item.node->path()},
                               {"text", item.text},
                               {"rect",
                                {RoundToInt(rect.min.x), RoundToInt(Display::size().y - rect.max.y),
                                 RoundToInt(rect.width()), RoundToInt(rect.height())}},
                               {"tappable", item.tapPoint.has_value()},
                               {"overflows", item.overflows}});
  }
});

const Command SHOT("shot", [](Driver&, Arguments& arguments, Json&) {
  // The picture is painted afresh from the current draw list, not copied from a window.
  const std::string file = Unquoted(arguments.TakeRest("FILE"));
  Global<OffscreenPainter>().Paint(Rendering::drawList()).SavePng(file);
});

const Command TAP("tap", [](Driver& driver, Arguments& arguments, Json&) { Hand(driver).Tap(TakePoint(arguments)); });

const Command DRAG("drag", [](Driver& driver, Arguments& arguments, Json&) {
  // Both ends are looked up before the finger goes down, so TO is where the target stood before
  // the drag moved anything. They are separate statements because C++ leaves the order of
  // evaluating call arguments open, and the words must be taken in order.
  const Vec2 from = TakePoint(arguments);
  const Vec2 to = TakePoint(arguments);
  Hand(driver).Drag(from, to, arguments.isEmpty() ? Hand::DRAG_SECONDS : arguments.TakeAmount("SECONDS"));
});

const Command DOWN("down", [](Driver& driver, Arguments& arguments, Json&) {
  // Taken in a statement of its own so that FINGER is read before TARGET.
  const int finger = TakeFinger(arguments);
  Hand(driver).Down(finger, TakePoint(arguments));
});

const Command MOVE("move", [](Driver& driver, Arguments& arguments, Json&) {
  const int finger = TakeFinger(arguments);
  Hand(driver).Move(finger, TakePoint(arguments));
});

const Command UP("up", [](Driver& driver, Arguments& arguments, Json&) { Hand(driver).Up(TakeFinger(arguments)); });

const Command KEY("key", [](Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.TakeWord("NAME");
  const std::optional<Key> key = EnumFromName<Key>(name);
  if (!key) throw CommandError(fmt::format("there is no key {}", name));
  // With no further word the key is pressed; with "down" or "up" only that half happens, so a
  // script can hold a key across other commands.
  if (arguments.isEmpty()) return Hand(driver).Press(*key);
  Hand(driver).SetKey(*key, arguments.TakeChoice("down", "up"));
});

const Command TYPE("type", [](Driver& driver, Arguments& arguments, Json&) {
  Hand(driver).Type(Unquoted(arguments.TakeRest("TEXT")));
});

}  // namespace
}  // namespace sv
