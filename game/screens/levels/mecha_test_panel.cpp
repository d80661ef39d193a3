/*
 * Offers a mecha to try during certain levels. OfferOf maps a level to a mecha and its picture,
 * InitData takes the offer over into mechaId, and SureOnClick closes the panel and switches the
 * player's actor to that mecha.
 */
#include "game/screens/levels/mecha_test_panel.h"

#include "engine/ui/sprite_sheet.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/actors/role_controller.h"
#include "game/core/audio_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/ui/game_ui_manager.h"

namespace zenth {

MechaTestPanel::Offer MechaTestPanel::OfferOf(int fullLevelId) {
  switch (fullLevelId) {
    case 1118:
      return {2, "shiyong-a2"};
    case 1116:
      return {5, "shiyong-b2"};
    case 1114:
      return {8, "shiyong-c2"};
    default:
      return {};
  }
}

void MechaTestPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void MechaTestPanel::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void MechaTestPanel::InitData() {
  const Offer offer = OfferOf(PlayerData::Instance().FullLevelId());
  // A level without an offer leaves mechaId as it was. The loop therefore finds the picture by
  // mecha, not by level: mecha 5 matches the offer of 1116.
  if (offer.mechaId != 0) mechaId = offer.mechaId;
  if (fxOrange) fxOrange->SetActive(false);
  for (const int level : {1118, 1116, 1114}) {
    const Offer known = OfferOf(level);
    if (known.mechaId != mechaId || !bgSprite) continue;
    bgSprite->SetSprite(known.picture);
  }
}

void MechaTestPanel::SureOnClick() {
  AudioManager::Instance().PlaySound(SoundName::Click);
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  if (PlayerController::Instance) PlayerController::Instance->ChangeActor(mechaId);
  // Comes after the change of actor, so that it works on the new one.
  if (RoleController::Instance) RoleController::Instance->Fit();
}

}  // namespace zenth
