#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

namespace fight_value_banner {

/// Of the places offered for the banner's middle, in order of preference, the first at which a banner of `size`
/// covers none of `buttons`; when each covers some, the one that covers the least of them. Boxes larger than the
/// banner are pads and backdrops rather than buttons, and do not count.
size_t ClearestPlace(std::span<const Vec2> places, Vec2 size, std::span<const Rect> buttons);

}  // namespace fight_value_banner

/// The banner that pops up for three seconds whenever the player's total fight value rises in the menu: the total
/// and the gain count up, and the share of players now exceeded. It shows and hides itself.
class FightValuePanel final : public BasePanel {
 public:
  static inline Ref<FightValuePanel> Instance;

  Ref<Node> Content, BG, fightTrans, addTrans;
  Ref<Text> overDesc, allFightText, addFightText;
  /// The banner's plate, whose size is the banner's.
  Ref<Sprite> plate;
  /// Where the banner may rise, in order of preference: it takes the first that hides no button of the screen.
  std::vector<Ref<Node>> places;
  int curFightValue = 0, addtemp = 0;

  void Init() override;
  void OnDestroy() override;
  void FightValueChange(int nowFightValue);
  void PlayAnim();
  void HideAnim();

 private:
  void PlaceClearOfButtons();
  /// The buttons of the open panels and of the top bar, where they stand, in UI space.
  std::vector<Rect> ShownButtons() const;

  REFLECT(FightValuePanel, BasePanel,
          FIELDS(Content, BG, fightTrans, addTrans, overDesc, allFightText, addFightText, plate, places),
          METHODS(FightValueChange));
};

}  // namespace zenth
