#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/files.h"
#include "engine/base/signal.h"

namespace zenth {

/// What the game window is opened with; `--size WxH` and `--fullscreen` fill it.
struct DisplayOptions {
  std::string title = "Zenth 机甲";
  int width = 1280, height = 720;
  bool fullscreen = false;
};

/// "1280x720" as a size; nothing when malformed or not positive.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

/// Pixels read back from the screen or a render target: rows from the top, 4 bytes (RGBA) a pixel.
struct PixelImage {
  int width = 0, height = 0;
  std::string pixels;

  /// The pixel at (x, y), counted from the top-left corner.
  uint32_t At(int x, int y) const;

  /// Throws `std::runtime_error` when the file cannot be written.
  void SavePng(const Path& path) const;
};

/// Keeps the graphics driver loaded to the end of the process in a sanitized build, so that the leak check can name
/// it and take its leaks for its own. Does nothing in an ordinary build.
void PinGraphicsDriver();

/// The game's one window with its OpenGL ES 3.0 context, current on the thread that opened it.
/// It works under a real or virtual X display, and with SDL_VIDEODRIVER=offscreen on Mesa's software renderer.
class Display {
 public:
  /// The open display, or one line telling why none could be opened (no display, no OpenGL ES 3).
  /// The caller reports it and exits non-zero.
  static std::variant<std::unique_ptr<Display>, std::string> Open(const DisplayOptions& options);
  ~Display();

  /// The display that is open, or null.
  static Display* Current();
  /// How many displays were opened in this run; GL objects belong to the context of the one that was open.
  static int OpenCount();

  /// The size of the drawable in pixels.
  int width() const { return size.first; }
  int height() const { return size.second; }

  /// Keeps the screen saver and the display's sleep away while the game runs.
  void KeepAwake();

  /// Asks for another window size; fullscreen windows ignore it.
  void SetSize(int width, int height);
  void SetFullscreen(bool on);

  /// Looks for a new drawable size (the user dragged the window edge) and raises `resized` when it changed.
  /// Call it once a frame before drawing.
  void BeginFrame();

  /// Shows what was drawn.
  void Present();

  /// The pixels of the screen as drawn so far, before `Present`.
  PixelImage ReadPixels() const;

  /// Whether a view can be drawn into an image with its depth, as the full-screen passes of a camera need.
  bool SupportsImageEffects() const { return imageEffects; }

  Signal<int, int> resized;

 private:
  Display() = default;

  struct Impl;
  std::unique_ptr<Impl> impl;
  std::pair<int, int> size;
  bool imageEffects = false;
};

}  // namespace zenth
