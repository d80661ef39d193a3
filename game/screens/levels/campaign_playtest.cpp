// The playtest's campaign bot: a player who pays nothing plays the story's Simple levels from a new profile.
//
// Everything it does goes through the screens' own handlers, as its taps would: it enters a level through the level
// information panel's start button (which takes the stamina), fights it with the fight bot, taps through the result
// screens, spends what it earned on the development screens and claims the daily rewards. When the stamina is out
// it closes the game for the night and opens it again the next morning.

#include <cstdio>
#include <functional>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "game/battle/level/game_data.h"
#include "game/core/public_scene_obj.h"
#include "game/data/data_manager.h"
#include "game/data/mecha_total_property.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/development_ui.h"
#include "game/screens/development/first_select_mecha_panel.h"
#include "game/screens/development/hero/character_upgrade_panel.h"
#include "game/screens/development/hero/upgrade_character_skill_panel.h"
#include "game/screens/development/mecha_content_panel.h"
#include "game/screens/development/mecha_parts_compound_panel.h"
#include "game/screens/development/mecha_parts_upgrade_panel.h"
#include "game/screens/development/mecha_skill.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "game/screens/levels/campaign_rules.h"
#include "game/screens/levels/home_panel.h"
#include "game/screens/levels/level_information_panel.h"
#include "game/screens/missions/mission_panel.h"
#include "game/screens/missions/mission_rules.h"
#include "game/screens/shop/shop_panel.h"
#include "game/screens/shop/sign/sign_panel.h"
#include "game/ui/base_panel.h"
#include "game/ui/ui_manager.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

using campaign_rules::LevelRecord;
using campaign_rules::Options;
using campaign_rules::RunRecord;

constexpr int kParts = 5, kSkillSlots = 5;
/// More clicks than any screen takes in one sitting: a handler that keeps changing something stops here.
constexpr int kMostClicks = 200;
/// Game seconds after which a battle counts as stuck.
constexpr double kLongestFight = 600;
/// Game seconds of one spell of the fight bot.
constexpr int kSpell = 30;

std::string TopPanel() {
  // The menu registers the field when it first loads.
  const auto field = PlaytestRegistry::fields().find("panel");
  if (field == PlaytestRegistry::fields().end()) return {};
  const Json name = field->second();
  return name.is_string() ? name.get<std::string>() : std::string();
}

bool InMenu() {
  return Scenes::ActiveName() == "UIScene" && UIManager::Instance && UIManager::Instance->LoaderFinished();
}

int FightValue() { return DataManager::Instance().GetTotalProperty()->GetFightValue(); }

/// A tap where the button can take it now; false while it cannot (sliding in, covered).
bool TryTap(PlaytestDriver& driver, std::string_view path) {
  if (!driver.FindNode(path)) return false;
  try {
    driver.Tap(path);
    return true;
  } catch (const PlaytestFailure&) {
    return false;
  }
}

/// A guide that a screen started takes every touch but its own tap area, so a player follows it to its end before
/// leaving the screen; the bot does too (the `guide` command plays it, and ends at the free home screen). Closing the
/// screen under it would leave its steps pointing at buttons that are gone. True when there was a guide.
bool FinishGuide(PlaytestDriver& driver) {
  if (!GuideEvent::GuideOnScreen()) return false;
  const PlaytestRegistry::Entry* guide = PlaytestRegistry::FindCommand("guide");
  if (!guide) throw PlaytestFailure("campaign: a guide is on screen and this build cannot follow it");
  guide->run(driver, {});
  return true;
}

/// Closes what lies over the menu panel `type` (rewards, tips, offers) as their close buttons would.
void BackTo(PlaytestDriver& driver, PanelType type) {
  for (int i = 0; i < 20 && dev_ui::Top() != type; ++i) {
    dev_ui::Close();
    driver.Frame();
  }
  if (dev_ui::Top() != type) throw PlaytestFailure(fmt::format("campaign: cannot get back to {}", EnumName(type)));
}

