/*
 * Builds mecha parts from plans through a row of part slots, a screen that takes the plans, and a
 * pop-up that confirms the build. A touched slot picks the screen to open from its built state and
 * the mecha's star, and hands over the part through InitData. That call stores the ids and the
 * needed count that OnCompoundClick spends by, so it must come before a build. Closing the pop-up
 * calls InitData once more, now as built.
 */
#include "game/screens/development/mecha_parts_compound_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/mecha_panel.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/mecha_rules.h"
#include "game/ui/ui_effects.h"

namespace zenth {
namespace {

constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kRightHidePos{900, 0, 0};

using dev_ui::Slide;

void SwitchBuiltLook(Node* slot, bool built) {
  if (Node* icon = slot->Find("MechaPartsIcon")) icon->SetActive(built);
  if (Node* icon = slot->Find("UnEquipIcon")) icon->SetActive(!built);
}

}  // namespace

// Slot order is a rule here: child 0 is part 1, and SetMechaPartsState and SetSelectIconPos find a
// part by its place. Every slot starts as not built until SetMechaPartsState gives it its real
// state. A failed load ends the row early, so it can hold fewer than five.
std::vector<Ref<MechaPartsItem>> BuildPartsRow(BasePanel& panel, Node* container, int mechaID) {
  std::vector<Ref<MechaPartsItem>> row;
  for (int part = 1; part <= 5; ++part) {
    Node* itemNode = ResourcesManager::Instance().LoadUIItem("MechaPartsItem");
    if (!itemNode) break;
    itemNode->SetParent(container ? container : panel.node(), false);
    itemNode->SetLayerDeep(panel.node()->layer);
    if (auto* sorter = panel.node()->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(itemNode);
    itemNode->name = fmt::format("Part{}", part);
    auto* item = itemNode->GetComponent<MechaPartsItem>();
    if (!item) continue;
    item->Init(mecha_rules::PartId(mechaID, part), false);
    row.push_back(item);
  }
  if (container) {
    if (auto* grid = container->GetComponent<Grid>()) grid->ApplySortEffect();
  }
  return row;
}

// ---- The part slot.

void MechaPartsItem::Init(int mechaPartsID, bool isEquip) {
  const PlayerData& data = PlayerData::Instance();
  const MechaPartsData& table = MechaPartsData::Instance();
  const DataManager& manager = DataManager::Instance();
  MechaPartsParam& param = mechaPartsParam;
  param.id = mechaPartsID;
  // The caller says whether the part is built; the grade read below does not correct it.
  param.isEquip = isEquip;
  param.curPlanCount = data.GetMechaPlanCount(mechaPartsID);
  param.compoundNeedPlanCount = table.GetStarUpgradeNeedPropCount(mechaPartsID, 0);
  // The last digit is the part and the rest the mecha: id 123 gives mecha 123 / 10 = 12 and part
  // 123 % 10 = 3.
  param.grade = data.GetMechaPartsGrade(mechaPartsID / 10, mechaPartsID % 10, GradeType::Grade);
  param.starGrade = data.GetMechaPartsGrade(mechaPartsID / 10, mechaPartsID % 10, GradeType::StarGrade);
  param.canImprovement = manager.CanStarUpgrade(mechaPartsID) || manager.CanMecharPartUpGrade(mechaPartsID);
  if (unEquipIcon) unEquipIcon->SetSprite(table.GetUnEquipIconName(mechaPartsID));
  if (mechaPartsIcon) mechaPartsIcon->SetSprite(table.GetUIIconName(mechaPartsID));
  if (MechaPartsGradeText) MechaPartsGradeText->SetText(fmt::format("{}级", param.grade));
  if (starGrade) {
    ShowStarRow(starGrade.get(), param.starGrade);
    starGrade->SetActive(param.starGrade > 0);
  }
  if (canCompoundIcon) canCompoundIcon->SetActive(param.canImprovement);
}

// An unbuilt part goes to the build screen, which is simply given the new part if it is already on
// top. A built one goes to the upgrade screen if its mecha has a star, otherwise to the build
// screen in its built look. An open screen is closed before its counterpart opens, so the two do
// not pile up.
void MechaPartsItem::OnItemClick() {
  BaseItem::OnItemClick();
  const int id = mechaPartsParam.id;
  curMechaID = id / 10;
  // Despite its name, this is the star of the mecha itself; 0 means it has not been obtained.
  const int partsStar = PlayerData::Instance().GetMechaGrade(curMechaID, GradeType::StarGrade);
  const PanelType top = dev_ui::Top();
  auto* compound = MechaPartsCompoundPanel::Instance.get();
  if (!mechaPartsParam.isEquip) {
    if (top == PanelType::MechaPartsCompoundPanel) {
      if (compound) compound->InitData(id, false);
    } else {
      if (top == PanelType::MechaPartsUpgradePanel) dev_ui::Close();
      // Filled before opening, because Show refreshes whatever part the panel holds at that
      // moment.
      if (compound) compound->InitData(id, false);
      dev_ui::Open(PanelType::MechaPartsCompoundPanel, PanelPopUpState::UnPopUp);
    }
  } else if (top != PanelType::MechaPartsUpgradePanel) {
    if (top == PanelType::MechaPartsCompoundPanel) dev_ui::Close();
    if (partsStar > 0) {
      dev_ui::Open(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
    } else {
      dev_ui::Open(PanelType::MechaPartsCompoundPanel, PanelPopUpState::UnPopUp);
      if (compound) compound->InitData(id, true);
    }
  }
  if (MechaPartsUpgradePanel::Instance) MechaPartsUpgradePanel::Instance->InitData(id);
}

// ---- The compound screen.

void MechaPartsCompoundPanel::Init() {
  BasePanel::Init();
  Instance = this;
  if (PlayerData::Instance().IsLoaded()) {
    curMechaID = PlayerData::Instance().CurrentMechaID();
    MechaPartsItemList = BuildPartsRow(*this, mechaPartsItemContainer.get(), curMechaID);
  }
  if (leftContent) leftContent->SetLocalPosition(kLeftHidePos);
  if (rightContent) rightContent->SetLocalPosition(kRightHidePos);
}

void MechaPartsCompoundPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void MechaPartsCompoundPanel::Show() {
  BasePanel::Show();
  Slide(leftContent.get(), Vec3(0));
  Slide(rightContent.get(), Vec3(0));
  // Plans may have come in meanwhile (the shortage tip leads to the shop): count them again.
  if (curMechaPartsID != 0 && PlayerData::Instance().IsLoaded()) RefreshInformation(curMechaPartsID);
}

void MechaPartsCompoundPanel::Hide() {
  BasePanel::Hide();
  Slide(leftContent.get(), kLeftHidePos);
  Slide(rightContent.get(), kRightHidePos);
}

// A locked part is one already built: the build block gives way to the built tip and the
// information block moves from x 372 to 0. The ids are stored before RefreshInformation, which
// reads mecha and part from the members as well as from its argument.
void MechaPartsCompoundPanel::InitData(int mechaPartsID, bool lock) {
  MechaPartsItemList.clear();
  if (mechaPartsItemContainer) {
    for (int i = 0; i < mechaPartsItemContainer->ChildCount(); ++i) {
      if (auto* item = mechaPartsItemContainer->Child(i)->GetComponent<MechaPartsItem>())
        MechaPartsItemList.push_back(item);
    }
  }
  isLock = lock;
  curMechaID = mechaPartsID / 10;
  curPartsID = mechaPartsID % 10;
  curMechaPartsID = mechaPartsID;
  RefreshInformation(mechaPartsID);
  if (informationPage) informationPage->SetLocalPosition(isLock ? Vec3(0, -41, 0) : Vec3(372, -41, 0));
  if (compoundPage) compoundPage->SetActive(!isLock);
  if (builtTip) builtTip->SetActive(isLock);
}

// The argument must name the same part as curMechaID and curPartsID: texts, icons and plan counts
// come from the argument, stats and the selection from the members.
void MechaPartsCompoundPanel::RefreshInformation(int mechaPartsID) {
  const PlayerData& data = PlayerData::Instance();
  const MechaPartsData& table = MechaPartsData::Instance();
  SetMechaPartsState(curMechaID);
  curHaveMechaPlanCount = data.GetMechaPlanCount(mechaPartsID);
  curNeedMechaPlanCount = table.GetStarUpgradeNeedPropCount(mechaPartsID, 0);
  if (mechaPartsNameText) mechaPartsNameText->SetText(table.GetName(mechaPartsID));
  if (mechaPartsDescText) mechaPartsDescText->SetText(table.GetMechaDesc(mechaPartsID));
  if (mechaPlanIcon) mechaPlanIcon->SetSprite(table.GetMechaPlanIconName(mechaPartsID));
  if (mechaPartsIcon) mechaPartsIcon->SetSprite(table.GetUIIconName(mechaPartsID));
  if (haveCountAndNeedCount)
    haveCountAndNeedCount->SetText(fmt::format("{}/{}", curHaveMechaPlanCount, curNeedMechaPlanCount));
  SetSelectIconPos(curPartsID);
  propertyList = DataManager::GetMechaPartsPropertyArr(curPartsID);
  for (size_t i = 0; i < aftPropertyTextList.size(); ++i) {
    Text* text = aftPropertyTextList[i].get();
    if (!text) continue;
    // The stats depend on the part number, so rows beyond the list are hidden instead of keeping
    // the previous part's text.
    text->node()->SetActive(i < propertyList.size());
    if (i >= propertyList.size()) continue;
    // What the part brings once built and its mecha obtained: level 1 at least, the next star.
    const PlayerData& profile = PlayerData::Instance();
    // An unbuilt part at grade 0 and star 0 is valued at grade 1 and star 1; one at grade 4 and
    // star 2 at grade 4 and star 3.
    const int grade = std::max(profile.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::Grade), 1);
    const int star = profile.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::StarGrade) + 1;
    const float value =
        DataManager::Instance().GetMechaPartsPropertyValue(curMechaID, propertyList[i], curPartsID, grade, star);
    text->SetText(fmt::format("{}                 {}", DataManager::GetPropertyChinese(propertyList[i]),
                              mecha_rules::StatText(value, 0)));
  }
}

// The icons and the slot's isEquip take the same built value, so what a slot shows agrees with
// where OnItemClick leads.
void MechaPartsCompoundPanel::SetMechaPartsState(int currentID) {
  if (!mechaPartsItemContainer) return;
  const PlayerData& data = PlayerData::Instance();
  for (int i = 0; i < mechaPartsItemContainer->ChildCount() && i < 5; ++i) {
    Node* slot = mechaPartsItemContainer->Child(i);
    const bool built = data.GetMechaPartsGrade(currentID, i + 1, GradeType::Grade) > 0;
    SwitchBuiltLook(slot, built);
    if (auto* item = slot->GetComponent<MechaPartsItem>()) item->Init(mecha_rules::PartId(currentID, i + 1), built);
  }
}

// Parts count from 1 and children from 0, so part 3 takes child 2. A part with no slot leaves the
// frame where it was.
void MechaPartsCompoundPanel::SetSelectIconPos(int partsID) {
  if (!selectIcon || !mechaPartsItemContainer || partsID < 1 || partsID > mechaPartsItemContainer->ChildCount()) return;
  selectIcon->SetParent(mechaPartsItemContainer->Child(partsID - 1), false);
  selectIcon->SetLocalPosition(Vec3(0));
  selectIcon->SetActive(true);
}

void MechaPartsCompoundPanel::OnCompoundClick() {
  PlayerData& data = PlayerData::Instance();
  // A built part shows no build block; a stale touch must not build it twice.
  if (isLock || data.GetMechaPartsGrade(curMechaID, curPartsID, GradeType::Grade) > 0) return;
  // Read anew, because the count may have changed since the screen was drawn. Exactly enough
  // passes: 30 of 30 builds, while 29 of 30 opens the tip and spends nothing.
  curHaveMechaPlanCount = data.GetMechaPlanCount(curMechaPartsID);
  if (curHaveMechaPlanCount < curNeedMechaPlanCount) {
    TipsPanelParam param;
    param.tipStr =
        fmt::format("{}碎片不足， 请前往[商城-机甲召唤]获取碎片", MechaPartsData::Instance().GetName(curMechaPartsID));
    param.isShowClose = true;
    param.confirmStr = "召唤机甲";
    param.confirmCallback = [] { dev_ui::OpenSummonShop(); };
    dev_ui::Dialog(std::move(param));
    return;
  }
  // The cost goes in as a negative amount. This call takes the part before the mecha, the next one
  // the mecha first. Plans go before the grade is added, so whatever reacts to the new grade finds
  // them already spent.
  data.SetMechaPlanCount(curPartsID, curMechaID, -curNeedMechaPlanCount);
  data.AddMechaPartsGrade(curMechaID, curPartsID, 1, GradeType::Grade);
  // Filled before it opens, so the pop-up does not appear with an earlier part. Until it closes,
  // the build block stays behind it and the grade check above turns away a second touch.
  if (CompoundSuccessPanel::Instance) CompoundSuccessPanel::Instance->InitData(curMechaPartsID);
  dev_ui::Open(PanelType::CompoundSuccessPanel, PanelPopUpState::PopUp);
  if (MechaPanel::Instance) MechaPanel::Instance->SortMechaItem();
  AudioManager::Instance().PlaySound(SoundName::LevelUp_Mecha);
}

void MechaPartsCompoundPanel::OnCloseButtonClick() { dev_ui::Close(); }

// ---- The success pop-up.

void CompoundSuccessPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void CompoundSuccessPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void CompoundSuccessPanel::InitData(int mechaPartsID) {
  curMechaPartsID = mechaPartsID;
  if (mechaPartsIcon) mechaPartsIcon->SetSprite(MechaPartsData::Instance().GetUIIconName(mechaPartsID));
  if (partNameText) partNameText->SetText(MechaPartsData::Instance().GetName(mechaPartsID));
}

void CompoundSuccessPanel::Show() {
  BasePanel::Show();
  if (content) {
    // An earlier tween still running could overwrite the starting scale of 1.5, so it is killed
    // first. OutBack carries the content slightly past 1 before it settles there.
    Tweens::Kill(content.get());
    content->SetLocalScale(Vec3(1.5f, 1.5f, 1));
    Tween::Scale(content.get(), Vec3(1), Util::kUIAnimTime).SetEase(Ease::OutBack);
  }
  if (titleTrans)
    UIParticleController::Instance().PlayEffect(UIParticleType::CompoundSuccess, titleTrans.get(), true, false);
}

// Once the pop-up is closed, the build screen is told that its part is built, which removes the
// build block and redraws the slots.
void CompoundSuccessPanel::ScreenOnClick() {
  dev_ui::Close();
  if (MechaPartsCompoundPanel::Instance) MechaPartsCompoundPanel::Instance->InitData(curMechaPartsID, true);
}

}  // namespace zenth
