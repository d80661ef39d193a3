/*
 * Builds one list entry per mecha, filters and orders the entries by tab, and keeps a summary of
 * one mecha beside them. A touched entry sets the profile's current mecha, and the panel answers
 * the profile's change events by moving the frame and redrawing the summary. Sorting ends by
 * selecting the current entry again, and selecting refreshes the summary and the entries.
 * RefreshMechaInformationShow must therefore not sort, or the calls would never end. The shown id
 * and the last owned id are static, so they outlive the panel.
 */
#include "game/screens/development/mecha_panel.h"
#include "game/screens/development/development_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "game/core/audio_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/chips/equip_chip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// Init parks the side blocks at these offsets so that Show can slide them in, and Hide sends them
// back. The bottom block only uses its offset as the start of its entrance.
constexpr Vec3 kLeftHidePos{-900, 0, 0};
constexpr Vec3 kRightHidePos{900, 0, 0};
constexpr Vec3 kBottomHidePos{0, -500, 0};

// The ids arrive as strings and std::stoi throws on one that does not begin with a number, so the
// table must hold numeric ids.
std::vector<int> MechaIds() {
  std::vector<int> ids;
  for (const std::string& id : MechaData::Instance().GetIDList()) ids.push_back(std::stoi(id));
  return ids;
}

// The kit's frame of a quality.
std::string QualityFrame(QualityType quality) { return fmt::format("quality_{}", ToInt(quality)); }

using dev_ui::Slide;

}  // namespace

// Sets all five stars, not just the lit ones, so a reused row loses the stars of the mecha shown
// before: with 3, Star1 to Star3 turn on, Star4 and Star5 off. A value above 5 lights the whole
// row.
void ShowStarRow(Node* row, int stars) {
  if (!row) return;
  for (int i = 1; i <= 5; ++i) {
    Node* star = row->Find(fmt::format("Star{}", i));
    if (!star) continue;
    if (auto* sprite = star->GetComponent<Sprite>()) sprite->SetSprite(i <= stars ? "star_on" : "star_off");
  }
}

// ---- The list.

