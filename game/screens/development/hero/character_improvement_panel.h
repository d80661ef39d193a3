#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// The pop-up that raises a hero's star: the material and coins of the next star, the skill it brings and each stat
/// now and after. Its result page counts the stats up and then writes the star; the ticket route uses that page too.
class CharacterImprovementPanel final : public BasePanel {
 public:
  static inline Ref<CharacterImprovementPanel> Instance;

  int curCharacterID = 1;
  int curGrade = 0, curStarGrade = 0;
  int curUpgradeMaterialID = 0, curHaveMaterialCount = 0, curNeedMaterialCount = 0;
  int starUpgradeNeedCoinCount = 0;
  int curHpValue = 0, aftHpValue = 0, curATKValue = 0, aftATKValue = 0, curDodgeValue = 0, aftDodgeValue = 0,
      curHitRateValue = 0, aftHitRateValue = 0, curPhysicsDefenceValue = 0, aftPhysicsDefenceValue = 0,
      curPhysicsPenetrateValue = 0, aftPhysicsPenetrateValue = 0, curEnergyDefenceValue = 0, aftEnergyDefenceValue = 0,
      curEnergyPenetrateValue = 0, aftEnergyPenetrateValue = 0;
  Ref<Text> curHpValueText, aftHpValueText, curATKValueText, aftATKValueText, curDodgeValueText, aftDodgeValueText,
      curHitRateValueText, aftHitRateValueText, curPhysicsDefenceValueText, aftPhysicsDefenceValueText,
      curPhysicsPenetrateValueText, aftPhysicsPenetrateValueText, curEnergyDefenceValueText, aftEnergyDefenceValueText,
      curEnergyPenetrateValueText, aftEnergyPenetrateValueText;

  Ref<Node> improvementPage, improvementEndPage;
  Ref<Sprite> characterIcon;
  Ref<Text> characterNameText;
  Ref<Node> starGradeTrans;
  Ref<PropShowItem> materialIcon;
  Ref<Text> materialNameText, materialHaveCountText, materialNeedCountText, consumeCoinValueText;
  Ref<Sprite> newSkillIcon;
  Ref<Text> skillNameText, endCharacterNameText, nowGradeAndMaxGradeText;
  Ref<Node> endStarGradeTrans;
  Ref<Node> costPart, topStarPart;
  Ref<Grid> propertyGrid;

  void Init() override;
  void Show() override;
  /// Also writes a star that still waits for its counters.
  void Hide() override;

  void InitData(int characterID);
  void RefreshInformation(int characterID, int addStarGrade);
  /// Shows the result page; when its counters end (or the panel closes first) the stars are added and saved.
  void SetImprovementEndData(int characterID, int addStarGradeValue);
  /// Writes a star that is still waiting for its counters, once.
  void FinishStarWrite();
  bool HasPendingStar() const { return pendingStars > 0; }

  void OnImprovementButtonClick();
  void OnImprovementTicketButtonClick();
  void OnCloseButtonClick();
  void GotoGet();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void OnGradeChange(int id, int grade);
  void FillStats(int grade, int star, bool after);
  void ShowAfterTexts();
  void WriteStar(bool stopCounters);

  int pendingCharacter = 0, pendingStars = 0;

  REFLECT(CharacterImprovementPanel, BasePanel,
          FIELDS(curHpValueText, aftHpValueText, curATKValueText, aftATKValueText, curDodgeValueText, aftDodgeValueText,
                 curHitRateValueText, aftHitRateValueText, curPhysicsDefenceValueText, aftPhysicsDefenceValueText,
                 curPhysicsPenetrateValueText, aftPhysicsPenetrateValueText, curEnergyDefenceValueText,
                 aftEnergyDefenceValueText, curEnergyPenetrateValueText, aftEnergyPenetrateValueText, improvementPage,
                 improvementEndPage, characterIcon, characterNameText, starGradeTrans, materialIcon, materialNameText,
                 materialHaveCountText, materialNeedCountText, consumeCoinValueText, newSkillIcon, skillNameText,
                 endCharacterNameText, nowGradeAndMaxGradeText, endStarGradeTrans, costPart, topStarPart, propertyGrid),
          METHODS(OnImprovementButtonClick, OnImprovementTicketButtonClick, OnCloseButtonClick, GotoGet));
};

}  // namespace zenth
