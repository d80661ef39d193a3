#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/profile.h"
#include "game/online/pvp_records.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// A hero or a mecha in the arena lobby: its picture, level and stars, and the mark while chosen.
class PvpInfoItem final : public Component {
 public:
  int index = 0;
  std::shared_ptr<CharacterGradeInfo> characterGradeInfo;
  std::shared_ptr<MechaGradeInfo> mechaGradeInfo;
  Ref<Node> gradeText, icon, stars, select;

  void Init(int index, std::shared_ptr<CharacterGradeInfo> gradeInfo);
  void Init(int index, std::shared_ptr<MechaGradeInfo> gradeInfo);
  void SetSelect(bool isSelect);
  void OnClick();

  REFLECT(PvpInfoItem, Component, FIELDS(index, gradeText, icon, stars, select), METHODS(OnClick));
};

/// One offered opponent: level badge, name, fight value and whether the chosen mecha's kind has the upper hand.
class PvpPanelOpPlayerItem final : public Component {
 public:
  std::shared_ptr<OpponentMatchItemParam> item;
  bool isSelect = false;
  Ref<Node> scoreLevelIcon, nickNameText, fightText, selectGo, hasSelectGo, restrainLabelGO;

  void SetData(std::shared_ptr<OpponentMatchItemParam> data);
  void SetSelect(bool isSelect);
  /// Shows its opponent again, so that the type label follows the chosen mecha.
  void Refresh();
  void SelectClick();
  void RefreshClick();

  REFLECT(PvpPanelOpPlayerItem, Component,
          FIELDS(isSelect, scoreLevelIcon, nickNameText, fightText, selectGo, hasSelectGo, restrainLabelGO),
          METHODS(SelectClick, RefreshClick));
};

/// The arena lobby: the hero and mecha to fight with, the weekly standing, what the run has won, the offered
/// opponents, and the start of a round in the arena scene.
class PvpPanel final : public BasePanel {
 public:
  static inline Ref<PvpPanel> Instance;

  PvpFightDataParam pvpFightData;
  std::vector<Ref<PvpInfoItem>> choseCharacterInfoList, choseMechaInfoList;
  Ref<PvpInfoItem> selectCharacter, selectMecha;
  std::shared_ptr<CharacterGradeInfo> choseCharacterGradeInfo;
  std::shared_ptr<MechaGradeInfo> choseMechaGradeInfo;
  Ref<PvpInfoItem> alreadyChoseCharacter, alreadyChoseMecha, opCharacter, opMecha;
  /// The rows of the template; rows past the end of the server's list stay hidden.
  std::vector<Ref<PvpPanelOpPlayerItem>> opItemList;
  Ref<PvpPanelOpPlayerItem> selectOpPlayer;
  std::shared_ptr<OpponentMatchParam> matchData;
  Ref<Node> fightCountText, scoreLevelText, scoreProgressText, winCountText, opFightText, roundCountText,
      getValityCountText, getTokenText, opLoadingText, myScoreText, scoreLevelIcon, scoreProgress, vitalityItem,
      tokenItem, startFightBtnGo, matchBtnGo, canChoseCharacterContainer, canChoseMechaContainer;

  void Init() override;
  void Show() override;
  void OnDestroy() override;

  void ChoseCharacter(std::shared_ptr<CharacterGradeInfo> gradeInfo, PvpInfoItem* item);
  void ChoseMecha(std::shared_ptr<MechaGradeInfo> gradeInfo, PvpInfoItem* item);
  void SetSelectOpPlayerItem(PvpPanelOpPlayerItem* item);
  /// A forced new list; the opponent change asks for it too.
  void RefreshOpponentData();

  void MatchOnClick();
  void RankOnClick();
  void StartFightOnClick();
  void OnCloseClick();

 private:
  void ShowWaitForOpPlayer();
  void HideWaitForOpPlayer();
  void OnOpponentList(std::shared_ptr<OpponentMatchParam> list);
  void UpdateFightValue();

  REFLECT(PvpPanel, BasePanel,
          FIELDS(alreadyChoseCharacter, alreadyChoseMecha, opCharacter, opMecha, opItemList, fightCountText,
                 scoreLevelText, scoreProgressText, winCountText, opFightText, roundCountText, getValityCountText,
                 getTokenText, opLoadingText, myScoreText, scoreLevelIcon, scoreProgress, vitalityItem, tokenItem,
                 startFightBtnGo, matchBtnGo, canChoseCharacterContainer, canChoseMechaContainer),
          METHODS(MatchOnClick, RankOnClick, StartFightOnClick, OnCloseClick));
};

}  // namespace zenth
