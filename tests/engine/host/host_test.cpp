/*
 * Drives a host through frames and checks what comes out of it: quit and pause, messages to nodes,
 * input, saved preferences, taps on buttons, window events and command-line options. The fixture
 * joins a host to a runtime and adds a component that notes what it is told; a test then acts from
 * outside, steps frames and compares the notes. Signals, messages and touches take effect in a
 * frame, so the place of each frame step is part of what is checked. Input, messages and the
 * device's settings are static and outlive a test, so they are cleared by hand.
 */
#include "engine/host/host.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host_calls.h"
#include "engine/host/input.h"
#include "engine/host/options.h"
#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/touch.h"

namespace zenth {
namespace {

/// Notes what the app's life cycle and the host's messages tell it.
class Listener : public Component {
 public:
  std::vector<std::string> heard;

  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
  void LoginAnswer(std::string text) {
    // The frame number goes into the note, so that comparing the notes proves when a message
    // arrived as well as its order.
    heard.push_back("login " + text + " at frame " + std::to_string(Time::frameCount()));
    // The check on "again" ends the chain after one reply; without it each delivery would send
    // another message.
    if (text != "again") HostCalls::Send("listener", "LoginAnswer", "again");  // waits for the next frame
  }

  REFLECT(Listener, Component, METHODS(LoginAnswer));
};

class HostTest : public testing::Test {
 protected:
  HostTest() : folder(std::filesystem::temp_directory_path() / fmt::format("zenth-host-{}", getpid())) {}
  // This body runs before the members are destroyed, so the host and the runtime still exist here.
  // It drops waiting messages and the device's folder and id, which would otherwise carry over
  // into the next test of the process.
  ~HostTest() override {
    HostCalls::Clear();
    Device::SetDataFolder({});
    Device::SetId("");
    std::filesystem::remove_all(folder);
  }

  /// A headless host on its own data folder, with a listening node.
  void Start(HostOptions options = {}, bool headless = true) {
    // Overwrites whatever the given options say about these two settings. The options are a copy,
    // so the caller's stay as they were.
    options.headless = headless;
    options.dataDir = folder;
    host.emplace(options);
    host->Attach(runtime);
    listener = Node::Create("listener")->AddComponent<Listener>();
  }

  Path folder;
  Runtime runtime;
  // Declared after the runtime and so destroyed before it, while the runtime it was attached to
  // still exists.
  std::optional<Host> host;
  Listener* listener = nullptr;
};

TEST_F(HostTest, SignalsAndTheWindowRaiseQuitOnce) {
  for (int signal : {SIGINT, SIGTERM}) {
    Start();
    int quits = 0;
    host->quitting.Add(listener, [&] { ++quits; });
    std::raise(signal);
    EXPECT_FALSE(host->quitRequested());  // a signal only sets a flag; the frame acts on it
    runtime.Frame(0.1);
    EXPECT_TRUE(host->quitRequested());
    // The quit has already been raised, so neither this request nor the second signal may raise
    // another: one "quit" is noted and the count stays at 1.
    host->RequestQuit();
    std::raise(signal);
    runtime.Frame(0.1);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"quit"});
    EXPECT_EQ(quits, 1);
    // Clears this round away, the node first and the host last, because the runtime lives on into
    // the round for the next signal.
    Destroy(listener->node());
    runtime.Frame(0.1);
    host.reset();
  }
}

TEST_F(HostTest, MinimisingPausesAndRestoringResumes) {
  Start();
  std::vector<bool> told;
  host->pauseChanged.Add(listener, [&](bool paused) { told.push_back(paused); });
  runtime.Frame(0.1);
  host->SetPaused(true);
  // A repeated state is no change, so two calls with true give a single "pause" and a single entry
  // in `told`.
  host->SetPaused(true);
  EXPECT_TRUE(host->paused());
  host->SetPaused(false);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_EQ(told, (std::vector{true, false}));
}

