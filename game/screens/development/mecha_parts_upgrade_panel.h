#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "game/screens/development/mecha_parts_level_page.h"
#include "game/screens/development/mecha_parts_star_page.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

class MechaPartsItem;

/// The screen on which one part of a mecha is developed: its level page and its star page over the row of the
/// mecha's five parts.
class MechaPartsUpgradePanel final : public BasePanel {
 public:
  NESTED_ENUM(MechaPartsUpgradePanelType, Upgrade = 0, Improvement = 1);

  static inline Ref<MechaPartsUpgradePanel> Instance;

  Ref<MechaPartsUpgradePage> mechaPartsUpgradePage;
  Ref<MechaPartsImprovementPage> mechaPartsImprovementPage;
  Ref<Node> tabContainer, mechaPartsItemContainer, selectIcon, contentTrans;
  std::map<MechaPartsUpgradePanelType, Ref<TabItem>> tabDict;
  MechaPartsUpgradePanelType curMechaPartsUpgradePanelType = MechaPartsUpgradePanelType::Upgrade;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0, tabIndex = 0;

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnResume() override;
  void ChangeTab(int index) override;
  void OnDestroy() override;
  /// Shows one part; the entry point of every route that opens the screen.
  void InitData(int mechaPartsID);
  /// The parts row and the marker, without the pages.
  void RefreshInformation(int mechaPartsID);
  /// A part counts as owned here from star 1 on.
  void SetMechaPartsState(int mechaID);
  void SetSelectIconPos(int partsID);
  void SetCurMechaPartsUpgradePanelType(MechaPartsUpgradePanelType type);
  void OnCloseButtonClick();

 private:
  std::vector<Ref<MechaPartsItem>> partItems;

  REFLECT(MechaPartsUpgradePanel, BasePanel,
          FIELDS(mechaPartsUpgradePage, mechaPartsImprovementPage, tabContainer, mechaPartsItemContainer, selectIcon,
                 contentTrans),
          METHODS(OnCloseButtonClick, ChangeTab));
};

}  // namespace zenth
