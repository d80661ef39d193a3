/*
 * Wraps OpenGL ES 3 shaders, textures, render targets, meshes and uniform buffers in classes whose
 * destructors delete the GL objects, so the context must still be current then. Apply, Clear and
 * ResetState share a record of the blend, depth and cull state last set, which lets Apply skip
 * calls that would change nothing. Shader and Mesh use the same fixed attribute locations, so one
 * mesh can be drawn with different programs. A shader that does not build, a picture that does not
 * load and an incomplete render target are reported by throwing GpuError.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <glm/gtc/type_ptr.hpp>

namespace zenth::gpu {

namespace {

// What GL was last told, for skipping repeated calls. While `known` is false nothing is assumed
// and Apply sends the whole state.
struct AppliedState {
  bool known = false;
  RenderState state;
};
AppliedState applied;

void SetBlend(Blend blend) {
  switch (blend) {
    case Blend::Opaque:
      glDisable(GL_BLEND);
      return;
    case Blend::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage builds up in the image drawn into: 0.5 over 0.5
      // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour's factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      return;
    case Blend::Additive:
      glEnable(GL_BLEND);
      // Adds colour but keeps the alpha already there, so a glow does not make an off-screen image
      // more opaque.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      return;
    case Blend::Premultiplied:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      return;
  }
}

void SetDepthTest(DepthTest test) {
  if (test == DepthTest::Off) {
    // Off differs from Always: with the test disabled GL writes no depth either, whatever the
    // depth mask says, while Always still writes it.
    glDisable(GL_DEPTH_TEST);
    return;
  }
  glEnable(GL_DEPTH_TEST);
  switch (test) {
    case DepthTest::Less:
      glDepthFunc(GL_LESS);
      break;
    case DepthTest::LessEqual:
      glDepthFunc(GL_LEQUAL);
      break;
    case DepthTest::Greater:
      glDepthFunc(GL_GREATER);
      break;
    case DepthTest::Off:
    case DepthTest::Always:
      glDepthFunc(GL_ALWAYS);
      break;
  }
}

}  // namespace

void Apply(const RenderState& state) {
  RenderState& was = applied.state;
  if (!applied.known || was.blend != state.blend) SetBlend(state.blend);
  if (!applied.known || was.depthTest != state.depthTest) SetDepthTest(state.depthTest);
  if (!applied.known || was.depthWrite != state.depthWrite) glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  if (!applied.known || was.cullBack != state.cullBack) {
    if (state.cullBack) {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    } else {
      glDisable(GL_CULL_FACE);
    }
  }
  applied = {true, state};
}

// Needed when blend, depth or cull state was changed by direct GL calls, or when the context is a
// new one: Apply would otherwise skip calls on the strength of a record that no longer holds.
void ResetState() { applied.known = false; }

// The scissor box follows the viewport because glClear takes no notice of the viewport itself. Set
// the viewport first, then call Clear.
void Viewport(int x, int y, int width, int height) {
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
}

void Clear(const Color* color, bool depth) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(color->r, color->g, color->b, color->a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    // Clearing honours the depth mask.
    glDepthMask(GL_TRUE);
    // Recorded so that the next Apply of a state without depth writing turns the mask off again
    // instead of finding it unchanged.
    applied.state.depthWrite = true;
    glClearDepthf(1);
    // The stencil goes with the depth: nothing reads it, and clearing both writes whole values where the depth alone
    // would have to keep the stencil's bits of each one.
    bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  }
  if (!bits) return;
  // Limits the clear to the box of the last Viewport call, so that a view in one part of the
  // window leaves the rest alone. The test goes off again afterwards because it would clip drawing
  // and blits too.
  glEnable(GL_SCISSOR_TEST);
  glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

void Finish() { glFinish(); }

// Shader

namespace {

unsigned CompileStage(std::string_view name, GLenum stage, std::string_view source) {
  const unsigned shader = glCreateShader(stage);
  const char* text = source.data();
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw GpuError(fmt::format("Shader {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : shaderName(name) {
  const unsigned vertex = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
  unsigned fragment = 0;
  try {
    fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the stage already compiled is deleted
    // by hand.
    glDeleteShader(vertex);
    throw;
  }
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations take effect at linking, so they are bound before glLinkProgram. Mesh::Create sets up
  // its attributes at these same numbers.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kNormal, "normal");
  glBindAttribLocation(program, kColor, "color");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kNode, "node");
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw GpuError(fmt::format("Shader {} (link): {}", name, log));
  }
}

Shader::~Shader() { glDeleteProgram(program); }

void Shader::Use() const { glUseProgram(program); }

// Asks GL once for each name and remembers the answer. A uniform that the program lacks is kept as
// -1, which the glUniform calls ignore, so setting it does nothing.
int Shader::Location(std::string_view uniform) const {
  auto found = locations.find(uniform);
  if (found == locations.end()) {
    found = locations.emplace(std::string(uniform), glGetUniformLocation(program, std::string(uniform).c_str())).first;
  }
  return found->second;
}

// The Set methods write to the program in use, which need not be this one, so call Use first.
void Shader::Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
void Shader::Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
void Shader::Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void Shader::Set(std::string_view uniform, std::span<const Mat4> values) const {
  if (values.empty()) return;
  glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, glm::value_ptr(values[0]));
}

void Shader::BindBlock(std::string_view block, int binding) const {
  const unsigned index = glGetUniformBlockIndex(program, std::string(block).c_str());
  // A block that the program does not have is passed over. `binding` has to be the number that the
  // block's UniformBuffer was made with.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

// Texture

Texture::Texture(int width, int height, TextureFormat format, std::string_view pixels, Filter filter, bool repeat)
    : size(width, height), textureFormat(format) {
  Upload(pixels, filter, repeat);
}

// Keeps the pixels in memory instead of uploading them. The first call to id() does the upload,
// and so needs the context current.
std::shared_ptr<Texture> Texture::Later(int width, int height, std::string pixels, Filter filter, bool repeat) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->size = {width, height};
  texture->pending.reset(new Pending{std::move(pixels), filter, repeat});
  return texture;
}

unsigned Texture::id() const {
  if (pending) {
    // Taken out before the upload, so that later calls go straight to the finished name; the
    // pixels are freed when this block ends.
    const std::unique_ptr<Pending> upload = std::move(pending);
    const_cast<Texture*>(this)->Upload(upload->pixels, upload->filter, upload->repeat);
  }
  return name;
}

void Texture::Upload(std::string_view pixels, Filter filter, bool repeat) {
  const int width = size.x, height = size.y;
  const TextureFormat format = textureFormat;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  switch (format) {
    case TextureFormat::Rgba8: {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // GL reads rows from the bottom; they go in turned over, so that v = 0 is the top of the picture. A row at a
      // time spares a turned copy of the whole picture, which for the largest atlas page is 32 MB at the peak.
      const size_t row = static_cast<size_t>(width) * 4;
      for (int y = 0; y < height && !pixels.empty(); ++y) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[(height - 1 - y) * row]);
      }
      break;
    }
    case TextureFormat::R8:
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                   pixels.empty() ? nullptr : pixels.data());
      break;
    case TextureFormat::Depth24:
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
      // OpenGL ES 3 does not filter plain depth values linearly: the texture would count as
      // incomplete and not yield its depth.
      filter = Filter::Nearest;
      break;
  }
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Nearest  ? GL_NEAREST
                  : filter == Filter::Linear ? GL_LINEAR
                                             : GL_LINEAR_MIPMAP_LINEAR);
  if (filter == Filter::Mipmaps && !pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::~Texture() {
  if (name) glDeleteTextures(1, &name);
}

std::shared_ptr<Texture> Texture::FromPng(const Path& path, Filter filter, bool repeat) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (!loaded) throw GpuError(fmt::format("{}: {}", path.string(), IMG_GetError()));
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw GpuError(fmt::format("{}: {}", path.string(), SDL_GetError()));
  std::string pixels(static_cast<size_t>(rgba->w) * rgba->h * 4, '\0');
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows to `pitch` bytes, while Upload expects them packed tightly, so they are
    // copied one at a time.
    std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4], static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, TextureFormat::Rgba8, pixels, filter, repeat);
  SDL_FreeSurface(rgba);
  return texture;
}

void Texture::Update(int x, int y, int width, int height, std::string_view pixels) {
  glBindTexture(GL_TEXTURE_2D, id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (textureFormat == TextureFormat::R8) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    return;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  std::string flipped(row * height, '\0');
  for (int line = 0; line < height; ++line) std::memcpy(&flipped[line * row], &pixels[(height - 1 - line) * row], row);
  // The rectangle is counted in the same row order as the pixels and turned over to match Upload:
  // in a texture 256 high, y = 10 with height = 20 starts at GL row 256 - 10 - 20 = 226. R8
  // textures go in unturned, both here and in Upload.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, size.y - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

void Texture::Bind(int unit) const {
  const unsigned texture = id();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

const std::shared_ptr<Texture>& Texture::White() {
  // One for each context. The one of a closed context is let go without a GL call, as its name died with it.
  static std::shared_ptr<Texture> white;
  static int context = 0;
  // Before the first display opens both counts are 0, nothing is made, and the pointer returned is
  // null.
  if (context != Display::OpenCount()) {
    // Moved into a heap object that is never freed, so this reference to the old texture is never
    // given up and its destructor does not run. The destructor would delete a name that may by now
    // belong to a texture of the new context.
    if (white) new std::shared_ptr<Texture>(std::move(white));
    white = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8, std::string(4, '\xff'));
    context = Display::OpenCount();
  }
  return white;
}

// RenderTarget

RenderTarget::RenderTarget(int width, int height, bool withDepthTexture) {
  colorTexture = std::make_shared<Texture>(width, height, TextureFormat::Rgba8);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture->id(), 0);
  if (withDepthTexture) {
    depthTexture = std::make_shared<Texture>(width, height, TextureFormat::Depth24);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture->id(), 0);
  } else {
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run after a throw from here, so the raw names are deleted by hand;
    // the textures go with their shared pointers.
    glDeleteFramebuffers(1, &framebuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    throw GpuError(fmt::format("Render target {}x{} is incomplete ({:#x})", width, height, status));
  }
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer);
  if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Viewport(0, 0, width(), height());
}

void RenderTarget::BindScreen(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Viewport(0, 0, width, height);
}

// A null source is the window. The rectangle is counted from the source's bottom-left corner and
// stretched over the whole of this target, which stays bound afterwards.
void RenderTarget::CopyColorFrom(const RenderTarget* source, int x, int y, int sourceWidth, int sourceHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source ? source->framebuffer : 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(x, y, x + sourceWidth, y + sourceHeight, 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  Bind();
}

void RenderTarget::CopyFrom(const RenderTarget& source) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  GLbitfield mask = GL_COLOR_BUFFER_BIT;
  // Depth goes along only when both sides keep it in a texture, and so in the same format: GL
  // rejects a blit between different depth formats altogether, colour included.
  if (depthTexture && source.depthTexture) mask |= GL_DEPTH_BUFFER_BIT;
  glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, width(), height(), mask, GL_NEAREST);
  Bind();
}

PixelImage RenderTarget::ReadPixels() const {
  PixelImage image{width(), height(), std::string(static_cast<size_t>(width()) * height() * 4, '\0')};
  GLint was = 0;
  // The binding found here is put back after reading, so a call in the middle of drawing does not
  // redirect it, unlike Display::ReadPixels, which leaves the window bound.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &was);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, was);
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                     image.pixels.begin() + (image.height - 1 - y) * row);
  }
  return image;
}

// Mesh

uint32_t PackColor(Color color) {
  // Red goes into the lowest byte, so on a little-endian machine memory holds r, g, b, a, the
  // order in which the colour attribute is read. {1, 0.5, 0, 1} becomes 0xFF0080FF, as 127.5
  // rounds to 128.
  const auto byte = [](float value) { return static_cast<uint32_t>(std::lround(Clamp01(value) * 255)); };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

// The vertex array records the attribute layout and the index buffer, so it is bound first, and
// Draw needs to bind nothing else. `vbo` is still bound to GL_ARRAY_BUFFER on return, and the
// constructors that take data rely on that to fill it.
void Mesh::Create(bool model) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  const auto attribute = [](int location, int components, GLenum type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalised ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
  };
  if (model) {
    constexpr size_t stride = sizeof(ModelVertex);
    attribute(kPosition, 3, GL_FLOAT, false, stride, offsetof(ModelVertex, position));
    attribute(kNormal, 3, GL_FLOAT, false, stride, offsetof(ModelVertex, normal));
    attribute(kColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(ModelVertex, color));
    attribute(kUv, 2, GL_FLOAT, false, stride, offsetof(ModelVertex, uv));
    attribute(kNode, 1, GL_FLOAT, false, stride, offsetof(ModelVertex, node));
  } else {
    constexpr size_t stride = sizeof(FlatVertex);
    attribute(kPosition, 3, GL_FLOAT, false, stride, offsetof(FlatVertex, position));
    attribute(kUv, 2, GL_FLOAT, false, stride, offsetof(FlatVertex, uv));
    attribute(kColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(FlatVertex, color));
    // Flat vertices carry no normal or node number, so constants stand in for them. These values
    // belong to the context and not to the vertex array: changing them elsewhere would change how
    // flat meshes are drawn.
    glVertexAttrib3f(kNormal, 0, 0, -1);
    glVertexAttrib1f(kNode, 0);
  }
  glBindVertexArray(0);
}

Mesh::Mesh(std::span<const ModelVertex> vertexData, std::span<const uint32_t> indexData) {
  Create(true);
  glBindVertexArray(vao);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size_bytes()), vertexData.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size_bytes()), indexData.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  vertices = static_cast<uint32_t>(vertexData.size());
  indices = static_cast<uint32_t>(indexData.size());
}

Mesh::Mesh(std::span<const FlatVertex> vertexData, std::span<const uint32_t> indexData) {
  Create(false);
  glBindVertexArray(vao);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size_bytes()), vertexData.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size_bytes()), indexData.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  vertices = static_cast<uint32_t>(vertexData.size());
  indices = static_cast<uint32_t>(indexData.size());
}

Mesh::Mesh() { Create(false); }

Mesh::~Mesh() {
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteVertexArrays(1, &vao);
}

// Expects a mesh with the flat layout, which was fixed in Create. Binding the vertex array brings
// its index buffer along, but not the vertex buffer, which is therefore bound by hand.
void Mesh::Update(std::span<const FlatVertex> vertexData, std::span<const uint32_t> indexData) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  // Growing by doubling and orphaning the old store keeps the driver from waiting on the last frame.
  if (vertexData.size_bytes() > vertexCapacity) vertexCapacity = std::max(vertexData.size_bytes(), vertexCapacity * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexData.size_bytes()), vertexData.data());
  if (indexData.size_bytes() > indexCapacity) indexCapacity = std::max(indexData.size_bytes(), indexCapacity * 2);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexData.size_bytes()), indexData.data());
  glBindVertexArray(0);
  vertices = static_cast<uint32_t>(vertexData.size());
  indices = static_cast<uint32_t>(indexData.size());
}

void Mesh::Draw(uint32_t first, uint32_t count) const {
  if (first >= indices) return;
  // A range that runs past the end is cut: of 300 indices, 100 from index 240 on become 60. A
  // count of 0 means all the rest.
  if (count == 0 || first + count > indices) count = indices - first;
  glBindVertexArray(vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
  glBindVertexArray(0);
}

// UniformBuffer

UniformBuffer::UniformBuffer(int bindingPoint, size_t bytes) : binding(bindingPoint), size(bytes) {
  glGenBuffers(1, &name);
  glBindBuffer(GL_UNIFORM_BUFFER, name);
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, binding, name);
}

UniformBuffer::~UniformBuffer() { glDeleteBuffers(1, &name); }

void UniformBuffer::Update(const void* data, size_t bytes) {
  // Bound again each time: another buffer may have taken the binding point since.
  glBindBufferBase(GL_UNIFORM_BUFFER, binding, name);
  // Writes from the start of the buffer. Data longer than the buffer is cut off, and after a
  // shorter update the remaining bytes keep their old values.
  glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(std::min(bytes, size)), data);
}

}  // namespace zenth::gpu
