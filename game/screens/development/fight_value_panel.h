#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The banner that pops up for three seconds whenever the player's total fight value rises in the menu: the total
/// and the gain count up, and the share of players now exceeded. It shows and hides itself.
class FightValuePanel final : public BasePanel {
 public:
  static inline Ref<FightValuePanel> Instance;

  Ref<Node> Content, BG, fightTrans, addTrans;
  Ref<Text> overDesc, allFightText, addFightText;
  int curFightValue = 0, addtemp = 0;

  void Init() override;
  void OnDestroy() override;
  void FightValueChange(int nowFightValue);
  void PlayAnim();
  void HideAnim();

  REFLECT(FightValuePanel, BasePanel, FIELDS(Content, BG, fightTrans, addTrans, overDesc, allFightText, addFightText),
          METHODS(FightValueChange));
};

}  // namespace zenth