void MechaPanel::Init() {
  BasePanel::Init();
  Instance = this;
  curMechaPanelType = MechaPanelType::AllProperty;
  dev_ui::BindTabs(tabContainer.get(), this, 4, curMechaPanelType, tabDict);
  // The laid-out position has to be read before Show first moves the block, since Show animates
  // back to it.
  if (bottomContent) bottomContentPos = bottomContent->LocalPosition();
  if (leftContent) leftContent->SetLocalPosition(kLeftHidePos);
  if (rightContent) rightContent->SetLocalPosition(kRightHidePos);
  if (!PlayerData::Instance().IsLoaded()) return;
  PlayerData& data = PlayerData::Instance();
  curMechaID = preUnlockMechaID = data.CurrentMechaID();
  allMechaItemList.clear();
  mechaItemScriptList.clear();
  unSelectMechaItemList.clear();
  float x = kFirstCellX;
  for (int id : MechaIds()) {
    Node* itemNode = ResourcesManager::Instance().LoadUIItem("MechaItem");
    if (!itemNode) break;
    itemNode->SetParent(itemContainer ? itemContainer.get() : node(), false);
    itemNode->SetLayerDeep(node()->layer);
    if (auto* sorter = node()->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(itemNode);
    itemNode->SetLocalPosition(Vec3(x, -10, 0));
    x += kCellWidth;
    auto* item = itemNode->GetComponent<MechaItem>();
    if (!item) continue;
    itemNode->name = fmt::format("Mecha{}", id);
    item->Init(id);
    allMechaItemList.push_back(item);
    mechaItemScriptList.push_back(item);
    if (id == curMechaID) SelectMechaItem(item);
  }
  SortMechaItem();
  RefreshMechaInformationShow(curMechaID);
  // Removing first keeps a repeated Init from leaving two handlers per event, which would refresh
  // twice for each change.
  data.CurrentMechaIdChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaStarGradeChangeEvent.RemoveAll(this);
  data.CurrentMechaIdChangeEvent.Add(this, &MechaPanel::CurrentMechaIdChangeEvent);
  data.MechaPartsGradeChangeEvent.Add(this, &MechaPanel::MechaPartsGradeChangeEvent);
  data.MechaStarGradeChangeEvent.Add(this, &MechaPanel::MechaStarGradeChangeEvent);
}

// Instance is cleared only while it still names this panel, so a newer one that has taken its
// place stays registered.
void MechaPanel::OnDestroy() {
  PlayerData& data = PlayerData::Instance();
  data.CurrentMechaIdChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaStarGradeChangeEvent.RemoveAll(this);
  if (Instance.get() == this) Instance = nullptr;
}

// curMechaID returns to the profile's current mecha, as a star change of another one may have
// moved it. The refreshes come before the sort because the order is computed from the grades and
// locks stored in the entries.
void MechaPanel::Show() {
  BasePanel::Show();
  if (!PlayerData::Instance().IsLoaded()) return;
  curMechaID = PlayerData::Instance().CurrentMechaID();
  SelectMechaItemByID(curMechaID);
  RefreshMechaInformationShow(curMechaID);
  SortMechaItem();
  Slide(leftContent.get(), Vec3(0));
  Slide(rightContent.get(), Vec3(0));
  if (bottomContent) Util::MoveFromAnimation(bottomContent.get(), kBottomHidePos, bottomContentPos);
}

void MechaPanel::Hide() {
  BasePanel::Hide();
  Slide(leftContent.get(), kLeftHidePos);
  Slide(rightContent.get(), kRightHidePos);
}

// Indices outside 0 to 3 stop after the base call. The old tab is switched off before the current
// type is overwritten, because that value is the key to find it. Choosing the open tab again still
// sorts.
void MechaPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  if (tabIndex < 0 || tabIndex > 3) return;
  const auto type = static_cast<MechaPanelType>(tabIndex);
  if (type != curMechaPanelType) {
    if (auto it = tabDict.find(curMechaPanelType); it != tabDict.end() && it->second) it->second->SetTabState(false);
    curMechaPanelType = type;
    if (auto it = tabDict.find(curMechaPanelType); it != tabDict.end() && it->second) it->second->SetTabState(true);
  }
  SortMechaItem();
}

void MechaPanel::SortMechaItem() {
  // Entries move between the two lists and are never rebuilt: a profile event may be raising while this runs.
  std::vector<Ref<MechaItem>> shown, hidden;
  // Walks the full list, in table order, rather than the shown one, so entries hidden by the last
  // tab can come back.
  for (const Ref<MechaItem>& item : allMechaItemList) {
    if (!item) continue;
    const bool show = mecha_rules::TabShows(curMechaPanelType, item->mechaItemParam.MechaKindType);
    item->node()->SetParent(show ? itemContainer.get() : unSelectItemPool ? unSelectItemPool.get() : node(), false);
    item->node()->SetActive(show);
    (show ? shown : hidden).push_back(item);
  }
  // A negative result puts a first. The stable sort leaves mechas that compare equal in table
  // order, so they do not swap places from one sort to the next.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Ref<MechaItem>& a, const Ref<MechaItem>& b) { return SortByMechaItem(*a, *b) < 0; });
  mechaItemScriptList = std::move(shown);
  unSelectMechaItemList = std::move(hidden);
  PlaceEntries();
}

