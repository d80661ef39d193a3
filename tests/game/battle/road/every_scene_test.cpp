#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/actor_manager.h"
#include "game/battle/actors/controller_base.h"
#include "game/battle/actors/player_controller.h"
#include "game/battle/level/game_data.h"
#include "game/battle/level/game_manager.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/level/monster_item.h"
#include "game/battle/level/monster_manager.h"
#include "tests/game/battle/road/battle_start.h"
#include "tests/game/data/profile_fixture.h"

namespace zenth {
namespace {

/// The six mechas a player can own, in the order the bot takes them.
constexpr int kMechas[] = {1, 2, 4, 5, 7, 8};

/// Every baked scene that a player fights through: the story chapters, the daily instances and the boss challenges
/// (the arena's scene is fought against another player's mecha).
std::vector<int> FightScenes() {
  std::vector<int> ids;
  for (const std::string& path : Assets::List("Scenes", ".xml")) {
    const std::string name = Path(path).filename().string();
    if (name.size() != 9 || !name.starts_with("Scene") || !std::isdigit(static_cast<unsigned char>(name[5]))) continue;
    const int id = std::stoi(name.substr(5));
    if (id / 1000 >= 1 && id / 1000 <= 3) ids.push_back(id);
  }
  return ids;
}

int CountNodes(const Node* node) {
  int count = 1;
  for (int i = 0; i < node->ChildCount(); ++i) count += CountNodes(node->Child(i));
  return count;
}

/// What must not grow from one level to the next: every node alive, and what the pools hold.
struct Footprint {
  int nodes = 0;
  int spawned = 0;
  int kept = 0;
};

Footprint Measure(Runtime& runtime) {
  Footprint footprint;
  for (Node* root : {runtime.ActiveScene().root(), runtime.KeptRoot()}) {
    footprint.nodes += CountNodes(root);
    for (Pool* pool : root->GetComponentsInChildren<Pool>(true)) {
      footprint.spawned += pool->SpawnedCount();
      footprint.kept += pool->KeptCount();
    }
  }
  return footprint;
}

/// Each fighting scene loaded as the menu loads it, with the player's choice of mecha, and played headless.
class EverySceneTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Templates::Reload();
    if (!Templates::Exists("Scenes/Scene1111")) GTEST_SKIP() << "the levels are not baked";
    runtime = std::make_unique<Runtime>();
    for (int mecha : kMechas) player().UnLockMecha(mecha);
  }
  void TearDown() override {
    runtime.reset();
    ProfileTest::TearDown();
  }

  /// Loads a scene by its full level id and plays its opening; false if play never began.
  bool Enter(int levelId, int mecha) {
    player().SetCurLevelType(levelId / 1000);
    player().SetCurDifficulty(levelId / 100 % 10);
    player().SetCurChapterId(levelId / 10 % 10);
    player().SetCurLevelId(levelId % 10);
    player().SetCurrentMechaID(mecha);
    // The first level's tutorial is played by its own tests.
    player().GuideData().firstBattleGuide = true;
    Scenes::Load(fmt::format("Scene{}", levelId));
    runtime->Frame(1.0 / 30, false);
    if (!testing_support::StartBattle(*runtime) || !PlayerController::Instance) return false;
    // No loading face was shown; its going, once a challenge's boss is there, is what starts that boss.
    for (int frame = 0; frame < 60 && player().GetLevelType() == LevelType::Challenge && !Node::FindGlobal("Boss");
         ++frame) {
      runtime->Frame(1.0 / 30, false);
    }
    if (Ref<GameManager> manager = GameManager::Existing()) manager->LoadingPanelHide();
    return true;
  }

  /// The footprint a second into the level, when its first wave is out however long the panels took to load.
  Footprint Settled() {
    for (int frame = 0; frame < 30; ++frame) runtime->Frame(1.0 / 30, false);
    return Measure(*runtime);
  }

  static void WalkTo(PlayerController& mecha, Vec3 point) {
    const Vec3 to = point - mecha.node()->Position();
    const float step = std::min(glm::length(to), 0.05f);
    if (step > 1e-4f) mecha.node()->SetPosition(mecha.node()->Position() + Normalized(to) * step);
  }

  /// Plays until the battle has been decided or `seconds` have passed; false when nothing moved on for `stall` seconds
  /// (no kill, no new area, no new wave).
  bool Play(const std::function<void(PlayerController&)>& act, double seconds, double stall) {
    const GameData& data = GameData::Instance();
    const LevelManager& level = LevelManager::Instance();
    auto progress = [&] { return std::tuple(level.areaIndex, data.MonsterCount(), data.AreaMonsterCount()); };
    auto last = progress();
    int still = 0;
    for (int frame = 0; frame < seconds * 30 && !data.IsGameEnd(); ++frame) {
      if (PlayerController::Instance && PlayerController::Instance->isActive) act(*PlayerController::Instance);
      runtime->Frame(1.0 / 30, false);
      if (progress() != last) {
        last = progress();
        still = 0;
      } else if (++still > stall * 30) {
        return false;
      }
    }
    return true;
  }

