#include "engine/host/input.h"

#include <deque>
#include <set>
#include <stdexcept>

namespace zenth {
namespace {

struct Event {
  enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Text, Compose };
  Kind kind;
  int finger = 0;
  Vec2 position{0};
  std::string text;
};

struct State {
  std::vector<Touch> touches;
  std::set<std::string, std::less<>> held, down, up;
  std::string text, composition;
  bool textActive = false;
  std::deque<Event> pending;
  std::function<void(bool)> textSwitch;
};

State& Current() {
  static State state;
  return state;
}

std::string KeyName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

Touch* FindTouch(int finger) {
  for (Touch& touch : Current().touches) {
    if (touch.fingerId == finger) return &touch;
  }
  return nullptr;
}

void MoveTo(Touch& touch, Vec2 position) {
  touch.deltaPosition += position - touch.position;
  touch.position = position;
}

/// Applies one event, or says that it must wait for the next frame because it would undo what this frame shows.
bool Apply(const Event& event) {
  State& state = Current();
  Touch* touch = FindTouch(event.finger);
  const bool touchEnded = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
  switch (event.kind) {
    case Event::Kind::Press:
      if (touchEnded) return false;
      if (!touch) state.touches.push_back({event.finger, event.position, Vec2(0), TouchPhase::Began});
      return true;
    case Event::Kind::Move:
      if (touchEnded) return false;
      if (touch && touch->position != event.position) {
        MoveTo(*touch, event.position);
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      }
      return true;
    case Event::Kind::Release:
    case Event::Kind::Cancel:
      if (touch && touch->phase == TouchPhase::Began) return false;
      if (touch && !touchEnded) {
        if (event.kind == Event::Kind::Release) MoveTo(*touch, event.position);
        touch->phase = event.kind == Event::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      return true;
    case Event::Kind::KeyDown:
      if (state.up.contains(event.text)) return false;
      if (state.held.insert(event.text).second) state.down.insert(event.text);
      return true;
    case Event::Kind::KeyUp:
      if (state.down.contains(event.text)) return false;
      if (state.held.erase(event.text) > 0) state.up.insert(event.text);
      return true;
    case Event::Kind::Text:
      state.text += event.text;
      return true;
    case Event::Kind::Compose:
      state.composition = event.text;
      return true;
  }
  return true;
}

void Queue(Event event) { Current().pending.push_back(std::move(event)); }

}  // namespace

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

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

void Input::EnterText(std::string_view text) {
  if (Current().textActive) Queue({Event::Kind::Text, 0, Vec2(0), std::string(text)});
}

void Input::Compose(std::string_view text) {
  if (Current().textActive) Queue({Event::Kind::Compose, 0, Vec2(0), std::string(text)});
}

void Input::BeginFrame() {
  State& state = Current();
  std::erase_if(state.touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vec2(0);
  }
  state.down.clear();
  state.up.clear();
  state.text.clear();
  while (!state.pending.empty() && Apply(state.pending.front())) state.pending.pop_front();
}

void Input::Reset() {
  State& state = Current();
  state.touches.clear();
  state.held.clear();
  state.down.clear();
  state.up.clear();
  state.text.clear();
  state.composition.clear();
  state.pending.clear();
}

void Input::SetTextInputSwitch(std::function<void(bool on)> turn) { Current().textSwitch = std::move(turn); }

}  // namespace zenth
