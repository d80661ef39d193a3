#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_phase.h"
#include "engine/ui/ui_space.h"

namespace zenth {

class Node;
class DrawList;
class Renderer;
struct CameraView;
class TouchBox;
class ScrollArea;
class TextInput;
class Anchor;

/// Something that adds triangles to the UI canvas: sprites, texts, masks, and the particles that live among them.
/// It draws for every UI camera whose draw mask holds its node's layer.
class UiDrawable {
 public:
  virtual ~UiDrawable() = default;
  virtual void Draw(UiCanvas& canvas) = 0;
  virtual int SortingOrder() const = 0;
};

/// Looks at UI space and takes touches. Cameras draw from the lowest depth up; touches go to the highest depth that
/// has something under the finger. A mask is a bit set of node layers.
class UiCamera : public Component {
 public:
  int drawMask = -1;
  int inputMask = -1;
  int depth = 0;

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(UiCamera, Component, FIELDS(drawMask, inputMask, depth));
};

/// One finger (the mouse is finger 0), in UI space.
struct TouchState {
  int finger = 0;
  TouchPhase phase = TouchPhase::Ended;
  Vec2 position{0}, start{0};
  bool down = false;
};

/// The UI module: it keeps the UI's components, draws them in the draw phase, and turns touches into the events of
/// the boxes under them. The host feeds it the window's size, touches, keys and typed text.
class UiSystem : public Object {
 public:
  UiSystem();
  /// Made on first use, for the runtime that is current.
  static UiSystem& Instance();

  /// Each frame, before anything else takes input, the system reads the host's touches, keys and typed text and
  /// the display's size. Tests may also call the methods below directly.
  void ReadInput();
  void SetWindowSize(int width, int height);
  const UiSpace& space() const { return uiSpace; }

  /// A touch at a point of UI space. `Began` finds the box, `Moved` may turn a tap into a drag, `Ended` fires up,
  /// click and release.
  void Touch(int finger, TouchPhase phase, Vec2 point);
  /// The same from window pixels.
  void TouchWindow(int finger, TouchPhase phase, Vec2 pixel) { Touch(finger, phase, uiSpace.FromWindow(pixel)); }
  /// A touch that goes down and up at once.
  void Tap(Vec2 point);
  /// The box that the finger went down on, while it is down; null when the finger touches no UI (the world's).
  TouchBox* PressedBy(int finger) const;
  /// Gives the finger that went down on `from` inside `to` to `to`, which is pressed as if the finger had gone down
  /// on it: `from` lets go without a click, and the drag and the lift go to `to`. False, and nothing changes, when no
  /// finger is down on `from` or it went down outside `to`.
  bool HandOver(TouchBox& from, TouchBox& to);
  /// The earliest finger that is down, or the last one lifted.
  const TouchState& FirstTouch() const { return first; }

  /// Text from the host's text input, and the keys that edit it ("Backspace", "Return").
  void TypeText(std::string_view text);
  void PressKey(std::string_view key);
  void Focus(TextInput* input);
  TextInput* focused() const { return focus.get(); }

  /// The box that a touch at `point` would take, if any.
  TouchBox* BoxAt(Vec2 point) const;
  /// Boxes that a tap would reach now, in drawing order.
  std::vector<TouchBox*> TappableBoxes() const;
  /// The plain content of every text that is drawn now.
  std::vector<std::string> VisibleTexts() const;

  /// Draws every camera's view over the frame, in the draw phase after the world, while `drawsItself` is set: through
  /// the renderer when a display is open, else with the plain painter into whatever context is current.
  void Draw();
  bool drawsItself = true;
  /// Fills `canvas` with what `camera` sees, sorted; for tests and for the renderer.
  void Collect(const UiCamera& camera, UiCanvas& canvas) const;
  /// Adds what every UI camera sees to the frame's draw list, with a view for each camera (ids from `firstCameraId`
  /// on), so that the renderer draws the UI among its particles and models by sorting order.
  void AddTo(DrawList& list, std::vector<CameraView>& views, int firstCameraId = 1000);

  /// Moves the anchored nodes to the window's edges; runs before input and before drawing.
  void PlaceAnchors();

  /// Drags further than this from where the finger went down are not taps.
  float dragThreshold = 24;

  // ---- For the components.
  void Add(Component& component, UiDrawable& drawable);
  void Remove(Component& component);
  void Add(UiCamera& camera);
  void Add(TouchBox& box);
  void Add(Anchor& anchor);

 private:
  struct Press {
    Ref<TouchBox> box;
    Ref<ScrollArea> scroll;
    Vec2 start{0}, last{0};
    bool dragging = false;
  };
  struct Drawn {
    Ref<Component> component;
    UiDrawable* drawable;
  };
  bool Reaches(const UiCamera& camera, const Node& node, bool forInput) const;
  std::vector<UiCamera*> Cameras() const;

  UiSpace uiSpace;
  std::vector<Drawn> drawables;
  std::vector<Ref<UiCamera>> cameras;
  std::vector<Ref<TouchBox>> boxes;
  std::vector<Ref<Anchor>> anchors;
  std::vector<std::pair<int, Press>> presses;
  TouchState first;
  Ref<TextInput> focus;
  UiCanvas canvas;
  std::unique_ptr<UiPainter> painter;
  std::shared_ptr<Renderer> renderer;
  struct GpuCache;
  std::shared_ptr<GpuCache> gpuCache;
};

/// The clip of the scroll areas above a node, in UI space; none when no scroll area holds it.
std::optional<Rect> ClipOf(const Node& node);

}  // namespace zenth