// The first entry sits at -825 and the third at -825 + 2 * 300 = -225. If the tab hides the
// current mecha, no entry matches below and the frame stays on the hidden one.
void MechaPanel::PlaceEntries() {
  for (size_t i = 0; i < mechaItemScriptList.size(); ++i)
    mechaItemScriptList[i]->node()->SetLocalPosition(Vec3(kFirstCellX + kCellWidth * static_cast<float>(i), -10, 0));
  if (scrollableArea) {
    scrollableArea->SetContentLength(
        mecha_rules::ContentLength(curMechaPanelType, static_cast<int>(mechaItemScriptList.size()), kCellWidth));
  }
  // The frame follows its entry when the order changes.
  for (const Ref<MechaItem>& item : mechaItemScriptList) {
    if (item->mechaItemParam.id == curMechaID) SelectMechaItem(item.get());
  }
}

int MechaPanel::SortByMechaItem(const MechaItem& a1, const MechaItem& a2) {
  return mecha_rules::CompareMechaItems(a1.mechaItemParam, a2.mechaItemParam);
}

// The summary is refreshed even when there is no frame to move. Hanging the frame under the entry
// at zero offset makes it travel, and hide, with that entry.
void MechaPanel::SelectMechaItem(MechaItem* item) {
  if (!item) return;
  RefreshMechaInformationShow(item->mechaItemParam.id);
  if (!selectEffect) return;
  selectEffect->SetParent(item->node(), false);
  selectEffect->SetLocalPosition(Vec3(0));
  selectEffect->SetActive(true);
}

void MechaPanel::SelectMechaItemByID(int mechaId) {
  for (const Ref<MechaItem>& item : allMechaItemList) {
    if (item && item->mechaItemParam.id == mechaId) {
      SelectMechaItem(item.get());
      return;
    }
  }
}

// Makes the mecha curMechaID without changing the profile's current one, and ends by refreshing
// every entry, so one call brings the whole list up to date.
void MechaPanel::RefreshMechaInformationShow(int id) {
  PlayerData& data = PlayerData::Instance();
  const MechaData& table = MechaData::Instance();
  curMechaID = id;
  if (mechaNameText) mechaNameText->SetText(table.GetName(id));
  if (qualityBar) qualityBar->color = DataManager::GetQualityColor(table.GetQualityType(id));
  if (mechaPropertyText) mechaPropertyText->SetText(mecha_rules::PropertyText(table.GetMechaKindType(id)));
  const auto record = data.GetMechaGradeInfo(id);
  ShowStarRow(starGradeObj.get(), record ? record->starGrade : 0);
  if (mechaFightValueText)
    mechaFightValueText->SetText(std::to_string(DataManager::Instance().GetMechaProperty(id).GetFightValue()));
  if (mechaGradeValueText) mechaGradeValueText->SetText(std::to_string(data.GetMechaGrade(id, GradeType::Grade)));
  if (mechaInfo) {
    // One Show can come through here several times, so the running tween is killed before a new
    // flip starts on the same scale. The callback checks its captured reference, since the node
    // may be gone by then.
    Tweens::Kill(mechaInfo.get());
    Tween::ScaleX(mechaInfo.get(), 0, 0.1f).OnComplete([info = mechaInfo] {
      if (info) Tween::ScaleX(info.get(), 1, 0.1f);
    });
  }
  if (fightValueInfo) {
    Tweens::Kill(fightValueInfo.get());
    Tween::ScaleY(fightValueInfo.get(), 0, 0.1f).OnComplete([info = fightValueInfo] {
      if (info) Tween::ScaleY(info.get(), 1, 0.1f);
    });
  }
  // An owned mecha is remembered as the fallback for CheckMechaUnLock. For any other, question
  // marks replace the numbers written above, so this has to come after them.
  if (data.MechaIsUnLock(id)) {
    preUnlockMechaID = id;
  } else {
    if (mechaFightValueText) mechaFightValueText->SetText("????");
    if (mechaGradeValueText) mechaGradeValueText->SetText("???");
  }
  for (const Ref<MechaItem>& item : allMechaItemList) {
    if (!item) continue;
    if (item->mechaItemParam.id == curMechaID && improvementTip) improvementTip->SetActive(item->CanImprovemtState());
    item->RefreshInformation(item->mechaItemParam.id);
  }
}

