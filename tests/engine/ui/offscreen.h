#pragma once

#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/base/math.h"

namespace zenth {

/// A hidden window with an OpenGL ES 3 context, for tests that look at what the UI draws.
class Offscreen {
 public:
  /// Null when this machine has no display or no OpenGL ES 3. The context lives to the end of the process, as the
  /// GL objects of the code under test may.
  static Offscreen* Open(int width, int height);

  void Resize(int width, int height);
  void Clear(Color color);
  /// Straight RGBA of the pixel at (x, y) from the top left.
  Color Pixel(int x, int y);
  /// Writes the frame as a PNG.
  void Save(const Path& file);

  int width = 0, height = 0;

 private:
  struct Context;
  std::unique_ptr<Context> context;
};

}  // namespace zenth
