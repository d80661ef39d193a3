/*
 * Connects cameras, lights and renderers of the scene to the render system: they register in
 * `OnEnable`, leave in `OnDisable`, and the `Draw` methods turn their current fields and node
 * matrices into draw list items. Models are loaded once into a shared cache, unfolded into a node
 * tree and matched back to that tree by node name when drawn. Meshes, material slots and node
 * bindings are made when first needed and made again when what they were built from changes.
 * Particle fields reach the emitter only through `Configure`, while a trail copies its fields at
 * each step.
 */
#include "engine/render/components.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/assets/xml.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"

namespace zenth {

// Camera

Camera* Camera::Main() { return RenderSystem::Instance().MainCamera(); }

// Takes a snapshot of the node's world place and the fields. A view that is held on to does not
// follow later changes, so the conversions below build a new one for each call.
CameraView Camera::View() const {
  CameraView view;
  view.position = node()->Position();
  view.rotation = node()->Rotation();
  view.orthographic = orthographic;
  view.fieldOfView = fieldOfView;
  view.orthographicSize = orthographicSize;
  view.nearClip = nearClip;
  view.farClip = farClip;
  // The component keeps its viewport as a vector, with the width in z and the height in w.
  view.viewport = {viewport.x, viewport.y, viewport.z, viewport.w};
  view.cullingMask = static_cast<uint32_t>(cullingMask);
  view.depth = depth;
  view.clearFlags = clearFlags;
  view.background = background;
  view.target = target;
  // Far above the ids that the interface gives its cameras' views.
  view.id = (1 << 24) + InstanceId();
  view.lighting = RenderSystem::Instance().CurrentLighting();
  for (PostEffect* effect : node()->GetComponents<PostEffect>()) {
    if (!effect->IsActiveAndEnabled()) continue;
    // `PassMaterial` also writes the effect's current fields into the material, so taking a view
    // is what brings changed values to the pass.
    if (const std::shared_ptr<Material>& material = effect->PassMaterial()) view.postEffects.push_back(material);
  }
  return view;
}

namespace {

// The size of the camera's own render target, or of the screen when it has none.
Vec2 TargetSize(const Camera& camera) {
  if (camera.target) return {camera.target->width(), camera.target->height()};
  return RenderSystem::Instance().screenSize();
}

}  // namespace

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return View().WorldToScreen(world, TargetSize(*this)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorld(screen, TargetSize(*this)); }

Ray Camera::ScreenPointToRay(Vec2 screen) const { return View().ScreenPointToRay(screen, TargetSize(*this)); }

float Camera::Aspect() const {
  // The viewport counts as well: half the width of a 1920 x 1080 target gives 960 / 1080, about
  // 0.89. A height of zero gives 1 instead of a division by zero.
  const Vec2 size = TargetSize(*this) * Vec2(viewport.z, viewport.w);
  return size.y > 0 ? size.x / size.y : 1.f;
}

void Camera::OnEnable() { RenderSystem::Instance().Add(*this); }
void Camera::OnDisable() { RenderSystem::Instance().Remove(*this); }

// PostEffect

void PostEffect::Start() {
  const Display* display = Display::Current();
  // With no display at all the effect stays enabled; only a display that reports no support
  // switches it off.
  if (display && !display->SupportsImageEffects()) {
    Log::Warning("This platform does not support image effects or render textures.");
    SetEnabled(false);
  }
}

const std::shared_ptr<Material>& PostEffect::PassMaterial() {
  // The material is made once and kept, while the parameters are written at every call.
  if (!pass) pass = materials::RadialBlur();
  pass->SetFloat("_CenterX", centerX);
  pass->SetFloat("_CenterY", centerY);
  pass->SetFloat("_SampleDist", sampleDist);
  pass->SetFloat("_SampleStrength", sampleStrength);
  return pass;
}

// LightSettings

Lighting LightSettings::ToLighting() const {
  Lighting lighting;
  // Turning the unit forward axis keeps its length, so the direction needs no normalizing.
  lighting.keyDirection = Euler(keyRotation) * kForward;
  lighting.keyColor = keyColor;
  lighting.keyIntensity = keyIntensity;
  lighting.skyColor = skyColor;
  lighting.groundColor = groundColor;
  lighting.fillIntensity = fillIntensity;
  lighting.rimColor = rimColor;
  lighting.rimPower = rimPower;
  lighting.rimIntensity = rimIntensity;
  return lighting;
}

void LightSettings::OnEnable() { RenderSystem::Instance().SetLight(this); }

void LightSettings::OnDisable() { RenderSystem::Instance().Remove(*this); }

// MeshRenderer

void MeshRenderer::SetMesh(MeshData data) {
  // Drops the old GPU mesh, so that the next `Draw` uploads the new data. Setting a mesh therefore
  // makes no GPU object by itself.
  mesh.reset();
  meshData = std::make_shared<const MeshData>(std::move(data));
}

void MeshRenderer::OnEnable() { RenderSystem::Instance().Add(*this, *this); }
void MeshRenderer::OnDisable() { RenderSystem::Instance().Remove(*this); }

void MeshRenderer::Draw(DrawList& list, const Quat&, Vec3) {
  // Uploads on the first draw after `SetMesh`. Data without indices makes no mesh, and the check
  // below then draws nothing.
  if (!mesh && meshData && !meshData->indices.empty()) {
    mesh = std::make_shared<gpu::Mesh>(meshData->vertices, meshData->indices);
  }
  if (!mesh || !material.get()) return;
  const Mat4& world = node()->WorldMatrix();
  DrawItem& item = list.AddMesh(*material.get(), *mesh, std::span(&world, 1), node()->layer, sortingOrder);
  // The bounds come from the CPU data; a mesh without it is added with no bound set here.
  if (meshData) {
    const auto [center, radius] = meshData->Bounds();
    // The longest of the matrix's three axes, so that the sphere still encloses the mesh under
    // uneven scale: radius 2 with scales 1, 3 and 2 becomes 6.
    const float scale =
        std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    item.Bound(Vec3(world * Vec4(center, 1)), radius * scale);
  }
}

// Models

std::shared_ptr<const ModelAsset> LoadModel(std::string_view name) {
  // Lives until the program ends, so each model name is loaded once and its asset is shared by all
  // who ask for it. A failed load throws before anything is stored, and the next call tries again.
  static std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const std::string file = std::string(name) + ".glb";
  const std::optional<Path> path = Assets::Find(file);
  if (!path) throw ContentError(file, "no such model");
  std::shared_ptr<const ModelAsset> model = ModelAsset::Load(*path);
  loaded.emplace(std::string(name), model);
  return model;
}

// Builds one scene node for each model node and puts a `ModelRenderer` on the root.
// `ModelRenderer::Bind` later finds the nodes by these names, so a renamed child is no longer
// found.
std::unique_ptr<Node> BuildModelNodes(std::string_view src) {
  const std::shared_ptr<const ModelAsset> model = LoadModel(src);
  const auto roots =
      std::count_if(model->nodes.begin(), model->nodes.end(), [](const ModelNode& node) { return node.parent < 0; });
  // A model of one root becomes that node; otherwise its roots go below a node named after the model.
  std::unique_ptr<Node> root = Node::CreateLoose(roots == 1 ? model->nodes[0].name : model->name);
  std::vector<Node*> made(model->nodes.size(), nullptr);
  // Relies on parents coming before their children in the list, since `made` must already hold the
  // parent when a child is created. For the same reason a single root is expected at index 0,
  // where its name was read above.
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const ModelNode& source = model->nodes[i];
    Node* node = nullptr;
    if (roots == 1 && source.parent < 0) {
      node = root.get();
    } else {
      // With several roots, each goes below the extra node named after the model.
      node = Node::Create(source.name, source.parent >= 0 ? made[source.parent] : root.get());
    }
    node->SetLocalPosition(source.translation);
    node->SetLocalRotation(source.rotation);
    node->SetLocalScale(source.scale);
    made[i] = node;
  }
  root->AddComponent<ModelRenderer>()->src = std::string(src);
  return root;
}

