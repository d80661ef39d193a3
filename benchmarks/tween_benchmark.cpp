/*
 * Measures the cost of advancing many tweens at once, with nothing drawn; all are set up before
 * the timed loop and repeat, so the load stays level.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween.h"

namespace zenth {
namespace {

/// One frame with 1,000 tweens running: moves, scales and values, a tenth of them in sequences.
void BM_ThousandRunningTweens(benchmark::State& state) {
  Runtime runtime;
  std::vector<Node*> nodes;
  for (int i = 0; i < 500; ++i) nodes.push_back(Node::Create("n" + std::to_string(i)));
  float sink = 0;
  for (int i = 0; i < 500; ++i) {
    Node* node = nodes[i];
    // 50 nodes get a sequence of two tweens and 450 get two loose ones: 100 + 900 = 1,000.
    if (i % 10 == 0) {
      Sequence::Create(node)
          .Append(Tween::LocalMove(node, {1, 2, 3}, 1).SetEase(Ease::OutBack))
          .Join(Tween::Scale(node, 2, 1))
          .SetLoops(-1, LoopType::Yoyo);
    } else {
      Tween::LocalMove(node, {1, 2, 3}, 1).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
      Tween::Value(node, 0.f, 1.f, 0.7f, [&sink](float v) { sink += v; }).SetLoops(-1);
    }
  }
  for (auto _ : state) {
    runtime.Frame(1.0 / 60, false);
    // Keeps the sum made by the value callbacks from being optimised away.
    benchmark::DoNotOptimize(sink);
  }
  // 50 sequences and 900 loose tweens make 950, not 1,000.
  state.counters["sequences and loose tweens"] = Tweens::Count();
}
BENCHMARK(BM_ThousandRunningTweens);

}  // namespace
}  // namespace zenth