TEST_F(HostTest, HostMessagesArriveOnALaterFrame) {
  HostOptions options;
  // The form is node, dot, method, equals sign, text. The second message names a node that is not
  // created until later in the test.
  options.messages = {"listener.LoginAnswer=u-1", "nobody.LoginAnswer=lost"};
  Start(options);
  // The handler answers with a message, not a direct call, so the answer to a Login made between
  // frames 1 and 2 is heard in frame 2.
  HostCalls::Define("Login", [](const HostCalls::Arguments& arguments) {
    HostCalls::Send("listener", "LoginAnswer", arguments.at(0));
  });
  runtime.Frame(0.1);  // frame 1 delivers what the command line sent
  HostCalls::Call("Login", {"device"});
  HostCalls::Call("NoSuchCall");
  EXPECT_EQ(listener->heard, std::vector<std::string>{"login u-1 at frame 1"});
  runtime.Frame(0.1);
  runtime.Frame(0.1);
  // The delivery in frame 1 queued "again" before the call queued "device", so frame 2 hands them
  // out in that order. "device" then queues an "again" of its own, which is heard in frame 3.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"login u-1 at frame 1", "login again at frame 2",
                                                       "login device at frame 2", "login again at frame 3"}));
  // A message to a node that is not there yet waits for it, for a while.
  EXPECT_EQ(HostCalls::PendingCount(), 1u);
  Node::Create("nobody")->AddComponent<Listener>();
  runtime.Frame(0.1);
  EXPECT_EQ(Node::FindGlobal("nobody")->GetComponent<Listener>()->heard,
            std::vector<std::string>{"login lost at frame 4"});
  runtime.Frame(0.1);  // the listener's "again" to "listener"
  // PendingCount() counts the whole queue, so nothing else may be waiting at this point. The
  // message lasts through kPatience - 1 frames without its node and is dropped in the one after.
  HostCalls::Send("nowhere", "LoginAnswer");
  for (int i = 1; i < HostCalls::kPatience; ++i) runtime.Frame(0.1);
  EXPECT_EQ(HostCalls::PendingCount(), 1u);
  runtime.Frame(0.1);
  EXPECT_EQ(HostCalls::PendingCount(), 0u);

  // Text without a dot is refused. With two dots it is accepted, and the part from the equals sign
  // on may be left out. The accepted message has no node to go to, hence the Clear below.
  EXPECT_FALSE(HostCalls::SendParsed("no-method"));
  EXPECT_TRUE(HostCalls::SendParsed("a.b.Method"));
  HostCalls::Clear();
}

TEST_F(HostTest, InputAndPreferencesGoThroughTheFrame) {
  Start();
  Input::PressTouch(0, {5, 5});
  Input::PressKey("Escape");
  // A press waits for the next frame to begin, so the count is still 0 here.
  EXPECT_EQ(Input::touchCount(), 0);
  runtime.Frame(0.1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::BackPressed());
  // Nothing calls Save here: the frame itself must write the change, into the data folder given to
  // the host.
  Prefs::SetInt("Exit", 1);
  runtime.Frame(0.1);
  EXPECT_NE(ReadFile(folder / "prefs.json").value_or("").find("\"Exit\": 1"), std::string::npos);
  Input::Reset();
}

TEST_F(HostTest, TouchesReachTheUiAndACoveredButtonCannotBeTapped) {
  Start();
  Node::Create("Camera")->AddComponent<UiCamera>();
  std::vector<std::string> clicks;
  const auto button = [&](const char* name, Vec3 position) {
    Node* node = Node::Create(name);
    node->SetLocalPosition(position);
    auto* box = node->AddComponent<Button>();
    box->size = {200, 100};
    box->onClick = Handler([&clicks, name] { clicks.push_back(name); });
  };
  // Boxes are centred on their positions, so "under" spans x from -100 to 100 and "cover" from -50
  // to 150. That leaves x from -100 to -50 of "under" free. Where both lie under the finger, the
  // one with the smaller z gets the tap.
  button("under", {0, 0, 10});
  button("cover", {50, 0, 0});
  button("apart", {-600, 300, 10});
  // Takes a point in UI units and turns it into pixels, which is what Input works in. Press and
  // release each get their own frame.
  const auto tap = [&](Vec2 point) {
    Input::PressTouch(0, host->PixelFromUi(point));
    runtime.Frame(0.1, false);
    Input::ReleaseTouch(0, host->PixelFromUi(point));
    runtime.Frame(0.1, false);
  };
  tap({-80, 0});  // only the left end of "under" shows
  tap({0, 0});
  tap({-600, 300});
  EXPECT_EQ(clicks, (std::vector<std::string>{"under", "cover", "apart"}));
  // One UI unit is two thirds of a pixel here, and the UI's origin is the middle of the screen. So
  // -960 becomes 640 - 640 = 0, and 540 becomes 360 + 360 = 720, the top, as y points up.
  EXPECT_EQ(host->PixelFromUi({0, 0}), Vec2(640, 360));
  EXPECT_EQ(host->PixelFromUi({-960, 540}), Vec2(0, 720));
}

