#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/core/save/setting_data.h"
#include "game/core/udebug.h"
#include "game/data/player_data.h"
#include "game/ui/base_panel.h"
#include "game/ui/information_panel.h"
#include "game/ui/input_layers.h"
#include "game/ui/loading_panel.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/game/shipped_content.h"

namespace zenth::testing_support {

/// A save folder of its own, with the shipped default profile and settings in it, of a player who has been in the
/// menu before (no first mecha choice).
inline void FreshProfile(const Path& folder) {
  FileTool::SetRootPath(folder);
  Prefs::Load(folder / "prefs.json");
  DesCode::SetDeviceIdentifier("deadbeef0123");
  PlayerData::cancelMaxVatility = false;
  PlayerData::Instance().Init();
  PlayerData::Instance().playerInfo().isFirstEnterGame = false;
  SettingData::Instance().Reload();
}

/// Writes the battle scene "Scene1111", whose panel manager has a base and a pop-up layer, with `panels` (type and
/// layer, in order) as the battle's panel list and no menu panels.
inline void WriteBattleScene(ShippedContent& content, const std::vector<std::pair<std::string, std::string>>& panels) {
  std::string list = "<UIPanelData>\n  <MainSceneUIList/>\n  <GameSceneUIList>\n";
  for (const auto& [type, layer] : panels) {
    list += "    <UIPanelStruct panelType=\"" + type + "\" layerType=\"" + layer + "\"/>\n";
  }
  list += "  </GameSceneUIList>\n</UIPanelData>";
  content.Write("Config/UIPanelData.xml", list);
  content.Write("Scenes/Scene1111.xml", R"(<Scene>
  <GameUIManager name="GameUI">
    <UiCamera name="UICamera" component="EventLayerManager" drawMask="7936" inputMask="256"/>
    <Node id="layerList" name="BaseUI" layer="8"/>
    <Node id="layerList" name="PopPanel" layer="15"/>
  </GameUIManager>
</Scene>)");
  UIPanelData::RefreshData();
}

/// A plain panel that counts what the managers do to it.
class CountingPanel final : public BasePanel {
 public:
  void Show() override {
    BasePanel::Show();
    journal.push_back(Name() + " show");
  }
  void Hide() override {
    BasePanel::Hide();
    journal.push_back(Name() + " hide");
  }
  void OnResume() override {
    BasePanel::OnResume();
    journal.push_back(Name() + " resume");
  }
  std::string Name() const { return std::string(EnumName(selfPanelType)); }

  static inline std::vector<std::string> journal;

  REFLECT(CountingPanel, BasePanel);
};

/// The menu scene with the shipped top bar, tip and loading screen, and small counting panels on every layer:
/// "HomePanel" and "MechaPanel" (base), "ShopPanel" and "VipPanel" (pop-up), "ReChargePanel" (tip), "SignPanel"
/// (topside).
class MenuFixture : public testing::Test {
 protected:
  MenuFixture() {
    for (const char* type : {"HomePanel", "MechaPanel", "ShopPanel", "VipPanel", "ReChargePanel", "SignPanel"}) {
      content.Write(std::string("UI/Panel/") + type + ".xml", std::string("<CountingPanel name=\"") + type + "\"/>");
    }
    content.Write("Config/UIPanelData.xml", R"(<UIPanelData>
  <MainSceneUIList>
    <UIPanelStruct panelType="InformationPanel" layerType="BaseUI"/>
    <UIPanelStruct panelType="HomePanel" layerType="BaseUI"/>
    <UIPanelStruct panelType="MechaPanel" layerType="BaseUI"/>
    <UIPanelStruct panelType="ShopPanel" layerType="PopPanel"/>
    <UIPanelStruct panelType="VipPanel" layerType="PopPanel"/>
    <UIPanelStruct panelType="ReChargePanel" layerType="TipPanel"/>
    <UIPanelStruct panelType="TipPanel" layerType="TipPanel"/>
    <UIPanelStruct panelType="SignPanel" layerType="TopsidePanel"/>
  </MainSceneUIList>
  <GameSceneUIList>
    <UIPanelStruct panelType="HomePanel" layerType="Dialog2"/>
    <UIPanelStruct panelType="BattlePanel" layerType="BaseUI"/>
  </GameSceneUIList>
</UIPanelData>)");
    UIPanelData::RefreshData();
    FreshProfile(content.folder / "save");
    LoadingPanel::num = 0;
    UIManager::firstEnterGame = true;
    CountingPanel::journal.clear();
    UDebug::level = LogLevel::Info;
    Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
  }
  ~MenuFixture() override {
    Log::SetListener(nullptr);
    UIPanelData::RefreshData();
  }

  /// Replaces the menu's panel list with `panels` (type and layer, in order) and no battle panels.
  void UseMenuPanels(const std::vector<std::pair<std::string, std::string>>& panels) {
    std::string list = "<UIPanelData>\n  <MainSceneUIList>\n";
    for (const auto& [type, layer] : panels) {
      list += "    <UIPanelStruct panelType=\"" + type + "\" layerType=\"" + layer + "\"/>\n";
    }
    list += "  </MainSceneUIList>\n  <GameSceneUIList/>\n</UIPanelData>";
    content.Write("Config/UIPanelData.xml", list);
    UIPanelData::RefreshData();
  }

  /// Loads the menu scene and runs frames until its first screen is open.
  void EnterMenu() {
    const UIManager* before = manager();
    Scenes::Load("UIScene");
    auto open = [this, before] {
      return manager() && manager() != before && LoadingPanel::Instance && manager()->LoaderFinished() &&
             !manager()->Stack().empty() && !Loading();
    };
    for (int frame = 0; frame < 200 && !open(); ++frame) Frame();
    ASSERT_TRUE(manager());
    ASSERT_FALSE(Loading());
    Settle();
  }
  void Frame() { runtime.Frame(1 / 30.0, false); }
  /// Lets the tweens end.
  void Settle() {
    for (int i = 0; i < 30; ++i) Frame();
  }
  bool Loading() const { return LoadingPanel::Instance && LoadingPanel::Instance->node()->activeSelf(); }

  UIManager* manager() const { return UIManager::Instance.get(); }
  BasePanel* Panel(PanelType type) const { return manager()->GetPanel(type); }
  bool Shown(PanelType type) const { return Panel(type)->node()->activeSelf(); }
  TranslucentUIMaskManager& backdrop() const { return TranslucentUIMaskManager::Instance(); }
  EventLayerManager& layers() const { return EventLayerManager::Instance(); }

  ShippedContent content;
  Runtime runtime;
  std::vector<std::string> log;
};

}  // namespace zenth::testing_support