void BackHome(PlaytestDriver& driver) {
  if (dev_ui::Top() != PanelType::HomePanel) FinishGuide(driver);
  for (int i = 0; i < 20 && dev_ui::Top() != PanelType::HomePanel; ++i) {
    dev_ui::Close();
    driver.Frame();
  }
  if (dev_ui::Top() != PanelType::HomePanel) UIManager::Instance->GoHomePanel();
  driver.Frame();
}

HomePanel* Home() {
  return UIManager::Instance ? dynamic_cast<HomePanel*>(UIManager::Instance->GetPanel(PanelType::HomePanel)) : nullptr;
}

/// Runs `click` until `measure` stops changing, closing what each click opens over `panel`.
void ClickWhileItPays(PlaytestDriver& driver, PanelType panel, const std::function<void()>& click,
                      const std::function<int()>& measure) {
  for (int i = 0; i < kMostClicks; ++i) {
    const int before = measure();
    click();
    driver.Frame();
    BackTo(driver, panel);
    if (measure() == before) return;
  }
}

// ---- Development.

/// The level page's materials and the star page's blueprints of each part of the current mecha.
void UpgradeParts(PlaytestDriver& driver) {
  PlayerData& data = PlayerData::Instance();
  const int mecha = data.CurrentMechaID();
  MechaPartsUpgradePanel* panel = MechaPartsUpgradePanel::Instance.get();
  if (!panel) return;
  // The lowest part first, round after round, so that the materials and coins spread over the five.
  for (int round = 0; round < kMostClicks && DataManager::Instance().GetMaterialCount() > 0; ++round) {
    int lowest = 0, lowestGrade = 0;
    for (int part = 1; part <= kParts; ++part) {
      const int partId = mecha * 10 + part;
      if (data.GetMechaPartsGrade(mecha, part, GradeType::StarGrade) == 0) continue;
      const int grade = data.GetMechaPartsGrade(mecha, part, GradeType::Grade);
      if (grade >= MechaPartsData::Instance().GetMaxGrade(partId)) continue;
      if (lowest == 0 || grade < lowestGrade) lowest = partId, lowestGrade = grade;
    }
    if (lowest == 0) break;
    dev_ui::Open(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
    panel->InitData(lowest);
    panel->ChangeTab(0);
    driver.Frame();
    MechaPartsUpgradePage& page = *panel->mechaPartsUpgradePage;
    page.OneButtonPutInMaterial();
    const int coins = data.Coin();
    if (coins >= page.CoinConsumeCount) page.OnCommonUpgradeClick();
    driver.Frame();
    BackTo(driver, PanelType::MechaPartsUpgradePanel);
    const bool spent = data.Coin() != coins;
    page.ClearMaterial();
    BackHome(driver);
    if (!spent) break;
  }
  for (int part = 1; part <= kParts; ++part) {
    const int partId = mecha * 10 + part;
    if (data.GetMechaPartsGrade(mecha, part, GradeType::StarGrade) == 0) continue;
    dev_ui::Open(PanelType::MechaPartsUpgradePanel, PanelPopUpState::UnPopUp);
    panel->InitData(partId);
    panel->ChangeTab(1);
    driver.Frame();
    MechaPartsImprovementPage& page = *panel->mechaPartsImprovementPage;
    // Own blueprints only: the all-purpose ones are kept for building a second mecha.
    ClickWhileItPays(
        driver, PanelType::MechaPartsUpgradePanel,
        [&] {
          page.InitData(partId);
          if (page.curHaveMechaPlanCount >= page.curNeedMechaPlanCount) page.OnStarUpgradeClick();
        },
        [&] { return data.GetMechaPartsGrade(mecha, part, GradeType::StarGrade); });
    BackHome(driver);
  }
  // The mecha's own star follows its parts' and opens skills.
  if (MechaContentPanel::WhetherCanImprovementMecha(mecha) && MechaContentPanel::Instance) {
    dev_ui::Open(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
    MechaContentPanel::Instance->RefreshInformation(mecha);
    driver.Frame();
    // The first star-up is taught by its guide, whose step presses the button.
    if (!FinishGuide(driver)) {
      MechaContentPanel::Instance->OnImprovementButtonClick();
      driver.Wait(0.5f);
    }
    BackHome(driver);
  }
}

void UpgradeMechaSkills(PlaytestDriver& driver) {
  PlayerData& data = PlayerData::Instance();
  MechaSkillUpdatePanel* panel = MechaSkillUpdatePanel::Instance.get();
  if (!panel) return;
  const int mecha = data.CurrentMechaID();
  // Round after round, one grade a skill, the cheapest way to spread the coins.
  for (int round = 0; round < kMostClicks; ++round) {
    bool any = false;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
      if (data.GetMechaSkillGradeArr(mecha).at(slot - 1) == 0) continue;
      const int maxGrade = MechaSkillData::Instance().GetMechaSkillMaxGrade(mecha * 10 + slot);
      panel->InitData(mecha, slot, maxGrade);
      dev_ui::Open(PanelType::MechaSkillUpdatePanel, PanelPopUpState::PopUp);
      driver.Frame();
      const int before = data.GetMechaSkillGradeArr(mecha).at(slot - 1);
      panel->OnUpgradeButtonClick();
      driver.Frame();
      any = any || data.GetMechaSkillGradeArr(mecha).at(slot - 1) != before;
      BackHome(driver);
    }
    if (!any) break;
  }
}

void UpgradeHero(PlaytestDriver& driver) {
  PlayerData& data = PlayerData::Instance();
  const int hero = data.CurrentCharacterId();
  if (CharacterUpgradePanel* panel = CharacterUpgradePanel::Instance.get()) {
    int cores = 0;
    for (const int count : data.PropInfo().expCore) cores += count;
    if (cores > 0) {
      panel->InitData(hero);
      dev_ui::Open(PanelType::CharacterUpgradePanel, PanelPopUpState::PopUp);
      driver.Frame();
      for (const Ref<ExpCoreItem>& core : panel->expCoreList) {
        if (core && core->HaveCount() > 0) core->OnMaxButtonClick();
      }
      panel->OnConfirmButtonClick();
      driver.Frame();
      BackHome(driver);
    }
  }
  if (UpgradeCharacterSkillPanel* panel = UpgradeCharacterSkillPanel::Instance.get()) {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
      if (data.GetCharacterSkillGrade(hero, slot) == 0) continue;
      panel->InitData(hero * 10 + slot);
      dev_ui::Open(PanelType::UpgradeCharacterSkillPanel, PanelPopUpState::PopUp);
      driver.Frame();
      ClickWhileItPays(
          driver, PanelType::UpgradeCharacterSkillPanel, [&] { panel->OnUpgradeButtonClick(); },
          [&] { return data.GetCharacterSkillGrade(hero, slot); });
      BackHome(driver);
    }
  }
}

