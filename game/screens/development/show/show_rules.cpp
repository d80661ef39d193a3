/*
 * Fixed answers to where a figure stands on each screen and which mecha comes next, free of scene
 * state. An empty result means that the screen has no placement or that the row of mechas ends
 * there, and the stages then leave things as they are.
 */
#include "game/screens/development/show/show_rules.h"

namespace zenth {

// The first match wins. The result refers into `frames` or to `fallback`, so neither may be a
// temporary that ends before the result is used.
const StageFrame& FrameFor(const std::vector<StageFrame>& frames, PanelType panel, const StageFrame& fallback) {
  for (const StageFrame& frame : frames) {
    if (frame.panel == panel) return frame;
  }
  return fallback;
}

int MechaIndexInList(int mechaID) {
  switch (mechaID) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    case 7:
      return 4;
    case 8:
      return 5;
    default:
      // Ids without a case, such as 3 and 6, share index 0 with mecha 1, so the result is never
      // negative and callers check just the upper end.
      return 0;
  }
}

std::optional<ShowPlacement> MechaShowPlacement(PanelType panel, std::string_view selectedModel) {
  const bool b1 = selectedModel == "B1";
  switch (panel) {
    case PanelType::MechaContentPanel:
      // The model B1 stands at full scale here, the others at 0.9.
      return ShowPlacement{{-504.54f, -211.9f, 500}, 160, b1 ? 1.0f : 0.9f};
    case PanelType::MechaPanel:
      return ShowPlacement{{-17.85f, -200.7f, 500}, 180, 1};
    case PanelType::LevelInformationPanel:
      return ShowPlacement{{388.6f, -276, 500}, -160, b1 ? 1.2f : 1.0f};
    case PanelType::FirstSelectMechaPanel:
      return ShowPlacement{{0, -394, 500}, -180, 1};
    default:
      return std::nullopt;
  }
}

std::optional<ShowPlacement> CharacterShowPlacement(PanelType panel) {
  switch (panel) {
    case PanelType::HomePanel:
      return ShowPlacement{{-500, -426, 500}, 170, 1};
    case PanelType::CharacterPanel:
      return ShowPlacement{{-608, -426, 493}, 160, 1};
    case PanelType::LevelInformationPanel:
      return ShowPlacement{{-630, -288, 750}, 150, 0.9f};
    case PanelType::ChangeCharacterPanel:
      return ShowPlacement{{571, -379, 500}, -155, 1};
    default:
      return std::nullopt;
  }
}

int MechaShownOnPlacement(PanelType panel, int currentMechaID) {
  return panel == PanelType::FirstSelectMechaPanel ? 1 : currentMechaID;
}

std::optional<int> PreviousMecha(int current) {
  // Mecha 1 is the first, so it has none before it; 2 gives 1.
  if (current < 2) return std::nullopt;
  return current - 1;
}

std::optional<int> NextMecha(int current, int count) {
  // The id itself is compared with the count: with 6, mecha 5 gives 6 and mecha 6 gives nothing.
  if (current >= count) return std::nullopt;
  return current + 1;
}

}  // namespace zenth