namespace {

// Registers the tag while the program's static objects are initialized. The comma operator drops
// the result of `AddTag` and gives the constant its value.
const bool modelTag = (Templates::AddTag("Model",
                                         [](const XmlElement& element) {
                                           const std::string src = element.Require("src");
                                           try {
                                             return BuildModelNodes(src);
                                           } catch (const ContentError& error) {
                                             // A model that cannot be loaded is reported through
                                             // the element that asked for it.
                                             element.Fail(error.what());
                                           }
                                         }),
                       true);

const std::shared_ptr<Material>& ShadowMaterial() {
  // Made on the first call, not at program start, and shared by all models that cast a shadow.
  static const std::shared_ptr<Material> shadow = materials::BlobShadow();
  return shadow;
}

}  // namespace

// Brings the asset and the slots up to date with `src`. The methods that use the slots call it
// first, because until then there may be none.
const ModelAsset& ModelRenderer::model() {
  // Compares the last part of the path: "Heroes/Knight" is checked as "Knight". Slots and nodes go
  // with the old asset, as both are indexed by its batches and nodes.
  if (!asset || asset->name != std::filesystem::path(src).filename().string()) {
    asset = LoadModel(src);
    slots.clear();
    nodes.clear();
  }
  // One slot for each batch, starting with the batch's own material. Materials set earlier are
  // lost when the slots are made anew.
  if (slots.size() != asset->batches.size()) {
    slots.clear();
    for (const ModelBatch& batch : asset->batches) slots.emplace_back(batch.material);
  }
  return *asset;
}

