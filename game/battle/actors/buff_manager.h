#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/sprite.h"
#include "game/battle/actors/actor_types.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One running buff's icon in the HUD's buff row.
class BuffItem final : public BaseItem {
 public:
  Ref<Sprite> buffSprite;

  void SetBuffSprite(std::string_view name);
  /// Two rows of four, 60 apart.
  void SetBuffPos(int index);
  /// The last 3 s: the icon fades out three times.
  void Warning();

 private:
  REFLECT(BuffItem, BaseItem, FIELDS(buffSprite));
};

/// The HUD's row of running timed buffs, in order of arrival, kept by the battle's buff-change event. Its children
/// "BuffItem0".."BuffItem7" stand for the rows 2 to 9 of "BuffData".
class BuffManager final : public Component {
 public:
  std::map<BuffType, Ref<BuffItem>> buffDict;
  std::vector<BuffType> buffList;

  void Init();
  void ShowBuff();
  void BuffTypeChange(BuffType type, BuffChangeType change);

 private:
  REFLECT(BuffManager, Component);
};

}  // namespace zenth
