/*
 * Builds the UI templates one by one to prove that they load, then confirms that the panels listed
 * for the main and game scenes have a template. The two passes catch errors separately, so a
 * broken template does not hide a missing one.
 */
#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/ui/panel_types.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// Every panel and UI item template builds, and every panel of "Config/UIPanelData" has one.
void CheckPanels() {
  // Stays alive until the function returns, and so throughout the template builds.
  Runtime runtime;
  std::vector<std::string> names = Assets::List("UI/Panel", ".xml");
  for (std::string& item : Assets::List("UI/Item", ".xml")) names.push_back(std::move(item));
  // Lies outside the two listed folders, so it has to be named by hand.
  names.emplace_back("UI/TranslucentUIMaskManager");
  {
    for (const std::string& name : names) {
      try {
        // The built result is dropped; only a ContentError matters.
        Templates::BuildLoose(XmlElement::Load(name + ".xml"));
      } catch (const ContentError& error) {
        Log::Fault(name, error.what());
      }
    }
  }
  try {
    const UIPanelData& data = UIPanelData::Instance();
    for (const auto* list : {&data.MainSceneUIList, &data.GameSceneUIList}) {
      for (const UIPanelStruct& entry : *list) {
        // The enum name doubles as the file name, so renaming either one alone is reported here.
        const std::string name = "UI/Panel/" + std::string(EnumName(entry.panelType));
        if (!Templates::Exists(name)) Log::Fault(std::string(UIPanelData::kAsset), "no template " + name);
      }
    }
  } catch (const ContentError& error) {
    Log::Fault(std::string(UIPanelData::kAsset), error.what());
  }
}

const Check panels("panels", CheckPanels);

}  // namespace
}  // namespace zenth::bake
