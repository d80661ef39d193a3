/*
 * Keeps a row of icons in step with the running buffs. `Init` ties buff types to child icons and
 * subscribes to the change event; `BuffTypeChange` then shows, fades or hides an icon and edits
 * `buffList`, whose order `ShowBuff` turns into positions.
 */
#include "game/battle/actors/buff_manager.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/battle/actors/actor_buff_controller.h"
#include "game/battle/level/game_data.h"

namespace zenth {

void BuffItem::SetBuffSprite(std::string_view name) {
  if (buffSprite) buffSprite->SetSprite(name);
}

void BuffItem::SetBuffPos(int index) {
  // From index 4 on the icon goes to the second row: index 5 gives x = 300, less 240 is 60, so it
  // stands at (60, -60).
  const float x = static_cast<float>(index) * 60;
  node()->SetLocalPosition(index < 4 ? Vec3(x, 0, 0) : Vec3(x - 240, -60, 0));
}

void BuffItem::Warning() {
  if (!buffSprite) return;
  Ref<Sprite> sprite = buffSprite;
  Tween::To(
      sprite.get(), [sprite] { return sprite ? sprite->color : kWhite; },
      [sprite](Vec4 value) {
        if (sprite) sprite->color = value;
      },
      Vec4(1, 1, 1, 0), 1)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Restart)
      .OnComplete([sprite] {
        // A loop ends at alpha 0, so without this the icon would stay invisible when its buff next
        // arrives.
        if (sprite) sprite->color = kWhite;
      });
}

void BuffManager::Init() {
  buffDict.clear();
  buffList.clear();
  // Dropping the earlier subscription keeps a repeated `Init` from handling a change twice.
  GameData::Instance().BuffTypeChangeEvent.RemoveAll(this);
  GameData::Instance().BuffTypeChangeEvent.Add(this, &BuffManager::BuffTypeChange);
  const BuffData& table = BuffData::Instance();
  for (int id = 2; id <= 9; ++id) {
    Node* child = node()->Find("BuffItem" + std::to_string(id - 2));
    BuffItem* item = child ? child->GetComponent<BuffItem>() : nullptr;
    if (!item) continue;
    item->SetBuffSprite(table.GetBuffIcon(id));
    child->SetActive(false);
    buffDict[table.GetBuffType(id)] = item;
  }
  ShowBuff();
}

void BuffManager::ShowBuff() {
  for (size_t i = 0; i < buffList.size(); ++i) {
    if (const Ref<BuffItem>& item = buffDict[buffList[i]]) item->SetBuffPos(static_cast<int>(i));
  }
}

void BuffManager::BuffTypeChange(BuffType type, BuffChangeType change) {
  const auto found = buffDict.find(type);
  if (found == buffDict.end() || !found->second) return;
  BuffItem& item = *found->second;
  switch (change) {
    case BuffChangeType::Add:
      item.node()->SetActive(true);
      buffList.push_back(type);
      ShowBuff();
      break;
    case BuffChangeType::Warning:
      item.Warning();
      break;
    case BuffChangeType::Remove:
      item.node()->SetActive(false);
      if (const auto at = std::ranges::find(buffList, type); at != buffList.end()) buffList.erase(at);
      // Icons behind the removed one close up: with index 3 gone, the former index 4 moves from
      // the second row to (180, 0).
      ShowBuff();
      break;
  }
}

}  // namespace zenth
