#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/blueprints/all_powerful_plan_exchange_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/util.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/development/mecha_parts_compound_panel.h"
#include "game/screens/development/mecha_rules.h"
#include "game/screens/development/parts_upgrade_rules.h"
#include "game/screens/development/ticket_panels.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/screens/levels/level_rules.h"
#include "game/ui/ui_effects.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

namespace rules = parts_upgrade_rules;

constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kBottomHidePos{0, -900, 0};
constexpr Vec3 kRowOffset{0, -49, 0};
constexpr int kMaxStar = 5;

void Slide(Node* node, Vec3 to) {
  if (!node) return;
  Tweens::Kill(node);
  Tween::LocalMove(node, to, Util::kUIAnimTime);
}

MechaPartsUpgradePage* LevelPage() {
  return MechaPartsUpgradePanel::Instance ? MechaPartsUpgradePanel::Instance->mechaPartsUpgradePage.get() : nullptr;
}

// The mecha's material type as its table row names it, 0 for none.
int TableMaterialType(int mechaId) {
  const auto type = ParseEnum<MaterialType>(MechaData::Instance().GetMechaMaterialType(mechaId));
  return type ? ToInt(*type) : 0;
}

int MaterialPropId(int materialId) {
  return PropertyTool::ConsitutePropID(PropType::Material, static_cast<MaterialType>(materialId / 10),
                                       static_cast<QualityType>(materialId % 10));
}

// Stat labels: the stat's name and its value, hidden past the part's stats.
void FillStats(const std::vector<Ref<Text>>& labels, const std::vector<MechaPropertyType>& stats,
               std::string_view spaces, const std::function<std::string(MechaPropertyType)>& value) {
  for (size_t i = 0; i < labels.size(); ++i) {
    Text* label = labels[i].get();
    if (!label) continue;
    label->node()->SetActive(i < stats.size());
    if (i >= stats.size()) continue;
    label->SetText(fmt::format("{}{}<color=#FCB827>{}</color>", DataManager::GetPropertyChinese(stats[i]), spaces,
                               value(stats[i])));
  }
}

std::string StatValue(int mechaId, MechaPropertyType type, int part, int grade, int star) {
  return level_rules::PlainDecimal(
      DataManager::Instance().GetMechaPartsPropertyValue(mechaId, type, part, grade, star));
}

// The fight value text counts up to a new value over a second, from the number it shows.
void CountUp(const Ref<Text>& text, Object* owner, int value) {
  if (!text) return;
  int from = 0;
  try {
    from = std::stoi(text->content());
  } catch (...) {
    from = 0;
  }
  Tweens::Kill(owner);
  Tween::Value(owner, from, value, 1.0f, [text](int v) {
    if (text) text->SetText(std::to_string(v));
  });
}

int FightValue(int mechaId) { return DataManager::Instance().GetMechaProperty(mechaId).GetFightValue(); }

}  // namespace

// ---- Material slot and entry.

void MaterialItemParent::InitData(int materialID, int count) {
  curMaterialID = materialID;
  curMaterialCount = count;
  SetMaterialParentState(true);
  if (countText) countText->SetText(std::to_string(count));
  if (iconSprite) iconSprite->SetSprite(MechaUpgradeMaterialData::Instance().GetIconName(materialID));
}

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
  data.SetPropCount(propID, materialCount - data.GetPropCount(propID));
}

void MaterialItem::OnItemClick() {
  BaseItem::OnItemClick();
  MechaPartsUpgradePage* page = LevelPage();
  if (!page) return;
  page->SetMaterialDesc(propID);
  if (materialCount <= 0 || !page->MaterialContainerIsHavePlace() || page->isMaxGrade) {
    Log::Info("此材料数量不够&&放置栏满了&&等级满了");
    return;
  }
  SetMaterialCount(materialCount - 1);
  page->PutMaterial(materialID, 1);
}

// ---- The level page.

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
  // TODO(tutorial): the entry of material 3011 is the target of guide step 217.
  PlayerData& data = PlayerData::Instance();
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaFightValueChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.Add(this, &MechaPartsUpgradePage::MechaPartsStarGradeChangeEvent);
  data.MechaFightValueChangeEvent.Add(this, &MechaPartsUpgradePage::MechaFightValueChangeValue);
}

