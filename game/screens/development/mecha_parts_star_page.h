#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/screens/development/mecha_parts_page.h"
#include "game/ui/widgets.h"

namespace zenth {

/// Tab 1 of the part upgrade panel: plans (all-powerful plans making up a shortfall) or one remould ticket raise
/// a part's star.
class MechaPartsImprovementPage final : public MechaPartsPage {
 public:
  Ref<Sprite> mechaPlanIcon, remouldTicketIcon;
  Ref<Text> needValueAndHaveValueText, maxGradeTip, ImprovementDescText;
  /// Under the ticket slot: the chosen ticket's name, or what the slot is for.
  Ref<Text> remouldTicketHint;
  Ref<Node> infoStarGrade, CurStarGrade, AftStarGrade, improvementContent, tipObj, improvementTipObj;
  Ref<Node> remouldTicketButton;

  std::optional<RemouldTicketParam> remouldTicketParam;
  int curMechaPartsStarGrade = 0;
  int curNeedMechaPlanCount = 0, curHaveMechaPlanCount = 0, selectRemouldTicketID = 0;

  void Init(int mechaID);
  void InitData(int mechaPartsID);
  void Show();
  void RefreshInformation(int mechaPartsID);
  /// The owned ticket of the highest star becomes the choice; with none owned the choice stays.
  void SetDefaultTicket();
  void SetImprovementTicketInfo(const RemouldTicketParam& param);
  void DOStarUpgrade();

  void OnStarUpgradeClick();
  void OnUseTicketImprovementClick();
  void OnImprovementTicketClick();
  void OnAllPowerfulPlanExchangeClick();
  void MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int grade) override;

 private:
  void ClearTicket();
  void ShowTicketButton();

  REFLECT(MechaPartsImprovementPage, MechaPartsPage,
          FIELDS(mechaPlanIcon, remouldTicketIcon, needValueAndHaveValueText, maxGradeTip, ImprovementDescText,
                 remouldTicketHint, infoStarGrade, CurStarGrade, AftStarGrade, improvementContent, tipObj,
                 improvementTipObj, remouldTicketButton),
          METHODS(OnStarUpgradeClick, OnUseTicketImprovementClick, OnImprovementTicketClick,
                  OnAllPowerfulPlanExchangeClick));
};

}  // namespace zenth
