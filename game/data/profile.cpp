/*
 * Supplies the parts of the profile document that a list of fields alone does not carry. Two
 * hooks, registered while the program's static objects are built, work on the JSON of a record:
 * one moves the four balances both ways, the other adds a computed grade to the mechas when they
 * are written. The balance hook uses the getters and setters of PlayerInfoParam, which end in Read
 * and Write below and share one password.
 */
#include "game/data/profile.h"

#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "game/core/save/des_code.h"
#include "game/data/game_config_data.h"

namespace zenth {
namespace {

// Copied from the config on the first call and kept for the rest of the run, so the config must be
// filled in before a balance is first set or a non-empty one is read.
const std::string& CurrencyPassWord() {
  static const std::string password = GameConfigData::Instance().currencyPassWord;
  return password;
}

// Positions pair with values[] in the read hook: entry 2 fills values[2], which goes to
// SetZentharToken. Reordering the names alone would swap balances.
constexpr const char* kBalances[] = {"coin", "jewel", "zentharToken", "vitality"};

const bool playerInfoHook = AddProfileHook(
    PlayerInfoParam::StaticType(), {[](const void* self, Json& json) {
                                      const auto& info = *static_cast<const PlayerInfoParam*>(self);
                                      json["coin"] = info.coin();
                                      json["jewel"] = info.jewel();
                                      json["zentharToken"] = info.zentharToken();
                                      json["vitality"] = info.vitality();
                                    },
                                    [](void* self, const Json& json) {
                                      auto& info = *static_cast<PlayerInfoParam*>(self);
                                      int values[4] = {};
                                      // The four entries are checked before the first setter runs,
                                      // so a bad one throws with the old balances intact. A
                                      // missing or null entry sets its balance to 0.
                                      for (int i = 0; i < 4; ++i) {
                                        const auto value = json.find(kBalances[i]);
                                        if (value == json.end() || value->is_null()) continue;
                                        if (!value->is_number_integer())
                                          throw ContentError(fmt::format("{} is not a whole number", kBalances[i]));
                                        const auto number = value->get<std::int64_t>();
                                        // Compared while still 64 bits wide: 3000000000 exceeds
                                        // 2147483647 and throws instead of wrapping in the cast.
                                        if (number < INT32_MIN || number > INT32_MAX)
                                          throw ContentError(fmt::format("{} is out of range", kBalances[i]));
                                        values[i] = static_cast<int>(number);
                                      }
                                      info.SetCoin(values[0]);
                                      info.SetJewel(values[1]);
                                      info.SetZentharToken(values[2]);
                                      info.SetVitality(values[3]);
                                    }});

const bool mechaInfoHook =
    AddProfileHook(MechaInfo::StaticType(), {[](const void* self, Json& json) {
                                               const auto& info = *static_cast<const MechaInfo*>(self);
                                               Json& list = json["mechaGradeInfoList"];
                                               for (size_t i = 0; i < info.mechaGradeInfoList.size(); ++i) {
                                                 int grade = 0;
                                                 // The two lists are joined by id, not by position.
                                                 // Part grades 3, 2 and 1 give 6; without a parts
                                                 // record the grade is 0.
                                                 for (const auto& parts : info.mechaPartsGradeInfoList) {
                                                   if (parts->id != info.mechaGradeInfoList[i]->id) continue;
                                                   for (int level : parts->mechaPartsGradeArr)
                                                     grade = AddCounts(grade, level);
                                                   break;
                                                 }
                                                 list[i]["grade"] = grade;
                                               }
                                             },
                                             nullptr});

}  // namespace

int PlayerInfoParam::Read(const std::string& text) {
  // A balance that was never set is empty text and counts as 0.
  if (text.empty()) return 0;
  const std::optional<std::string> plain = DesCode::DecryptDES(text, CurrencyPassWord());
  const std::optional<int> value = plain ? ParseNumber<int>(*plain) : std::nullopt;
  if (!value) throw std::runtime_error("a balance cannot be read");
  return *value;
}

std::string PlayerInfoParam::Write(int value) {
  return DesCode::EncryptDES(std::to_string(value), CurrencyPassWord()).value_or(std::string());
}

}  // namespace zenth
