#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/files.h"
#include "tools/bake/steps/figures/kit/figure.h"

namespace zenth::figures {
namespace {

Figure ReadSource(const Path& file) {
  return ReadFigure(ReadFile(file).value(), [](const std::string& name) {
    return ReadFile(Path("content/figures/clips") / (name + ".xml")).value();
  });
}

// A foot on the ground stays where it is; one that moves lifts and steps. The run cycle is the exception: its planted
// foot travels back at the ground speed while the figure moves on.
TEST(FigureFeet, PlantedFeetDoNotSlide) {
  for (const char* folder : {"mecha", "hero", "monster"}) {
    for (const Path& file : FilesBelow(Path("content/figures") / folder, ".xml")) {
      const Figure figure = ReadSource(file);
      const auto rest = figure.Worlds(nullptr, 0);
      for (const char* footName : {"Bip001_L_Foot", "Bip001_R_Foot"}) {
        const int foot = figure.Find(footName);
        if (foot < 0) continue;
        const float ground = rest[foot][3].y;
        for (const Clip& clip : figure.clips) {
          if (clip.name == "move") continue;
          float slide = 0;
          const int frames = int(std::ceil(clip.length * 30));
          glm::vec3 last = figure.Worlds(&clip, 0)[foot][3];
          for (int f = 1; f <= frames; ++f) {
            const glm::vec3 now = figure.Worlds(&clip, clip.length * f / frames)[foot][3];
            // Within a hundredth of a mecha's height, the sole is on the floor.
            const bool planted = std::abs(now.y - ground) < 0.004f && std::abs(last.y - ground) < 0.004f;
            if (planted) slide += glm::length(glm::vec2(now.x - last.x, now.z - last.z));
            last = now;
          }
          EXPECT_LT(slide, 0.012f) << figure.name << " " << clip.name << " " << footName;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zenth::figures