/// Whether the blueprints build every part of `mecha` that is not built yet.
bool BlueprintsSuffice(int mecha) {
  const PlayerData& data = PlayerData::Instance();
  for (int part = 1; part <= kParts; ++part) {
    const int partId = mecha * 10 + part;
    if (data.GetMechaPartsGrade(mecha, part, GradeType::Grade) > 0) continue;
    if (data.GetMechaPlanCount(partId) < MechaPartsData::Instance().GetStarUpgradeNeedPropCount(partId, 0))
      return false;
  }
  return true;
}

std::vector<int> MechaIds() {
  std::vector<int> ids;
  for (const std::string& id : MechaData::Instance().GetIDList()) ids.push_back(std::stoi(id));
  return ids;
}

/// A mecha not owned whose blueprints now build it; 0 for none.
int MechaWithinReach() {
  for (const int mecha : MechaIds()) {
    if (!PlayerData::Instance().MechaIsUnLock(mecha) && BlueprintsSuffice(mecha)) return mecha;
  }
  return 0;
}

/// Builds the parts of `mecha` and obtains it on its detail screen.
void BuildMecha(PlaytestDriver& driver, int mecha) {
  MechaPartsCompoundPanel* compound = MechaPartsCompoundPanel::Instance.get();
  MechaContentPanel* content = MechaContentPanel::Instance.get();
  if (!compound || !content) return;
  PlayerData& data = PlayerData::Instance();
  const int current = data.CurrentMechaID();
  data.SetCurrentMechaID(mecha);
  dev_ui::Open(PanelType::MechaContentPanel, PanelPopUpState::UnPopUp);
  content->RefreshInformation(mecha);
  driver.Frame();
  for (int part = 1; part <= kParts; ++part) {
    if (data.GetMechaPartsGrade(mecha, part, GradeType::Grade) > 0) continue;
    compound->InitData(mecha * 10 + part, false);
    dev_ui::Open(PanelType::MechaPartsCompoundPanel, PanelPopUpState::UnPopUp);
    driver.Frame();
    compound->OnCompoundClick();
    driver.Frame();
    BackTo(driver, PanelType::MechaContentPanel);
  }
  content->RefreshInformation(mecha);
  content->OnGetMechaButtonClick();
  driver.Wait(0.5f);
  BackHome(driver);
  // The new mecha starts at the bottom: the grown one keeps fighting (and takes what is spent) from here on.
  data.SetCurrentMechaID(current);
}

