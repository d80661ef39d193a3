#include "game/data/profile_ids.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "game/data/missions.h"
#include "game/data/shop_tables.h"
#include "game/data/tables.h"

namespace zenth::profile_ids {
namespace {

template <class Table>
std::function<bool(int)> RowOf() {
  return [](int id) { return Table::Instance().LineOf(std::to_string(id)) > 0; };
}

/// Moves the records that `known` refuses from `list` to `aside`, noting where each stood.
template <class T, class Id>
void TakeOut(RecordList<T>& list, Aside<T>& aside, Id idOf, const std::function<bool(int)>& known,
             std::string_view what, std::vector<std::string>& log) {
  RecordList<T> kept;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && !known(idOf(*list[i]))) {
      log.push_back(fmt::format("the profile's {} {} has no table row: it stays in the file but out of play", what,
                                idOf(*list[i])));
      aside.emplace_back(i, list[i]);
    } else {
      kept.push_back(list[i]);
    }
  }
  list = std::move(kept);
}

template <class T>
RecordList<T> PutBack(const RecordList<T>& list, const Aside<T>& aside) {
  RecordList<T> whole = list;
  for (const auto& [at, record] : aside)
    whole.insert(whole.begin() + static_cast<long>(std::min(at, whole.size())), record);
  return whole;
}

/// Puts the withheld records back into a list that may be missing, in a section that may be missing, copying the
/// section only when it gets some.
template <class Section, class T>
void PutBackInto(Nullable<Section>& section, Nullable<RecordList<T>> Section::*list, const Aside<T>& aside) {
  if (!section || !((*section).*list) || aside.empty()) return;
  Section copy = *section;
  copy.*list = Nullable<RecordList<T>>(PutBack(*((*section).*list), aside));
  section = Nullable<Section>(std::move(copy));
}

/// A current id that no table has becomes `fallback`.
void Point(int& id, int fallback, const std::function<bool(int)>& known, std::string_view what,
           std::vector<std::string>& log) {
  if (known(id)) return;
  log.push_back(fmt::format("the profile's {} {} has no table row: {} takes its place", what, id, fallback));
  id = fallback;
}

/// An opened story chapter's difficulty and level name a level that the tables have, its screen being made of
/// them; the level may also be the one past the last, which says that the chapter is played through at the last
/// difficulty.
void HoldReached(StoryLevelInfo& chapter, const Known& known, std::vector<std::string>& log) {
  const int story = ToInt(LevelType::Story), first = ToInt(StoryLevelDifficultType::Simple);
  if (known.levels(story, chapter.difficultType, chapter.chapterID) == 0) {
    // The highest difficulty at or below it that the chapter has, which keeps the most of the progress it claims.
    int difficulty = std::clamp(chapter.difficultType, first, ToInt(StoryLevelDifficultType::Hell));
    while (difficulty > first && known.levels(story, difficulty, chapter.chapterID) == 0) --difficulty;
    log.push_back(
        fmt::format("the profile's story chapter {} is reached at difficulty {}, which has no table row: {} "
                    "takes its place",
                    chapter.chapterID, chapter.difficultType, difficulty));
    chapter.difficultType = difficulty;
  }
  if (chapter.unLockLevelID < 1) {
    log.push_back(
        fmt::format("the profile's story chapter {} is reached at level {}, which has no table row: its "
                    "first level takes its place",
                    chapter.chapterID, chapter.unLockLevelID));
    chapter.unLockLevelID = 1;
  }
}

}  // namespace

Known Known::FromTables() {
  return {RowOf<MechaData>(),
          RowOf<CharacterData>(),
          RowOf<ChipData>(),
          RowOf<StoryChapterData>(),
          RowOf<InstanceData>(),
          RowOf<PlayerIconData>(),
          RowOf<AchievementData>(),
          RowOf<GuideMissionData>(),
          RowOf<LimitTimeGiftData>(),
          [](int type, int difficulty, int chapter) {
            return UILevelData::Instance().GetLevelCount(type, difficulty, chapter);
          }};
}

bool Withheld::empty() const {
  return mechas.empty() && mechaParts.empty() && heroes.empty() && chips.empty() && storyChapters.empty() &&
         instanceChapters.empty() && achievements.empty() && guideMissions.empty();
}

