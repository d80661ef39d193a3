/*
 * Feeds SDL's events to Input, passes quit and pause on to the runtime, and keeps the frame loop.
 * The constructor readies the data folder, preferences, messages and input, Attach hooks Pump into
 * the runtime's input phase, and Run calls Frame until a quit is requested. Pump first drains SDL
 * into Input's queue and only then starts the input frame, so fresh events can count in the same
 * frame. The signal flag and the finger table are shared by the whole process, which is why each
 * new host resets them.
 */
#include "engine/host/host.h"

#include <SDL.h>

#include <csignal>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host_calls.h"
#include "engine/host/input.h"
#include "engine/host/prefs.h"
#include "engine/render/display.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_system.h"

namespace zenth {
namespace {

// A signal can interrupt the program at any instruction, so the handler only sets this flag and
// Pump does the quitting. Several signals between two passes count as one.
volatile std::sig_atomic_t signalled = 0;

void OnSignal(int) { signalled = 1; }

/// Fingers get the lowest touch id that is free, so that the first finger is touch 0 as the mouse is.
class FingerIds {
 public:
  // With the mouse down the first finger gets 1 and the second 2. Once the first lifts, the next
  // finger to land gets 1 again.
  int Take(SDL_FingerID finger) {
    int id = 0;
    while (InUse(id)) ++id;
    ids[finger] = id;
    return id;
  }
  // Empty for a finger that holds no id, as after a focus loss has emptied the table. Its later
  // motion and lift are then ignored.
  std::optional<int> Find(SDL_FingerID finger) const {
    const auto found = ids.find(finger);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
  }
  void Free(SDL_FingerID finger) { ids.erase(finger); }
  bool mouseDown = false;