TEST_F(HostTest, WindowEventsBecomeInputAndTheLifeCycle) {
  // SDL picks its video driver while the subsystem starts, so this must come first. The dummy
  // driver needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  const Uint32 windowId = SDL_GetWindowID(window);
  Start({}, false);
  // SDL_PushEvent copies the event into its queue, so the test can refill the one `event` between
  // pushes.
  const auto push = [&](SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  };
  SDL_Event event{};

  // The mouse is touch 0, its position turned to y up.
  event.button = {SDL_MOUSEBUTTONDOWN, 0, windowId, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 80};
  push(event);
  runtime.Frame(0.1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // SDL counts y down from the top, so 80 in a window 480 pixels high is 480 - 80 = 400 from the
  // bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 400));
  event.motion = {SDL_MOUSEMOTION, 0, windowId, 0, SDL_BUTTON_LMASK, 120, 80, 20, 0};
  push(event);
  runtime.Frame(0.1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  event.button = {SDL_MOUSEBUTTONUP, 0, windowId, 0, SDL_BUTTON_LEFT, SDL_RELEASED, 1, 0, 120, 80};
  push(event);
  // A finger in the same frame takes the free id 0, and shows on the frame after the mouse's touch has ended.
  event.tfinger = {SDL_FINGERDOWN, 0, 1, 77, 0.5f, 0.25f, 0, 0, 1, windowId};
  push(event);
  runtime.Frame(0.1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  runtime.Frame(0.1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // SDL gives a finger's place as fractions of the window: 0.5 * 640 = 320, and 0.25 from the top
  // is 0.75 * 480 = 360 from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 360));
  // Finger 78 lands while 77 still holds id 0, so it gets id 1. Finger 77 lifts in the same frame
  // but stays listed for it as Ended, which makes two touches.
  event.tfinger = {SDL_FINGERDOWN, 0, 1, 78, 0.25f, 0.5f, 0, 0, 1, windowId};
  push(event);
  event.tfinger = {SDL_FINGERUP, 0, 1, 77, 0.5f, 0.25f, 0, 0, 0, windowId};
  push(event);
  runtime.Frame(0.1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(160, 240));

  // The back key of a phone counts as back, just as Escape does.
  event.key = {SDL_KEYDOWN, 0, windowId, SDL_PRESSED, 0, 0, 0, {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, 0, 0}};
  push(event);
  runtime.Frame(0.1);
  EXPECT_TRUE(Input::BackPressed());

  event.window = {SDL_WINDOWEVENT, 0, windowId, SDL_WINDOWEVENT_MINIMIZED};
  push(event);
  runtime.Frame(0.1);
  EXPECT_TRUE(host->paused());
  // The event is still a window event, so changing this one field is enough. Restore and close
  // reach the same frame and are handled in the order pushed, with "resume" before "quit".
  event.window.event = SDL_WINDOWEVENT_RESTORED;
  push(event);
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  push(event);
  runtime.Frame(0.1);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(host->quitRequested());

  Input::Reset();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(HostOptionsTest, AnUnknownOptionPrintsTheUsage) {
  // Puts a program name in front, since the words of a command line start at index 1. The cast is
  // there because the parser takes its words in the form main gets them.
  const auto parse = [](std::vector<const char*> words, int& code) {
    words.insert(words.begin(), "zenth");
    return ParseHostOptions(static_cast<int>(words.size()), const_cast<char**>(words.data()), code);
  };
  // Starts at a value other than 2, so the check below proves that the parser set it.
  int code = -1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(parse({"--colour", "red"}, code));
  const std::string usage = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(usage.find("--data-dir"), std::string::npos);
  EXPECT_NE(usage.find("--colour"), std::string::npos);

  // A known option with a bad value is refused as well. The capture just keeps the printed text
  // out of the test's own output.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(parse({"--size", "wide"}, code));
  testing::internal::GetCapturedStderr();

  const auto options = parse({"--size", "800x600", "--send", "PlatformSetting.SetChannel=7", "--send", "A.B",
                              "--data-dir", "/tmp/z", "--device-id", "abc"},
                             code);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->width, 800);
  EXPECT_EQ(options->height, 600);
  EXPECT_EQ(options->messages, (std::vector<std::string>{"PlatformSetting.SetChannel=7", "A.B"}));
  EXPECT_EQ(options->dataDir, Path("/tmp/z"));
  // Not among the words given, so this is the default.
  EXPECT_EQ(options->payAnswer, "Success");
}

}  // namespace
}  // namespace zenth
