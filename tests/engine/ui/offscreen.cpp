/*
 * Draws into a framebuffer object of the requested size, while the hidden window stays at 64 by 64
 * and serves only to carry the GL context. The first successful Open keeps its instance in a
 * static pointer, and later calls resize that one. Clear, Pixel and Save work on the currently
 * bound framebuffer, which Resize binds.
 */
#include "tests/engine/ui/offscreen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace zenth {

struct Offscreen::Context {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  GLuint framebuffer = 0, colour = 0;
};

Offscreen* Offscreen::Open(int width, int height) {
  static Offscreen* opened = nullptr;
  if (opened) {
    opened->Resize(width, height);
    return opened;
  }
  // The last argument 0 keeps a driver already set in the environment. This has to precede the
  // video start, which picks the driver.
  if (!SDL_getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // SDL reads these attributes when it creates the window and context, so they're set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  auto screen = std::unique_ptr<Offscreen>(new Offscreen);  // kept only once it works
  screen->context = std::make_unique<Context>();
  screen->context->window = SDL_CreateWindow("ui", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!screen->context->window) return nullptr;
  screen->context->gl = SDL_GL_CreateContext(screen->context->window);
  if (!screen->context->gl) return nullptr;
  glGenFramebuffers(1, &screen->context->framebuffer);
  glGenRenderbuffers(1, &screen->context->colour);
  screen->Resize(width, height);
  // Set only after every step worked; after a failure it's still null and the next call tries
  // again.
  opened = screen.release();
  return opened;
}

void Offscreen::Resize(int w, int h) {
  width = w;
  height = h;
  glBindRenderbuffer(GL_RENDERBUFFER, context->colour);
  // New storage discards the old pixels, so clear and draw again after a resize.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, context->framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, context->colour);
  glViewport(0, 0, w, h);
}

void Offscreen::Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Color Offscreen::Pixel(int x, int y) {
  std::uint8_t rgba[4];
  // GL counts rows from the bottom: at height 720, y = 0 reads row 719.
  glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return Color(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.f;
}

void Offscreen::Save(const Path& file) {
  std::vector<std::uint8_t> rows(std::size_t(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < height; ++y) {
    // Surface rows are pitch bytes apart, which may exceed width * 4, whereas the rows read from
    // GL are tightly packed.
    std::uint8_t* target = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
    const std::uint8_t* source = &rows[std::size_t(height - 1 - y) * width * 4];
    for (int x = 0; x < width * 4; x += 4) {
      target[x] = source[x];
      target[x + 1] = source[x + 1];
      target[x + 2] = source[x + 2];
      // Opaque alpha keeps blending leftovers in the framebuffer from making the picture
      // see-through.
      target[x + 3] = 255;
    }
  }
  std::filesystem::create_directories(file.parent_path());
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
}

}  // namespace zenth
