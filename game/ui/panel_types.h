#pragma once

#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/reflect.h"

namespace zenth {

/// Panel ids. The value's name is the name of the panel's template in "UI/Panel/".
ENUM(PanelType, HomePanel = 0, CharacterPanel = 1, CharacterUpgradePanel = 2, CharacterImprovementPanel = 3,
     AllPowerfulPlanExchangePanel = 4, MechaContentPanel = 5, MechaPanel = 6, KnapsackPanel = 7,
     CharacterAwakenShowPanel = 8, UpgradeCharacterSkillPanel = 9, MissionPanel = 10, EquipChipPanel = 11,
     ChipUpgradePanel = 12, MailBoxPanel = 13, ChapterPanel = 14, StoryLevelPanel = 15, LevelInformationPanel = 16,
     RankPanel = 17, MechaSkillUpdatePanel = 18, ChangeCharacterPanel = 19, InstanceLevelPanel = 20, TipPanel = 21,
     InformationPanel = 22, MechaPartsUpgradePanel = 23, MechaPartsCompoundPanel = 24, SellPropPanel = 25,
     CompoundSuccessPanel = 26, PropTipPanel = 27, ChallengeLevelPanel = 28, SettingPanel = 29, RemouldTicketPanel = 30,
     SellConfirmPanel = 31, ShopPanel = 32, SummonAwardPanel = 33, BuySummonMatPanel = 34, ReChargePanel = 35,
     VipPanel = 36, SignPanel = 37, ActivityPanel = 38, ImprovementTicketPanel = 39, BuyConfirmPanel = 40,
     NickNamePanel = 41, VitalityRecoverPanel = 42, MailDetailPanel = 43, GuidePanel = 44, PvpPanel = 45,
     PvpRankPanel = 46, RepairSignConfirmPanel = 47, SelectPlayerIconPanel = 48, FirstSelectMechaPanel = 49,
     NotEnoughMoneyPanel = 50, FirstRechargeGiftPanel = 51, WebActivityPanel = 52, MechaPlanMonthCardPanel = 53,
     UltimateCheapGiftPanel = 54, MechaGiftPanel = 55, MechaTestPanel = 56, MechaSuperGiftPanel = 57, BattlePanel = 100,
     GameWinPanel = 101, AwardPanel = 102, OpenTreasureBoxPanel = 103, GameLosePanel = 104, RebornPanel = 105,
     MechaPlanAwardPanel = 106, PausePanel = 107, DialogPanel = 108, GameWinShowAnimPanel = 109,
     GameLoseShowAnimPanel = 110, PvpGameEndPanel = 111, PvpFinalPanel = 112, PvpChangeOpponentPanel = 113,
     SummerGiftPanel = 115, FightValuePanel = 116, MechaNewSkilTipPanel = 117, ExitPanel = 118, None = 200);

/// How a panel is opened; the panel keeps the state of its last opening.
ENUM(PanelPopUpState, PopUp = 0, UnPopUp = 1, NeedBg = 2, Tip = 3, TopSide = 4);

/// UI layers. The value is the engine layer the panel is drawn on and takes input on; the name is the name of the
/// layer parent the panel is placed under.
ENUM(PanelLayerType, BaseUI = 8, Dialog1 = 9, Dialog2 = 10, Dialog3 = 11, Dialog4 = 12, PopPanel = 15, TipPanel = 16,
     TopsidePanel = 17, None = 18);

/// The input mask of a layer: one bit, at the layer's engine layer.
constexpr int PanelLayerMask(PanelLayerType layer) { return 1 << static_cast<int>(layer); }

/// The state a panel is given when it becomes the top again: from its layer, not from its last opening.
PanelPopUpState StateOfLayer(PanelLayerType layer);

/// One configured panel.
struct UIPanelStruct {
  PanelType panelType = PanelType::None;
  PanelLayerType layerType = PanelLayerType::None;

  RECORD(UIPanelStruct, FIELDS(panelType, layerType));
};

/// Which panels each scene loads, in loading order, and on which layer: "Config/UIPanelData".
struct UIPanelData {
  static constexpr std::string_view kAsset = "Config/UIPanelData";

  std::vector<UIPanelStruct> MainSceneUIList;
  std::vector<UIPanelStruct> GameSceneUIList;

  /// Read on first use, then kept.
  static const UIPanelData& Instance();
  /// Reads the asset again.
  static void RefreshData();
  /// The layer of the type's first entry in the menu list, else in the battle list, else `None`.
  PanelLayerType GetPanelLayerType(PanelType panelType) const;

  RECORD(UIPanelData, FIELDS(MainSceneUIList, GameSceneUIList));
};

}  // namespace zenth
