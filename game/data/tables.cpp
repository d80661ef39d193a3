/*
 * Works out what a single cell cannot give: costs at the player's present grade, random names,
 * chip levels, level rewards and VIP steps. Column names are often put together at run time from a
 * grade or a quality, so renaming a column or an enum entry breaks lookups that the compiler
 * cannot check. Several methods read PlayerData, so the same arguments can give another result as
 * the player advances. UILevelData::GetAward picks the reward rule from the type digit of the
 * level id, and LevelData needs its index built before GetId can answer.
 */
#include "game/data/tables.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"

namespace zenth {

// Matches the layout of PropertyTool::ConsitutePropID for tickets: type 7 and ticket 2 count the
// ids that start with "702".
int PropData::GetPropIDListCount(PropType propType, TicketType ticketType) const {
  const std::string prefix = fmt::format("{}0{}", ToInt(propType), ToInt(ticketType));
  int count = 0;
  for (const std::string& id : GetIDList()) count += id.starts_with(prefix) ? 1 : 0;
  return count;
}

int MechaPartsData::GetStarUpgradeNeedPropCount(int id, int starGrade) const {
  if (starGrade > 4) return 0;
  return GetStrictInt(fmt::format("Star{}UpgradeNeedPropCount", starGrade), id);
}

// The id is the mecha times 10 plus the part. The cell holds a cost per grade that is multiplied
// by the present grade, so grade 12 with a cell of 50 costs 600. A part at the top grade costs 0.
int MechaPartsData::GetGradeUpgradeConsumeCoin(int id) const {
  const int grade = PlayerData::Instance().GetMechaPartsGrade(id / 10, id % 10, GradeType::Grade);
  if (grade >= kMaxPartGrade) return 0;
  return grade * GetStrictInt(fmt::format("Grade{}UpgradeConsumeCoin", GetGradeLevel(grade)), id);
}

// Takes a prop id, not a part id: 2031 splits into part 1 and mecha 3, and the row read is 31.
// Above star 4 the result is 1 rather than the 0 that GetStarUpgradeNeedPropCount would give.
int MechaPartsData::GetCurNeedMechaPlanCount(int propID) const {
  const auto [part, mecha, type] = PropertyTool::ResolvePropID(propID);
  const int star = PlayerData::Instance().GetMechaGrade(mecha, GradeType::StarGrade);
  Log::Info("{}  {}", EnumName(static_cast<MechaType>(mecha)), star);
  if (star > 4) return 1;
  return GetStarUpgradeNeedPropCount(mecha * 10 + part, star);
}

bool MechaTypeDamageData::IsDamageAdd(int oneMechaId, int twoMechaId) const {
  const MechaData& mechas = MechaData::Instance();
  return GetDamageAddition(mechas.GetMechaKindType(oneMechaId), mechas.GetMechaKindType(twoMechaId)) != 0;
}

// Columns here are numbered one above the present star, unlike those of MechaPartsData: star 1
// reads Star2UpgradeMaterialID. Star 0 has no material id, though the count and coin methods do
// read a Star1 column for it.
int CharacterUpgradeData::GetStarUpgradeMaterialId(int id, int starGrade) const {
  if (starGrade < 1 || starGrade > 4) return 0;
  return GetStrictInt(fmt::format("Star{}UpgradeMaterialID", starGrade + 1), id);
}
int CharacterUpgradeData::GetStarUpgradeMaterialCount(int id, int starGrade) const {
  if (starGrade < 0 || starGrade > 4) return 0;
  return GetStrictInt(fmt::format("Star{}UpgradeMaterialCount", starGrade + 1), id);
}
int CharacterUpgradeData::GetStarUpgradeConsumeCoin(int id, int starGrade) const {
  if (starGrade < 0 || starGrade > 4) return 0;
  return GetStrictInt(fmt::format("Star{}UpgradeConsumeCoin", starGrade + 1), id);
}

// The skill id is the character times 10 plus the skill. Skill 32 at grade 1 reads the column
// UpgradeSkill2MaterialArr in row 32. GetUpgradeSkillMaterialCount picks its column by the same
// grade, so call both before the grade changes.
std::optional<std::vector<int>> CharacterSkillData::GetUpgradeSkillMaterialArr(int skillID) const {
  const int grade = PlayerData::Instance().GetCharacterSkillGrade(skillID / 10, skillID % 10);
  return GetIntList(fmt::format("UpgradeSkill{}MaterialArr", grade + 1), skillID);
}
std::optional<std::vector<int>> CharacterSkillData::GetUpgradeSkillMaterialCount(int skillID) const {
  const int grade = PlayerData::Instance().GetCharacterSkillGrade(skillID / 10, skillID % 10);
  return GetIntList(fmt::format("UpgradeSkill{}MaterialCount", grade + 1), skillID);
}

std::string AINameData::GetRandomNickName() const {
  const int row = Random::Range(1, GetDataRow());
  return Random::Value() > 0.5f ? GetENName(row) : GetCNName(row);
}
std::string AINameData::GetRandomName(const std::vector<std::string>& nameList) const {
  if (nameList.empty()) return GetRandomNickName();
  std::string name;
  // The cap of 30 draws keeps this from looping forever when the list holds every name; the last
  // draw is then returned even though it is taken.
  for (int draw = 0; draw < 30; ++draw) {
    name = GetRandomNickName();
    if (std::ranges::find(nameList, name) == nameList.end()) return name;
  }
  return name;
}

std::string PlayerIconData::GetUIIconName(int id) const {
  if (id < 1 || id > GetDataRow()) id = 1;
  return GetProperty("UIIconName", id);
}

// The fraction is dropped after the sum, not per level: base 10 with 1.5 a level gives 14 at level
// 3.
int ChipData::GetCurAttrVal(int id, int level) const {
  return TruncateToInt(GetBaseAttrVal(id) + static_cast<float>(level) * GetAddAttrVal(id));
}

// Integer division drops the half: a cell of 25 offers 12.
int ChipExpData::GetOfferExp(int level, ChipQualityType qualityType) const {
  return GetStrictInt(EnumName(qualityType), level) / 2;
}
int ChipExpData::GetLevle(int exp, ChipQualityType qualityType) const {
  // The level limit is tested first, so no row past maxLevel is read. Each row's own figure is
  // compared with exp: with rows 100 and 250, exp 249 gives level 1 and exp 99 gives 0.
  int level = 0;
  while (level < maxLevel && GetStrictInt(EnumName(qualityType), level + 1) <= exp) ++level;
  return level;
}
int ChipExpData::GetUpgradeNeedExp(ChipQualityType chipQualityType, int chipLevel) const {
  // Levels below 1 count as 1, so the sum always includes the first row, and levels above maxLevel
  // add nothing more.
  const int n = std::clamp(chipLevel, 1, maxLevel);
  int sum = 0;
  for (int row = 1; row <= n; ++row) sum += GetPropertyToInt(EnumName(chipQualityType), row);
  return sum;
}

// Entry 0 of the result belongs to row 1. The total is set to 0 first, so whatever the caller's
// variable held does not matter.
std::vector<int> ChipExploreData::GetWeightList(int& totalWeight) const {
  std::vector<int> weights;
  totalWeight = 0;
  for (int row = 1; row <= GetDataRow(); ++row) {
    weights.push_back(GetStrictInt("Weight", row));
    totalWeight += weights.back();
  }
  return weights;
}
std::vector<ChipQualityType> ChipExploreData::GetProductTypeList(int id) const {
  std::vector<ChipQualityType> types;
  const std::string& cell = GetProperty("ProductType", id);
  for (std::string_view piece : Split(cell, '|')) {
    const std::optional<ChipQualityType> type = ParseEnum<ChipQualityType>(piece);
    // One unknown name fails the whole cell; the line after relies on Fail not returning, since it
    // reads the optional unchecked.
    if (!type) Fail("ProductType", std::to_string(id), fmt::format("\"{}\" is not a chip quality", piece));
    types.push_back(*type);
  }
  return types;
}
std::vector<int> ChipExploreData::GetProductWightList(int id, int& totalWight) const {
  std::vector<int> weights = GetIntList("ProductWeight", id).value_or(std::vector<int>{});
  totalWight = 0;
  for (int w : weights) totalWight += w;
  return weights;
}

int UILevelData::GetLevelCount() const {
  const PlayerData& player = PlayerData::Instance();
  return GetLevelCount(player.CurLevelType(), player.CurDifficulty(), player.CurChapterId());
}
// Compares the first three characters of each id as text: type 1, difficulty 2 and chapter 3 count
// the ids that start with "123". Each argument must therefore be a single digit to match at all.
int UILevelData::GetLevelCount(int levelType, int difficulty, int chapterID) const {
  const std::string type = std::to_string(levelType), diff = std::to_string(difficulty),
                    chapter = std::to_string(chapterID);
  int count = 0;
  for (const std::string& id : GetIDList()) {
    if (IDTool::GetLevelType(id) == type && IDTool::GetLevelDifficult(id) == diff &&
        IDTool::GetLevelChapter(id) == chapter) {
      ++count;
    }
  }
  return count;
}

std::vector<PropItemParam> UILevelData::GetAward(int levelId) const {
  switch (IDTool::GetLevelTypeById(levelId)) {
    case LevelType::Challenge:
      return GetTranscriptAward(levelId, true);
    case LevelType::Story:
      return GetChapterAward(levelId);
    default:
      return GetTranscriptAward(levelId, false);
  }
}

std::vector<PropItemParam> UILevelData::GetChapterAward(int levelId) const {
  const std::vector<int> ids = GetRewardPropId(levelId);
  const std::vector<int> chances = GetIntList("RewardProbality", levelId).value_or(std::vector<int>{});
  const std::vector<std::string> counts = GetRewardPropCount(levelId);
  const std::string id = std::to_string(levelId);
  // Guards the indexing below, where all three lists share one position. Extra chances or counts
  // are ignored.
  if (chances.size() < ids.size() || counts.size() < ids.size()) {
    Fail("RewardProbality", id, "fewer chances or counts than rewards");
  }
  std::vector<PropItemParam> awards;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Each reward is drawn on its own, so a level may give several or none. A chance of 0 never
    // drops. The count of a reward that was not drawn is not parsed, so a malformed one shows up
    // only when its reward drops.
    if (Random::Range(0, 100) >= chances[i]) continue;
    const std::vector<std::string_view> range = Split(counts[i], '-');
    const std::optional<int> low = range.size() == 2 ? ParseNumber<int>(range[0]) : std::nullopt;
    const std::optional<int> high = range.size() == 2 ? ParseNumber<int>(range[1]) : std::nullopt;
    if (!low || !high) Fail("RewardPropCount", id, fmt::format("\"{}\" is not a range such as 1-3", counts[i]));
    awards.push_back({ids[i], Random::Range(*low, *high)});
  }
  return awards;
}

