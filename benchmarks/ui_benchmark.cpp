/*
 * Measures two costs of drawing the UI: laying out a rich-text paragraph, and collecting a full
 * panel into a canvas. Each benchmark prepares its input before the timed loop, so only the layout
 * call or the clear-and-collect pair is counted.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

namespace zenth {
namespace {

void LayOutAParagraph(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "击败全部敌人后获得<color=#FFC23A>奖励</color>，失败不消耗体力。";
  TextStyle style;
  style.width = 860;
  Font& font = Font::Named("body");
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Make(text, style, font));
}
BENCHMARK(LayOutAParagraph)->Unit(benchmark::kMicrosecond);

/// What the UI hands to the GPU each frame for a full panel: a list of 40 rows of the kit under a window.
void CollectAPanel(benchmark::State& state) {
  Runtime runtime;
  std::string xml = R"(<Node><UiCamera/><Window title="邮件" size="1280 900"><ScrollList width="1040" height="600">)";
  for (int row = 0; row < 40; ++row) {
    // Rows stand 144 apart going down: row 0 at y = 200, row 1 at 56, row 39 at -5416, far more
    // than the 600-high list shows.
    xml +=
        R"(<ListRow pos="0 )" + std::to_string(200 - row * 144) +
        R"("><ItemCell icon="icon_chip" quality="3" count="5" pos="-430 0"/><Text text="战术芯片 ×3" pos="-200 20"/>)"
        R"(<BlueButton label="领取" width="190" height="92" pos="400 0"/></ListRow>)";
  }
  xml += "</ScrollList></Window></Node>";
  Node* panel = nullptr;
  try {
    panel = Templates::Build(XmlElement::Parse(xml, "panel"));
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  // One frame runs before timing, so its work on the new panel stays out of the measurement.
  runtime.Frame(1 / 60.0, false);
  const UiCamera* camera = panel->GetComponentInChildren<UiCamera>();
  UiCanvas canvas;
  for (auto _ : state) {
    // Without this the batches of earlier passes could still be in the canvas when the next pass
    // collects.
    canvas.Clear();
    UiSystem::Instance().Collect(*camera, canvas);
    benchmark::DoNotOptimize(canvas.batches().size());
  }
}
BENCHMARK(CollectAPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenth
