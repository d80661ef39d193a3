/*
 * Keeps the player's profile document in memory and is the way by which currencies, prop counts,
 * heroes, mechas and chips are read and changed. Text from the save or a download is parsed,
 * stripped of records the tables do not know, repaired, and only then taken over, so the accessors
 * can rely on its main records being there. Setters write the document first and raise their
 * events afterwards, so a subscriber reads the new value. They change memory only; SaveData turns
 * the document, with the withheld records merged back, into text. Most counts are reached through
 * a prop ID, which is split into type, middle part and last digit.
 */
#include "game/data/player_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"  // the persistent scene object's header needs it
#include "game/core/public_scene_obj.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/core/util.h"
#include "game/data/data_manager.h"
#include "game/data/missions.h"
#include "game/data/property_tool.h"
#include "game/data/tables.h"

namespace zenth {
namespace {

constexpr const char* kFileName = "PlayerData";

std::int64_t Now() { return static_cast<std::int64_t>(Clock::UnixSeconds()); }

/// The entry of a count list, or null outside it.
int* At(std::vector<int>& list, int index) {
  // The size is cast to int so that a negative index is compared as signed. Callers pass a digit
  // minus one, so a digit of 0 arrives here as -1 and gives null.
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

// An empty result means failure, with the reason in why; on success why is left as it was.
// Exceptions of the text reader end here, so callers have one kind of failure to handle.
std::optional<PlayerDataParam> Parse(const std::optional<std::string>& text, std::string& why) {
  if (!text || text->empty()) {
    why = text ? "the text is empty" : "the file cannot be read or decrypted";
    return std::nullopt;
  }
  try {
    return ProfileFromText<PlayerDataParam>(*text);
  } catch (const std::exception& error) {
    why = error.what();
    return std::nullopt;
  }
}

void ReportAchievement(AchievementType type) { AchievementCheckManager::Instance().Check(type, 1); }

}  // namespace

// Works on the document in place and returns false when a record that cannot be made up is
// missing. It has to run before the accessors are used, since they dereference these records
// without a check.
bool PlayerData::Repair(PlayerDataParam& d) {
  d.levelInfo.Ensure();
  d.shopData.Ensure();
  d.activityData.Ensure();
  d.achievementData.Ensure();
  d.missionData.Ensure();
  d.guideMissionData.Ensure();
  d.levelJsonInfo.Ensure();
  // The five-entry arrays are always made with five entries; a shorter one in a damaged file is padded.
  if (d.characterInfo) {
    // resize fills with zeros and also cuts a longer list: {1, 1} becomes {1, 1, 0, 0, 0}. Skill
    // readers index these lists with at(), which throws on a short one.
    for (const auto& hero : d.characterInfo->characterGradeInfoList.Ensure())
      hero->skillGradeList.resize(kSkillSlotCount);
  }
  if (d.mechaInfo) {
    for (const auto& mecha : d.mechaInfo->mechaGradeInfoList) mecha->skillGradeArr.resize(kSkillSlotCount);
    for (const auto& parts : d.mechaInfo->mechaPartsGradeInfoList) {
      parts->mechaPartsGradeArr.resize(kMechaPartsCount);
      parts->mechaPartsStarGradeArr.resize(kMechaPartsCount);
      parts->mechaPartsExpArr.resize(kMechaPartsCount);
    }
    // A mecha is unlocked together with its parts at the first grade and star; a mecha without them has no stats
    // of its own, so they are given back as the unlock makes them.
    auto& parts = d.mechaInfo->mechaPartsGradeInfoList;
    // The loop walks the mechas while it appends to the parts, so its iterators stay valid. The
    // search sees records added in earlier turns, so a mecha listed twice still gets one parts
    // record.
    for (const auto& mecha : d.mechaInfo->mechaGradeInfoList) {
      if (std::ranges::any_of(parts, [&](const auto& p) { return p->id == mecha->id; })) continue;
      auto record = std::make_shared<MechaPartsGradeInfo>();
      record->id = mecha->id;
      record->mechaPartsGradeArr.assign(kMechaPartsCount, 1);
      record->mechaPartsStarGradeArr.assign(kMechaPartsCount, 1);
      parts.push_back(record);
    }
  }
  // So are the lists made at one length, which screens read by position.
  auto pad = [](auto& list, size_t size) {
    // Only a list that already has entries is lengthened; a missing or empty one stays as it is,
    // and a longer one is not cut. With a size of 4, two entries keep their places and two default
    // ones follow.
    if (list && !list->empty() && list->size() < size) list->resize(size);
  };
  // These lines dereference shopData and activityData, so they depend on the Ensure calls at the
  // top.
  pad(d.shopData->summonLastTimeStameList, kSummonBoxCount);
  pad(d.shopData->rechargeCoinBuyTimesList, kRechargeCoinPackCount);
  pad(d.activityData->bigGiftBuyTimeStampList, kBigGiftCount);
  pad(d.activityData->oneByOneGiftTimeStampList, kOneByOneGiftCount);
  // The records that only a document can give; without them it is not a profile.
  return d.playerInfo && d.characterInfo && d.propInfo && d.mechaPlanInfo && d.guideData && d.mechaInfo && d.chipInfo;
}

// Splits off what the tables do not know into aside, then repairs the rest. On false the document
// must not be taken over; aside has been overwritten by then all the same.
bool PlayerData::Admit(PlayerDataParam& document, profile_ids::Withheld& aside) {
  // Before the repair, which would give an unknown mecha parts of its own.
  std::vector<std::string> log;
  aside = profile_ids::Check(document, profile_ids::Known::FromTables(), log);
  for (const std::string& line : log) Log::Warning("{}", line);
  return Repair(document);
}

// The document and its withheld records are replaced together, because DocumentText merges them:
// records left over from an earlier profile would otherwise be written into the new one.
void PlayerData::Take(PlayerDataParam document, profile_ids::Withheld aside) {
  playerData = std::move(document);
  withheld = std::move(aside);
  loaded = true;
}

// Tries the saved profile first, then the shipped default, then a document built in code. Each
// attempt works on a local document, and playerData is set once, at the end.
void PlayerData::Init() {
  std::string why;
  profile_ids::Withheld aside;
  std::optional<PlayerDataParam> document = Parse(InitData(kFileName, true, true, false), why);
  // Parse leaves why empty when it succeeds, so a refusal by Admit needs a reason of its own for
  // the log below.
  if (document && !Admit(*document, aside)) {
    why = "a record the profile needs is missing";
    document.reset();
  }
  if (!document) {
    Log::Error("Init PlayerData error {}", why);
    // What the old file held may still be recovered by hand; it is never written over.
    if (FileTool::KeepAside(kFileName)) Log::Error("kept the old profile as {}", FileTool::KeptAsideName(kFileName));
    document = Parse(InitData(kFileName, true, true, true), why);
    if (!document || !Admit(*document, aside)) {
      Log::Fault(kFileName, "the shipped default profile cannot be read: " + why);
      PlayerDataParam fresh;
      fresh.playerInfo.Ensure();
      fresh.characterInfo.Ensure().characterGradeInfoList.Ensure();
      fresh.propInfo.Ensure();
      fresh.mechaPlanInfo.Ensure();
      Repair(fresh);
      // The refused default may have left records in aside; without this they would be merged into
      // the fresh document at the next save.
      aside = {};
      document = std::move(fresh);
    }
  } else {
    Log::Info("Init PlayerData Successful");
  }
  Take(std::move(*document), std::move(aside));
  // The VIP level is derived from the money recharged, so the stored level is overwritten with
  // what the present table gives. It must follow Take, as shopData() reads the document just
  // installed. No event is raised for it.
  shopData().vipLevel = VipData::Instance().GetVipLevelByMoney(shopData().rechargeMoney);
  PublicSceneObj::profile = this;
  Log::Info("初始化数据");
}

// The withheld records are merged only into the text. playerData stays without them, so the game
// does not meet IDs that its tables lack, yet a save does not lose them.
std::string PlayerData::DocumentText() const {
  return ProfileText(withheld.empty() ? playerData : profile_ids::WithWithheld(playerData, withheld));
}

// The whole text is made before anything is handed on for writing, so a document that cannot be
// turned into text ends here with false and nothing is written.
bool PlayerData::SaveData() {
  std::string text;
  try {
    text = DocumentText();
  } catch (const std::exception& error) {
    Log::Error("cannot write the profile: {}", error.what());
    return false;
  }
  return SaveData(text);
}

// Parsing, checking and repair happen on a local document, so on false the current profile is
// unchanged. On success, record pointers and list references obtained earlier belong to the old
// document: writing through them no longer reaches the profile, and a plain reference may dangle.
// They have to be fetched again.
bool PlayerData::ReplaceProfile(std::string_view json) {
  std::string why;
  profile_ids::Withheld aside;
  std::optional<PlayerDataParam> document = Parse(std::string(json), why);
  if (document && !Admit(*document, aside)) {
    why = "a record the profile needs is missing";
    document.reset();
  }
  if (!document) {
    Log::Error("the downloaded profile is not used: {}", why);
    return false;
  }
  Take(std::move(*document), std::move(aside));
  shopData().vipLevel = VipData::Instance().GetVipLevelByMoney(shopData().rechargeMoney);
  // The managers index records of the old document: they start again on the new one.
  if (GuideMissionCheckManager::Instance().IsInitialised()) GuideMissionCheckManager::Instance().Init();
  // A manager that has not been initialised is left alone; its own first Init will read the new
  // document.
  if (MissionCheckManager::Instance().IsInitialised()) MissionCheckManager::Instance().Init();
  if (AchievementCheckManager::Instance().IsInitialised()) AchievementCheckManager::Instance().Init();
  // Raised last, so that subscribers find the new document, the new VIP level and the restarted
  // managers.
  ProfileReplacedEvent();
  return true;
}

// Drops the subscribers of the value events. ProfileReplacedEvent, RankValueChangeEvent and
// MechaLookChangeEvent are not in this list and keep theirs. Once checkFightValueChangeEvent is
// empty, CheckFightValue returns without computing anything until someone subscribes again.
void PlayerData::ClearAction() {
  CoinChangeEvent.Clear();
  JewelChangeEvent.Clear();
  ZentharTokenEvent.Clear();
  CurrentCharacterIdChangeEvent.Clear();
  CharacterGradeChangeEvent.Clear();
  CharacterStarGradeChangeEvent.Clear();
  CharacterSkillGradeChangeEvent.Clear();
  CurrentChapterIdChangeEvent.Clear();
  CurrentLevelIdChangeEvent.Clear();
  CurrentMechaIdChangeEvent.Clear();
  MechaStarGradeChangeEvent.Clear();
  CurrentMechaEquipChipChangeEvent.Clear();
  MechaPartsGradeChangeEvent.Clear();
  MechaPlanCountChangeEvent.Clear();
  CurLevelTypeChangeEvent.Clear();
  CurDifficultyChangeEvent.Clear();
  PropCountChangeEvent.Clear();
  RechargeMoneyEvent.Clear();
  VitalityChangeEvent.Clear();
  CharacterFightValueChangeEvent.Clear();
  MechaFightValueChangeEvent.Clear();
  vipLevelChangeEvent.Clear();
  normalSummonPropChangeEvent.Clear();
  legendSummonPropChangeEvent.Clear();
  checkFightValueChangeEvent.Clear();
}

// ---- Currencies.

int PlayerData::Coin() const { return playerInfo().coin(); }
// Takes the new total, not a change, and the event carries that total too. SetPropCount is the way
// in for adding or taking an amount.
void PlayerData::SetCoin(int value) {
  playerInfo().SetCoin(value);
  CoinChangeEvent(value);
}
int PlayerData::Jewel() const { return playerInfo().jewel(); }
// Sets the total, and counts a fall as jewels spent towards the weekly rank: going from 500 to 380
// adds 120 to rankJewelWeakly, while a rise adds nothing. The total is written before the try, so
// an exception from a subscriber is logged and skips the weekly count, but the jewels stay
// changed.
void PlayerData::SetJewel(int value) {
  const int old = playerInfo().jewel();
  playerInfo().SetJewel(value);
  try {
    JewelChangeEvent(value);
    RankValueChangeEvent();
    if (value < old) {
      // The time of the last spending decides whether the weekly count is still of this week. It
      // is compared before it is renewed below; the other way round, the count would never start
      // again at 0.
      const DateTime last = DateTime::FromUnix(playerInfo().lastChangeJewelTime);
      if (!Util::IsInSameWeek(last, Clock::Now())) playerInfo().rankJewelWeakly = 0;
      // The difference is taken in 64 bits and then clamped, since it can exceed an int when value
      // is negative: from 2000000000 to -2000000000 it is 4000000000, which becomes INT32_MAX.
      // RankValueChangeEvent is raised a second time by this call.
      SetRankJewelWeakly(
          AddCounts(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{old} - value, INT32_MIN, INT32_MAX)),
                    playerInfo().rankJewelWeakly));
      playerInfo().lastChangeJewelTime = static_cast<int>(Now());
    }
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}
int PlayerData::ZentharToken() const { return playerInfo().zentharToken(); }
void PlayerData::SetZentharToken(int value) { playerInfo().SetZentharToken(value); }
int PlayerData::Vitality() const { return playerInfo().vitality(); }
// The limit is the larger of the maximum and what the player already has, so vitality above the
// maximum is not cut but cannot grow either. With a maximum of 100: from 90, a value of 110
// becomes 100; from 130, a value of 140 becomes 130 and one of 120 stays 120. cancelMaxVatility
// lifts the limit.
void PlayerData::SetVitality(int value) {
  if (!cancelMaxVatility) {
    const int cap = std::max(DataManager::Instance().GetMaxVitality(), Vitality());
    value = std::min(value, cap);
  }
  playerInfo().SetVitality(value);
  VitalityChangeEvent(value);
}
int PlayerData::normalSummonProp() const { return playerInfo().normalSummonProp; }
void PlayerData::SetNormalSummonProp(int value) {
  playerInfo().normalSummonProp = value;
  normalSummonPropChangeEvent(value);
}
int PlayerData::legendSummonProp() const { return playerInfo().legendSummonProp; }
void PlayerData::SetLegendSummonProp(int value) {
  playerInfo().legendSummonProp = value;
  legendSummonPropChangeEvent(value);
}
float PlayerData::rechargeMoney() const { return shopData().rechargeMoney; }
// Takes the new total and derives the VIP level from it. The level event comes only when the level
// differs, and before RechargeMoneyEvent, whose subscribers therefore see both values up to date.
void PlayerData::SetRechargeMoney(float value) {
  shopData().rechargeMoney = value;
  const int old = shopData().vipLevel;
  shopData().vipLevel = VipData::Instance().GetVipLevelByMoney(value);
  if (shopData().vipLevel != old) vipLevelChangeEvent(shopData().vipLevel);
  RechargeMoneyEvent(value);
}
int PlayerData::vipLevel() const { return shopData().vipLevel; }
// This and the three rank setters below share one event without a value, so a subscriber has to
// read the ranks itself.
void PlayerData::SetRankJewelWeakly(int value) {
  playerInfo().rankJewelWeakly = value;
  RankValueChangeEvent();
}
void PlayerData::SetRankFightTotal(float value) {
  playerInfo().rankFightTotal = value;
  RankValueChangeEvent();
}
void PlayerData::SetRankFightMecha(float value) {
  playerInfo().rankFightMecha = value;
  RankValueChangeEvent();
}
void PlayerData::SetPvpRank(float value) {
  playerInfo().pvpRank = value;
  RankValueChangeEvent();
}

// ---- Counts.

int* PlayerData::CountOf(int propID, bool forWrite) const {
  // An ID is type * 1000 + m * 10 + q; the drink 8002, for example, has q 2 and leads to
  // vitalityRecover_Mid. The pointer returned goes straight into the profile, so it is to be used
  // at once and not kept across a list change or a new profile. Currencies are not found here:
  // SetPropCount and GetPropCount deal with them first.
  const auto [q, m, type] = PropertyTool::ResolvePropID(propID);
  PropInfoParam& p = PropInfo();
  int* count = nullptr;
  // Stays true when the kind is known but its list has no such entry, as with a q of 0, which asks
  // for index -1. That separates a short list from an unknown ID, for which null is returned
  // without a log.
  bool named = true;
  switch (static_cast<PropType>(type)) {
    case PropType::ExpCore:
      count = At(p.expCore, q - 1);
      break;
    case PropType::Material:
      switch (m) {
        case 1:
          count = At(p.mechaExpMaterial_Strength, q - 1);
          break;
        case 2:
          count = At(p.mechaExpMaterial_Agility, q - 1);
          break;
        case 3:
          count = At(p.MechaExpMaterial_Energy, q - 1);
          break;
        case 4:
          // The materials from here on have one count for all qualities: q is ignored, so IDs that
          // differ only in the last digit share it.
          count = &p.mechaExpMaterial_AllPowerful;
          break;
        case 5:
          count = &p.character_StarUpgradeMaterial;
          break;
        case 6:
          count = &p.character_PassiveSkillMaterial;
          break;
        default:
          named = false;
      }
      break;
    case PropType::MechaPlan:
      // A mecha number beyond the last type means the plan that fits all, whatever the part.
      // Otherwise the outer list is by part and the inner one by mecha: q 2 and m 3 read entry 1
      // of the plans and entry 2 of its countList.
      if (m > kMechaTypeCount) {
        count = &p.mechaPlan_AllPowerful;
      } else if (q >= 1 && q <= static_cast<int>(playerData.mechaPlanInfo->size())) {
        MechaPlanInfoParam& plans = *(*playerData.mechaPlanInfo)[q - 1];
        if (plans.countList) count = At(*plans.countList, m - 1);
      }
      break;
    case PropType::Chip:
      switch (m) {
        case 1:
          count = At(p.Chip_Hp, q - 1);
          break;
        case 2:
          count = At(p.chip_ATK, q - 1);
          break;
        case 3:
          count = At(p.chip_PhysicalDefence, q - 1);
          break;
        case 4:
          count = At(p.chip_EnergyDefence, q - 1);
          break;
        case 5:
          count = At(p.chip_PhysicalPenetrate, q - 1);
          break;
        case 6:
          count = At(p.chip_EnergyPenetrate, q - 1);
          break;
        case 7:
          count = At(p.chip_Critical, q - 1);
          break;
        case 8:
          count = At(p.chip_CriticalDamage, q - 1);
          break;
        default:
          named = false;
      }
      break;
    case PropType::TreasureBox:
      switch (q) {
        case 1:
          count = &p.treasureBox_Exp;
          break;
        case 2:
          count = &p.treasureBox_Material;
          break;
        case 3:
          count = &p.treasureBox_Chip;
          break;
        default:
          named = false;
      }
      break;
    case PropType::Ticket:
      switch (m) {
        case 1:
          count = &p.pvpTicket;
          break;
        case 2:
          count = &p.mopUpTicket;
          break;
        case 3:
          count = At(p.characterImprovementTicket, q - 1);
          break;
        case 4:
          count = At(p.mechaRemouldTicket, q - 1);
          break;
        default:
          named = false;
      }
      break;
    case PropType::Recover:
      switch (q) {
        case 1:
          count = &p.vitalityRecover_Low;
          break;
        case 2:
          count = &p.vitalityRecover_Mid;
          break;
        case 3:
          count = &p.vitalityRecover_High;
          break;
        default:
          named = false;
      }
      break;
    default:
      named = false;
  }
  // A named count whose list is too short is a profile fault, not a missing kind: it is told, and left alone.
  if (!count && named && forWrite) Log::Error("prop {} has no count in the profile; nothing changes", propID);
  return count;
}

// Each entry goes through SetPropCount in list order, so the same prop listed twice is added twice
// and each currency entry raises its own events.
void PlayerData::Grant(const std::vector<PropItemParam>& items) {
  for (const PropItemParam& item : items) SetPropCount(item.propId, item.count);
}

// Despite the name, addValue is a change and not a total: with 30 coins and 20 given, SetCoin
// receives 50. A negative amount takes away. Nothing here checks that the player has enough; a
// caller that spends has to ask GetPropCount first.
void PlayerData::SetPropCount(int propID, int addValue) {
  const auto [q, m, type] = PropertyTool::ResolvePropID(propID);
  // Currencies are kept outside PropInfo and have setters with events, limits and derived values,
  // so they are separated before CountOf. An unknown currency number changes nothing.
  if (static_cast<PropType>(type) == PropType::Property) {
    switch (static_cast<PropertyId>(q)) {
      case PropertyId::Coin:
        SetCoin(AddCounts(Coin(), addValue));
        break;
      case PropertyId::Jewel:
        SetJewel(AddCounts(Jewel(), addValue));
        break;
      case PropertyId::ZentharToken:
        SetZentharToken(AddCounts(ZentharToken(), addValue));
        break;
      case PropertyId::Vitality:
        SetVitality(AddCounts(Vitality(), addValue));
        break;
      case PropertyId::NormalSummonProp:
        SetNormalSummonProp(AddCounts(normalSummonProp(), addValue));
        break;
      case PropertyId::LegendSummonProp:
        SetLegendSummonProp(AddCounts(legendSummonProp(), addValue));
        break;
      case PropertyId::RechargeMoney:
        SetRechargeMoney(rechargeMoney() + static_cast<float>(addValue));
        break;
    }
    return;
  }
  // Plans take their own way because their setter raises MechaPlanCountChangeEvent; the remaining
  // counts are written directly below, without an event.
  if (static_cast<PropType>(type) == PropType::MechaPlan) {
    SetMechaPlanCount(q, m, addValue);
    return;
  }
  if (int* count = CountOf(propID, true)) *count = AddCounts(*count, addValue);
}

// The reading counterpart of SetPropCount. An unknown ID, or one whose list is too short, reads as
// 0 and is not logged.
int PlayerData::GetPropCount(int propID) const {
  const auto [q, m, type] = PropertyTool::ResolvePropID(propID);
  if (static_cast<PropType>(type) == PropType::Property) {
    switch (static_cast<PropertyId>(q)) {
      case PropertyId::Coin:
        return Coin();
      case PropertyId::Jewel:
        return Jewel();
      case PropertyId::ZentharToken:
        return ZentharToken();
      case PropertyId::Vitality:
        return Vitality();
      case PropertyId::NormalSummonProp:
        return normalSummonProp();
      case PropertyId::LegendSummonProp:
        return legendSummonProp();
      case PropertyId::RechargeMoney:
        // The fraction is dropped, not rounded: 6.99 gives 6.
        return TruncateToInt(rechargeMoney());
    }
    return 0;
  }
  const int* count = CountOf(propID, false);
  return count ? *count : 0;
}

int PlayerData::GetExpCoreCount(int qualityType) const {
  return GetPropCount(PropertyTool::ConsitutePropID(PropType::ExpCore, static_cast<QualityType>(qualityType)));
}
// value is added to the count, as in SetPropCount; the same holds for the material, plan and chip
// setters below.
void PlayerData::SetExpCoreCount(int qualityType, int value) {
  SetPropCount(PropertyTool::ConsitutePropID(PropType::ExpCore, static_cast<QualityType>(qualityType)), value);
}
int PlayerData::GetMechaUpgradeMaterialCount(int kind, int quality) const {
  return GetPropCount(PropertyTool::ConsitutePropID(PropType::Material, static_cast<MechaKindType>(kind),
                                                    static_cast<QualityType>(quality)));
}
void PlayerData::SetMechaUpgradeMaterialCount(int kind, int quality, int value) {
  SetPropCount(PropertyTool::ConsitutePropID(PropType::Material, static_cast<MechaKindType>(kind),
                                             static_cast<QualityType>(quality)),
               value);
}
int PlayerData::GetMechaPlanCount(int mechaPartsType, int mechaType) const {
  if (mechaType > kMechaTypeCount) return PropInfo().mechaPlan_AllPowerful;
  return GetMechaPlanCount(mechaType * 10 + mechaPartsType);
}
// The ID is mecha type * 10 + part: 34 is part 4 of mecha 3. Below 10 there is no mecha, which
// reads as 0. From 110 on, that is from type 11, the plan that fits all is meant.
int PlayerData::GetMechaPlanCount(int mechaPartsID) const {
  if (mechaPartsID < 10) return 0;
  if (mechaPartsID >= 110) return PropInfo().mechaPlan_AllPowerful;
  const int* count = CountOf(ToInt(PropType::MechaPlan) * 1000 + mechaPartsID, false);
  return count ? *count : 0;
}
void PlayerData::SetMechaPlanCount(int mechaPartsType, int mechaType, int addValue) {
  const int id = ToInt(PropType::MechaPlan) * 1000 + mechaType * 10 + mechaPartsType;
  // The plan that fits all is taken directly, so it does not depend on the plan lists. For the
  // others CountOf may give null after logging it; then neither the count nor a subscriber is
  // touched.
  int* count = mechaType > kMechaTypeCount ? &PropInfo().mechaPlan_AllPowerful : CountOf(id, true);
  if (!count) return;
  *count = AddCounts(*count, addValue);
  // The event carries the amount added, not the new total, followed by the part ID as
  // GetMechaPlanCount takes it.
  MechaPlanCountChangeEvent(addValue, mechaPartsType + mechaType * 10);
}
int PlayerData::GetChipCount(int chipPropertyType, int chipQualityType) const {
  // The property is the tens digit and the quality the last one: property 7 with quality 3 ends in
  // 73 and reads entry 2 of chip_Critical.
  return GetPropCount(ToInt(PropType::Chip) * 1000 + chipPropertyType * 10 + chipQualityType);
}
void PlayerData::SetChipCount(int chipPropertyType, int chipQualityType, int value) {
  SetPropCount(ToInt(PropType::Chip) * 1000 + chipPropertyType * 10 + chipQualityType, value);
}

// ---- Heroes.

RecordList<CharacterGradeInfo>& PlayerData::Characters() const {
  return playerData.characterInfo->characterGradeInfoList.Ensure();
}
int PlayerData::CurrentCharacterId() const { return playerData.characterInfo->currentCharacterId; }
// Choosing the hero already chosen raises no event. SetCurrentMechaID differs: it raises its event
// each time.
void PlayerData::SetCurrentCharacterId(int value) {
  if (playerData.characterInfo->currentCharacterId == value) return;
  playerData.characterInfo->currentCharacterId = value;
  CurrentCharacterIdChangeEvent(value);
}
bool PlayerData::CharacterIsUnLock(int id) const {
  return std::ranges::any_of(Characters(), [id](const auto& r) { return r->id == id; });
}
// Does not return null: a hero not yet unlocked gives a blank record that is not in the profile,
// so changes to it are lost. Code that changes a hero gets the stored record from UnLockCharacter
// instead.
std::shared_ptr<CharacterGradeInfo> PlayerData::GetCharacterGradeInfo(int id) const {
  for (const auto& record : Characters()) {
    if (record->id == id) return record;
  }
  auto blank = std::make_shared<CharacterGradeInfo>();
  blank->id = id;
  return blank;
}
int PlayerData::GetCharacterGrade(int id, GradeType gradeType) const {
  const auto record = GetCharacterGradeInfo(id);
  if (gradeType == GradeType::Grade) return record->grade;
  if (gradeType == GradeType::StarGrade) return record->starGrade;
  return 0;
}
// Can be called for a hero already unlocked; it then returns the stored record with no further
// effect, which is why the setters below begin with it. A new record is stored before the
// achievement and the fight value are checked, so that both find the hero.
std::shared_ptr<CharacterGradeInfo> PlayerData::UnLockCharacter(int id) {
  if (CharacterIsUnLock(id)) return GetCharacterGradeInfo(id);
  auto record = std::make_shared<CharacterGradeInfo>();
  record->id = id;
  record->grade = 1;
  record->starGrade = 1;
  record->skillGradeList = {1, 1, 0, 0, 0};
  Characters().push_back(record);
  Log::Info("解锁角色{}", id);
  ReportAchievement(AchievementType::Get1StarCharacter);
  CheckFightValue();
  return record;
}
// expVal is the exp the hero now holds within its grade, not an amount to add. Exp above the need
// is turned into grades, up to ten grades per star. With a need of 100 at each grade, grade 3 of
// star 1 and 250 exp becomes grade 5 with 50. Exp equal to the need does not yet raise the grade.
void PlayerData::SetCharacterGradeInfoExp(int id, int expVal) {
  auto r = GetCharacterGradeInfo(id);
  // Looks at r at each call, so the result changes as soon as the grade does.
  auto need = [&] {
    return TruncateToInt(
        DataManager::Instance().GetCharacterUpgradeExpValue(r->id, r->grade, CharacterPropertyType::GetExp));
  };
  auto atCap = [&] { return std::int64_t{r->grade} >= std::int64_t{r->starGrade} * 10; };
  if (atCap()) {
    if (expVal >= need()) {
      r->exp = need() - 1;
      Log::Info("达到最大等级，设定经验值为={}", need() - 1);
    } else {
      r->exp = expVal;
      Log::Info("达到最大等级，但经验值条未满");
    }
    return;
  }
  r->exp = expVal;
  // A level without an exp row cannot be left; that stops the climb as well as the cap does.
  while (r->exp > need() && need() > 0 && !atCap()) {
    // Must be read before the grade rises: afterwards need() gives the price of the next grade and
    // the wrong amount would be taken off. Subscribers to the grade event run before the exp is
    // reduced.
    const int spent = need();
    AddCharacterGrade(r->id, GradeType::Grade, 1);
    r = GetCharacterGradeInfo(id);
    r->exp -= spent;
  }
  // The climb can end at the cap with exp left over, which is cut to one below the need. With
  // needs of 100 at grade 9 and 120 at grade 10, star 1 and 400 exp reach grade 10 with 300, which
  // becomes 119.
  if (atCap() && r->exp > need()) {
    r->exp = need() - 1;
    Log::Info("达到最大等级，设定经验值为={}", need() - 1);
  }
}
// Unlocks the hero if need be, then adds within the limits: the star up to the table's maximum,
// the grade up to star * 10. At star 2, grade 19 plus 5 gives 20. Another GradeType changes
// nothing.
void PlayerData::AddCharacterGrade(int id, GradeType gradeType, int addValue) {
  const auto r = UnLockCharacter(id);
  // Multiplied in 64 bits, so that a very large star from a profile cannot overflow before the
  // limit is applied.
  const int cap = static_cast<int>(std::min<std::int64_t>(std::int64_t{r->starGrade} * 10, INT32_MAX));
  const int maxStar = CharacterData::Instance().GetMaxStarGrade(id);
  if (gradeType == GradeType::StarGrade) {
    r->starGrade = std::min(AddCounts(r->starGrade, addValue), maxStar);
    static constexpr AchievementType kStars[] = {AchievementType::Get2StarCharacter, AchievementType::Get3StarCharacter,
                                                 AchievementType::Get4StarCharacter,
                                                 AchievementType::Get5StarCharacter};
    // The index is the star minus 2, so star 3 reports Get3StarCharacter. Only the star reached is
    // reported, not those passed on the way.
    if (r->starGrade >= 2 && r->starGrade <= 5) ReportAchievement(kStars[r->starGrade - 2]);
    CharacterFightValueChangeEvent(DataManager::Instance().GetCharacterFightValue(id));
    CharacterStarGradeChangeEvent();
  } else if (gradeType == GradeType::Grade) {
    r->grade = std::min(AddCounts(r->grade, addValue), cap);
    CharacterFightValueChangeEvent(DataManager::Instance().GetCharacterFightValue(id));
    CharacterGradeChangeEvent(id, r->grade);
  }
  CheckFightValue();
}
// skillID counts from 1. An ID outside the list, 0 included, makes at() throw std::out_of_range.
int PlayerData::GetCharacterSkillGrade(int id, int skillID) const {
  return GetCharacterGradeInfo(id)->skillGradeList.at(skillID - 1);
}
void PlayerData::SetCharacterSkillGrade(int id, int skillID, int addValue) {
  const auto r = UnLockCharacter(id);
  r->skillGradeList.at(skillID - 1) = AddCounts(r->skillGradeList.at(skillID - 1), addValue);
  ReportAchievement(AchievementType::CharacterSkillImp);
  CharacterSkillGradeChangeEvent();
  CharacterFightValueChangeEvent(DataManager::Instance().GetCharacterFightValue(id));
}

// ---- Mechas.

int PlayerData::CurrentMechaID() const { return playerData.mechaInfo->currentMechaID; }
void PlayerData::SetCurrentMechaID(int value) {
  playerData.mechaInfo->currentMechaID = value;
  CurrentMechaIdChangeEvent(value);
}
bool PlayerData::MechaIsUnLock(int id) const {
  return std::ranges::any_of(playerData.mechaInfo->mechaGradeInfoList, [id](const auto& r) { return r->id == id; });
}
std::shared_ptr<MechaGradeInfo> PlayerData::GetMechaGradeInfo(int id) const {
  for (const auto& record : playerData.mechaInfo->mechaGradeInfoList) {
    if (record->id == id) return record;
  }
  auto blank = std::make_shared<MechaGradeInfo>();
  blank->id = id;
  return blank;
}
// Stores the parts record and the mecha record before the events, because their subscribers and
// the fight value read both. A mecha already owned is returned unchanged and without events.
std::shared_ptr<MechaGradeInfo> PlayerData::UnLockMecha(int id) {
  if (MechaIsUnLock(id)) return GetMechaGradeInfo(id);
  auto parts = std::make_shared<MechaPartsGradeInfo>();
  parts->id = id;
  parts->mechaPartsGradeArr.assign(kMechaPartsCount, 1);
  parts->mechaPartsStarGradeArr.assign(kMechaPartsCount, 1);
  playerData.mechaInfo->mechaPartsGradeInfoList.push_back(parts);
  auto record = std::make_shared<MechaGradeInfo>();
  record->id = id;
  record->starGrade = 1;
  playerData.mechaInfo->mechaGradeInfoList.push_back(record);
  if (!playerInfo().isFirstEnterGame) ReportAchievement(AchievementType::Get1StarMecha);
  MechaLookChangeEvent(id, 1);
  CheckFightValue();
  return record;
}
void PlayerData::RecycleMecha(int id) {
  // A star of 0 marks the blank record of a mecha that is not owned: there is nothing to remove,
  // and only the look is announced.
  if (GetMechaGradeInfo(id)->starGrade == 0) {
    MechaLookChangeEvent(id, 0);
    return;
  }
  auto& mechas = playerData.mechaInfo->mechaGradeInfoList;
  // Runs from the end so that an erase does not shift entries still to be visited. The test comes
  // before the decrement, so the unsigned index stops after 0: with three entries it visits 2, 1,
  // 0.
  for (size_t i = mechas.size(); i-- > 0;) {
    if (mechas[i]->id != id) continue;
    // Raised before the erase, while subscribers can still find the mecha's record.
    MechaLookChangeEvent(id, 0);
    mechas.erase(mechas.begin() + static_cast<std::ptrdiff_t>(i));
  }
  auto& parts = playerData.mechaInfo->mechaPartsGradeInfoList;
  for (size_t i = parts.size(); i-- > 0;) {
    if (parts[i]->id == id) {
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}
void PlayerData::SetMechaStarGrade(int id, int addGradeValue) {
  const auto r = UnLockMecha(id);
  const int star = AddCounts(r->starGrade, addGradeValue);
  r->starGrade = star;
  // Reaching star n opens the skill at index n, which is skill n + 1: star 2 sets skill 3 to grade
  // 1. Star 5 opens none, as the five slots end at index 4.
  if (star >= 1 && star <= 4) r->skillGradeArr.at(star) = 1;
  static constexpr AchievementType kStars[] = {AchievementType::Get2StarMecha, AchievementType::Get3StarMecha,
                                               AchievementType::Get4StarMecha, AchievementType::Get5StarMecha};
  if (star >= 2 && star <= 5) ReportAchievement(kStars[star - 2]);
  MechaStarGradeChangeEvent(id, star);
  MechaFightValueChangeEvent(DataManager::Instance().GetMechaProperty(id).GetFightValue());
  CheckFightValue();
}
// Returns the stored list itself, so writing to it changes the profile. For a mecha not owned the
// list belongs to blankMecha, which is not saved and is replaced at the next such call, ending the
// earlier reference.
std::vector<int>& PlayerData::GetMechaSkillGradeArr(int mechaType) const {
  for (const auto& record : playerData.mechaInfo->mechaGradeInfoList) {
    if (record->id == mechaType) return record->skillGradeArr;
  }
  blankMecha = std::make_shared<MechaGradeInfo>();
  blankMecha->id = mechaType;
  return blankMecha->skillGradeArr;
}
std::vector<int>& PlayerData::GetMechaSkillGradeArr(std::string_view mechaTypeName) const {
  const std::optional<MechaType> type = ParseEnum<MechaType>(mechaTypeName);
  return GetMechaSkillGradeArr(type ? ToInt(*type) : 0);
}
int PlayerData::GetMechaSkillGrade(int id, int skillID) const { return GetMechaSkillGradeArr(id).at(skillID - 1); }
void PlayerData::AddMechaSkillGrade(int id, int skillID, int addValue) {
  const auto r = UnLockMecha(id);
  r->skillGradeArr.at(skillID - 1) = AddCounts(r->skillGradeArr.at(skillID - 1), addValue);
  MechaFightValueChangeEvent(DataManager::Instance().GetMechaProperty(id).GetFightValue());
  ReportAchievement(AchievementType::MechaSkillImp);
}
// Gives null where GetMechaPartsGradeInfo gives a blank; the writers below need that difference,
// so that they store a record before changing it.
std::shared_ptr<MechaPartsGradeInfo> PlayerData::PartsRecord(int id) const {
  for (const auto& record : playerData.mechaInfo->mechaPartsGradeInfoList) {
    if (record->id == id) return record;
  }
  return nullptr;
}
bool PlayerData::MechaPartsIsUnLock(int id) const { return PartsRecord(id) != nullptr; }
// Appends without looking for an existing record, so callers check PartsRecord first.
std::shared_ptr<MechaPartsGradeInfo> PlayerData::UnLockMechaParts(int id) {
  auto record = std::make_shared<MechaPartsGradeInfo>();
  record->id = id;
  playerData.mechaInfo->mechaPartsGradeInfoList.push_back(record);
  MechaFightValueChangeEvent(DataManager::Instance().GetMechaProperty(id).GetFightValue());
  return record;
}
std::shared_ptr<MechaPartsGradeInfo> PlayerData::GetMechaPartsGradeInfo(int id) const {
  if (auto record = PartsRecord(id)) return record;
  // Held in a member because GetMechaPartsGradeArr returns a reference into the record after its
  // own pointer is gone. The reference lasts until the next call for a mecha without parts.
  blankParts = std::make_shared<MechaPartsGradeInfo>();
  blankParts->id = id;
  return blankParts;
}
std::vector<int>& PlayerData::GetMechaPartsGradeArr(int mechaType, GradeType gradeType) const {
  const auto record = GetMechaPartsGradeInfo(mechaType);
  if (gradeType == GradeType::Grade) return record->mechaPartsGradeArr;
  if (gradeType == GradeType::StarGrade) return record->mechaPartsStarGradeArr;
  static std::vector<int> zeros;
  // Filled anew at each call, since a caller can write through the reference returned earlier.
  zeros.assign(kMechaPartsCount, 0);
  return zeros;
}
int PlayerData::GetMechaPartsGrade(int mechaType, int mechaPartsType, GradeType gradeType) const {
  return GetMechaPartsGradeArr(mechaType, gradeType).at(mechaPartsType - 1);
}
// Adds to the star or to the grade of one part, counted from 1, and stores a parts record first if
// the mecha has none. The grade limit is looked up under mecha type * 10 + part, so part 4 of
// mecha 3 uses row 34.
void PlayerData::AddMechaPartsGrade(int mechaType, int mechaPartsType, int addValue, GradeType gradeType) {
  auto record = PartsRecord(mechaType);
  if (!record) record = UnLockMechaParts(mechaType);
  const int max = MechaPartsData::Instance().GetMaxGrade(mechaType * 10 + mechaPartsType);
  int& star = record->mechaPartsStarGradeArr.at(mechaPartsType - 1);
  int& level = record->mechaPartsGradeArr.at(mechaPartsType - 1);
  if (gradeType == GradeType::StarGrade) {
    // The same as testing for kMaxPartStar or more: reaching the limit exactly also takes this
    // branch.
    if (AddCounts(star, addValue) > kMaxPartStar - 1) {
      star = kMaxPartStar;
      Log::Info("部件已满级，无法增加星阶");
    } else {
      star = AddCounts(star, addValue);
    }
  } else if (gradeType == GradeType::Grade) {
    if (AddCounts(level, addValue) < max) {
      level = AddCounts(level, addValue);
    } else {
      level = max;
      Log::Info("部件已满级，无法增加等级");
    }
  }
  MechaFightValueChangeEvent(DataManager::Instance().GetMechaProperty(mechaType).GetFightValue());
  // Carries the part's grade even when it was the star that changed.
  MechaPartsGradeChangeEvent(mechaType, mechaPartsType, level);
  CheckFightValue();
}
int PlayerData::GetMechaPartsExp(int mechaType, int mechaPartsType) const {
  return GetMechaPartsGradeInfo(mechaType)->mechaPartsExpArr.at(mechaPartsType - 1);
}
// Stores the exp as given and raises no grade, unlike the hero's setter; that is left to
// AddMechaPartsGrade. A part at its highest grade keeps the exp it has.
void PlayerData::SetMechaPartsExp(int mechaType, int mechaPartsType, int expValue) {
  auto record = PartsRecord(mechaType);
  if (!record) record = UnLockMechaParts(mechaType);
  if (record->mechaPartsGradeArr.at(mechaPartsType - 1) >=
      MechaPartsData::Instance().GetMaxGrade(mechaType * 10 + mechaPartsType)) {
    Log::Info("部件已满级，无法增加经验值");
    return;
  }
  record->mechaPartsExpArr.at(mechaPartsType - 1) = expValue;
}
// The star is that of the weakest part and the grade is the sum of all parts: stars 3, 3, 2, 4, 3
// give 2, and five parts at grade 1 give 5.
int PlayerData::GetMechaGrade(int mechaType, GradeType gradeType) const {
  const auto record = GetMechaPartsGradeInfo(mechaType);
  if (gradeType == GradeType::StarGrade) {
    int star = kMaxPartStar;
    for (int s : record->mechaPartsStarGradeArr) star = std::min(star, s);
    return star;
  }
  if (gradeType == GradeType::Grade) {
    int sum = 0;
    for (int g : record->mechaPartsGradeArr) sum = AddCounts(sum, g);
    return sum;
  }
  return 0;
}

// ---- Chips.

std::shared_ptr<ChipItemDataParam> PlayerData::AddChip(int id, ChipQualityType qualityType, ChipPropertyType attiType) {
  // The pointer returned is the stored chip, so what the caller sets on it afterwards is part of
  // the profile.
  auto chip = std::make_shared<ChipItemDataParam>();
  chip->itemId = id;
  chip->qualityType = qualityType;
  chip->attributeType = attiType;
  playerData.chipInfo->chipItemList.push_back(chip);
  return chip;
}
// Finds the chip by pointer and not by content, so among equal chips exactly the given one goes. A
// pointer from before ReplaceProfile is not found and gives false.
bool PlayerData::RemoveChip(const std::shared_ptr<ChipItemDataParam>& itemData) {
  auto& list = playerData.chipInfo->chipItemList;
  const auto found = std::ranges::find(list, itemData);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}
std::vector<std::shared_ptr<ChipItemDataParam>> PlayerData::GetChipItemListByMecha(int mechaId) const {
  std::vector<std::shared_ptr<ChipItemDataParam>> chips;
  for (const auto& chip : playerData.chipInfo->chipItemList) {
    if (chip->mechaId == mechaId) chips.push_back(chip);
  }
  return chips;
}
std::vector<std::shared_ptr<ChipItemDataParam>> PlayerData::GetUnLockAndUnEquipChipItem() const {
  std::vector<std::shared_ptr<ChipItemDataParam>> chips;
  for (const auto& chip : playerData.chipInfo->chipItemList) {
    // A mechaId of -1 means the chip sits in no mecha. GetChipItemListByMecha(-1) would also
    // return the locked ones, which are left out here.
    if (chip->mechaId == -1 && !chip->isLock) chips.push_back(chip);
  }
  return chips;
}

// Called after changes that affect strength. Without a subscriber the total is not computed, and
// rankFightTotal keeps its last value.
void PlayerData::CheckFightValue() {
  if (!checkFightValueChangeEvent.HasSubscribers()) return;
  const int value = DataManager::Instance().GetTotalProperty()->GetFightValue();
  checkFightValueChangeEvent(value);
  SetRankFightTotal(static_cast<float>(value));
}

}  // namespace zenth
