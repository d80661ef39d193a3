/*
 * Draws a UiCanvas directly with OpenGL ES 3. The constructor builds one shader program and one
 * vertex array over a vertex and an index buffer; Paint refills both buffers from the canvas, then
 * draws its batches in order. Before each draw, Texture finds or uploads the batch's bitmap,
 * comparing version numbers to tell when pixels have changed. Construction, painting and
 * destruction all call GL, so the context that owns these objects has to be current each time.
 */
#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace zenth {
namespace {

// Locations 0 to 3 must match the attribute pointers set in the constructor. Colour is
// premultiplied here: (1, 0, 0, 0.5) goes on as (0.5, 0, 0, 0.5).
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float ink;
uniform mat4 projection;
out vec2 vUv;
out vec4 vColor;
out float vInk;
void main() {
  vUv = uv;
  vColor = vec4(color.rgb * color.a, color.a);
  vInk = ink;
  gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// The thresholds lie halfway between whole ink values, so interpolation error cannot switch the
// branch: 0 multiplies picture and colour, 1 reads red as coverage, 2 turns the picture grey
// first.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
in float vInk;
out vec4 fragment;
void main() {
  vec4 texel = texture(picture, vUv);
  if (vInk < 0.5) {
    fragment = texel * vColor;
  } else if (vInk < 1.5) {
    fragment = vColor * texel.r;
  } else {
    float light = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    fragment = vec4(vec3(light), texel.a) * vColor;
  }
}
)";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("a UI shader does not compile: ") + log);
  }
  return shader;
}

class GlesPainter final : public UiPainter {
 public:
  GlesPainter() {
    program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deletion is only marked here: an attached shader lives on until the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    projectionAt = glGetUniformLocation(program, "projection");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this index buffer binding but not the GL_ARRAY_BUFFER one, which
    // is why Paint binds only buffers[0] again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto stride = GLsizei(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, ink)));
    glBindVertexArray(0);
    // One opaque white pixel stands in for batches without a texture, leaving the vertex colour
    // unchanged. Its version must differ from the 0 of a new cache entry, or it would not be
    // uploaded.
    white.pixels.assign(4, 255);
    white.width = white.height = 1;
    white.version = 1;
  }

  ~GlesPainter() override {
    for (auto& [image, texture] : textures) glDeleteTextures(1, &texture.name);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
  }

  void Paint(const UiCanvas& canvas, const Mat4& projection) override {
    if (canvas.batches().empty()) return;
    glUseProgram(program);
    glUniformMatrix4fv(projectionAt, 1, GL_FALSE, &projection[0][0]);
    glEnable(GL_BLEND);
    // Source colours are already multiplied by alpha, so they are added whole: half-transparent
    // red over white gives 0.5 + 0.5 * 1 = 1 in red and 0.5 in green and blue.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without a depth test, later batches cover earlier ones; without culling, mirrored quads
    // still show.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(canvas.vertices().size() * sizeof(UiVertex)), canvas.vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(canvas.indices().size() * sizeof(std::uint32_t)),
                 canvas.indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiCanvas::Batch& batch : canvas.batches()) {
      glBindTexture(GL_TEXTURE_2D, Texture(batch.texture ? *batch.texture : white));
      // The last argument is an offset in bytes into the index buffer: a batch whose first index
      // is 6 starts at byte 24.
      glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(std::uintptr_t(batch.first) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
  }

 private:
  struct Uploaded {
    GLuint name = 0;
    std::uint64_t version = 0;
  };

  GLuint Texture(const Bitmap& image) {
    // The key is the bitmap's address, so a copy counts as another bitmap. A new entry starts with
    // name 0, which no generated texture has.
    Uploaded& texture = textures[&image];
    if (!texture.name) {
      glGenTextures(1, &texture.name);
      glBindTexture(GL_TEXTURE_2D, texture.name);
      // The default minifying filter expects mipmaps, and only level 0 is uploaded; without this
      // the texture would be incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    if (texture.version != image.version) {
      const bool coverage = image.channels == 1;
      std::vector<std::uint8_t> read;
      // Rows are tightly packed. At the default alignment of 4, a one-channel row 5 pixels wide
      // would be read as 8 bytes and slant the picture.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, image.width, image.height, 0,
                   coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels(read).data());
      texture.version = image.version;
    }
    return texture.name;
  }

  GLuint program = 0, vertexArray = 0, buffers[2]{};
  GLint projectionAt = -1;
  Bitmap white;
  std::unordered_map<const Bitmap*, Uploaded> textures;
};

}  // namespace

// The game's UI draws through the renderer (render_bridge.cpp), together with models and particles; this painter
// serves only a GL context without a display, such as a test's own window.
std::unique_ptr<UiPainter> UiPainter::CreateGles() { return std::make_unique<GlesPainter>(); }

}  // namespace zenth
