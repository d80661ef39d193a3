#include <benchmark/benchmark.h>

#include <vector>

#include "engine/ui/font.h"

namespace zenth {
namespace {

/// What making room in the glyph atlas costs once every page is full: a page emptied and filled again with glyphs
/// never seen before, as a long session meets them. `rasterised:1` asks the body font for 32-pixel characters, the
/// rasterising included; `rasterised:0` hands a page of the same size ready-made squares, which leaves the emptying,
/// the bookkeeping and the copying.
void GlyphAtlasMakesRoom(benchmark::State& state) {
  const bool rasterised = state.range(0) != 0;
  GlyphAtlas own;
  GlyphAtlas& atlas = rasterised ? Font::Atlas() : own;
  Font& body = Font::Named("body");
  const std::vector<std::uint8_t> square(32 * 32, 200);
  char32_t character = 0x4E00;
  std::int32_t size = 32;
  int asked = 0;
  auto ask = [&] {
    if (++character > 0x9FA5) {
      character = 0x4E00;
      ++size;
    }
    // A hundred glyphs a frame, so that a page is drawn from for a few frames while it fills.
    if (++asked % 100 == 0) atlas.NextFrame();
    if (rasterised) {
      body.Bitmap(character, float(size));
    } else {
      atlas.Add({1, character, size, 0}, 32, 32, square.data(), 32, {});
    }
  };
  while (atlas.evictions() == 0) ask();
  asked = 0;
  for (auto _ : state) {
    // From one page emptied to the next: the page filled, and another emptied.
    const std::uint64_t emptied = atlas.evictions();
    while (atlas.evictions() == emptied) ask();
  }
  state.counters["glyphs a page"] = double(asked) / double(state.iterations());
  state.counters["pages"] = double(atlas.pageCount());
  state.counters["page KB"] = double(atlas.pageSize()) * atlas.pageSize() / 1024;
  state.counters["lost"] = double(atlas.lost());
}
BENCHMARK(GlyphAtlasMakesRoom)->ArgName("rasterised")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenth
