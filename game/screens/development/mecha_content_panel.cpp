/*
 * Drives the detail screen of one mecha, with its stats and parts, skills and chips on three tabs,
 * and the buttons that unlock it or raise its star. The state lives in PlayerData; the panel keeps
 * the shown id in curMechaID and redraws through RefreshInformation, which Show and the profile's
 * change events call. Actions therefore write to the profile first and let the redraw follow. Init
 * has to build the part and skill rows before the first refresh, and OnDestroy takes the event
 * handlers off again.
 */
#include "game/screens/development/mecha_content_panel.h"
#include "game/screens/development/chips/equip_chip_panel.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/touch.h"
#include "game/core/audio_manager.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/development/mecha_parts_compound_panel.h"
#include "game/screens/development/mecha_rules.h"
#include "game/screens/development/mecha_skill.h"
#include "game/screens/development/show/mecha_show_area.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/shop/awards/advert_award_data.h"
#include "game/screens/shop/awards/advert_offer.h"
#include "game/ui/widgets.h"

namespace zenth {
namespace {

// Resting places while the panel is hidden: the left content waits 900 units to the left, the
// right content 700 units below. Show slides both to the origin.
constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kBottomHidePos{0, -700, 0};
constexpr int kMaxMechaStar = 5;

void Slide(Node* node, Vec3 to) {
  if (!node) return;
  // A slide still running is dropped first; otherwise a quick Show after Hide would leave two
  // tweens pulling the node to different places.
  Tweens::Kill(node);
  Tween::LocalMove(node, to, Util::kUIAnimTime);
}

std::vector<int> MechaIds() {
  std::vector<int> ids;
  // The table hands out its ids as text, and std::stoi throws on text that does not start with a
  // number, so the ids must be numeric.
  for (const std::string& id : MechaData::Instance().GetIDList()) ids.push_back(std::stoi(id));
  return ids;
}

// The star the mecha itself has reached, or 0 when the profile has no record of it.
// WhetherCanImprovementMecha compares it with the star grade from GetMechaGrade.
int OwnStar(int mechaId) {
  const auto record = PlayerData::Instance().GetMechaGradeInfo(mechaId);
  return record ? record->starGrade : 0;
}

}  // namespace

// ---- The chip page.

void MechaContentEquipChipItem::SetData(std::shared_ptr<ChipItemDataParam> chip) {
  // A null chip empties the slot: the icon is hidden and the quality sprite goes back to plain
  // white, so nothing of the previous chip stays visible.
  itemData = std::move(chip);
  if (iconSprite) {
    iconSprite->node()->SetActive(itemData != nullptr);
    if (itemData) iconSprite->SetSprite(ChipData::Instance().GetUIIconName(itemData->itemId));
  }
  if (qualitySprite && itemData) qualitySprite->color = DataManager::GetQualityColor(itemData->qualityType);
  if (qualitySprite && !itemData) qualitySprite->color = Color(1, 1, 1, 1);
}

void MechaContentChipPage::RefreshChipData() {
  if (!PlayerData::Instance().IsLoaded()) return;
  // The slots are collected once, on the first refresh with a loaded profile. Children added to
  // the container after that are not picked up.
  if (!filled && itemContainer) {
    filled = true;
    for (int i = 0; i < itemContainer->ChildCount(); ++i) {
      if (auto* item = itemContainer->Child(i)->GetComponent<MechaContentEquipChipItem>()) itemList.push_back(item);
    }
  }
  const auto chips = PlayerData::Instance().GetCurMechaEquipChipItemList();
  // Slots past the last chip get null, which clears what another mecha left there. With 2 chips
  // and 4 slots, slots 2 and 3 are emptied.
  for (size_t i = 0; i < itemList.size(); ++i) itemList[i]->SetData(i < chips.size() ? chips[i] : nullptr);
  int sums[8] = {};
  for (const auto& chip : chips) {
    // Attribute types count from 1 while the sums count from 0: a chip of type 3 adds to sums[2],
    // shown by valueTextList[2]. Types outside 1 to 8 are left out of the sums.
    const int attribute = ToInt(chip->attributeType);
    if (attribute >= 1 && attribute <= 8)
      sums[attribute - 1] += ChipData::Instance().GetCurAttrVal(chip->itemId, chip->level);
  }
  for (size_t i = 0; i < valueTextList.size() && i < 8; ++i) {
    if (valueTextList[i]) valueTextList[i]->SetText(std::to_string(sums[i]));
  }
}

// ---- The detail screen.

void MechaContentPanel::Init() {
  BasePanel::Init();
  Instance = this;
  PlayerData& data = PlayerData::Instance();
  curMechaPanelType = MechaPanelType::Information;
  dev_ui::BindTabs(tabContainer.get(), this, 3, curMechaPanelType, tabDict);
  if (leftContent) leftContent->SetLocalPosition(kLeftHidePos);
  if (rightContent) rightContent->SetLocalPosition(kBottomHidePos);
  if (!pageScript && mechaChipPage) pageScript = mechaChipPage->GetComponent<MechaContentChipPage>();
  // Without a loaded profile the setup ends here, with no handlers subscribed and no rows built;
  // Show also stops early in that case.
  if (!data.IsLoaded()) return;
  curMechaID = data.CurrentMechaID();
  // Handlers of this panel are removed before they are added, so a repeated Init does not leave
  // them subscribed twice.
  data.CurrentMechaIdChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaStarGradeChangeEvent.RemoveAll(this);
  data.CurrentMechaIdChangeEvent.Add(this, &MechaContentPanel::CurrentMechaIdChangeEvent);
  data.MechaPartsGradeChangeEvent.Add(this, &MechaContentPanel::MechaPartsGradeChangeEvent);
  data.MechaStarGradeChangeEvent.Add(this, &MechaContentPanel::MechaStarGradeChangeEvent);
  MechaPartsItemList = BuildPartsRow(*this, mechaPartsItemContainer.get(), curMechaID);
  if (MechaPartsItemList.size() > 2 && MechaPartsItemList[2]) {
    for (int step : {213, 315}) GuideEvent::Collect(MechaPartsItemList[2]->node(), step);
  }
  mechaSkillItemList.clear();
  if (skillItemContainer) {
    for (int i = 0; i < skillItemContainer->ChildCount() && i < 5; ++i) {
      auto* item = skillItemContainer->Child(i)->GetComponent<MechaSkillItem>();
      if (!item) continue;
      // Skills are numbered from 1, so child 0 shows skill 1 and the fifth child is the last one
      // used.
      item->Init(i + 1);
      mechaSkillItemList.push_back(item);
    }
  }
  RefreshInformation(curMechaID);
  // The information tab is already the current one, so this leaves the tab marks alone and only
  // sets which page is visible.
  ChangeTab(0);
}

void MechaContentPanel::OnDestroy() {
  // The handlers are bound to this object and must go before it does, or the next profile change
  // would call into a destroyed panel.
  PlayerData& data = PlayerData::Instance();
  data.CurrentMechaIdChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaStarGradeChangeEvent.RemoveAll(this);
  // Init overwrites Instance without asking, so a newer panel may be registered by now; its
  // registration must stay.
  if (Instance.get() == this) Instance = nullptr;
}

void MechaContentPanel::Show() {
  BasePanel::Show();
  if (!PlayerData::Instance().IsLoaded()) return;
  // The current mecha may have changed since the panel was last shown, so the id comes from the
  // profile. The refresh also sets curMechaID, which the star check further down reads.
  RefreshInformation(PlayerData::Instance().CurrentMechaID());
  if (pageScript) pageScript->RefreshChipData();
  Slide(leftContent.get(), Vec3(0));
  Slide(rightContent.get(), Vec3(0));
  if (advertButton) advertButton->SetActive(BuildSetting::Instance().IsAdVersion);
  const bool explore = EquipChipPanel::Instance && EquipChipPanel::Instance->CanExplore(0);
  if (chipTipGo) chipTipGo->SetActive(explore);
  if (chipBtnTipGo) chipBtnTipGo->SetActive(explore);
  if (PlayerData::Instance().GetMechaGrade(curMechaID, GradeType::StarGrade) >= 2) {
    GuideEvent::Instance().FirstMechaImprovementGuideCheck();
  }
}

// Only the contents slide away. The profile handlers stay subscribed until OnDestroy, so changes
// still refresh the hidden panel.
void MechaContentPanel::Hide() {
  BasePanel::Hide();
  Slide(leftContent.get(), kLeftHidePos);
  Slide(rightContent.get(), kBottomHidePos);
}

void MechaContentPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  // The base class has been told of the index by now; anything but 0, 1 or 2 changes nothing on
  // this screen.
  if (tabIndex < 0 || tabIndex > 2) return;
  const auto type = static_cast<MechaPanelType>(tabIndex);
  // The skill and chip pages belong to owned mechas only.
  if (type != MechaPanelType::Information && !PlayerData::Instance().MechaIsUnLock(curMechaID)) return;
  // The tab marks move only on a real change, while the pages below are set on each accepted call.
  // That is how Init gets the first page shown without a change of type.
  if (type != curMechaPanelType) {
    if (auto it = tabDict.find(curMechaPanelType); it != tabDict.end()) it->second->SetTabState(false);
    curMechaPanelType = type;
    if (auto it = tabDict.find(curMechaPanelType); it != tabDict.end()) it->second->SetTabState(true);
  }
  if (mechaInformationPage) mechaInformationPage->SetActive(type == MechaPanelType::Information);
  if (mechaSkillPage) mechaSkillPage->SetActive(type == MechaPanelType::Skill);
  if (mechaChipPage) mechaChipPage->SetActive(type == MechaPanelType::Chip);
  if (type == MechaPanelType::Skill) GuideEvent::Instance().FirstMechaSkillUpgradeGuideCkeck();
  if (type == MechaPanelType::Chip) GuideEvent::Instance().FirstEnterChipPageGuideCheck();
}

void MechaContentPanel::RefreshInformation(int id) {
  PlayerData& data = PlayerData::Instance();
  const MechaData& table = MechaData::Instance();
  const DataManager& manager = DataManager::Instance();
  // Set before anything else is drawn, because SetButtonState and AllMechaPartsIsEquip take no id
  // and read curMechaID.
  curMechaID = id;
  if (mechaIcon) mechaIcon->SetSprite(table.GetUIIconName(id));
  if (mechaNameText) mechaNameText->SetText(table.GetName(id));
  const int level = data.GetMechaGrade(id, GradeType::Grade);
  if (mechaGradeText) mechaGradeText->SetText(fmt::format("等级 {}", level));
  // The stats and the description take turns: at level 0 the description is shown, from level 1 on
  // the stats.
  if (propertyTransform) propertyTransform->SetActive(level > 0);
  if (descText) {
    descText->node()->SetActive(level <= 0);
    descText->SetText(table.GetMechaDesc(id));
  }
  const MechaTotalProperty own = manager.GetMechaProperty(id);
  const MechaTotalProperty others = manager.GetOtherMechaProperty(id);
  // Each row ties a label to two values, the mecha's own and the one from GetOtherMechaProperty,
  // which StatText turns into one string. Labels the template lacks are null and skipped by the
  // loop.
  const std::pair<Text*, std::pair<float, float>> stats[] = {
      {hpText.get(), {own.Hp, others.Hp}},
      {atkText.get(), {own.Atk, others.Atk}},
      {physicsDefenceText.get(), {own.PhysicalDefence, others.PhysicalDefence}},
      {hitRateText.get(), {own.HitRate, others.HitRate}},
      {physicsPenetrateText.get(), {own.PhysicalPenetrate, others.PhysicalPenetrate}},
      {skillDefenceText.get(), {own.EnergyDefence, others.EnergyDefence}},
      {dodgeText.get(), {own.Dodge, others.Dodge}},
      {critDefenceText.get(), {own.CritDefence, others.CritDefence}},
      {skillPenetrateText.get(), {own.EnergyPenetrate, others.EnergyPenetrate}},
      {critDamageText.get(), {own.CritDamage, others.CritDamage}},
      {critText.get(), {own.Crit, others.Crit}},
  };
  for (const auto& [text, values] : stats) {
    if (text) text->SetText(mecha_rules::StatText(values.first, values.second));
  }
  if (mechaFightValueText)
    mechaFightValueText->SetText(fmt::format("战斗力 <color=#FCB318>{}</color>", own.GetFightValue()));
  ShowStarRow(starGradeTrans.get(), OwnStar(id));
  SetButtonState(data.GetMechaGrade(id, GradeType::StarGrade) <= 0);
  SetMechaPartsState(id);
  RefreshSkillPage();
  const bool canRise = WhetherCanImprovementMecha(id);
  if (improvementTipObj) improvementTipObj->SetActive(canRise);
  // The button is only turned gray here; a tap on it still reaches OnImprovementButtonClick, which
  // answers with a tip naming the star the parts need.
  if (improvementButton) {
    if (auto* gray = improvementButton->GetComponent<ChangeToGrayMaterial>()) gray->SetGray(!canRise);
  }
  if (getMechaTipObj) getMechaTipObj->SetActive(AllMechaPartsIsEquip());
  SetTabItemState(id, skillTabItem.get());
  SetTabItemState(id, chipTabItem.get());
  // A mecha not owned has no skill or chip page to stay on.
  if (!data.MechaIsUnLock(id) && curMechaPanelType != MechaPanelType::Information) ChangeTab(0);
}

