/*
 * Keeps the mecha models on their stage and gives both show areas their shared helpers for
 * layering models and reading touches. Init loads the models into parallel lists and subscribes to
 * the changes of selection, star and look. From then on Show places the container for a panel and
 * picks the mecha to show, while the event methods find their model by prefab name. A star change
 * also plays the upgrade effect and lets the new parts appear before the animator shows the mecha
 * off.
 */
#include "game/screens/development/show/mecha_show_area.h"

#include "game/screens/development/mecha_panel.h"

#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_system.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/controller_base.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/show/show_rules.h"

namespace zenth {

namespace {

// The drag catcher's collider is on engine layer 13.
constexpr std::uint32_t kShowTouchMask = 8192;
// The container's placement scale multiplies this: at 0.9 a model stands at 2070, before the
// stage's own scale.
constexpr float kMechaModelScale = 2300;
// The screens with a stage raise their own sprites by 20: the figure stands above their backdrops (-20 + 20) and the
// glow and pedestal under it (to 19), and below their content (from 20).
constexpr int kStageSortingOrder = 10;

}  // namespace

// The layer is a field of each node, so it is set on every part and not on the root alone.
void PutOnStage(Node& model, int layer) {
  model.Walk([layer](Node& part) { part.layer = layer; });
  for (ModelRenderer* renderer : model.GetComponentsInChildren<ModelRenderer>(true)) {
    renderer->sortingOrder = kStageSortingOrder;
    renderer->shadowRadius = 0;
  }
}

Vec2 TouchToUi(Vec2 pixel) {
  const UiSpace& space = UiSystem::Instance().space();
  // The y axis is flipped before the conversion: in a window 1080 high, a touch at y 100 is passed
  // on as 980.
  return space.FromWindow(Vec2(pixel.x, space.window.y - pixel.y));
}

void FollowFirstTouch(const DragHandlers& handlers) {
  if (Input::touchCount() == 0) {
    // Runs on every frame without a touch, so `ended` has to bear repeated calls and calls without
    // a `began`. It also closes a drag whose final phase was not seen.
    handlers.ended();
    return;
  }
  const Touch& first = Input::GetTouch(0);
  const Vec2 point = TouchToUi(first.position);
  switch (first.phase) {
    case TouchPhase::Began:
      handlers.began(point);
      break;
    case TouchPhase::Moved:
      handlers.moved(point);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      handlers.ended();
      break;
    // A finger that rests changes nothing: the drag stays open until it moves or lifts.
    default:
      break;
  }
}

bool HitsShowTouch(Vec2 point) {
  // The ray runs along z from far in front, so the UI point serves directly as its x and y. The
  // mask 8192 is 1 << 13, which leaves colliders on other layers out.
  return Physics::Get().Raycast(Vec3(point.x, point.y, -100000), Vec3(0, 0, 1), 1e9f, kShowTouchMask).has_value();
}

void MechaShowArea::Init() {
  Instance = this;
  // Must precede the first Frame call, which moves and scales the node that is measured here.
  TakeSceneFrame();
  CreateMecha();
  PlayerData& data = PlayerData::Instance();
  const int index = GetMechaIndexInList(data.CurrentMechaID());
  // With no model loaded the index 0 is already out of range, so the selection is left alone.
  if (index < static_cast<int>(models.size())) {
    curSelectTransform = models[index].get();
    models[index]->SetLocalEulerAngles(Vec3(0));
  }
  data.CurrentMechaIdChangeEvent.Add(this, &MechaShowArea::MechaIDChangeEvent);
  data.MechaStarGradeChangeEvent.Add(this, &MechaShowArea::MechaStarGradeChangeEvent);
  // A mecha gained or given back (a gift, the first choice) takes its new look at once.
  data.MechaLookChangeEvent.Add(this, &MechaShowArea::RefreshMechaMaterial);
}

void MechaShowArea::CreateMecha() {
  mechaAnimtorList.clear();
  mechaUpgradePartList.clear();
  models.clear();
  const MechaData& table = MechaData::Instance();
  PlayerData& data = PlayerData::Instance();
  for (const std::string& idText : table.GetIDList()) {
    const int id = std::stoi(idText);
    Node* model = ResourcesManager::Instance().LoadMecha(table.GetMechaPrefabName(id));
    if (!model) continue;
    const auto [anim, parts] = StageMecha(*model, mechaContainer.get(), kMechaModelScale);
    // The three lists grow together, so one index means the same mecha in each. The event methods
    // below depend on that; an entry added to one list alone would pair a model with another's
    // animator.
    models.emplace_back(model);
    mechaAnimtorList.emplace_back(anim);
    mechaUpgradePartList.emplace_back(parts);
    // On a first run the models keep their loaded look until the first choice gives them their stars.
    if (data.playerData.mechaInfo && !data.playerData.mechaInfo->mechaGradeInfoList.empty()) {
      std::shared_ptr<MechaGradeInfo> info = data.GetMechaGradeInfo(id);
      // A mecha without a grade entry gets the look of star 0.
      parts->ShowStarGradePart(info ? info->starGrade : 0, false, true);
    }
  }
}

void MechaShowArea::Show(PanelType paneltype) {
  // The top bar shows itself after every full screen it rides on; taken for a screen of its own it would end the
  // drag of every mecha screen as soon as that screen opened.
  if (paneltype == PanelType::InformationPanel) return;
  // A panel without a placement ends here as far as the drag goes: the stage keeps its position
  // and visibility, but touches are no longer followed.
  isCanTouch = false;
  // The placement can depend on the model's name. With nothing selected the name is empty and the
  // scale for the other models applies.
  const std::string selected = curSelectTransform ? curSelectTransform->name : std::string();
  if (std::optional<ShowPlacement> place = MechaShowPlacement(paneltype, selected)) {
    node()->SetActive(true);
    Frame(paneltype);
    mechaContainer->SetLocalPosition(place->position);
    mechaContainer->SetLocalEulerAngles(Vec3(0, place->yaw, 0));
    mechaContainer->SetLocalScale(place->scale);
    // Called directly, so the first-choice screen can show mecha 1 without changing the player's
    // current mecha; the next placed screen brings the current one back.
    MechaIDChangeEvent(MechaShownOnPlacement(paneltype, PlayerData::Instance().CurrentMechaID()));
    isCanTouch = true;
  }
  if (touch) {
    touch->SetLocalPosition(Vec3(0));
    touch->SetLocalEulerAngles(Vec3(0));
  }
  if (curSelectTransform) curSelectTransform->SetLocalEulerAngles(Vec3(0));
  // Leaving or changing the screen cuts the upgrade effect short, even if its second has not run
  // out.
  if (UpgradePS) UpgradePS->SetActive(false);
}

void MechaShowArea::MechaIDChangeEvent(int mechaid) {
  const std::string name = MechaData::Instance().GetMechaPrefabName(mechaid);
  for (size_t i = 0; i < models.size(); ++i) {
    Node* model = models[i].get();
    if (!model) continue;
    // Models are matched by node name, so a loaded model has to keep its prefab name; renamed, it
    // would be hidden here and missed by the look changes below.
    if (model->name != name) {
      model->SetActive(false);
      continue;
    }
    model->SetActive(true);
    curSelectTransform = model;
    model->SetLocalEulerAngles(Vec3(0));
    // A mecha that is not owned is still shown and selected, but it does not play its turn.
    if (PlayerData::Instance().MechaIsUnLock(mechaid)) mechaAnimtorList[i]->Turn();
  }
}

// Changes the look at once, without the effect and the animation that MechaStarGradeChangeEvent
// adds.
void MechaShowArea::RefreshMechaMaterial(int mechaID, int stargrade) {
  const std::string name = MechaData::Instance().GetMechaPrefabName(mechaID);
  for (const Ref<ActorUpgradePartManager>& parts : mechaUpgradePartList) {
    if (parts && parts->node()->name == name) parts->ShowStarGradePart(stargrade, false, true);
  }
}

// The mecha passed in is the one left alone; the others go back to the look of star 0.
void MechaShowArea::ResetAllMechaMaterial(int mechaID) {
  const std::string name = MechaData::Instance().GetMechaPrefabName(mechaID);
  for (const Ref<ActorUpgradePartManager>& parts : mechaUpgradePartList) {
    if (parts && parts->node()->name != name) parts->ShowStarGradePart(0, false, true);
  }
}

void MechaShowArea::MechaStarGradeChangeEvent(int mechaid, int stargrade) {
  const std::string name = MechaData::Instance().GetMechaPrefabName(mechaid);
  for (size_t i = 0; i < mechaUpgradePartList.size(); ++i) {
    const Ref<ActorUpgradePartManager>& parts = mechaUpgradePartList[i];
    if (!parts || parts->node()->name != name) continue;
    parts->ShowStarGradePart(stargrade, false, true);
    // Drops the hide still pending from an earlier star. With stars gained at 0 and 0.6 seconds,
    // the effect goes off at 1.6 and not in the middle of the second run, at 1.0.
    CancelInvoke("HideUpgradePS");
    Invoke("HideUpgradePS", 1);
    if (UpgradePS) {
      UpgradePS->SetActive(true);
      for (ParticleSystem* effect : UpgradePS->GetComponentsInChildren<ParticleSystem>(true)) effect->Play();
    }
    // The new armour dissolves in; then the mecha leaves its grey pose and shows itself off.
    Ref<AnimatorManager> animator = i < mechaAnimtorList.size() ? mechaAnimtorList[i] : Ref<AnimatorManager>();
    // The callback holds its own copy of the reference, because the local one is gone if it runs
    // after this method has returned. The animator is tested when the callback runs, not when it
    // is made.
    parts->AnimToShow([animator] {
      if (!animator) return;
      animator->Inactive(false);
      animator->Show();
    });
    return;
  }
}

// Invoked by name, so a rename has to reach the strings in MechaStarGradeChangeEvent and the
// METHODS list as well.
void MechaShowArea::HideUpgradePS() {
  if (UpgradePS) UpgradePS->SetActive(false);
}

int MechaShowArea::GetMechaIndexInList(int mechaID) { return MechaIndexInList(mechaID); }

// Changes the player's current mecha and leaves the swap of models to MechaIDChangeEvent, which
// Init subscribed. False means there is no earlier mecha and nothing was changed.
bool MechaShowArea::SelectPreMecha() {
  PlayerData& data = PlayerData::Instance();
  std::optional<int> id = PreviousMecha(data.CurrentMechaID());
  if (!id) return false;
  data.SetCurrentMechaID(*id);
  return true;
}

bool MechaShowArea::SelectNextMecha() {
  PlayerData& data = PlayerData::Instance();
  // The number of table rows is the upper bound for the id.
  std::optional<int> id = NextMecha(data.CurrentMechaID(), static_cast<int>(MechaData::Instance().GetIDList().size()));
  if (!id) return false;
  data.SetCurrentMechaID(*id);
  return true;
}

bool MechaShowArea::CanTurn() const {
  const int index = GetMechaIndexInList(MechaPanel::curMechaID);
  // Covers the empty list too: index 0 is not below a size of 0, so the drag is refused.
  if (index >= static_cast<int>(mechaAnimtorList.size())) return false;
  // An entry without an animator has no motion to wait for and counts as at rest.
  return !mechaAnimtorList[index] || mechaAnimtorList[index]->IsIdelNow();
}

}  // namespace zenth
