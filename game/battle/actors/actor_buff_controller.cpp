/*
 * Turns buff rows into changes of the controller's stat record and undoes the timed ones when they
 * run out. `AddBuff` either replaces the kept buff of the same type or applies a fresh one, and
 * `OnLateUpdate` counts the list down and takes ended buffs off. Stats are changed by factors and
 * no base value is stored, so a removal must divide by the value last applied; the list entry is
 * therefore updated together with the stats.
 */
#include "game/battle/actors/actor_buff_controller.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/level/popup_manager.h"
#include "game/data/mecha_total_property.h"
#include "game/platform/collect_info_event.h"

namespace zenth {
namespace {

// Null means that the type is not a whole-number stat. `SpeedStat` covers two more types; for a
// type in neither, such as `AddHp`, the rules change nothing.
float* IntegerStat(MechaTotalProperty& stats, BuffType type) {
  switch (type) {
    case BuffType::AddAtk:
      return &stats.Atk;
    case BuffType::AddPhysicalPenetrate:
      return &stats.PhysicalPenetrate;
    case BuffType::AddEnergyPenetrate:
      return &stats.EnergyPenetrate;
    case BuffType::AddCrit:
      return &stats.Crit;
    case BuffType::AddPhysicalDefence:
      return &stats.PhysicalDefence;
    case BuffType::AddEnergyDefence:
      return &stats.EnergyDefence;
    default:
      return nullptr;
  }
}

float* SpeedStat(MechaTotalProperty& stats, BuffType type) {
  if (type == BuffType::AddMoveSpeed) return &stats.MoveSpeed;
  if (type == BuffType::AddAttackSpeed) return &stats.AttackSpeed;
  return nullptr;
}

float Round(float value) { return std::nearbyint(value); }

}  // namespace

void BuffRules::Apply(MechaTotalProperty& stats, BuffType type, float value) {
  if (float* stat = IntegerStat(stats, type)) *stat = Round(*stat * (1 + value));
  if (float* stat = SpeedStat(stats, type)) *stat *= 1 + value;
}

void BuffRules::Replace(MechaTotalProperty& stats, BuffType type, float oldValue, float newValue) {
  // The inner rounding brings back the whole base before the new factor is applied. An Atk of 101
  // under 0.25 stands at 126; replacing that by 0.5 gives 126 / 1.25 = 100.8, taken to 101, then
  // 151.5, taken to 152.
  if (float* stat = IntegerStat(stats, type)) *stat = Round(Round(*stat / (1 + oldValue)) * (1 + newValue));
  if (float* stat = SpeedStat(stats, type)) *stat = *stat / (1 + oldValue) * (1 + newValue);
}

void BuffRules::Remove(MechaTotalProperty& stats, BuffType type, float value) {
  if (float* stat = IntegerStat(stats, type)) *stat = Round(*stat / (1 + value));
  if (float* stat = SpeedStat(stats, type)) *stat /= 1 + value;
}

void ActorBuffController::Init(ControllerBase* controller) {
  controllerBase = controller;
  actorBuffList.clear();
}

void ActorBuffController::AddBuff(int buffId) {
  const BuffData& table = BuffData::Instance();
  if (buffId == 0) buffId = Random::Range(1, table.GetDataRow() + 1);
  const BuffType type = table.GetBuffType(buffId);
  CollectInfoEvent::SendEvent(CollectEventType::Get_Buff, {"BuffType", EnumName(type)});
  BuffParam fresh{buffId, type, table.GetBuffTime(buffId), table.GetBuffTime(buffId), table.GetBuffValue(buffId)};
  // The first entry of the type settles the matter, which keeps the list at one entry a type. An
  // equal value also replaces, so getting the same buff again restarts its time.
  for (BuffParam& kept : actorBuffList) {
    if (kept.buffType != type) continue;
    // A weaker buff of a running type is dropped without a word.
    if (fresh.buffValue >= kept.buffValue) ReplaceBuff(kept, fresh);
    return;
  }
  ApplyBuff(fresh);
  // A fresh buff without a duration stays applied: it is not listed, so the countdown does not
  // take it off.
  if (fresh.useTime > 0) {
    actorBuffList.push_back(fresh);
    GameData::Instance().BuffTypeChangeEvent(type, BuffChangeType::Add);
  }
}

void ActorBuffController::FollowMoveSpeed(BuffType type) {
  // While the actor is slowed, its current speed is left alone; the changed stat still stands in
  // `objectData`.
  if (type != BuffType::AddMoveSpeed || !controllerBase || controllerBase->isSlowDown) return;
  controllerBase->moveSpeed = controllerBase->objectData.MoveSpeed;
  if (controllerBase->agent) controllerBase->agent->speed = controllerBase->moveSpeed;
}

void ActorBuffController::ShowDesc(int buffId) {
  if (!controllerBase) return;
  Node* mecha = controllerBase->node();
  PopupManager::Instance().ShowTip(BuffData::Instance().GetDesc(buffId), mecha->Position() + Vec3(0, 0.2f, 0), mecha,
                                   Rgb(0x5BE58A), PopTipType::ActorBuff, false, 0.5f);
}

void ActorBuffController::ApplyBuff(const BuffParam& buff) {
  if (!controllerBase) return;
  if (buff.buffType == BuffType::AddHp) {
    controllerBase->AddHp(buff.buffValue);
  } else {
    BuffRules::Apply(controllerBase->objectData, buff.buffType, buff.buffValue);
    FollowMoveSpeed(buff.buffType);
  }
  ShowDesc(buff.buffId);
}

void ActorBuffController::ReplaceBuff(BuffParam& oldbuff, const BuffParam& newbuff) {
  if (!controllerBase) return;
  // Must come before the entry is overwritten, as dividing out the old factor needs
  // `oldbuff.buffValue`.
  BuffRules::Replace(controllerBase->objectData, newbuff.buffType, oldbuff.buffValue, newbuff.buffValue);
  FollowMoveSpeed(newbuff.buffType);
  oldbuff.buffId = newbuff.buffId;
  oldbuff.buffValue = newbuff.buffValue;
  oldbuff.useTime = oldbuff.useCountTime = newbuff.useTime;
  ShowDesc(newbuff.buffId);
}

void ActorBuffController::RemoveBuff(const BuffParam& buff) {
  if (controllerBase) {
    BuffRules::Remove(controllerBase->objectData, buff.buffType, buff.buffValue);
    FollowMoveSpeed(buff.buffType);
  }
  GameData::Instance().BuffTypeChangeEvent(buff.buffType, BuffChangeType::Remove);
}

void ActorBuffController::OnLateUpdate(float deltaTime) {
  for (size_t i = 0; i < actorBuffList.size();) {
    BuffParam& buff = actorBuffList[i];
    buff.useCountTime -= deltaTime;
    if (buff.buffFlag && buff.useCountTime < 3) {
      buff.buffFlag = false;
      GameData::Instance().BuffTypeChangeEvent(buff.buffType, BuffChangeType::Warning);
    }
    if (buff.useCountTime < 0) {
      // Copied because `erase` moves the later entries down, after which `buff` would no longer
      // name the ended one; for the same reason `i` is not advanced. The entry is gone before the
      // Remove event, so a listener reading `Buffs()` no longer sees it.
      const BuffParam ended = buff;
      actorBuffList.erase(actorBuffList.begin() + static_cast<std::ptrdiff_t>(i));
      RemoveBuff(ended);
      continue;
    }
    ++i;
  }
}

}  // namespace zenth