void MechaPartsUpgradePage::OnDestroy() {
  PlayerData::Instance().MechaPartsGradeChangeEvent.RemoveAll(this);
  PlayerData::Instance().MechaFightValueChangeEvent.RemoveAll(this);
}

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
    Ref<MaterialItem> item;
    if (!freeItems.empty()) {
      item = freeItems.back();
      freeItems.pop_back();
    } else if (Node* itemNode = ResourcesManager::Instance().LoadUIItem("MaterialItem")) {
      itemNode->SetParent(materialItemContainer ? materialItemContainer.get() : node(), false);
      itemNode->SetLayerDeep(node()->layer);
      if (auto* panel = MechaPartsUpgradePanel::Instance.get()) {
        if (auto* sorter = panel->node()->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(itemNode);
      }
      item = itemNode->GetComponent<MaterialItem>();
    }
    if (!item) continue;
    // Four to a row.
    item->node()->SetLocalPosition(
        Vec3(-210.0f + 140.0f * static_cast<float>(index % 4), -140.0f * static_cast<float>(index / 4), 0));
    item->node()->SetActive(true);
    item->node()->name = fmt::format("Material{}", materialId);
    item->Init(propId, owned, materialId);
    materialItemList.push_back(item);
    ++index;
  }
  if (materialScrollableArea) {
    // Rows rounded up, so that the last row can be reached.
    materialScrollableArea->SetContentLength(static_cast<float>((index + 3) / 4) * 140.0f + 20.0f);
    materialScrollableArea->SetValue(0);
  }
}

void MechaPartsUpgradePage::ClearMaterial() {
  for (const Ref<MaterialItemParent>& slot : itemParents) {
    if (slot) slot->SetMaterialParentState(false);
  }
  // Entries go back to the page's own free list: a profile event may be raising while this runs.
  for (const Ref<MaterialItem>& item : materialItemList) {
    if (!item) continue;
    item->node()->SetActive(false);
    freeItems.push_back(item);
  }
  materialItemList.clear();
}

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
      item->SetMaterialCount(item->materialCount + slot.curMaterialCount);
      slot.SetMaterialParentState(false);
      SetProgressValue(false);
      return;
    }
  }
}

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
  if (!success || !MaterialContainerIsHaveMaterial()) return;
  SetProgressValue(true);
  Finish("");
}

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

void MechaPartsUpgradePage::MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int) {
  if (mechaID != 0 && partsID != 0) RefreshInformation(mecha_rules::PartId(mechaID, partsID));
}

// The event tells of any mecha; the page counts up to its own mecha's value.
void MechaPartsUpgradePage::MechaFightValueChangeValue(int) { CountUp(fightValueText, this, FightValue(curMechaID)); }

// ---- The star page.

void MechaPartsImprovementPage::Init(int mechaID) {
  curMechaID = mechaID;
  PlayerData& data = PlayerData::Instance();
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaFightValueChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.Add(this, &MechaPartsImprovementPage::MechaPartsStarGradeChangeEvent);
  data.MechaFightValueChangeEvent.Add(this, &MechaPartsImprovementPage::MechaFightValueChangeValue);
}

void MechaPartsImprovementPage::OnDestroy() {
  PlayerData::Instance().MechaPartsGradeChangeEvent.RemoveAll(this);
  PlayerData::Instance().MechaFightValueChangeEvent.RemoveAll(this);
}

void MechaPartsImprovementPage::InitData(int mechaPartsID) {
  RefreshInformation(mechaPartsID);
  SetDefaultTicket();
}

void MechaPartsImprovementPage::Show() {
  Tweens::Kill(this);
  if (fightValueText) fightValueText->SetText(std::to_string(FightValue(curMechaID)));
  if (curMechaPartsID != 0) RefreshInformation(curMechaPartsID);
  ShowTicketButton();
}

