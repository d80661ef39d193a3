/*
 * Opens the game's window with an OpenGL ES 3 context through SDL, shows frames, and hands back
 * drawn pixels that can be saved as PNG. Open builds the display step by step and records it in
 * `current` only when its checks have passed, so a failed attempt does not block the next. A frame
 * then goes through BeginFrame, drawing and Present, with ReadPixels between the last two.
 * `current` and `opened` are shared without a lock, so opening and closing belong on one thread.
 */
#include "engine/render/display.h"

#include <dlfcn.h>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth {

namespace {

/// Tries once whether an image with a depth buffer can be drawn into.
bool CanDrawIntoAnImage() {
  GLuint framebuffer = 0, colour = 0, depth = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenTextures(1, &colour);
  glGenRenderbuffers(1, &depth);
  glBindTexture(GL_TEXTURE_2D, colour);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 16, 16);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &colour);
  glDeleteRenderbuffers(1, &depth);
  return complete;
}

Display* current = nullptr;
int opened = 0;

}  // namespace

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
  const size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
  const std::optional<int> height = ParseNumber<int>(text.substr(cross + 1));
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return std::pair{*width, *height};
}

uint32_t PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
  // Row first, then column: with a width of 4, (2, 1) is pixel 6 and starts at byte 24. Unsigned
  // bytes keep values above 127 from turning negative when widened. Red ends up highest, so opaque
  // red is 0xFF0000FF.
  const auto* p = reinterpret_cast<const unsigned char*>(pixels.data()) + (static_cast<size_t>(y) * width + x) * 4;
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void PixelImage::SavePng(const Path& path) const {
  // The surface borrows `pixels` without copying them, hence the const_cast. ABGR8888 names the
  // channels from the highest bits of a 32-bit value down, which on a little-endian machine is R,
  // G, B, A in memory.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) throw std::runtime_error(fmt::format("{}: {}", path.string(), SDL_GetError()));
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const int result = IMG_SavePNG(surface, path.string().c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(fmt::format("{}: {}", path.string(), IMG_GetError()));
}

struct Display::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  /// Passed when the last frame shown has been drawn.
  GLsync shown = nullptr;

  // The order matters: the fence can be deleted only while its context exists, and the context
  // goes before its window. The handles are tested because Open may give up before they are made.
  // An Impl exists only after SDL_InitSubSystem succeeded, so the subsystem is given back without
  // a test.
  ~Impl() {
    if (shown) glDeleteSync(shown);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::variant<std::unique_ptr<Display>, std::string> Display::Open(const DisplayOptions& options) {
  if (current) return std::string("The display is already open.");
  // SDL falls back on a window without a screen when there is no display; the game must not run blind unless asked.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fmt::format("No display: {}", SDL_GetError());
  std::unique_ptr<Display> display(new Display);
  display->impl = std::make_unique<Impl>();
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // A driver without a screen is accepted only when SDL_VIDEODRIVER names that same driver.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    return std::string("No display: set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without a screen.");
  }

  // SDL chooses the window's pixel format while creating the window, so these have to be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  Impl& impl = *display->impl;
  impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                 options.height, flags);
  if (!impl.window) return fmt::format("No window could be opened: {}", SDL_GetError());
  impl.context = SDL_GL_CreateContext(impl.window);
  if (!impl.context) return fmt::format("No OpenGL ES 3.0 context: {}", SDL_GetError());
  SDL_GL_MakeCurrent(impl.window, impl.context);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Eleven characters reach just past the major version, so "OpenGL ES 3.2" passes and "OpenGL ES
  // 2.0" is refused.
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    return fmt::format("No OpenGL ES 3.0: the driver offers {}", version ? version : "nothing");
  }
  SDL_GL_SetSwapInterval(1);
  SDL_GL_GetDrawableSize(impl.window, &display->size.first, &display->size.second);
  display->imageEffects = CanDrawIntoAnImage();
  Log::Info("Display: {} on {} ({}x{}, {})", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            display->size.first, display->size.second, driver);
  current = display.get();
  ++opened;
  return display;
}

Display::~Display() {
  if (current == this) current = nullptr;
}

Display* Display::Current() { return current; }

int Display::OpenCount() { return opened; }

void Display::KeepAwake() { SDL_DisableScreenSaver(); }

void Display::SetSize(int width, int height) {
  SDL_SetWindowSize(impl->window, width, height);
  BeginFrame();
}

void Display::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  BeginFrame();
}

void Display::BeginFrame() {
  std::pair<int, int> now;
  SDL_GL_GetDrawableSize(impl->window, &now.first, &now.second);
  if (now == size) return;
  // Stored before the signal is raised, so that a listener that reads width() or height() gets the
  // new size.
  size = now;
  resized(size.first, size.second);
}

void Display::Present() {
  SDL_GL_SwapWindow(impl->window);
  // Without a screen to wait for, a swap returns at once and the software renderer queues frames without bound, each
  // holding its binned triangles: megabytes a frame. One frame may be drawn while the next is made, no more.
  if (impl->shown) {
    // The fence is that of the frame before: the third Present waits for the second frame. The
    // flush bit makes sure that the fence has been sent to the driver, without which the wait
    // might never end.
    glClientWaitSync(impl->shown, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(impl->shown);
  }
  impl->shown = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// Leaves the window's framebuffer bound, so code that was drawing into a render target has to bind
// that target again.
PixelImage Display::ReadPixels() const {
  PixelImage image{size.first, size.second, std::string(static_cast<size_t>(size.first) * size.second * 4, '\0')};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL counts rows from the bottom.
  const size_t row = static_cast<size_t>(image.width) * 4;
  // Rows trade places from both ends inwards: of 720, row 0 swaps with 719 and 359 with 360. The
  // middle row of an odd height stays.
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                     image.pixels.begin() + (image.height - 1 - y) * row);
  }
  return image;
}

void PinGraphicsDriver() {
#if defined(__SANITIZE_ADDRESS__)
  // RTLD_NODELETE keeps a library mapped even after it is closed. One that is not installed makes
  // dlopen return null, which is ignored.
  for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0"}) {
    dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
#endif
}

}  // namespace zenth
