/*
 * Runs the interface for one runtime: the input phase turns host touches into UI points and passes
 * them to boxes, and the draw phase paints the listed drawables camera by camera. Components
 * register themselves and are held by references that are checked before use, since entries may be
 * disabled or gone. Picking and drawing share the camera order, the layer masks and the scroll
 * clips, so a change to one of these affects both. A finger keeps the box and scroll area found
 * when it went down until it is lifted.
 */
#include "engine/ui/ui_system.h"

#include "engine/base/log.h"
#include "engine/host/input.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/touch.h"
#include "engine/ui/widgets.h"

namespace zenth {
namespace {

// Drops disabled entries as well as dead ones, so a component has to be added again whenever it is
// enabled.
template <class T>
void Prune(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& entry) { return !entry || !entry->IsActiveAndEnabled(); });
}

bool Live(const Component* component) { return component && component->IsActiveAndEnabled(); }

/// Whether `a` is drawn in front of `b` for touches.
bool Nearer(const TouchBox& a, const TouchBox& b) {
  const float za = a.node()->Position().z, zb = b.node()->Position().z;
  // Depth comes before sorting order: a box at z = -1 beats one at z = 0 whatever the two draw.
  if (za != zb) return za < zb;
  if (a.Order() != b.Order()) return a.Order() > b.Order();
  // Unrelated boxes that tie give false in both directions, which BoxAt settles in favour of the
  // one listed later.
  if (a.node()->IsChildOf(b.node())) return true;
  if (b.node()->IsChildOf(a.node())) return false;
  return false;
}

/// `<Scroll>` is the short tag of a scroll area in templates.
const bool scrollTag = [] {
  // Registering is the initialiser of a constant, so it runs with the static initialisation and
  // needs no call.
  Templates::AddTag("Scroll", [](const XmlElement& element) {
    std::unique_ptr<Node> node = Node::CreateLoose(element.Get("name", "Scroll"));
    node->AddComponent<ScrollArea>();
    return node;
  });
  return true;
}();

}  // namespace

void UiCamera::OnEnable() { UiSystem::Instance().Add(*this); }
// Nothing to undo: Cameras() skips a disabled camera, and the next camera added prunes it from the
// list.
void UiCamera::OnDisable() {}

std::optional<Rect> ClipOf(const Node& node) {
  std::optional<Rect> clip;
  // The walk starts at the parent, so a scroll area never clips its own node, only what lies below
  // it.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const ScrollArea* area = above->GetComponent<ScrollArea>();
    if (!area || !area->enabled()) continue;
    // Only the content is clipped; the bar and its track lie outside.
    if (const Node* content = area->content.get(); content && &node != content && !node.IsChildOf(content)) continue;
    const Rect r = area->Clip();
    if (!clip) {
      clip = r;
    } else {
      const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
      const float x1 = std::min(clip->x + clip->width, r.x + r.width);
      const float y1 = std::min(clip->y + clip->height, r.y + r.height);
      // Nested areas leave their overlap: x from 0 to 100 and from 60 to 200 give x = 60 and width
      // 40. Areas that do not meet give a size of 0, never a negative one.
      clip = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
  }
  return clip;
}

UiSystem::UiSystem() {
  Runtime& runtime = Runtime::Current();
  runtime.Hook(Phase::Input, this, [this](float) {
    ReadInput();
    PlaceAnchors();
  });
  // When the renderer exists it draws the interface over the world itself and turns this off.
  runtime.Hook(Phase::Draw, this, [this](float) {
    if (drawsItself) Draw();
  });
}

UiSystem& UiSystem::Instance() { return Runtime::Current().Service<UiSystem>(); }

void UiSystem::ReadInput() {
  if (const Display* display = Display::Current()) {
    // Comes before the touches, because their conversion to UI space depends on the current window
    // size.
    if (Vec2(display->width(), display->height()) != uiSpace.window) SetWindowSize(display->width(), display->height());
  }
  for (const zenth::Touch& touch : Input::touches()) {
    // The host counts pixels from the lower left corner.
    const Vec2 pixel{touch.position.x, uiSpace.window.y - touch.position.y};
    // A resting finger has nothing to report, and FirstTouch keeps the phase of the last event
    // that was passed on.
    if (touch.phase == TouchPhase::Stationary) continue;
    TouchWindow(touch.fingerId, touch.phase, pixel);
  }
  if (!Input::inputString().empty()) TypeText(Input::inputString());
  for (std::string_view key : {"Backspace", "Return"}) {
    if (Input::GetKeyDown(key)) PressKey(key);
  }
}

