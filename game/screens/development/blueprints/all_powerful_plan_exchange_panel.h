#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/screens/development/blueprints/blueprint_rules.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// Turns all-purpose blueprints into blueprints of one mecha part, one for one. The three numbers are a preview;
/// only the confirm writes the profile.
class AllPowerfulPlanExchangePanel final : public BasePanel {
 public:
  static inline Ref<AllPowerfulPlanExchangePanel> Instance;

  Ref<Sprite> appPlanIcon, curMechaPlanIcon;
  Ref<Text> appPlanCountText, curMechaPlanCountText;
  /// The typed count; its label shows the number exchanged.
  Ref<TextInput> mechaPlanSelectCount;
  int curMechaID = 0, curPartsID = 0;
  std::string inputCountStr;

  void Init() override;
  /// For parts id = mecha × 10 + part.
  void InitData(int mechaPartsID);

  int AppPlanCount() const { return exchange.app; }
  int CurMechaPlanCount() const { return exchange.cur; }
  int SelectCount() const { return exchange.select; }

  void OnAddButtonClick();
  void OnReduceButtonClick();
  void OnMaxButtonClick();
  void ResetAllInfo();
  static bool isNumberic(const std::string& message) { return blueprint_rules::IsNumberic(message); }
  /// The typed count: false, with the preview left as it was, for anything but a whole number above 0.
  bool InputCountChange();
  void OnConfirmButtonClick();
  void OnCloseButtonClick();

 private:
  void OnInputSubmit(std::string_view) { InputCountChange(); }
  void ShowNumbers();

  blueprint_rules::PlanExchange exchange;
  bool subscribed = false;

  REFLECT(AllPowerfulPlanExchangePanel, BasePanel,
          FIELDS(appPlanIcon, curMechaPlanIcon, appPlanCountText, curMechaPlanCountText, mechaPlanSelectCount),
          METHODS(OnAddButtonClick, OnReduceButtonClick, OnMaxButtonClick, InputCountChange, OnConfirmButtonClick,
                  OnCloseButtonClick));
};

}  // namespace zenth
