#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/battle/level/object_base.h"
#include "game/core/singleton.h"
#include "game/data/ids.h"

// The pieces that lead the player through a level: doors, boxes, the teleport gate, the area models and the
// tutorial's guide points with their arrow line.

namespace zenth {

class BoxCollider;
class CapsuleCollider;
class Material;
class Pool;

/// A door that blocks the way on until an area is cleared without a gate. The kinds differ in their effect.
class DoorBase : public Component {
 public:
  std::string doorPSName;
  /// The visible door; its effect plays under it.
  Ref<Node> hideGO;

  virtual void Init();
  void Hide();

  REFLECT(DoorBase, Component, FIELDS(doorPSName, hideGO));

 private:
  Ref<Node> doorPS;
};

class YellowDoor final : public DoorBase {
 public:
  void Init() override;
  REFLECT(YellowDoor, DoorBase);
};
class BlueDoor final : public DoorBase {
 public:
  void Init() override;
  REFLECT(BlueDoor, DoorBase);
};
class GrayDoor final : public DoorBase {
 public:
  void Init() override;
  REFLECT(GrayDoor, DoorBase);
};
class IceDoor final : public DoorBase {
 public:
  Ref<Node> leftGO, rightGO;
  void Init() override;
  REFLECT(IceDoor, DoorBase, FIELDS(leftGO, rightGO));
};
class FireDoor final : public DoorBase {
 public:
  Ref<Node> leftGO, rightGO;
  void Init() override;
  REFLECT(FireDoor, DoorBase, FIELDS(leftGO, rightGO));
};

/// The doors of the scene, children "cj_door0", "cj_door1"... of "DoorContainer", opened in that order.
class DoorManager final : public MonoSingletonBase<DoorManager> {
 public:
  std::vector<Ref<DoorBase>> doorList;
  int doorIndex = 0;

  /// A missing door or one without a door component is a content error: it is logged and left out.
  void Init() override;
  void OpenDoor();

  REFLECT(DoorManager, Component);
};

/// A breakable box: three hits of any strength break it and give the player a buff.
class BoxBase final : public ObjectBase {
 public:
  bool IsMonsterOrBox() const override { return true; }
  int hitCount = 3;
  int buffId = 0;
  int areaIndex = 0;
  Ref<Node> boxTran;
  Material* boxMaterial = nullptr;
  Ref<BoxCollider> boxCollider;

  void Init() override;
  void SetActive(bool active);
  void ResetStrength();
  void BeAttack(const RealityProperty& rp) override;
  void GamePauseEvent(bool) override {}
  void GameEndEvent() override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void Dead() override;

  REFLECT(BoxBase, ObjectBase, FIELDS(boxTran), METHODS(ResetStrength));
};

/// The boxes of the scene, children of "BoxContainer", with one buff and one area each from the scene's lists.
class BoxManager final : public MonoSingletonBase<BoxManager> {
 public:
  Ref<Node> boxContainer;
  std::vector<int> buffIdList;
  std::vector<int> areaIndexList;
  std::vector<Ref<BoxBase>> boxList;

  /// A box without its two entries is a content error: it is logged and left out.
  void Init() override;
  /// Wakes the boxes of that area and makes them targets.
  void AddBox(int areaIndex);

  REFLECT(BoxManager, Component, FIELDS(buffIdList, areaIndexList));
};

/// The teleport gate: hidden until its area is cleared, then entered by the player to reach the next area. Each gate
/// keeps its own light and effects, so entering it returns those and not a newer gate's.
class Transfer final : public ObjectBase {
 public:
  Ref<Node> lightTran;
  Ref<Node> basePS;
  Ref<Node> topPS;

  void Init() override;
  void SetData(int) override {}
  void BeAttack(const RealityProperty&) override {}
  void GamePauseEvent(bool) override {}
  void GameEndEvent() override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void OnTriggerEnter(Collider& other) override;
  void Recycle();

  REFLECT(Transfer, ObjectBase);
};

/// The light on a gate's base, one template per scene look ("Ice_TransferLight").
class TransferLight final : public Component {
 public:
  Vec3 lightPos{0};
  REFLECT(TransferLight, Component, FIELDS(lightPos));
};

class TransferManager final : public SingletonBase<TransferManager> {
 public:
  Ref<Pool> itemPool;
  /// The latest gate.
  Ref<Node> itemTran;
  LevelSceneType levelSceneType = LevelSceneType::Blue;

  void Init() override;
  /// The gate of an area that has one, hidden and closed.
  void CreateTransfer(Vec3 pos);
  /// Opens the latest gate: the kill target was reached.
  void ShowTransfer();
  /// Returns that gate with its own light and effects.
  void Recycle(Transfer& gate);

 private:
  friend class SingletonBase<TransferManager>;
  TransferManager() = default;
};

/// The area models of the scene, "Area1", "Area2"..., one shown at a time; each gate shows the next.
class ModelManager final : public MonoSingletonBase<ModelManager> {
 public:
  std::vector<Ref<Node>> areaTranList;
  int areaIndex = 0;

  void Init() override;
  void Show();

  REFLECT(ModelManager, Component);
};

/// A guide point of the tutorial: walking into it counts as a kill.
class PointBase final : public ObjectBase {
 public:
  void Init() override;
  void SetData(int) override {}
  void BeAttack(const RealityProperty&) override {}
  void GamePauseEvent(bool) override {}
  void GameEndEvent() override {}
  void OnUpdate(float) override {}
  void OnLateUpdate(float) override {}
  void OnFixedUpdate(float) override {}
  void OnTriggerEnter(Collider& other) override;

  REFLECT(PointBase, ObjectBase);
};

/// How many of the seven arrow segments show at a distance from the guide point.
int ArrowSegmentCount(float distance, float lineDistance);

/// The dotted arrow from the player to the current guide point, in the first tutorial level only.
class ArrowLineManager final : public MonoSingletonBase<ArrowLineManager> {
 public:
  static constexpr int tutorialLevelId = 1111;
  static constexpr int kSegments = 7;
  bool isShow = false;
  Ref<Node> pointTran;
  Ref<Pool> itemPool;
  std::vector<Ref<Node>> arrowLineTranList;
  float lineDistance = 0.2f;

  void Init() override;
  void Show(Node* point);
  void Recycle();
  void SetArrowLine(float distance);
  /// Not stopped by the pause.
  void Update() override;

  REFLECT(ArrowLineManager, Component, FIELDS(lineDistance));

 private:
  bool InTutorial() const;
};

}  // namespace zenth