// At most one of the two buttons is visible. A locked mecha offers the get button, an owned one
// the improvement button up to star 4, and at star 5 both are hidden.
void MechaContentPanel::SetButtonState(bool isLock) {
  if (!getMechaButton || !improvementButton) return;
  getMechaButton->SetActive(isLock);
  improvementButton->SetActive(!isLock && OwnStar(curMechaID) < kMaxMechaStar);
}

void MechaContentPanel::SetMechaPartsState(int currentID) {
  if (!mechaPartsItemContainer) return;
  const PlayerData& data = PlayerData::Instance();
  for (int i = 0; i < mechaPartsItemContainer->ChildCount() && i < 5; ++i) {
    Node* slot = mechaPartsItemContainer->Child(i);
    // Slots count from 0 and parts from 1, so slot 0 shows part 1. A part counts as built from
    // grade 1 on, which decides between the two icons.
    const bool built = data.GetMechaPartsGrade(currentID, i + 1, GradeType::Grade) > 0;
    if (Node* icon = slot->Find("MechaPartsIcon")) icon->SetActive(built);
    if (Node* icon = slot->Find("UnEquipIcon")) icon->SetActive(!built);
    if (auto* item = slot->GetComponent<MechaPartsItem>()) item->Init(mecha_rules::PartId(currentID, i + 1), built);
  }
}

