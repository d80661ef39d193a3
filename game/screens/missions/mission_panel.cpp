/*
 * Runs a panel with tabs for daily missions, guide missions and achievements, whose rows show
 * progress, rewards and a claim button. Init starts the trackers and builds the rows; Show and a
 * replaced profile refill and re-sort them. MissionRowBase does the drawing and claiming, while
 * the row classes supply their data, their state and the way a claim is recorded. Daily and guide
 * rows are created once and refilled by id, whereas achievement rows return to a pool and are
 * spawned anew on each refill.
 */
#include "game/screens/missions/mission_panel.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/host/prefs.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/util.h"
#include "game/data/missions.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/ad_interface.h"
#include "game/platform/build_setting.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/levels/instance_level_panel.h"
#include "game/screens/levels/panel_entries.h"
#include "game/screens/levels/story_level_panel.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/panel_kit.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

// The panel slides up from below the screen.
constexpr Vec3 kShowPos{0, 0, 0};
constexpr Vec3 kBottomHidePos{0, -1000, 0};

/// What differs between the three kinds of row once a reward is claimed.
struct KindInfo {
  PanelPopUpState awardPanelState;
  /// The device preference that counts claims towards an interstitial.
  const char* interstitialKey;
  // Where the advert that may follow a claim is shown.
  ADSpot interstitialSpot;
  // Where the video is shown that pays the same rewards a second time.
  ADSpot reclaimSpot;
  /// Achievements report no claim.
  std::optional<CollectEventType> claimEvent;
};

// A kind without its own return falls through to the achievement values, so a new kind needs a
// case here and in UsedReclaims.
KindInfo InfoOf(MissionPanelType kind) {
  switch (kind) {
    case MissionPanelType::DayMission:
      return {PanelPopUpState::PopUp, "CPAD_DailyMission", ADSpot::CPAD_DailyMission, ADSpot::DayMissionAward,
              CollectEventType::Complete_DailyMission};
    case MissionPanelType::GuideMission:
      return {PanelPopUpState::TopSide, "CPAD_GuideMission", ADSpot::CPAD_GuideMission, ADSpot::GuideMissionAward,
              CollectEventType::Complete_GuideMission};
    case MissionPanelType::Achievement:
      break;
  }
  return {PanelPopUpState::TopSide, "CPAD_AchieveMission", ADSpot::CPAD_AchieveMission, ADSpot::AchievemenAward,
          std::nullopt};
}

/// The used advert re-claims of the three kinds, kept in the advert document.
AdvertDataParam& AdvertRecord() { return AdvertData::Instance().advertData; }

// Answers a reference into the advert document, so adding an id changes the document itself;
// AdvertData's SaveData has to follow.
std::vector<int>& UsedReclaims(MissionPanelType kind) {
  AdvertDataParam& record = AdvertRecord();
  switch (kind) {
    case MissionPanelType::DayMission:
      return record.DayMissionGetAdRewardList;
    case MissionPanelType::GuideMission:
      return record.GuideMissionGetAdRewardList;
    case MissionPanelType::Achievement:
      break;
  }
  return record.AchievementGetAdRewardList;
}

// Null when there is no UI manager, which callers test for.
UIManager* Manager() { return UIManager::Instance.get(); }

/// A row built after the panel is drawn over the panel's frame as the panel's own parts are.
void SortWithPanel(Node* panel, Node* row) {
  if (auto* sorter = panel->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(row);
}

/// The daily and guide rows are placed by `SortItem`.
EntryPlace RowPlace(Node* container, std::string_view kind, int rowId) {
  // Kind and row id make the name: "Mission" and 3 give "Mission3". The empty position keeps the
  // template's until the rows are sorted.
  return {container, fmt::format("{}{}", kind, rowId), std::nullopt, true};
}

/// Opens a screen only when the menu has it.
void Open(PanelType type, PanelPopUpState state) {
  if (Manager() && Manager()->GetPanel(type)) Manager()->ShowPanel(type, state);
}

template <class Row>
std::vector<int> StatesOf(const std::vector<Ref<Row>>& rows) {
  // The mission rules work on bare state numbers; references whose row is gone are left out.
  std::vector<int> states;
  for (const Ref<Row>& row : rows)
    if (row) states.push_back(row->State());
  return states;
}

template <class Row>
void SortRows(std::vector<Ref<Row>>& rows, int (*compare)(const Row&, const Row&)) {
  // Empty references have to go first, because the comparison dereferences both of its sides.
  std::erase_if(rows, [](const Ref<Row>& row) { return !row; });
  // A negative result puts the first row ahead. The stable sort keeps rows that compare equal in
  // their previous order, so a refresh does not shuffle them.
  std::ranges::stable_sort(rows, [compare](const Ref<Row>& a, const Ref<Row>& b) { return compare(*a, *b) < 0; });
}

template <class Row>
std::vector<Node*> NodesOf(const std::vector<Ref<Row>>& rows) {
  std::vector<Node*> nodes;
  for (const Ref<Row>& row : rows)
    if (row) nodes.push_back(row->node());
  return nodes;
}

}  // namespace