// A result of 0 leaves everything as it is. Otherwise both statics and the profile get the same
// id, so they cannot disagree. No entry is touched, so this works before the panel exists.
void MechaPanel::CheckMechaUnLock() {
  PlayerData& data = PlayerData::Instance();
  const int fallback = mecha_rules::FallbackMecha(data.CurrentMechaID(), preUnlockMechaID, MechaIds(),
                                                  [&data](int id) { return data.MechaIsUnLock(id); });
  if (fallback == 0) return;
  preUnlockMechaID = fallback;
  data.SetCurrentMechaID(fallback);
  curMechaID = fallback;
}

bool MechaPanel::GetCanImprovemtState() {
  if (!Instance) return false;
  for (const Ref<MechaItem>& item : Instance->allMechaItemList) {
    if (item && item->CanImprovemtState()) return true;
  }
  return false;
}

// Looks among the shown entries only: a mecha the tab hides moves neither frame nor summary until
// Show selects it from the full list.
void MechaPanel::CurrentMechaIdChangeEvent(int id) {
  for (const Ref<MechaItem>& item : mechaItemScriptList) {
    if (item && item->mechaItemParam.id == id) {
      SelectMechaItem(item.get());
      return;
    }
  }
}

void MechaPanel::MechaPartsGradeChangeEvent(int, int, int) {
  RefreshMechaInformationShow(PlayerData::Instance().CurrentMechaID());
}

// The mecha whose star changed takes over the summary, even if another one was shown.
void MechaPanel::MechaStarGradeChangeEvent(int mechaID, int) { RefreshMechaInformationShow(mechaID); }