void MechaContentPanel::RefreshSkillPage() {
  for (size_t i = 0; i < mechaSkillItemList.size(); ++i) mechaSkillItemList[i]->Init(static_cast<int>(i) + 1);
  if (skillTipGO) skillTipGO->SetActive(DataManager::Instance().IsSkillTip(0));
}

// True when parts 1 to 5 all have at least grade 1. It lights the tip on the get button and is
// also the condition OnGetMechaButtonClick checks before unlocking.
bool MechaContentPanel::AllMechaPartsIsEquip() const {
  const PlayerData& data = PlayerData::Instance();
  for (int part = 1; part <= 5; ++part) {
    if (data.GetMechaPartsGrade(curMechaID, part, GradeType::Grade) < 1) return false;
  }
  return true;
}

// The mecha's own star has to lag behind the star grade from GetMechaGrade. With own star 2 and
// grade 3 it can rise; once both are 3 it cannot until the grade goes up again.
bool MechaContentPanel::WhetherCanImprovementMecha(int mechaID) {
  return OwnStar(mechaID) < PlayerData::Instance().GetMechaGrade(mechaID, GradeType::StarGrade);
}

// Disabling the button stops taps only. ChangeTab makes its own ownership check, because it is
// also called from code, as after a star rise.
void MechaContentPanel::SetTabItemState(int mechaID, TabItem* tabItem) {
  if (!tabItem) return;
  const bool owned = PlayerData::Instance().MechaIsUnLock(mechaID);
  if (auto* button = tabItem->node()->GetComponent<Button>()) button->SetEnabled(owned);
  if (Node* off = tabItem->node()->Find("UnSelectIcon")) {
    if (auto* sprite = off->GetComponent<Sprite>()) sprite->grey = !owned;
  }
}

// The chip page lists the chips of the profile's current mecha, so it has to be reloaded here; the
// part and star events leave it as it is.
void MechaContentPanel::CurrentMechaIdChangeEvent(int id) {
  RefreshInformation(id);
  if (pageScript) pageScript->RefreshChipData();
}

void MechaContentPanel::MechaPartsGradeChangeEvent(int, int, int) {
  RefreshInformation(PlayerData::Instance().CurrentMechaID());
}

void MechaContentPanel::MechaStarGradeChangeEvent(int mechaID, int) { RefreshInformation(mechaID); }

// Only the profile is changed; the redraw comes back through CurrentMechaIdChangeEvent. The step
// follows the order of ids in the mecha table.
void MechaContentPanel::OnLeftMechaButtonClick() {
  PlayerData::Instance().SetCurrentMechaID(
      mecha_rules::StepMecha(MechaIds(), PlayerData::Instance().CurrentMechaID(), -1));
}

void MechaContentPanel::OnRightMechaButtonClick() {
  PlayerData::Instance().SetCurrentMechaID(
      mecha_rules::StepMecha(MechaIds(), PlayerData::Instance().CurrentMechaID(), 1));
}

