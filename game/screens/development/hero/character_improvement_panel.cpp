/*
 * Raises a hero's star for material and coins, showing the stats before and after. InitData and
 * RefreshInformation fill the first page from the profile; a click on the upgrade takes the cost
 * and moves to the end page, where counters run for a second. Until they finish, the paid star is
 * held in pendingCharacter and pendingStars, and WriteStar puts it into the profile and saves.
 * Hiding, closing, pausing and quitting all finish that write early, so a paid star is not lost.
 */
#include "game/screens/development/hero/character_improvement_panel.h"
#include "game/screens/development/development_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/platform/collect_info_event.h"
#include "game/screens/development/hero/hero_rules.h"
#include "game/screens/development/hero/hero_screens.h"
#include "game/screens/development/ticket_panels.h"
#include "game/screens/levels/chapter_panel.h"
#include "game/screens/shop/shop_panel.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"

namespace zenth {
namespace {

void SetText(const Ref<Text>& text, std::string_view value) {
  if (text) text->SetText(value);
}
void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

void CharacterImprovementPanel::Init() {
  BasePanel::Init();
  Instance = this;
  PlayerData::Instance().CharacterGradeChangeEvent.Add(this, &CharacterImprovementPanel::OnGradeChange);
}

// Ignores the event's arguments and redraws for the profile's current hero, with the after column
// one star ahead.
void CharacterImprovementPanel::OnGradeChange(int, int) {
  // A star waiting for its counters keeps the page it is shown on.
  if (HasPendingStar()) return;
  curCharacterID = PlayerData::Instance().CurrentCharacterId();
  RefreshInformation(curCharacterID, 1);
}

// Only resets the pages; the figures come from InitData or a grade change.
void CharacterImprovementPanel::Show() {
  BasePanel::Show();
  SetActive(improvementPage, true);
  SetActive(improvementEndPage, false);
}

void CharacterImprovementPanel::Hide() {
  // Written before the base class hides the panel, so the star does not depend on counters running
  // on a hidden panel.
  FinishStarWrite();
  BasePanel::Hide();
}

void CharacterImprovementPanel::InitData(int characterID) {
  curCharacterID = characterID;
  RefreshInformation(characterID, 1);
}

// Fills the before or the after column for curCharacterID, which must therefore be set first. With
// a top star of 5, a request for 6 is read as 5 and both columns match.
void CharacterImprovementPanel::FillStats(int grade, int star, bool after) {
  // The stats table has no star beyond the top one: the after column stops there, as the profile does.
  star = std::min(star, CharacterData::Instance().GetMaxStarGrade(curCharacterID));
  const MechaTotalProperty p = CharacterPropertyData::GetProperty(curCharacterID, grade, star);
  // Fractions are dropped, not rounded: 99.9 shows as 99.
  const auto cut = [](float value) { return static_cast<int>(value); };
  (after ? aftHpValue : curHpValue) = cut(p.Hp);
  (after ? aftATKValue : curATKValue) = cut(p.Atk);
  (after ? aftDodgeValue : curDodgeValue) = cut(p.Dodge);
  (after ? aftHitRateValue : curHitRateValue) = cut(p.HitRate);
  (after ? aftPhysicsDefenceValue : curPhysicsDefenceValue) = cut(p.PhysicalDefence);
  (after ? aftPhysicsPenetrateValue : curPhysicsPenetrateValue) = cut(p.PhysicalPenetrate);
  (after ? aftEnergyDefenceValue : curEnergyDefenceValue) = cut(p.EnergyDefence);
  (after ? aftEnergyPenetrateValue : curEnergyPenetrateValue) = cut(p.EnergyPenetrate);
}

// Kept apart from FillStats so that WriteStar can set the texts to their final values when the
// counters are cut short.
void CharacterImprovementPanel::ShowAfterTexts() {
  SetText(aftHpValueText, std::to_string(aftHpValue));
  SetText(aftATKValueText, std::to_string(aftATKValue));
  SetText(aftDodgeValueText, std::to_string(aftDodgeValue));
  SetText(aftHitRateValueText, std::to_string(aftHitRateValue));
  SetText(aftPhysicsDefenceValueText, std::to_string(aftPhysicsDefenceValue));
  SetText(aftPhysicsPenetrateValueText, std::to_string(aftPhysicsPenetrateValue));
  SetText(aftEnergyDefenceValueText, std::to_string(aftEnergyDefenceValue));
  SetText(aftEnergyPenetrateValueText, std::to_string(aftEnergyPenetrateValue));
}

// Reads grade and star afresh and rebuilds the first page. The cur and aft values it leaves behind
// are also what the end page counts between, so it must have run for the hero before an upgrade.
void CharacterImprovementPanel::RefreshInformation(int characterID, int addStarGrade) {
  const PlayerData& data = PlayerData::Instance();
  const CharacterData& table = CharacterData::Instance();
  curCharacterID = characterID;
  curGrade = data.GetCharacterGrade(characterID, GradeType::Grade);
  curStarGrade = data.GetCharacterGrade(characterID, GradeType::StarGrade);
  if (characterIcon) characterIcon->SetSprite(table.GetIconName(characterID));
  // Either limit hides the cost: the hero's own top star in the table, or a star above 4.
  const bool top = curStarGrade >= table.GetMaxStarGrade(characterID) || curStarGrade > 4;
  SetActive(costPart, !top);
  SetActive(topStarPart, top);
  const hero_rules::StarStep step = hero_screens::StarStepOf(characterID, curStarGrade);
  // Tied to the star alone, not to `top`: a hero whose table ends at 3 still gets these fields
  // filled, though the cost part is hidden. Above 4 they keep their former content.
  if (curStarGrade <= 4) {
    curUpgradeMaterialID = step.materialId;
    if (materialIcon) materialIcon->SetProp(step.materialId);
    SetText(materialNameText, PropData::Instance().GetName(step.materialId));
    curHaveMaterialCount = step.materialHave;
    SetText(materialHaveCountText, std::to_string(curHaveMaterialCount));
    // Holding exactly the amount needed already counts as enough and takes the first colour.
    if (materialHaveCountText)
      materialHaveCountText->color = Rgb(step.materialHave >= step.materialNeed ? 0x5BE58A : 0xFF5A5A);
    curNeedMaterialCount = step.materialNeed;
    SetText(materialNeedCountText, fmt::format("觉醒需要消耗{}材料", curNeedMaterialCount));
    const int skill = DataManager::GetCharacterNewSkillID(characterID, curStarGrade);
    if (newSkillIcon) newSkillIcon->SetSprite(CharacterSkillData::Instance().GetSkillIcon(skill));
    SetText(skillNameText, CharacterSkillData::Instance().GetSkillName(skill));
  }
  starUpgradeNeedCoinCount = step.coinNeed;
  SetText(consumeCoinValueText, std::to_string(starUpgradeNeedCoinCount));
  SetText(characterNameText, table.GetName(characterID));
  FillStats(curGrade, curStarGrade, false);
  FillStats(curGrade, curStarGrade + addStarGrade, true);
  SetText(curHpValueText, std::to_string(curHpValue));
  SetText(curATKValueText, std::to_string(curATKValue));
  SetText(curDodgeValueText, std::to_string(curDodgeValue));
  SetText(curHitRateValueText, std::to_string(curHitRateValue));
  SetText(curPhysicsDefenceValueText, std::to_string(curPhysicsDefenceValue));
  SetText(curPhysicsPenetrateValueText, std::to_string(curPhysicsPenetrateValue));
  SetText(curEnergyDefenceValueText, std::to_string(curEnergyDefenceValue));
  SetText(curEnergyPenetrateValueText, std::to_string(curEnergyPenetrateValue));
  ShowAfterTexts();
  UIManager::SetStarGrade(curStarGrade, starGradeTrans.get());
}

void CharacterImprovementPanel::OnImprovementButtonClick() {
  // The cost of a waiting star is already taken while the profile still has the old star, so a
  // second click would pay again for the same step.
  if (HasPendingStar()) return;
  PlayerData& data = PlayerData::Instance();
  const int hero = curCharacterID;
  // Star and level come from the profile and not from the page's fields, so the check and the
  // payment rest on current values.
  const int star = data.GetCharacterGrade(hero, GradeType::StarGrade);
  const int level = data.GetCharacterGrade(hero, GradeType::Grade);
  const hero_rules::StarStep step = hero_screens::StarStepOf(hero, star);
  // Every refusal returns from inside the switch; None alone leaves it and reaches the payment.
  switch (hero_rules::CheckStarStep(star, CharacterData::Instance().GetMaxStarGrade(hero), level, data.Coin(), step)) {
    case hero_rules::StarRefusal::TopStar:
      dev_ui::Tip("已达到最高星阶", PanelPopUpState::PopUp);
      return;
    case hero_rules::StarRefusal::Material: {
      TipsPanelParam tip;
      tip.tipStr = "觉醒材料不足,可前往商城-超值礼包获取离子核心。\n或者使用觉醒券进行突破！";
      tip.confirmStr = "获得离子核心";
      tip.cancleStr = "使用觉醒券";
      tip.isShowCancle = true;
      tip.isShowClose = true;
      tip.confirmCallback = [] {
        // Home comes first and the shop opens from there; the tab is picked last, on the opened
        // shop.
        if (UIManager::Instance) UIManager::Instance->GoHomePanel();
        dev_ui::Open(PanelType::ShopPanel, PanelPopUpState::UnPopUp);
        if (ShopPanel::Instance) ShopPanel::Instance->ChangeTab(ToInt(ShopPanel::ShopBoxType::SuperGift));
      };
      // The cancel button serves as a second offer here and leads to the ticket panel. The panel
      // is held as a Ref and tested, since the press comes later than this call.
      tip.cancleCallback = [self = Ref<CharacterImprovementPanel>(this)] {
        if (self) self->OnImprovementTicketButtonClick();
      };
      // The dialog gets its content before it opens.
      if (TipPanel::Instance) TipPanel::Instance->SetData(std::move(tip));
      dev_ui::Open(PanelType::TipPanel, PanelPopUpState::PopUp);
      return;
    }
    case hero_rules::StarRefusal::Level:
      // Each star asks for ten levels: a hero at star 2 must reach level 20 first.
      dev_ui::Tip(fmt::format("请先将等级提升至{}级", star * 10), PanelPopUpState::PopUp);
      return;
    case hero_rules::StarRefusal::Coin:
      dev_ui::CoinShortage();
      return;
    case hero_rules::StarRefusal::None:
      break;
  }
  // SetCoin takes the new total, while SetPropCount is given the change: with 1000 coins and a
  // cost of 300, the coins are set to 700, and a need of 20 is passed as -20.
  data.SetCoin(data.Coin() - step.coinNeed);
  data.SetPropCount(step.materialId, -step.materialNeed);
  SetImprovementEndData(hero, 1);
  // `star` was read before the payment, so the new star is one more: hero 3 going up from star 2
  // is sent as "3*3".
  CollectInfoEvent::SendEvent(CollectEventType::Upgrade_RoleStarGrade, {"State", fmt::format("{}*{}", hero, star + 1)});
}

void CharacterImprovementPanel::SetImprovementEndData(int characterID, int addStarGradeValue) {
  // There is room for one waiting star, so an earlier one is written before its fields are
  // overwritten.
  FinishStarWrite();
  const PlayerData& data = PlayerData::Instance();
  SetActive(improvementPage, false);
  SetActive(improvementEndPage, true);
  if (propertyGrid) propertyGrid->ApplySortEffect();
  SetText(endCharacterNameText,
          characterNameText ? characterNameText->text : CharacterData::Instance().GetName(characterID));
  SetText(nowGradeAndMaxGradeText, fmt::format("等级 {}/{}", data.GetCharacterGrade(characterID, GradeType::Grade),
                                               data.GetCharacterGrade(characterID, GradeType::StarGrade) * 10));
  // The profile still has the old star at this point; WriteStar draws the row again once the new
  // one is in.
  UIManager::SetStarGrade(data.GetCharacterGrade(characterID, GradeType::StarGrade), endStarGradeTrans.get());
  curCharacterID = characterID;
  // Must come before the counters, which take the aft values as their targets when they are
  // created. Grade and star are those of the last RefreshInformation.
  FillStats(curGrade, curStarGrade + addStarGradeValue, true);
  // The cost is already taken: the star waits only for the counters, and a close or a pause writes it at once.
  pendingCharacter = characterID;
  pendingStars = addStarGradeValue;
  // Each counter belongs to this panel, which is how WriteStar stops them all at once. The tween
  // is returned so that the last call can attach its completion.
  const auto counter = [this](int from, int to, Ref<Text> text) {
    return Tween::Value(this, from, to, 1.f, [text](int value) {
      if (text) text->SetText(std::to_string(value));
    });
  };
  counter(curHpValue, aftHpValue, aftHpValueText);
  counter(curATKValue, aftATKValue, aftATKValueText);
  counter(curPhysicsPenetrateValue, aftPhysicsPenetrateValue, aftPhysicsPenetrateValueText);
  counter(curEnergyPenetrateValue, aftEnergyPenetrateValue, aftEnergyPenetrateValueText);
  counter(curHitRateValue, aftHitRateValue, aftHitRateValueText);
  counter(curPhysicsDefenceValue, aftPhysicsDefenceValue, aftPhysicsDefenceValueText);
  counter(curDodgeValue, aftDodgeValue, aftDodgeValueText);
  // All eight run for the same second, so hooking the last one is enough and the star is written
  // once.
  counter(curEnergyDefenceValue, aftEnergyDefenceValue, aftEnergyDefenceValueText).OnComplete([this] {
    WriteStar(false);
  });
}

void CharacterImprovementPanel::FinishStarWrite() { WriteStar(true); }

// Writes the waiting star, if there is one. Several paths may call it for the same star; the first
// does the work and the rest return at the guard.
void CharacterImprovementPanel::WriteStar(bool stopCounters) {
  if (pendingStars <= 0) return;
  const int hero = pendingCharacter;
  const int stars = pendingStars;
  // Cleared before the profile is touched, because AddCharacterGrade may raise the grade event and
  // lead back into this class.
  pendingStars = 0;
  pendingCharacter = 0;
  // Counters left running would write in-between numbers over the final texts. The call from their
  // own completion passes false, as they are done by then.
  if (stopCounters) Tweens::Kill(this);
  ShowAfterTexts();
  PlayerData& data = PlayerData::Instance();
  // Stars are added one at a time: two waiting stars make two calls of 1 each.
  for (int i = 0; i < stars; ++i) data.AddCharacterGrade(hero, GradeType::StarGrade, 1);
  UIManager::SetStarGrade(data.GetCharacterGrade(hero, GradeType::StarGrade), endStarGradeTrans.get());
  // Saved at once, so that the star is stored along with the cost taken earlier.
  data.SaveData();
}

void CharacterImprovementPanel::OnImprovementTicketButtonClick() {
  // The ticket panel is told the hero before it opens.
  if (ImprovementTicketPanel::Instance) ImprovementTicketPanel::Instance->InitData(curCharacterID);
  dev_ui::Open(PanelType::ImprovementTicketPanel, PanelPopUpState::PopUp);
}

void CharacterImprovementPanel::OnCloseButtonClick() {
  // Comes before the refresh, which then reads the new star from the profile and not the old one.
  FinishStarWrite();
  if (propertyGrid) propertyGrid->ApplySortEffect();
  SetActive(improvementPage, true);
  SetActive(improvementEndPage, false);
  // The page returns to the current hero, who need not be the one just upgraded.
  curCharacterID = PlayerData::Instance().CurrentCharacterId();
  RefreshInformation(curCharacterID, 1);
  dev_ui::Close();
}

void CharacterImprovementPanel::GotoGet() {
  // Same order as the way to the shop: home, then the target screen, then its tab.
  if (UIManager::Instance) UIManager::Instance->GoHomePanel();
  dev_ui::Open(PanelType::ChapterPanel, PanelPopUpState::UnPopUp);
  if (ChapterPanel::Instance) ChapterPanel::Instance->ChangeTab(ToInt(ChapterPanelType::PVP));
}

void CharacterImprovementPanel::OnApplicationPause(bool paused) {
  // The system may end a paused app without a further call, so the star is written on the way out;
  // coming back needs nothing.
  if (paused) FinishStarWrite();
}

void CharacterImprovementPanel::OnApplicationQuit() { FinishStarWrite(); }

}  // namespace zenth