void MechaPanel::OnModelButtonClick() {
  CollectInfoEvent::SendEvent(CollectEventType::Ui_SpecificMecha, {"State", std::to_string(curMechaID)});
  if (UIManager::Instance && UIManager::Instance->GetPanel(PanelType::MechaContentPanel))
    UIManager::Instance->ShowPanel(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
}

void MechaPanel::OnCloseButtonClick() {
  if (UIManager::Instance) UIManager::Instance->HidePanel();
}

// ---- One entry.

void MechaItem::Init(int id) {
  RefreshInformation(id);
  if (subscribed) return;
  subscribed = true;
  PlayerData& data = PlayerData::Instance();
  data.MechaPartsGradeChangeEvent.Add(this, &MechaItem::MechaPartsGradeChangeEvent);
  data.MechaStarGradeChangeEvent.Add(this, &MechaItem::MechaStarGradeChangeEvent);
}

void MechaItem::OnDestroy() {
  if (!subscribed) return;
  PlayerData::Instance().MechaPartsGradeChangeEvent.RemoveAll(this);
  PlayerData::Instance().MechaStarGradeChangeEvent.RemoveAll(this);
}

// The part list is rebuilt before anything is judged, because CanUnLock and CanImprovemtState both
// read it. A part counts as built from grade 1, and a mecha stays locked while it has no star.
// With grades 2, 0, 1, 5 and 0, three parts are built: the bar fills to 0.6 and the text reads
// 3/5.
void MechaItem::RefreshInformation(int id) {
  PlayerData& data = PlayerData::Instance();
  const MechaData& table = MechaData::Instance();
  const MechaPartsData& parts = MechaPartsData::Instance();
  const DataManager& manager = DataManager::Instance();
  mechaItemParam.id = id;
  mechaItemParam.grade = data.GetMechaGrade(id, GradeType::Grade);
  const auto record = data.GetMechaGradeInfo(id);
  mechaItemParam.starGrade = record ? record->starGrade : 0;
  mechaItemParam.qualityType = table.GetQualityType(id);
  mechaItemParam.MechaKindType = table.GetMechaKindType(id);
  mechaItemParam.mechaName = table.GetName(id);
  mechaPartsParamList.clear();
  int built = 0;
  for (int part = 1; part <= 5; ++part) {
    MechaPartsParam param;
    param.id = mecha_rules::PartId(id, part);
    param.curPlanCount = data.GetMechaPlanCount(param.id);
    param.compoundNeedPlanCount = parts.GetStarUpgradeNeedPropCount(param.id, 0);
    param.grade = data.GetMechaPartsGrade(id, part, GradeType::Grade);
    param.starGrade = data.GetMechaPartsGrade(id, part, GradeType::StarGrade);
    param.isEquip = param.grade > 0;
    param.canImprovement = manager.CanStarUpgrade(param.id) || manager.CanMecharPartUpGrade(param.id);
    if (param.grade > 0) ++built;
    mechaPartsParamList.push_back(param);
  }
  mechaItemParam.isLock = mechaItemParam.starGrade <= 0;
  mechaItemParam.canUnLock = mecha_rules::CanUnLock(mechaItemParam.starGrade, mechaPartsParamList);
  if (mechaIcon) {
    mechaIcon->SetSprite(table.GetUIIconName(id));
    mechaIcon->grey = mechaItemParam.isLock;
  }
  if (mechaNameText) mechaNameText->SetText(mechaItemParam.mechaName);
  if (gradeText) {
    gradeText->node()->SetActive(!mechaItemParam.isLock);
    gradeText->SetText(fmt::format("{}级", mechaItemParam.grade));
  }
  if (starGradeObj) {
    starGradeObj->SetActive(!mechaItemParam.isLock);
    ShowStarRow(starGradeObj.get(), mechaItemParam.starGrade);
  }
  if (lockTag) lockTag->SetActive(mechaItemParam.isLock);
  if (canUnLockTag) canUnLockTag->SetActive(mechaItemParam.canUnLock);
  if (unlockProgress) {
    unlockProgress->node()->SetActive(mechaItemParam.isLock);
    unlockProgress->fillAmount = static_cast<float>(built) / 5.0f;
  }
  if (UnlockMechaPartProgressTxt) {
    UnlockMechaPartProgressTxt->node()->SetActive(mechaItemParam.isLock);
    UnlockMechaPartProgressTxt->SetText(fmt::format("{}/{}", built, 5));
  }
  if (propertySprite) propertySprite->SetSprite(QualityFrame(mechaItemParam.qualityType));
  if (tipObj) tipObj->SetActive(CanImprovemtState());
}

// Part hints are those stored by the last RefreshInformation, while skills and chips are asked
// afresh. Without an EquipChipPanel the chip question counts as no.
bool MechaItem::CanImprovemtState() const {
  for (const MechaPartsParam& part : mechaPartsParamList) {
    if (part.canImprovement) return true;
  }
  if (DataManager::Instance().IsSkillTip(mechaItemParam.id)) return true;
  return EquipChipPanel::Instance && EquipChipPanel::Instance->CanExplore(mechaItemParam.id);
}

// Ownership is not checked, so a locked mecha can become current; CheckMechaUnLock is what returns
// to an owned one. Moving the frame is left to the panel's CurrentMechaIdChangeEvent.
void MechaItem::OnItemClick() {
  BaseItem::OnItemClick();
  PlayerData::Instance().SetCurrentMechaID(mechaItemParam.id);
  AudioManager::Instance().PlaySound(SoundName::Click);
}

void MechaItem::MechaPartsGradeChangeEvent(int, int, int) {
  if (mechaItemParam.id == PlayerData::Instance().CurrentMechaID()) RefreshInformation(mechaItemParam.id);
}

void MechaItem::MechaStarGradeChangeEvent(int, int) {
  if (mechaItemParam.id == PlayerData::Instance().CurrentMechaID()) RefreshInformation(mechaItemParam.id);
}

}  // namespace zenth