// A count is a formula "a*b" that means the fight value to the power a, divided by b, despite the
// star: "0.5*10" at fight value 10000 gives 100 / 10 = 10. With wholeCounts, a plain number is
// taken as it is, and only other texts are read as formulas.
std::vector<PropItemParam> UILevelData::GetTranscriptAward(int levelId, bool wholeCounts) const {
  const std::vector<int> ids = GetRewardPropId(levelId);
  const std::vector<std::string> counts = GetRewardPropCount(levelId);
  const std::string id = std::to_string(levelId);
  if (counts.size() < ids.size()) Fail("RewardPropCount", id, "fewer counts than rewards");
  std::vector<PropItemParam> awards;
  float fight = -1;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (wholeCounts) {
      if (const std::optional<int> whole = ParseNumber<int>(counts[i])) {
        awards.push_back({ids[i], *whole});
        continue;
      }
    }
    const std::vector<std::string_view> formula = Split(counts[i], '*');
    const std::optional<float> a = formula.size() == 2 ? ParseNumber<float>(formula[0]) : std::nullopt;
    const std::optional<float> b = formula.size() == 2 ? ParseNumber<float>(formula[1]) : std::nullopt;
    if (!a || !b) Fail("RewardPropCount", id, fmt::format("\"{}\" is not a formula such as 0.5*10", counts[i]));
    // The negative start marks the fight value as not yet fetched, so levels with only whole
    // counts never ask for it and the others usually ask once.
    if (fight < 0) fight = static_cast<float>(DataManager::Instance().GetTotalProperty()->GetFightValue());
    const float value = std::pow(fight, *a) / *b;
    // Casting an infinite or too large float to int is undefined, so such results, for example
    // from a divisor of 0, become 0. The limit of 2e9 lies just under the int maximum.
    awards.push_back({ids[i], std::isfinite(value) && std::abs(value) < 2e9f ? static_cast<int>(value) : 0});
  }
  return awards;
}

