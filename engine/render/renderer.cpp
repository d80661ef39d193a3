#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/shaders.h"

namespace zenth {

namespace {

Renderer* current = nullptr;

constexpr int kNodeBinding = 0;
/// The sky is drawn before the first item of this queue: after the solid models, before what blends over them.
constexpr int kSkyQueue = 2450;

/// Each draw starts from these, so that a value that one material set does not leak into the next.
void SetDefaults(const gpu::Shader& shader, bool lit) {
  shader.Set("_Color", kWhite);
  shader.Set("_EmissionColor", kClear);
  shader.Set("_MainTexStrenght", 1.f);
  shader.Set("_HitFlash", 0.f);
  shader.Set("_FlashColor", kWhite);
  shader.Set("_DissolveProcess", 0.f);
  shader.Set("_DissolveEdgeColor", Rgb(0xFF9A2E));
  shader.Set("_GrayTriggle", 1.f);
  shader.Set("_FogColor", kClear);
  shader.Set("_FogStart", 0.f);
  shader.Set("_FogEnd", 0.f);
  shader.Set("_Angle", 0.f);
  shader.Set("_ShadeColor", Color(0, 0, 0, 0.6f));
  shader.Set("_Soft", 0.f);
  shader.Set("_Lit", lit ? 1.f : 0.f);
  shader.Set("_CenterX", 0.5f);
  shader.Set("_CenterY", 0.5f);
  shader.Set("_SampleDist", 1.f);
  shader.Set("_SampleStrength", 2.f);
}

struct SortKey {
  int sortingOrder;
  int queue;
  float distance;  // Near first for solid items, far first for blended ones, none for flat unblended ones.
  const void* material;
  uint32_t index;

  bool operator<(const SortKey& other) const {
    if (sortingOrder != other.sortingOrder) return sortingOrder < other.sortingOrder;
    if (queue != other.queue) return queue < other.queue;
    if (distance != other.distance) return distance < other.distance;
    if (material != other.material) return std::less<>()(material, other.material);
    return index < other.index;
  }
};

}  // namespace

struct Renderer::Impl {
  std::unordered_map<std::string, std::unique_ptr<gpu::Shader>, gpu::StringHash, std::equal_to<>> shaders;
  gpu::UniformBuffer nodes{kNodeBinding, sizeof(Mat4) * DrawList::kMaxNodes};
  gpu::Mesh flat;                                  // The list's flat vertices, uploaded once a frame.
  gpu::Mesh screenQuad;                            // Clip space.
  std::shared_ptr<gpu::RenderTarget> scene, blur;  // For cameras with post effects.
  // The radial blur's two small images, an eighth of the view each way: the copy down and the blur of it.
  std::shared_ptr<gpu::RenderTarget> blurDown, blurSmall;
  std::shared_ptr<gpu::Texture> noDepth;
  Stats stats;
  std::set<std::string, std::less<>> unknownShaders;  // Reported once each.

  // What is bound now, so that runs of items with one material skip the uniforms.
  const gpu::Shader* boundShader = nullptr;
  const Material* boundMaterial = nullptr;
  uint64_t boundVersion = 0, boundGlobals = 0;

  const gpu::Shader* Find(std::string_view name) const {
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second.get();
  }

  void SetCamera(const gpu::Shader& shader, const CameraView& camera, const Mat4& viewProjection) {
    shader.Set("_ViewProjection", viewProjection);
    shader.Set("_CameraPosition", camera.position);
    shader.Set("_CameraForward", camera.Forward());
    shader.Set("_Orthographic", camera.orthographic ? 1.f : 0.f);
    const Lighting& light = camera.lighting;
    shader.Set("_KeyDirection", Normalized(light.keyDirection));
    shader.Set("_KeyColor", Vec3(light.keyColor) * light.keyIntensity);
    shader.Set("_SkyColor", Vec3(light.skyColor) * light.fillIntensity);
    shader.Set("_GroundColor", Vec3(light.groundColor) * light.fillIntensity);
    shader.Set("_RimColor", Vec3(light.rimColor) * light.rimIntensity);
    shader.Set("_RimPower", light.rimPower);
    shader.Set("_Specular", light.specular);
  }

