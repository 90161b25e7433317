/*
 * Plays the game with random input for a given time. Each round looks up what can be tapped, does
 * one random action through the Hand, cancels any request to quit and lets some frames pass. The
 * run fails when nothing has been tappable for too long, or when an action throws.
 */
#include "command.h"
#include "driver.h"
#include "engine/base/random.h"
#include "engine/device/application.h"
#include "engine/device/display.h"
#include "hand.h"
#include "screen.h"

namespace sv {
namespace {

constexpr double LONGEST_DEAD_END_SECONDS = 30;
// Right is listed twice, so it comes up in two of seven picks.
constexpr Key KEYS[] = {Key::Left, Key::Right, Key::Right, Key::Escape, Key::Space, Key::Return, Key::Backspace};
// Besides plain text, these hold markup, format placeholders, a quote, a backslash and characters
// of several bytes.
constexpr const char* TEXTS[] = {"a", "Zed 9", "<b>", "{0}", "\"%s\\", "صخرة", "🙂"};

/// Plays at random, to find what nobody thought of trying.
class Monkey {
 public:
  // Draws one number from the shared stream to seed its own. The play thus follows the launch's
  // seed, and its later choices take nothing more from the shared stream.
  explicit Monkey(Driver& driver) : driver(driver), hand(driver), random(Random::stream().Next()) {}

  /// Answers how many things it did.
  int Play(double seconds) {
    const double start = driver.elapsedSeconds();
    double lastChoice = start;
    int actions = 0;
    for (; driver.elapsedSeconds() - start < seconds; ++actions) {
      Look();
      if (!tapPoints.empty()) lastChoice = driver.elapsedSeconds();
      // Counts from the last look that found a tap point. If that was at 12 s, the first look at
      // 42 s or later ends the run.
      if (driver.elapsedSeconds() - lastChoice >= LONGEST_DEAD_END_SECONDS) {
        throw CommandError(fmt::format("nothing has been tappable for {} s", LONGEST_DEAD_END_SECONDS));
      }
      Act();
      // Whatever it has just agreed to, the game goes on.
      Application::CancelQuit();
      // Mostly a person's pace, now and then faster than any transition.
      driver.RunFrames(random.Value() < 0.3f ? 0 : random.Range(1, 30));
    }
    // The frames after the last action may have asked to quit again.
    Application::CancelQuit();
    return actions;
  }

 private:
  void Look() {
    tapPoints.clear();
    for (const ScreenItem& item : Screen::Items()) {
      if (item.tapPoint) tapPoints.push_back(*item.tapPoint);
    }
  }

  // One roll is held against rising bounds, so each share is the gap between two of them: 60% taps
  // on controls, 10% taps anywhere, 12% drags, 4% two fingers, 10% keys, 2% text and 2% leaving. A
  // roll of 0.83 taps with two fingers.
  void Act() {
    const float roll = random.Value();
    if (roll < 0.60f) return hand.Tap(SomeControl());
    if (roll < 0.70f) return hand.Tap(Anywhere());
    if (roll < 0.82f) return DragSomething();
    if (roll < 0.86f) return TapWithTwoFingers();
    if (roll < 0.96f) return HoldSomeKey();
    if (roll < 0.98f) return hand.Type(AnyOf(TEXTS));
    LeaveAndReturn();
  }

  void DragSomething() {
    const Vec2 from = random.Value() < 0.5f ? SomeControl() : Anywhere();
    const Vec2 to = random.Value() < 0.5f ? SomeControl() : Anywhere();
    hand.Drag(from, to, random.Range(0.05f, 0.6f));
  }

  void TapWithTwoFingers() {
    constexpr int FINGER = 1000;
    // This finger stays down during the tap, which works because Tap uses another one.
    hand.Down(FINGER, SomeControl());
    hand.Tap(SomeControl());
    hand.Up(FINGER);
  }

  void HoldSomeKey() {
    const Key key = AnyOf(KEYS);
    hand.SetKey(key, true);
    driver.RunFrames(random.Range(0, 90));
    hand.SetKey(key, false);
  }

  void LeaveAndReturn() {
    hand.SetInForeground(false);
    driver.RunSeconds(random.Range(0.0f, 2.0f));
    // Must come before the next action, since Down throws while the game is in the background.
    hand.SetInForeground(true);
  }

  template <class List>
  auto AnyOf(const List& list) -> std::ranges::range_value_t<List> {
    // Relies on the upper bound being left out, and on a list that is not empty.
    return list[random.Range(0, static_cast<int>(std::size(list)))];
  }

  Vec2 SomeControl() { return tapPoints.empty() ? Anywhere() : AnyOf(tapPoints); }
  // Braces fix the order of the two draws, x before y, so a seed gives the same point whatever the
  // compiler.
  Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Display::size(); }

  Driver& driver;
  Hand hand;
  RandomStream random;
  std::vector<Vec2> tapPoints;
};

const Command MONKEY("monkey", [](Driver& driver, Arguments& arguments, Json& answer) {
  answer["actions"] = Monkey(driver).Play(arguments.TakeAmount("SECONDS"));
});

}  // namespace
}  // namespace sv
