#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/data/profile.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// One rung of the boss ladder on the chapter panel's boss page: open, beaten today, or locked.
class ChallengeLevelItem final : public BaseItem {
 public:
  Ref<Text> bossGradeText, bossNameText;
  Ref<Sprite> bossIcon;
  Ref<Node> lockGO, enterGO, alreadyGO;
  bool isLock = true;
  int levelType = 3, difficulty = 0, chapterId = 0, levelId = 1;

  void Init(int type, int difficult, int chapterID, const std::string& levelid, bool islock);
  void SetAlreadyChallenge();
  /// The open rung fills and opens the boss challenge panel; a locked tab says why not.
  void OnItemClick() override;

  REFLECT(ChallengeLevelItem, BaseItem, FIELDS(bossGradeText, bossNameText, bossIcon, lockGO, enterGO, alreadyGO),
          METHODS(OnItemClick));
};

/// A hero or mecha the player may take into a boss fight, or the display of the one taken.
class CharacterInfoItem final : public BaseItem {
 public:
  Ref<Text> gradeText;
  Ref<Sprite> icon;
  Ref<Node> alreadyUseGO, allInfo;
  /// The star row.
  Ref<Node> stars;
  std::shared_ptr<CharacterGradeInfo> characterGradeInfo;
  std::shared_ptr<MechaGradeInfo> mechaGradeInfo;
  bool isAlreadyUse = false;

  void Init(const std::shared_ptr<CharacterGradeInfo>& gradeInfo);
  void Init(const std::shared_ptr<MechaGradeInfo>& gradeInfo);
  void OnClick();
  void SetAlreadyUse();
  void SetEmpty();

  REFLECT(CharacterInfoItem, BaseItem, FIELDS(gradeText, icon, alreadyUseGO, allInfo, stars), METHODS(OnClick));
};

/// The boss challenge: the boss on its stage, what it may drop, the mechas it is weak to, the hero and mecha to
/// fight it with, and the start.
class ChallengeLevelPanel final : public BasePanel {
 public:
  static inline Ref<ChallengeLevelPanel> Instance;

  Ref<Text> bossGradeText, bossNameText, fightCountText;
  /// The stamina the fight costs.
  Ref<Text> vitalityConsumeText;
  Ref<Node> canChoseCharacterContainer, canChoseMechaContainer;
  std::vector<Ref<CharacterInfoItem>> choseCharacterInfoList, choseMechaInfoList;
  Ref<CharacterInfoItem> alreadyChoseCharacter, alreadyChoseMecha;
  Ref<Node> selectCharacterEffect, selectMechaEffect;
  Ref<ChangeToGrayMaterial> enterBtn;
  std::vector<Ref<Node>> mayDropPropList, commendRewardPropList;
  std::vector<Ref<Sprite>> commendMechaList;
  Ref<ScrollArea> mechaScroll;
  Ref<Node> leftContent, rightContent, bottomContent;
  Vec3 bottomContentPos{0};
  Ref<Node> advertButton;
  std::shared_ptr<CharacterGradeInfo> choseCharacterGradeInfo;
  std::shared_ptr<MechaGradeInfo> choseMechaGradeInfo;
  int levelType = 3, difficulty = 0, chapterId = 0, levelId = 1, uiLevelId = 3001;
  int vitalityConsume = 0;

  void Init() override;
  void Show() override;
  void Hide() override;
  void InitData(int leveltype, int difficultyT, int chapterID, int levelid);
  void ChoseCharacter(const std::shared_ptr<CharacterGradeInfo>& gradeInfo, Node* trans);
  void ChoseMecha(const std::shared_ptr<MechaGradeInfo>& gradeInfo, Node* trans);
  void ChallengeOnClick();
  void AdvertButtonClick();
  void SetFightValue();
  void OnCloseButtonClick();

  void OnDestroy() override;

 private:
  CharacterInfoItem* PickEntry(std::vector<Ref<CharacterInfoItem>>& list, Node* container, size_t index);

  REFLECT(ChallengeLevelPanel, BasePanel,
          FIELDS(bossGradeText, bossNameText, fightCountText, vitalityConsumeText, canChoseCharacterContainer,
                 canChoseMechaContainer, alreadyChoseCharacter, alreadyChoseMecha, selectCharacterEffect,
                 selectMechaEffect, enterBtn, mayDropPropList, commendRewardPropList, commendMechaList, mechaScroll,
                 leftContent, rightContent, bottomContent, advertButton),
          METHODS(ChallengeOnClick, AdvertButtonClick, OnCloseButtonClick));
};

}  // namespace zenth
