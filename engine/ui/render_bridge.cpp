/*
 * Hands the UI to the renderer as flat draw-list entries instead of drawing it. For each UI
 * camera, AddTo adds a view, collects the drawables into the shared canvas and turns each batch
 * into its own small vertex and index list. GpuCache supplies the material for a batch, creating
 * or updating the texture behind it when the bitmap's version has moved on.
 */
#include <bit>
#include <cstring>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"

namespace zenth {

/// The renderer's textures and materials for the UI's bitmaps, refreshed when a bitmap changes.
struct UiSystem::GpuCache {
  struct Uploaded {
    std::shared_ptr<gpu::Texture> texture;
    std::uint64_t version = 0;
    std::map<Ink, std::shared_ptr<Material>> materials;
  };
  std::map<const Bitmap*, Uploaded> bitmaps;
  std::shared_ptr<Material> plain;

  const Material& For(const Bitmap* bitmap, Ink ink) {
    // Batches without a bitmap share one white-textured material, whatever ink was asked for.
    if (!bitmap) {
      if (!plain) plain = Make(nullptr, Ink::Picture);
      return *plain;
    }
    Uploaded& uploaded = bitmaps[bitmap];
    if (!uploaded.texture || uploaded.version != bitmap->version) {
      const bool coverage = bitmap->channels == 1;
      std::vector<std::uint8_t> read;
      const std::vector<std::uint8_t>& source = bitmap->Pixels(read);
      const std::string_view pixels(reinterpret_cast<const char*>(source.data()), source.size());
      if (!uploaded.texture) {
        uploaded.texture = std::make_shared<gpu::Texture>(
            bitmap->width, bitmap->height, coverage ? gpu::TextureFormat::R8 : gpu::TextureFormat::Rgba8, pixels);
      } else {
        // A glyph page changes by bands of rows as glyphs are added: only those go up, not the whole megabyte.
        const auto [first, end] = bitmap->ChangedSince(uploaded.version);
        // Bytes in one row: for a one-channel page 1024 wide, rows 10 to 14 are the 4096 bytes
        // from offset 10240.
        const std::size_t row = std::size_t(bitmap->width) * std::size_t(bitmap->channels);
        // The end row is exclusive, so an empty range uploads nothing, yet the version below still
        // moves on.
        if (end > first) {
          uploaded.texture->Update(0, first, bitmap->width, end - first,
                                   pixels.substr(std::size_t(first) * row, std::size_t(end - first) * row));
        }
      }
      uploaded.version = bitmap->version;
    }
    // One bitmap can be drawn in several inks, each with its own material. They share the texture,
    // which is updated in place, so they stay valid when the pixels change.
    std::shared_ptr<Material>& material = uploaded.materials[ink];
    if (!material) material = Make(uploaded.texture, ink);
    return *material;
  }

  static std::shared_ptr<Material> Make(std::shared_ptr<gpu::Texture> texture, Ink ink) {
    // Sheets hold premultiplied colour and glyphs straight coverage, so the two blend differently.
    auto material = std::make_shared<Material>(ink == Ink::Coverage ? "InterfaceText"
                                               : ink == Ink::Grey   ? "Sprite"
                                                                    : "Interface");
    material->SetBlend(ink == Ink::Coverage ? gpu::Blend::Alpha : gpu::Blend::Premultiplied);
    material->queue = RenderQueue::Transparent;
    // Depth neither hides nor records UI; what covers what is left to the drawing order.
    material->state.depthTest = gpu::DepthTest::Off;
    material->state.depthWrite = false;
    material->state.cullBack = false;
    if (ink == Ink::Grey) material->SetFloat("_GrayTriggle", 0);
    material->SetTexture("_MainTex", texture ? std::move(texture) : gpu::Texture::White());
    return material;
  }
};

void UiSystem::AddTo(DrawList& list, std::vector<CameraView>& views, int firstCameraId) {
  if (!gpuCache) gpuCache = std::make_shared<GpuCache>();
  Font::Atlas().NextFrame();
  const UiFit fit = UiFit::For(uiSpace.window);
  int id = firstCameraId;
  std::vector<gpu::FlatVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (UiCamera* camera : Cameras()) {
    CameraView view = fit.Camera(std::uint32_t(camera->drawMask), float(camera->depth) + 100);
    view.id = id++;
    views.push_back(view);
    canvas.Clear();
    Collect(*camera, canvas);
    // The layer is the lowest bit set in the mask: 0b1100 gives 2. A zero mask would count 32
    // zeros, so it is given layer 0 instead.
    const int layer = camera->drawMask == 0 ? 0 : std::countr_zero(std::uint32_t(camera->drawMask));
    for (const UiCanvas::Batch& batch : canvas.batches()) {
      // Each run gets its own vertices, in the order the canvas sorted them; equal depths keep that order.
      vertices.clear();
      indices.clear();
      // Maps canvas indices to this batch's own: 8 9 10 10 11 8 becomes 0 1 2 2 3 0, with four
      // vertices instead of six.
      std::map<std::uint32_t, std::uint32_t> renumbered;
      for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
        const std::uint32_t source = canvas.indices()[i];
        // The size is read before the vertex is pushed, so a new entry gets exactly the position
        // its vertex will take.
        auto [entry, added] = renumbered.try_emplace(source, std::uint32_t(vertices.size()));
        if (added) {
          const UiVertex& corner = canvas.vertices()[source];
          Color color = corner.color;
          // This matches the blend chosen in Make: white at alpha 0.5 becomes 0.5 in every
          // channel, while text colour stays straight.
          if (batch.ink != Ink::Coverage) color = Color(Vec3(color) * color.a, color.a);
          // The renderer turns colour textures over on upload (not coverage ones), so their v runs from the foot.
          const Vec2 uv = batch.ink == Ink::Coverage ? corner.uv : Vec2(corner.uv.x, 1 - corner.uv.y);
          gpu::FlatVertex flat{Vec3(corner.position, 0), uv};
          const std::uint32_t packed = gpu::PackColor(color);
          std::memcpy(flat.color, &packed, 4);
          vertices.push_back(flat);
        }
        indices.push_back(entry->second);
      }
      list.AddFlat(gpuCache->For(batch.texture, batch.ink), vertices, indices, layer, batch.sortingOrder, view.id);
    }
  }
}

}  // namespace zenth
