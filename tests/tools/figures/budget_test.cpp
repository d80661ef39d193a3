#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "tools/bake/steps/figures/kit/figure.h"

namespace zenth::figures {
namespace {

Figure ReadSource(const Path& file) {
  return ReadFigure(ReadFile(file).value(), [](const std::string& name) {
    return ReadFile(Path("content/figures/clips") / (name + ".xml")).value();
  });
}

// The battle holds its frame rate only while every figure keeps to its share of triangles; a mecha's detail is in
// its shaped pieces, each side of a pair counted.
TEST(FigureBudget, MechasAndMonstersKeepToTheirTriangles) {
  struct Budget {
    const char* folder;
    int low, high;
    bool everyStar;
    int fewestPieces = 0, mostPieces = 1 << 20;
  };
  for (const Budget& budget : {Budget{"mecha", 3000, 5000, true, 60, 120}, Budget{"monster", 500, 1200, false}}) {
    const std::vector<Path> files = FilesBelow(Path("content/figures") / budget.folder, ".xml");
    EXPECT_FALSE(files.empty()) << budget.folder;
    for (const Path& file : files) {
      const Figure figure = ReadSource(file);
      for (int star = budget.everyStar ? 1 : 5; star <= 5; ++star) {
        EXPECT_GE(figure.Triangles(star), budget.low) << figure.name << " at star " << star;
        EXPECT_LE(figure.Triangles(star), budget.high) << figure.name << " at star " << star;
        EXPECT_GE(figure.Pieces(star), budget.fewestPieces) << figure.name << " at star " << star;
        EXPECT_LE(figure.Pieces(star), budget.mostPieces) << figure.name << " at star " << star;
      }
    }
  }
}

}  // namespace
}  // namespace zenth::figures
