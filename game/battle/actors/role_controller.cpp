/*
 * Stages the hero of a level's opening, from a hidden model at the spawn pose to its removal once
 * the fusion is done. Init hands the camera a callback, and the camera runs Turn through it when
 * its arc round the hero ends. TurnEnd asks for the opening dialogue, Fit plays the fusion, and
 * FitEnd destroys the model and passes the scene to the mecha. The ground arrow at the end works
 * apart from this and follows the player each late update.
 */
#include "game/battle/actors/role_controller.h"

#include "engine/scene/node.h"
#include "game/battle/actors/animator_manager.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/camera_follow.h"
#include "game/battle/level/effects.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_manager.h"
#include "game/core/layers.h"
#include "game/core/resources_manager.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/show/character_show_area.h"

namespace zenth {

void RoleController::Init() {
  const std::string model =
      CharacterData::Instance().GetModelPrefabName(std::to_string(PlayerData::Instance().CurrentCharacterId()));
  roleTran = ResourcesManager::Instance().LoadCharacter(model);
  if (roleTran) {
    roleTran->SetParent(node(), false);
    roleTran->SetLocalPosition(Vec3(0));
    roleTran->SetLocalEulerAngles(Vec3(0));
    roleTran->SetLocalScale(Vec3(1));
    if (CharacterMaterial* material = roleTran->GetComponent<CharacterMaterial>()) material->Init();
    animManager = roleTran->GetComponent<CharacterAnimatorManager>();
    if (!animManager) animManager = roleTran->AddComponent<CharacterAnimatorManager>();
    animEventManager = roleTran->GetComponent<CharacterAnimatorEventManager>();
    if (!animEventManager) animEventManager = roleTran->AddComponent<CharacterAnimatorEventManager>();
    animManager->Init();
    animEventManager->Init(this);
    roleTran->SetLayerDeep(LayerTool::Instance().GetActorLayer());
  }
  Vec3 position{0}, angles{0};
  LevelManager::Instance().GetPlayerData(position, angles);
  node()->SetPosition(position);
  node()->SetEulerAngles(angles);
  // Without a model the node is still placed, but the camera never enters its opening, so the Turn
  // callback is never handed over.
  if (!roleTran) return;
  roleTran->SetActive(false);
  // Comes after the placing because the camera derives its circle's centre and start angle from
  // the model's pose during this call.
  if (CameraFollow::Instance) CameraFollow::Instance->ToOpenState(roleTran.get(), targetTran.get(), [this] { Turn(); });
}

void RoleController::Turn() {
  if (!roleTran) return;
  roleTran->SetActive(true);
  if (animManager) animManager->Turn();
  Invoke("ShowShadow", 0.3f);
}

void RoleController::ShowShadow() {
  if (shadowGO) shadowGO->SetActive(true);
}

void RoleController::TurnEnd() {
  if (Ref<GameManager> manager = GameManager::Existing()) manager->ShowStartDialog();
}

void RoleController::Fit() {
  if (animManager) animManager->Fit();
  PlayEffect("FX_Fit_role", 2, node());
}

void RoleController::FitEnd() {
  if (shadowGO) shadowGO->SetActive(false);
  // Only the model goes; this component and its node stay.
  if (roleTran) zenth::Destroy(roleTran.get());
  if (PlayerController::Instance) PlayerController::Instance->MechaDissolve();
}

void ArrowManager::OnLateUpdate(float) {
  if (!PlayerController::Instance) return;
  node()->SetPosition(PlayerController::Instance->node()->Position());
  Node* target = MonsterManager::Instance().GetTarget();
  if (!target || !arrowTran) return;
  targetTran = target;
  // Flat, so that the arrow keeps lying on the floor when the target stands higher.
  Vec3 d = target->Position() - node()->Position();
  d.y = 0;
  // A target straight above or below leaves no flat direction to normalize, so the arrow keeps its
  // last place.
  if (glm::length(d) < 1e-5f) return;
  // With the target at (3, 0, 4) from the player the length is 5, and an r of 0.22 gives (0.132,
  // 0, 0.176).
  const Vec3 along = Normalized(d) * r;
  arrowTran->SetLocalPosition(Vec3(along.x, 0.001f, along.z));
  arrowTran->LookAt(arrowTran->Position() + d);
  // LookAt aims +z at the target; the quarter turn brings the graphic's -x there instead.
  arrowTran->Rotate(Vec3(0, 90, 0));
}

}  // namespace zenth