// ---- Daily claims.

void ClaimSignIn(PlaytestDriver& driver) {
  HomePanel* home = Home();
  if (!home || !SignPanel::Instance || !SignPanel::Instance->GetTipState()) return;
  home->OnSignButtonClick();
  driver.Wait(0.5f);
  for (DailySignItem* day : SignPanel::Instance->node()->GetComponentsInChildren<DailySignItem>(true)) {
    if (day->CanGetAward() && !day->IsSign()) {
      day->OnItemClick();
      driver.Frame();
      BackTo(driver, PanelType::SignPanel);
    }
  }
  SignPanel::Instance->ChangeTab(1);
  driver.Frame();
  TryTap(driver, "SignButton");
  driver.Frame();
  BackHome(driver);
}

void ClaimMissions(PlaytestDriver& driver) {
  HomePanel* home = Home();
  MissionPanel* panel = MissionPanel::Instance.get();
  if (!home || !panel || !panel->IsHaveCanGetAwardItem()) return;
  home->OnAchievementButtonClick();
  driver.Wait(0.5f);
  for (int tab = 0; tab < 3; ++tab) {
    panel->ChangeTab(tab);
    driver.Frame();
    for (int i = 0; i < kMostClicks; ++i) {
      MissionRowBase* claimable = nullptr;
      for (MissionRowBase* row : panel->node()->GetComponentsInChildren<MissionRowBase>(false)) {
        if (row->State() == mission_rules::kCanGet) claimable = row;
      }
      if (!claimable) break;
      claimable->OnGetButtonClick();
      driver.Frame();
      BackTo(driver, PanelType::MissionPanel);
      panel->ChangeTab(tab);
      driver.Frame();
    }
  }
  BackHome(driver);
}

/// Summon tickets won in battle or from the missions are spent in the shop's summon boxes.
void SpendSummonTickets(PlaytestDriver& driver) {
  PlayerData& data = PlayerData::Instance();
  if (!ShopPanel::Instance || data.normalSummonProp() + data.legendSummonProp() == 0) return;
  dev_ui::OpenSummonShop();
  driver.Wait(0.5f);
  for (SummonBoxItem* box : ShopPanel::Instance->node()->GetComponentsInChildren<SummonBoxItem>(false)) {
    ClickWhileItPays(
        driver, PanelType::ShopPanel, [&] { box->OnClick(); },
        [&] { return data.normalSummonProp() + data.legendSummonProp(); });
  }
  BackHome(driver);
}

// ---- The levels.

