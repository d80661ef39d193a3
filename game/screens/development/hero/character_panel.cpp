/*
 * Drives the hero screen and the skill slots on its second tab. Init builds the slots, subscribes
 * to player data events and notes where the side panels rest; Show and OnResume then go through
 * Refresh, which redraws everything for curCharacterID. Browsing changes only that id, while the
 * player's current hero lives in PlayerData and changes when a hero is bought or when the screen
 * is left on an owned one. Grade and star events redraw the shown hero, and a fight value event
 * counts the number up or down from what is on display. Level-up, star and skill work is handed to
 * pop-ups, which are given the hero or skill id.
 */
#include "game/screens/development/hero/character_panel.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_rules.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/hero/character_improvement_panel.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/hero/hero_screens.h"
#include "game/screens/development/hero/upgrade_character_skill_panel.h"
#include "game/screens/development/show/character_show_area.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/level_rules.h"
#include "game/screens/shop/awards/advert_award_data.h"
#include "game/screens/shop/awards/advert_offer.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// Offsets from the resting place, not absolute positions: Show adds them to leftShowPos and
// rightShowPos to get the start of each slide.
constexpr Vec3 kLeftHidePos{-1100, 0, 0};
constexpr Vec3 kRightHidePos{1100, 0, 0};

// The helpers skip a null reference, so a layout that lacks one of the reflected fields still
// shows the rest of the screen.
void SetText(const Ref<Text>& text, std::string_view value) {
  if (text) text->SetText(value);
}
void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}
// A text is hidden through its node, so whatever hangs below that node goes with it.
void SetActive(const Ref<Text>& text, bool active) {
  if (text) text->node()->SetActive(active);
}

}  // namespace

// ---- Skill entries.

void CharacterSkillItem::Init(int id) {
  // The slot is combined with the hero to find the skill: hero 3, slot 2 gives 3 × 10 + 2 = 32.
  // Calling Init again refreshes the entry, but the subscribed flag keeps the handlers from being
  // added twice and each event from refreshing it twice.
  skillItemID = id;
  curCharacterID = PlayerData::Instance().CurrentCharacterId();
  skillID = curCharacterID * 10 + id;
  RefreshSkillInformation(skillID);
  if (subscribed) return;
  subscribed = true;
  PlayerData& data = PlayerData::Instance();
  data.CurrentCharacterIdChangeEvent.Add(this, &CharacterSkillItem::OnCurrentCharacterChange);
  data.CharacterStarGradeChangeEvent.Add(this, &CharacterSkillItem::OnGradeChange);
  // A paid upgrade changes the grade the entry shows.
  data.CharacterSkillGradeChangeEvent.Add(this, &CharacterSkillItem::OnGradeChange);
}

void CharacterSkillItem::OnCurrentCharacterChange(int id) {
  // Must be set before the refresh, which reads the skill grade by curCharacterID while the name,
  // icon and maximum come from the new skill id.
  curCharacterID = id;
  RefreshSkillInformation(id * 10 + skillItemID);
}

bool CharacterSkillItem::JudgeSkillLockState(int characterID) const {
  // The slot number and the hero's star are all the rule sees; the hero's level plays no part.
  return hero_rules::SkillSlotLocked(skillItemID,
                                     PlayerData::Instance().GetCharacterGrade(characterID, GradeType::StarGrade));
}

void CharacterSkillItem::SetIsLock(bool value) {
  isLock = value;
  // The two nodes are switched as opposites, so a slot shows either its skill or its lock notice.
  SetActive(information, !value);
  SetActive(lockInformation, value);
}

