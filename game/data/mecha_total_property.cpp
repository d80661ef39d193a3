/*
 * Combines the stat records of a fighter and rates them as one number. The operators leave both
 * operands alone and return a new record, while `AddChipData` changes the record it is called on.
 * `GetFightValue` and `ToString` only read.
 */
#include "game/data/mecha_total_property.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace zenth {

MechaTotalProperty MechaTotalProperty::operator+(const MechaTotalProperty& o) const {
  MechaTotalProperty r;
  r.Hp = Hp + o.Hp;
  r.Atk = Atk + o.Atk;
  r.PhysicalDefence = PhysicalDefence + o.PhysicalDefence;
  r.EnergyDefence = EnergyDefence + o.EnergyDefence;
  r.PhysicalPenetrate = PhysicalPenetrate + o.PhysicalPenetrate;
  r.EnergyPenetrate = EnergyPenetrate + o.EnergyPenetrate;
  r.Crit = Crit + o.Crit;
  r.CritDefence = CritDefence + o.CritDefence;
  r.CritDamage = CritDamage + o.CritDamage;
  r.HitRate = HitRate + o.HitRate;
  r.Dodge = Dodge + o.Dodge;
  // The larger of the two is kept, so Cooling 2 and Cooling 3 combine to 3, not 5. Adding a
  // default record leaves any speed that is not negative as it was.
  r.Cooling = std::max(Cooling, o.Cooling);
  r.AttackSpeed = std::max(AttackSpeed, o.AttackSpeed);
  r.MoveSpeed = std::max(MoveSpeed, o.MoveSpeed);
  r.CoinCount = CoinCount + o.CoinCount;
  return r;
}

// Multiplies field by field, speeds and coins included. A factor record needs 1 wherever the value
// should stay the same, because a default record holds 0 everywhere and would clear the result.
MechaTotalProperty MechaTotalProperty::operator*(const MechaTotalProperty& o) const {
  MechaTotalProperty r;
  r.Hp = Hp * o.Hp;
  r.Atk = Atk * o.Atk;
  r.PhysicalDefence = PhysicalDefence * o.PhysicalDefence;
  r.EnergyDefence = EnergyDefence * o.EnergyDefence;
  r.PhysicalPenetrate = PhysicalPenetrate * o.PhysicalPenetrate;
  r.EnergyPenetrate = EnergyPenetrate * o.EnergyPenetrate;
  r.Crit = Crit * o.Crit;
  r.CritDefence = CritDefence * o.CritDefence;
  r.CritDamage = CritDamage * o.CritDamage;
  r.HitRate = HitRate * o.HitRate;
  r.Dodge = Dodge * o.Dodge;
  r.Cooling = Cooling * o.Cooling;
  r.AttackSpeed = AttackSpeed * o.AttackSpeed;
  r.MoveSpeed = MoveSpeed * o.MoveSpeed;
  r.CoinCount = CoinCount * o.CoinCount;
  return r;
}

// A weighted sum in which the three speeds and `CoinCount` have no part. Hp 1000, Atk 100,
// PhysicalDefence 50 and CritDamage 10 give 1000 + 300 + 150 + 121.5 = 1571.5, which truncates to
// 1571.
int MechaTotalProperty::GetFightValue() const {
  // Summed one term at a time in floats, in this order, so every platform truncates the same sum.
  float sum = Hp;
  sum += 3.0f * Atk;
  sum += 3.0f * PhysicalDefence;
  sum += 3.0f * EnergyDefence;
  sum += 3.0f * PhysicalPenetrate;
  sum += 3.0f * EnergyPenetrate;
  sum += 48.6f * Crit;
  sum += 12.15f * CritDamage;
  sum += 12.15f * CritDefence;
  sum += 12.15f * HitRate;
  sum += 12.15f * Dodge;
  return TruncateToInt(sum);
}

// Chip values are added as they stand, with no scaling. The record changes in place, so every
// holder of a shared pointer to it sees the new stats, and a second call with the same chips adds
// them again. A type without a case is passed over.
void MechaTotalProperty::AddChipData(const std::map<ChipPropertyType, int>& chips) {
  for (const auto& [type, value] : chips) {
    const float v = static_cast<float>(value);
    switch (type) {
      case ChipPropertyType::HP:
        Hp += v;
        break;
      case ChipPropertyType::ATK:
        Atk += v;
        break;
      case ChipPropertyType::Hit:
        HitRate += v;
        break;
      case ChipPropertyType::Dodge:
        Dodge += v;
        break;
      case ChipPropertyType::PhysicalPenetrate:
        PhysicalPenetrate += v;
        break;
      case ChipPropertyType::EnergyPenetrate:
        EnergyPenetrate += v;
        break;
      case ChipPropertyType::CritResist:
        CritDefence += v;
        break;
      case ChipPropertyType::CriticalDamage:
        CritDamage += v;
        break;
      case ChipPropertyType::PhysicalDefence:
        PhysicalDefence += v;
        break;
      case ChipPropertyType::EnergyDefence:
        EnergyDefence += v;
        break;
      case ChipPropertyType::Critical:
        Crit += v;
        break;
    }
  }
}

// `CoinCount` is left out, and the text ends with a comma and a space.
std::string MechaTotalProperty::ToString() const {
  return fmt::format(
      "血量:{}, 攻击力:{}, 物防:{}, 能防:{}, 物穿:{}, 能穿:{}, 暴击:{}, 暴击抵抗:{}, 暴击伤害:{}, 命中:{}, 闪避:{}, "
      "冷却:{}, 攻速:{}, 移速:{}, ",
      FloatText(Hp), FloatText(Atk), FloatText(PhysicalDefence), FloatText(EnergyDefence), FloatText(PhysicalPenetrate),
      FloatText(EnergyPenetrate), FloatText(Crit), FloatText(CritDefence), FloatText(CritDamage), FloatText(HitRate),
      FloatText(Dodge), FloatText(Cooling), FloatText(AttackSpeed), FloatText(MoveSpeed));
}

}  // namespace zenth