void UiSystem::SetWindowSize(int width, int height) {
  uiSpace = UiSpace::Fit(width, height);
  PlaceAnchors();
}

// The drawable is a plain pointer that cannot tell when its object is gone. The component's
// reference stands guard for it, so both must belong to the same object, and an entry's component
// is checked before its drawable is used.
void UiSystem::Add(Component& component, UiDrawable& drawable) {
  std::erase_if(drawables, [](const Drawn& entry) { return !entry.component; });
  drawables.push_back({&component, &drawable});
}

void UiSystem::Remove(Component& component) {
  std::erase_if(drawables, [&](const Drawn& entry) { return !entry.component || entry.component == &component; });
}

void UiSystem::Add(UiCamera& camera) {
  Prune(cameras);
  cameras.push_back(&camera);
}

void UiSystem::Add(TouchBox& box) {
  Prune(boxes);
  // A box stays listed while it is off, so enabling it again must not list it twice.
  if (std::ranges::none_of(boxes, [&](const Ref<TouchBox>& listed) { return listed.get() == &box; })) {
    boxes.push_back(&box);
  }
}

void UiSystem::Add(Anchor& anchor) {
  Prune(anchors);
  anchors.push_back(&anchor);
  // Placed at once, so that the node does not show at its old position until the next input phase.
  anchor.Place(uiSpace);
}

void UiSystem::PlaceAnchors() {
  Prune(anchors);
  for (const Ref<Anchor>& anchor : anchors) anchor->Place(uiSpace);
}

std::vector<UiCamera*> UiSystem::Cameras() const {
  std::vector<UiCamera*> live;
  for (const Ref<UiCamera>& camera : cameras) {
    if (Live(camera.get())) live.push_back(camera.get());
  }
  // Cameras of equal depth keep the order in which they were added, so the later one draws on top
  // and is asked first for touches.
  std::ranges::stable_sort(live, [](UiCamera* a, UiCamera* b) { return a->depth < b->depth; });
  return live;
}

bool UiSystem::Reaches(const UiCamera& camera, const Node& node, bool forInput) const {
  const auto mask = std::uint32_t(forInput ? camera.inputMask : camera.drawMask);
  // The range check comes first because shifting a 32-bit value by 32 or more is undefined. A mask
  // of 5 holds layers 0 and 2; -1 holds all 32.
  return node.layer >= 0 && node.layer < 32 && (mask >> node.layer & 1u);
}

TouchBox* UiSystem::BoxAt(Vec2 point) const {
  const std::vector<UiCamera*> order = Cameras();
  // Goes from the highest depth down and stops at the first camera with a hit, so z and sorting
  // order only compare boxes seen by the same camera.
  for (auto camera = order.rbegin(); camera != order.rend(); ++camera) {
    TouchBox* best = nullptr;
    for (const Ref<TouchBox>& entry : boxes) {
      TouchBox* box = entry.get();
      if (!Live(box) || !Reaches(**camera, *box->node(), true) || !box->Contains(point)) continue;
      // A row scrolled out of its area still contains the point by its own rectangle; the clip
      // keeps it from taking the touch.
      if (std::optional<Rect> clip = ClipOf(*box->node())) {
        if (point.x < clip->x || point.y < clip->y || point.x > clip->x + clip->width ||
            point.y > clip->y + clip->height) {
          continue;
        }
      }
      if (!best || !Nearer(*best, *box)) best = box;
    }
    if (best) return best;
  }
  return nullptr;
}

