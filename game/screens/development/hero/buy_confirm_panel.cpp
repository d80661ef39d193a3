/*
 * Sells one hero for jewels. InitData must run before the panel is opened, since it stores the
 * hero and the price that OnBuyButtonClick later checks and charges. Show and Hide scale the panel
 * between 0 and full size.
 */
#include "game/screens/development/hero/buy_confirm_panel.h"
#include "game/screens/development/development_ui.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/util.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/hero/hero_screens.h"

namespace zenth {

void BuyConfirmPanel::Init() {
  BasePanel::Init();
  if (!Instance) Instance = this;
  // Starts at nothing, so the first Show has something to grow from.
  node()->SetLocalScale(0.f);
}

void BuyConfirmPanel::Show() {
  BasePanel::Show();
  // A shrinking still under way from Hide would fight the growing over the same scale.
  Tweens::Kill(node());
  Tween::Scale(node(), 1.f, Util::kUIAnimTime);
}

void BuyConfirmPanel::Hide() {
  BasePanel::Hide();
  Tweens::Kill(node());
  Tween::Scale(node(), 0.f, Util::kUIAnimTime);
}

void BuyConfirmPanel::InitData(int id) {
  const CharacterData& table = CharacterData::Instance();
  characterID = id;
  if (characterNameText) characterNameText->SetText(table.GetName(id));
  if (icon) icon->SetSprite(table.GetIconName(id));
  if (desc) desc->SetText(table.GetDesc(id));
  characterPrice = table.GetCharacterUnLockPrice(id);
  if (btnDesc) btnDesc->SetText(std::to_string(characterPrice));
}

void BuyConfirmPanel::OnBuyButtonClick() {
  PlayerData& data = PlayerData::Instance();
  if (characterID <= 0) return;
  // A hero owned already is not paid for again.
  if (data.CharacterIsUnLock(characterID)) {
    dev_ui::Close();
    return;
  }
  // Having exactly the price is enough: 300 jewels against 300 pass and leave 0.
  if (data.Jewel() < characterPrice) {
    dev_ui::JewelShortage();
    return;
  }
  data.SetJewel(data.Jewel() - characterPrice);
  data.UnLockCharacter(characterID);
  // Closes the top panel, so it has to come before the tip is opened, or it could close the tip
  // instead.
  dev_ui::Close();
  data.SetCurrentCharacterId(characterID);
  dev_ui::Tip("购买成功!");
  CollectInfoEvent::SendEvent(CollectEventType::Unlock_Role, {"State", CharacterData::Instance().GetName(characterID)});
}

void BuyConfirmPanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
