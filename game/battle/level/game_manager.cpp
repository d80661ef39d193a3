/*
 * Runs one battle from set-up to result. Init prepares the pools, managers, player, interface and
 * camera; the interface's finish then leads through the intro, the optional dialogue and the
 * hero's fusion to GameStart. During play the three update methods drive objects, cameras, pools
 * and the combo counter, and stop according to the pause and end flags in GameData. ActorDead
 * halts the fight, GameEnd leads to the result screens, and GameReborn clears the flags so that
 * the same battle goes on.
 */
#include "game/battle/level/game_manager.h"
#include "game/screens/guide/guide_event.h"
#include "game/screens/levels/battle/battle_panel.h"
#include "game/screens/levels/battle/battle_rules.h"
#include "game/screens/levels/battle/show_anim_panels.h"
#include "game/screens/levels/mecha_test_panel.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/input_layers.h"
#include "game/ui/loading_panel.h"
#include "game/ui/tip_panel.h"
#include "game/ui/ui_effects.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/components.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/actors/move_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/actors/role_controller.h"
#include "game/battle/level/bullet_manager.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/level_pieces.h"
#include "game/battle/level/monster_data.h"
#include "game/battle/level/monster_manager.h"
#include "game/battle/level/object_base.h"
#include "game/battle/level/popup_manager.h"
#include "game/battle/level/scene_effects.h"
#include "game/battle/skills/game_ps_pool.h"
#include "game/battle/skills/skill_obj_pool.h"
#include "game/battle/skills/skill_system.h"
#include "game/core/layers.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manage.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/online/pvp_records.h"
#include "game/platform/ad_interface.h"
#include "game/platform/collect_info_event.h"
#include "game/platform/pay_json_data.h"

