/*
 * Tells how strong a player is and which line-up stands for it, either read back from what an
 * account stored or drawn from a random engine. Strength comes from the leaderboard table first
 * and the profile second, while a stored line-up needs a profile that holds its current hero and
 * mecha. The generated side touches no store and draws from the caller's engine, so an engine in
 * the same state gives the same opponent. Both kinds of line-up share the keys for user, name,
 * stats, hero and mecha; the generated one carries its fight value as well.
 */
#include "tools/server/lineups.h"

#include <array>
#include <exception>

#include "engine/base/json.h"
#include "tools/server/server_store.h"

namespace zenth::server {
namespace {

constexpr float kBeginnerFight = 20000;

constexpr std::array kNames = {"银河游骑", "赤焰守卫", "极光猎手", "沙海行者", "冰原哨兵", "熔核战魂",
                               "苍穹之翼", "星尘剑客", "雷霆突击", "暗域追光", "钢铁信条", "破晓先锋",
                               "寒霜统领", "烈风机师", "孤星战将", "天穹守望"};

/// The mechas the game has, with the base speeds of their kind.
struct MechaKind {
  int id;
  float moveSpeed;
  float coolTime;
  float attackSpeed;
};
// The ids have gaps (no 3, no 6), so a draw picks a position in this array and never an id.
constexpr std::array kMechas = {MechaKind{1, 0.48f, 1.2f, 1.0f}, MechaKind{2, 0.43f, 1.4f, 0.9f},
                                MechaKind{4, 0.6f, 0.8f, 1.3f},  MechaKind{5, 0.65f, 0.7f, 1.4f},
                                MechaKind{7, 0.53f, 1.0f, 1.1f}, MechaKind{8, 0.5f, 1.1f, 1.0f}};

}  // namespace

// Type 1 is the row that updateRankValue writes from "rankFightTotal", the same field that the
// profile is asked for below. A value of zero or less counts as not reported and falls through to
// the next source.
float PlayerStrength(ServerStore& store, const std::string& userId) {
  auto ranked = store.Prepare("SELECT value FROM rank_value WHERE user_id = ? AND type_index = 1");
  ranked.Bind(1, userId);
  if (ranked.Step() && ranked.Real(0) > 0) return static_cast<float>(ranked.Real(0));
  auto profile = store.Prepare("SELECT document FROM profile WHERE user_id = ?");
  profile.Bind(1, userId);
  if (profile.Step()) {
    try {
      const Json document = Json::parse(profile.Text(0));
      // Throws when "playerInfo" is missing or the field is no number; the catch then leads to the
      // beginner's value.
      const float fight = document.at("playerInfo").value("rankFightTotal", 0.f);
      if (fight > 0) return fight;
    } catch (const std::exception&) {
      // A profile that does not read tells no strength.
    }
  }
  return kBeginnerFight;
}

std::string NickNameOf(ServerStore& store, const std::string& userId) {
  auto statement = store.Prepare("SELECT nick_name FROM account WHERE id = ?");
  statement.Bind(1, userId);
  if (!statement.Step() || statement.IsNull(0)) return "";
  return statement.Text(0);
}

std::optional<Json> StoredLineUp(ServerStore& store, const std::string& userId) {
  auto profile = store.Prepare("SELECT document FROM profile WHERE user_id = ?");
  profile.Bind(1, userId);
  if (!profile.Step()) return std::nullopt;
  // Parsing without exceptions turns unreadable text into a discarded value, which the object test
  // below refuses.
  const Json document = Json::parse(profile.Text(0), nullptr, false);
  // The current record of a list of records with ids, or nothing.
  const auto current = [&](const char* info, const char* currentKey, const char* list) -> std::optional<Json> {
    // `value` returns a copy, which this reference keeps alive until the lambda ends; the record
    // found is copied out of it.
    const Json& part = document.value(info, Json::object());
    if (!part.is_object() || !part.contains(currentKey) || !part.value(list, Json()).is_array()) return std::nullopt;
    for (const Json& item : part[list]) {
      if (item.is_object() && item.value("id", Json()) == part[currentKey]) return item;
    }
    return std::nullopt;
  };
  // Has to come before the calls of `current`: `value` throws on anything but an object.
  if (!document.is_object() || !document.value("playerInfo", Json()).is_object()) return std::nullopt;
  const Json& player = document["playerInfo"];
  std::optional<Json> hero = current("characterInfo", "currentCharacterId", "characterGradeInfoList");
  std::optional<Json> mecha = current("mechaInfo", "currentMechaID", "mechaGradeInfoList");
  if (!hero || !mecha || !player.value("totalProperty", Json()).is_object()) return std::nullopt;
  return Json{{"userId", userId},
              {"nickName", NickNameOf(store, userId)},
              {"totalProperty", player["totalProperty"]},
              {"selCharacter", *hero},
              {"selMecha", *mecha}};
}

std::string GeneratedName(std::mt19937& random) {
  return kNames[std::uniform_int_distribution<size_t>(0, kNames.size() - 1)(random)];
}

// The draws run in a fixed order: mecha, star, name, hero id. Adding or moving one changes every
// later line-up of the same seed.
Json GeneratedLineUp(std::mt19937& random, float fight, int index) {
  const MechaKind& mecha = kMechas[std::uniform_int_distribution<size_t>(0, kMechas.size() - 1)(random)];
  // The top star grows with strength: a fight of 50000 draws from 1 to 4, and exactly 40000 still
  // from 1 to 3.
  const int star = std::uniform_int_distribution<int>(1, fight > 80000 ? 5 : fight > 40000 ? 4 : 3)(random);
  // Shares of the fight value as a grown player's record has them.
  const Json property = {{"Hp", fight * 0.11f},
                         {"Atk", fight * 0.0137f},
                         {"PhysicalDefence", fight * 0.0062f},
                         {"EnergyDefence", fight * 0.0058f},
                         {"PhysicalPenetrate", fight * 0.0039f},
                         {"EnergyPenetrate", fight * 0.004f},
                         {"Crit", fight * 0.0062f},
                         {"CritDefence", fight * 0.0099f},
                         {"CritDamage", fight * 0.0195f},
                         {"HitRate", fight * 0.007f},
                         {"Dodge", fight * 0.0034f},
                         {"Cooling", mecha.coolTime},
                         {"AttackSpeed", mecha.attackSpeed},
                         {"MoveSpeed", mecha.moveSpeed},
                         {"CoinCount", 0.f}};
  Json skills = Json::array();
  // Slots at or past the star stay 0, and the level falls by one every two slots: star 4 gives 4,
  // 4, 3, 3, 0.
  for (int slot = 0; slot < 5; ++slot) skills.push_back(slot < star ? std::max(1, star - slot / 2) : 0);
  return {{"userId", "npc-" + std::to_string(index)},
          {"nickName", GeneratedName(random)},
          {"fight", fight},
          {"totalProperty", property},
          {"selCharacter",
           {{"id", std::uniform_int_distribution<int>(1, 5)(random)},
            {"grade", static_cast<int>(fight / 2000) + 1},
            {"starGrade", star}}},
          {"selMecha", {{"id", mecha.id}, {"starGrade", star}, {"skillGradeArr", skills}}}};
}

// Day 0 of Unix time was a Thursday, so adding 3 moves the change of week to Monday, 00:00 UTC:
// day 3, a Sunday, gives 6 / 7 = 0 and day 4 gives 7 / 7 = 1.
int64_t WeekOf(int64_t unixSeconds) { return (unixSeconds / 86400 + 3) / 7; }

}  // namespace zenth::server