 private:
  bool InUse(int id) const {
    if (id == 0 && mouseDown) return true;
    for (const auto& [finger, used] : ids) {
      if (used == id) return true;
    }
    return false;
  }
  std::map<SDL_FingerID, int> ids;
};

FingerIds& Fingers() {
  static FingerIds fingers;
  return fingers;
}

/// A window's size in points, and how many pixels of its drawable make one.
std::pair<Vec2, Vec2> WindowScale(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // An event may name a window that is gone. Without a focused window either, the sizes stay 0 and
  // the scale is 1.
  if (!window) window = SDL_GetKeyboardFocus();
  int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
  if (window) {
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
  }
  const Vec2 points(width, height);
  // A 1280x720 window with a 2560x1440 drawable gives a scale of 2 on both axes. The test keeps an
  // empty window from dividing by zero.
  return {points, width > 0 && height > 0 ? Vec2(pixelWidth, pixelHeight) / points : Vec2(1)};
}

/// Pixels of the drawable, from the lower left corner.
Vec2 MousePosition(Uint32 windowId, int x, int y) {
  const auto [points, scale] = WindowScale(windowId);
  // SDL counts y from the top. In a window 720 points high at scale 2, (100, 20) becomes (200,
  // 1400).
  return Vec2(x, points.y - y) * scale;
}

// SDL gives fingers as fractions of the window, hence the extra factor. At 1280x720 points and
// scale 2, (0.25, 0.25) becomes (640, 1080).
Vec2 FingerPosition(const SDL_TouchFingerEvent& event) {
  const auto [points, scale] = WindowScale(event.windowID);
  return Vec2(event.x, 1 - event.y) * points * scale;
}

std::string KeyName(SDL_Keycode key) {
  // A phone's back key is the desktop's Escape to the game.
  if (key == SDLK_AC_BACK) return std::string(Input::kBackKey);
  return SDL_GetKeyName(key);
}

}  // namespace

Host::Host(const HostOptions& options) : given(options) {
  if (Instance) throw std::logic_error("only one host may exist at a time");
  Instance = this;
  // SDL reads this when it initialises; otherwise it would put its own handlers in place for the
  // two signals taken below.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A finger is a touch of its own, not a mouse as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Nor is the mouse a finger as well, or one click would press two touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  signalled = 0;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // The folder has to be set before the preferences are loaded, because their path is built from
  // it.
  if (options.dataDir) Device::SetDataFolder(*options.dataDir);
  if (!options.deviceId.empty()) Device::SetId(options.deviceId);
  Prefs::Load(Device::DataFolder() / "prefs.json");
  if (options.headless) Device::SetScreen(options.width, options.height);
  Fingers() = FingerIds();
  for (const std::string& message : options.messages) {
    // A malformed message is only logged and the others are still queued. Nothing is delivered
    // until the first Pump.
    if (!HostCalls::SendParsed(message)) Log::Warning("\"{}\" is not OBJECT.METHOD=TEXT", message);
  }
  Input::Reset();
  // The callback holds `this`, so the destructor has to take it out again. While there is no video
  // it does nothing, and PumpWindowEvents later brings SDL in line with Input's flag.
  Input::SetTextInputSwitch([this](bool on) {
    if (headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  });
}

Host::~Host() {
  Prefs::Save();
  Input::SetTextInputSwitch({});
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  Expire();
}

// Only a plain pointer is kept, so the runtime must stay alive for as long as this host may quit
// or pause it.
void Host::Attach(Runtime& target) {
  runtime = &target;
  target.Hook(Phase::Input, this, [this](float) { Pump(); });
}

void Host::Pump() {
  if (!headless() && SDL_WasInit(SDL_INIT_VIDEO)) PumpWindowEvents();
  if (signalled) {
    signalled = 0;
    RequestQuit();
  }
  Input::BeginFrame();
  FeedUi();
  HostCalls::Deliver();
  Prefs::Save();
}

void Host::PumpWindowEvents() {
  // The window system turns text entry on by itself; the game asks for it when a text field wants it.
  if (!textInputSynced) {
    textInputSynced = true;
    if (Input::IsTextInputActive()) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  FingerIds& fingers = Fingers();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        RequestQuit();
        break;
      // A phone may report the same change through the window events too. SetPaused ignores the
      // repeat.
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
        // Releases that happen while another window has the focus may not arrive here, so
        // everything is let go now. Emptying the table also clears `mouseDown`, and a late
        // button-up is then ignored.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          Input::ReleaseAll();
          fingers = FingerIds();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL marks mouse events that it made from touches with this id. They are skipped because
        // the finger events already cover them.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
          fingers.mouseDown = true;
          Input::PressTouch(0, MousePosition(event.button.windowID, event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // Without the button down there is no touch to move, so hovering is dropped.
        if (event.motion.which != SDL_TOUCH_MOUSEID && fingers.mouseDown) {
          Input::MoveTouch(0, MousePosition(event.motion.windowID, event.motion.x, event.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && fingers.mouseDown) {
          fingers.mouseDown = false;
          Input::ReleaseTouch(0, MousePosition(event.button.windowID, event.button.x, event.button.y));
        }
        break;
      case SDL_FINGERDOWN:
        Input::PressTouch(fingers.Take(event.tfinger.fingerId), FingerPosition(event.tfinger));
        break;
      case SDL_FINGERMOTION:
        if (const auto id = fingers.Find(event.tfinger.fingerId)) Input::MoveTouch(*id, FingerPosition(event.tfinger));
        break;
      case SDL_FINGERUP:
        if (const auto id = fingers.Find(event.tfinger.fingerId)) {
          Input::ReleaseTouch(*id, FingerPosition(event.tfinger));
          // The id can be taken again within this same loop. Input then holds the new press back
          // until the end of the old touch has been shown for a frame.
          fingers.Free(event.tfinger.fingerId);
        }
        break;
      case SDL_KEYDOWN:
        // Repeats that the system sends for a held key are not new presses.
        if (!event.key.repeat) Input::PressKey(KeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::ReleaseKey(KeyName(event.key.keysym.sym));
        break;
      case SDL_TEXTEDITING:
        Input::Compose(event.edit.text);
        break;
      case SDL_TEXTINPUT:
        // The finished text takes the place of what was being composed, so the composition is
        // emptied along with it.
        Input::Compose("");
        Input::EnterText(event.text.text);
        break;
      default:
        break;
    }
  }
}

Vec2 Host::WindowSize() const {
  if (const Display* display = Display::Current()) return Vec2(display->width(), display->height());
  return Vec2(given.width, given.height);
}

Vec2 Host::PixelFromUi(Vec2 point) const {
  const Vec2 size = WindowSize();
  const Vec2 fromTop = UiSpace::Fit(static_cast<int>(size.x), static_cast<int>(size.y)).ToWindow(point);
  // The fitted point counts from the top and touches count from the bottom: in a window 720 high,
  // 20 from the top is 700.
  return {fromTop.x, size.y - fromTop.y};
}

void Host::FeedUi() {
  if (!Runtime::Exists()) return;
  UiSystem& ui = UiSystem::Instance();
  const Vec2 size = WindowSize();
  // The UI is told only of a change. The remembered size starts at 0, so the first real size is
  // passed on.
  if (size != uiWindowSize) {
    uiWindowSize = size;
    ui.SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  // The UI reads the touches, the text and the keys from Input itself in its own input turn.
}

void Host::RequestQuit() {
  if (isQuitting) return;
  // Set before anyone is told, so a quit requested from inside one of the handlers returns at
  // once. Saving comes last to keep what those handlers changed.
  isQuitting = true;
  if (runtime) runtime->ApplicationQuit();
  quitting();
  Prefs::Save();
}

void Host::SetPaused(bool paused) {
  if (paused == isPaused) return;
  isPaused = paused;
  if (runtime) runtime->ApplicationPause(paused);
  pauseChanged(paused);
  // A phone may end an app in the background without further notice, so this could be the last
  // chance to save.
  if (paused) Prefs::Save();
}

int Host::Run(Runtime& target) {
  // A runtime that is already attached is not hooked again, which would pump twice a frame.
  if (runtime != &target) Attach(target);
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!isQuitting) {
    const Clock::time_point start = Clock::now();
    // Time is measured from start to start, so the sleep counts towards the next step. The last
    // argument turns drawing off while paused or headless.
    target.Frame(std::chrono::duration<double>(start - last).count(), !headless() && !isPaused);
    last = start;
    // A minimised game idles instead of spinning.
    const int rate = isPaused ? 10 : target.targetFrameRate;
    // Sleeping until a moment, not for a length, takes the frame's own work into account. At a
    // rate of 60, a frame that took 5 ms sleeps about 11.7 ms and one over 16.7 ms not at all. A
    // rate of 0 or less never sleeps.
    if (rate > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / rate));
  }
  return 0;
}

}  // namespace zenth