void MechaContentPanel::OnGetMechaButtonClick() {
  PlayerData& data = PlayerData::Instance();
  if (data.MechaIsUnLock(curMechaID)) return;
  if (!AllMechaPartsIsEquip()) {
    TipsPanelParam param;
    param.tipStr = "未激活全部部件，无法获得机甲       是否前往商城召唤机甲？";
    param.confirmStr = "召唤机甲";
    param.cancleStr = "激活部件";
    param.isShowCancle = true;
    param.isShowClose = true;
    param.confirmCallback = [] { dev_ui::OpenSummonShop(); };
    dev_ui::Dialog(std::move(param));
    return;
  }
  // A copy, because the profile calls below can raise events whose handlers write curMechaID
  // through RefreshInformation.
  const int id = curMechaID;
  // The five parts each gain one star before the mecha is unlocked, and the fight value is worked
  // out after both.
  for (int part = 1; part <= 5; ++part) data.AddMechaPartsGrade(id, part, 1, GradeType::StarGrade);
  data.UnLockMecha(id);
  data.CheckFightValue();
  if (MechaShowArea::Instance) MechaShowArea::Instance->MechaStarGradeChangeEvent(id, 1);
  if (MechaPanel::Instance) MechaPanel::Instance->SortMechaItem();
  AudioManager::Instance().PlaySound(SoundName::Unlock);
  RefreshInformation(id);
  // Comes after the refresh, since GotoGift reads curMechaID and the refresh has just set it to
  // the unlocked mecha.
  GotoGift();
}

void MechaContentPanel::GotoGift() {
  if (BuildSetting::Instance().HideAllPayAndGift) return;
  // Just these three mechas lead on to the gift tab; after unlocking mecha 3, for example, nothing
  // opens.
  if (curMechaID != 2 && curMechaID != 5 && curMechaID != 8) return;
  // Tab 1: the upgrade gifts.
  dev_ui::OpenTab(PanelType::ActivityPanel, PanelPopUpState::PopUp, 1);
}

void MechaContentPanel::OnImprovementButtonClick() {
  PlayerData& data = PlayerData::Instance();
  const int star = OwnStar(curMechaID);
  // A mecha that is not owned or already at star 5 is passed over silently; the tip below is for
  // parts that are behind. With own star 2 it asks for 3 stars on all parts.
  if (!data.MechaIsUnLock(curMechaID) || star >= kMaxMechaStar) return;
  if (!WhetherCanImprovementMecha(curMechaID)) {
    dev_ui::Tip(fmt::format("请先将所有部件突破{}星", star + 1));
    return;
  }
  // The 1 is a step, not the new star, so the result is read back below. Mecha 5 going from star 2
  // to 3 is reported as "5*3".
  data.SetMechaStarGrade(curMechaID, 1);
  AudioManager::Instance().PlaySound(SoundName::Unlock);
  Log::Info("突破成功");
  const int newStar = OwnStar(curMechaID);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_MechaStarGrade,
                              {"State", fmt::format("{}*{}", curMechaID, newStar)});
  // Stars up to 4 bring up the next skill, numbered one above the star: star 3 presents skill 4.
  // Star 5 has no skill after it. The tip panel is filled before it opens, and the skill tab is
  // selected behind it.
  if (newStar <= 4) {
    if (MechaNewSkilTipPanel::Instance) MechaNewSkilTipPanel::Instance->InitData(curMechaID, newStar + 1);
    dev_ui::Open(PanelType::MechaNewSkilTipPanel, PanelPopUpState::PopUp);
    ChangeTab(1);
  }
}

void MechaContentPanel::OnEquipChipButtonClick() { dev_ui::Open(PanelType::EquipChipPanel, PanelPopUpState::UnPopUp); }

void MechaContentPanel::OnMechaSkillUpgradeButtonClick() {
  const int id = PlayerData::Instance().CurrentMechaID();
  if (!PlayerData::Instance().MechaIsUnLock(id)) return;
  // The skill's table id is the mecha id times ten plus the skill number, so skill 1 of mecha 12
  // is 121.
  if (MechaSkillUpdatePanel::Instance)
    MechaSkillUpdatePanel::Instance->InitData(id, 1, MechaSkillData::Instance().GetMechaSkillMaxGrade(id * 10 + 1));
  dev_ui::Open(PanelType::MechaSkillUpdatePanel, PanelPopUpState::PopUp);
}

void MechaContentPanel::OnAdvertAwardClick() {
  // The pointer to member tells the shared offer code which award index in AdvertDataParam belongs
  // to this button.
  OfferAdvertAward(this, ADSpot::MechaRedPackage, MechaAdvertAwardData::Instance(),
                   &AdvertDataParam::mechaContentPropAwardIndex, CollectEventType::AD_RedPacket);
}

void MechaContentPanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