// ---- Rows

void MissionRowBase::FillRewards() {
  // A refilled row can have fewer rewards than before, so the slots are all hidden before the
  // needed ones are shown.
  for (const Ref<Node>& slot : awardArr)
    if (slot) slot->SetActive(false);
  // Rewards beyond the last slot are not drawn, though a claim still hands the whole list to
  // Grant.
  for (size_t i = 0; i < propItemList.size() && i < awardArr.size(); ++i) {
    Node* slot = awardArr[i].get();
    if (!slot) continue;
    if (Kind() == MissionPanelType::DayMission) slot->SetLocalPosition(Vec3(431, 0, 0));
    slot->SetActive(true);
    const PropItemParam& item = propItemList[i];
    if (Node* icon = slot->Find("AwardIcon")) {
      if (auto* show = icon->GetComponent<PropShowItem>()) show->SetProp(item.propId);
    }
    if (Node* count = slot->Find("AwardCountText")) {
      if (auto* text = count->GetComponent<Text>()) text->SetText(std::to_string(item.count));
    }
    if (Node* frame = slot->Find("Quality")) {
      // The frame's sprite is named by the quality's number; a quality name that does not parse
      // gets the Common frame.
      const auto quality = ParseEnum<QualityType>(PropData::Instance().GetPropQualityType(item.propId));
      if (auto* sprite = frame->GetComponent<Sprite>())
        sprite->SetSprite(fmt::format("quality_{}", ToInt(quality.value_or(QualityType::Common))));
    }
  }
  if (grid) grid->ApplySortEffect();
}

// Draws from the fields the row classes set, so id, desc, the counts, propItemList and the record
// behind State() must be in place before this is called.
void MissionRowBase::Fill(Text* descText, const std::string& title) {
  if (titleText) titleText->SetText(title);
  if (descText) descText->SetText(desc);
  if (progress) progress->fillAmount = mission_rules::ProgressValue(currentCount, targetCount);
  if (progressText) progressText->SetText(mission_rules::ProgressText(currentCount, targetCount));
  FillRewards();
  const int state = State();
  if (stateBtn) stateBtn->SetState(state);
  // Decided afresh on each fill, since the state and the list of used re-claims may both have
  // changed.
  hasAdGetAward = false;
  if (stateBtn && mission_rules::OffersAdReclaim(state, id, UsedReclaims(Kind()))) {
    // Comes after SetState, as the advert look goes on top of the one for the state.
    stateBtn->SetAdEnable();
    hasAdGetAward = true;
  }
}

void MissionRowBase::OnGetButtonClick() {
  // The state is tested at the press and not taken from how the button looks, which may date from
  // an earlier fill.
  if (State() != mission_rules::kCanGet) return;
  PlayerData::Instance().Grant(propItemList);
  MarkClaimed();
  const KindInfo info = InfoOf(Kind());
  ShowRewards(propItemList, info.awardPanelState);
  const BuildSetting& build = BuildSetting::Instance();
  // The rule gets the stored count, whether this is an advert build and whether the channel is
  // VIVO. Its answer keeps two things apart: whether the count is to be written back and whether
  // an advert is due now.
  const mission_rules::InterstitialStep step = mission_rules::CountInterstitial(
      Prefs::GetInt(info.interstitialKey, 0), build.IsAdVersion, build.adChannel == AdChannelsType::VIVO);
  if (step.touched) Prefs::SetInt(info.interstitialKey, step.value);
  if (step.show) ADInterface::Instance().SendADEvent(ADType::CPAD, info.interstitialSpot);
  if (info.claimEvent) CollectInfoEvent::SendEvent(*info.claimEvent, {"State", std::to_string(id)});
}

// The plain behaviour is to close the panel; MissionItem replaces it with a jump to the mission's
// own screen.
void MissionRowBase::OnToAccomplishButtonClick() {
  if (Manager()) Manager()->HidePanel();
}

void MissionRowBase::AdAwardOnClick() {
  // The video answers later, when the row may be gone, so the callback holds a reference and tests
  // it before use.
  ADInterface::Instance().SendADVideoEvent(ADType::RewardVideoAD, InfoOf(Kind()).reclaimSpot,
                                           [self = Ref<MissionRowBase>(this)](bool success) {
                                             if (self) self->AdSuccess(success);
                                           });
}

// Grants the same list a second time, without touching the mission's state, which the first claim
// has already marked.
void MissionRowBase::AdSuccess(bool success) {
  if (!success) return;
  PlayerData::Instance().Grant(propItemList);
  ShowRewards(propItemList, InfoOf(Kind()).awardPanelState);
  std::vector<int>& used = UsedReclaims(Kind());
  // The id is kept once. Fill passes this list to OffersAdReclaim, so the entry is what lets the
  // offer end at the next refill.
  if (std::ranges::find(used, id) == used.end()) used.push_back(id);
  AdvertData::Instance().SaveData();
}

// Ids start at 1 and the list at 0, so id 3 reads list[2]. An id out of range leaves the row as it
// was.
void MissionItem::InitData(int Id) {
  auto& list = PlayerData::Instance().playerData.missionData->missionList.Ensure();
  if (Id < 1 || Id > static_cast<int>(list.size())) return;
  // Fetched again on each fill, because a replaced profile brings its own records.
  itemData = list[Id - 1];
  id = Id;
  const MissionData& table = MissionData::Instance();
  desc = table.GetDesc(id);
  targetCount = table.GetTargetCount(id);
  propItemList = table.GetAwardItemList(id);
  currentCount = itemData->curCount;
  eventStr = table.GetEvent(id);
  Fill(missiontDesc.get(), table.GetTitle(id));
  // An unfinished mission shows one of two buttons: the go-to one when the table names an event,
  // the plain one when it does not. In any other state both are hidden.
  const bool unfinished = State() == mission_rules::kUnFinish;
  if (toAccomplishBtn) toAccomplishBtn->SetActive(unfinished && !eventStr.empty());
  if (unAccomplishBtn) unAccomplishBtn->SetActive(unfinished && eventStr.empty());
}

// A row not filled yet counts as unfinished, so pressing its button claims nothing.
int MissionItem::State() const { return itemData ? ToInt(itemData->state) : mission_rules::kUnFinish; }

void MissionItem::MarkClaimed() {
  if (itemData) MissionCheckManager::Instance().SetGetState(*itemData);
}

void MissionItem::OnToAccomplishButtonClick() {
  if (eventStr.empty() || !MissionPanel::Instance) return;
  // The table's event text is sent as a message to the panel's node and selects the go-to handler
  // there, so handler names and table entries have to change together.
  MissionPanel::Instance->node()->SendMessage(eventStr);
}

// RefillRows passes the row's id back in as rowId, so a record's id must equal its position in the
// list, counted from 1.
void GuideMissionItem::Init(int rowId) {
  auto& list = PlayerData::Instance().playerData.guideMissionData->dataList.Ensure();
  if (rowId < 1 || rowId > static_cast<int>(list.size())) return;
  itemData = list[rowId - 1];
  id = itemData->id;
  const GuideMissionData& table = GuideMissionData::Instance();
  targetCount = table.GetTargetCount(id);
  // The target is put into the description's text, so targetCount has to be read before this line.
  desc = mission_rules::FillTarget(table.GetDesc(id), targetCount);
  propItemList = table.GetAwardItemList(id);
  currentCount = itemData->curCount;
  Fill(guideMissionDesc.get(), table.GetTitle(id));
}

int GuideMissionItem::State() const { return itemData ? ToInt(itemData->state) : mission_rules::kUnFinish; }

void GuideMissionItem::MarkClaimed() {
  if (itemData) GuideMissionCheckManager::Instance().SetGetState(*itemData);
}

// Takes the record itself and not an index, because the tracker decides which achievements have a
// row at all. A null record leaves the row unchanged.
void AchievementItem::Init(std::shared_ptr<AchievementItemDataParam> item) {
  if (!item) return;
  itemData = std::move(item);
  id = itemData->id;
  mapIndex = itemData->level;
  const AchievementData& table = AchievementData::Instance();
  targetCount = table.GetTargetCount(id);
  desc = mission_rules::FillTarget(table.GetDesc(id), targetCount);
  propItemList = table.GetAwardItemList(id);
  currentCount = itemData->curCount;
  Fill(achievementDesc.get(), table.GetTitle(id));
}

int AchievementItem::State() const { return itemData ? ToInt(itemData->state) : mission_rules::kUnFinish; }

void AchievementItem::MarkClaimed() {
  if (itemData) AchievementCheckManager::Instance().SetGetState(*itemData);
}

// ---- The panel

void MissionPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  uiItemPool = UIItemPool(node(), "AchievementItem", "UI/Item/AchievementItem");
  tabDict = BindTabs<MissionPanelType>(tabContainer.get(), this, 3);
  curMissionPanelTypee = MissionPanelType::GuideMission;
  // Marked by hand, because ChangeTab returns early for the tab that is already current.
  if (tabDict.contains(curMissionPanelTypee)) tabDict[curMissionPanelTypee]->SetTabState(true);
  // Starts off screen, so that the first Show has somewhere to slide up from.
  node()->SetLocalPosition(kBottomHidePos);
  // The trackers and rows below all read the profile, so none of them are set up without one.
  if (!PlayerData::Instance().IsLoaded()) return;

  // The only start of the trackers: every win counts into them, and their checks are what saves it.
  MissionCheckManager::Instance().Init();
  AchievementCheckManager::Instance().Init();
  GuideMissionCheckManager::Instance().Init();
  PlayerData::Instance().ProfileReplacedEvent.Add(this, &MissionPanel::OnProfileReplaced);

  // Has to follow the start of the achievement tracker, which is asked for the achievements to
  // show.
  BuildAchievementItems();
  for (int rowId = 1; rowId <= MissionData::Instance().GetDataRow(); ++rowId) {
    auto* item =
        LoadPanelEntry<MissionItem>(node(), "MissionItem", RowPlace(dayMissionItemContainer.get(), "Mission", rowId));
    // The rows share one template, so when it fails to load there is no point in trying the rest.
    if (!item) break;
    item->InitData(rowId);
    missionItemList.push_back(item);
  }
  if (missionScrollableArea) missionScrollableArea->SetContentLength(static_cast<float>(missionItemList.size()) * yLen);
  // This may build nothing yet; Show and OnProfileReplaced try again for as long as the flag is
  // unset.
  if (!isInitGuideMissionItem) InitGuideMissionItem();

  const bool closeGuide = Manager() && Manager()->closeGuide;
  // With the guide missions all claimed, or the guide switched off, the panel starts on the daily
  // tab.
  if (IsAccomplishAllGuideMission() || closeGuide) {
    ChangeTab(ToInt(MissionPanelType::DayMission));
  } else {
    ChangeTab(ToInt(MissionPanelType::GuideMission));
  }
}

void MissionPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void MissionPanel::InitGuideMissionItem() {
  // Guide rows wait until a first mecha has been chosen, that is until firstSelectMechaID is not
  // 0. Returning here leaves the flag unset, so a later call tries again.
  if (!PlayerData::Instance().IsLoaded() || PlayerData::Instance().playerInfo().firstSelectMechaID == 0) return;
  for (int rowId = 1; rowId <= GuideMissionData::Instance().GetDataRow(); ++rowId) {
    auto* item = LoadPanelEntry<GuideMissionItem>(node(), "GuideMissionItem",
                                                  RowPlace(guideMissionItemContainer.get(), "GuideMission", rowId));
    if (!item) break;
    item->Init(rowId);
    guideMissionItemList.push_back(item);
  }
  if (guideMissionScrollableArea)
    guideMissionScrollableArea->SetContentLength(static_cast<float>(guideMissionItemList.size()) * yLen);
  // Callers test this flag and the function itself does not; a second run would add all the rows
  // again.
  isInitGuideMissionItem = true;
}

// Appends to achievementItemList without clearing it, so a refill must call ReturnAchievementItems
// first.
void MissionPanel::BuildAchievementItems() {
  const auto shown = AchievementCheckManager::Instance().GetShowAchievement();
  for (size_t i = 0; i < shown.size() && uiItemPool; ++i) {
    Node* row =
        uiItemPool->Spawn("AchievementItem", achievementItemContainer ? achievementItemContainer.get() : node());
    if (!row) break;
    // Named by achievement type and not by row, and set on each spawn, since a pooled row still
    // has the name of its last use.
    row->name = fmt::format("Achievement{}", shown[i]->type);
    row->SetLayerDeep(node()->layer);
    row->SetActive(true);
    row->SetLocalPosition(Vec3(0, startY - static_cast<float>(i) * yLen, 0));
    if (auto* item = row->GetComponent<AchievementItem>()) {
      // A pooled row comes back with its orders already shifted.
      if (!item->sortedWithPanel) SortWithPanel(node(), row);
      item->sortedWithPanel = true;
      item->Init(shown[i]);
      achievementItemList.push_back(item);
    }
  }
  if (achievementScrollableArea)
    achievementScrollableArea->SetContentLength(static_cast<float>(achievementItemList.size()) * yLen);
  if (achievementEmptyTip) achievementEmptyTip->SetActive(achievementItemList.empty());
}

void MissionPanel::ReturnAchievementItems() {
  for (const Ref<AchievementItem>& item : achievementItemList)
    if (item && uiItemPool) uiItemPool->Despawn(item->node());
  // Cleared along with the despawn, so the list holds no row that the pool may hand out again.
  achievementItemList.clear();
}

void MissionPanel::Show() {
  BasePanel::Show();
  if (!isInitGuideMissionItem) InitGuideMissionItem();
  // Stops a slide from Hide that is still running, which would otherwise pull the panel down while
  // this one moves it up.
  Tweens::Kill(node());
  Tween::LocalMove(node(), kShowPos, Util::kUIAnimTime).SetEase(Ease::Linear);
  if (!PlayerData::Instance().IsLoaded()) return;
  SortItem();
  RefreshData();
  GuideEvent::Instance().FirstEnterAchievementGuideCheck();
  // ChangeTab reports only a change of tab, so the tab in view is reported here on opening.
  SendEvent();
  SetTabRow(mission_rules::TabRowOfShow(Manager() && Manager()->closeGuide));
}

void MissionPanel::Hide() {
  BasePanel::Hide();
  Tweens::Kill(node());
  Tween::LocalMove(node(), kBottomHidePos, Util::kUIAnimTime).SetEase(Ease::Linear);
}

// The index is the numeric value of MissionPanelType. For the tab already current only the base
// call runs: no page is switched and nothing is reported.
void MissionPanel::ChangeTab(int tabIndex) {
  BasePanel::ChangeTab(tabIndex);
  const auto type = static_cast<MissionPanelType>(tabIndex);
  if (type == curMissionPanelTypee) return;
  // Needs the old type, so it runs before curMissionPanelTypee is overwritten.
  if (tabDict.contains(curMissionPanelTypee)) tabDict[curMissionPanelTypee]->SetTabState(false);
  curMissionPanelTypee = type;
  if (tabDict.contains(type)) tabDict[type]->SetTabState(true);
  if (dayMissionPage) dayMissionPage->SetActive(type == MissionPanelType::DayMission);
  if (achievementPage) achievementPage->SetActive(type == MissionPanelType::Achievement);
  if (guideMissionPage) guideMissionPage->SetActive(type == MissionPanelType::GuideMission);
  SendEvent();
}

void MissionPanel::SendEvent() {
  switch (curMissionPanelTypee) {
    case MissionPanelType::GuideMission:
      CollectInfoEvent::SendEvent(CollectEventType::Ui_GuideMission);
      break;
    case MissionPanelType::DayMission:
      CollectInfoEvent::SendEvent(CollectEventType::Ui_Mission);
      break;
    case MissionPanelType::Achievement:
      CollectInfoEvent::SendEvent(CollectEventType::Ui_Achievement);
      break;
  }
}

// Order() gives each row's sorting key, and the three kinds are compared by the same rule.
int MissionPanel::SortMission(const MissionItem& a, const MissionItem& b) {
  return mission_rules::Compare(a.Order(), b.Order());
}
int MissionPanel::SortGuideMission(const GuideMissionItem& a, const GuideMissionItem& b) {
  return mission_rules::Compare(a.Order(), b.Order());
}
int MissionPanel::SortAchievement(const AchievementItem& a, const AchievementItem& b) {
  return mission_rules::Compare(a.Order(), b.Order());
}

// List order becomes screen order: with startY 0 and yLen 100 the third row would sit at -200, and
// three rows would make a content length of 300. Entries are not tested for null, as NodesOf
// leaves those out.
void MissionPanel::PlaceRows(const std::vector<Node*>& rows, ScrollArea* area) {
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetLocalPosition(Vec3(0, startY - static_cast<float>(i) * yLen, 0));
  if (area) area->SetContentLength(static_cast<float>(rows.size()) * yLen);
}

// Sorting also drops empty references, so the content lengths set afterwards count only rows that
// exist.
void MissionPanel::SortItem() {
  SortRows(missionItemList, &SortMission);
  SortRows(guideMissionItemList, &SortGuideMission);
  SortRows(achievementItemList, &SortAchievement);
  PlaceRows(NodesOf(missionItemList), missionScrollableArea.get());
  PlaceRows(NodesOf(guideMissionItemList), guideMissionScrollableArea.get());
  PlaceRows(NodesOf(achievementItemList), achievementScrollableArea.get());
}

void MissionPanel::RefreshData() {
  RefillRows();
  // Asked after the refill, so that it judges the states just read. When it holds, this also
  // switches the tab in view.
  if (IsAccomplishAllGuideMission()) SetTabItemPos(true);
}

// The new profile may have a first mecha chosen where the old one had none, so the guide rows get
// another chance. Unlike RefreshData, this leaves the tabs alone.
void MissionPanel::OnProfileReplaced() {
  if (!isInitGuideMissionItem) InitGuideMissionItem();
  RefillRows();
}

void MissionPanel::RefillRows() {
  // Daily and guide rows are refilled in place, each by the id from its last fill.
  for (const Ref<MissionItem>& item : missionItemList)
    if (item) item->InitData(item->id);
  for (const Ref<GuideMissionItem>& item : guideMissionItemList)
    if (item) item->Init(item->id);
  // Achievement rows are rebuilt instead, because the set to show can change between refills.
  ReturnAchievementItems();
  BuildAchievementItems();
  // The re-filled rows know their advert re-claims only now, and those move them.
  SortItem();
  // The tips are worked out from the rows' states, so they come after all three lists are
  // refilled.
  if (missionTip) missionTip->SetActive(IsHaveMissionCanGetAward());
  if (achievementTip) achievementTip->SetActive(IsHaveAchievementGetAward());
  if (guideMissionTip) guideMissionTip->SetActive(IsHaveGuideMissionGetAward());
}

void MissionPanel::SetTabRow(const mission_rules::TabRow& row) {
  if (tabContainer) tabContainer->SetLocalPosition(row.pos);
  if (tabDict.contains(MissionPanelType::GuideMission))
    tabDict[MissionPanelType::GuideMission]->node()->SetActive(row.guideTabShown);
}

// More than a move of the tab row: it also remembers the first page that goes with the layout and
// switches to it.
void MissionPanel::SetTabItemPos(bool isAccomplishAllGuideMission) {
  SetTabRow(mission_rules::TabRowOfGuideMissions(isAccomplishAllGuideMission));
  firstPageIndex = mission_rules::FirstPageIndex(isAccomplishAllGuideMission);
  ChangeTab(firstPageIndex);
}

bool MissionPanel::IsAccomplishAllGuideMission() const {
  // The flag goes along so that the rule can tell guide rows not built yet from guide rows that
  // are all claimed.
  return mission_rules::AllClaimed(isInitGuideMissionItem, StatesOf(guideMissionItemList));
}

bool MissionPanel::IsHaveMissionCanGetAward() const { return mission_rules::AnyClaimable(StatesOf(missionItemList)); }

bool MissionPanel::IsHaveAchievementGetAward() const {
  return mission_rules::AnyClaimable(StatesOf(achievementItemList));
}

bool MissionPanel::IsHaveGuideMissionGetAward() const {
  return isInitGuideMissionItem && mission_rules::AnyClaimable(StatesOf(guideMissionItemList));
}

// Stays false until the guide rows are built, whatever the other two tabs hold.
bool MissionPanel::IsHaveCanGetAwardItem() const {
  return isInitGuideMissionItem &&
         (IsHaveMissionCanGetAward() || IsHaveAchievementGetAward() || IsHaveGuideMissionGetAward());
}

void MissionPanel::OnBackButtonClick() {
  if (Manager()) Manager()->HidePanel();
}

// ---- Go-to handlers

void MissionPanel::EnterCharacterUpgradePanel() {
  if (CharacterUpgradePanel::Instance)
    CharacterUpgradePanel::Instance->InitData(PlayerData::Instance().CurrentCharacterId());
  Open(PanelType::CharacterUpgradePanel, PanelPopUpState::PopUp);
}

void MissionPanel::EnterMechaPartsUpgradePanel() { Open(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp); }

void MissionPanel::EnterStoryLevelPanel() {
  PlayerData& data = PlayerData::Instance();
  const std::vector<std::string>& chapters = StoryChapterData::Instance().GetIDList();
  // The last id in the table counts as the last chapter, or 1 when the table is empty. std::stoi
  // throws on text that is not a number, so chapter ids must be numeric.
  const int lastChapter = chapters.empty() ? 1 : std::stoi(chapters.back());
  const int chapter =
      mission_rules::StoryGoToChapter(static_cast<int>(data.levelJson().storyLevelInfoList.size()), lastChapter);
  const auto record = data.GetStoryLevelInfo(chapter);
  // A chapter without a record starts at difficulty 1, as in the level list itself.
  const int difficulty = record ? record->difficultType : 1;
  data.SetCurLevelType(ToInt(LevelType::Story));
  data.SetCurDifficulty(difficulty);
  // Must be set before the list opens, because StoryLevelPanel::Show reads the current chapter
  // from the player data.
  data.SetCurChapterId(chapter);
  // Filling before opening lets Show find the filled chapter equal to the current one and mark the
  // difficulty passed here.
  if (StoryLevelPanel::Instance) StoryLevelPanel::Instance->InitData(ToInt(LevelType::Story), difficulty, chapter);
  Open(PanelType::StoryLevelPanel, PanelPopUpState::UnPopUp);
}

// The chapter number selects the kind of instance: the handlers below pass 1 for coins, 2 for
// characters and 3 for mechas.
void MissionPanel::EnterInstanceLevelPanel(int chapter) {
  Open(PanelType::InstanceLevelPanel, PanelPopUpState::UnPopUp);
  if (InstanceLevelPanel::Instance) InstanceLevelPanel::Instance->InitData(ToInt(LevelType::Transcript), 0, chapter);
}

void MissionPanel::EnterCoinInstanceLevelPanel() { EnterInstanceLevelPanel(1); }
void MissionPanel::EnterCharacterInstanceLevelPanel() { EnterInstanceLevelPanel(2); }
void MissionPanel::EnterMechaInstanceLevelPanel() { EnterInstanceLevelPanel(3); }

void MissionPanel::EnterBossChallengePanel() {
  Open(PanelType::ChapterPanel, PanelPopUpState::UnPopUp);
  // Boss and PVP share the chapter panel; the tab is chosen after opening, so this choice is the
  // last one made.
  if (ChapterPanel::Instance) ChapterPanel::Instance->ChangeTab(ToInt(ChapterPanelType::Boss));
}

void MissionPanel::EnterPvpPanel() {
  Open(PanelType::ChapterPanel, PanelPopUpState::UnPopUp);
  if (ChapterPanel::Instance) ChapterPanel::Instance->ChangeTab(ToInt(ChapterPanelType::PVP));
}

}  // namespace zenth
