#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/battle/actors/actor_types.h"
#include "game/data/csv_data.h"

namespace zenth {

class ControllerBase;
struct MechaTotalProperty;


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