namespace zenth {

// The caller has already limited the id to 1113 to 1121. Ids in that span without a case, such as
// 1115, get the default offer.
WinGiftOffer WinGiftOfferOf(int fullLevelId) {
  switch (fullLevelId) {
    case 1113:
    case 1117:
    case 1121:
      return {false, true};
    case 1114:
    case 1116:
    case 1118:
      return {true, false};
    default:
      return {};
  }
}

void GameManager::Start() {
  // Found first, so that the battle's objects reach this controller through `Existing` from the set-up on.
  Instance();
  Init();
}

// The order matters: old subscriptions and battle state go first, then the pools and managers are
// prepared, then the player and the interface that work on them. Subscriptions for this battle
// have to be made after the clearing steps, or they are lost.
void GameManager::Init() {
  LoadingPanelHideEvent.Clear();
  PlayerComboAction.Clear();
  comboCountNum = 0;
  if (Node* view = Node::FindGlobal("ViewPanel")) view->SetActive(false);
  // Clears GamePauseChangeEvent among others, so it has to run before GamePause is subscribed
  // further down.
  GameData::Instance().Init();
  ActorScriptableData::RefreshData();
  MonsterScriptableData::Init();
  PlayerData& profile = PlayerData::Instance();
  const bool arena = profile.GetLevelType() == LevelType::PVP;
  const PvpFightDataParam& fight = PvpRecords::Instance().pvpFightData;
  // Stays 0 when no opponent is chosen or the opponent has no mecha, so the record is never read
  // through a null pointer.
  const int opponentMecha = fight.opData && fight.opData->selMecha ? fight.opData->selMecha->id : 0;
  const std::string playerActor =
      ActorScriptableData::Instance().GetActorName(arena ? fight.selfMechaId : profile.CurrentMechaID());
  const std::string enemyActor = ActorScriptableData::Instance().GetActorName(
      arena ? opponentMecha : LevelBossData::Instance().GetActorId(profile.FullLevelId()));
  // Loaded ahead of the Init calls below, which work on the instances of these prefabs. A name
  // without a template is passed over, and the later code tests the instance pointers for the same
  // reason.
  ResourcesManager& resources = ResourcesManager::Instance();
  for (const char* name : {"CameraController", "ItemPool", "GameUIManager", "SkillObjPool", "PSPool", "GamePSPool",
                           "ActorController", "UICamera", "PopPanelCamera", "TipPanelCamera", "TopsidePanelCamera"}) {
    if (Templates::Exists(std::string("Game/") + name)) resources.LoadGamePrefab(name);
  }
  if (Templates::Exists("UI/FXUICamera")) {
    if (Node* camera = resources.Load("UI/FXUICamera", "FXUICamera")) camera->name = "FXUICamera";
  }
  if (Templates::Exists("Game/UIParticlePool")) resources.LoadGamePrefab("UIParticlePool");
  if (GamePSPool::Instance) {
    GamePSPool::Instance->Init();
    // Both fighters are registered during set-up, under the names worked out above for the arena
    // or the level.
    GamePSPool::Instance->AddActorPSPool(playerActor);
    GamePSPool::Instance->AddActorPSPool(enemyActor);
  }

  LayerTool::Instance();
  resources.Init();
  TimeTaskManager::Instance().Init();
  TimeManage::Instance().Init();
  ObjectManager::Instance().Init();
  MonsterManager::Instance().Init();
  ModelManager::Instance().Init();
  BoxManager::Instance().Init();
  DoorManager::Instance().Init();
  ArrowLineManager::Instance().Init();
  // The walkable ground baked with the level's scene (the harder difficulties of a story level share its scene).
  if (const std::string nav = "Levels/Level" + std::to_string(profile.FullSceneLevelId()) + ".nav"; Assets::Find(nav)) {
    Navigation::Get().Load(nav);
  }
  LevelManager::Instance().Init();
  TransferManager::Instance().Init();
  BulletManager::Instance().Init();
  SkillSystem::Instance().Init();
  ActorManager::Instance().Init();
  if (PlayerController::Instance) {
    PlayerController::Instance->Init();
  }
  if (GameUIManager::Instance) {
    // The hooks below are static and can outlive this manager, so each holds a Ref and tests it
    // before the call.
    Ref<GameManager> self(this);
    GameUIManager::loadUIFinish = [self] {
      if (self) self->LoadUIFinish();
    };
    GameUIManager::isGameEnd = [] { return GameData::HasInstance() && GameData::Instance().isGameEnd; };
    LoadingPanel::loadingPanelHide = [self] {
      if (self) self->LoadingPanelHide();
    };
    // Comes after the hooks are set, so that a finish reported during this call already finds its
    // receiver.
    GameUIManager::Instance->Init();
  }
  PopupManager::Instance().Init();
  // The result screens' effects come from this scene's pool, not the menu's.
  UIParticleController::Instance().Init();
  Time::SetTargetFrameRate(30);

  PlayerData& player = PlayerData::Instance();
  if (player.GetLevelType() == LevelType::Story && player.CurChapterId() == 4) {
    PlayEffect("FX_Snow", -1, CameraFollow::Instance ? CameraFollow::Instance->node() : nullptr);
  }
  GameData::Instance().GamePauseChangeEvent.Add(this, &GameManager::GamePause);
  if (CameraFollow::Instance) CameraFollow::Instance->Init();
  // Under the loading face the world is not drawn: on a slow renderer its frames would hold the dial back.
  if (LoadingPanel::Instance && LoadingPanel::Instance->node()->ActiveInHierarchy() && CameraFollow::Instance &&
      CameraFollow::Instance->mCamera) {
    // The Ref is kept by the subscriber, which turns the camera back on when the loading face
    // goes. If the camera has been destroyed by then, nothing happens.
    Ref<Camera> camera = CameraFollow::Instance->mCamera;
    camera->SetEnabled(false);
    LoadingPanelHideEvent.Add(this, [camera] {
      if (camera) camera->SetEnabled(true);
    });
  }
  isShowFit = UILevelData::Instance().IsShowFit(player.FullLevelId());
  if (isShowFit && Templates::Exists("Game/RoleController")) {
    if (Node* role = resources.LoadGamePrefab("RoleController")) {
      if (RoleController* controller = role->GetComponent<RoleController>()) controller->Init();
    }
  }
  if (FogMaterialManager::Instance) FogMaterialManager::Instance->ApplyFog();
}

void GameManager::LoadUIFinish() {
  // The fusion's camera turns at once, round the hero that stays hidden until the turn ends: most of the turn passes
  // under the loading face, and the pilot stands in view soon after it goes. A level without the fusion starts play
  // once the loading face has gone, so that its first fight is seen; a boss challenge or an arena starts at once, as
  // its boss must exist before the loading face goes, when the boss's own intro starts.
  const LevelType levelType = PlayerData::Instance().GetLevelType();
  const bool bossWaits = levelType == LevelType::Challenge || levelType == LevelType::PVP;
  if (!ShowsFusion() && !bossWaits && LoadingPanel::Instance && LoadingPanel::Instance->node()->ActiveInHierarchy()) {
    LoadingPanelHideEvent.Add(this, [this] { StartIntro(); });
    return;
  }
  StartIntro();
}

// True only when the level wants the fusion and the hero's controller, its figure and the camera
// are all there. LoadUIFinish and StartIntro both ask here, so a level with a missing piece takes
// the plain start in both.
bool GameManager::ShowsFusion() const {
  return isShowFit && RoleController::Instance && RoleController::Instance->roleTran && CameraFollow::Instance;
}

void GameManager::StartIntro() {
  if (ShowsFusion()) {
    // The camera turns round the hero, which then turns itself; its turn's end opens the dialogue.
    CameraFollow::Instance->ToTurnState();
    return;
  }
  if (PlayerController::Instance) PlayerController::Instance->MechaShow();
  GameStart();
}

// A level without lines goes straight on to RoleFit. Otherwise the battle stays paused while the
// dialogue is open, and its closing callback continues the sequence.
void GameManager::ShowStartDialog() {
  const std::vector<std::string> lines =
      LevelDialogData::Instance().GetLevelStartDialog(PlayerData::Instance().FullLevelId());
  if (lines.empty()) {
    RoleFit();
    return;
  }
  GameData::Instance().SetIsPause(true);
  if (!DialogPanel::Instance || !GameUIManager::Instance) {
    // The pause has to be taken back here: with no dialogue there is no closing callback to do it,
    // and the updates would stay stopped.
    GameData::Instance().SetIsPause(false);
    RoleFit();
    return;
  }
  Ref<GameManager> self(this);
  DialogPanel::Instance->SetData(lines, [self] {
    // Released before RoleFit, so the fusion and the start of play do not run into a paused
    // battle.
    GameData::Instance().SetIsPause(false);
    // No interface input while the hero fuses; the start of play gives it back.
    EventLayerManager::Instance().SetEventLayer(PanelLayerType::None);
    if (self) self->RoleFit();
  });
  GameUIManager::Instance->ShowPanel(PanelType::DialogPanel, PanelPopUpState::PopUp);
}

// Takes one of three ways: the trial offer, the fusion, or a plain start when the figure is
// missing. When isShowFit is false, StartIntro has already taken the plain start, so returning at
// once avoids a second GameStart.
void GameManager::RoleFit() {
  if (!isShowFit) return;
  // The trial offer's confirm starts the fusion itself.
  const PlayerData& player = PlayerData::Instance();
  // The offer needs the package switch, a story level that is still new to the player, and a mecha
  // set for that level. If one of these fails, the fusion runs without it.
  if (PayJsonData::Instance().payJsonData.packageA && player.CurLevelType() == static_cast<int>(LevelType::Story) &&
      player.GetIsNewLevelInStoryLevel(player.FullLevelId()) &&
      MechaTestPanel::OfferOf(player.FullLevelId()).mechaId != 0 && GameUIManager::Instance) {
    GameUIManager::Instance->ShowPanel(PanelType::MechaTestPanel, PanelPopUpState::PopUp);
    if (MechaTestPanel::Instance) MechaTestPanel::Instance->InitData();
    return;
  }
  if (RoleController::Instance && RoleController::Instance->roleTran) {
    RoleController::Instance->Fit();
    return;
  }
  // A battle without its hero (the figure is missing) shows the mecha and starts, and takes interface input again.
  if (PlayerController::Instance) PlayerController::Instance->MechaShow();
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::BaseUI);
  GameStart();
}

