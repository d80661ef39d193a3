/*
 * Runs the page where exp materials raise the level of a mecha part. `RefreshInformation` loads a
 * part and lists the owned materials; touches then move single units between entries and slots,
 * and each move recomputes the preview of levels and stats. Until payment these moves live only in
 * the entries and slots, and the profile keeps its counts. The coin, jewel and advert handlers
 * meet in `Finish`, which writes the counts, the exp and the previewed level. Jewels and adverts
 * must recompute the preview at double exp right before it, since `Finish` takes `upgradeLevel`
 * and `totalExpValue` as they stand.
 */
#include "game/screens/development/mecha_parts_level_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/resources_manager.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_parts_page.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/mecha_rules.h"
#include "game/screens/development/parts_upgrade_rules.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

namespace rules = parts_upgrade_rules;
using parts_page::FightValue;
using parts_page::FillStats;
using parts_page::StatValue;

MechaPartsUpgradePage* LevelPage() {
  return MechaPartsUpgradePanel::Instance ? MechaPartsUpgradePanel::Instance->mechaPartsUpgradePage.get() : nullptr;
}

// The mecha's material type as its table row names it, 0 for none.
int TableMaterialType(int mechaId) {
  const auto type = ParseEnum<MaterialType>(MechaData::Instance().GetMechaMaterialType(mechaId));
  return type ? ToInt(*type) : 0;
}

// A material id packs type and quality as type * 10 + quality: 23 gives type 2 and quality 3, from
// which the prop id is composed.
int MaterialPropId(int materialId) {
  return PropertyTool::ConsitutePropID(PropType::Material, static_cast<MaterialType>(materialId / 10),
                                       static_cast<QualityType>(materialId % 10));
}

}  // namespace

void MaterialItemParent::InitData(int materialID, int count) {
  curMaterialID = materialID;
  curMaterialCount = count;
  SetMaterialParentState(true);
  if (countText) countText->SetText(std::to_string(count));
  if (iconSprite) iconSprite->SetSprite(MechaUpgradeMaterialData::Instance().GetIconName(materialID));
}

// Emptying a slot forgets its unit without returning it to an entry; `TakeBack` returns it first,
// while `Finish` leaves it spent.
void MaterialItemParent::SetMaterialParentState(bool equip) {
  isEquip = equip;
  if (!equip) {
    curMaterialID = 0;
    curMaterialCount = 0;
  }
  if (iconSprite) iconSprite->node()->SetActive(equip);
  if (countText) countText->node()->SetActive(equip);
}

void MaterialItemParent::OnItemClick() {
  BaseItem::OnItemClick();
  if (curMaterialCount <= 0) return;
  if (MechaPartsUpgradePage* page = LevelPage()) page->TakeBack(*this);
}

void MaterialItem::Init(int propId, int propCount, int materialId) {
  propID = propId;
  materialID = materialId;
  SetMaterialCount(propCount);
  baseExpValue = MechaUpgradeMaterialData::Instance().GetBaseExpValue(materialId);
  if (IconSprite) IconSprite->SetSprite(MechaUpgradeMaterialData::Instance().GetIconName(materialId));
  materialType = materialId / 10;
  qualityType = materialId % 10;
}

void MaterialItem::SetMaterialCount(int value) {
  materialCount = value;
  if (countText) countText->SetText(std::to_string(value));
}

void MaterialItem::SaveMaterialCount() {
  PlayerData& data = PlayerData::Instance();
  // Passes the change, not the new count: with 10 in the profile and 7 left on the page it passes
  // -3. An untouched entry passes 0.
  data.SetPropCount(propID, materialCount - data.GetPropCount(propID));
}

void MaterialItem::OnItemClick() {
  BaseItem::OnItemClick();
  MechaPartsUpgradePage* page = LevelPage();
  if (!page) return;
  page->SetMaterialDesc(propID);
  // Any one of the three stops the placing: nothing left, no free slot, or a part at its top
  // level.
  if (materialCount <= 0 || !page->MaterialContainerIsHavePlace() || page->isMaxGrade) {
    Log::Info("此材料数量不够&&放置栏满了&&等级满了");
    return;
  }
  SetMaterialCount(materialCount - 1);
  page->PutMaterial(materialID, 1);
}