void CharacterSkillItem::RefreshSkillInformation(int id) {
  skillID = id;
  SetIsLock(JudgeSkillLockState(PlayerData::Instance().CurrentCharacterId()));
  // Slots 3 to 5 announce the star with their own number, so slot 4 reads "4星解锁". Slots 1 and 2
  // keep whatever text the layout gives them.
  if (skillItemID >= 3 && skillItemID <= 5) SetText(lockText, fmt::format("{}星解锁", skillItemID));
  const CharacterSkillData& table = CharacterSkillData::Instance();
  SetText(skillNameText, table.GetSkillName(id));
  SetText(skillDescText, table.GetSkillDesc(id));
  if (skillIcon) skillIcon->SetSprite(table.GetSkillIcon(id));
  SetText(skillPropertyText, table.GetSkillType(id) == "Passive" ? "被动" : "主动");
  // The grade is looked up by hero and slot, the maximum by the combined skill id, so
  // curCharacterID and id have to mean the same hero here.
  SetText(skillGradeAndMaxGradeText,
          fmt::format("{}/{}", PlayerData::Instance().GetCharacterSkillGrade(curCharacterID, skillItemID),
                      table.GetPropertyToInt("BaseSkillMaxGrade", id)));
}

void CharacterSkillItem::OnItemClick() {
  BaseItem::OnItemClick();
  dev_ui::Open(PanelType::UpgradeCharacterSkillPanel, PanelPopUpState::PopUp);
  // Instance is tested after Open, so a panel that is created by opening can still receive the
  // skill.
  if (UpgradeCharacterSkillPanel::Instance) UpgradeCharacterSkillPanel::Instance->InitData(skillID);
}

// ---- The hero screen.

void CharacterPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  PlayerData& data = PlayerData::Instance();
  // The starting hero is the player's current one; InitData can replace it before the screen is
  // shown.
  curCharacterID = data.CurrentCharacterId();
  modelCount = CharacterData::Instance().GetDataRow();
  if (!infomationPage) infomationPage = node()->Find("RightContent/Page/InformationPage");
  if (!skillPage) skillPage = node()->Find("RightContent/Page/SkillPage");
  if (!tabContainer) tabContainer = node()->Find("RightContent/TabContainer");
  curCharacterPanelType = CharacterPanelType::Information;
  dev_ui::BindTabs(tabContainer.get(), this, 2, curCharacterPanelType, tabDict);
  // Builds one row per slot, 140 units apart going down: slot 1 sits at y 277, slot 5 at 277 - 560
  // = -283. A missing container skips the loop, and a row that fails to load ends it, leaving the
  // slots made so far.
  for (int slot = 1; slot <= 5 && skillItemContainer; ++slot) {
    Node* row = ResourcesManager::Instance().LoadUIItem("CharacterSkillItem");
    if (!row) break;
    row->name = fmt::format("Skill{}", slot);
    row->SetParent(skillItemContainer.get(), false);
    row->SetLocalPosition(Vec3(0, 277 - 140 * (slot - 1), 0));
    cell_lists::SortWithPanel(node(), row);
    if (CharacterSkillItem* item = row->GetComponent<CharacterSkillItem>()) {
      item->Init(slot);
      skillItemList.emplace_back(item);
    }
  }
  data.CharacterGradeChangeEvent.Add(this, &CharacterPanel::OnGradeChange);
  data.CharacterStarGradeChangeEvent.Add(this, &CharacterPanel::OnStarChange);
  data.CharacterFightValueChangeEvent.Add(this, &CharacterPanel::CharacterFightValueChangeEvent);
  // The resting places must be read before the first Show moves the panels; read during a slide,
  // they would record a point on the way and later slides would end there.
  if (leftContent) leftShowPos = leftContent->LocalPosition();
  if (rightContent) rightShowPos = rightContent->LocalPosition();
  SetActive(materialParentTran, true);
}

void CharacterPanel::Show() {
  BasePanel::Show();
  if (leftContent) Util::MoveFromAnimation(leftContent.get(), leftShowPos + kLeftHidePos, leftShowPos);
  if (rightContent) Util::MoveFromAnimation(rightContent.get(), rightShowPos + kRightHidePos, rightShowPos);
  Refresh();
  GuideEvent::Instance().FirstCharacterUpgradeGuideCheck();
  // The advert request needs both an advert build and the guide's firstCharacterImprovement flag,
  // so it is not sent before that flag is set.
  if (BuildSetting::Instance().IsAdVersion && PlayerData::Instance().GuideData().firstCharacterImprovement) {
    ADInterface::Instance().SendADEvent(ADType::CPAD, ADSpot::CharacterPanelInterstitial);
    CollectInfoEvent::SendEvent(CollectEventType::AD_CharacterInterstitial, {"State", "弹出"});
  }
}

