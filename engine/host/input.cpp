/*
 * Queues touches, keys and text as they come in and turns them into a steady picture of each
 * frame. The feeding calls only append to `pending`; BeginFrame first ages the last frame's state
 * and then applies the queue in order. An event that would hide something the current frame has to
 * show stays queued for a later frame. The reading calls look only at the applied state, which is
 * shared by the whole process.
 */
#include "engine/host/input.h"

#include <SDL.h>

#include <deque>
#include <set>
#include <stdexcept>

namespace zenth {
namespace {

struct Event {
  // The order matters: BeginFrame takes everything up to Cancel for a touch and everything up to
  // KeyUp after that for a key.
  enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Text, Compose };
  Kind kind;
  int finger = 0;
  Vec2 position{0};
  std::string text;
};

struct State {
  std::vector<Touch> touches;
  // `held` lasts from frame to frame, while `down` and `up` describe one frame only. The sets sort
  // by name, so the order of presses is kept separately.
  std::set<std::string, std::less<>> held, down, up;
  std::vector<std::string> downInOrder;
  std::string text, composition;
  bool textActive = false;
  std::deque<Event> pending;
  std::function<void(bool)> textSwitch;
};

State& Current() {
  static State state;
  return state;
}

/// The window system's own name for the key, whatever the case it was given in.
std::string KeyName(std::string_view name) {
  const std::string given(name);
  const SDL_Keycode key = SDL_GetKeyFromName(given.c_str());
  // Readers and feeders both come through here, so "escape" and "Escape" meet under one name.
  return key == SDLK_UNKNOWN ? given : std::string(SDL_GetKeyName(key));
}

Touch* FindTouch(int finger) {
  for (Touch& touch : Current().touches) {
    if (touch.fingerId == finger) return &touch;
  }
  return nullptr;
}

void MoveTo(Touch& touch, Vec2 position) {
  // Deltas add up over a frame: going from 10 to 14 and then to 20 gives 10.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
}

/// Applies one event, or says that it must wait for the next frame because it would undo what this frame shows.
bool Apply(const Event& event) {
  State& state = Current();
  // Key and text events carry finger 0 and may find a touch here, but their cases below don't use
  // it.
  Touch* touch = FindTouch(event.finger);
  const bool touchEnded = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
  switch (event.kind) {
    case Event::Kind::Press:
      // The finger's last touch has ended in this frame. The new press waits until BeginFrame has
      // removed it.
      if (touchEnded) return false;
      // A second press of a finger that is already down is swallowed and leaves its touch as it
      // was.
      if (!touch) state.touches.push_back({event.finger, event.position, Vec2(0), TouchPhase::Began});
      return true;
    case Event::Kind::Move:
      if (touchEnded) return false;
      if (touch && touch->position != event.position) {
        MoveTo(*touch, event.position);
        // A touch that began in this frame stays Began even if it moved, or its start would go
        // unseen.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      }
      return true;
    case Event::Kind::Release:
    case Event::Kind::Cancel:
      // A quick tap shows as Began in one frame and Ended in the next, and is gone in the third.
      if (touch && touch->phase == TouchPhase::Began) return false;
      if (touch && !touchEnded) {
        // A cancel brings no position, so the touch keeps its last one.
        if (event.kind == Event::Kind::Release) MoveTo(*touch, event.position);
        touch->phase = event.kind == Event::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      return true;
    case Event::Kind::KeyDown:
      if (state.up.contains(event.text)) return false;
      // Pressing a key that is already held does not report it as down again.
      if (state.held.insert(event.text).second) {
        state.down.insert(event.text);
        state.downInOrder.push_back(event.text);
      }
      return true;
    case Event::Kind::KeyUp:
      // The key went down in this frame, so its release waits for the next. Releasing a key that
      // isn't held is dropped without an `up`.
      if (state.down.contains(event.text)) return false;
      if (state.held.erase(event.text) > 0) state.up.insert(event.text);
      return true;
    case Event::Kind::Text:
      state.text += event.text;
      return true;
    case Event::Kind::Compose:
      // Each composition replaces the one before and stays across frames, unlike typed text, which
      // adds up and is cleared every frame.
      state.composition = event.text;
      return true;
  }
  return true;
}

void Queue(Event event) { Current().pending.push_back(std::move(event)); }

}  // namespace

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

// The reference points into the live list, which BeginFrame changes. Copy the touch to keep it
// longer than the frame.
const Touch& Input::GetTouch(int index) {
  const std::vector<Touch>& all = Current().touches;
  if (index < 0 || index >= static_cast<int>(all.size())) {
    throw std::out_of_range(fmt::format("touch {} of {}", index, all.size()));
  }
  return all[index];
}

const std::vector<Touch>& Input::touches() { return Current().touches; }

bool Input::GetKey(std::string_view name) { return Current().held.contains(KeyName(name)); }
bool Input::GetKeyDown(std::string_view name) { return Current().down.contains(KeyName(name)); }
bool Input::GetKeyUp(std::string_view name) { return Current().up.contains(KeyName(name)); }
const std::vector<std::string>& Input::keysDown() { return Current().downInOrder; }

const std::string& Input::inputString() { return Current().text; }
const std::string& Input::compositionString() { return Current().composition; }

void Input::StartTextInput() {
  State& state = Current();
  state.textActive = true;
  if (state.textSwitch) state.textSwitch(true);
}

void Input::StopTextInput() {
  State& state = Current();
  state.textActive = false;
  // Whatever was still being composed is dropped. The flag and this work without a switch too.
  state.composition.clear();
  if (state.textSwitch) state.textSwitch(false);
}

bool Input::IsTextInputActive() { return Current().textActive; }

void Input::PressTouch(int fingerId, Vec2 position) { Queue({Event::Kind::Press, fingerId, position}); }
void Input::MoveTouch(int fingerId, Vec2 position) { Queue({Event::Kind::Move, fingerId, position}); }
void Input::ReleaseTouch(int fingerId, Vec2 position) { Queue({Event::Kind::Release, fingerId, position}); }
void Input::CancelTouch(int fingerId) { Queue({Event::Kind::Cancel, fingerId}); }
void Input::PressKey(std::string_view name) { Queue({Event::Kind::KeyDown, 0, Vec2(0), KeyName(name)}); }
void Input::ReleaseKey(std::string_view name) { Queue({Event::Kind::KeyUp, 0, Vec2(0), KeyName(name)}); }

void Input::EnterText(std::string_view text) { Queue({Event::Kind::Text, 0, Vec2(0), std::string(text)}); }
void Input::Compose(std::string_view text) { Queue({Event::Kind::Compose, 0, Vec2(0), std::string(text)}); }

void Input::BeginFrame() {
  State& state = Current();
  // Ended touches have to go before the loop below, which would otherwise turn them back into
  // resting ones.
  std::erase_if(state.touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0);
  }
  state.down.clear();
  state.downInOrder.clear();
  state.up.clear();
  state.text.clear();
  // An event that has to wait holds back the later ones of its finger or key, and no other.
  std::set<std::string> blocked;
  std::deque<Event> waiting;
  for (Event& event : state.pending) {
    const bool isTouch = event.kind <= Event::Kind::Cancel;
    // The prefix keeps the key "1" apart from finger 1.
    const std::string item = isTouch                            ? std::to_string(event.finger)
                             : event.kind <= Event::Kind::KeyUp ? "key " + event.text
                                                                : "text";
    // For press, release, press of one finger in a single frame, the release waits and the second
    // press must wait behind it. If applied now, it would find the finger still down and be lost.
    if (blocked.contains(item) || !Apply(event)) {
      blocked.insert(item);
      waiting.push_back(std::move(event));
    }
  }
  state.pending = std::move(waiting);
}

// Queues ordinary cancels and releases instead of clearing the state, so readers still see each
// touch canceled and each key go up, from the next BeginFrame on.
void Input::ReleaseAll() {
  State& state = Current();
  std::set<int> fingers;
  std::set<std::string, std::less<>> keys = state.held;
  for (const Touch& touch : state.touches) fingers.insert(touch.fingerId);
  // What is still on its way counts too.
  for (const Event& event : state.pending) {
    if (event.kind == Event::Kind::Press) fingers.insert(event.finger);
    if (event.kind == Event::Kind::KeyDown) keys.insert(event.text);
  }
  for (int finger : fingers) CancelTouch(finger);
  for (const std::string& key : keys) ReleaseKey(key);
}

// The text entry flag and its switch are left as they are.
void Input::Reset() {
  State& state = Current();
  state.touches.clear();
  state.held.clear();
  state.down.clear();
  state.downInOrder.clear();
  state.up.clear();
  state.text.clear();
  state.composition.clear();
  state.pending.clear();
}

void Input::SetTextInputSwitch(std::function<void(bool on)> turn) { Current().textSwitch = std::move(turn); }

}  // namespace zenth
