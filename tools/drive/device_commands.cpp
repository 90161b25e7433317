// Commands that stand for the world around the game: time passing, the network, the window.

#include "command.h"
#include "driver.h"
#include "engine/base/time.h"
#include "engine/net/network.h"
#include "hand.h"
#include "screen.h"

namespace sv {
namespace {

// The time is rounded to whole frames of 1/60 s: 0.5 gives 30 frames, 0.005 gives none.
const Command WAIT("wait", [](Driver& driver, Arguments& arguments, Json&) {
  driver.RunSeconds(arguments.TakeAmount("SECONDS"));
});

const Command FRAMES("frames", [](Driver& driver, Arguments& arguments, Json&) {
  driver.RunFrames(ToInt(arguments.TakeAmount("N")));
});

const Command FOCUS("focus", [](Driver& driver, Arguments& arguments, Json&) {
  Hand(driver).SetInForeground(arguments.TakeChoice("on", "off"));
});

const Command NETWORK("network", [](Driver&, Arguments& arguments, Json&) {
  Network::SetReachable(arguments.TakeChoice("on", "off"));
});

// The shift is relative to the present reading, and no frame runs here.
const Command CLOCK("clock", [](Driver&, Arguments& arguments, Json&) {
  Time::SetWallClock(Time::wallClock() + arguments.TakeNumber("SECONDS"));
});

// The one frame lets the engine run at the new size before the answer is returned, unless the game
// is asleep or quitting.
const Command RESIZE("resize", [](Driver& driver, Arguments& arguments, Json&) {
  Screen::Resize(arguments.TakeWord("WxH"));
  driver.RunFrames();
});

}  // namespace
}  // namespace sv