void CharacterPanel::OnResume() {
  BasePanel::OnResume();
  Refresh();
  GuideEvent::Instance().FirstCharacterUpgradeGuideCheck();
}

void CharacterPanel::Hide() {
  BasePanel::Hide();
  PlayerData& data = PlayerData::Instance();
  // Browsing may have left the show area on a locked hero, so it is first put back on the player's
  // current one. The browsed hero becomes current afterwards, and only if it is owned.
  if (CharacterShowArea::Instance) CharacterShowArea::Instance->CharacterIDChangeEvent(data.CurrentCharacterId());
  if (data.CharacterIsUnLock(curCharacterID)) data.SetCurrentCharacterId(curCharacterID);
}

void CharacterPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  // The type is stored first because the two lines below choose the page from it. They run even
  // when the tab has not changed, which also sets the pages right after a repeated call.
  SetCurCharacterPanelType(static_cast<CharacterPanelType>(tabIndex));
  SetActive(infomationPage, curCharacterPanelType == CharacterPanelType::Information);
  SetActive(skillPage, curCharacterPanelType == CharacterPanelType::Skill);
}

void CharacterPanel::SetCurCharacterPanelType(CharacterPanelType type) {
  if (type == curCharacterPanelType) return;
  // The old tab is switched off while curCharacterPanelType still names it; after the assignment
  // there would be no way to find it. A tab missing from tabDict is passed over.
  if (const auto it = tabDict.find(curCharacterPanelType); it != tabDict.end() && it->second)
    it->second->SetTabState(false);
  curCharacterPanelType = type;
  if (const auto it = tabDict.find(type); it != tabDict.end() && it->second) it->second->SetTabState(true);
}

// The hero's details come first, then the fight value, which is set at once without counting. The
// advert button and the level-up dot do not depend on RefreshInformation and are settled last.
void CharacterPanel::Refresh() {
  RefreshInformation(curCharacterID);
  CurrentIdChangeEvent(curCharacterID);
  SetActive(advertButton, BuildSetting::Instance().IsAdVersion);
  SetActive(upgradeTip, IsHaveExpCore());
}

