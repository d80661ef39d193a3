#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/singleton.h"
#include "game/data/mecha_total_property.h"

namespace zenth {

class Pool;

/// One shot of a monster.
struct BulletParam {
  /// The bullet's template in "ItemPool".
  std::string bulletName;
  Vec3 position{0};
  Vec3 direction{0, 0, 1};
  /// The shooter's stats.
  MechaTotalProperty damage;
  float speed = 0;
};

/// A monster's bullet: it flies straight along its facing until it touches the player or a wall; it has no time
/// limit, so walls must be closed. While the battle is paused it hangs; once the battle is over it still flies but
/// hurts nobody.
class BulletBase : public Component {
 public:
  float speed = 0;
  MechaTotalProperty damage;
  /// The flight effect, named by the kind.
  Ref<Node> bulletPS;

  virtual void Init(const BulletParam& param);
  virtual void Recycle();
  /// The effect that flies with the bullet.
  virtual const char* FlightEffect() const = 0;

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  REFLECT(BulletBase, Component, FIELDS(speed));

 private:
  /// From `Init` to `Recycle`: a second body touched in the same physics step finds the bullet gone.
  bool flying = false;
};

class BallBullet final : public BulletBase {
 public:
  const char* FlightEffect() const override { return "FX_SiJiaoXiaoGuai_ZiDan"; }
  REFLECT(BallBullet, BulletBase);
};

class LightBullet final : public BulletBase {
 public:
  const char* FlightEffect() const override { return "FX_monster01_ZiDan"; }
  REFLECT(LightBullet, BulletBase);
};

class LineBullet final : public BulletBase {
 public:
  const char* FlightEffect() const override { return "FX_monster08_Attack_ZiDan"; }
  REFLECT(LineBullet, BulletBase);
};

/// Whether a bullet that touches the player hurts: not once the fight is over, so a shot still in flight after the
/// boss's death cannot lose a battle that was won.
bool BulletHurts(bool isGameEnd);

/// Fires monster bullets from the spawn pool "ItemPool".
class BulletManager final : public MonoSingletonBase<BulletManager> {
 public:
  Ref<Pool> itemPool;

  void Init() override;
  /// Null when the pool has no such bullet.
  BulletBase* Create(const BulletParam& param);

  REFLECT(BulletManager, Component);
};

}  // namespace zenth