void MechaPartsImprovementPage::ShowTicketButton() {
  if (!remouldTicketButton) return;
  if (auto* gray = remouldTicketButton->GetComponent<ChangeToGrayMaterial>()) gray->SetGray(!remouldTicketParam);
  if (auto* sprite = remouldTicketButton->GetComponent<Sprite>()) sprite->grey = !remouldTicketParam;
}

void MechaPartsImprovementPage::RefreshInformation(int mechaPartsID) {
  const PlayerData& data = PlayerData::Instance();
  const MechaPartsData& table = MechaPartsData::Instance();
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  curMechaPartsID = mechaPartsID;
  curMechaPartsGrade = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::Grade);
  curMechaPartsStarGrade = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::StarGrade);
  const int star = curMechaPartsStarGrade;
  ShowStarRow(infoStarGrade.get(), star);
  const bool top = star >= kMaxStar;
  if (!top) {
    curHaveMechaPlanCount = data.GetMechaPlanCount(curPartsID, curMechaID);
    curNeedMechaPlanCount = table.GetStarUpgradeNeedPropCount(mechaPartsID, star);
    int after = star + 1;
    if (remouldTicketParam && remouldTicketParam->remouldStarGrade > after)
      after = remouldTicketParam->remouldStarGrade;
    ShowStarRow(AftStarGrade.get(), after);
  }
  if (improvementContent) improvementContent->SetActive(!top);
  if (maxGradeTip) maxGradeTip->node()->SetActive(top);
  propertyList = DataManager::GetMechaPartsPropertyArr(curPartsID);
  if (mechaPartsIcon) mechaPartsIcon->SetSprite(table.GetUIIconName(mechaPartsID));
  if (titleNameLeftText) titleNameLeftText->SetText(table.GetName(mechaPartsID));
  if (ImprovementDescText) ImprovementDescText->SetText(table.GetMechaDesc(mechaPartsID));
  ShowStarRow(CurStarGrade.get(), star);
  if (needValueAndHaveValueText) {
    const char* colour = curHaveMechaPlanCount < curNeedMechaPlanCount ? "FF0000" : "8EFF85";
    needValueAndHaveValueText->SetText(
        fmt::format("<color=#{}>{}</color>/{}", colour, curHaveMechaPlanCount, curNeedMechaPlanCount));
  }
  if (mechaPlanIcon) mechaPlanIcon->SetSprite(table.GetMechaPlanIconName(mechaPartsID));
  const bool hint = DataManager::Instance().CanStarUpgrade(mechaPartsID);
  if (tipObj) tipObj->SetActive(hint);
  if (improvementTipObj) improvementTipObj->SetActive(hint);
  ShowTicketButton();
  const int mecha = curMechaID, part = curPartsID, grade = curMechaPartsGrade;
  const std::string spaces = "                ";
  FillStats(curPropertyValueTextList, propertyList, spaces,
            [&](MechaPropertyType type) { return StatValue(mecha, type, part, grade, star); });
  const int ticketStar = remouldTicketParam ? remouldTicketParam->remouldStarGrade : star + 1;
  FillStats(aftPropertyValueTextList, propertyList, spaces, [&](MechaPropertyType type) {
    return top ? std::string("满级") : StatValue(mecha, type, part, grade, ticketStar);
  });
}

void MechaPartsImprovementPage::SetDefaultTicket() {
  const PlayerData& data = PlayerData::Instance();
  const int kinds = PropData::Instance().GetPropIDListCount(PropType::Ticket, TicketType::MechaRemouldTicket);
  std::optional<RemouldTicketParam> candidate;
  for (int n = 1; n <= kinds; ++n) {
    const int id = PropertyTool::ConsitutePropID(PropType::Ticket, TicketType::MechaRemouldTicket, n);
    const int owned = data.GetPropCount(id);
    if (owned <= 0) continue;
    candidate = RemouldTicketParam{id, owned, n + 1};
  }
  if (candidate) SetImprovementTicketInfo(*candidate);
}