// Gathers the slots from those children that have the component, and empties them. The stat labels
// stay hidden until `FillStats` turns on the ones the part needs.
void MechaPartsUpgradePage::Init(int mechaID) {
  curMechaID = mechaID;
  itemParents.clear();
  if (ItemParentContainer) {
    for (int i = 0; i < ItemParentContainer->ChildCount(); ++i) {
      if (auto* slot = ItemParentContainer->Child(i)->GetComponent<MaterialItemParent>()) {
        slot->Init();
        itemParents.push_back(slot);
      }
    }
  }
  for (const auto* list : {&curPropertyValueTextList, &aftPropertyValueTextList}) {
    for (const Ref<Text>& label : *list) {
      if (label) label->node()->SetActive(false);
    }
  }
  Listen();
}

// Lists the owned materials by type and then quality: 11 to 15, 21 to 25, 31 to 35, and last 41.
// `ClearMaterial` must run first, since this appends to `materialItemList`.
void MechaPartsUpgradePage::BuildMaterialList() {
  const PlayerData& data = PlayerData::Instance();
  std::vector<int> ids;
  for (int type = 1; type <= 3; ++type) {
    for (int quality = 1; quality <= 5; ++quality) ids.push_back(type * 10 + quality);
  }
  ids.push_back(41);
  int index = 0;
  for (int materialId : ids) {
    const int propId = MaterialPropId(materialId);
    const int owned = data.GetPropCount(propId);
    if (owned <= 0) continue;
    // Each place of the list keeps its entry, so that a tutorial target registered on one stays on what that
    // place shows.
    if (static_cast<size_t>(index) == materialEntries.size()) {
      Node* itemNode = ResourcesManager::Instance().LoadUIItem("MaterialItem");
      if (!itemNode) break;
      itemNode->SetParent(materialItemContainer ? materialItemContainer.get() : node(), false);
      itemNode->SetLayerDeep(node()->layer);
      if (auto* panel = MechaPartsUpgradePanel::Instance.get()) {
        if (auto* sorter = panel->node()->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(itemNode);
      }
      materialEntries.push_back(itemNode->GetComponent<MaterialItem>());
    }
    const Ref<MaterialItem> item = materialEntries[index];
    // An entry without its component ends the list here. This also keeps nulls out of
    // `materialItemList`, on which `OneButtonPutInMaterial` relies.
    if (!item) break;
    // Four to a row.
    item->node()->SetLocalPosition(
        Vec3(-210.0f + 140.0f * static_cast<float>(index % 4), -140.0f * static_cast<float>(index / 4), 0));
    item->node()->SetActive(true);
    item->node()->name = fmt::format("Material{}", materialId);
    item->Init(propId, owned, materialId);
    if (propId == 3011 && !GuideEvent::Instance().IsHaveGuideInfo(217)) GuideEvent::Collect(item->node(), 217);
    materialItemList.push_back(item);
    ++index;
  }
  // Five entries make (5 + 3) / 4 = 2 rows, and a length of 2 * 140 + 20 = 300.
  if (materialScrollableArea) {
    // Rows rounded up, so that the last row can be reached.
    materialScrollableArea->SetContentLength(static_cast<float>((index + 3) / 4) * 140.0f + 20.0f);
    materialScrollableArea->SetValue(0);
  }
}

// Empties the slots without giving units back to the entries: the profile still holds unpaid
// units, and the next build reads its counts from there.
void MechaPartsUpgradePage::ClearMaterial() {
  for (const Ref<MaterialItemParent>& slot : itemParents) {
    if (slot) slot->SetMaterialParentState(false);
  }
  // Entries are hidden, not returned or destroyed: a profile event may be raising while this runs.
  for (const Ref<MaterialItem>& item : materialItemList) {
    if (item) item->node()->SetActive(false);
  }
  materialItemList.clear();
}

// Drops anything placed and loads the part anew. The id packs mecha and part: 32 is part 2 of
// mecha 3. The level must be known before `SetIsMaxGradeState`, and both it and `propertyList`
// before `SetProgressValue`, which draws the stats from them.
void MechaPartsUpgradePage::RefreshInformation(int mechaPartsID) {
  ClearMaterial();
  const PlayerData& data = PlayerData::Instance();
  const MechaPartsData& table = MechaPartsData::Instance();
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  curMechaPartsID = mechaPartsID;
  curMechaPartsGrade = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::Grade);
  if (mechaPartsGradeText)
    mechaPartsGradeText->SetText(fmt::format("等级 <color=#FCB827>{}</color>", curMechaPartsGrade));
  SetIsMaxGradeState(curMechaPartsGrade >= table.GetMaxGrade(mechaPartsID));
  propertyList = DataManager::GetMechaPartsPropertyArr(curPartsID);
  curMaterialType = TableMaterialType(curMechaID);
  if (mechaPartsIcon) mechaPartsIcon->SetSprite(table.GetUIIconName(mechaPartsID));
  if (titleNameLeftText) titleNameLeftText->SetText(table.GetName(mechaPartsID));
  if (MechaPartsDescText) MechaPartsDescText->SetText(table.GetMechaDesc(mechaPartsID));
  upgradeLevel = 0;
  totalExpValue = 0;
  SetProgressValue(false);
  BuildMaterialList();
  if (tipsGO) tipsGO->SetActive(DataManager::Instance().CanMecharPartUpGrade(mechaPartsID));
}

