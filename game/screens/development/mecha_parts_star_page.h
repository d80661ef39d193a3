#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/ui/widgets.h"

namespace zenth {

/// Tab 1 of the part upgrade panel: plans (all-powerful plans making up a shortfall) or one remould ticket raise
/// a part's star.
class MechaPartsImprovementPage final : public Component {
 public:
  Ref<Sprite> mechaPartsIcon, mechaPlanIcon, remouldTicketIcon;
  Ref<Text> titleNameLeftText, fightValueText, needValueAndHaveValueText, maxGradeTip, ImprovementDescText;
  std::vector<Ref<Text>> curPropertyValueTextList, aftPropertyValueTextList;
  Ref<Node> infoStarGrade, CurStarGrade, AftStarGrade, improvementContent, tipObj, improvementTipObj;
  Ref<Node> remouldTicketButton;

  std::optional<RemouldTicketParam> remouldTicketParam;
  std::vector<MechaPropertyType> propertyList;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0, curMechaPartsGrade = 0, curMechaPartsStarGrade = 0;
  int curNeedMechaPlanCount = 0, curHaveMechaPlanCount = 0, selectRemouldTicketID = 0;

  void Init(int mechaID);
  void InitData(int mechaPartsID);
  void Show();
  void OnDestroy() override;
  void RefreshInformation(int mechaPartsID);
  /// The owned ticket of the highest star becomes the choice; with none owned the choice stays.
  void SetDefaultTicket();
  void SetImprovementTicketInfo(const RemouldTicketParam& param);
  void DOStarUpgrade();

  void OnStarUpgradeClick();
  void OnUseTicketImprovementClick();
  void OnImprovementTicketClick();
  void OnAllPowerfulPlanExchangeClick();
  void MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int grade);
  void MechaFightValueChangeValue(int value);

 private:
  void ClearTicket();
  void ShowTicketButton();

  REFLECT(MechaPartsImprovementPage, Component,
          FIELDS(mechaPartsIcon, mechaPlanIcon, remouldTicketIcon, titleNameLeftText, fightValueText,
                 needValueAndHaveValueText, maxGradeTip, ImprovementDescText, curPropertyValueTextList,
                 aftPropertyValueTextList, infoStarGrade, CurStarGrade, AftStarGrade, improvementContent, tipObj,
                 improvementTipObj, remouldTicketButton),
          METHODS(OnStarUpgradeClick, OnUseTicketImprovementClick, OnImprovementTicketClick,
                  OnAllPowerfulPlanExchangeClick));
};

}  // namespace zenth