void MechaPartsImprovementPage::SetImprovementTicketInfo(const RemouldTicketParam& param) {
  remouldTicketParam = param;
  selectRemouldTicketID = param.propID;
  if (remouldTicketIcon) {
    remouldTicketIcon->SetSprite(PropData::Instance().GetIconName(param.propID));
    remouldTicketIcon->grey = false;
  }
}

void MechaPartsImprovementPage::ClearTicket() {
  if (remouldTicketIcon) {
    remouldTicketIcon->SetSprite("ticket_mecha_1");
    remouldTicketIcon->grey = true;
  }
  selectRemouldTicketID = 0;
  remouldTicketParam.reset();
  ShowTicketButton();
}

void MechaPartsImprovementPage::OnStarUpgradeClick() {
  PlayerData& data = PlayerData::Instance();
  if (curMechaPartsStarGrade >= kMaxStar) return;
  int use = 0;
  const int allPowerful = data.PropInfo().mechaPlan_AllPowerful;
  switch (rules::StarPlanRoute(curHaveMechaPlanCount, curNeedMechaPlanCount, allPowerful, use)) {
    case rules::PlanRoute::Enough:
      DOStarUpgrade();
      return;
    case rules::PlanRoute::Short: {
      TipsPanelParam param;
      param.tipStr = "突破材料不足,可前往商城-机甲召唤获得机甲设计图。\n或者使用改造券进行突破！";
      param.isShowClose = true;
      param.isShowCancle = true;
      param.confirmStr = "获得设计图";
      param.cancleStr = "使用改造券";
      param.confirmCallback = [] { dev_ui::OpenSummonShop(); };
      param.cancleCallback = [self = Ref<MechaPartsImprovementPage>(this)] {
        if (self) self->OnImprovementTicketClick();
      };
      dev_ui::Dialog(std::move(param));
      return;
    }
    case rules::PlanRoute::AllPowerful: {
      TipsPanelParam param;
      param.tipStr = fmt::format("当前拥有{}个机甲万能设计图,    可以抵用{}个{}。是否直接进行星阶突破？", allPowerful,
                                 use, MechaPartsData::Instance().GetName(curMechaPartsID));
      param.isShowClose = true;
      param.confirmStr = "确认突破";
      const int mecha = curMechaID, part = curPartsID, partId = curMechaPartsID;
      param.confirmCallback = [self = Ref<MechaPartsImprovementPage>(this), use, mecha, part, partId] {
        PlayerData& profile = PlayerData::Instance();
        // The counts may have changed while the dialog was open: judge them again.
        const int owned = profile.GetMechaPlanCount(part, mecha);
        const int need = MechaPartsData::Instance().GetStarUpgradeNeedPropCount(
            partId, profile.GetMechaPartsGrade(mecha, part, GradeType::StarGrade));
        if (!self || profile.PropInfo().mechaPlan_AllPowerful < use || owned + use < need) return;
        profile.PropInfo().mechaPlan_AllPowerful -= use;
        profile.SetMechaPlanCount(part, mecha, use);
        self->RefreshInformation(partId);
        self->DOStarUpgrade();
      };
      dev_ui::Dialog(std::move(param));
      return;
    }
  }
}

void MechaPartsImprovementPage::DOStarUpgrade() {
  PlayerData& data = PlayerData::Instance();
  const int mecha = curMechaID, part = curPartsID, partId = curMechaPartsID, need = curNeedMechaPlanCount;
  if (data.GetMechaPlanCount(part, mecha) < need) return;
  data.SetMechaPlanCount(part, mecha, -need);
  data.AddMechaPartsGrade(mecha, part, 1, GradeType::StarGrade);
  if (mechaPartsIcon)
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsStarUpgrade, mechaPartsIcon->node(), true,
                                                false);
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->RefreshInformation(partId);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  const int star = data.GetMechaPartsGrade(mecha, part, GradeType::StarGrade);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_MechaPartStarGrade,
                              {"Count", fmt::format("{}{}{}", mecha, part, star), "State", "设计图"});
}

