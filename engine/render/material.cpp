#include "engine/render/material.h"

namespace zenth {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

void Material::SetBlend(gpu::Blend blend) {
  state.blend = blend;
  state.depthWrite = blend == gpu::Blend::Opaque;
  if (blend != gpu::Blend::Opaque && queue < RenderQueue::Transparent) queue = RenderQueue::Transparent;
  if (blend == gpu::Blend::Opaque && queue == RenderQueue::Transparent) queue = RenderQueue::Geometry;
  ++changes;
}

void Material::SetFloat(std::string_view key, float value) {
  auto found = floats.find(key);
  if (found == floats.end()) {
    floats.emplace(std::string(key), value);
  } else {
    found->second = value;
  }
  ++changes;
}

void Material::SetColor(std::string_view key, Color value) {
  auto found = colors.find(key);
  if (found == colors.end()) {
    colors.emplace(std::string(key), value);
  } else {
    found->second = value;
  }
  ++changes;
}

void Material::SetTexture(std::string_view key, std::shared_ptr<gpu::Texture> texture) {
  auto found = textures.find(key);
  if (found == textures.end()) {
    textures.emplace(std::string(key), std::move(texture));
  } else {
    found->second = std::move(texture);
  }
  ++changes;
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
  ownMaterial.reset();
}

Material& MaterialSlot::Own() {
  if (!ownMaterial) {
    ownMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
  }
  return *ownMaterial;
}

Material& Material::Globals() {
  static Material globals("");
  return globals;
}

}  // namespace zenth
