/*
 * Measures two costs of the scene graph without drawing: a frame over many mostly idle nodes, and
 * building a node tree from parsed XML. Spinner is the sample behaviour in both.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

/// A typical small behaviour: it reads its transform every frame.
class Spinner : public Component {
 public:
  float speed = 30;
  // Touches only its own field: at speed 30 a frame of 1/30 s adds 1.
  void Update() override { angle += speed * Time::deltaTime(); }
  float angle = 0;
  REFLECT(Spinner, Component, FIELDS(speed));
};

void IdleFrameWith5000Nodes(benchmark::State& state) {
  Runtime runtime;
  for (int group = 0; group < 50; ++group) {
    Node* parent = Node::Create("group");
    for (int i = 0; i < 99; ++i) {
      Node* node = Node::Create("node", parent);
      // Ten of each group's 99 children, so 500 behaviours among 50 x 100 = 5000 nodes.
      if (i % 10 == 0) node->AddComponent<Spinner>();
    }
  }
  for (auto _ : state) runtime.Frame(1.0 / 30, false);
}
BENCHMARK(IdleFrameWith5000Nodes)->Unit(benchmark::kMillisecond);

void Instantiate200NodeTemplate(benchmark::State& state) {
  Runtime runtime;
  // The panel and 40 rows of a row node and four cells: 201 nodes, 40 components.
  std::string xml = "<Node name=\"Panel\">";
  for (int row = 0; row < 40; ++row) {
    xml += "<Node name=\"Row\" pos=\"0 " + std::to_string(row * 100) + "\"><Spinner speed=\"10\"/>";
    for (int cell = 0; cell < 4; ++cell) xml += "<Node name=\"Cell\" pos=\"100 0\" scale=\"0.5\"/>";
    xml += "</Node>";
  }
  xml += "</Node>";
  // Parsed once, outside the loop, so the time is that of building alone.
  const XmlElement element = XmlElement::Parse(xml, "benchmark");
  for (auto _ : state) {
    Node* node = Templates::Build(element);
    // Clearing away the built tree stays out of the time, and the frame of length 0 advances no
    // game time.
    state.PauseTiming();
    Destroy(node);
    runtime.Frame(0, false);
    state.ResumeTiming();
  }
}
BENCHMARK(Instantiate200NodeTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenth
