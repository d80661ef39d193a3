/*
 * Parses the argument text of each trigger type into a parameter record and raises the matching
 * event when the trigger fires. SkillTriggerManager makes a trigger by name and calls Init, which
 * creates the record that Execute relies on. Clones share that record, so five of the types refill
 * one common record at each firing, while SkillObjTrigger sends a fresh copy.
 */
#include "game/battle/skills/skill_trigger.h"

#include <stdexcept>
#include <vector>

#include "engine/base/strings.h"
#include "game/battle/actors/actor_scriptable_data.h"
#include "game/battle/skills/skill_event.h"

namespace zenth {

// The countdowns and the node and object references are left out, so a copy starts with their
// defaults. A new request field has to be added to this list by hand, or copies lose it.
SkillObjTriggerParam::SkillObjTriggerParam(const SkillObjTriggerParam& p)
    : SkillCore::SkillTriggerBaseParam(p),
      skillobjName(p.skillobjName),
      psName(p.psName),
      objIndex(p.objIndex),
      recycleTime(p.recycleTime),
      delayTime(p.delayTime),
      m_pos(p.m_pos),
      m_scale(p.m_scale),
      m_rotate(p.m_rotate) {}

namespace SkillCore {
namespace {

/// The argument texts; fewer than `needed` is an error of the script.
std::vector<std::string> Arguments(std::string_view args, size_t needed, std::string_view type) {
  std::vector<std::string> pieces;
  for (std::string_view piece : Split(args, ',')) pieces.emplace_back(piece);
  // Only too few arguments are an error: "0.5,Boom" gives two pieces and fails where four are
  // needed, while surplus pieces are left to the caller.
  if (pieces.size() < needed) {
    throw std::invalid_argument(fmt::format("{} needs {} arguments: ({})", type, needed, args));
  }
  return pieces;
}

// Text that does not parse counts as 0; as a start time, that makes the trigger due as soon as its
// unit begins.
float Number(const std::string& text) { return ParseNumber<float>(text).value_or(0.f); }

// Writes the caster and configuration into the record shared by all clones and passes a non-owning
// pointer. The next firing of any clone overwrites both fields, so a handler that needs them later
// has to copy them.
template <class P>
void Raise(std::string_view id, std::shared_ptr<P>& param, SkillTriggerBaseParam& data) {
  param->m_ActorMarkID = data.m_ActorMarkID;
  param->skillConfigData = data.skillConfigData;
  SkillEventDispatcher::Get().TriggerEvent<P*>(id, param.get());
}

}  // namespace

void PlayAnimationTrigger::Init(std::string_view args) {
  const auto a = Arguments(args, 2, "PlayAnimation");
  m_StartTime = Number(a[0]);
  param = std::make_shared<PlayAnimationTriggerParam>();
  param->animationName = a[1];
}

bool PlayAnimationTrigger::Execute(SkillTriggerBaseParam& data, float) {
  Raise(SkillEventID::PlayAnimation, param, data);
  // Assigns the flag and returns it; UpdateTriggers reads the flag, not the result, to avoid
  // firing twice.
  return m_IsExecuted = true;
}

// Takes start time, effect name, parent name and recycle time, as in "0.2,Boom,World,1.5"; the
// parent name "World" makes IsWorldPS true.
void ParticleSystemTrigger::Init(std::string_view args) {
  const auto a = Arguments(args, 4, "ParticleSystem");
  m_StartTime = Number(a[0]);
  param = std::make_shared<ParticleSystemTriggerParam>();
  param->psName = a[1];
  param->psParentName = a[2];
  param->recycleTime = Number(a[3]);
}

bool ParticleSystemTrigger::Execute(SkillTriggerBaseParam& data, float) {
  Raise(SkillEventID::ParticleSystem, param, data);
  return m_IsExecuted = true;
}

void RecycleParticleSystemTrigger::Init(std::string_view args) {
  const auto a = Arguments(args, 2, "RecycleParticleSystem");
  m_StartTime = Number(a[0]);
  param = std::make_shared<RecycleParticleSystemTriggerParam>();
  param->psName = a[1];
}

bool RecycleParticleSystemTrigger::Execute(SkillTriggerBaseParam& data, float) {
  Raise(SkillEventID::RecycleParticleSystem, param, data);
  return m_IsExecuted = true;
}

void SkillObjTrigger::Init(std::string_view args) {
  const auto a = Arguments(args, 3, "SkillObj");
  m_StartTime = Number(a[0]);
  param = std::make_shared<SkillObjTriggerParam>(a[1]);
  param->psName = a[2];
  // The index is optional; it is 0 when missing or not a number.
  if (a.size() > 3) param->objIndex = ParseNumber<int>(a[3]).value_or(0);
}

bool SkillObjTrigger::Execute(SkillTriggerBaseParam& data, float) {
  // The mark goes into the shared record first so that the copy on the next line carries it; the
  // configuration is set on the copy alone.
  param->m_ActorMarkID = data.m_ActorMarkID;
  auto release = std::make_shared<SkillObjTriggerParam>(*param);
  release->skillConfigData = data.skillConfigData;
  release->delayTime = 0;
  // The bake makes sure every scripted skill has a configuration; without one the parsed recycle time stays.
  if (data.skillConfigData) release->recycleTime = data.skillConfigData->skillRecycleTime;
  // The event carries the shared_ptr itself, so a receiver can keep the record alive after this
  // call returns.
  SkillEventDispatcher::Get().TriggerEvent<std::shared_ptr<SkillObjTriggerParam>>(SkillEventID::SkillObj, release);
  return m_IsExecuted = true;
}

void CameraTrigger::Init(std::string_view args) {
  const auto a = Arguments(args, 2, "Camera");
  m_StartTime = Number(a[0]);
  param = std::make_shared<CameraTriggerParam>();
  param->cameraHandleName = a[1];
  // Without the optional arguments the record's defaults stay: 0.3 for the time and true for slow
  // time.
  if (a.size() > 2) param->cameraTime = Number(a[2]);
  if (a.size() > 3) {
    std::string word = a[3];
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "TRUE" and "True" count as true; any other word turns slow time off.
    param->slowTime = word == "true";
  }
}

bool CameraTrigger::Execute(SkillTriggerBaseParam& data, float) {
  Raise(SkillEventID::Camera, param, data);
  return m_IsExecuted = true;
}

void SkillSoundTrigger::Init(std::string_view args) {
  const auto a = Arguments(args, 2, "Sound");
  m_StartTime = Number(a[0]);
  param = std::make_shared<SkillSoundTriggerParam>();
  param->soundName = a[1];
}

bool SkillSoundTrigger::Execute(SkillTriggerBaseParam& data, float) {
  Raise(SkillEventID::SkillSound, param, data);
  return m_IsExecuted = true;
}

SkillTriggerManager& SkillTriggerManager::Instance() {
  static SkillTriggerManager manager;
  return manager;
}

SkillTriggerManager::Factory SkillTriggerManager::GetTriggerFactory(std::string_view type) const {
  // The map's transparent comparator lets a string_view be looked up without building a
  // std::string.
  auto found = m_Factories.find(type);
  return found == m_Factories.end() ? nullptr : found->second;
}

// An unknown name gives null, while bad arguments throw out of Init; ParseScript turns both into
// an error that names the script line.
std::unique_ptr<ISkillTrigger> SkillTriggerManager::CreateTrigger(std::string_view type, std::string_view args) const {
  Factory factory = GetTriggerFactory(type);
  if (!factory) return nullptr;
  std::unique_ptr<ISkillTrigger> trigger = factory();
  trigger->Init(args);
  return trigger;
}

}  // namespace SkillCore
}  // namespace zenth