std::optional<PropItemParam> UILevelData::GetMechaPlane(int levelId) const {
  if (IDTool::GetLevelTypeById(levelId) != LevelType::Story) return std::nullopt;
  const int max = GetMechaPlanDailyCount(levelId);
  // The daily limit is checked before the draw, so a level that has reached it gives no plan
  // whatever its chance.
  if (PlayerData::Instance().IsLevelMechaPlanMax(levelId, Clock::Now(), max)) return std::nullopt;
  if (Random::Range(0, 100) < GetMechaPlanProbility(levelId)) return PropItemParam{GetMechaPlanID(levelId), 1};
  return std::nullopt;
}

LevelData::LevelData() { Index(); }

// Maps level ids to row numbers. Two rows with the same level id are an error, because GetId could
// return only one of them. Clearing first lets it run again on changed rows.
void LevelData::Index() {
  rows.clear();
  for (int row = 1; row <= GetDataRow(); ++row) {
    const int levelId = GetLevelId(row);
    if (!rows.emplace(levelId, row).second)
      Fail("LevelId", std::to_string(row), fmt::format("level {} repeats", levelId));
  }
}

int LevelData::GetId(int levelId) const {
  const auto row = rows.find(levelId);
  if (row == rows.end())
    throw ContentError(fmt::format("{}{}.csv", path, kName), fmt::format("no row for level {}", levelId));
  return row->second;
}