  /// Binds the material's program and values; false when its shader is unknown.
  bool BindMaterial(const Material& material, const CameraView& camera, const Mat4& viewProjection) {
    const gpu::Shader* shader = Find(material.shader);
    if (!shader) {
      if (unknownShaders.insert(material.shader).second) {
        Log::Fault(material.name.empty() ? "a material" : material.name,
                   fmt::format("no shader named \"{}\"", material.shader));
      }
      return false;
    }
    if (shader != boundShader) {
      shader->Use();
      SetCamera(*shader, camera, viewProjection);
      boundShader = shader;
      boundMaterial = nullptr;
    }
    gpu::Apply(material.state);
    const Material& globals = Material::Globals();
    if (boundMaterial == &material && boundVersion == material.version() && boundGlobals == globals.version()) {
      return true;
    }
    SetDefaults(*shader, material.shader == "Lit");
    for (const auto& [name, value] : globals.floatValues()) shader->Set(name, value);
    for (const auto& [name, value] : globals.colorValues()) shader->Set(name, value);
    shader->Set("_Additive", material.state.blend == gpu::Blend::Additive ? 1.f : 0.f);
    for (const auto& [name, value] : material.floatValues()) shader->Set(name, value);
    for (const auto& [name, value] : material.colorValues()) shader->Set(name, value);
    for (const auto& [name, value] : material.matrixValues()) shader->Set(name, value);
    int unit = 1;
    gpu::Texture::White()->Bind(0);
    shader->Set("_MainTex", 0);
    for (const auto& [name, texture] : material.textureValues()) {
      if (!texture) continue;
      const int use = name == "_MainTex" ? 0 : unit++;
      texture->Bind(use);
      shader->Set(name, use);
    }
    boundMaterial = &material;
    boundVersion = material.version();
    boundGlobals = globals.version();
    return true;
  }

  /// Whether anything that the camera draws tests depth, and so needs it cleared.
  static bool TestsDepth(const CameraView& camera, const DrawList& list) {
    return std::ranges::any_of(list.items(), [&](const DrawItem& item) {
      return item.material && camera.Shows(item.layer) && (item.camera < 0 || item.camera == camera.id) &&
             item.material->state.depthTest != gpu::DepthTest::Off;
    });
  }

  void Unbind() {
    boundShader = nullptr;
    boundMaterial = nullptr;
  }

  void DrawSky(const CameraView& camera) {
    const gpu::Shader& sky = *Find("Sky");
    sky.Use();
    Unbind();
    gpu::Apply({gpu::Blend::Opaque, gpu::DepthTest::LessEqual, false, false});
    sky.Set("_Bottom", camera.background);
    sky.Set("_Top", Lerp(camera.background, camera.lighting.skyColor, 0.3f));
    screenQuad.Draw();
    ++stats.drawCalls;
  }

