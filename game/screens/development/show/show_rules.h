#pragma once

#include <functional>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/reflect.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// Where a show area's container stands for one screen.
struct ShowPlacement {
  Vec3 position;
  float yaw = 0;
  float scale = 1;
};

/// Where a stage stands in UI space, and how large, for one screen. The menu's cameras are orthographic, so the depth
/// of a placement neither shrinks a figure nor draws it towards the middle as a stage camera of its own would: a
/// screen that frames its figures otherwise names its own frame in the scene.
struct StageFrame {
  PanelType panel = PanelType::None;
  Vec3 position{0};
  float scale = 1;

  RECORD(StageFrame, FIELDS(panel, position, scale));
};

/// The frame that `frames` names for `panel`, or `fallback`.
const StageFrame& FrameFor(const std::vector<StageFrame>& frames, PanelType panel, const StageFrame& fallback);

/// The list index of a mecha's model: the six starters' models are loaded in the order A1 A2 B1 B2 C1 C2; any
/// other id falls back to the first model.
int MechaIndexInList(int mechaID);

/// The mecha stage's place for a mecha screen, or nothing for any other panel. `selectedModel` is the name of the
/// model shown before the call ("B1" stands larger on two screens).
std::optional<ShowPlacement> MechaShowPlacement(PanelType panel, std::string_view selectedModel);

/// The hero stage's place for a hero screen, or nothing for any other panel.
std::optional<ShowPlacement> CharacterShowPlacement(PanelType panel);

/// The mecha the stage shows when it is placed for `panel`: the first choice always starts with mecha 1.
int MechaShownOnPlacement(PanelType panel, int currentMechaID);

/// The y angle of a model turned by a drag: one degree per pixel, a drag to the right turning towards smaller
/// angles.
inline float DragYaw(float startY, float startX, float x) { return startY - (x - startX); }

/// The mecha before or after `current` among `count` table rows, or nothing at either end.
std::optional<int> PreviousMecha(int current);
std::optional<int> NextMecha(int current, int count);

class Node;

/// Puts a model on the stage's layer, drawn by the menu's panel camera above the screens' backdrops and below their
/// panels.
void PutOnStage(Node& model, int layer);

/// A touch's pixel (from the lower left, y up) in UI space.
Vec2 TouchToUi(Vec2 pixel);

/// What a drag on a stage or a carousel does with the first finger, in UI space.
struct DragHandlers {
  std::function<void(Vec2)> began, moved;
  std::function<void()> ended;
};
/// Hands this frame's first touch to `handlers`; no touch at all counts as its end.
void FollowFirstTouch(const DragHandlers& handlers);
/// Whether the ray from the menu's cameras through a UI point hits the stage's drag catcher (engine layer 13); the
/// cameras look along +z in UI space, so the ray runs straight into the screen.
bool HitsShowTouch(Vec2 point);

}  // namespace zenth