Withheld Check(PlayerDataParam& d, const Known& known, std::vector<std::string>& log) {
  Withheld aside;
  const auto id = [](const auto& record) { return record.id; };
  const auto chapter = [](const auto& record) { return record.chapterID; };

  int mecha = ToInt(kStarterMechas[0]);
  if (d.mechaInfo) {
    MechaInfo& mechas = *d.mechaInfo;
    TakeOut(mechas.mechaGradeInfoList, aside.mechas, id, known.mecha, "mecha", log);
    TakeOut(mechas.mechaPartsGradeInfoList, aside.mechaParts, id, known.mecha, "parts of mecha", log);
    // The first mecha owned, as the mecha screens choose only among those; without one, the mecha chosen at the
    // first start, or else the first a new player may choose.
    if (!mechas.mechaGradeInfoList.empty()) {
      mecha = mechas.mechaGradeInfoList.front()->id;
    } else if (d.playerInfo && known.mecha(d.playerInfo->firstSelectMechaID)) {
      mecha = d.playerInfo->firstSelectMechaID;
    }
    Point(mechas.currentMechaID, mecha, known.mecha, "current mecha", log);
    mecha = mechas.currentMechaID;
  }
  int hero = ToInt(CharacterType::Marek);
  if (d.characterInfo) {
    CharacterInfoParam& heroes = *d.characterInfo;
    if (heroes.characterGradeInfoList) {
      TakeOut(*heroes.characterGradeInfoList, aside.heroes, id, known.hero, "hero", log);
      if (!heroes.characterGradeInfoList->empty()) hero = heroes.characterGradeInfoList->front()->id;
    }
    Point(heroes.currentCharacterId, hero, known.hero, "current hero", log);
    hero = heroes.currentCharacterId;
  }
  if (d.chipInfo) {
    TakeOut(
        d.chipInfo->chipItemList, aside.chips, [](const auto& chip) { return chip.itemId; }, known.chip, "chip", log);
  }
  if (d.levelJsonInfo) {
    LevelJsonParam& levels = *d.levelJsonInfo;
    TakeOut(levels.storyLevelInfoList, aside.storyChapters, chapter, known.storyChapter, "story chapter", log);
    for (const auto& story : levels.storyLevelInfoList)
      if (story) HoldReached(*story, known, log);
    TakeOut(levels.instanceLevelInfoList, aside.instanceChapters, chapter, known.instanceChapter, "instance chapter",
            log);
    // The level hub's tabs change the kind alone, so a saved choice may mix the numbers of two kinds: only a kind
    // that does not exist, or a story chapter that no table has, is put back to the first story level.
    const bool kindKnown = levels.curLevelType >= 0 && levels.curLevelType <= ToInt(LevelType::PVP);
    const bool chapterKnown = levels.curLevelType != ToInt(LevelType::Story) || levels.curChapterId == 0 ||
                              known.storyChapter(levels.curChapterId);
    if (!kindKnown || !chapterKnown) {
      log.push_back(
          fmt::format("the profile's current level, of kind {} in chapter {}, has no table row: the first story "
                      "level takes its place",
                      levels.curLevelType, levels.curChapterId));
      levels.curLevelType = ToInt(LevelType::Story);
      levels.curDifficulty = ToInt(StoryLevelDifficultType::Simple);
      levels.curChapterId = levels.curLevelId = 1;
    }
    Point(levels.challengeLevelInfo.bossChallengeMechaID, mecha, known.mecha, "boss challenge mecha", log);
    Point(levels.challengeLevelInfo.bossChallengeCharacterID, hero, known.hero, "boss challenge hero", log);
  }
  if (d.playerInfo) Point(d.playerInfo->playerIconId, PlayerInfoParam{}.playerIconId, known.icon, "player icon", log);
  // The checks after a win read each record's target from its row.
  if (d.achievementData && d.achievementData->dataList && known.achievement)
    TakeOut(*d.achievementData->dataList, aside.achievements, id, known.achievement, "achievement", log);
  if (d.guideMissionData && d.guideMissionData->dataList && known.guideMission)
    TakeOut(*d.guideMissionData->dataList, aside.guideMissions, id, known.guideMission, "guide mission", log);
  // The day's limited gifts are drawn again, as on a new day, when one of them has no row.
  if (d.shopData && d.shopData->limitTimeGiftIdList && known.limitTimeGift &&
      !std::ranges::all_of(*d.shopData->limitTimeGiftIdList, known.limitTimeGift)) {
    log.push_back("the profile's limited gifts of the day name one that has no table row: the day's gifts are drawn "
                  "again");
    d.shopData->limitTimeGiftIdList->clear();
    d.shopData->limitTimeGiftRefreshTime = 0;
  }
  return aside;
}

PlayerDataParam WithWithheld(const PlayerDataParam& document, const Withheld& withheld) {
  PlayerDataParam whole = document;
  if (document.mechaInfo && !(withheld.mechas.empty() && withheld.mechaParts.empty())) {
    MechaInfo mechas = *document.mechaInfo;
    mechas.mechaGradeInfoList = PutBack(mechas.mechaGradeInfoList, withheld.mechas);
    mechas.mechaPartsGradeInfoList = PutBack(mechas.mechaPartsGradeInfoList, withheld.mechaParts);
    whole.mechaInfo = Nullable<MechaInfo>(std::move(mechas));
  }
  PutBackInto(whole.characterInfo, &CharacterInfoParam::characterGradeInfoList, withheld.heroes);
  if (document.chipInfo && !withheld.chips.empty()) {
    ChipInfoParam chips = *document.chipInfo;
    chips.chipItemList = PutBack(chips.chipItemList, withheld.chips);
    whole.chipInfo = Nullable<ChipInfoParam>(std::move(chips));
  }
  if (document.levelJsonInfo && !(withheld.storyChapters.empty() && withheld.instanceChapters.empty())) {
    LevelJsonParam levels = *document.levelJsonInfo;
    levels.storyLevelInfoList = PutBack(levels.storyLevelInfoList, withheld.storyChapters);
    levels.instanceLevelInfoList = PutBack(levels.instanceLevelInfoList, withheld.instanceChapters);
    whole.levelJsonInfo = Nullable<LevelJsonParam>(std::move(levels));
  }
  PutBackInto(whole.achievementData, &AchievementJsonDataParam::dataList, withheld.achievements);
  PutBackInto(whole.guideMissionData, &GuideMissionJsonParam::dataList, withheld.guideMissions);
  return whole;
}

}  // namespace zenth::profile_ids