  /// The items whose queue is in [fromQueue, toQueue); with `sky`, the sky after the solid ones, where they left the
  /// view empty.
  void DrawItems(const CameraView& camera, const DrawList& list, Vec2 viewSize, bool sky, int fromQueue = 0,
                 int toQueue = INT_MAX) {
    const Mat4 viewProjection = camera.Projection(viewSize.x / viewSize.y) * camera.View();
    const Vec3 forward = camera.Forward();
    // The planes of the view, pointing inwards.
    Vec4 planes[6];
    for (int axis = 0; axis < 3; ++axis) {
      const Vec4 row(viewProjection[0][axis], viewProjection[1][axis], viewProjection[2][axis],
                     viewProjection[3][axis]);
      const Vec4 w(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]);
      planes[axis * 2] = w + row;
      planes[axis * 2 + 1] = w - row;
    }
    const auto outside = [&](const DrawItem& item) {
      if (item.radius <= 0) return false;
      for (const Vec4& plane : planes) {
        if (glm::dot(Vec3(plane), item.center) + plane.w < -item.radius * glm::length(Vec3(plane))) return true;
      }
      return false;
    };
    std::vector<SortKey> keys;
    keys.reserve(list.items().size());
    for (uint32_t i = 0; i < list.items().size(); ++i) {
      const DrawItem& item = list.items()[i];
      if (!item.material || !camera.Shows(item.layer)) continue;
      if (item.camera >= 0 && item.camera != camera.id) continue;
      if (outside(item)) {
        ++stats.culled;
        continue;
      }
      const int queue = std::max(static_cast<int>(item.material->queue), item.queue);
      if (queue < fromQueue || queue >= toQueue) continue;
      const float distance = glm::dot(item.center - camera.position, forward);
      const bool blended = item.material->queue >= RenderQueue::Transparent;
      // Flat items that blend nothing keep the list's order within their material, so that they batch.
      const float key = blended ? -distance : item.mesh ? distance : 0.f;
      // Blended flat items (the interface) are drawn in the list's order: a label over its button.
      const void* batch = blended && !item.mesh ? nullptr : item.material;
      keys.push_back({item.sortingOrder, queue, key, batch, i});
    }
    std::sort(keys.begin(), keys.end());
    Unbind();
    for (size_t k = 0; k < keys.size(); ++k) {
      const DrawItem& item = list.items()[keys[k].index];
      // Only what leaves its depth behind can keep the sky off its pixels.
      const gpu::RenderState& state = item.material->state;
      if (sky && (keys[k].queue >= kSkyQueue || state.blend != gpu::Blend::Opaque || !state.depthWrite ||
                  state.depthTest == gpu::DepthTest::Off)) {
        DrawSky(camera);
        sky = false;
      }
      if (!BindMaterial(*item.material, camera, viewProjection)) continue;
      if (item.mesh) {
        nodes.Update(&list.matrices()[item.matrixFirst], sizeof(Mat4) * item.matrixCount);
        item.mesh->Draw(item.indexFirst, item.indexCount);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(item.indexCount / 3);
        continue;
      }
      // Flat runs with one material that follow each other in the list draw as one batch.
      uint32_t count = item.indexCount;
      while (k + 1 < keys.size()) {
        const DrawItem& next = list.items()[keys[k + 1].index];
        if (next.mesh || next.material != item.material || next.indexFirst != item.indexFirst + count) break;
        count += next.indexCount;
        ++k;
      }
      flat.Draw(item.indexFirst, count);
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(count / 3);
      stats.flatPixels += FlatArea(list, item.indexFirst, count, viewProjection, viewSize);
    }
    if (sky) DrawSky(camera);
  }

  /// The area in pixels of a run of flat triangles, overlaps counted each time (not clipped to the view).
  static double FlatArea(const DrawList& list, uint32_t first, uint32_t count, const Mat4& viewProjection,
                         Vec2 viewSize) {
    double area = 0;
    for (uint32_t i = first; i + 2 < first + count; i += 3) {
      Vec2 corners[3];
      bool behind = false;
      for (int c = 0; c < 3; ++c) {
        const Vec4 clip = viewProjection * Vec4(list.vertices()[list.indices()[i + c]].position, 1);
        behind = behind || clip.w <= 0;
        corners[c] = Vec2(clip) / clip.w * viewSize * 0.5f;
      }
      if (behind) continue;
      const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
      area += std::abs(double(a.x) * b.y - double(a.y) * b.x) / 2;
    }
    return area;
  }

  /// Draws `source` through one full-screen pass into what is bound, with the camera's values and the pass's own.
  bool DrawPass(const Material* effect, const CameraView& camera, Vec2 viewSize, const gpu::Texture& source,
                const gpu::Texture& depth) {
    const gpu::Shader* shader = effect ? Find(effect->shader) : nullptr;
    if (!shader) return false;
    Unbind();
    shader->Use();
    gpu::Apply({gpu::Blend::Opaque, gpu::DepthTest::Off, false, false});
    SetDefaults(*shader, false);
    SetCamera(*shader, camera, camera.Projection(viewSize.x / viewSize.y) * camera.View());
    for (const auto& [name, value] : Material::Globals().floatValues()) shader->Set(name, value);
    for (const auto& [name, value] : Material::Globals().colorValues()) shader->Set(name, value);
    for (const auto& [name, value] : effect->floatValues()) shader->Set(name, value);
    for (const auto& [name, value] : effect->colorValues()) shader->Set(name, value);
    for (const auto& [name, value] : effect->matrixValues()) shader->Set(name, value);
    int unit = 3;
    for (const auto& [name, texture] : effect->textureValues()) {
      if (!texture) continue;
      texture->Bind(unit);
      shader->Set(name, unit++);
    }
    shader->Set("_Near", camera.nearClip);
    shader->Set("_Far", camera.farClip);
    depth.Bind(2);
    shader->Set("_CameraDepthTexture", 2);
    if (effect->shader == "RadialBlur") {
      BlurDown(*shader, source);
      shader->Set("_MainTex", 0);
      shader->Set("_Pass", 1);
    } else {
      source.Bind(0);
      shader->Set("_MainTex", 0);
    }
    return true;
  }