void MechaPartsUpgradePage::Show() {
  if (curMechaPartsID != 0) RefreshInformation(curMechaPartsID);
  // A count-up still running is owned by this page and would write over the fight value set next.
  Tweens::Kill(this);
  if (fightValueText) fightValueText->SetText(std::to_string(FightValue(curMechaID)));
  const bool ad = BuildSetting::Instance().IsAdVersion;
  if (jewelUpgradeBtn) jewelUpgradeBtn->SetActive(!ad);
  if (advertUpgradeBtn) advertUpgradeBtn->SetActive(ad);
  if (materialItemDesc) {
    if (materialItemList.empty())
      materialItemDesc->SetText("你还没有机甲升级材料哦");
    else
      SetMaterialDesc(materialItemList.front()->propID);
  }
}

void MechaPartsUpgradePage::SetMaterialDesc(int propID) {
  if (materialItemDesc) materialItemDesc->SetText(PropData::Instance().GetPropDesc(propID));
}

// `curMechaPartsID` must already name the part, as the prices are looked up by it. At the top
// level they keep their former values and the upgrade controls are hidden.
void MechaPartsUpgradePage::SetIsMaxGradeState(bool isMax) {
  isMaxGrade = isMax;
  if (!isMax) {
    CoinConsumeCount = MechaPartsData::Instance().GetGradeUpgradeConsumeCoin(curMechaPartsID);
    JewelConsumeCount = rules::JewelPrice(CoinConsumeCount);
    if (CoinConsumeText) CoinConsumeText->SetText(std::to_string(CoinConsumeCount));
    if (JewelConsumeText) JewelConsumeText->SetText(std::to_string(JewelConsumeCount));
  }
  if (upgradeContent) upgradeContent->SetActive(!isMax);
  if (isMaxGradeText) isMaxGradeText->node()->SetActive(isMax);
}

// Adds up the exp of the filled slots before any doubling by payment. `SlotExp` is told whether a
// unit is of the mecha's own material type; an own type of 0 never counts as a match.
int MechaPartsUpgradePage::CalculateTotalExpValue() const {
  const int own = rules::OwnMaterialType(curMechaID);
  int sum = 0;
  for (const Ref<MaterialItemParent>& slot : itemParents) {
    if (!slot || !slot->isEquip) continue;
    const MechaUpgradeMaterialData& table = MechaUpgradeMaterialData::Instance();
    const auto kind = ParseEnum<MaterialType>(table.GetMaterialType(slot->curMaterialID));
    sum += rules::SlotExp(table.GetBaseExpValue(slot->curMaterialID), slot->curMaterialCount,
                          own != 0 && kind && ToInt(*kind) == own);
  }
  return std::max(sum, 0);
}

// Recomputes the preview from the profile's exp, the placed exp and the present level, and stores
// the result for `Finish`. With `isJewelUpdate` the placed exp counts twice, for jewels and
// adverts alike: 50 placed becomes 100, while exp already earned is not doubled.
void MechaPartsUpgradePage::SetProgressValue(bool isJewelUpdate) {
  const PlayerData& data = PlayerData::Instance();
  const int placed = CalculateTotalExpValue() * (isJewelUpdate ? 2 : 1);
  const int mecha = curMechaID, part = curPartsID;
  const rules::LevelPreview preview = rules::PreviewLevels(
      curMechaPartsID == 0 ? 0 : data.GetMechaPartsExp(mecha, part), placed, curMechaPartsGrade,
      [mecha, part](int level) { return static_cast<int>(MechaPropertyData::GetExp(mecha, level, part)); });
  upgradeLevel = preview.upgradeLevel;
  totalExpValue = preview.totalExpValue;
  if (progress) progress->fillAmount = std::clamp(preview.ratio, 0.0f, 1.0f);
  if (progressValueText) progressValueText->SetText(rules::PercentText(preview.ratio));
  if (upgradeLevelCountText) upgradeLevelCountText->SetText(fmt::format("+{}", upgradeLevel));
  ShowStats();
}