int ModelRenderer::materialCount() { return static_cast<int>(model().batches.size()); }

Material& ModelRenderer::MaterialAt(int index) {
  model();
  // An index outside the batches throws from `at`, here and in the two methods below.
  return slots.at(index).Own();
}

const std::shared_ptr<Material>& ModelRenderer::SharedMaterial(int index) {
  model();
  return slots.at(index).shared();
}

void ModelRenderer::SetSharedMaterial(int index, std::shared_ptr<Material> material) {
  model();
  slots.at(index).SetShared(std::move(material));
}

std::vector<Material*> ModelRenderer::Materials() {
  model();
  std::vector<Material*> drawn;
  // Stands in batch order and may contain null, which `Draw` skips. The cast lets callers change
  // the material that is drawn; if several slots share it, the change shows in all of them.
  for (MaterialSlot& slot : slots) drawn.push_back(const_cast<Material*>(slot.get()));
  return drawn;
}

void ModelRenderer::AddMaskPass(std::shared_ptr<Material> material) {
  // Null is ignored, and a material that is already a mask is not added again, so each mask draws
  // a batch once.
  if (!material || std::find(masks.begin(), masks.end(), material) != masks.end()) return;
  masks.push_back(std::move(material));
}

void ModelRenderer::OnEnable() { RenderSystem::Instance().Add(*this, *this); }
void ModelRenderer::OnDisable() { RenderSystem::Instance().Remove(*this); }

// Reads `asset` directly, so `model()` must have run before; `Draw` sees to that.
void ModelRenderer::Bind() {
  nodes.assign(asset->nodes.size(), nullptr);
  const auto roots =
      std::count_if(asset->nodes.begin(), asset->nodes.end(), [](const ModelNode& node) { return node.parent < 0; });
  for (size_t i = 0; i < asset->nodes.size(); ++i) {
    // The one root is the renderer's own node, whatever a template named it.
    const std::string& name = asset->nodes[i].name;
    // Where `FindDeep` finds nothing the entry stays null. `Draw` takes that as stale and binds
    // again next time, so a node added later is picked up.
    nodes[i] = roots == 1 && asset->nodes[i].parent < 0 ? node() : node()->FindDeep(name);
  }
}