  static bool BeforeTransparent(const std::shared_ptr<Material>& effect) {
    return effect && effect->queue < RenderQueue::Transparent;
  }

  /// The passes that come between the solid geometry and what blends: each reads a copy of the scene target and
  /// draws back into it, whose depth the blended items still test.
  void PassesOverSolid(const CameraView& camera, Vec2 viewSize) {
    for (const std::shared_ptr<Material>& effect : camera.postEffects) {
      if (!BeforeTransparent(effect)) continue;
      blur->CopyFrom(*scene);
      if (!DrawPass(effect.get(), camera, viewSize, *blur->color(), *blur->depth())) continue;
      scene->Bind();
      screenQuad.Draw();
      ++stats.drawCalls;
    }
  }

  /// The full-screen passes after the view, from the scene target to the destination's viewport; the last one draws
  /// there, or a plain copy when every pass came before the blended items.
  void PostProcess(const CameraView& camera, const Rect& pixels, Vec2 destinationSize) {
    const Vec2 viewSize{pixels.width, pixels.height};
    std::vector<const Material*> passes;
    for (const std::shared_ptr<Material>& effect : camera.postEffects) {
      if (effect && !BeforeTransparent(effect) && Find(effect->shader)) passes.push_back(effect.get());
    }
    if (passes.empty()) {
      static const Material copy("Copy");
      passes.push_back(&copy);
    }
    for (size_t i = 0; i < passes.size(); ++i) {
      const bool last = i + 1 == passes.size();
      DrawPass(passes[i], camera, viewSize, *scene->color(), *scene->depth());
      BindDestination(camera, pixels, destinationSize, last);
      screenQuad.Draw();
      stats.drawCalls += passes[i]->shader == "RadialBlur" ? 3 : 1;
      // Passes after the first read what the one before wrote.
      if (!last) std::swap(scene, blur);
    }
  }

  /// The radial blur's first two steps: a plain copy of `source` into an image an eighth of its size each way, then
  /// that image blurred through pass 0 into a second one, which is left bound as "_BlurTex" with `source` as the
  /// main texture.
  void BlurDown(const gpu::Shader& shader, const gpu::Texture& source) {
    const int width = std::max(1, source.width() / 8), height = std::max(1, source.height() / 8);
    if (!blurDown || blurDown->width() != width || blurDown->height() != height) {
      blurDown = std::make_shared<gpu::RenderTarget>(width, height, false);
      blurSmall = std::make_shared<gpu::RenderTarget>(width, height, false);
    }
    const gpu::Shader* copy = Find("Copy");
    blurDown->Bind();
    copy->Use();
    source.Bind(0);
    copy->Set("_MainTex", 0);
    screenQuad.Draw();
    blurSmall->Bind();
    shader.Use();
    blurDown->color()->Bind(0);
    shader.Set("_MainTex", 0);
    shader.Set("_Pass", 0);
    screenQuad.Draw();
    blurSmall->color()->Bind(1);
    shader.Set("_BlurTex", 1);
    source.Bind(0);
  }

  void BindDestination(const CameraView& camera, const Rect& pixels, Vec2 destinationSize, bool last) {
    if (!last) {
      blur->Bind();
      return;
    }
    if (camera.target) {
      camera.target->Bind();
    } else {
      gpu::RenderTarget::BindScreen(static_cast<int>(destinationSize.x), static_cast<int>(destinationSize.y));
    }
    gpu::Viewport(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                  static_cast<int>(pixels.height));
  }

  void EnsureTargets(int width, int height) {
    if (scene && scene->width() == width && scene->height() == height) return;
    scene = std::make_shared<gpu::RenderTarget>(width, height, true);
    blur = std::make_shared<gpu::RenderTarget>(width, height, true);
  }
};