int VipData::GetVipLevelByMoney(float money) const {
  // Searched from the top down, so the first price reached is the highest level earned; money
  // below all prices gives 0.
  for (int id = GetMaxVipLevel(); id >= 1; --id) {
    if (static_cast<float>(GetMoney(id)) <= money) return id;
  }
  return 0;
}

// Gives the share of the way from the present level's price to the next one's. With prices 10 and
// 30, money 20 gives (20 - 10) / (30 - 10) = 0.5. At the top level there is no next price, so the
// last step is measured again and the result is 1 or more: money 40 gives 1.5. Below level 1 the
// base is 0, which avoids reading a row 0.
float VipData::GetVipProgress(float money) const {
  const int n = GetMaxVipLevel();
  const int level = GetVipLevelByMoney(money);
  const int low = level == n ? n - 1 : level;
  const float base = low == 0 ? 0.0f : static_cast<float>(GetMoney(low));
  return (money - base) / (static_cast<float>(GetMoney(low + 1)) - base);
}

int VipData::GetAddTranscriptTime(int chapterID) const {
  const int level = PlayerData::Instance().vipLevel();
  // Level 0 means no VIP and has no row to read.
  if (level == 0) return 0;
  switch (chapterID) {
    case 1:
      return GetAddTranscriptCoinTimes(level);
    case 2:
      return GetAddTranscriptCharTimes(level);
    case 3:
      return GetAddTranscriptMechaTimes(level);
    default:
      return 0;
  }
}

std::vector<PropItemParam> VipData::Pairs(std::string_view ids, std::string_view counts, int id) const {
  const std::vector<int> idList = GetIntList(ids, id).value_or(std::vector<int>{});
  const std::vector<int> countList = GetIntList(counts, id).value_or(std::vector<int>{});
  // Stricter than PairLists in the shop tables, which cuts the list short: here a missing count is
  // an error, while spare counts are ignored.
  if (countList.size() < idList.size()) Fail(counts, std::to_string(id), "fewer counts than items");
  std::vector<PropItemParam> items;
  for (size_t i = 0; i < idList.size(); ++i) items.push_back({idList[i], countList[i]});
  return items;
}

// Reads texts such as "1001*5|1002*3". The first bad piece is logged and ends the reading, but the
// items before it are kept, so "1001*5|x|1002*3" gives only item 1001. Parts after a second star
// are ignored.
std::vector<PropItemParam> String2PropItemList(std::string_view configureStr) {
  std::vector<PropItemParam> items;
  for (std::string_view piece : Split(configureStr, '|')) {
    const std::vector<std::string_view> pair = Split(piece, '*');
    const std::optional<int> id = pair.size() >= 2 ? ParseNumber<int>(pair[0]) : std::nullopt;
    const std::optional<int> count = pair.size() >= 2 ? ParseNumber<int>(pair[1]) : std::nullopt;
    if (!id || !count) {
      Log::Error("\"{}\" is not an item and a count joined by *", piece);
      break;
    }
    items.push_back({*id, *count});
  }
  return items;
}

}  // namespace zenth