  /// Strong enough to win by the basic attack alone; it walks into guide points, which want to be stood on.
  void Fight(PlayerController& mecha) {
    ActorManager& actors = ActorManager::Instance();
    Node* target = MonsterManager::Instance().GetNearestMonster();
    if (target && target->tag == "PointArrow") {
      WalkTo(mecha, target->Position());
    } else if (actors.PeekInputType(mecha.actorMarkID) == InputType::Null) {
      actors.EnqueueInputType(mecha.actorMarkID, InputType::Attack);
    }
  }

  std::string Where() const {
    const LevelManager& level = LevelManager::Instance();
    const GameData& data = GameData::Instance();
    std::string text = fmt::format("area {} of {}, {} live, {} killed in the area; targets:", level.areaIndex,
                                   level.areaCount, data.MonsterCount(), data.AreaMonsterCount());
    for (const auto& target : MonsterManager::Instance().monsterList) {
      if (!target) continue;
      const Vec3 at = target->Position();
      text += fmt::format(" {}({:.1f} {:.1f} {:.1f})", target->name, at.x, at.y, at.z);
      if (const ControllerBase* mecha = target->GetComponent<ControllerBase>())
        text += fmt::format("[hp {} active {} invincible {} state {}]", mecha->hp, mecha->isActive, mecha->isInvincible,
                            EnumName(mecha->curStateType));
      if (const MonsterItem* monster = target->GetComponent<MonsterItem>())
        text += fmt::format("[hp {} active {} state {} attacking {}]", monster->hp, monster->isActive,
                            EnumName(monster->curStateType), monster->isAttacking);
    }
    if (PlayerController::Instance) {
      const Vec3 at = PlayerController::Instance->node()->Position();
      text += fmt::format("; player at ({:.1f} {:.1f} {:.1f}) hp {}", at.x, at.y, at.z, PlayerController::Instance->hp);
    }
    return text;
  }

  std::unique_ptr<Runtime> runtime;
};

TEST_F(EverySceneTest, AStrongPlayerWinsEverySceneAndNothingGrows) {
  std::vector<int> scenes = FightScenes();
  ASSERT_EQ(scenes.size(), 64u);
  std::optional<Footprint> first;
  Footprint opening;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const int id = scenes[i];
    const int mecha = kMechas[i % std::size(kMechas)];
    SCOPED_TRACE(fmt::format("Scene{} with mecha {}", id, mecha));
    if (!Enter(id, mecha)) {
      ADD_FAILURE() << "play never began";
      continue;
    }
    if (i == 0) opening = Settled();
    PlayerController& self = *PlayerController::Instance;
    self.objectData.Hp = self.hp = 1e7f;
    self.objectData.Atk *= 50;
    self.objectData.HitRate = 10000;
    const bool moving = Play([this](PlayerController& m) { Fight(m); }, 600, 60);
    EXPECT_TRUE(moving) << "stalled: " << Where();
    // The end of the battle plays out: the closing dialogue and the result.
    for (int frame = 0; frame < 90; ++frame) runtime->Frame(1.0 / 30, false);
    testing_support::ReadDialogue(*runtime);
    const GameData& data = GameData::Instance();
    const LevelManager& level = LevelManager::Instance();
    EXPECT_EQ(level.areaIndex, level.areaCount) << "every area opened: " << Where();
    EXPECT_TRUE(data.IsGameEnd() && !data.IsDead()) << "won: " << Where();
    // The battle's own scene goes with the next load; what stays behind is measured without it.
    runtime->ReplaceScene(std::make_unique<Scene>("Between"));
    runtime->Frame(1.0 / 30, false);
    const Footprint now = Measure(*runtime);
    if (!first) first = now;
    EXPECT_EQ(now.nodes, first->nodes) << "nodes left behind";
    EXPECT_EQ(now.spawned, first->spawned) << "pooled objects left out";
    EXPECT_EQ(now.kept, first->kept) << "pools grown";
  }
  // The first level once more, after all the others: it opens as it did the first time.
  ASSERT_TRUE(Enter(scenes[0], kMechas[0]));
  const Footprint again = Settled();
  // The first opening may make a few things that later ones find made (the fusion's hero is one).
  EXPECT_LE(again.nodes, opening.nodes) << "nodes at the start of the first level";
  EXPECT_LE(again.spawned, opening.spawned) << "pooled objects out at its start";
  EXPECT_EQ(again.kept, opening.kept) << "pooled objects kept at its start";
}

TEST_F(EverySceneTest, APlayerWhoDoesNothingLoses) {
  // A story level with melee and ranged monsters, an instance and a boss challenge; the player walks only into the
  // guide points, which want to be stood on, and otherwise stands where the area starts.
  for (int id : {1112, 2021, 3001}) {
    SCOPED_TRACE(fmt::format("Scene{}", id));
    ASSERT_TRUE(Enter(id, 1)) << "play began";
    Play(
        [](PlayerController& mecha) {
          Node* target = MonsterManager::Instance().GetNearestMonster();
          if (target && target->tag == "PointArrow") WalkTo(mecha, target->Position());
        },
        300, 300);
    EXPECT_TRUE(GameData::Instance().IsGameEnd() && GameData::Instance().IsDead()) << Where();
  }
}

}  // namespace
}  // namespace zenth
