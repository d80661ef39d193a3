#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The offer, at the start of three early story levels played for the first time, to fight them in a stronger
/// mecha. The battle waits on it until its button is pressed.
class MechaTestPanel final : public BasePanel {
 public:
  static inline Ref<MechaTestPanel> Instance;

  Ref<Sprite> bgSprite, btnSprite;
  int mechaId = 0;
  Ref<Node> fxOrange;

  /// The mecha offered in a level and its picture; mecha 0 for a level without an offer.
  struct Offer {
    int mechaId = 0;
    const char* picture = "";
  };
  static Offer OfferOf(int fullLevelId);

  void Init() override;
  /// Called by the battle right before it shows the panel.
  void InitData();
  void SureOnClick();

  void OnDestroy() override;

  REFLECT(MechaTestPanel, BasePanel, FIELDS(bgSprite, btnSprite, mechaId, fxOrange), METHODS(SureOnClick));
};

}  // namespace zenth