// Reports the chosen character, mecha and level, then starts the level before the first-battle
// guide is checked.
void GameManager::GameStart() {
  PlayerData& player = PlayerData::Instance();
  CollectInfoEvent::SendEvent(CollectEventType::Select_Role, {"State", std::to_string(player.CurrentCharacterId())});
  CollectInfoEvent::SendEvent(CollectEventType::Select_Mecha, {"State", std::to_string(player.CurrentMechaID())});
  CollectInfoEvent::SendEvent(CollectEventType::Level_Start, {"State", std::to_string(player.FullLevelId())});
  LevelManager::Instance().GameStart();
  GuideEvent::Instance().FirstEnterBattleGuideCheck();
  ADInterface::Instance().SendADEvent(ADType::BannerStartAD, ADSpot::LevelStartBanner);
}

// The list is copied and cleared before the call, so each subscriber runs once per subscription.
// One that subscribes again during the call lands in the emptied signal and waits for the next
// hide.
void GameManager::LoadingPanelHide() {
  if (!LoadingPanelHideEvent.HasSubscribers()) return;
  Signal<> listeners = LoadingPanelHideEvent;
  LoadingPanelHideEvent.Clear();
  listeners();
}

// Reached through GamePauseChangeEvent, so only SetIsPause brings it about; a direct write to
// isPause leaves the pool and the camera as they were.
void GameManager::GamePause(bool isPause) {
  if (GamePSPool::Instance) GamePSPool::Instance->GamePause(isPause);
  if (CameraFollow::Instance) CameraFollow::Instance->GamePause(isPause);
}

