#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/data/csv_data.h"

namespace zenth {

class ControllerBase;
struct MechaTotalProperty;

ENUM(BuffType, AddHp = 1, AddAtk = 2, AddPhysicalPenetrate = 3, AddEnergyPenetrate = 4, AddCrit = 5,
     AddPhysicalDefence = 6, AddEnergyDefence = 7, AddMoveSpeed = 8, AddAttackSpeed = 9);
ENUM(BuffChangeType, Add = 0, Warning = 1, Remove = 2);

/// The buffs that boxes give: "BuffData".
class BuffData final : public ICSVData<BuffData> {
  CSV_TABLE(BuffData);

 public:
  std::string GetDesc(int id) const { return GetProperty("Desc", id); }
  BuffType GetBuffType(int id) const { return GetEnum<BuffType>("BuffType", id); }
  float GetBuffValue(int id) const { return GetPropertyToFloat("BuffValue", id); }
  float GetBuffTime(int id) const { return GetPropertyToFloat("BuffTime", id); }
  std::string GetBuffIcon(int id) const { return GetProperty("BuffIcon", id); }
};

/// One kept buff.
struct BuffParam {
  int buffId = 0;
  BuffType buffType = BuffType::AddHp;
  float useTime = 0;
  float useCountTime = 0;
  float buffValue = 0;
  /// The warning is still to be given.
  bool buffFlag = true;
};

/// The buff rules over a stat record, without a scene: apply, replace and remove one buff.
struct BuffRules {
  /// Integer stats are taken to the nearest integer, halves to even.
  static void Apply(MechaTotalProperty& stats, BuffType type, float value);
  static void Replace(MechaTotalProperty& stats, BuffType type, float oldValue, float newValue);
  static void Remove(MechaTotalProperty& stats, BuffType type, float value);
};

/// Gives the player's mecha the buffs of boxes, counts the timed ones down, warns 3 s before they end and takes
/// them off. At most one buff a type.
class ActorBuffController final : public Component {
 public:
  /// (type, change): for the HUD row.
  static inline Signal<BuffType, BuffChangeType> BuffTypeChangeEvent;

  void Init(ControllerBase* controller);
  /// 0 picks a row at random.
  void AddBuff(int buffId);
  void OnLateUpdate(float deltaTime);
  const std::vector<BuffParam>& Buffs() const { return actorBuffList; }

 private:
  void ApplyBuff(const BuffParam& buff);
  void ReplaceBuff(BuffParam& oldbuff, const BuffParam& newbuff);
  void RemoveBuff(const BuffParam& buff);
  void FollowMoveSpeed(BuffType type);
  void ShowDesc(int buffId);

  Ref<ControllerBase> controllerBase;
  std::vector<BuffParam> actorBuffList;

  REFLECT(ActorBuffController, Component);
};

}  // namespace zenth