void ModelRenderer::Draw(DrawList& list, const Quat&, Vec3) {
  const ModelAsset& drawn = model();
  // Stale after a change of model, which empties the list, or when a bound node is gone.
  const bool stale = nodes.size() != drawn.nodes.size() ||
                     std::any_of(nodes.begin(), nodes.end(), [](const Ref<Node>& node) { return !node; });
  if (stale) Bind();
  int ownQueue = 0;
  // One above the highest mask queue, so that the model's own passes are ordered apart from all
  // its masks: masks at 2000 and 2005 give 2006. Without masks it stays 0.
  for (const std::shared_ptr<Material>& mask : masks) ownQueue = std::max(ownQueue, static_cast<int>(mask->queue) + 1);
  const Mat4& root = node()->WorldMatrix();
  const float scale = std::max({glm::length(Vec3(root[0])), glm::length(Vec3(root[1])), glm::length(Vec3(root[2]))});
  for (size_t b = 0; b < drawn.batches.size(); ++b) {
    const ModelBatch& batch = drawn.batches[b];
    const Material* material = slots[b].get();
    if (!material || batch.data.indices.empty()) continue;
    matrices.clear();
    // A piece whose node is switched off (armour of a higher star grade) folds to a point and so draws nothing;
    // the batch stays one call.
    for (int index : batch.nodes) {
      const Node* placed = nodes[index].get();
      // A node that was not found is drawn with the renderer's own matrix, so the piece still
      // appears at the model's origin.
      matrices.push_back(!placed                       ? node()->WorldMatrix()
                         : placed->ActiveInHierarchy() ? placed->WorldMatrix()
                                                       : Mat4(0));
    }
    const Vec3 center(root * Vec4(batch.boundsCenter, 1));
    // The sphere follows only the renderer's own matrix, not the nodes of the batch, and the
    // factor leaves room for pieces moved away from their rest pose. Radius 2 at scale 3 gives 9
    // instead of 6.
    const float radius = batch.boundsRadius * scale * 1.5f;
    for (const std::shared_ptr<Material>& mask : masks) {
      list.AddMesh(*mask, batch.mesh(), matrices, node()->layer, sortingOrder).Bound(center, radius);
    }
    list.AddMesh(*material, batch.mesh(), matrices, node()->layer, sortingOrder).Bound(center, radius).queue = ownQueue;
  }
  if (shadowRadius > 0) {
    // Only the ground axes count: a radius of 0.5 under scales 2, 5 and 3 gives 1.5, however tall
    // the model is.
    const Vec3 scale = node()->LossyScale();
    list.AddBlobShadow(*ShadowMaterial(), node()->Position(), shadowRadius * std::max(scale.x, scale.z), node()->layer);
  }
}

// ParticleSystem

void ParticleSystem::Configure() {
  // The emitter works on these copies. A field changed during play has no effect on it until
  // `Configure` runs again, as `Play` makes it do.
  ParticleSettings& settings = emitter.settings;
  settings.duration = duration;
  settings.looping = looping;
  settings.startDelay = startDelay;
  settings.rate = rate;
  // `Configure` runs more than once, and without this each run would add the burst again.
  settings.bursts.clear();
  if (burst > 0) settings.bursts.push_back({0, burst});
  settings.maxParticles = maxParticles;
  settings.lifetime = lifetime;
  settings.speed = speed;
  settings.size = size;
  settings.coneAngle = coneAngle;
  settings.radius = radius;
  settings.gravity = gravity;
  settings.colorOverLife.keys = {{0, startColor}, {1, endColor}};
  // The keys run from birth at 0 to death at 1. The size here is a factor on the starting size, so
  // an `endSize` of 0.5 ends at half.
  settings.sizeOverLife.keys = {{0, 1}, {1, endSize}};
  settings.worldSpace = worldSpace;
  settings.flat = flat;
  // An existing material is kept unless `additive` has changed since it was made.
  if (!material || (material->state.blend == gpu::Blend::Additive) != additive) {
    material = materials::Particle(additive);
    // Smoke and the dark rims of shots lie under the glows that they carry.
    if (!additive) material->queue = RenderQueue::UnderGlow;
  }
  // Stands outside the branch above, so that a change of `ring` also reaches a material that is
  // kept.
  material->SetFloat("_Soft", ring ? 2.f : 1.f);
}