// Stops the fight at a death without showing a result or pausing. GameEnd sets the end flag again,
// so a battle that passes through both raises GameEndEvent twice, and its subscribers must bear
// that.
void GameManager::ActorDead(bool isPlayer) {
  GameData& data = GameData::Instance();
  data.isGameEnd = true;
  if (data.GameEndEvent.HasSubscribers()) data.GameEndEvent();
  ActorManager::Instance().StopAllSkill();
  // The objects stay standing when the player falls, and are recycled when the enemy does.
  if (isPlayer) {
    ObjectManager::Instance().Stand();
  } else {
    ObjectManager::Instance().Recycle();
  }
  ActorManager::Instance().Stand();
}

// Ends the battle with a result: play is flagged as over and paused, then the level's closing
// dialogue runs if there is one, and the result screen follows it.
void GameManager::GameEnd(bool isWin) {
  // Put back to normal first, so that a changed time scale does not carry over into the dialogue
  // and the result screens.
  Time::SetTimeScale(1);
  GameData& data = GameData::Instance();
  data.SetIsGameEnd(true);
  ActorManager::Instance().GameEnd(isWin);
  if (CameraController::Instance) CameraController::Instance->StopShake();
  MoveManager::Instance().SetJoystickVisible(false);
  // The end flag alone still lets popups move in LateUpdate; the pause stops those too.
  data.SetIsPause(true);
  const std::vector<std::string> lines =
      LevelDialogData::Instance().GetLevelEndDialog(PlayerData::Instance().FullLevelId());
  if (!lines.empty() && DialogPanel::Instance && GameUIManager::Instance) {
    Ref<GameManager> self(this);
    // The result waits for the dialogue to close, so isWin is captured by value to outlast this
    // call.
    DialogPanel::Instance->SetData(lines, [self, isWin] {
      if (self) self->GameEndShowUI(isWin);
    });
    GameUIManager::Instance->ShowPanel(PanelType::DialogPanel, PanelPopUpState::PopUp);
  } else {
    GameEndShowUI(isWin);
  }
  ADInterface::Instance().SendADEvent(ADType::BannerEndAD, ADSpot::LevelStartBanner);
}

// A loss only shows its panel. A win works out the gift offer, shows the win panel and then
// records the win, except in the arena.
void GameManager::GameEndShowUI(bool iswin) {
  if (!iswin) {
    if (GameUIManager::Instance) {
      GameUIManager::Instance->ShowPanel(PanelType::GameLoseShowAnimPanel, PanelPopUpState::PopUp);
    }
    return;
  }
  PlayerData& player = PlayerData::Instance();
  const int full = player.FullLevelId();
  WinGiftOffer offer;
  // Asked before RecordLevelWin below, which writes the story progress that decides whether a
  // level is new.
  if (player.GetLevelType() == LevelType::Story && player.GetIsNewLevelInStoryLevel(full) && full >= 1113 &&
      full <= 1121) {
    offer = WinGiftOfferOf(full);
  }
  // The offer is handed over before the panel is shown, so the panel has its data when it opens.
  if (GameWinShowAnimPanel::Instance) {
    GameWinShowAnimPanel::Instance->SetData(offer.isShowMechaGift, offer.isShowMonthCardGift);
  }
  if (GameUIManager::Instance) {
    GameUIManager::Instance->ShowPanel(PanelType::GameWinShowAnimPanel, PanelPopUpState::PopUp);
  }
  if (player.GetLevelType() == LevelType::Story && player.IsPassStoryLevel(full)) {
    CollectInfoEvent::SendEvent(CollectEventType::Level_FirstPass, {"LevelId", std::to_string(full)});
  }
  // An arena win shows the same panel but returns here, so it does not reach the level record.
  if (player.GetLevelType() == LevelType::PVP) {
    Log::Info("PVP Game Mode");
    return;
  }
  // The profile's own rule writes the frontier, the unlocks and the mission checks, which save it.
  player.RecordLevelWin();
}

