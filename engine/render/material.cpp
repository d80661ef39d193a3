/*
 * Stores a material's named values in one map per type and bumps a change counter on every setter
 * call, even when the value stays the same. Getters leave the counter alone and return a default
 * for a missing key. Slots layer copy-on-write over this: they draw a shared material until a
 * write needs a private copy.
 */
#include "engine/render/material.h"

namespace zenth {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

void Material::SetBlend(gpu::Blend blend) {
  state.blend = blend;
  state.depthWrite = blend == gpu::Blend::Opaque;
  // Anything below 3000 is raised, UnderGlow (2999) included, so choose that queue after calling
  // this; Overlay (4000) stays.
  if (blend != gpu::Blend::Opaque && queue < RenderQueue::Transparent) queue = RenderQueue::Transparent;
  // Only an exact Transparent falls back, and to Geometry even if the queue was Background before
  // blending.
  if (blend == gpu::Blend::Opaque && queue == RenderQueue::Transparent) queue = RenderQueue::Geometry;
  ++changes;
}

namespace {

template <class Map, class Value>
void Put(Map& values, std::string_view key, Value value) {
  // Searching by view builds a string only when the key is new.
  auto found = values.find(key);
  if (found == values.end()) {
    values.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
}

}  // namespace

void Material::SetFloat(std::string_view key, float value) {
  Put(floats, key, value);
  ++changes;
}

void Material::SetColor(std::string_view key, Color value) {
  Put(colors, key, value);
  ++changes;
}

void Material::SetTexture(std::string_view key, std::shared_ptr<gpu::Texture> texture) {
  Put(textures, key, std::move(texture));
  ++changes;
}

void Material::SetMatrix(std::string_view key, const Mat4& value) {
  Put(matrices, key, value);
  ++changes;
}

Mat4 Material::GetMatrix(std::string_view key) const {
  const auto found = matrices.find(key);
  return found == matrices.end() ? Mat4(1) : found->second;
}

float Material::GetFloat(std::string_view key, float fallback) const {
  const auto found = floats.find(key);
  return found == floats.end() ? fallback : found->second;
}

Color Material::GetColor(std::string_view key, Color fallback) const {
  const auto found = colors.find(key);
  return found == colors.end() ? fallback : found->second;
}

std::shared_ptr<gpu::Texture> Material::GetTexture(std::string_view key) const {
  const auto found = textures.find(key);
  return found == textures.end() ? nullptr : found->second;
}

void MaterialSlot::SetShared(std::shared_ptr<Material> material) {
  sharedMaterial = std::move(material);
  // References obtained earlier from `Own` may dangle after this.
  ownMaterial.reset();
}

Material& MaterialSlot::Own() {
  if (!ownMaterial) {
    // The copy inherits the change count too, so equal versions don't imply the same material.
    ownMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
  }
  return *ownMaterial;
}

Material& Material::Globals() {
  static Material globals("");
  return globals;
}

}  // namespace zenth
