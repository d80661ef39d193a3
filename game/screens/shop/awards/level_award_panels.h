#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/ids.h"
#include "game/data/profile.h"
#include "game/screens/shop/awards/award_panels.h"
#include "game/ui/base_panel.h"

namespace zenth {

// The battle's level-end award chain: the treasure box, the level's awards and the blueprint that dropped.

class AwardPanelItem final : public AwardCellItem {
  REFLECT(AwardPanelItem, AwardCellItem);
};

/// The treasure box after a win: a tap opens it and leads to the level's awards.
class OpenTreasureBoxPanel final : public BasePanel {
 public:
  Ref<Node> psObj, ClickBoxCollider, box;

  void Init() override;
  void Show() override;
  void OnContinueClick();
  void ShowAward();

 private:
  REFLECT(OpenTreasureBoxPanel, BasePanel, FIELDS(psObj, ClickBoxCollider, box), METHODS(OnContinueClick, ShowAward));
};

/// Rolls and grants the level's awards each time it shows, with the blueprint drop; may offer the double award for
/// an advert, which the player may decline.
class AwardPanel final : public BasePanel {
 public:
  static inline Ref<AwardPanel> Instance;

  Ref<Node> awardContainer, titleTrans, screenContinue, adPart;
  Ref<Text> adTimes;
  std::optional<PropItemParam> planItem;
  LevelType levelType = LevelType::Story;
  bool isAdDoubleAward = false;

  void Init() override;
  void Show() override;
  void InitLevelAward();
  int DealAdTimes(int reduce);
  void SendEvent(int propId, int propCount);
  void ContinueOnClick();
  void AdDoubleAwardOnClick();
  void AdSuccess(bool success);

 private:
  std::vector<Ref<AwardCellItem>> itemList;

  REFLECT(AwardPanel, BasePanel, FIELDS(awardContainer, titleTrans, screenContinue, adPart, adTimes),
          METHODS(ContinueOnClick, AdDoubleAwardOnClick));
};

/// The blueprint that dropped, with the drops left today.
class MechaPlanAwardPanel final : public BasePanel {
 public:
  static inline Ref<MechaPlanAwardPanel> Instance;

  Ref<Text> planNameText, leftTimesText, descTxt;
  Ref<Sprite> planIcon;
  Ref<Node> planProgress, titleTrans;
  int planId = 0;

  void Init() override;
  void Show() override;
  void SetData(int id);
  void ContinueOnClick();
  void UpgradeOnClick();

 private:
  REFLECT(MechaPlanAwardPanel, BasePanel,
          FIELDS(planNameText, leftTimesText, descTxt, planIcon, planProgress, titleTrans),
          METHODS(ContinueOnClick, UpgradeOnClick));
};

/// The end of the level's award chain: back to the menu, at the level's selection screen.
void ReturnToLevelMenu();

}  // namespace zenth
