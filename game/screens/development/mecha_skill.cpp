/*
 * Shows a mecha's skill slots, upgrades a skill for coins and presents a skill in a window of its
 * own. A slot item works out its lock state from the mecha's star and, when open, hands mecha,
 * slot and top grade to the upgrade panel. That panel reads grade and cost from the profile and
 * tables, and after a purchase runs its own InitData again to show the next step. The panels are
 * reached through their static Instance, and skill ids are built as mecha id times 10 plus slot.
 */
#include "game/screens/development/mecha_skill.h"

#include <fmt/format.h>

#include "game/battle/actors/actor_scriptable_data.h"
#include "game/core/audio_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_rules.h"
#include "game/ui/ui_effects.h"

namespace zenth {
namespace {

// Slots count from 1 and the grade list from 0. A slot outside the list gives grade 0 instead of
// reading past its end.
int SlotGrade(int mechaId, int slot) {
  const std::vector<int>& grades = PlayerData::Instance().GetMechaSkillGradeArr(mechaId);
  return slot >= 1 && slot <= static_cast<int>(grades.size()) ? grades[static_cast<size_t>(slot - 1)] : 0;
}

int StarOf(int mechaId) {
  const auto record = PlayerData::Instance().GetMechaGradeInfo(mechaId);
  // A mecha without a grade record counts as star 0.
  return record ? record->starGrade : 0;
}

}  // namespace

std::string MechaSkillDamageText(int mechaId, int skillId) {
  const SkillConfigData* config =
      ActorScriptableData::Instance().GetActorSkillConfigData(std::to_string(mechaId), skillId);
  // Without a skill configuration a null pointer is passed on, and the text then consists of the
  // description pieces without values.
  return mecha_rules::SkillDamageText(MechaSkillData::Instance().GetSkillDamageDesc(skillId),
                                      config ? &config->skillDamageArray : nullptr);
}

// ---- A skill slot.

void MechaSkillItem::Init(int id) {
  const PlayerData& data = PlayerData::Instance();
  skillItemID = id;
  curMechaID = data.CurrentMechaID();
  // Slot 3 of mecha 12 has the skill id 123.
  curMechaSkillID = curMechaID * 10 + id;
  maxGrade = MechaSkillData::Instance().GetMechaSkillMaxGrade(curMechaSkillID);
  curSkillGrade = SlotGrade(curMechaID, id);
  if (unLockTip) unLockTip->SetText(fmt::format("机甲改造至{}星解锁", mecha_rules::GetLockStar(id)));
  // Init can run again when the item is given another slot; the flag keeps the handler from being
  // added twice.
  if (!subscribed) {
    subscribed = true;
    PlayerData::Instance().MechaStarGradeChangeEvent.Add(this, &MechaSkillItem::CurrentMechaStarGradeChangeEvent);
  }
  RefreshSkillInformation(curMechaSkillID, StarOf(curMechaID));
}

void MechaSkillItem::OnDestroy() {
  // Removes the handler, as the profile would otherwise keep calling an item that is gone.
  if (subscribed) PlayerData::Instance().MechaStarGradeChangeEvent.RemoveAll(this);
}

// Redraws the slot for the given star and remembers that star for OnItemClick. The grade text
// comes from curSkillGrade, which Init reads and this method does not renew.
void MechaSkillItem::RefreshSkillInformation(int mechaSkillID, int starGrade) {
  const MechaSkillData& table = MechaSkillData::Instance();
  curMechaStarGrade = starGrade;
  if (skillGradeText) skillGradeText->SetText(fmt::format("{}级", curSkillGrade));
  SetSkillLockState(JudgeSkillLockState(skillItemID, curMechaID, starGrade));
  if (skillName) skillName->SetText(table.GetSkillName(mechaSkillID));
  if (skillDesc) skillDesc->SetText(table.GetSkillType(mechaSkillID));
  if (skillIcon) skillIcon->SetSprite(table.GetUIIconName(mechaSkillID));
}

void MechaSkillItem::CurrentMechaStarGradeChangeEvent(int mechaID, int starGrade) {
  RefreshSkillInformation(skillItemID + mechaID * 10, starGrade);
}

bool MechaSkillItem::JudgeSkillLockState(int skillItemID, int mechaID, int starGrade) {
  return mecha_rules::SkillLocked(PlayerData::Instance().MechaIsUnLock(mechaID), skillItemID, starGrade);
}

void MechaSkillItem::SetSkillLockState(bool isLock) {
  // The two nodes are always switched as opposites, so a slot shows either its skill or its lock
  // text.
  if (information) information->SetActive(!isLock);
  if (lockInformation) lockInformation->SetActive(isLock);
  if (skillIcon) skillIcon->grey = isLock;
}

void MechaSkillItem::OnItemClick() {
  BaseItem::OnItemClick();
  // A locked slot still gets the base class's click handling but opens no panel.
  if (JudgeSkillLockState(skillItemID, curMechaID, curMechaStarGrade)) return;
  if (MechaSkillUpdatePanel::Instance) MechaSkillUpdatePanel::Instance->InitData(curMechaID, skillItemID, maxGrade);
  dev_ui::Open(PanelType::MechaSkillUpdatePanel, PanelPopUpState::PopUp);
}

// ---- The upgrade pop-up.

void MechaSkillUpdatePanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void MechaSkillUpdatePanel::Show() {
  BasePanel::Show();
  dev_ui::PopIn(node()->Find("Dialog"));
}

void MechaSkillUpdatePanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Fills the whole pop-up from the profile and tables. It also serves as the refresh after an
// upgrade, so it must stay free of side effects on the profile.
void MechaSkillUpdatePanel::InitData(int mechaId, int slot, int maxGradeOfSkill) {
  const MechaSkillData& table = MechaSkillData::Instance();
  mechaID = mechaId;
  skillItemID = slot;
  maxGrade = maxGradeOfSkill;
  skillID = mechaId * 10 + slot;
  curMechaSkillGrade = SlotGrade(mechaId, slot);
  consumeCoinCount = DataManager::Instance().GetSkillCost(skillID, mechaId, slot);
  for (Sprite* icon : {curSkillIcon.get(), aftSkillIcon.get()}) {
    if (icon) icon->SetSprite(table.GetUIIconName(skillID));
  }
  for (Text* name : {curSkillNameText.get(), aftSkillNameText.get()}) {
    if (name) name->SetText(table.GetSkillName(skillID));
  }
  for (Text* type : {curSkillTypeText.get(), aftSkillTypeText.get()}) {
    if (type) type->SetText(table.GetSkillType(skillID));
  }
  if (curSkillGradeText) curSkillGradeText->SetText(fmt::format("{}级", curMechaSkillGrade));
  if (aftSkillGradeText) aftSkillGradeText->SetText(fmt::format("{}级", curMechaSkillGrade + 1));
  if (consumeCoinText) consumeCoinText->SetText(std::to_string(consumeCoinCount));
  // At the top grade the upgrade button gives way to the tip and the confirm button. With a top
  // grade of 5, grade 4 still offers the upgrade and grade 5 does not.
  const bool belowMax = curMechaSkillGrade < maxGrade;
  if (unMaxGradeObj) unMaxGradeObj->SetActive(belowMax);
  if (upgradeButton) upgradeButton->SetActive(belowMax);
  if (tipText) tipText->node()->SetActive(!belowMax);
  if (confirmButton) confirmButton->SetActive(!belowMax);
  // Below the top grade the current skill sits left of the centre; at the top it moves to x 0.
  if (curSkillObj) curSkillObj->SetLocalPosition(belowMax ? Vec3(-300, 153, 0) : Vec3(0, 213, 0));
  skillDamageDesc = MechaSkillDamageText(mechaId, skillID);
  if (skillDamageDescText) skillDamageDescText->SetText(skillDamageDesc);
}

void MechaSkillUpdatePanel::OnUpgradeButtonClick() {
  PlayerData& data = PlayerData::Instance();
  // The button shows only below the top grade and for an owned mecha; a stale press must not pass either.
  if (!data.MechaIsUnLock(mechaID) || SlotGrade(mechaID, skillItemID) >= maxGrade) return;
  // Having exactly the cost is enough. Nothing has been changed yet when this branch returns.
  if (data.Coin() < consumeCoinCount) {
    dev_ui::CoinShortage();
    return;
  }
  data.SetCoin(data.Coin() - consumeCoinCount);
  data.AddMechaSkillGrade(mechaID, skillItemID, 1);
  // Comes after the raise so that the fight value is checked with the new skill grade.
  data.CheckFightValue();
  // Reads the new grade and the cost of the next one; without it a second press would charge the
  // old price.
  InitData(mechaID, skillItemID, maxGrade);
  if (psTrans)
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaSkillUpgrade, psTrans.get(), true, false);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  // Saved once coins and grade have both changed, so the stored profile does not hold one without
  // the other.
  data.SaveData();
  CollectInfoEvent::SendEvent(CollectEventType::Get_MechaSkill, {"State", fmt::format("{}{}", mechaID, skillItemID)});
}

