#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "game/core/singleton.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// Which UI layer takes touches: the top panel's, the tip layer alone while the tutorial overlay is up, and none at
/// all while the game waits for the server. It sits on the main UI camera.
class EventLayerManager final : public MonoSingletonBase<EventLayerManager> {
 public:
  Ref<UiCamera> uiCamera, popPanelCamera, tipPanelCamera;
  PanelLayerType preLayer = PanelLayerType::None;
  PanelLayerType curLayer = PanelLayerType::None;
  int uiMask = 0, popMask = 0, tipMask = 0;
  bool isWaitting = false;

  /// Binds the cameras; the two others are found by name ("PopPanelCamera", "TipPanelCamera") when not set.
  void Init() override;
  /// After a panel change. While the guide is up only the tip layer takes input; `None` and `TopsidePanel` leave
  /// the mask alone.
  void SetEventLayer(PanelType panelType);
  /// Direct control: `None` blocks panel input; `TopsidePanel` leaves the mask alone.
  void SetEventLayer(PanelLayerType layerType);
  void ShowWaittingLayer();
  void HideWaittingLayer();

  REFLECT(EventLayerManager, Component, FIELDS(uiCamera, popPanelCamera, tipPanelCamera));
};

/// The backdrop behind the top panel: the screen's background picture (with pedestals under the 3D models) and a
/// dimming layer behind dialogs, each moved to the layer and sorting order of the panel and faded in. One for the
/// process, built from "UI/TranslucentUIMaskManager".
class TranslucentUIMaskManager final : public Component {
 public:
  static constexpr const char* kTemplate = "UI/TranslucentUIMaskManager";
  /// Builds the backdrop on first use.
  static TranslucentUIMaskManager& Instance();
  static inline Ref<Node> Obj;

  Ref<Sprite> blueSprite;
  Ref<DimMask> blackSprite;
  Ref<Node> dizuo1, dizuo2, dizuo3, stoneAnimObj;
  Ref<Node> dizuo1Ps, dizuo2Ps, levelInfoPanelPs_Yellow, levelInfoPanelPs_Blue, smokePs;
  std::string oriBgName;
  int layer = static_cast<int>(PanelLayerType::BaseUI);
  int sortingOrder = 0;
  Color color{1, 1, 1, 0};
  Color hideColor{1, 1, 1, 0}, showColor{1, 1, 1, 1};
  float diffScreenScale = 1;
  /// The alpha the dimming layer and a faded background end at.
  static constexpr float kFadeAlpha = 160.f / 255.f;

  void Init();
  void Show(PanelType panelType, PanelLayerType panelaLayerType, PanelPopUpState state, float showTime);

 private:
  void Place(Node* effect, Node* pedestal);
  void Fade(const std::string& id, std::function<float()> get, std::function<void(float)> set, float showTime);

  REFLECT(TranslucentUIMaskManager, Component,
          FIELDS(blueSprite, blackSprite, dizuo1, dizuo2, dizuo3, stoneAnimObj, dizuo1Ps, dizuo2Ps,
                 levelInfoPanelPs_Yellow, levelInfoPanelPs_Blue, smokePs));
};

}  // namespace zenth
