/*
 * Runs the choice of a first mecha, in which trying a starter really unlocks it in the profile and
 * takes the others back. Init collects the buttons and skill icons placed in the scene, and Show
 * starts with mecha 1. Each click on a button comes back through Instance to SelectMecha, which
 * updates the profile, the texts and the model together. OnSelectClick makes the choice final and
 * goes to the home screen, while a detour to the pack offer remembers the starter being tried.
 */
#include "game/screens/development/first_select_mecha_panel.h"

#include <utility>

#include "game/screens/development/show/mecha_show_area.h"

#include "engine/scene/node.h"
#include "game/core/audio_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/levels/level_rules.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets.h"

namespace zenth {

void MechaShowItem::OnItemClick() {
  BaseItem::OnItemClick();
  if (FirstSelectMechaPanel::Instance) FirstSelectMechaPanel::Instance->SelectMecha(mechaId);
}

void SkillShowItem::SetData(int skillId) {
  mechaSkillId = skillId;
  if (icon) icon->SetSprite(MechaSkillData::Instance().GetUIIconName(skillId));
}

void SkillShowItem::OnClickDown() {
  if (PropTipPanel::Instance)
    PropTipPanel::Instance->Show(node()->Position(), MechaSkillData::Instance().GetSkillDesc(mechaSkillId));
}

void SkillShowItem::OnClickUp() {
  if (PropTipPanel::Instance) PropTipPanel::Instance->HideTip();
}

int FirstSelectMechaPanel::GetMechaID(int i) { return level_rules::StarterMecha(i); }

void FirstSelectMechaPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  // Emptied first, so that a repeated Init does not list the same children twice.
  mechaShowItemList.clear();
  skillShowItemList.clear();
  if (mechaShowItemContainer) {
    for (int i = 0; i < mechaShowItemContainer->ChildCount(); ++i) {
      auto* item = mechaShowItemContainer->Child(i)->GetComponent<MechaShowItem>();
      if (!item) continue;
      // The position is the child's index plus 1, counted over all children: the third child gets
      // the third starter even if the second holds no item.
      item->SetData(GetMechaID(i + 1));
      mechaShowItemList.push_back(item);
    }
  }
  if (skillItemContainer) {
    for (int i = 0; i < skillItemContainer->ChildCount(); ++i) {
      if (auto* item = skillItemContainer->Child(i)->GetComponent<SkillShowItem>()) skillShowItemList.push_back(item);
    }
  }
  if (PlayerData::Instance().IsLoaded() && PlayerData::Instance().playerInfo().isFirstEnterGame)
    CollectInfoEvent::SendEvent(CollectEventType::EnterMechaFirstSelectPanel);
}

void FirstSelectMechaPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void FirstSelectMechaPanel::Show() {
  BasePanel::Show();
  // Nothing to show before the profile is there.
  if (!PlayerData::Instance().IsLoaded()) return;
  // Set on each showing and cleared in OnSelectClick, so leaving without a choice keeps the first
  // run open.
  PlayerData::Instance().playerInfo().isFirstEnterGame = true;
  SelectMecha(1);
  // Back from the pack offer, the player finds the starter that was being tried, once the menu has finished
  // closing the offer (which shows the current mecha again).
  if (triedBeforeOffer != 0) Invoke("SelectTriedStarter", 0);
  // The difficulty button is switched both ways, but the gift button is only ever hidden here, so
  // its shown state is left to others.
  const bool hideGifts = BuildSetting::Instance().HideAllPayAndGift;
  if (selectDiffBtn) selectDiffBtn->SetActive(!hideGifts);
  if (hideGifts && mechaGiftBtn) mechaGiftBtn->SetActive(false);
}

// `id` is a mecha's id, not its position. The whole trial state follows from it, so every change
// of starter should go through here.
void FirstSelectMechaPanel::SelectMecha(int id) {
  curSelectMechaID = id;
  for (const Ref<MechaShowItem>& item : mechaShowItemList) {
    if (item->top) item->top->SetActive(item->mechaId == id);
  }
  // Skill ids are built from mecha and slot: mecha 3 gives 31, 32, 33 and so on, one for each
  // icon.
  for (size_t i = 0; i < skillShowItemList.size(); ++i)
    skillShowItemList[i]->SetData(id * 10 + static_cast<int>(i) + 1);
  PlayerData& data = PlayerData::Instance();
  // The new starter is unlocked before the others are taken back, so the player is not left
  // without one in between. Only mechas that have a button here are taken back.
  data.UnLockMecha(id);
  for (const Ref<MechaShowItem>& item : mechaShowItemList) {
    if (item->mechaId != id) data.RecycleMecha(item->mechaId);
  }
  const MechaData& table = MechaData::Instance();
  if (mechaNameText) mechaNameText->SetText(table.GetName(id));
  if (mechaDescText) mechaDescText->SetText(table.GetMechaDesc(id));
  if (MechaShowArea::Instance) MechaShowArea::Instance->MechaIDChangeEvent(id);
}

void FirstSelectMechaPanel::OnSelectClick() {
  PlayerData& data = PlayerData::Instance();
  data.playerInfo().isFirstEnterGame = false;
  data.playerInfo().firstSelectMechaID = curSelectMechaID;
  data.SetCurrentMechaID(curSelectMechaID);
  data.UnLockMecha(curSelectMechaID);
  if (MechaShowArea::Instance) MechaShowArea::Instance->ResetAllMechaMaterial(curSelectMechaID);
  if (UIManager::Instance) {
    // This panel is closed before the home screen opens, as HidePanel names no panel and would
    // otherwise meet the new one.
    UIManager::Instance->HidePanel();
    UIManager::Instance->ShowPanel(PanelType::HomePanel, PanelPopUpState::UnPopUp);
  }
  CollectInfoEvent::SendEvent(CollectEventType::FirstSelect_Mecha, {"MechaId", std::to_string(curSelectMechaID)});
}

void FirstSelectMechaPanel::SelectTriedStarter() {
  // Read and cleared in one step, so a tried starter is restored once. The check below drops it if
  // the panel has been closed in the meantime.
  const int tried = std::exchange(triedBeforeOffer, 0);
  if (tried != 0 && node()->ActiveInHierarchy()) SelectMecha(tried);
}

void FirstSelectMechaPanel::SelectDifficultClick() {
  // Stored before the offer opens, because Show selects mecha 1 again on the way back and
  // overwrites curSelectMechaID.
  triedBeforeOffer = curSelectMechaID;
  if (UIManager::Instance) UIManager::Instance->ShowPanel(PanelType::MechaGiftPanel, PanelPopUpState::PopUp);
  CollectInfoEvent::SendGiftEvent(CollectEventType::Gift_MechaPack, GiftEventType::Activate);
}

}  // namespace zenth