void ParticleSystem::Play() {
  // Picks up fields changed since the last start; `Resume` does not.
  Configure();
  emitter.Play();
}
void ParticleSystem::Pause() { emitter.Pause(); }
void ParticleSystem::Resume() { emitter.Resume(); }
void ParticleSystem::Stop() { emitter.Stop(); }
void ParticleSystem::Clear() { emitter.Clear(); }

// True as well when no particle system is found under the node.
bool ParticleSystem::AllStopped(Node& node) {
  for (ParticleSystem* system : node.GetComponentsInChildren<ParticleSystem>(false)) {
    if (!system->IsAllStopped()) return false;
  }
  return true;
}

void ParticleSystem::Awake() {
  Configure();
  if (playOnAwake) emitter.Play();
}

void ParticleSystem::OnEnable() {
  RenderSystem& system = RenderSystem::Instance();
  system.Add(*this);
  // A second registration, in the form that `MeshRenderer` uses to be drawn; the one above is for
  // the particle system itself.
  system.Add(*this, *this);
}

void ParticleSystem::OnDisable() { RenderSystem::Instance().Remove(*this); }

void ParticleSystem::Simulate(float seconds) { emitter.Simulate(seconds, node()->WorldMatrix()); }

void ParticleSystem::Draw(DrawList& list, const Quat& facing, Vec3) {
  // Covers a draw that comes before `Awake` or `Play` has made the material.
  if (!material) Configure();
  const int layer = node()->layer;
  const int view = RenderSystem::Instance().InterfaceView(layer);
  // A negative view means that the layer does not belong to the interface, and the plain material
  // is used.
  if (view < 0) {
    emitter.Draw(list, *material, facing, layer, sortingOrder);
    return;
  }
  // Among the panels only the sorting order counts: the figure of a stage, nearer in depth, must not hide an effect
  // that sorts over it.
  if (!interfaceMaterial || interfaceMaterial->state.blend != material->state.blend) {
    // Changes a copy, because the plain material must keep its depth test and queue for draws
    // outside the interface. The copy is made again only when the blend mode differs.
    interfaceMaterial = std::make_shared<Material>(*material);
    interfaceMaterial->queue = RenderQueue::Transparent;
    interfaceMaterial->state.depthTest = gpu::DepthTest::Off;
    interfaceMaterial->state.depthWrite = false;
  }
  emitter.Draw(list, *interfaceMaterial, facing, layer, sortingOrder, view);
}

// TrailRenderer

void TrailRenderer::OnEnable() {
  RenderSystem& system = RenderSystem::Instance();
  system.Add(*this);
  system.Add(*this, *this);
}

void TrailRenderer::OnDisable() { RenderSystem::Instance().Remove(*this); }

// Copies the fields at each step, so changes to them count from the next step on without a
// restart. The settings go in before `Update`, which works with them and the node's current
// position.
void TrailRenderer::Advance(float seconds) {
  trail.settings.time = time;
  trail.settings.width = width;
  trail.settings.colorOverLife.keys = {{0, startColor}, {1, endColor}};
  trail.emitting = emitting;
  trail.Update(seconds, node()->Position());
}

void TrailRenderer::Draw(DrawList& list, const Quat&, Vec3 eye) {
  // Makes the material on the first draw and again when `additive` has changed, which is why
  // `_Soft` is set inside the branch.
  if (!material || (material->state.blend == gpu::Blend::Additive) != additive) {
    material = materials::Particle(additive);
    material->SetFloat("_Soft", 3);
  }
  trail.Draw(list, *material, eye, node()->layer, sortingOrder);
}

}  // namespace zenth