// Continues the battle after the player's fall: the mecha is revived and the open panel hidden
// before the end flag and the pause are lifted, so updates resume with the player already back.
void GameManager::GameReborn(std::string_view typeStr) {
  GameData& data = GameData::Instance();
  // Counted before the report, so the first revival of a battle is sent as 1. GameData::Init sets
  // the count back to 0.
  data.rebornCount += 1;
  CollectInfoEvent::SendEvent(CollectEventType::AD_Reborn,
                              {"Count", std::to_string(data.rebornCount), "State", std::string(typeStr)});
  if (PlayerController::Instance) PlayerController::Instance->Reborn();
  if (GameUIManager::Instance) GameUIManager::Instance->HidePanel();
  // Written directly, as no signal goes with a cleared end flag. The pause goes through its
  // setter, because GamePause and other subscribers have to resume.
  data.isGameEnd = false;
  data.SetIsPause(false);
  // The fall is undone: the battle has no result until its next end.
  SetLastBattleResult(std::nullopt);
  MoveManager::Instance().SetJoystickVisible(true);
  if (BattlePanel::Instance) {
    BattlePanel::Instance->ResetSkillCDTime();
    const PlayerData& player = PlayerData::Instance();
    // Cooldowns are reset after every revival, while unlocking the skills depends on the level
    // type and difficulty.
    if (IsUnlockRebornSkill(player.GetLevelType(), player.CurDifficulty())) BattlePanel::Instance->UnLockAllSkill();
  }
}

// Takes interface input away for the boss's intro. Nothing in this method gives it back; a later
// SetEventLayer call has to.
void GameManager::ShowBoss() {
  GameData::Instance().isShowBoss = true;
  EventLayerManager::Instance().SetEventLayer(PanelLayerType::None);
}

// Hits count only while something listens. Each counted hit restarts the full comboTime, so a
// combo lasts as long as no gap between hits reaches it.
void GameManager::AddCombo() {
  if (!PlayerComboAction.HasSubscribers()) return;
  comboCountNum += 1;
  PlayerComboAction(comboCountNum);
  comboCountTime = comboTime;
}

// Drops the listeners without sending them a final 0. The remaining time keeps running.
void GameManager::ComboInit() {
  PlayerComboAction.Clear();
  comboCountNum = 0;
}

// The reset happens once, in the step where the time crosses zero: with 0.02 s left and a step of
// 0.03 s it falls to -0.01 and sends 0, and from the next step on the first test returns.
void GameManager::ComboUpdate(float dt) {
  if (comboCountTime <= 0) return;
  comboCountTime -= dt;
  if (comboCountTime <= 0 && PlayerComboAction.HasSubscribers()) {
    comboCountNum = 0;
    PlayerComboAction(0);
  }
}

// Uses Existing, so a critical hit without a running manager does nothing.
void GameManager::ShowCrit() {
  if (Ref<GameManager> manager = Existing()) manager->PlayerCritAction();
}

void GameManager::Update() {
  GameData& data = GameData::Instance();
  if (data.isPause || data.isGameEnd) return;
  // Counted only here, after the flag test, so gameTime stands still during a pause and after the
  // end.
  gameTime += Time::deltaTime();
  ObjectManager::Instance().OnUpdate(Time::deltaTime());
}

void GameManager::FixedUpdate() {
  GameData& data = GameData::Instance();
  if (data.isPause || data.isGameEnd) return;
  // The cameras step ahead of the objects, so they work with the positions from before this step's
  // object update.
  if (CameraFollow::Instance) CameraFollow::Instance->FrameUpdate();
  if (CameraController::Instance) CameraController::Instance->FrameUpdate();
  ObjectManager::Instance().OnFixedUpdate(Time::fixedDeltaTime());
}

void GameManager::LateUpdate() {
  GameData& data = GameData::Instance();
  if (data.isPause) return;
  // Placed between the two tests on purpose of order: popups go on after the end flag is set and
  // stop only at the pause, while pools, objects and the combo stop at either.
  if (Ref<PopupManager> popups = PopupManager::Existing()) popups->OnLateUpdate(Time::deltaTime());
  if (data.isGameEnd) return;
  if (GamePSPool::Instance) GamePSPool::Instance->FrameUpdate();
  if (SkillObjPool::Instance) SkillObjPool::Instance->FrameUpdate();
  ObjectManager::Instance().OnLateUpdate(Time::deltaTime());
  ComboUpdate(Time::deltaTime());
}

}  // namespace zenth
