#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace zenth {

struct SkillConfigData;
class Node;
class SkillObjBase;

namespace SkillCore {

/// What every trigger gets when it fires: the caster and the running skill's configuration.
struct SkillTriggerBaseParam {
  virtual ~SkillTriggerBaseParam() = default;
  std::string m_ActorMarkID;
  /// None when the skill has no configuration record.
  const SkillConfigData* skillConfigData = nullptr;
};

struct PlayAnimationTriggerParam : SkillTriggerBaseParam {
  std::string animationName;
};

struct ParticleSystemTriggerParam : SkillTriggerBaseParam {
  std::string psName;
  std::string psParentName;
  float recycleTime = -1;
  bool IsWorldPS() const { return psParentName == "World"; }
};

struct RecycleParticleSystemTriggerParam : SkillTriggerBaseParam {
  std::string psName;
};

struct CameraTriggerParam : SkillTriggerBaseParam {
  std::string cameraHandleName;
  float cameraTime = 0.3f;
  bool slowTime = true;
};

struct SkillSoundTriggerParam : SkillTriggerBaseParam {
  std::string soundName;
};

}  // namespace SkillCore

/// The request for one skill object and, once released, its live record.
struct SkillObjTriggerParam : SkillCore::SkillTriggerBaseParam {
  SkillObjTriggerParam() = default;
  explicit SkillObjTriggerParam(std::string name) : skillobjName(std::move(name)) {}
  SkillObjTriggerParam(std::string name, float recycletime, float delaytime, Vec3 pos, Vec3 scale, Vec3 rotate)
      : skillobjName(std::move(name)),
        recycleTime(recycletime),
        delayTime(delaytime),
        m_pos(pos),
        m_scale(scale),
        m_rotate(rotate) {}
  /// Copies the request, not the live part.
  SkillObjTriggerParam(const SkillObjTriggerParam& p);
  SkillObjTriggerParam& operator=(const SkillObjTriggerParam&) = delete;

  std::string skillobjName;
  std::string psName;
  int objIndex = 0;
  float recycleTime = 1;
  float delayTime = 0;
  Vec3 m_pos{0};
  Vec3 m_scale{1};
  Vec3 m_rotate{0};
  float recycleCountTime = -1;
  float delayCountTime = 0;
  Ref<Node> psTrans;
  Ref<SkillObjBase> skillobj;
};

namespace SkillCore {

/// One timed step of a skill script. Firing it raises its event on the skill event bus.
class ISkillTrigger {
 public:
  virtual ~ISkillTrigger() = default;
  /// Reads the argument text; throws `std::invalid_argument` when arguments are missing.
  virtual void Init(std::string_view args) = 0;
  virtual void Reset() { m_IsExecuted = false; }
  /// Shares the parameter record with this one.
  virtual std::unique_ptr<ISkillTrigger> Clone() const = 0;
  virtual bool Execute(SkillTriggerBaseParam& data, float curTime) = 0;
  float GetStartTime() const { return m_StartTime; }
  bool IsExecuted() const { return m_IsExecuted; }
  /// No trigger fills its type name, so this is empty.
  const std::string& GetTypeName() const { return m_TypeName; }

 protected:
  float m_StartTime = 0;
  bool m_IsExecuted = false;
  std::string m_TypeName;
};

/// A trigger whose arguments fill a parameter record of type P, which it hands to the event bus when it fires.
template <class P>
class ParamTrigger : public ISkillTrigger {
 public:
  std::shared_ptr<P> param;
};

class PlayAnimationTrigger final : public ParamTrigger<PlayAnimationTriggerParam> {
 public:
  void Init(std::string_view args) override;
  std::unique_ptr<ISkillTrigger> Clone() const override { return std::make_unique<PlayAnimationTrigger>(*this); }
  bool Execute(SkillTriggerBaseParam& data, float curTime) override;
};

class ParticleSystemTrigger final : public ParamTrigger<ParticleSystemTriggerParam> {
 public:
  void Init(std::string_view args) override;
  std::unique_ptr<ISkillTrigger> Clone() const override { return std::make_unique<ParticleSystemTrigger>(*this); }
  bool Execute(SkillTriggerBaseParam& data, float curTime) override;
};

class RecycleParticleSystemTrigger final : public ParamTrigger<RecycleParticleSystemTriggerParam> {
 public:
  void Init(std::string_view args) override;
  std::unique_ptr<ISkillTrigger> Clone() const override {
    return std::make_unique<RecycleParticleSystemTrigger>(*this);
  }
  bool Execute(SkillTriggerBaseParam& data, float curTime) override;
};

class SkillObjTrigger final : public ParamTrigger<SkillObjTriggerParam> {
 public:
  void Init(std::string_view args) override;
  std::unique_ptr<ISkillTrigger> Clone() const override { return std::make_unique<SkillObjTrigger>(*this); }
  /// Each run releases its own object with its own record.
  bool Execute(SkillTriggerBaseParam& data, float curTime) override;
};

class CameraTrigger final : public ParamTrigger<CameraTriggerParam> {
 public:
  void Init(std::string_view args) override;
  std::unique_ptr<ISkillTrigger> Clone() const override { return std::make_unique<CameraTrigger>(*this); }
  bool Execute(SkillTriggerBaseParam& data, float curTime) override;
};

class SkillSoundTrigger final : public ParamTrigger<SkillSoundTriggerParam> {
 public:
  void Init(std::string_view args) override;
  std::unique_ptr<ISkillTrigger> Clone() const override { return std::make_unique<SkillSoundTrigger>(*this); }
  bool Execute(SkillTriggerBaseParam& data, float curTime) override;
};

/// Makes triggers by their script names.
class SkillTriggerManager {
 public:
  using Factory = std::unique_ptr<ISkillTrigger> (*)();
  static SkillTriggerManager& Instance();
  void Clear() { m_Factories.clear(); }
  /// The first registration of a name wins.
  void RegisterTriggerFactory(std::string name, Factory factory) { m_Factories.emplace(std::move(name), factory); }
  template <class T>
  void Register(std::string name) {
    RegisterTriggerFactory(std::move(name), []() -> std::unique_ptr<ISkillTrigger> { return std::make_unique<T>(); });
  }
  Factory GetTriggerFactory(std::string_view type) const;
  /// None for a name without a factory.
  std::unique_ptr<ISkillTrigger> CreateTrigger(std::string_view type, std::string_view args) const;

 private:
  std::map<std::string, Factory, std::less<>> m_Factories;
};

}  // namespace SkillCore
}  // namespace zenth