// Redraws all of the hero's details except the fight value. Locked heroes pass through here too,
// so Id needs a grade record even when it is not owned: its exp is read straight through the
// returned pointer.
void CharacterPanel::RefreshInformation(int Id) {
  PlayerData& data = PlayerData::Instance();
  const CharacterData& table = CharacterData::Instance();
  curCharacterID = Id;
  curStarGrade = data.GetCharacterGrade(Id, GradeType::StarGrade);
  curGrade = data.GetCharacterGrade(Id, GradeType::Grade);
  SetText(characterPrices, std::to_string(table.GetCharacterUnLockPrice(Id)));
  if (CharacterShowArea::Instance) CharacterShowArea::Instance->CharacterIDChangeEvent(Id);
  SetText(characterNameText, table.GetName(Id));
  // The level cap is ten per star, so a level 25 hero with three stars reads "25/30".
  SetText(characterGradeText, fmt::format("{}/{}", curGrade, curStarGrade * 10));
  const DataManager& manager = DataManager::Instance();
  const MechaTotalProperty own = manager.GetCharacterProperty(Id);
  const MechaTotalProperty others = manager.GetOtherCharacterProperty(Id);
  SetText(hpText, mecha_rules::StatText(own.Hp, others.Hp));
  SetText(atkText, mecha_rules::StatText(own.Atk, others.Atk));
  SetText(physicsDefenceText, mecha_rules::StatText(own.PhysicalDefence, others.PhysicalDefence));
  SetText(hitRateText, mecha_rules::StatText(own.HitRate, others.HitRate));
  SetText(physicsPenetrateText, mecha_rules::StatText(own.PhysicalPenetrate, others.PhysicalPenetrate));
  SetText(skillDefenceText, mecha_rules::StatText(own.EnergyDefence, others.EnergyDefence));
  SetText(dodgeText, mecha_rules::StatText(own.Dodge, others.Dodge));
  SetText(skillPenetrateText, mecha_rules::StatText(own.EnergyPenetrate, others.EnergyPenetrate));
  UIManager::SetStarGrade(curStarGrade, starGradeTrans.get());
  const int exp = data.GetCharacterGradeInfo(Id)->exp;
  if (expProgress) expProgress->SetProgress(hero_rules::ExpBarFill(exp, hero_screens::NeedOf(Id)(curGrade)));
  // Owned and locked heroes have opposite buttons: upgrade, exp and star buttons for the first,
  // the buy button for the second.
  const bool owned = data.CharacterIsUnLock(Id);
  SetActive(upgradeBtnObj, owned);
  SetActive(addExpBtn, owned);
  SetActive(improvementButtonObj, owned);
  SetActive(buyButtonObj, !owned);
  // Cleared before the early return below, so a dot from the previously shown hero cannot stay on.
  SetActive(improvementTip, false);
  // Only stars 1 to 4 have a next step to show. At 0 or above 4 the description takes the place of
  // the material block, and the method returns before StarStepOf is asked.
  if (curStarGrade == 0 || curStarGrade > 4) {
    SetActive(materialParentTran, false);
    SetActive(descText, true);
    SetText(descText, table.GetDesc(Id));
    return;
  }
  const hero_rules::StarStep step = hero_screens::StarStepOf(Id, curStarGrade);
  SetActive(materialParentTran, true);
  SetActive(descText, false);
  if (characterUpgradeMaterialIcon) characterUpgradeMaterialIcon->SetProp(step.materialId);
  SetText(materialNameText, PropData::Instance().GetName(step.materialId));
  SetText(materialHaveCountText, std::to_string(step.materialHave));
  SetText(materialNeedCountText, std::to_string(step.materialNeed));
  // Owning exactly the needed number counts as enough: 20 of 20 is green, 19 of 20 is red.
  if (materialHaveCountText)
    materialHaveCountText->color = Rgb(step.materialHave >= step.materialNeed ? 0x5BE58A : 0xFF5A5A);
  SetActive(improvementTip, CanImprovement());
}

void CharacterPanel::CurrentIdChangeEvent(int id) {
  curCharacterID = id;
  // curFightValue is also the starting point of the counting animation, so it is replaced here
  // along with the text.
  curFightValue = DataManager::Instance().GetCharacterFightValue(id);
  ShowFightValue(curFightValue);
}

void CharacterPanel::ShowFightValue(int value) {
  SetText(fightValueText, fmt::format("战斗力 <color=#F09515>{}</color>", value));
}

void CharacterPanel::CharacterFightValueChangeEvent(int value) {
  // The running count is stopped first, otherwise two tweens would write the number in turn. As
  // each step stores curFightValue, a new count goes on from the number on display: a count from
  // 1000 to 1200 interrupted at 1100 by a change to 1300 runs from 1100 to 1300.
  Tweens::Kill(this);
  Tween::Value(this, curFightValue, value, 1.f, [this](int step) {
    curFightValue = step;
    ShowFightValue(step);
  });
}

// The event's hero and grade are ignored; whichever hero changed, the one on display is redrawn.
void CharacterPanel::OnGradeChange(int, int) { RefreshInformation(curCharacterID); }

bool CharacterPanel::IsHaveExpCore() {
  const PlayerData& data = PlayerData::Instance();
  const int hero = data.CurrentCharacterId();
  return hero_rules::IsHaveExpCore(hero_screens::ExpCoresOwned(), data.GetCharacterGrade(hero, GradeType::StarGrade),
                                   data.GetCharacterGrade(hero, GradeType::Grade));
}

