/*
 * Turns table rows and the grades held in PlayerData into stat records, and uses them for hit
 * rolls, costs and upgrade hints. A level row plus a star row gives a part, the parts of a mecha
 * are summed and its chips added, and mechas and heroes together form the player total. That total
 * in turn feeds the boss of a challenge level. DataManager itself holds one piece of state, the
 * monster cache, keyed by id alone, so ClearPropertyDict must run before the same monsters are
 * wanted with other rows. SaveTotalProperty and GetBossTotalProperty are const, yet they write to
 * the shared player profile.
 */
#include "game/data/data_manager.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/data/player_data.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"

namespace zenth {
namespace {

// Maps a stat selector to its field so that GetValue can read the same stat from two rows.
// Experience is not a field of the record, so it yields 0 here and GetValue answers it before
// getting this far.
float Stat(const MechaTotalProperty& p, MechaPropertyType type) {
  switch (type) {
    case MechaPropertyType::GetHp:
      return p.Hp;
    case MechaPropertyType::GetAtk:
      return p.Atk;
    case MechaPropertyType::GetHitRate:
      return p.HitRate;
    case MechaPropertyType::GetDodge:
      return p.Dodge;
    case MechaPropertyType::GetPhysicalDefence:
      return p.PhysicalDefence;
    case MechaPropertyType::GetEnergyDefence:
      return p.EnergyDefence;
    case MechaPropertyType::GetPhysicalPenetrate:
      return p.PhysicalPenetrate;
    case MechaPropertyType::GetEnergyPenetrate:
      return p.EnergyPenetrate;
    case MechaPropertyType::GetCrit:
      return p.Crit;
    case MechaPropertyType::GetCritDefence:
      return p.CritDefence;
    case MechaPropertyType::GetCooling:
      return p.Cooling;
    case MechaPropertyType::GetCritDamage:
      return p.CritDamage;
    case MechaPropertyType::GetAttackSpeed:
      return p.AttackSpeed;
    case MechaPropertyType::GetMoveSpeed:
      return p.MoveSpeed;
    case MechaPropertyType::GetExp:
      return 0;
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers that check
  // switches can still point out a newly added enumerator that has no case.
  return 0;
}

}  // namespace

// Adds the part's level row and star row, which are looked up by separate ids built from the same
// mecha and part.
MechaTotalProperty MechaPropertyData::GetPartsProperty(int id, int grade, int starGrade, int mechaPartsType) {
  MechaTotalProperty p =
      MechaPartLevelData::Instance().GetPropertyBase(MechaPartLevelData::GetId(id, mechaPartsType, grade)) +
      MechaPartStarData::Instance().GetPropertyBase(MechaPartStarData::GetId(id, mechaPartsType, starGrade));
  const MechaData& mecha = MechaData::Instance();
  // These three come from the mecha, not the part. They are assigned after the addition, so
  // whatever the two rows hold for them is discarded, and neither grade nor star changes them.
  p.AttackSpeed = mecha.GetBaseAttackSpeed(id);
  p.MoveSpeed = mecha.GetBaseMoveSpeed(id);
  p.Cooling = mecha.GetBaseCoolTime(id);
  return p;
}

// Parts are numbered from 1, and each is read at its own grade and star, so a mecha with unevenly
// upgraded parts is summed correctly part by part. Chips are not included; GetMechaProperty adds
// them.
MechaTotalProperty MechaPropertyData::GetCurLevelProperty(int id) {
  const PlayerData& player = PlayerData::Instance();
  MechaTotalProperty sum;
  for (int part = 1; part <= kMechaPartsCount; ++part) {
    sum = sum + GetPartsProperty(id, player.GetMechaPartsGrade(id, part, GradeType::Grade),
                                 player.GetMechaPartsGrade(id, part, GradeType::StarGrade), part);
  }
  return sum;
}

// Uses the shared top grade and star for each part and never reads the player's progress, so it
// also works for a mecha the player does not have.
MechaTotalProperty MechaPropertyData::GetMaxProperty(int id) {
  MechaTotalProperty sum;
  for (int part = 1; part <= kMechaPartsCount; ++part) {
    sum = sum + GetPartsProperty(id, kMaxPartGrade, kMaxPartStar, part);
  }
  return sum;
}

// Must agree with GetPartsProperty: the two speeds and the cooling come from the mecha's base
// values and return before any row is read, and other stats are level row plus star row. A level
// row with Atk 40 and a star row with Atk 15 give 55.
float MechaPropertyData::GetValue(MechaPropertyType type, int id, int grade, int starGrade, int mechaPartsType) {
  if (type == MechaPropertyType::GetExp) return GetExp(id, grade, mechaPartsType);
  if (type == MechaPropertyType::GetAttackSpeed) return MechaData::Instance().GetBaseAttackSpeed(id);
  if (type == MechaPropertyType::GetMoveSpeed) return MechaData::Instance().GetBaseMoveSpeed(id);
  if (type == MechaPropertyType::GetCooling) return MechaData::Instance().GetBaseCoolTime(id);
  const MechaTotalProperty level =
      MechaPartLevelData::Instance().GetPropertyBase(MechaPartLevelData::GetId(id, mechaPartsType, grade));
  const MechaTotalProperty star =
      MechaPartStarData::Instance().GetPropertyBase(MechaPartStarData::GetId(id, mechaPartsType, starGrade));
  return Stat(level, type) + Stat(star, type);
}

// Experience depends on the level row alone; stars play no part in it.
float MechaPropertyData::GetExp(int id, int grade, int mechaPartsType) {
  return MechaPartLevelData::Instance().GetExp(MechaPartLevelData::GetId(id, mechaPartsType, grade));
}

MechaTotalProperty CharacterPropertyData::GetProperty(int id, int grade, int starGrade) {
  return CharacterLevelData::Instance().GetPropertyBase(CharacterLevelData::GetId(id, grade)) +
         CharacterStarData::Instance().GetPropertyBase(CharacterStarData::GetId(id, starGrade));
}

// Same scheme as the mecha version, but with its own selector enum. The numbering differs: 5 is
// GetPhysicalPenetrate here and GetEnergyDefence in MechaPropertyType, so a selector must not be
// cast from one enum to the other. Heroes have no selector for cooling or attack speed.
float CharacterPropertyData::GetValue(CharacterPropertyType type, int id, int grade, int starGrade) {
  if (type == CharacterPropertyType::GetExp) return GetExp(id, grade);
  const MechaTotalProperty level = CharacterLevelData::Instance().GetPropertyBase(CharacterLevelData::GetId(id, grade));
  const MechaTotalProperty star =
      CharacterStarData::Instance().GetPropertyBase(CharacterStarData::GetId(id, starGrade));
  auto pick = [type](const MechaTotalProperty& p) {
    switch (type) {
      case CharacterPropertyType::GetHp:
        return p.Hp;
      case CharacterPropertyType::GetAtk:
        return p.Atk;
      case CharacterPropertyType::GetHitRate:
        return p.HitRate;
      case CharacterPropertyType::GetDodge:
        return p.Dodge;
      case CharacterPropertyType::GetPhysicalDefence:
        return p.PhysicalDefence;
      case CharacterPropertyType::GetPhysicalPenetrate:
        return p.PhysicalPenetrate;
      case CharacterPropertyType::GetEnergyPenetrate:
        return p.EnergyPenetrate;
      case CharacterPropertyType::GetEnergyDefence:
        return p.EnergyDefence;
      case CharacterPropertyType::GetCrit:
        return p.Crit;
      case CharacterPropertyType::GetCritDefence:
        return p.CritDefence;
      case CharacterPropertyType::GetCritDamage:
        return p.CritDamage;
      case CharacterPropertyType::GetMoveSpeed:
        return p.MoveSpeed;
      case CharacterPropertyType::GetExp:
        // Has to be a float literal: the lambda declares no return type, so each return must
        // deduce the same one, and a plain 0 would not compile beside the float fields.
        return 0.0f;
    }
    return 0.0f;
  };
  return pick(level) + pick(star);
}

float CharacterPropertyData::GetExp(int id, int grade) {
  return CharacterLevelData::Instance().GetExp(CharacterLevelData::GetId(id, grade));
}

// Built on the first call and shared from then on; the language guarantees that this
// initialisation happens once even if threads race to it.
DataManager& DataManager::Instance() {
  static DataManager instance;
  return instance;
}

MechaTotalProperty DataManager::GetCharacterProperty(int characterID) const {
  const PlayerData& player = PlayerData::Instance();
  return CharacterPropertyData::GetProperty(characterID, player.GetCharacterGrade(characterID, GradeType::Grade),
                                            player.GetCharacterGrade(characterID, GradeType::StarGrade));
}

int DataManager::GetCharacterFightValue(int characterID) const {
  return GetCharacterProperty(characterID).GetFightValue();
}

// Leaves out one hero by id. If characterID is not in the list nothing is left out, and the result
// is the sum over all heroes in it.
MechaTotalProperty DataManager::GetOtherCharacterProperty(int characterID) const {
  MechaTotalProperty sum;
  for (const auto& hero : PlayerData::Instance().playerData.characterInfo->characterGradeInfoList.Ensure()) {
    if (hero->id != characterID) sum = sum + GetCharacterProperty(hero->id);
  }
  return sum;
}

// Gives one value per attribute type. The value is assigned, not added, so when two chips share a
// type the later one in the list is kept.
std::map<ChipPropertyType, int> DataManager::GetChipPropertyList(int mechaID) const {
  std::map<ChipPropertyType, int> values;
  const ChipData& chips = ChipData::Instance();
  for (const auto& chip : PlayerData::Instance().GetChipItemListByMecha(mechaID)) {
    try {
      // The right side of an assignment is evaluated first, so if a lookup throws, no empty entry
      // is left in the map. Only ContentError is caught; other exceptions reach the caller.
      values[chips.GetAttributeType(chip->itemId)] = chips.GetCurAttrVal(chip->itemId, chip->level);
    } catch (const ContentError& error) {
      // A chip the tables do not know (a damaged or foreign profile) adds nothing.
      Log::Error("chip {} is not counted: {}", chip->itemId, error.what());
    }
  }
  return values;
}

// Chips are applied once, to the finished sum of the parts, not part by part.
MechaTotalProperty DataManager::GetMechaProperty(int mechaID) const {
  MechaTotalProperty p = MechaPropertyData::GetCurLevelProperty(mechaID);
  p.AddChipData(GetChipPropertyList(mechaID));
  return p;
}

// Only the parts are raised to the maximum; the chips are the ones currently on this mecha, at
// their present levels.
MechaTotalProperty DataManager::GetMaxGradeMechaProperty(int mechaID) const {
  MechaTotalProperty p = MechaPropertyData::GetMaxProperty(mechaID);
  p.AddChipData(GetChipPropertyList(mechaID));
  return p;
}

MechaTotalProperty DataManager::GetOtherMechaProperty(int mechaID) const {
  MechaTotalProperty sum;
  for (const auto& mecha : PlayerData::Instance().playerData.mechaInfo->mechaGradeInfoList) {
    if (mecha->id != mechaID) sum = sum + GetMechaProperty(mecha->id);
  }
  return sum;
}

// Ownership depends on the test switch. With it off, each call builds a fresh record the caller
// may change freely; with it on, the pointer leads to the profile's own record, and writing
// through it changes the profile.
std::shared_ptr<MechaTotalProperty> DataManager::GetTotalProperty() const {
  PlayerInfoParam& info = PlayerData::Instance().playerInfo();
  // The comma operator runs Ensure before shared() is read, and only the second value is returned.
  if (info.testPropertyToggle) return info.totalProperty.Ensure(), info.totalProperty.shared();
  MechaTotalProperty sum;
  for (const auto& mecha : PlayerData::Instance().playerData.mechaInfo->mechaGradeInfoList) {
    sum = sum + GetMechaProperty(mecha->id);
  }
  for (const auto& hero : PlayerData::Instance().playerData.characterInfo->characterGradeInfoList.Ensure()) {
    sum = sum + GetCharacterProperty(hero->id);
  }
  return std::make_shared<MechaTotalProperty>(sum);
}

// While the test switch is on, the stored record is returned unchanged and the maxed mecha is not
// added to it.
std::shared_ptr<MechaTotalProperty> DataManager::GetMaxGradeMechaTotalProperty(int mechaID) const {
  if (PlayerData::Instance().playerInfo().testPropertyToggle) return GetTotalProperty();
  return std::make_shared<MechaTotalProperty>(*GetTotalProperty() + GetMaxGradeMechaProperty(mechaID));
}

// Replaces the record in the profile object only; it does not call SaveData, so storing the
// profile is left to the caller.
void DataManager::SaveTotalProperty() const {
  PlayerData::Instance().playerInfo().totalProperty = Nullable<MechaTotalProperty>(*GetTotalProperty());
}

// The rows matter only on the first request for an id. Later calls return the cached record and
// ignore what they are given. Callers share that record, so a change made through one pointer is
// seen by the others, and pointers already handed out stay valid after ClearPropertyDict.
std::shared_ptr<MechaTotalProperty> DataManager::GetMonsterTotalProperty(int monsterID,
                                                                         const MechaTotalProperty& monsterRow,
                                                                         const MechaTotalProperty& levelRow) {
  if (const auto cached = monsterMechaTotalPropertyDict.find(monsterID);
      cached != monsterMechaTotalPropertyDict.end()) {
    return cached->second;
  }
  auto record = std::make_shared<MechaTotalProperty>(monsterRow * levelRow);
  monsterMechaTotalPropertyDict[monsterID] = record;
  return record;
}

// Outside challenge levels the row is the boss's final stats. In a challenge the same kind of row
// is read as multipliers on the player's snapshot, so the two uses need differently scaled rows.
MechaTotalProperty DataManager::GetBossTotalProperty(const MechaTotalProperty& bossRow) const {
  PlayerData& player = PlayerData::Instance();
  MechaTotalProperty record = bossRow;
  if (player.GetLevelType() == LevelType::Challenge) {
    // Held by reference, so that the assignment below lands in the player's level data and not in
    // a local copy.
    auto& snapshot = player.levelJson().challengeLevelInfo.TodayMyProperty;
    // An Hp of 1 or less counts as no snapshot: Hp 1 is replaced, Hp 2 is kept. A kept snapshot is
    // reused even when the player has grown stronger since, which holds the boss steady between
    // attempts. The save follows at once so that it also survives a restart.
    if (!snapshot || snapshot->Hp <= 1) {
      snapshot = Nullable<MechaTotalProperty>(*GetTotalProperty());
      player.SaveData();
    }
    record = bossRow * *snapshot;
  }
  Log::Info("敌方机甲属性：{}", record.ToString());
  return record;
}

float DataManager::GetMechaPartsPropertyValue(int mechaID, MechaPropertyType type, int mechaPartsType, bool nextGrade,
                                              bool nextStarGrade) const {
  const PlayerData& player = PlayerData::Instance();
  // Each flag previews one step ahead, so grade 7 with nextGrade set is looked up as 8. No upper
  // limit is applied here.
  const int grade = player.GetMechaPartsGrade(mechaID, mechaPartsType, GradeType::Grade) + (nextGrade ? 1 : 0);
  const int star = player.GetMechaPartsGrade(mechaID, mechaPartsType, GradeType::StarGrade) + (nextStarGrade ? 1 : 0);
  return MechaPropertyData::GetValue(type, mechaID, grade, star, mechaPartsType);
}

float DataManager::GetMechaPartsPropertyValue(int mechaID, MechaPropertyType type, int mechaPartsType, int grade,
                                              int starGrade) const {
  return MechaPropertyData::GetValue(type, mechaID, grade, starGrade, mechaPartsType);
}

// Lists the stats a part shows. The chest has two and the other parts one; a number that matches
// no part gives an empty list.
std::vector<MechaPropertyType> DataManager::GetMechaPartsPropertyArr(int mechaPartsType) {
  switch (static_cast<MechaPartsType>(mechaPartsType)) {
    case MechaPartsType::Head:
      return {MechaPropertyType::GetHp};
    case MechaPartsType::Chest:
      return {MechaPropertyType::GetPhysicalDefence, MechaPropertyType::GetEnergyDefence};
    case MechaPartsType::Hand:
      return {MechaPropertyType::GetAtk};
    case MechaPartsType::Loin:
      return {MechaPropertyType::GetPhysicalPenetrate};
    case MechaPartsType::Foot:
      return {MechaPropertyType::GetEnergyPenetrate};
  }
  return {};
}

float DataManager::GetCharacterUpgradeExpValue(int characterID, int grade, CharacterPropertyType propertyType) const {
  return propertyType == CharacterPropertyType::GetExp ? CharacterPropertyData::GetExp(characterID, grade) : 0;
}

// Both ends are included: 3 to 5 adds the experience of levels 3, 4 and 5. A start above the end
// gives 0.
float DataManager::GetCharacterTotalExpBetweenLevel(int characterID, int startLevel, int endLevel) const {
  float sum = 0;
  for (int lv = startLevel; lv <= endLevel; ++lv) sum += CharacterPropertyData::GetExp(characterID, lv);
  return sum;
}

// The critical roll comes first and settles the hit by itself, so a critical strike skips the hit
// roll. The order also fixes how many random numbers a call draws, which matters to anything that
// relies on the sequence.
RealityProperty DataManager::GetRealityProperty(const MechaTotalProperty& a, const MechaTotalProperty& d,
                                                AttackType attackType, float p) const {
  RealityProperty result;
  // Defence can cancel penetration but never cuts into Atk. With Atk 100, penetration 50 and
  // defence 20 the base is 130; with defence 80 it stays at 100.
  const float physical = a.Atk + std::max(a.PhysicalPenetrate - d.PhysicalDefence, 0.0f);
  float energy = a.Atk + std::max(a.EnergyPenetrate - d.EnergyDefence, 0.0f);
  // Applied before the branches, so critical and plain energy hits are both reduced in challenge
  // levels. Physical damage is untouched.
  if (PlayerData::Instance().GetLevelType() == LevelType::Challenge) energy *= 0.7f;
  // Crit is stored in ten-thousandths: 2500 is a chance of 0.25. A chance of exactly 1 succeeds
  // without drawing a random number.
  const float crit = a.Crit / 10000.0f;
  result.IsCrit = crit == 1.0f || Random::Value() <= crit;
  if (result.IsCrit) {
    result.IsHitRate = true;
    result.IsDodge = false;
    result.attackType = attackType;
    const float base = attackType == AttackType::Energy ? energy : physical;
    // The critical bonus is added to the skill factor, not multiplied with it. With p 0.5,
    // CritDamage 6000 and CritDefence 1000 the factor is 1.5 + 0.5 = 2, so a base of 130 deals
    // 260. Defence above CritDamage removes the bonus but never lowers the factor below p + 1.
    const float factor = (p + 1.0f) + std::max(a.CritDamage - d.CritDefence, 0.0f) / 10000.0f;
    result.Damage = TruncateToInt(std::floor(base * factor));
    return result;
  }
  const float hit = std::pow(std::max(a.HitRate - d.Dodge, 0.0f) + 10000.0f, 0.7f) / 630.0f;
  if (!(hit == 1.0f || Random::Value() <= hit)) {
    result.IsDodge = true;
    return result;
  }
  result.IsHitRate = true;
  result.Damage = attackType == AttackType::Energy ? TruncateToInt(std::floor((p + 1.0f) * energy))
                                                   : TruncateToInt(std::floor(physical));
  return result;
}

// Takes a fraction, not a percentage. Exactly 1 passes without using up a random number.
bool DataManager::JudgeProbability(float probability) { return probability == 1.0f || Random::Value() <= probability; }

// Evaluates 0.5·l⁴ + 3·l³ + 2·l² + 3·l + 5000 and drops the fraction: level 1 gives 5008 from
// 5008.5, level 10 gives 13230. From level 75 the sum passes 16777216, beyond which a float cannot
// hold every whole number, so a rewrite in integers could give slightly different results.
int DataManager::GetPlayerExpByLevel(int lv) {
  if (lv < 1) return 0;
  const float l = static_cast<float>(lv);
  float sum = 0.5f * std::pow(l, 4.0f);
  sum += 3.0f * std::pow(l, 3.0f);
  sum += 2.0f * std::pow(l, 2.0f);
  sum += 3.0f * l;
  sum += 5000.0f;
  return TruncateToInt(sum);
}

int DataManager::GetMaxVitality() const {
  return 150 + VipData::Instance().GetAddStrengh(PlayerData::Instance().vipLevel());
}

// The price is base times growth to the power of the current grade, rounded down. Base 100 and
// growth 1.5 cost 100 at grade 0 and 225 at grade 2.
int DataManager::GetSkillCost(int skillID, int mechaID, int skillItemID) const {
  const MechaSkillData& skills = MechaSkillData::Instance();
  const float base = static_cast<float>(skills.GetBaseSkillConsumeCoinCount(skillID));
  const float growth = skills.GetSkillConsumeCoinGrowthPrecent(skillID);
  // skillItemID counts from 1 while the array starts at 0. at() throws on a slot outside the array
  // instead of reading past it.
  const int grade = PlayerData::Instance().GetMechaSkillGradeArr(mechaID).at(skillItemID - 1);
  return TruncateToInt(std::floor(base * std::pow(growth, static_cast<float>(grade))));
}

int DataManager::GetMaterialCount() const {
  const PlayerData& player = PlayerData::Instance();
  int count = 0;
  // Covers 3 kinds in 5 qualities, 15 stocks in all. A new kind or quality is not counted until
  // these limits are raised.
  for (int kind = 1; kind <= 3; ++kind) {
    for (int quality = 1; quality <= 5; ++quality) {
      count = AddCounts(
          count, player.GetPropCount(PropertyTool::ConsitutePropID(PropType::Material, static_cast<MaterialType>(kind),
                                                                   static_cast<QualityType>(quality))));
    }
  }
  // The all-purpose alloy is one stock whatever quality digit its id carries: it counts once, not five times.
  return AddCounts(count, player.GetPropCount(PropertyTool::ConsitutePropID(
                              PropType::Material, MaterialType::MechaExpMaterial_AllPowerful, QualityType::Common)));
}

// Answers the hint only and spends nothing. The material test is strict, so 31 pieces are the
// least that pass.
bool DataManager::CanMecharPartUpGrade(int mechaPartsID) const {
  const PlayerData& player = PlayerData::Instance();
  // A part id is the mecha id followed by one digit for the part: 123 is part 3 of mecha 12.
  const int mecha = mechaPartsID / 10, part = mechaPartsID % 10;
  const int mechaGrade = player.GetMechaGrade(mecha, GradeType::Grade);
  // The coin price follows the mecha's grade, not the part's, and steps every five grades through
  // integer division: grade 14 gives 14 / 5 * 100 = 200. The test for a grade above 4 keeps the
  // price from being 0.
  return mechaGrade > 4 &&
         player.GetMechaPartsGrade(mecha, part, GradeType::Grade) <
             MechaPartsData::Instance().GetMaxGrade(mechaPartsID) &&
         GetMaterialCount() > 30 && player.Coin() >= mechaGrade / 5 * 100;
}

bool DataManager::CanStarUpgrade(int mechaPartsID) const {
  const PlayerData& player = PlayerData::Instance();
  const int mecha = mechaPartsID / 10, part = mechaPartsID % 10;
  const int grade = player.GetMechaPartsGrade(mecha, part, GradeType::Grade);
  const int star = player.GetMechaPartsGrade(mecha, part, GradeType::StarGrade);
  const MechaPartsData& parts = MechaPartsData::Instance();
  const int plans = player.GetMechaPlanCount(mechaPartsID);
  // An unbuilt part is built from its own blueprints; on a mecha that counts as unlocked, the all-purpose ones
  // may make up the rest as they do for any star.
  if (grade == 0 && star == 0 && plans >= parts.GetStarUpgradeNeedPropCount(mechaPartsID, 0)) return true;
  // The star limit is tested before the blueprint count is looked up, so no requirement is
  // requested for a part already at the top star.
  return player.MechaIsUnLock(mecha) && star < kMaxPartStar && player.GetMechaGrade(mecha, GradeType::Grade) > 4 &&
         plans + player.PropInfo().mechaPlan_AllPowerful >= parts.GetStarUpgradeNeedPropCount(mechaPartsID, star);
}

// An id of 0 stands for the mecha in use. One affordable slot is enough, and the loop stops there;
// the conditions in the return apply to the mecha and the player as a whole, whichever slot was
// found.
bool DataManager::IsSkillTip(int mechaId) const {
  const PlayerData& player = PlayerData::Instance();
  if (mechaId == 0) mechaId = player.CurrentMechaID();
  bool affordable = false;
  for (int slot = 1; slot <= kSkillSlotCount && !affordable; ++slot) {
    // Skill ids are built like part ids: slot 2 of mecha 12 is 122.
    const int skill = mechaId * 10 + slot;
    affordable =
        player.GetMechaSkillGradeArr(mechaId).at(slot - 1) <= MechaSkillData::Instance().GetMechaSkillMaxGrade(skill) &&
        player.Coin() >= GetSkillCost(skill, mechaId, slot);
  }
  return affordable && player.MechaIsUnLock(mechaId) && player.GetMechaGrade(mechaId, GradeType::Grade) >= 150 &&
         player.Coin() > 99999;
}

// Returns the first mecha in table order whose parts are all at grade 0 and each covered by its
// own blueprints, or 0 if there is none. All-purpose blueprints are not counted here, unlike in
// CanStarUpgrade.
int DataManager::CanUnLockMecha() const {
  const PlayerData& player = PlayerData::Instance();
  const MechaPartsData& parts = MechaPartsData::Instance();
  for (const std::string& row : MechaData::Instance().GetIDList()) {
    const std::optional<int> mecha = ParseNumber<int>(row);
    // Rows whose id is not a number are passed over instead of ending the search.
    if (!mecha) continue;
    bool ready = true;
    for (int part = 1; part <= kMechaPartsCount && ready; ++part) {
      const int id = *mecha * 10 + part;
      ready = player.GetMechaPartsGrade(*mecha, part, GradeType::Grade) == 0 &&
              player.GetMechaPlanCount(id) >= parts.GetStarUpgradeNeedPropCount(id, 0);
    }
    if (ready) return *mecha;
  }
  return 0;
}

// These are the labels for display. GetExp has none and falls to the default, so callers must be
// ready for an empty string.
std::string DataManager::GetPropertyChinese(MechaPropertyType type) {
  switch (type) {
    case MechaPropertyType::GetHp:
      return "生命值";
    case MechaPropertyType::GetAtk:
      return "攻击力";
    case MechaPropertyType::GetHitRate:
      return "命中";
    case MechaPropertyType::GetDodge:
      return "闪避";
    case MechaPropertyType::GetPhysicalDefence:
      return "物理防御";
    case MechaPropertyType::GetEnergyDefence:
      return "能量防御";
    case MechaPropertyType::GetPhysicalPenetrate:
      return "物理穿透";
    case MechaPropertyType::GetEnergyPenetrate:
      return "能量穿透";
    case MechaPropertyType::GetCrit:
      return "暴击";
    case MechaPropertyType::GetCritDefence:
      return "暴击抵抗";
    case MechaPropertyType::GetCooling:
      return "冷却";
    case MechaPropertyType::GetCritDamage:
      return "暴击伤害";
    case MechaPropertyType::GetAttackSpeed:
      return "攻击速度";
    case MechaPropertyType::GetMoveSpeed:
      return "移速";
    default:
      return "";
  }
}

std::string DataManager::GetPropertyChinese(MechaKindType type) {
  switch (type) {
    case MechaKindType::Strength:
      return "力量";
    case MechaKindType::Agility:
      return "敏捷";
    case MechaKindType::Energy:
      return "能源";
    default:
      return "";
  }
}

std::string DataManager::GetQualityTypeChinese(QualityType type) {
  switch (type) {
    case QualityType::Common:
      return "普通";
    case QualityType::High:
      return "高级";
    case QualityType::Rare:
      return "稀有";
    case QualityType::Epic:
      return "史诗";
    case QualityType::Legend:
      return "传说";
    default:
      return "";
  }
}

std::string DataManager::GetQualityTypeSpriteName(QualityType type) {
  switch (type) {
    case QualityType::Common:
      return "qualityBar-pt";
    case QualityType::High:
      return "qualityBar-gj";
    case QualityType::Rare:
      return "qualityBar-xy";
    case QualityType::Epic:
      return "qualityBar-ss";
    case QualityType::Legend:
      return "qualityBar-cs";
    default:
      return "";
  }
}

// Chip names end in 1, which sets them apart from the names for QualityType. Chips have no High
// grade, so there is no counterpart to the gj name.
std::string DataManager::GetQualityTypeSpriteName(ChipQualityType type) {
  switch (type) {
    case ChipQualityType::Common:
      return "qualityBar-pt1";
    case ChipQualityType::Rare:
      return "qualityBar-xy1";
    case ChipQualityType::Epic:
      return "qualityBar-ss1";
    case ChipQualityType::Legendary:
      return "qualityBar-cs1";
  }
  return "";
}

// Returns the names without the ending 1, the same strings the QualityType overload gives for the
// matching grades.
std::string DataManager::GetQualityTypeSpriteNameToHaveChinese(ChipQualityType type) {
  switch (type) {
    case ChipQualityType::Common:
      return "qualityBar-pt";
    case ChipQualityType::Rare:
      return "qualityBar-xy";
    case ChipQualityType::Epic:
      return "qualityBar-ss";
    case ChipQualityType::Legendary:
      return "qualityBar-cs";
  }
  return "";
}

namespace {
// Scales channels from 0–255 to 0–1 with full opacity. The float divisor matters: in integer
// division 200 / 255 would be 0.
Color Rgb255(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
}  // namespace

// The four grades use the same colours as their counterparts in the QualityType overload, so a
// change to one needs the same change in the other. Unknown values get a grey lighter than Common.
Color DataManager::GetQualityColor(ChipQualityType type) {
  switch (type) {
    case ChipQualityType::Common:
      return Rgb255(200, 200, 200);
    case ChipQualityType::Rare:
      return Rgb255(107, 156, 255);
    case ChipQualityType::Epic:
      return Rgb255(159, 16, 151);
    case ChipQualityType::Legendary:
      return Rgb255(252, 233, 115);
  }
  return Rgb255(230, 230, 230);
}

Color DataManager::GetQualityColor(QualityType type) {
  switch (type) {
    case QualityType::Common:
      return Rgb255(200, 200, 200);
    case QualityType::High:
      return Rgb255(0, 255, 97);
    case QualityType::Rare:
      return Rgb255(107, 156, 255);
    case QualityType::Epic:
      return Rgb255(159, 16, 151);
    case QualityType::Legend:
      return Rgb255(252, 233, 115);
    default:
      return Rgb255(230, 230, 230);
  }
}

}  // namespace zenth
