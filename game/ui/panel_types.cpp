/*
 * Maps a panel to its layer and a layer to the state used on return. The layer comes from the
 * configured lists, searched from the start on each call.
 */
#include "game/ui/panel_types.h"

#include "engine/scene/templates.h"

namespace zenth {

PanelPopUpState StateOfLayer(PanelLayerType layer) {
  switch (layer) {
    case PanelLayerType::PopPanel:
      return PanelPopUpState::PopUp;
    case PanelLayerType::TipPanel:
      return PanelPopUpState::Tip;
    case PanelLayerType::TopsidePanel:
      return PanelPopUpState::TopSide;
    // The base and dialog layers, and `None`, return without dimming: `UnPopUp` hides the dimming
    // layer.
    default:
      return PanelPopUpState::UnPopUp;
  }
}

const UIPanelData& UIPanelData::Instance() { return ConfigAsset<UIPanelData>::Get(kAsset); }

void UIPanelData::RefreshData() { ConfigAsset<UIPanelData>::Reload(kAsset); }

PanelLayerType UIPanelData::GetPanelLayerType(PanelType panelType) const {
  for (const auto* list : {&MainSceneUIList, &GameSceneUIList}) {
    for (const UIPanelStruct& entry : *list) {
      if (entry.panelType == panelType) return entry.layerType;
    }
  }
  return PanelLayerType::None;
}

}  // namespace zenth