// The second column stands one star higher on the star tab, and at the previewed level otherwise:
// level 12 with a gain of 3 shows the stats of 15, and a gain of 0 gives equal columns.
void MechaPartsUpgradePage::ShowStats() {
  const int star = PlayerData::Instance().GetMechaPartsGrade(curMechaID, curPartsID, GradeType::StarGrade);
  const int mecha = curMechaID, part = curPartsID, grade = curMechaPartsGrade;
  FillStats(curPropertyValueTextList, propertyList, "       ",
            [&](MechaPropertyType type) { return StatValue(mecha, type, part, grade, star); });
  const bool starTab =
      MechaPartsUpgradePanel::Instance && MechaPartsUpgradePanel::Instance->curMechaPartsUpgradePanelType ==
                                              MechaPartsUpgradePanel::MechaPartsUpgradePanelType::Improvement;
  const int gain = upgradeLevel;
  FillStats(aftPropertyValueTextList, propertyList, "       ", [&](MechaPropertyType type) {
    return starTab ? StatValue(mecha, type, part, grade, star + 1) : StatValue(mecha, type, part, grade + gain, star);
  });
}

bool MechaPartsUpgradePage::MaterialContainerIsHavePlace() const {
  return std::any_of(itemParents.begin(), itemParents.end(), [](const auto& slot) { return slot && !slot->isEquip; });
}

bool MechaPartsUpgradePage::MaterialContainerIsHaveMaterial() const {
  return std::any_of(itemParents.begin(), itemParents.end(), [](const auto& slot) { return slot && slot->isEquip; });
}

// Fills the first free slot and updates the preview at the plain rate. With no free slot nothing
// happens, so callers ask `MaterialContainerIsHavePlace` before they take a unit off an entry.
void MechaPartsUpgradePage::PutMaterial(int materialID, int count) {
  for (const Ref<MaterialItemParent>& slot : itemParents) {
    if (slot && !slot->isEquip) {
      slot->InitData(materialID, count);
      SetProgressValue(false);
      return;
    }
  }
}

void MechaPartsUpgradePage::TakeBack(MaterialItemParent& slot) {
  for (const Ref<MaterialItem>& item : materialItemList) {
    if (item && item->materialID == slot.curMaterialID) {
      Log::Info("放回去的ID={}", slot.curMaterialID);
      // Must come before the slot is emptied, which zeroes the count read here.
      item->SetMaterialCount(item->materialCount + slot.curMaterialCount);
      slot.SetMaterialParentState(false);
      SetProgressValue(false);
      return;
    }
  }
}

// Fills the free slots unit by unit in the order of `CompareForFill`; units placed by hand stay.
// The sort touches only `materialItemList`, so entries keep their places on screen, and equal ones
// keep their relative order.
void MechaPartsUpgradePage::OneButtonPutInMaterial() {
  const int own = curMaterialType;
  std::stable_sort(materialItemList.begin(), materialItemList.end(), [own](const auto& a, const auto& b) {
    return rules::CompareForFill({a->materialType, a->qualityType}, {b->materialType, b->qualityType}, own) < 0;
  });
  for (const Ref<MaterialItem>& item : materialItemList) {
    while (item->materialCount > 0 && MaterialContainerIsHavePlace()) {
      item->SetMaterialCount(item->materialCount - 1);
      PutMaterial(item->materialID, 1);
    }
  }
}

// Both checks come before the charge, so a refusal costs nothing. The price was set with the
// part's level and does not grow with the units placed or the levels gained.
void MechaPartsUpgradePage::OnCommonUpgradeClick() {
  PlayerData& data = PlayerData::Instance();
  if (data.Coin() < CoinConsumeCount) {
    dev_ui::CoinShortage();
    return;
  }
  if (!MaterialContainerIsHaveMaterial()) {
    dev_ui::Tip("请先放置材料");
    return;
  }
  data.SetCoin(data.Coin() - CoinConsumeCount);
  Finish("Coin");
}