/// The menu's way in: the first mecha chosen on a first run, then the home screen over whatever opened itself.
void ReachHome(PlaytestDriver& driver) {
  driver.Until("the menu", InMenu, 60);
  // A first run shows the first mecha choice in place of the home screen.
  const bool firstRun = PlayerData::Instance().playerInfo().isFirstEnterGame;
  // After a battle the menu reopens the screen the level was entered from.
  driver.Until(
      "the menu's first screen",
      [firstRun] {
        const std::string top = TopPanel();
        return firstRun ? top == "FirstSelectMechaPanel" : !top.empty() && top != "LoadingPanel";
      },
      30);
  if (firstRun) {
    driver.Wait(2);
    FirstSelectMechaPanel::Instance->OnSelectClick();
    driver.Until(
        "the home screen", [] { return dev_ui::Top() == PanelType::HomePanel; }, 10);
  }
  driver.Wait(1);
  BackHome(driver);
}

/// Taps what a result screen or an offer asks for; false while there is nothing to tap yet.
bool TapThrough(PlaytestDriver& driver, const std::string& panel) {
  if (panel == "DialogPanel") return TryTap(driver, "DialogPanel/TapArea");
  if (panel == "GameWinPanel") return TryTap(driver, "GameWinPanel/Screen");
  if (panel == "OpenTreasureBoxPanel") return TryTap(driver, "OpenTreasureBoxPanel/Box");
  if (panel == "AwardPanel") return TryTap(driver, "AwardPanel/Continue");
  if (panel == "MechaPlanAwardPanel") return TryTap(driver, "MechaPlanAwardPanel/Dialog/Body/Continue");
  if (panel == "RebornPanel") return TryTap(driver, "Jewel/GiveUp");
  if (panel == "GameLosePanel") return TryTap(driver, "GameLosePanel/Dialog/Body/Back");
  if (panel == "SummonAwardPanel") return TryTap(driver, "SummonAwardPanel/Continue");
  if (panel.empty() || panel == "BattlePanel" || panel == "LoadingPanel" || panel.ends_with("ShowAnimPanel"))
    return false;
  // Offers (a mecha to try, gifts to buy) are turned down.
  return TryTap(driver, panel + "/Dialog/Close") || TryTap(driver, panel + "/Close");
}

/// Plays a battle from its loading to the menu again: the opening lines, the fight bot, the result screens. The
/// result and the fight's game seconds; `attempt` counts from 1.
std::pair<bool, float> PlayBattle(PlaytestDriver& driver, const std::string& scene, int level, int attempt) {
  driver.Until(
      fmt::format("the scene {}", scene), [&] { return Scenes::ActiveName() == scene; }, 60);
  const PlaytestRegistry::Entry* fight = PlaytestRegistry::FindCommand("fight");
  if (!fight) throw PlaytestFailure("campaign: the fight bot is not registered");
  // The fight bot waits out a paused battle but does not read the lines: they are tapped away before it starts.
  if (!LevelDialogData::Instance().GetLevelStartDialog(level).empty())
    driver.Until(
        "the opening lines", [] { return TopPanel() == "DialogPanel"; }, 60);
  driver.Until(
      "the start of the fight",
      [&] {
        const std::string panel = TopPanel();
        if (panel == "BattlePanel") return !GameData::Instance().IsPause();
        TapThrough(driver, panel);
        return false;
      },
      60);
  // The battle runs the same way for the same moves, so another attempt has to be another fight: a player takes a
  // moment to start, a different one each time (drawn from the driver's seed), and plays every other attempt in
  // spells, the stick let go between them as a thumb would be now and then, which starts the fight bot afresh where
  // a walk of its own has led it nowhere.
  driver.Wait(static_cast<float>(driver.RandomRange(0, 30)) / 10);
  const double start = Time::time();
  const int spell = attempt % 2 == 0 ? kSpell : static_cast<int>(kLongestFight);
  try {
    while (!LastBattleResult()) {
      if (Time::time() - start > kLongestFight)
        throw PlaytestFailure(fmt::format("campaign: no end of {} in {} s", scene, kLongestFight));
      const std::vector<std::string> words{std::to_string(spell), "pause"};
      fight->run(driver, words);
    }
  } catch (const PlaytestFailure&) {
    // A fight that makes no way is given up as a player would: pause, and leave the level.
    if (LastBattleResult()) throw;
    Log::Warning("campaign: {} given up after {} s", scene, kLongestFight);
    driver.Until("the pause screen", [&] { return TryTap(driver, "BattlePanel/Pause") && TopPanel() == "PausePanel"; });
    driver.Wait(0.5f);
    driver.Tap("PausePanel/Dialog/Body/Quit");
    driver.Until("the menu after leaving", InMenu, 60);
    return {false, static_cast<float>(kLongestFight)};
  }
  const float seconds = static_cast<float>(Time::time() - start);
  const std::optional<bool> result = LastBattleResult();
  if (!result) throw PlaytestFailure("campaign: the fight ended without a result");
  driver.Until(
      "the menu after the battle",
      [&] {
        if (InMenu()) return true;
        if (TapThrough(driver, TopPanel())) driver.Wait(0.3f);
        return false;
      },
      300);
  return {*result, seconds};
}