void UiSystem::Touch(int finger, TouchPhase phase, Vec2 point) {
  auto found = std::ranges::find(presses, finger, &std::pair<int, Press>::first);
  if (phase == TouchPhase::Began) {
    // A finger that goes down again starts afresh; its old entry would otherwise be found first.
    if (found != presses.end()) presses.erase(found);
    Press press{BoxAt(point), nullptr, point, point};
    if (TouchBox* box = press.box.get()) {
      press.scroll = dynamic_cast<ScrollArea*>(box);
      // The search begins at the box's own node and climbs, so the innermost scroll area gets the
      // drag.
      for (Node* above = box->node(); above && !press.scroll; above = above->Parent()) {
        press.scroll = above->GetComponent<ScrollArea>();
      }
      // An area with nothing to scroll is forgotten, so that drags go to the box instead.
      if (press.scroll && !press.scroll->Scrolls()) press.scroll = nullptr;
      // Pressing anything but the focused input ends typing, as does a touch on empty space below.
      if (focus && focus.get() != box) Focus(nullptr);
      // Listed before the box is told, so that its handlers already get an answer from PressedBy.
      presses.emplace_back(finger, press);
      box->Press();
    } else {
      Focus(nullptr);
    }
    // While the first finger is down, others cannot take its place; once it is lifted, the next
    // finger to go down does.
    if (!first.down || first.finger == finger) first = {finger, TouchPhase::Began, point, point, true};
    return;
  }
  // Updated before the return below, so FirstTouch also follows a finger that went down on no box.
  if (first.finger == finger && first.down) {
    first.phase = phase;
    first.position = point;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) first.down = false;
  }
  if (found == presses.end()) return;
  Press& press = found->second;
  const Vec2 delta = point - press.last;
  press.last = point;
  if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    // Measured from the start, not from the last move: 20 right and 20 up is 28.3, beyond the
    // default 24. Once set, the flag stays, so coming back to the start does not make it a tap
    // again.
    if (!press.dragging && glm::length(point - press.start) > dragThreshold) {
      press.dragging = true;
      if (press.scroll) {
        // The scroll area takes the drag: the button under the finger lets go without a click.
        if (TouchBox* box = press.box.get(); box && box != press.scroll.get()) box->Cancel();
        press.scroll->BeginDrag();
        // Hands over the whole way since the start, so the content catches up with the finger. The
        // return keeps this move's delta from being counted twice.
        press.scroll->DragBy(point - press.start);
        return;
      }
    }
    if (press.dragging && press.scroll) {
      press.scroll->DragBy(delta);
    } else if (TouchBox* box = press.box.get()) {
      box->Drag(delta);
    }
    return;
  }
  // Copied and erased before any callback, since a handler may start another touch and change
  // `presses`, which would leave the reference dangling.
  const Press ended = press;
  presses.erase(found);
  if (ended.dragging && ended.scroll) {
    ended.scroll->EndDrag();
    // The box under the finger was cancelled when scrolling began, unless it was the scroll area
    // itself; that one is still pressed and is let go here without up or click.
    if (ended.box.get() == ended.scroll.get()) ended.scroll->Lift(false, false);
    return;
  }
  if (TouchBox* box = ended.box.get()) {
    // A cancelled touch counts as not over the box, so it brings release alone. A drag that ends
    // over the box brings up but no click.
    const bool over = phase == TouchPhase::Ended && box->Contains(point);
    box->Lift(over, over && !ended.dragging);
  }
}

TouchBox* UiSystem::PressedBy(int finger) const {
  auto found = std::ranges::find(presses, finger, &std::pair<int, Press>::first);
  return found == presses.end() ? nullptr : found->second.box.get();
}

void UiSystem::Tap(Vec2 point) {
  // Uses finger 0, so it replaces a mouse press in progress; both phases have run when this
  // returns.
  Touch(0, TouchPhase::Began, point);
  Touch(0, TouchPhase::Ended, point);
}

void UiSystem::TypeText(std::string_view text) {
  if (TextInput* input = focus.get()) input->Type(text);
}

void UiSystem::PressKey(std::string_view key) {
  if (TextInput* input = focus.get()) input->Key(key);
}