void MechaSkillUpdatePanel::OnCloseButtonClick() { dev_ui::Close(); }

// ---- The new skill window.

void MechaNewSkilTipPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void MechaNewSkilTipPanel::Show() {
  BasePanel::Show();
  dev_ui::PopIn(node()->Find("Dialog"));
}

void MechaNewSkilTipPanel::OnDestroy() {
  // A panel that has since taken over Instance is left in place.
  if (Instance.get() == this) Instance = nullptr;
}

// Only displays: it reads the skill's grade and texts and changes nothing in the profile.
void MechaNewSkilTipPanel::InitData(int mechaId, int slot) {
  const MechaSkillData& table = MechaSkillData::Instance();
  mechaID = mechaId;
  skillItemID = slot;
  skillID = mechaId * 10 + slot;
  curMechaSkillGrade = SlotGrade(mechaId, slot);
  if (curSkillIcon) curSkillIcon->SetSprite(table.GetUIIconName(skillID));
  if (curSkillNameText) curSkillNameText->SetText(table.GetSkillName(skillID));
  if (curSkillTypeText) curSkillTypeText->SetText(table.GetSkillType(skillID));
  if (curSkillGradeText) curSkillGradeText->SetText(fmt::format("{}级", curMechaSkillGrade));
  skillDamageDesc = MechaSkillDamageText(mechaId, skillID);
  if (skillDamageDescText) skillDamageDescText->SetText(skillDamageDesc);
}

void MechaNewSkilTipPanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