bool Cleared(int level) {
  for (const auto& chapter : PlayerData::Instance().levelJson().storyLevelInfoList) {
    if (chapter->chapterID == level / 10 % 10) return campaign_rules::SimpleCleared(chapter.get(), level % 10);
  }
  return false;
}

struct Campaign {
  PlaytestDriver& driver;
  Options options;
  RunRecord run;
  int day = 1;
  int farmed = 0;

  void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

  /// Night: the game goes to the background (and saves), the clock moves to the next morning, and the game opens
  /// again with its daily reset.
  void NextDay() {
    Runtime::Current().ApplicationPause(true);
    Clock::Advance(static_cast<double>(campaign_rules::SecondsToNextMorning(Clock::Now())));
    Runtime::Current().ApplicationPause(false);
    if (PublicSceneObj::Instance) PublicSceneObj::Instance->GetTimeAndRefresh();
    ++day;
    driver.Frame();
  }

  void Develop() {
    ClaimSignIn(driver);
    ClaimMissions(driver);
    SpendSummonTickets(driver);
    if (run.secondMechaReachDay == 0 && MechaWithinReach() != 0) run.secondMechaReachDay = day;
    if (!options.upgrades) return;
    if (const int mecha = MechaWithinReach()) {
      BuildMecha(driver, mecha);
      if (PlayerData::Instance().MechaIsUnLock(mecha) && run.secondMechaBuiltDay == 0) run.secondMechaBuiltDay = day;
    }
    UpgradeParts(driver);
    UpgradeMechaSkills(driver);
    UpgradeHero(driver);
    ClaimMissions(driver);
  }

  /// The `attempt`th attempt at `level` through the level information panel; nullopt when the stamina is short.
  std::optional<std::pair<bool, float>> Attempt(int level, int attempt) {
    StoryLevelInformationPanel* panel = StoryLevelInformationPanel::Instance.get();
    if (!panel) throw PlaytestFailure("campaign: the menu's level information panel is not loaded");
    PlayerData& data = PlayerData::Instance();
    // As the chapter tab, the chapter and the level entry write them on the way in.
    data.SetCurLevelType(level / 1000);
    data.SetCurDifficulty(level / 100 % 10);
    data.SetCurChapterId(level / 10 % 10);
    data.SetCurLevelId(level % 10);
    panel->InitData(data.CurLevelType(), data.CurDifficulty(), data.CurChapterId(), data.CurLevelId());
    UIManager::Instance->ShowPanel(PanelType::LevelInformationPanel, PanelPopUpState::UnPopUp);
    driver.Wait(0.5f);
    if (data.Vitality() < panel->vitalityConsume) {
      BackHome(driver);
      return std::nullopt;
    }
    panel->OnStartBattleButtonClick();
    const std::string scene = fmt::format("Scene{}", data.FullSceneLevelId());
    const std::pair<bool, float> outcome = PlayBattle(driver, scene, level, attempt);
    ReachHome(driver);
    return outcome;
  }

