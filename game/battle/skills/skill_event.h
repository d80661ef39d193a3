#pragma once

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/battle/skills/skill_trigger.h"

namespace zenth {

/// The ids of the events that skill triggers raise.
struct SkillEventID {
  static constexpr std::string_view PlayAnimation = "1";
  static constexpr std::string_view ParticleSystem = "2";
  static constexpr std::string_view RecycleParticleSystem = "3";
  static constexpr std::string_view SkillObj = "4";
  static constexpr std::string_view Camera = "5";
  static constexpr std::string_view SkillSound = "6";
};

/// Routes an event id to its callbacks. All callbacks of one id take the same arguments; a mismatch is refused when
/// adding and skipped, with an error line, when raising. One callback's error does not stop the others.
class SkillEventController {
 public:
  template <class... A>
  using Callback = void (*)(A...);

  void Clear() { router.clear(); }

  /// Throws `std::logic_error` when the id holds callbacks of other arguments. Adding twice runs twice.
  template <class... A>
  void AddEventListener(std::string_view eventType, Callback<A...> handler) {
    Entry& entry = router[std::string(eventType)];
    const std::type_info* type = &typeid(Callback<A...>);
    if (!entry.callbacks.empty() && *entry.type != *type) {
      throw std::logic_error(fmt::format("Try to add not correct event {}. Current type is {}, adding type is {}.",
                                         eventType, TypeName(*entry.type), TypeName(*type)));
    }
    entry.type = type;
    entry.callbacks.push_back(reinterpret_cast<Generic>(handler));
  }

  template <class... A>
  void RemoveEventListener(std::string_view eventType, Callback<A...> handler) {
    auto found = router.find(eventType);
    if (found == router.end()) return;
    const std::type_info* type = &typeid(Callback<A...>);
    if (!found->second.callbacks.empty() && *found->second.type != *type) {
      throw std::logic_error(fmt::format("Remove listener {}\" failed, Current type is {}, adding type is {}.",
                                         eventType, TypeName(*found->second.type), TypeName(*type)));
    }
    auto& list = found->second.callbacks;
    for (auto it = list.end(); it != list.begin();) {
      --it;
      if (*it == reinterpret_cast<Generic>(handler)) {
        list.erase(it);
        break;
      }
    }
    if (list.empty()) router.erase(found);
  }

  template <class... A>
  void TriggerEvent(std::string_view eventType, A... args) {
    auto found = router.find(eventType);
    if (found == router.end()) return;
    const Entry snapshot = found->second;
    for (Generic callback : snapshot.callbacks) {
      if (*snapshot.type != typeid(Callback<A...>)) {
        Log::Error("TriggerEvent {} error: types of parameters are not match.", eventType);
        continue;
      }
      try {
        reinterpret_cast<Callback<A...>>(callback)(args...);
      } catch (const std::exception& error) {
        Log::Error("{}", error.what());
      }
    }
  }

  bool Has(std::string_view eventType) const { return router.contains(eventType); }

 private:
  using Generic = void (*)();
  struct Entry {
    const std::type_info* type = &typeid(void);
    std::vector<Generic> callbacks;
  };
  std::map<std::string, Entry, std::less<>> router;

  static std::string TypeName(const std::type_info& type);
};

/// The one event bus of the skills.
class SkillEventDispatcher {
 public:
  static SkillEventController& Get() {
    static SkillEventController controller;
    return controller;
  }
};

/// The six handlers that do what skill triggers ask: animations, effects, skill objects, camera moves and sounds.
class SkillEventHandler {
 public:
  /// Empties the bus and subscribes the six handlers again.
  static void Init();

  static void PlayAnimationHandler(SkillCore::PlayAnimationTriggerParam* param);
  static void ParticleSystemHandler(SkillCore::ParticleSystemTriggerParam* param);
  static void RecycleParticleSystemHandler(SkillCore::RecycleParticleSystemTriggerParam* param);
  static void SkillObjHandler(std::shared_ptr<SkillObjTriggerParam> param);
  static void CameraHandler(SkillCore::CameraTriggerParam* param);
  static void SkillSoundHandler(SkillCore::SkillSoundTriggerParam* param);
};

}  // namespace zenth