bool CharacterPanel::CanImprovement() {
  const PlayerData& data = PlayerData::Instance();
  const int hero = data.CurrentCharacterId();
  const int star = data.GetCharacterGrade(hero, GradeType::StarGrade);
  // A hero without a star has no step to look up, so the answer is given before StarStepOf is
  // called.
  if (star < 1) return false;
  return hero_rules::CanImprovement(star, CharacterData::Instance().GetMaxStarGrade(hero),
                                    data.GetCharacterGrade(hero, GradeType::Grade), data.Coin(),
                                    hero_screens::StarStepOf(hero, star));
}

// Static and fed from PlayerData alone, so other screens can ask without this panel being open.
bool CharacterPanel::IsShowImproveTips() { return IsHaveExpCore() || CanImprovement(); }

void CharacterPanel::OnBackButtonClick() { dev_ui::Close(); }

// Shared by both arrows: details and model first, then the fight value, then the sound. The
// player's current hero stays as it is until Hide.
void CharacterPanel::Browse(int id) {
  RefreshInformation(id);
  CurrentIdChangeEvent(id);
  AudioManager::Instance().PlaySound(SoundName::Switch_Role);
}

void CharacterPanel::OnLeftCharacterButtonClick() { Browse(level_rules::PreviousHero(curCharacterID, modelCount)); }
void CharacterPanel::OnRightCharacterButtonClick() { Browse(level_rules::NextHero(curCharacterID, modelCount)); }

void CharacterPanel::BuyCharacterClick() {
  PlayerData& data = PlayerData::Instance();
  const int hero = curCharacterID;
  // A second press after a purchase ends here, so the hero is not paid for twice.
  if (data.CharacterIsUnLock(hero)) return;
  const int price = CharacterData::Instance().GetCharacterUnLockPrice(hero);
  // A balance equal to the price is enough and leaves 0; with less, nothing is spent and the
  // shortage prompt is shown.
  if (data.Jewel() < price) {
    dev_ui::JewelShortage();
    return;
  }
  data.SetJewel(data.Jewel() - price);
  data.UnLockCharacter(hero);
  // Making the hero current raises the event the skill slots listen to, so the second tab moves to
  // the bought hero as well. Refresh comes last and swaps the buy button for the owned ones.
  data.SetCurrentCharacterId(hero);
  CollectInfoEvent::SendEvent(CollectEventType::Unlock_Role, {"State", CharacterData::Instance().GetName(hero)});
  Refresh();
}

void CharacterPanel::OnUpgradeButtonClick() {
  // An existing pop-up is filled before it opens, so it does not appear with the hero of its last
  // use.
  if (CharacterUpgradePanel::Instance) {
    CharacterUpgradePanel::Instance->curCharacterID = curCharacterID;
    CharacterUpgradePanel::Instance->RefreshInformation(curCharacterID);
  }
  dev_ui::Open(PanelType::CharacterUpgradePanel, PanelPopUpState::PopUp);
}

void CharacterPanel::OnImprovementButtonClick() {
  if (CharacterImprovementPanel::Instance) {
    CharacterImprovementPanel::Instance->curCharacterID = curCharacterID;
    // Prepared before opening like the level-up pop-up; the 1 is the number of stars to add.
    CharacterImprovementPanel::Instance->RefreshInformation(curCharacterID, 1);
  }
  dev_ui::Open(PanelType::CharacterImprovementPanel, PanelPopUpState::PopUp);
}

void CharacterPanel::OnSelectButtonClick() {
  // The hero choice screen has no behaviour of its own and the menu does not load it, so that no player is left in
  // it; the screen offers no button for it.
  dev_ui::Open(PanelType::ChangeCharacterPanel, PanelPopUpState::UnPopUp);
}

void CharacterPanel::OnAdvertAwardClick() {
  // The member pointer tells the shared offer code which award index in the advert data belongs to
  // this screen.
  OfferAdvertAward(this, ADSpot::RoleRedPackage, CharacterAdvertAwardData::Instance(),
                   &AdvertDataParam::characterPropAwardIndex, CollectEventType::AD_RedPacket);
}

}  // namespace zenth
