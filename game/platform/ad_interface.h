#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "game/core/singleton.h"
#include "game/data/json_data.h"

namespace zenth {

/// The kind of advert; its name is what the platform gets.
ENUM(ADType, RewardVideoAD = 0, SceneVideoAD, CPAD, RedGift, NativeStartAD, NativeEndAD, BannerStartAD, BannerEndAD);

/// Where the advert is asked for; its name is what the platform gets.
ENUM(ADSpot, LimitShop = 0, FreeProp, CommonCall, Reborn, PVP, MechaUpgrade, RoleRedPackage, MechaRedPackage,
     LevelRedPackage, TranscriptRedPackage, ChallengeRedPackage, ShowPanel, HidePanel, LevelDoubleAward,
     TranscriptDoubleAward, SummonDoubleAward, GuideMissionAward, DayMissionAward, AchievemenAward,
     HomePanelInterstitial, CharacterPanelInterstitial, MechaPanelInterstitial, GiftCloseInterstitial,
     ChapterPanelInterstitial, DailySignSuccessVideo, GameWinPanelVideo, GameLosePanelVideo, OnlineGiftSuccessVideo,
     SummonAwardSuccessVideo, KnapsackPanelVideo, ActivityPanelVideo, SettingPanelVideo, SelectPlayerIconPanelVideo,
     GameWinPanelBanner, GameLosePanelBanner, ChapterPanelBanner, RebornPanelBanner, PausePanelBanner, LevelStartBanner,
     CPAD_OnlineGiftSuccessVideo, CPAD_DailyGift, CPAD_DailySignSuccessVideo, CPAD_MonthSignSuccessVideo,
     CPAD_DailyMission, CPAD_GuideMission, CPAD_AchieveMission, CPAD_SettingPanelVideo, CPAD_PausePanel,
     CPAD_GameWinPanelVideo, CPAD_GameLosePanelVideo, InformStart, InformEnd, Video_Gift);

/// Asks the platform for adverts, and takes its answers to rewarded videos, on the kept node "ADInterface".
class ADInterface final : public MonoSingletonBase<ADInterface> {
 public:
  static constexpr const char* kNodeName = "ADInterface";

  /// Keeps the node across scenes and names it.
  void Init() override;

  /// Fire and forget.
  void SendADEvent(ADType adType, ADSpot adSpot);
  /// A rewarded video: `handler` is called once, with true when it was watched. A newer request drops an older
  /// handler uncalled.
  void SendADVideoEvent(ADType adType, ADSpot adSpot, std::function<void(bool)> handler);
  bool IsWaiting() const { return static_cast<bool>(adFinishCallBack); }

  // ---- The platform's answers.
  void FinishAdvertisement();
  void FailAdvertisement();

  /// A debug toast, only in builds that show them.
  static void ShowToast(std::string_view info);

 private:
  void Answer(bool watched);

  std::function<void(bool)> adFinishCallBack;

  REFLECT(ADInterface, Component, METHODS(FinishAdvertisement, FailAdvertisement));
};

/// The day's advert counters and reward cursors of one player, the document "AdvertData".
struct AdvertDataParam {
  int freePropIndex = 1;
  int characterPropAwardIndex = 1;
  int storyLevelPropAwardIndex = 1;
  int instanceLevelPropAwardIndex = 1;
  int levelInfoPropAwardIndex = 1;
  int mechaContentPropAwardIndex = 1;
  int dailyNormalSummonPropTimes = 0;
  int StoryLevelEndRewardTimes = 10;
  int TranscriptEndRewardTimes = 10;
  int ChallengeEndRewardTimes = 10;
  int SummonRewardTimes = 10;
  std::vector<int> GuideMissionGetAdRewardList;
  std::vector<int> DayMissionGetAdRewardList;
  std::vector<int> AchievementGetAdRewardList;
  int enterHomePanelCount = 0;
  int enterChapterPanelCount = 0;
  int enterGameWinPanelCount = 0;
  int summonAwardSuccessCount = 0;

  RECORD(AdvertDataParam,
         FIELDS(freePropIndex, characterPropAwardIndex, storyLevelPropAwardIndex, instanceLevelPropAwardIndex,
                levelInfoPropAwardIndex, mechaContentPropAwardIndex, dailyNormalSummonPropTimes,
                StoryLevelEndRewardTimes, TranscriptEndRewardTimes, ChallengeEndRewardTimes, SummonRewardTimes,
                GuideMissionGetAdRewardList, DayMissionGetAdRewardList, AchievementGetAdRewardList, enterHomePanelCount,
                enterChapterPanelCount, enterGameWinPanelCount, summonAwardSuccessCount));
};

/// The advert document "AdvertData": a plain JSON file in the save folder, made with the defaults when missing and
/// rewritten on every load. The screens read and write `advertData` directly and call `SaveData` after a change.
class AdvertData final : public IJsonData<AdvertData> {
 public:
  static constexpr const char* kFileName = "AdvertData";

  AdvertData();

  AdvertDataParam advertData;

  using JsonDocument::SaveData;
  /// Writes the whole record.
  bool SaveData() { return SaveData(Text(advertData)); }
  /// The check of every load, then the save.
  void CheckData();
  /// The daily reset; it does not save (the next change or the app's pause does).
  void ResetAdTimes() { ResetAdTimes(advertData, SummonLimit()); }
  /// Reads the file again, as at the first use; tests and a replaced save folder need it.
  void Reload();

  /// Counts a visit of a screen whose adverts are spaced out, and says whether this visit asks for one: every
  /// `every`-th visit does (the chapter and win screens every second, the home screen every fourth).
  static bool CountVisit(int& counter, int every) { return ++counter % every == 0; }

  /// Free summons by advert a day: the first summon box's limit.
  static int SummonLimit();

  // ---- The rules, apart from the file. `summonLimit` is the summon box's daily limit of free summons by advert.
  /// The record in the file's text: the defaults when there is no file, or when its text cannot be read (which is
  /// logged); then the checks of every load.
  static AdvertDataParam Load(const std::optional<std::string>& text, int summonLimit);
  /// The record in a text, without the checks; throws when the text is not one.
  static AdvertDataParam Parse(std::string_view text, int summonLimit);
  static AdvertDataParam Defaults(int summonLimit);
  /// A stored count above the limit comes down to it.
  static void CheckData(AdvertDataParam& data, int summonLimit);
  /// The counts of the day start again; the reward cursors and the guide and achievement lists stay.
  static void ResetAdTimes(AdvertDataParam& data, int summonLimit);
  static std::string Text(const AdvertDataParam& data);
};

}  // namespace zenth