Renderer::Renderer() : impl(std::make_unique<Impl>()) {
  for (const BuiltInShader& shader : BuiltInShaders()) AddShader(shader.name, shader.vertex, shader.fragment);
  const gpu::FlatVertex corners[4] = {
      {{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
  const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  impl->screenQuad.Update(corners, indices);
  current = this;
}

Renderer::~Renderer() {
  if (current == this) current = nullptr;
}

Renderer* Renderer::Current() { return current; }

void Renderer::AddShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  auto shader = std::make_unique<gpu::Shader>(name, vertexSource, fragmentSource);
  shader->BindBlock("Nodes", kNodeBinding);
  impl->shaders[std::string(name)] = std::move(shader);
  impl->Unbind();
}

bool Renderer::HasShader(std::string_view name) const { return impl->Find(name) != nullptr; }

const std::shared_ptr<gpu::Texture>& Renderer::depthTexture() const {
  return impl->scene ? impl->scene->depth() : impl->noDepth;
}

const Renderer::Stats& Renderer::stats() const { return impl->stats; }

void Renderer::Render(std::span<const CameraView> cameras, const DrawList& list, int windowWidth, int windowHeight) {
  impl->stats = {};
  gpu::ResetState();
  impl->flat.Update(list.vertices(), list.indices());
  std::vector<const CameraView*> order;
  for (const CameraView& camera : cameras) order.push_back(&camera);
  std::stable_sort(order.begin(), order.end(),
                   [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
  for (const CameraView* camera : order) {
    const Vec2 destinationSize =
        camera->target ? Vec2(camera->target->width(), camera->target->height()) : Vec2(windowWidth, windowHeight);
    const Rect pixels = camera->PixelRect(destinationSize);
    if (pixels.width < 1 || pixels.height < 1) continue;
    const bool post = !camera->postEffects.empty();
    if (post) {
      impl->EnsureTargets(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
      impl->scene->Bind();
    } else {
      impl->BindDestination(*camera, pixels, destinationSize, true);
    }
    // A camera that keeps the colour under it draws off-screen over a copy of that colour, so that its passes
    // (a radial blur on a camera that clears only depth) take in the view below as well; the depth below is not
    // carried over.
    if (post && (camera->clearFlags == ClearFlags::Depth || camera->clearFlags == ClearFlags::Nothing)) {
      impl->scene->CopyColorFrom(camera->target.get(), static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                 static_cast<int>(pixels.width), static_cast<int>(pixels.height));
      gpu::Clear(nullptr, true);
    }
    switch (camera->clearFlags) {
      case ClearFlags::Skybox:
        // Every pixel is drawn, by the models or by the sky after them: no colour to clear.
        gpu::Clear(nullptr, true);
        break;
      case ClearFlags::SolidColor:
        gpu::Clear(&camera->background, true);
        break;
      case ClearFlags::Depth:
        // The interface's cameras test no depth unless they show a model.
        if (impl->TestsDepth(*camera, list)) gpu::Clear(nullptr, true);
        break;
      case ClearFlags::Nothing:
        break;
    }
    const Vec2 viewSize{pixels.width, pixels.height};
    const bool sky = camera->clearFlags == ClearFlags::Skybox;
    if (post && std::ranges::any_of(camera->postEffects, Impl::BeforeTransparent)) {
      constexpr int kTransparent = static_cast<int>(RenderQueue::Transparent);
      impl->DrawItems(*camera, list, viewSize, sky, 0, kTransparent);
      impl->PassesOverSolid(*camera, viewSize);
      impl->DrawItems(*camera, list, viewSize, false, kTransparent);
    } else {
      impl->DrawItems(*camera, list, viewSize, sky);
    }
    if (post) impl->PostProcess(*camera, pixels, destinationSize);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gpu::Viewport(0, 0, windowWidth, windowHeight);
}

bool ShaderExists(std::string_view name) {
  if (current) return current->HasShader(name);
  return std::ranges::any_of(BuiltInShaders(), [&](const BuiltInShader& shader) { return shader.name == name; });
}

namespace materials {

std::shared_ptr<Material> Lit(Color color) {
  auto material = std::make_shared<Material>("Lit");
  material->SetColor("_Color", color);
  return material;
}

std::shared_ptr<Material> Emissive(Color color, float strength) {
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor("_Color", color * Color(strength, strength, strength, 1));
  return material;
}

std::shared_ptr<Material> Glow(Color color) {
  auto material = std::make_shared<Material>("Unlit");
  material->SetColor("_Color", color);
  material->SetBlend(gpu::Blend::Additive);
  material->state.cullBack = false;
  material->SetFloat("_Soft", 1);
  return material;
}

std::shared_ptr<Material> Shade(Color color) {
  auto material = Glow(color);
  material->SetBlend(gpu::Blend::Alpha);
  material->queue = RenderQueue::UnderGlow;
  return material;
}

std::shared_ptr<Material> Sprite(std::shared_ptr<gpu::Texture> texture) {
  auto material = std::make_shared<Material>("Sprite");
  material->SetBlend(gpu::Blend::Alpha);
  material->state.depthTest = gpu::DepthTest::Off;
  material->state.cullBack = false;
  if (texture) material->SetTexture("_MainTex", std::move(texture));
  return material;
}

std::shared_ptr<Material> Particle(bool additive, std::shared_ptr<gpu::Texture> texture) {
  auto material = std::make_shared<Material>("Particle");
  material->SetBlend(additive ? gpu::Blend::Additive : gpu::Blend::Alpha);
  material->state.cullBack = false;
  if (texture) {
    material->SetTexture("_MainTex", std::move(texture));
  } else {
    material->SetFloat("_Soft", 1);
  }
  return material;
}

std::shared_ptr<Material> BlobShadow() {
  auto material = std::make_shared<Material>("BlobShadow");
  material->SetBlend(gpu::Blend::Alpha);
  material->state.cullBack = false;
  // Before the figures that stand on it, after the floor.
  material->queue = static_cast<RenderQueue>(2500);
  return material;
}

std::shared_ptr<Material> Silhouette(Color color) {
  auto material = std::make_shared<Material>("Silhouette");
  material->name = "Silhouette";
  material->SetBlend(gpu::Blend::Alpha);
  material->state.depthTest = gpu::DepthTest::Greater;
  material->state.depthWrite = false;
  material->queue = kSilhouetteQueue;
  material->SetColor("_Color", color);
  return material;
}

std::shared_ptr<Material> RadialBlur(float centerX, float centerY, float sampleDist, float sampleStrength) {
  auto material = std::make_shared<Material>("RadialBlur");
  material->SetFloat("_CenterX", centerX);
  material->SetFloat("_CenterY", centerY);
  material->SetFloat("_SampleDist", sampleDist);
  material->SetFloat("_SampleStrength", sampleStrength);
  return material;
}

std::shared_ptr<Material> RayMarch(Color hazeColor, float hazeHeight, float hazeDistance) {
  auto material = std::make_shared<Material>("RayMarch");
  material->queue = static_cast<RenderQueue>(static_cast<int>(RenderQueue::Transparent) - 1);
  material->SetColor("_HazeColor", hazeColor);
  material->SetFloat("_HazeHeight", hazeHeight);
  material->SetFloat("_HazeDistance", hazeDistance);
  material->SetColor("_LoopNum", Vec4(8, 6, 1.5f, 0.05f));
  material->SetTexture("_NoiseTex", Noise());
  return material;
}

const std::shared_ptr<gpu::Texture>& Noise() {
  // Value noise of three octaves on a 64-pixel tile, each channel from its own lattice.
  static const std::shared_ptr<gpu::Texture> noise = [] {
    constexpr int kSize = 64;
    const auto lattice = [](int x, int y, unsigned salt) {
      unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + salt * 2246822519u;
      h = (h ^ (h >> 13)) * 1274126177u;
      return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
    };
    const auto smooth = [&](float x, float y, int cells, unsigned salt) {
      const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
      const float fx = x - x0, fy = y - y0;
      const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
      const auto at = [&](int cx, int cy) { return lattice(cx % cells, cy % cells, salt); };
      return Lerp(Lerp(at(x0, y0), at(x0 + 1, y0), sx), Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx), sy);
    };
    std::string pixels(kSize * kSize * 4, '\xff');
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        for (unsigned channel = 0; channel < 2; ++channel) {
          float value = 0, weight = 0.5f, total = 0;
          for (int cells = 4; cells <= 16; cells *= 2) {
            const float scale = static_cast<float>(cells) / kSize;
            value += weight * smooth(x * scale, y * scale, cells, channel * 7 + cells);
            total += weight;
            weight *= 0.5f;
          }
          pixels[(y * kSize + x) * 4 + channel] = static_cast<char>(std::lround(value / total * 255));
        }
      }
    }
    return gpu::Texture::Later(kSize, kSize, std::move(pixels), gpu::Filter::Linear, true);
  }();
  return noise;
}

}  // namespace materials

}  // namespace zenth
