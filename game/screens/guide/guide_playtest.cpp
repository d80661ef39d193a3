// The playtest's `guide` command, which follows the tutorial as a new player would, and what `--skip-guides` does.

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"
#include "game/battle/level/game_data.h"
#include "game/data/player_data.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/guide/guide_panel.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "game/ui/base_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/ui_manager.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

// Game seconds that the whole road may take: a few battles and the menu's guides.
constexpr float kRoadPatience = 1800;
// A step's tap area that stays out of reach this long (a panel sliding in, a scene loading) is a fault.
constexpr float kReachPatience = 6;
// The home screen must stay free this long: the home screen's checks start their guides as it shows.
constexpr float kFreeFor = 1.5f;

/// The taps that a player makes to leave the screens after a battle, or a pop-up in the menu, in the order that they
/// come. The first one that a touch reaches is taken.
constexpr std::array kLeaveButtons = {
    "DialogPanel/TapArea",
    "GameWinPanel/Screen",
    "OpenTreasureBoxPanel/Box",
    "AwardPanel/Continue",
    // An advert build offers to double the reward instead: a new player takes it as it is.
    "AwardPanel/Advert/Decline",
    "MechaPlanAwardPanel/Dialog/Body/Continue",
    "SummonAwardPanel/Continue",
    // The skill that a mecha's star-up opens is shown in a window of its own.
    "MechaNewSkilTipPanel/Dialog/Close",
    // A battle that was paused is taken up again, as the player who paused it would.
    "PausePanel/Dialog/Body/Continue",
    "SettingPanel/Dialog/Close",
    // A fall is given up, as a new player without jewels to spare would, and the lost level left for home.
    "RebornPanel/Jewel/GiveUp",
    "RebornPanel/Advert/GiveUp",
    "GameLosePanel/Dialog/Body/Back",
};

bool Reached(TouchBox* box, Vec2 point) { return box && UiSystem::Instance().BoxAt(point) == box; }

bool Tappable(PlaytestDriver& driver, const char* path) {
  Node* node = driver.FindNode(path);
  if (!node || !node->ActiveInHierarchy()) return false;
  TouchBox* box = node->GetComponent<TouchBox>();
  if (!box) return false;
  const std::vector<TouchBox*> boxes = UiSystem::Instance().TappableBoxes();
  return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

BasePanel* TopPanel() {
  const PanelManagerBase* manager = nullptr;
  if (UIManager::Instance)
    manager = UIManager::Instance.get();
  else if (GameUIManager::Instance)
    manager = GameUIManager::Instance.get();
  return manager ? manager->Top() : nullptr;
}

/// Taps the first button of `kLeaveButtons` that a touch reaches now; false when there is none.
bool TapLeaveButton(PlaytestDriver& driver) {
  for (const char* path : kLeaveButtons) {
    if (Tappable(driver, path)) {
      driver.Tap(path);
      return true;
    }
  }
  return false;
}

/// Where a finger goes for the step on show: the middle of its tap area, which stands on the target; a tap area
/// that fills the screen is touched at its middle or, when that lies off the screen, at the nearest visible point.
Vec2 StepPoint(const GuidePanel& panel) {
  const Vec3 at = panel.clickAreaTrans->Position();
  const UiSpace& space = UiSystem::Instance().space();
  const Vec2 half = panel.clickAreaBox ? panel.clickAreaBox->Extent() / 2.0f : Vec2(0);
  const float margin = 8;
  Vec2 point(at.x, at.y);
  // Only a tap area larger than the screen may be touched away from its middle.
  if (half.x * 2 >= space.visible.x) point.x = std::clamp(point.x, space.Left() + margin, space.Right() - margin);
  if (half.y * 2 >= space.visible.y) point.y = std::clamp(point.y, space.Bottom() + margin, space.Top() - margin);
  return point;
}

/// A step that asks for a button by its label in quotes (点“继续”) must show that label: it is what a new player
/// looks for.
void CheckNamedLabels(int step) {
  const std::string text = GuideTextData::Instance().GetGuideText(step);
  const std::string open = "点“", close = "”";
  const std::vector<std::string> shown = UiSystem::Instance().VisibleTexts();
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + open.size())) {
    const size_t from = at + open.size(), end = text.find(close, from);
    if (end == std::string::npos) break;
    const std::string label = text.substr(from, end - from);
    if (std::find(shown.begin(), shown.end(), label) == shown.end()) {
      throw PlaytestFailure(fmt::format("guide: step {} asks for “{}”, and no text on the screen says it", step, label));
    }
  }
}

/// Taps the step on show where its tap area says, through the real input, and waits until it goes on.
void TapStep(PlaytestDriver& driver) {
  GuidePanel& panel = *GuidePanel::Instance;
  const int step = panel.curGuideId;
  float waited = 0;
  while (true) {
    if (!GuideEvent::GuideOnScreen() || panel.curGuideId != step) return;
    if (!panel.clickAreaTrans || !panel.clickAreaTrans->ActiveInHierarchy()) {
      throw PlaytestFailure(fmt::format("guide: step {} shows no tap area, and the overlay takes every touch", step));
    }
    const Vec2 point = StepPoint(panel);
    const UiSpace& space = UiSystem::Instance().space();
    const bool onScreen =
        point.x >= space.Left() && point.x <= space.Right() && point.y >= space.Bottom() && point.y <= space.Top();
    if (onScreen && Reached(panel.clickAreaBox.get(), point)) {
      CheckNamedLabels(step);
      driver.TapAt(point);
      // The next step, or the end of the guide, shows on the frame after the tap.
      for (int frame = 0; frame < 10 && GuideEvent::GuideOnScreen() && panel.curGuideId == step; ++frame) {
        driver.Frame();
      }
      if (!GuideEvent::GuideOnScreen() || panel.curGuideId != step) return;
    } else if (onScreen && TapLeaveButton(driver)) {
      // A reward that a step gave pops up over the overlay: it is closed first, as a player would.
    } else {
      driver.Frame();
    }
    waited += 1 / 30.f;
    if (waited > kReachPatience) {
      TouchBox* reached = UiSystem::Instance().BoxAt(point);
      throw PlaytestFailure(fmt::format("guide: step {} cannot be tapped at ({}, {}): {}", step, point.x, point.y,
                                        !onScreen ? std::string("the point is off the screen")
                                        : reached ? "it is covered by " + reached->node()->Path()
                                                  : std::string("no touch reaches it")));
    }
  }
}

void FollowGuide(PlaytestDriver& driver, std::span<const std::string> arguments) {
  if (!arguments.empty()) throw PlaytestFailure("usage: guide");
  float elapsed = 0, free = 0;
  const auto pass = [&](float seconds) {
    driver.Wait(seconds);
    elapsed += seconds;
  };
  while (true) {
    if (elapsed > kRoadPatience) {
      throw PlaytestFailure(fmt::format("guide: the home screen is not free after {} s", kRoadPatience));
    }
    const std::string scene = Scenes::ActiveName();
    if (GuideEvent::GuideOnScreen()) {
      free = 0;
      TapStep(driver);
      pass(0.2f);
      continue;
    }
    if (scene == "UIScene" && UIManager::Instance) {
      BasePanel* top = TopPanel();
      // The first mecha choice keeps the starter being tried.
      if (top && top->selfPanelType == PanelType::FirstSelectMechaPanel) {
        free = 0;
        if (Tappable(driver, "FirstSelectMechaPanel/Select")) driver.Tap("FirstSelectMechaPanel/Select");
        pass(0.5f);
        continue;
      }
      if (top && top->selfPanelType == PanelType::HomePanel && top->node()->ActiveInHierarchy()) {
        free += 0.25f;
        if (free >= kFreeFor) return;
        pass(0.25f);
        continue;
      }
      free = 0;
      // Nothing pointed at away from home: a pop-up is closed, or the home button taken.
      if (!TapLeaveButton(driver) && Tappable(driver, "homeBtn")) driver.Tap("homeBtn");
      pass(0.5f);
      continue;
    }
    free = 0;
    if (GameUIManager::Instance && !LastBattleResult() && !GameData::Instance().IsGameEnd()) {
      if (TapLeaveButton(driver)) {
        pass(0.2f);
        continue;
      }
      if (const PlaytestRegistry::Entry* fight = PlaytestRegistry::FindCommand("fight")) {
        // The bot stands still while a guide pauses the battle; it is let go every few seconds to look.
        const std::array<std::string, 2> forAWhile = {"30", "pause"};
        fight->run(driver, forAWhile);
        elapsed += 30;
        // The bot's finger is lifted on a frame of its own before it goes down again.
        pass(1 / 30.f);
        continue;
      }
      throw PlaytestFailure("guide: a battle is on and this build has no fight bot");
    }
    if (!TapLeaveButton(driver)) pass(0.5f);
    elapsed += 0.1f;
  }
}

void SkipGuides() {
  // The profile is read from the save folder here, as the game reads it, and written back with every guide done.
  PlayerData& data = PlayerData::Instance();
  data.Init();
  data.SetGuideState(true);
  GuideDataParam& flags = data.GuideData();
  flags.firstPvpGuide = true;
  flags.enterLv3Guide = true;
  data.SaveData();
}

const bool registered = [] {
  PlaytestRegistry::AddCommand("guide", "guide", FollowGuide);
  PlaytestRegistry::SetSkipGuides(SkipGuides);
  // The guide and fight bots play the standard controls. Random taps that switched a battle to free operation from
  // its settings would leave the rest of the tutorial to a bot that cannot fight there; free operation has a
  // playtest of its own, and the menu's settings still offer it to the taps.
  PlaytestRegistry::AvoidInMonkey([](const Node& button) {
    return button.name == "Free" && Scenes::ActiveName() != "UIScene" &&
           button.Path().find("SettingPanel") != std::string::npos;
  });
  return true;
}();

}  // namespace
}  // namespace zenth
