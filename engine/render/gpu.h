#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/render/display.h"

// A thin layer over OpenGL ES 3.0 that the renderer, sprites and text draw through. Every call needs the display's
// context to be current. Objects own their GL names and free them when destroyed; they cannot be copied.
namespace zenth::gpu {

/// Lets maps keyed by std::string be searched with a std::string_view.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A shader or a resource could not be made; the message tells which and why.
class GpuError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

enum class Blend { Opaque, Alpha, Additive, Premultiplied };
/// `Greater` passes only behind what is drawn already: what a wall hides.
enum class DepthTest { Off, Less, LessEqual, Greater, Always };

/// How fragments are written: the state that a material or a pass chooses.
struct RenderState {
  Blend blend = Blend::Opaque;
  DepthTest depthTest = DepthTest::LessEqual;
  bool depthWrite = true;
  bool cullBack = true;
};

/// Sets the state, skipping what is already set.
void Apply(const RenderState& state);

/// Forgets what `Apply` believes is set; for code that changed GL state behind its back.
void ResetState();

/// Pixel rectangle, from the bottom-left corner as GL counts.
void Viewport(int x, int y, int width, int height);
void Clear(const Color* color, bool depth);

/// Waits until the GPU has drawn everything asked so far; for measuring.
void Finish();

/// A compiled program with its uniforms found by name. Uniform values are set while it is in use.
class Shader {
 public:
  /// Throws `GpuError` with the compiler's log; `name` goes into the message.
  Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& name() const { return shaderName; }
  void Use() const;

  /// -1 when the program has no such uniform (the compiler drops unused ones).
  int Location(std::string_view uniform) const;
  bool Has(std::string_view uniform) const { return Location(uniform) >= 0; }

  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, int value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, const Mat4& value) const;
  void Set(std::string_view uniform, std::span<const Mat4> values) const;

  /// Ties a uniform block of the program to a binding point of `UniformBuffer`.
  void BindBlock(std::string_view block, int binding) const;

 private:
  std::string shaderName;
  unsigned program = 0;
  mutable std::unordered_map<std::string, int, StringHash, std::equal_to<>> locations;
};

enum class Filter { Nearest, Linear, Mipmaps };
enum class TextureFormat { Rgba8, Depth24, R8 };

/// A 2D texture.
class Texture {
 public:
  /// Pixels are RGBA rows from the top; empty pixels leave it uninitialised (for render targets).
  Texture(int width, int height, TextureFormat format, std::string_view pixels = {}, Filter filter = Filter::Linear,
          bool repeat = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Throws `GpuError` naming the file when it cannot be read.
  static std::shared_ptr<Texture> FromPng(const Path& path, Filter filter = Filter::Linear, bool repeat = false);
  /// An RGBA texture that goes to the GPU when first bound, so that assets can be read without a display.
  static std::shared_ptr<Texture> Later(int width, int height, std::string pixels, Filter filter = Filter::Mipmaps,
                                        bool repeat = true);

  /// Replaces a part of an RGBA or R8 texture; rows from the top of that part, `y` from the top.
  void Update(int x, int y, int width, int height, std::string_view pixels);

  void Bind(int unit) const;
  int width() const { return size.x; }
  int height() const { return size.y; }
  TextureFormat format() const { return textureFormat; }
  unsigned id() const;

  /// One white pixel, for materials without a texture.
  static const std::shared_ptr<Texture>& White();

 private:
  Texture() = default;
  void Upload(std::string_view pixels, Filter filter, bool repeat);

  mutable unsigned name = 0;
  glm::ivec2 size;
  TextureFormat textureFormat = TextureFormat::Rgba8;
  struct Pending {
    std::string pixels;
    Filter filter;
    bool repeat;
  };
  mutable std::unique_ptr<Pending> pending;
};

/// Something to draw into: a colour texture and, if asked, a depth texture that later passes can read.
class RenderTarget {
 public:
  RenderTarget(int width, int height, bool depthTexture);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Draws into it, over its whole size.
  void Bind() const;
  /// Draws into the window again.
  static void BindScreen(int width, int height);
  /// Copies the colour of a rectangle of `source` (null: the window) over the whole of this target, and binds it.
  void CopyColorFrom(const RenderTarget* source, int x, int y, int width, int height) const;
  /// Copies the colour and the depth of a target of the same size, and binds this one.
  void CopyFrom(const RenderTarget& source) const;

  const std::shared_ptr<Texture>& color() const { return colorTexture; }
  /// Null without a depth texture.
  const std::shared_ptr<Texture>& depth() const { return depthTexture; }
  int width() const { return colorTexture->width(); }
  int height() const { return colorTexture->height(); }

  PixelImage ReadPixels() const;

 private:
  unsigned framebuffer = 0, depthBuffer = 0;
  std::shared_ptr<Texture> colorTexture, depthTexture;
};

/// Where the shaders expect each vertex attribute.
enum Attribute : int { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kNode = 4 };

/// The vertex of models: lit, coloured, textured and tied to one node of its figure.
struct ModelVertex {
  Vec3 position;
  Vec3 normal;
  uint8_t color[4] = {255, 255, 255, 255};
  Vec2 uv;
  float node = 0;  // Index into the figure's node matrices.
};

/// The vertex of sprites, text, particles and trails: already placed, coloured and textured.
struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  uint8_t color[4] = {255, 255, 255, 255};
};

uint32_t PackColor(Color color);

/// Vertices and 32-bit indices on the GPU, with their layout. Static meshes are uploaded once; dynamic ones are
/// refilled each frame.
class Mesh {
 public:
  explicit Mesh(std::span<const ModelVertex> vertices, std::span<const uint32_t> indices);
  explicit Mesh(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
  /// An empty dynamic mesh of flat vertices.
  Mesh();
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  /// Replaces the content of a dynamic mesh.
  void Update(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);

  /// Draws triangles from `first` index on; `count` 0 means all that follow.
  void Draw(uint32_t first = 0, uint32_t count = 0) const;

  uint32_t indexCount() const { return indices; }
  uint32_t vertexCount() const { return vertices; }

 private:
  void Create(bool model);

  unsigned vao = 0, vbo = 0, ibo = 0;
  uint32_t indices = 0, vertices = 0;
  size_t vertexCapacity = 0, indexCapacity = 0;
};

/// A block of uniforms shared by programs through a binding point (the node matrices of a figure).
class UniformBuffer {
 public:
  UniformBuffer(int bindingPoint, size_t bytes);
  ~UniformBuffer();
  UniformBuffer(const UniformBuffer&) = delete;
  UniformBuffer& operator=(const UniformBuffer&) = delete;

  void Update(const void* data, size_t bytes);
  size_t capacity() const { return size; }

 private:
  unsigned name = 0;
  int binding;
  size_t size;
};

}  // namespace zenth::gpu
