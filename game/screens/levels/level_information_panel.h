#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/screens/development/mecha_panel.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// One hero of the level information panel's hero list.
class CharacterItem final : public BaseItem {
 public:
  Ref<Sprite> characterIcon;
  Ref<Text> characterGradeText;
  Ref<Node> starGradeTrans, buttonContainer, unLockInformation, lockInformation;
  int starGrade = 0, grade = 0;
  bool isUnLock = false;

  int ID() const { return id; }
  void Init(int characterId);
  void InitData(int characterId);
  void ShowButton();
  void HideButton();
  /// An owned hero becomes current; another opens the hero screen on it.
  void OnItemClick() override;
  void OnConfirmClick();
  void OnCharacterInformationClick();

 private:
  int id = 0;

  REFLECT(CharacterItem, BaseItem,
          FIELDS(characterIcon, characterGradeText, starGradeTrans, buttonContainer, unLockInformation,
                 lockInformation),
          METHODS(OnItemClick, OnConfirmClick, OnCharacterInformationClick));
};

/// One mecha of the level information panel's mecha list; touching it makes it current, also when not owned.
class MechaSelectItem final : public MechaItem {
 public:
  void Init(int id) { RefreshInformation(id); }
  void OnItemClick() override;

  REFLECT(MechaSelectItem, MechaItem, METHODS(OnItemClick));
};

/// The bond bonus of a hero and mecha pair, one stat a slot.
class RelatePart final : public Component {
 public:
  std::vector<Ref<Text>> propertyTexts, valueTexts;

  void Init(int characterId, int characterStarGrade, int mechaId, int mechaStarGrade);

  REFLECT(RelatePart, Component, FIELDS(propertyTexts, valueTexts));
};

/// The last screen before a story or daily instance level: the chosen pair, their bond, the VIP bonuses and the
/// stamina the level costs; its start button takes the stamina and loads the level's scene.
class StoryLevelInformationPanel final : public BasePanel {
 public:
  static inline Ref<StoryLevelInformationPanel> Instance;

  Ref<Node> leftContent, rightContent, bottomContent;
  Ref<Node> characterItemContainer, mechaItemContainer, selectIconTrans, changeMechaButton, changeCharacterButton;
  Ref<Node> charactorScrollableArea, mechaScrollableArea;
  Ref<Text> allFightValueText, characterGradeText, characterNameText, characterFightValueText, mechaNameText,
      mechaFightValueText, vipDesc, vitalityConsumeText, levelNameText;
  Ref<Node> characterStarGrade, mechaStarGrade, mechaTip, characterTip;
  Ref<RelatePart> relatePart;
  std::vector<Ref<CharacterItem>> characterItemList;
  std::vector<Ref<MechaSelectItem>> MechaSelectItemList;
  bool mechaContainerShow = false, characterContainerShow = false;
  int vitalityConsume = 0;

  void Init() override;
  void Show() override;
  /// The level to enter. The screen shows the profile's current level, which the callers have just set to these; it
  /// keeps them, since the level hub's tabs rewrite the profile's level kind while this screen lies under others.
  void InitData(int levelType, int difficulty, int chapterID, int levelID);
  void RefreshCharacterInformation(int characterId);
  void RefreshMechaInformation(int mechaId);
  void RefreshTipState();

  void OnExchangeCharacterButtonClick();
  void OnExchangeMechaButtonClick();
  void OnCharacterClick();
  void OnMechaClick();
  void OnStartBattleButtonClick();
  void OnCloseButtonClick();
  void OnMopUpButtonClick() {}
  void ShowChatacterContainer();
  void HideCharacterContainer();
  void ShowMechaContainer();
  void HideMechaContainer();
  void CancleSelectIcon();
  void SetSelectIconTrans(Node* trans, int itemID);

  void OnDestroy() override;

 private:
  void CharacterCurrentIdChangeEvent(int id) { RefreshCharacterInformation(id); }
  void CurrentMechaIdChangeEvent(int id) { RefreshMechaInformation(id); }
  void SetGrey(Node* button, bool grey);
  void Slide(Node* list, bool show);

  Vec3 characterListPos{0}, mechaListPos{0};
  // The level given to `InitData`; the screen enters it again when it comes back.
  struct Entry {
    int levelType = 0, difficulty = 0, chapterID = 0, levelID = 0;
  };
  std::optional<Entry> entry;

  REFLECT(StoryLevelInformationPanel, BasePanel,
          FIELDS(leftContent, rightContent, bottomContent, characterItemContainer, mechaItemContainer, selectIconTrans,
                 changeMechaButton, changeCharacterButton, charactorScrollableArea, mechaScrollableArea,
                 allFightValueText, characterGradeText, characterNameText, characterFightValueText, mechaNameText,
                 mechaFightValueText, vipDesc, vitalityConsumeText, levelNameText, characterStarGrade, mechaStarGrade,
                 mechaTip, characterTip, relatePart),
          METHODS(OnExchangeCharacterButtonClick, OnExchangeMechaButtonClick, OnCharacterClick, OnMechaClick,
                  OnStartBattleButtonClick, OnCloseButtonClick, OnMopUpButtonClick));
};

}  // namespace zenth
