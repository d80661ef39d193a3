#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/profile.h"
#include "game/screens/missions/mission_rules.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class Pool;

/// The tabs of the missions panel, and the three kinds of row.
ENUM(MissionPanelType, GuideMission = 0, DayMission = 1, Achievement = 2);

/// The state button of the guide-mission and achievement rows: the claim button's behaviour under the rows' name.
class AchievementGetButton final : public GetButton {
 public:
  using AcStateType = GetButton::StateType;

  REFLECT(AchievementGetButton, GetButton);
};

/// What the three kinds of mission row share: the progress bar, the rewards, the state button, the claim and the
/// advert re-claim. A member says where its record is and which manager claims it.
class MissionRowBase : public BaseItem {
 public:
  Ref<Text> titleText, progressText;
  /// The reward slots, each with the children "AwardIcon" and "AwardCountText".
  std::vector<Ref<Node>> awardArr;
  /// The fill of the progress bar.
  Ref<Sprite> progress;
  Ref<GetButton> stateBtn;
  Ref<Grid> grid;
  int id = 0;
  std::string desc;
  int currentCount = 0, targetCount = 0;
  std::vector<PropItemParam> propItemList;
  /// True while the row shows the advert button instead of its state.
  bool hasAdGetAward = false;

  /// The claim button of a claimable row: grants, marks the record claimed (which saves) and shows the rewards.
  void OnGetButtonClick();
  /// Guide-mission and achievement rows close the panel; daily rows lead to where the mission is done.
  virtual void OnToAccomplishButtonClick();
  void AdAwardOnClick();
  /// The advert's answer: a watched one grants the rewards once more and uses up the row's re-claim.
  void AdSuccess(bool success);

  virtual MissionPanelType Kind() const = 0;
  /// The record's state as a number (see mission_rules).
  virtual int State() const = 0;
  mission_rules::RowOrder Order() const { return {State(), hasAdGetAward, id}; }

 protected:
  /// Moves the record to claimed through its manager.
  virtual void MarkClaimed() = 0;
  /// Texts, bar, rewards, state button and advert look; `descText` gets `desc`.
  void Fill(Text* descText, const std::string& title);
  void FillRewards();

  REFLECT(MissionRowBase, BaseItem,
          FIELDS(titleText, progressText, awardArr, progress, stateBtn, grid, id, desc, currentCount, targetCount,
                 hasAdGetAward),
          METHODS(OnGetButtonClick, OnToAccomplishButtonClick, AdAwardOnClick));
};

/// A daily mission's row; unfinished, it leads to the screen where the mission is done.
class MissionItem final : public MissionRowBase {
 public:
  Ref<Text> missiontDesc;
  /// The go-to method of the missions panel, from the table's "Event".
  std::string eventStr;
  std::shared_ptr<MissionItemDataParam> itemData;
  Ref<Node> toAccomplishBtn, unAccomplishBtn;

  void Init(int Id) { InitData(Id); }
  void InitData(int Id);
  void OnToAccomplishButtonClick() override;

  MissionPanelType Kind() const override { return MissionPanelType::DayMission; }
  int State() const override;

 private:
  void MarkClaimed() override;

  REFLECT(MissionItem, MissionRowBase, FIELDS(missiontDesc, eventStr, toAccomplishBtn, unAccomplishBtn),
          METHODS(OnToAccomplishButtonClick));
};

/// A one-time guide mission's row.
class GuideMissionItem final : public MissionRowBase {
 public:
  Ref<Text> guideMissionDesc;
  std::shared_ptr<GuideMissionItemDataParam> itemData;

  void Init(int id);

  MissionPanelType Kind() const override { return MissionPanelType::GuideMission; }
  int State() const override;

 private:
  void MarkClaimed() override;

  REFLECT(GuideMissionItem, MissionRowBase, FIELDS(guideMissionDesc));
};

/// The row of one achievement chain: its first step whose reward is not taken. Rows come from the pool
/// "UIItemPool" and go back to it on every show.
class AchievementItem final : public MissionRowBase {
 public:
  Ref<Text> achievementDesc;
  /// The record's step in its chain.
  int mapIndex = 0;
  std::shared_ptr<AchievementItemDataParam> itemData;
  /// Set once the panel has moved the row's sorting orders above its frame.
  bool sortedWithPanel = false;

  void Init(std::shared_ptr<AchievementItemDataParam> item);

  MissionPanelType Kind() const override { return MissionPanelType::Achievement; }
  int State() const override;

 private:
  void MarkClaimed() override;

  REFLECT(AchievementItem, MissionRowBase, FIELDS(achievementDesc, mapIndex));
};

/// The missions: one tab each for the guide missions, the daily missions and the achievements, a row per mission
/// with its progress, rewards and claim. Its `Init` is what starts the three mission trackers, so the menu loads it
/// before any battle can be won; it also answers the home screen's red dot.
class MissionPanel final : public BasePanel {
 public:
  using MissionPanelType = zenth::MissionPanelType;
  static inline Ref<MissionPanel> Instance;

  float startY = 141, yLen = 176;
  Ref<Node> dayMissionPage, achievementPage, guideMissionPage;
  /// Holds the tab buttons, named by the tab's value name and "TabItem".
  Ref<Node> tabContainer;
  Ref<ScrollArea> achievementScrollableArea, missionScrollableArea, guideMissionScrollableArea;
  Ref<Node> dayMissionItemContainer, achievementItemContainer, guideMissionItemContainer;
  std::map<MissionPanelType, Ref<TabItem>> tabDict;
  std::vector<Ref<AchievementItem>> achievementItemList;
  std::vector<Ref<MissionItem>> missionItemList;
  std::vector<Ref<GuideMissionItem>> guideMissionItemList;
  Ref<Node> missionTip, achievementTip, guideMissionTip;
  /// Says that every achievement is reached, when no chain has a step left.
  Ref<Node> achievementEmptyTip;
  /// The tab chosen when every guide mission is claimed.
  int firstPageIndex = 0;
  bool isInitGuideMissionItem = false;

  void Init() override;
  void Show() override;
  void Hide() override;
  void ChangeTab(int tabIndex) override;
  MissionPanelType CurMissionPanelType() const { return curMissionPanelTypee; }

  void SortItem();
  void RefreshData();
  /// Points every row at the profile's records again, re-fills them and the tabs' red dots.
  void RefillRows();
  void SendEvent();
  void SetTabItemPos(bool isAccomplishAllGuideMission);
  /// Only once the first mecha is chosen: the guide missions' rewards depend on it.
  void InitGuideMissionItem();

  static int SortMission(const MissionItem& a, const MissionItem& b);
  static int SortGuideMission(const GuideMissionItem& a, const GuideMissionItem& b);
  static int SortAchievement(const AchievementItem& a, const AchievementItem& b);

  /// True only when the guide rows are built and every one is claimed.
  bool IsAccomplishAllGuideMission() const;
  bool IsHaveMissionCanGetAward() const;
  bool IsHaveAchievementGetAward() const;
  bool IsHaveGuideMissionGetAward() const;
  /// The home screen's red dot; false while the guide rows are not built.
  bool IsHaveCanGetAwardItem() const;

  void OnBackButtonClick();

  // The go-to handlers that the daily missions' "Event" names. They open their screen without its lock tests.
  void EnterCharacterUpgradePanel();
  void EnterMechaPartsUpgradePanel();
  void EnterStoryLevelPanel();
  void EnterCoinInstanceLevelPanel();
  void EnterCharacterInstanceLevelPanel();
  void EnterMechaInstanceLevelPanel();
  void EnterBossChallengePanel();
  void EnterPvpPanel();

  void OnDestroy() override;

 private:
  void BuildAchievementItems();
  void ReturnAchievementItems();
  void PlaceRows(const std::vector<Node*>& rows, ScrollArea* area);
  void SetTabRow(const mission_rules::TabRow& row);
  void EnterInstanceLevelPanel(int chapter);
  /// A downloaded profile took the place of the records the rows hold.
  void OnProfileReplaced();

  MissionPanelType curMissionPanelTypee = MissionPanelType::GuideMission;
  Ref<Pool> uiItemPool;

  REFLECT(MissionPanel, BasePanel,
          FIELDS(startY, yLen, dayMissionPage, achievementPage, guideMissionPage, tabContainer,
                 achievementScrollableArea, missionScrollableArea, guideMissionScrollableArea, dayMissionItemContainer,
                 achievementItemContainer, guideMissionItemContainer, missionTip, achievementTip, guideMissionTip,
                 achievementEmptyTip, firstPageIndex),
          METHODS(ChangeTab, OnBackButtonClick, EnterCharacterUpgradePanel, EnterMechaPartsUpgradePanel,
                  EnterStoryLevelPanel, EnterCoinInstanceLevelPanel, EnterCharacterInstanceLevelPanel,
                  EnterMechaInstanceLevelPanel, EnterBossChallengePanel, EnterPvpPanel));
};

}  // namespace zenth