void MechaPartsImprovementPage::OnUseTicketImprovementClick() {
  PlayerData& data = PlayerData::Instance();
  const int owned = selectRemouldTicketID == 0 ? 0 : data.GetPropCount(selectRemouldTicketID);
  const int ticketStar = remouldTicketParam ? remouldTicketParam->remouldStarGrade : 0;
  const int star = data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::StarGrade);
  switch (rules::RemouldTicketUse(remouldTicketParam ? selectRemouldTicketID : 0, owned, star, ticketStar)) {
    case rules::TicketUse::NoTicket:
      // A ticket sold meanwhile leaves no choice behind.
      if (remouldTicketParam) ClearTicket();
      dev_ui::Tip("请先选择改造突破券");
      return;
    case rules::TicketUse::StarTooHigh:
      dev_ui::Tip("你的部件星阶大于你所选择的突破券星阶，请重新选择");
      return;
    case rules::TicketUse::Use:
      break;
  }
  const int mecha = curMechaID, part = curPartsID, partId = curMechaPartsID, ticket = selectRemouldTicketID;
  data.SetPropCount(ticket, -1);
  data.AddMechaPartsGrade(mecha, part, ticketStar - star, GradeType::StarGrade);
  if (mechaPartsIcon)
    UIParticleController::Instance().PlayEffect(UIParticleType::MechaPartsStarUpgrade, mechaPartsIcon->node(), true,
                                                false);
  ClearTicket();
  RefreshInformation(partId);
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->RefreshInformation(partId);
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_MechaPartStarGrade,
                              {"Count", fmt::format("{}{}{}", mecha, part, ticketStar), "State", "改造劵"});
}

void MechaPartsImprovementPage::OnImprovementTicketClick() {
  if (RemouldTicketPanel::Instance) RemouldTicketPanel::Instance->InitData(curMechaPartsID);
  dev_ui::Open(PanelType::RemouldTicketPanel, PanelPopUpState::PopUp);
}

void MechaPartsImprovementPage::OnAllPowerfulPlanExchangeClick() {
  dev_ui::Open(PanelType::AllPowerfulPlanExchangePanel, PanelPopUpState::PopUp);
  if (AllPowerfulPlanExchangePanel::Instance) AllPowerfulPlanExchangePanel::Instance->InitData(curMechaPartsID);
}

void MechaPartsImprovementPage::MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int) {
  RefreshInformation(mecha_rules::PartId(mechaID, partsID));
}

void MechaPartsImprovementPage::MechaFightValueChangeValue(int) {
  CountUp(fightValueText, this, FightValue(curMechaID));
}

// ---- The panel.

void MechaPartsUpgradePanel::Init() {
  BasePanel::Init();
  Instance = this;
  const bool loaded = PlayerData::Instance().IsLoaded();
  curMechaID = loaded ? PlayerData::Instance().CurrentMechaID() : 1;
  if (mechaPartsUpgradePage) mechaPartsUpgradePage->Init(curMechaID);
  if (mechaPartsImprovementPage) mechaPartsImprovementPage->Init(curMechaID);
  tabDict.clear();
  for (int index = 0; index < 2; ++index) {
    const auto type = static_cast<MechaPartsUpgradePanelType>(index);
    Node* tabNode = tabContainer ? tabContainer->Find(std::string(EnumName(type)) + "TabItem") : nullptr;
    auto* tab = tabNode ? tabNode->GetComponent<TabItem>() : nullptr;
    if (!tab) continue;
    tab->SetTabIndex(index, this);
    tab->SetTabState(false);
    tabDict[type] = tab;
  }
  if (loaded) {
    partItems = BuildPartsRow(*this, mechaPartsItemContainer.get(), curMechaID);
    SetMechaPartsState(curMechaID);
  }
  curMechaPartsUpgradePanelType = MechaPartsUpgradePanelType::Upgrade;
  if (auto it = tabDict.find(curMechaPartsUpgradePanelType); it != tabDict.end()) it->second->SetTabState(true);
  if (contentTrans) contentTrans->SetLocalPosition(kBottomHidePos);
  if (mechaPartsItemContainer) mechaPartsItemContainer->Parent()->SetLocalPosition(kLeftHidePos + kRowOffset);
}

void MechaPartsUpgradePanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void MechaPartsUpgradePanel::Show() {
  BasePanel::Show();
  if (mechaPartsUpgradePage) mechaPartsUpgradePage->Show();
  if (mechaPartsImprovementPage) mechaPartsImprovementPage->Show();
  if (mechaPartsItemContainer) Slide(mechaPartsItemContainer->Parent(), kRowOffset);
  Slide(contentTrans.get(), Vec3(0));
}

void MechaPartsUpgradePanel::Hide() {
  BasePanel::Hide();
  if (mechaPartsItemContainer) Slide(mechaPartsItemContainer->Parent(), kLeftHidePos + kRowOffset);
  Slide(contentTrans.get(), kBottomHidePos);
}

void MechaPartsUpgradePanel::OnResume() {
  BasePanel::OnResume();
  if (curMechaPartsID != 0) RefreshInformation(curMechaPartsID);
}

void MechaPartsUpgradePanel::InitData(int mechaPartsID) {
  if (mechaPartsUpgradePage) mechaPartsUpgradePage->RefreshInformation(mechaPartsID);
  if (mechaPartsImprovementPage) mechaPartsImprovementPage->InitData(mechaPartsID);
  RefreshInformation(mechaPartsID);
  ChangeTab(tabIndex);
}

void MechaPartsUpgradePanel::RefreshInformation(int mechaPartsID) {
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  curMechaPartsID = mechaPartsID;
  SetMechaPartsState(curMechaID);
  SetSelectIconPos(curPartsID);
}

void MechaPartsUpgradePanel::SetMechaPartsState(int mechaID) {
  if (!mechaPartsItemContainer) return;
  const PlayerData& data = PlayerData::Instance();
  for (int i = 0; i < mechaPartsItemContainer->ChildCount() && i < 5; ++i) {
    Node* slot = mechaPartsItemContainer->Child(i);
    const bool owned = data.GetMechaPartsGrade(mechaID, i + 1, GradeType::StarGrade) > 0;
    if (Node* icon = slot->Find("MechaPartsIcon")) icon->SetActive(owned);
    if (Node* icon = slot->Find("UnEquipIcon")) icon->SetActive(!owned);
    if (auto* item = slot->GetComponent<MechaPartsItem>()) item->Init(mecha_rules::PartId(curMechaID, i + 1), owned);
  }
}

void MechaPartsUpgradePanel::SetSelectIconPos(int partsID) {
  if (!selectIcon || !mechaPartsItemContainer || partsID < 1 || partsID > mechaPartsItemContainer->ChildCount()) return;
  selectIcon->SetParent(mechaPartsItemContainer->Child(partsID - 1), false);
  selectIcon->SetLocalPosition(Vec3(0));
  selectIcon->SetActive(true);
}

void MechaPartsUpgradePanel::SetCurMechaPartsUpgradePanelType(MechaPartsUpgradePanelType type) {
  if (type == curMechaPartsUpgradePanelType) return;
  if (auto it = tabDict.find(curMechaPartsUpgradePanelType); it != tabDict.end()) it->second->SetTabState(false);
  curMechaPartsUpgradePanelType = type;
  if (auto it = tabDict.find(curMechaPartsUpgradePanelType); it != tabDict.end()) it->second->SetTabState(true);
}

void MechaPartsUpgradePanel::ChangeTab(int index) {
  BasePanel::ChangeTab(index);
  if (index < 0 || index > 1) return;
  tabIndex = index;
  SetCurMechaPartsUpgradePanelType(static_cast<MechaPartsUpgradePanelType>(index));
  const bool levelTab = curMechaPartsUpgradePanelType == MechaPartsUpgradePanelType::Upgrade;
  if (mechaPartsUpgradePage) {
    mechaPartsUpgradePage->node()->SetActive(levelTab);
    if (levelTab) mechaPartsUpgradePage->Show();
  }
  if (mechaPartsImprovementPage) {
    mechaPartsImprovementPage->node()->SetActive(!levelTab);
    if (!levelTab) mechaPartsImprovementPage->Show();
  }
}

void MechaPartsUpgradePanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
