#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/host/options.h"

namespace zenth {

class Runtime;

/// The desktop side of the game: the window system's events become input, the app's life cycle reaches the
/// components, and the data folder, the preferences, the device id and the host's messages are set up from the
/// options. Make it before the window, so that it, and not the window system, answers SIGINT and SIGTERM.
class Host final : public Object {
 public:
  explicit Host(const HostOptions& options);
  ~Host() override;

  /// The one there is, or empty.
  static inline Ref<Host> Instance;

  const HostOptions& options() const { return given; }
  bool headless() const { return given.headless; }

  /// Takes the input phase of `runtime`: events, then input (which the UI is given too), then the host's messages,
  /// then unsaved preferences.
  void Attach(Runtime& runtime);
  /// Runs frames on the real clock until the app quits, at the runtime's target frame rate when it has one.
  /// Draws only with a window. Returns the exit code.
  int Run(Runtime& runtime);

  /// Once: the components hear `OnApplicationQuit`, then `quitting` is raised and the preferences are saved.
  void RequestQuit();
  bool quitRequested() const { return isQuitting; }
  /// The app went to the background (minimised) or came back. Only a change is told.
  void SetPaused(bool paused);
  bool paused() const { return isPaused; }

  Signal<> quitting;
  Signal<bool> pauseChanged;

  /// One pass of the input phase; `Attach` does this each frame.
  void Pump();

  /// The drawable's size in pixels: the display's, or that of the options without one.
  Vec2 WindowSize() const;
  /// Where a point of UI space lies in the pixels that touches are given in; for driving the game from outside.
  Vec2 PixelFromUi(Vec2 point) const;

 private:
  void PumpWindowEvents();
  void FeedUi();

  HostOptions given;
  Runtime* runtime = nullptr;
  bool isQuitting = false;
  bool isPaused = false;
  bool textInputSynced = false;
  Vec2 uiWindowSize{0};
};

}  // namespace zenth