  /// After a loss a player gathers what the last cleared level gives, a few times, and grows with it.
  void Farm(int level) {
    const int farm = campaign_rules::PreviousSimpleLevel(level);
    for (int run = 0; farm != 0 && run < campaign_rules::kFarmRuns; ++run) {
      const std::optional<std::pair<bool, float>> outcome = Attempt(farm, 1);
      if (!outcome || !outcome->first) return;
      ++farmed;
      Develop();
    }
  }

  void Play() {
    ReachHome(driver);
    Develop();
    while (day <= options.days) {
      const int level = campaign_rules::NextSimpleLevel(Cleared);
      if (level == 0) break;
      LevelRecord record{level, day, 0, 0, 0, false};
      while (!record.cleared && record.attempts < campaign_rules::kGiveUpAttempts && day <= options.days) {
        record.fightValue = FightValue();
        const std::optional<std::pair<bool, float>> outcome = Attempt(level, record.attempts + 1);
        if (!outcome) {
          NextDay();
          Develop();
          continue;
        }
        ++record.attempts;
        // A win counts once the chapter's progress shows it.
        record.cleared = outcome->first && Cleared(level);
        record.seconds = outcome->second;
        record.day = day;
        Develop();
        if (!record.cleared && options.upgrades) Farm(level);
      }
      run.levels.push_back(record);
      Print(campaign_rules::LevelLine(record));
      if (!record.cleared) {
        run.stoppedAt = level;
        break;
      }
      if (level == options.lastLevel) break;
    }
    run.days = std::min(day, options.days);
    run.farmed = farmed;
    Print(campaign_rules::Summary(run));
    if (!options.check) return;
    const std::vector<std::string> unmet = campaign_rules::UnmetGoals(run, options);
    if (unmet.empty()) return;
    std::string text = "campaign: goals not met:";
    for (const std::string& goal : unmet) text += "\n  " + goal;
    throw PlaytestFailure(text);
  }
};

/// "home": back to the home screen from wherever random taps left the game. A battle they entered is left by its
/// pause screen, as a player who wandered in would, and what a battle's end shows is tapped through.
void GoHome(PlaytestDriver& driver, std::span<const std::string> words) {
  if (!words.empty()) throw PlaytestFailure("usage: home");
  driver.Until(
      "the menu",
      [&] {
        if (InMenu()) return true;
        const std::string panel = TopPanel();
        if (panel == "BattlePanel" && !LastBattleResult()) {
          TryTap(driver, "BattlePanel/Pause");
        } else if (panel == "PausePanel") {
          TryTap(driver, "PausePanel/Dialog/Body/Quit");
        } else if (TapThrough(driver, panel)) {
          driver.Wait(0.3f);
        }
        return false;
      },
      300);
  ReachHome(driver);
  // Pop-ups over the home screen (offers, the recharge) are closed as the result screens' offers are.
  driver.Until(
      "the free home screen",
      [&] {
        const std::string panel = TopPanel();
        if (panel == "HomePanel") return true;
        TapThrough(driver, panel);
        return false;
      },
      30);
  // What was closed last still covers the home screen while it goes.
  driver.Wait(1);
}

void RunCampaign(PlaytestDriver& driver, std::span<const std::string> words) {
  std::string error;
  const std::optional<Options> options = campaign_rules::ParseOptions(words, error);
  if (!options) throw PlaytestFailure(error);
  Campaign campaign{driver, *options, {}};
  campaign.Play();
}

const bool registered = [] {
  PlaytestRegistry::AddCommand("campaign", "campaign [DAYS] [--no-upgrades] [--until LEVEL] [--check]", RunCampaign);
  PlaytestRegistry::AddCommand("home", "home", GoHome);
  return true;
}();

}  // namespace
}  // namespace zenth
