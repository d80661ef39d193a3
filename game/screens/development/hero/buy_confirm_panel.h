#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// Asks the player to buy a hero for jewels; the home screen fills it for its current hero, then opens it.
class BuyConfirmPanel final : public BasePanel {
 public:
  static inline Ref<BuyConfirmPanel> Instance;

  int characterID = 0;
  int characterPrice = 0;
  Ref<Text> characterNameText, desc, btnDesc;
  Ref<Sprite> icon;

  void Init() override;
  void Show() override;
  void Hide() override;
  void InitData(int characterID);
  void OnBuyButtonClick();
  void OnCloseButtonClick();

  REFLECT(BuyConfirmPanel, BasePanel, FIELDS(characterNameText, desc, btnDesc, icon),
          METHODS(OnBuyButtonClick, OnCloseButtonClick));
};

}  // namespace zenth