std::vector<TouchBox*> UiSystem::TappableBoxes() const {
  std::vector<TouchBox*> found;
  for (const Ref<TouchBox>& entry : boxes) {
    TouchBox* box = entry.get();
    if (!Live(box) || dynamic_cast<DimMask*>(box) || dynamic_cast<ScrollArea*>(box)) continue;
    if (auto* button = dynamic_cast<Button*>(box); button && !button->interactable) continue;
    // Asks BoxAt at the box's middle, so camera masks, clips and covering boxes all count. A box
    // covered just there is left out even if its edge could be touched.
    if (BoxAt(Vec2(box->node()->TransformPoint(Vec3(box->center, 0)))) == box) found.push_back(box);
  }
  return found;
}

std::vector<std::string> UiSystem::VisibleTexts() const {
  std::vector<std::string> texts;
  const std::vector<UiCamera*> order = Cameras();
  for (const Drawn& entry : drawables) {
    auto* text = dynamic_cast<Text*>(entry.drawable);
    if (!text || !Live(entry.component.get()) || text->text.empty() || text->color.a <= 0) continue;
    // One camera that sees the layer is enough, and a text seen by several is listed once.
    if (std::ranges::any_of(order, [&](UiCamera* camera) { return Reaches(*camera, *text->node(), false); })) {
      texts.push_back(EncodeUtf8(text->Layout().plain));
    }
  }
  return texts;
}

void UiSystem::Collect(const UiCamera& camera, UiCanvas& into) const {
  into.pixelScale = uiSpace.pixelScale;
  // Within one sorting order and depth, what comes later in the tree is drawn over what comes before: a label over
  // its button, a row over the list.
  struct Ordered {
    std::vector<int> path;
    // Points into `drawables`, so nothing may be added or removed there while the canvas is being
    // filled.
    const Drawn* entry;
  };
  std::vector<Ordered> order;
  for (const Drawn& entry : drawables) {
    Component* component = entry.component.get();
    if (!Live(component) || !Reaches(camera, *component->node(), false)) continue;
    Ordered item{{}, &entry};
    // Gathered from the node up to the root, then reversed. Compared number by number, a parent
    // {0, 2} comes before its child {0, 2, 1}, and both before the sibling {0, 3}.
    for (const Node* at = component->node(); at; at = at->Parent()) item.path.push_back(at->SiblingIndex());
    std::ranges::reverse(item.path);
    order.push_back(std::move(item));
  }
  // Drawables on one node have equal paths; the stable sort keeps them in the order they were
  // added.
  std::ranges::stable_sort(order, [](const Ordered& a, const Ordered& b) { return a.path < b.path; });
  for (const Ordered& item : order) {
    const Drawn& entry = *item.entry;
    Component* component = entry.component.get();
    const std::optional<Rect> clip = ClipOf(*component->node());
    if (clip) into.Clip(*clip);
    entry.drawable->Draw(into);
    if (clip) into.Unclip();
  }
  into.Finish();
}

void UiSystem::Draw() {
  std::erase_if(drawables, [](const Drawn& entry) { return !entry.component; });
  const std::vector<UiCamera*> order = Cameras();
  if (order.empty()) return;
  // A failure while drawing is logged and costs the rest of this frame's interface, but does not
  // leave the draw phase.
  try {
    if (Display* display = Display::Current()) {
      // Over the world that the render system drew just before, through the renderer's own GPU layer.
      if (!renderer) renderer = std::make_shared<Renderer>();
      DrawList list;
      std::vector<CameraView> views;
      AddTo(list, views);
      renderer->Render(views, list, display->width(), display->height());
      return;
    }
    // A context without a display (tests' own windows): the plain painter.
    if (!painter) painter = UiPainter::CreateGles();
    Font::Atlas().NextFrame();
    // Each camera is painted before the next is collected, so one canvas serves them all and
    // higher depths cover lower ones.
    for (UiCamera* camera : order) {
      canvas.Clear();
      Collect(*camera, canvas);
      painter->Paint(canvas, uiSpace.Projection());
    }
  } catch (const std::exception& error) {
    Log::Fault("UI", error.what());
  }
}

void UiSystem::Focus(TextInput* input) {
  // Focusing the same input again does not restart the host's text input.
  if (focus.get() == input) return;
  focus = input;
  if (input) {
    Input::StartTextInput();
  } else {
    Input::StopTextInput();
  }
}

}  // namespace zenth
