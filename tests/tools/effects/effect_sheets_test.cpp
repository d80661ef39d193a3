/*
 * Plays pooled effects in a small scene and saves contact sheets to look at; the pictures aren't
 * compared with anything. Each test sets up a camera and a Place function, and Sheet does the
 * rest: it picks names from the pool, plays each effect once to find its brightest frame, plays it
 * again up to there and copies the halved picture into a tile. Advance steps both plays alike, so
 * that the frame found in the first is met again in the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/pool/pool.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render/box_figures.h"
#include "tests/engine/render/render_fixture.h"

namespace zenth::testing {
namespace {

/// Effects that fly: the sheet moves them ahead, so that their trails show.
bool Flies(const std::string& name) {
  if (name.find("ZiDan") != std::string::npos) return true;
  for (const char* moving : {"FX_A1_01", "FX_A1_03", "FX_A2_02", "FX_A2_05", "FX_B1_01", "FX_B1_02", "FX_B2_02",
                             "FX_C1_02", "FX_C1_03", "FX_C2_02"}) {
    if (name == moving) return true;
  }
  return false;
}

/// Effects of the HUD, in design pixels.
bool OnInterface(const std::string& name) {
  return name == "FX_BtnAttack" || name == "FX_bg_Skills_UI" || name == "Tip" || name == "PopupHP";
}

/// The sum of a sample of the picture's pixels.
int64_t Brightness(const PixelImage& image) {
  int64_t sum = 0;
  // Steps 28 bytes, which is every seventh RGBA pixel, enough to compare frames. The casts keep a
  // char above 127 from counting as negative.
  for (size_t i = 0; i + 2 < image.pixels.size(); i += 4 * 7) {
    sum += uint8_t(image.pixels[i]) + uint8_t(image.pixels[i + 1]) + uint8_t(image.pixels[i + 2]);
  }
  return sum;
}

/// Contact sheets of effects, each drawn at its brightest moment, four to a row:
/// build/sheets/effects/<pool>.png, with the names in order beside it.
class EffectSheets : public RenderTest {
 protected:
  Runtime runtime;

  using Place = std::function<Node*(const std::string& asset, const std::string& name)>;

  // Draws those effects of one pool that shows accepts into one sheet. A failed ASSERT leaves only
  // this method, so the calling test goes on.
  void Sheet(const std::string& object, const Place& place, const std::function<bool(const std::string&)>& shows,
             std::string title = {}) {
    Node* pools = Templates::Instantiate(object);
    Pool* pool = pools->GetComponentInChildren<Pool>(true);
    ASSERT_NE(pool, nullptr) << object;
    std::vector<std::string> names;
    // EFFECT_SHEET_ONLY=part keeps the effects whose names hold it, to look at a few quickly.
    const char* only = std::getenv("EFFECT_SHEET_ONLY");
    for (const PoolEntry& entry : pool->entries) {
      if (shows(entry.name) && (!only || entry.name.find(only) != std::string::npos)) names.push_back(entry.name);
    }
    if (names.empty()) return;
    const int tileW = display->width() / 2, tileH = display->height() / 2, columns = 4;
    // Rounds up: five names give (5 + 3) / 4 = 2 rows.
    const int rows = (int(names.size()) + columns - 1) / columns;
    PixelImage sheet{.width = tileW * columns, .height = tileH * rows};
    // Zeroed bytes leave the unused tiles of the last row transparent.
    sheet.pixels.assign(size_t(sheet.width) * sheet.height * 4, '\0');
    for (size_t index = 0; index < names.size(); ++index) {
      const std::string& name = names[index];
      const std::string asset = pool->folder + name;
      // First find the fullest frame without drawing; then play it again up to that frame.
      Node* trial = place(asset, name);
      // The brightest of every other frame over two and a half seconds.
      int peak = 1;
      // Below the sum of a black frame, 0, so that the first frame looked at is taken even when
      // nothing shows.
      int64_t brightest = -1;
      // A flying effect is followed for 16 frames, about half a second, by which time Advance has
      // moved it to z = 0.6.
      for (int frame = 1; frame <= (Flies(name) ? 16 : 76); ++frame) {
        const bool look = frame % 2 == 0;
        Advance(trial, name, frame, look);
        if (!look) continue;
        // The strict comparison keeps the earliest of equally bright frames.
        if (const int64_t light = Brightness(display->ReadPixels()); light > brightest) brightest = light, peak = frame;
      }
      Destroy(trial);
      // EFFECT_SHEET_FRAME=n draws every effect at its n-th frame (30 a second) instead, to see how it unfolds.
      if (const char* at = std::getenv("EFFECT_SHEET_FRAME")) peak = std::max(1, std::atoi(at));
      runtime.Frame(1 / 30.0, false);
      Node* effect = place(asset, name);
      // Only the last frame is drawn, yet the ones before it must run to bring the effect to that
      // age.
      for (int frame = 1; frame <= peak; ++frame) Advance(effect, name, frame, frame == peak);
      const PixelImage image = display->ReadPixels();
      Destroy(effect);
      runtime.Frame(1 / 30.0, false);
      // Halved into its tile.
      const int ox = int(index % columns) * tileW, oy = int(index / columns) * tileH;
      for (int y = 0; y < tileH; ++y) {
        for (int x = 0; x < tileW; ++x) {
          for (int c = 0; c < 4; ++c) {
            int sum = 0;
            // d walks a two by two block: d / 2 picks the row and d % 2 the column. The largest
            // sum, 4 * 255 = 1020, becomes 255 again and fits the byte.
            for (int d = 0; d < 4; ++d) {
              sum += uint8_t(image.pixels[(size_t(y * 2 + d / 2) * image.width + x * 2 + d % 2) * 4 + c]);
            }
            sheet.pixels[(size_t(oy + y) * sheet.width + ox + x) * 4 + c] = char(sum / 4);
          }
        }
      }
    }
    Destroy(pools);
    runtime.Frame(1 / 30.0, false);
    // A later call with the same title overwrites the picture and the list.
    if (title.empty()) title = pool->poolName;
    std::filesystem::create_directories("build/sheets/effects");
    sheet.SavePng("build/sheets/effects/" + title + ".png");
    std::ofstream list("build/sheets/effects/" + title + ".txt");
    for (const std::string& name : names) list << name << "\n";
  }

  // Sets z from the frame number rather than adding to it, so both plays pass through the same
  // places. x and y stay as Place left them; its z is replaced.
  void Advance(Node* effect, const std::string& name, int frame, bool draw) {
    if (Flies(name)) {
      const Vec3 at = effect->LocalPosition();
      effect->SetLocalPosition({at.x, at.y, 0.12f + 0.9f * frame / 30.f});
    }
    runtime.Frame(1 / 30.0, draw);
  }
};

// Slow (a minute): run with --gtest_also_run_disabled_tests --gtest_filter='*EffectSheets*'.
TEST_F(EffectSheets, DISABLED_BattleEffectsBesideAMecha) {
  if (!Assets::Find("Game/PSPool.xml")) GTEST_SKIP() << "the effects are not baked";
  Node* eye = Node::Create("Eye");
  eye->SetPosition({0, 0.95f, -0.75f});
  eye->SetLocalEulerAngles({45, 0, 0});
  eye->tag = "MainCamera";
  Camera* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->background = Rgb(0x0D1A33);
  Node::Create("Light")->AddComponent<LightSettings>();
  MeshRenderer* deck = Node::Create("Floor")->AddComponent<MeshRenderer>();
  deck->SetMesh(DeckFloor(16, 0.25f));
  deck->material.SetShared(materials::Lit());

  // The empty name stands for the shared pool, whose effects are shown on A1.
  for (const char* mecha : {"", "A1", "A2", "B1", "B2", "C1", "C2"}) {
    Node* figure = Templates::Build(
        XmlElement::Parse(fmt::format("<Model src=\"Mecha/{}\"/>", *mecha ? mecha : "A1"), "sheet.xml"));
    // Holds the figure by pointer, so the figure must outlive the Sheet call and is destroyed only
    // after it.
    const Place place = [figure](const std::string& asset, const std::string& name) {
      Node* effect = Templates::Instantiate(asset, name.find("Boos") != std::string::npos ? nullptr : figure);
      if (name.ends_with("_01_attack")) {
        effect->SetLocalPosition({0, 0.2f, 0});
        effect->SetLocalEulerAngles({0, -60, 0});
        effect->SetLocalScale({0.7f, 1, 1});
      }
      if (name == "FX_ChuanSongMen") effect->SetLocalEulerAngles({0, 0, -90});
      // Hits land on the body; shots and thrown blades fly at chest height; stars circle the head.
      if (name.find("Gethit") != std::string::npos || name.ends_with("_BD")) effect->SetLocalPosition({0, 0.18f, 0});
      // A later position replaces an earlier one, so a flying effect starts at height 0.12 even if
      // its name also matched the line above.
      if (Flies(name)) effect->SetLocalPosition({0, 0.12f, 0});
      if (name == "FX_Dizzy") effect->SetLocalPosition({0, 0.38f, 0});
      return effect;
    };
    const std::string object = *mecha ? fmt::format("Game/ActorPSPool/{}PSPool", mecha) : "Game/PSPool";
    Sheet(object, place, [](const std::string& name) { return !OnInterface(name); });
    Destroy(figure);
  }
}

TEST_F(EffectSheets, DISABLED_InterfaceEffectsOverAPanel) {
  if (!Assets::Find("Game/UIParticlePool.xml")) GTEST_SKIP() << "the effects are not baked";
  constexpr int kUi = 8;
  UiSystem::Instance().SetWindowSize(display->width(), display->height());
  Node* canvas = Node::Create("Canvas");
  canvas->layer = kUi;
  canvas->AddComponent<UiCamera>()->drawMask = 1 << kUi;
  Node* backdrop = Node::Create("Backdrop", canvas);
  backdrop->layer = kUi;
  Sprite* ground = backdrop->AddComponent<Sprite>();
  ground->SetSprite("white");
  ground->size = {4000, 2000};
  ground->color = Rgb(0x12233F);
  const Place place = [canvas](const std::string& asset, const std::string&) {
    Node* effect = Templates::Instantiate(asset, canvas);
    // Reaches the effect's children too, since the camera's mask lets only layer kUi through.
    effect->SetLayerDeep(kUi);
    return effect;
  };
  Sheet("Game/UIParticlePool", place, [](const std::string&) { return true; });
  // Takes from the shared pool what the other test leaves out, except Tip and PopupHP, which lack
  // the FX_ prefix. A title of its own keeps this sheet apart from one named after the pool.
  Sheet(
      "Game/PSPool", place, [](const std::string& name) { return name.starts_with("FX_") && OnInterface(name); },
      "GamePSPool_HUD");
}

}  // namespace
}  // namespace zenth::testing
