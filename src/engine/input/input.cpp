/*
 * Turns a queue of raw changes into a picture of keys, buttons, fingers, wheel and text that holds
 * still for a frame. The `Queue` methods append; `BeginFrame` clears what lasted one frame, then
 * applies changes from the front until one answers that it must wait. That one and those behind it
 * stay queued, which keeps their order across frames. The left mouse button travels as a finger,
 * and button 0 is worked out from the fingers afterwards.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/base/global.h"

namespace sv {
namespace {

// Relies on `Escape` being the last key: one added after it would index past the end of `keys`.
constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Escape) + 1;
constexpr int64_t MOUSE_SOURCE = -1;

struct KeyChange {
  Key key;
  bool isDown;
};
struct Typing {
  std::string text;
};
/// The right or middle button. The left one travels as a finger.
struct ButtonChange {
  int button;
  bool isDown;
};
struct WheelTurn {
  Vec2 notches;
};
struct FingerChange {
  int64_t source;
  TouchPhase phase;
  Vec2 position;
};
struct ReleaseAll {};
using Change = std::variant<KeyChange, Typing, ButtonChange, WheelTurn, FingerChange, ReleaseAll>;

struct Switch {
  bool isHeld = false;
  bool hasChanged = false;

  /// False when it has already been thrown the other way in this frame.
  bool Set(bool isDown) {
    // A repeat changes nothing and counts as taken, so a held key does not block the queue.
    if (isDown == isHeld) return true;
    if (hasChanged) return false;
    isHeld = isDown;
    hasChanged = true;
    return true;
  }
  bool wasPressed() const { return isHeld && hasChanged; }
  bool wasReleased() const { return !isHeld && hasChanged; }
};

struct InputState {
  void BeginFrame() {
    ForgetLastFrame();
    // With A down, A up and B down queued, this frame takes the first; A up is refused, and B
    // waits behind it. The next frame takes both.
    while (!queue.empty() && std::visit([this](const auto& change) { return Apply(change); }, queue.front())) {
      queue.pop_front();
    }
    // Fingers lifted in this frame are still listed but no longer down, so the button's release
    // shows together with the finger's `Ended`.
    buttons[0].Set(std::ranges::any_of(touches, &Touch::isDown));
    if (!touches.empty()) mousePosition = touches.front().position;
  }

  void ForgetLastFrame() {
    for (Switch& key : keys) key.hasChanged = false;
    for (Switch& button : buttons) button.hasChanged = false;
    text.clear();
    wheel = {0, 0};
    // Backwards, so that erasing does not shift what is still to be visited. Both lists lose the
    // same index, which keeps a finger paired with its source.
    for (size_t i = touches.size(); i-- > 0;) {
      if (touches[i].isDown()) {
        touches[i].phase = TouchPhase::Stationary;
        touches[i].delta = {0, 0};
      } else {
        touches.erase(touches.begin() + i);
        sources.erase(sources.begin() + i);
      }
    }
  }

  // Each answers false when its change has to wait for the next frame.

  bool Apply(const KeyChange& change) { return keys[static_cast<size_t>(change.key)].Set(change.isDown); }
  bool Apply(const ButtonChange& change) { return buttons[change.button].Set(change.isDown); }

  bool Apply(const Typing& typing) {
    text += typing.text;
    return true;
  }

  bool Apply(const WheelTurn& turn) {
    wheel += turn.notches;
    return true;
  }

  bool Apply(const FingerChange& change) {
    const auto source = std::ranges::find(sources, change.source);
    if (source == sources.end()) return ApplyToNewFinger(change);

    Touch& touch = touches[source - sources.begin()];
    // Even a move waits while the finger is `Began`, so that this phase lasts its frame. A finger
    // that has ended must be cleared away before its source can begin again.
    if (touch.phase == TouchPhase::Began || !touch.isDown()) return false;
    touch.delta += change.position - touch.position;
    touch.position = change.position;
    if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
      touch.phase = change.phase;
    } else if (touch.delta != Vec2(0)) {
      touch.phase = TouchPhase::Moved;
    }
    return true;
  }

  bool ApplyToNewFinger(const FingerChange& change) {
    // A mouse also moves with no button down, when there is no finger to read its position from.
    if (change.source == MOUSE_SOURCE) mousePosition = change.position;
    if (change.phase != TouchPhase::Began) return true;
    // With 0 and 2 taken, the new finger gets 1. One that ended in this frame still holds its
    // number.
    int fingerId = 0;
    while (std::ranges::count(touches, fingerId, &Touch::fingerId) > 0) ++fingerId;
    touches.push_back({.fingerId = fingerId, .position = change.position});
    sources.push_back(change.source);
    return true;
  }

  bool Apply(const ReleaseAll&) {
    // Carries on past a refusal, so that a key pressed in this very frame does not keep the others
    // held. The change then runs again in the next frame, where whatever is already up counts as
    // done.
    bool isDone = true;
    for (Switch& key : keys) isDone &= key.Set(false);
    // Leaves out button 0, which follows the fingers.
    for (Switch& button : std::span(buttons).subspan(1)) isDone &= button.Set(false);
    for (size_t i = 0; i < touches.size(); ++i) {
      if (touches[i].isDown()) isDone &= Apply(FingerChange{sources[i], TouchPhase::Canceled, touches[i].position});
    }
    return isDone;
  }

  std::deque<Change> queue;
  std::array<Switch, KEY_COUNT> keys;
  std::array<Switch, Input::MOUSE_BUTTONS> buttons;
  std::vector<Touch> touches;
  /// Where each of `touches` comes from.
  std::vector<int64_t> sources;
  Vec2 mousePosition{0};
  Vec2 wheel{0};
  std::string text;
};

InputState& state() { return Global<InputState>(); }
const Switch& SwitchOf(Key key) { return state().keys.at(static_cast<size_t>(key)); }

}  // namespace

bool Input::IsKeyHeld(Key key) { return SwitchOf(key).isHeld; }
bool Input::WasKeyPressed(Key key) { return SwitchOf(key).wasPressed(); }

// `at` throws for a button outside 0 to 2.
bool Input::IsMouseHeld(int button) { return state().buttons.at(button).isHeld; }
bool Input::WasMousePressed(int button) { return state().buttons.at(button).wasPressed(); }
bool Input::WasMouseReleased(int button) { return state().buttons.at(button).wasReleased(); }
Vec2 Input::mousePosition() { return state().mousePosition; }
Vec2 Input::mouseWheel() { return state().wheel; }

std::span<const Touch> Input::touches() { return state().touches; }
const std::string& Input::typedText() { return state().text; }

void Input::QueueKey(Key key, bool isDown) {
  if (key != Key::None) state().queue.push_back(KeyChange{key, isDown});
  // Added on each report of the key being down, while its `Switch` ignores the repeats. That is
  // why the typed character repeats and `WasKeyPressed` does not.
  if (isDown && key == Key::Backspace) QueueText("\b");
  if (isDown && key == Key::Return) QueueText("\n");
}

void Input::QueueText(std::string text) { state().queue.push_back(Typing{std::move(text)}); }

void Input::QueueMouseButton(int button, bool isDown, Vec2 position) {
  if (button == 0) {
    QueueTouch(MOUSE_SOURCE, isDown ? TouchPhase::Began : TouchPhase::Ended, position);
  } else if (button > 0 && button < MOUSE_BUTTONS) {
    QueueMouseMove(position);
    state().queue.push_back(ButtonChange{button, isDown});
  }
}

void Input::QueueMouseMove(Vec2 position) { QueueTouch(MOUSE_SOURCE, TouchPhase::Moved, position); }
void Input::QueueMouseWheel(Vec2 notches) { state().queue.push_back(WheelTurn{notches}); }

void Input::QueueTouch(int64_t source, TouchPhase phase, Vec2 position) {
  state().queue.push_back(FingerChange{source, phase, position});
}

void Input::QueueReleaseAll() { state().queue.push_back(ReleaseAll{}); }
void Input::BeginFrame() { state().BeginFrame(); }

}  // namespace sv