void MechaPartsUpgradePage::OnJewelUpgradeClick() {
  PlayerData& data = PlayerData::Instance();
  if (data.Jewel() < JewelConsumeCount) {
    dev_ui::JewelShortage();
    return;
  }
  if (!MaterialContainerIsHaveMaterial()) {
    dev_ui::Tip("请先放置材料");
    return;
  }
  data.SetJewel(data.Jewel() - JewelConsumeCount);
  // Replaces the plain preview with the doubled one; without this `Finish` would write the levels
  // previewed for coins.
  SetProgressValue(true);
  Finish("Jewel");
}

void MechaPartsUpgradePage::OnAdvertUpgradeClick() {
  if (!BuildSetting::Instance().IsAdVersion) return;
  if (!MaterialContainerIsHaveMaterial()) {
    dev_ui::Tip("请先放置材料");
    return;
  }
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, ADSpot::MechaUpgrade,
                                           [self = Ref<MechaPartsUpgradePage>(this)](bool success) {
                                             if (self) self->AdCallBack(success);
                                           });
}

void MechaPartsUpgradePage::AdCallBack(bool success) {
  // The slots are tested again because a refresh before the advert's result arrives empties them.
  if (!success || !MaterialContainerIsHaveMaterial()) return;
  SetProgressValue(true);
  Finish("");
}

// Writes an upgrade that is already paid for. Counts and exp reach the profile before the level,
// because the level's event reloads this page from the profile and would otherwise list spent
// units and show old exp. The same reload resets `upgradeLevel` and `totalExpValue`, hence the
// local copies.
void MechaPartsUpgradePage::Finish(std::string_view way) {
  PlayerData& data = PlayerData::Instance();
  const int partId = curMechaPartsID, mecha = curMechaID, part = curPartsID;
  const int gain = upgradeLevel, exp = totalExpValue;
  for (const Ref<MaterialItem>& item : materialItemList) {
    if (item) item->SaveMaterialCount();
  }
  for (const Ref<MaterialItemParent>& slot : itemParents) {
    if (slot) slot->SetMaterialParentState(false);
  }
  data.SetMechaPartsExp(mecha, part, exp);
  // The grade event refreshes this page for the part.
  if (gain != 0) data.AddMechaPartsGrade(mecha, part, gain, GradeType::Grade);
  // With a gain of 0 no level is added and no refresh comes from it, so the preview is reset here
  // for both cases.
  upgradeLevel = 0;
  totalExpValue = 0;
  curMechaPartsGrade = data.GetMechaPartsGrade(mecha, part, GradeType::Grade);
  SetProgressValue(false);
  if (mechaPartsIcon)
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsUpgrade, mechaPartsIcon->node(), true, false);
  MissionCheckManager::Instance().Check(MissionType::MechaPartExpImp, 1);
  if (MechaPartsUpgradePanel* panel = MechaPartsUpgradePanel::Instance.get()) {
    panel->curMechaID = mecha;
    panel->curPartsID = part;
    panel->curMechaPartsID = partId;
    panel->SetMechaPartsState(mecha);
    panel->SetSelectIconPos(part);
  }
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  if (way.empty()) {
    CollectInfoEvent::SendEvent(CollectEventType::AD_MechaUpgrade, {"State", std::to_string(partId)});
  } else {
    CollectInfoEvent::SendEvent(CollectEventType::Upgrade_MechaPart,
                                {"Count", std::to_string(partId), "State", std::string(way)});
  }
}

// Once the chapter is unlocked, goes home first, then opens the panel, and fills it last through
// its instance. Before that, a dialog names the stage to clear.
void MechaPartsUpgradePage::GotoTranscript() {
  if (ChapterPanel::IsUnLock(ChapterPanelType::Instance)) {
    if (UIManager::Instance) UIManager::Instance->GoHomePanel();
    dev_ui::Open(PanelType::InstanceLevelPanel, PanelPopUpState::UnPopUp);
    if (InstanceLevelPanel::Instance) InstanceLevelPanel::Instance->InitData(2, 0, 3);
    return;
  }
  TipsPanelParam param;
  param.tipStr = "通关简单难度第一章第九关后开启";
  dev_ui::Dialog(std::move(param));
}

// `Listen` binds this to the part grade event, which plain levels raise too. The page moves to the
// part the event names, even if it showed another. A 0 for mecha or part is ignored.
void MechaPartsUpgradePage::MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int) {
  if (mechaID != 0 && partsID != 0) RefreshInformation(mecha_rules::PartId(mechaID, partsID));
}

}  // namespace zenth
