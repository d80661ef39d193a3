/*
 * Averages the frame rate over short intervals of unscaled time, so that a slowed or stopped game
 * time does not distort it, and loads scenes by index.
 */
#include "game/core/debug_tools.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace zenth {

void ShowFPS::Update() {
  ++frames;
  elapsed += Time::unscaledDeltaTime();
  if (elapsed <= f_UpdateInterval) return;
  fps = static_cast<float>(frames) / elapsed;
  frames = 0;
  elapsed = 0;
  if (Text* text = node()->GetComponent<Text>()) text->SetText(fmt::format("{:.2f}", fps));
}

void Navigator::NavigateTo(int level) { Scenes::Load(level); }

}  // namespace zenth
