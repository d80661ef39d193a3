#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/reflect.h"
#include "game/data/ids.h"

namespace zenth {

/// The fifteen values of how a fighter fights. Records are shared by `std::shared_ptr`; the operators make new ones.
struct MechaTotalProperty {
  float Hp = 0;
  float Atk = 0;
  float PhysicalDefence = 0;
  float EnergyDefence = 0;
  float PhysicalPenetrate = 0;
  float EnergyPenetrate = 0;
  /// Ten-thousandths: 10000 is always critical.
  float Crit = 0;
  float CritDefence = 0;
  /// Ten-thousandths of extra critical damage.
  float CritDamage = 0;
  float HitRate = 0;
  float Dodge = 0;
  float Cooling = 0;
  float AttackSpeed = 0;
  float MoveSpeed = 0;
  float CoinCount = 0;

  /// Sums every value but the three speeds, of which it keeps the larger.
  MechaTotalProperty operator+(const MechaTotalProperty& other) const;
  MechaTotalProperty operator*(const MechaTotalProperty& other) const;
  bool operator==(const MechaTotalProperty&) const = default;

  int GetFightValue() const;
  /// Adds chip values to their stats. Defence and critical chips count too, in `PhysicalDefence`,
  /// `EnergyDefence` and `Crit`.
  void AddChipData(const std::map<ChipPropertyType, int>& chips);
  std::string ToString() const;

  RECORD(MechaTotalProperty,
         FIELDS(Hp, Atk, PhysicalDefence, EnergyDefence, PhysicalPenetrate, EnergyPenetrate, Crit, CritDefence,
                CritDamage, HitRate, Dodge, Cooling, AttackSpeed, MoveSpeed, CoinCount));
};

/// The outcome of one damage roll, for the defender's hit interface.
struct RealityProperty {
  bool IsHitRate = false;
  bool IsDodge = false;
  bool IsCrit = false;
  AttackType attackType = AttackType::Physical;
  int Damage = 0;
};

}  // namespace zenth
