/*
 * Loads every .glb model below the Mecha, Character and Monster folders and checks that it carries
 * the clips, animation events and nodes that the game needs. ClipsOf reduces a model to its clips
 * by name, and CheckClip holds one of them against one Needed entry. After the table for its
 * folder, a monster is checked for its effect anchors and attack, and a mecha for its hands, five
 * skills and star parts. Faults are logged and the run goes on to the next figure.
 */
#include <tiny_gltf.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "tools/bake/checks/check.h"

namespace zenth::bake {
namespace {

/// A clip the game's animator needs, and the events without which its state never ends.
struct Needed {
  // A borrowed pointer, as are the events: whoever builds a Needed from a temporary string must
  // use it up within the same expression.
  const char* clip;
  std::vector<const char*> events;
  // Compared both ways, so a one-shot clip that loops is as much a fault as a loop that does not.
  bool loops = false;
};

const std::vector<Needed> kMecha = {
    {"idle", {}, true},
    {"move", {}, true},
    {"attack1", {"AttackOneCB", "AttackOneEndCB"}},
    {"attack2", {"AttackTwoCB", "AttackTwoEndCB"}},
    {"attack3", {"AttackThreeCB", "AttackThreeEndCB"}},
    {"dodge_before", {"DodgeBeforeEndCB"}},
    {"dodge_after", {"DodgeAfterEndCB"}},
    {"hurt", {"RigidityEnd"}},
    {"down", {"HitDownEnd"}},
    {"dizzy", {}, true},
    {"dead", {"DeadEnd"}},
    {"fit", {}},
    {"show", {}},
    {"show_boss", {}},
    {"turn", {"TurnEndCB"}},
    {"inactive", {}, true},
};

const std::vector<Needed> kHero = {
    {"idle", {}, true}, {"turn", {"TurnEndCB"}}, {"fit", {"FitEndCB"}}, {"show", {}}, {"get", {}}, {"win", {}},
};

const std::vector<Needed> kMonster = {
    {"show", {"ShowEndCB"}},  {"idle", {}, true},  {"move", {}, true},      {"hurt", {"RigidityEnd"}},
    {"down", {"HitDownEnd"}}, {"dizzy", {}, true}, {"dead", {"DeadEndCB"}},
};

// Resolves the running program through Linux's /proc, so the folder is found beside the executable
// whatever the working directory is.
Path AssetsFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"; }

struct Clip {
  float length = 0;
  bool loops = false;
  // A multimap, so that an event raised twice stays visible as two entries.
  std::multimap<std::string, float> events;
};

std::map<std::string, Clip> ClipsOf(const tinygltf::Model& model) {
  std::map<std::string, Clip> clips;
  for (const tinygltf::Animation& animation : model.animations) {
    // Animations that share a name fall into one entry: their events add up, the longest length
    // stays and the last loop flag wins.
    Clip& clip = clips[animation.name];
    for (const tinygltf::AnimationSampler& sampler : animation.samplers) {
      const tinygltf::Accessor& input = model.accessors[sampler.input];
      // The input of a glTF sampler holds its key times, so its maximum is the time of the last
      // key, and the largest over all samplers is the clip's length.
      if (!input.maxValues.empty()) clip.length = std::max(clip.length, float(input.maxValues[0]));
    }
    const tinygltf::Value& loop = animation.extras.Get("loop");
    // A loop flag that is absent or not a boolean counts as not looping.
    clip.loops = loop.IsBool() && loop.Get<bool>();
    const tinygltf::Value& events = animation.extras.Get("events");
    for (size_t i = 0; events.IsArray() && i < events.ArrayLen(); ++i) {
      const tinygltf::Value& event = events.Get(int(i));
      clip.events.emplace(event.Get("function").Get<std::string>(), float(event.Get("time").GetNumberAsDouble()));
    }
  }
  return clips;
}

void CheckClip(const std::string& where, const std::map<std::string, Clip>& clips, const Needed& needed) {
  const auto found = clips.find(needed.clip);
  if (found == clips.end()) return Log::Fault(where, fmt::format("has no clip \"{}\"", needed.clip));
  const Clip& clip = found->second;
  if (clip.loops != needed.loops)
    Log::Fault(where, fmt::format("clip \"{}\" should {}loop", needed.clip, needed.loops ? "" : "not "));
  for (const char* event : needed.events) {
    const auto [first, last] = clip.events.equal_range(event);
    // Zero and two or more are both faults, and only with exactly one is `first` read below. End
    // events get a tolerance of 0.05: in a clip of length 1.2, one at 1.18 passes and one at 1.10
    // is too early.
    if (std::distance(first, last) != 1)
      Log::Fault(where, fmt::format("clip \"{}\" must raise {} once", needed.clip, event));
    // The state that an end event closes must not be cut short or left hanging.
    else if (std::string_view(event).find("End") != std::string_view::npos && first->second < clip.length - 0.05f)
      Log::Fault(where, fmt::format("clip \"{}\" raises {} before its end", needed.clip, event));
  }
}

void CheckFigures() {
  const Path assets = AssetsFolder();
  // The first of each pair is both the directory to search and the key that selects the extra
  // tests further down.
  for (const auto& [folder, needs] :
       {std::pair{"Mecha", &kMecha}, std::pair{"Character", &kHero}, std::pair{"Monster", &kMonster}}) {
    for (const Path& file : FilesBelow(assets / folder, ".glb")) {
      const std::string where = (Path(folder) / file.filename()).string();
      tinygltf::TinyGLTF loader;
      tinygltf::Model model;
      std::string error, warning;
      if (!loader.LoadBinaryFromFile(&model, &error, &warning, file.string())) {
        Log::Fault(where, "does not load: " + error);
        continue;
      }
      const std::map<std::string, Clip> clips = ClipsOf(model);
      for (const Needed& needed : *needs) CheckClip(where, clips, needed);
      std::set<std::string> nodes;
      for (const tinygltf::Node& node : model.nodes) nodes.insert(node.name);
      // The folder is a plain character pointer here, so one side is made a string to compare text
      // and not addresses.
      if (folder == std::string("Monster")) {
        for (const char* anchor : {"hit_effect", "xuanyun"})
          if (!nodes.contains(anchor)) Log::Fault(where, fmt::format("has no node {} to hang effects on", anchor));
        // An attack ends by its event, unless it is a volley that runs as long as the game holds it.
        const auto attack = clips.find("attack");
        if (attack == clips.end())
          Log::Fault(where, "has no clip \"attack\"");
        else if (!attack->second.loops)
          CheckClip(where, clips, {"attack", {"AttackEndCB"}});
        continue;
      }
      if (folder != std::string("Mecha")) continue;
      for (const char* hand : {"Bip001_L_Hand", "Bip001_R_Hand"})
        if (!nodes.contains(hand)) Log::Fault(where, fmt::format("has no node {} to hang effects on", hand));
      // A skill ends by itself, or holds until the game calls for its finish.
      for (int skill = 1; skill <= 5; ++skill) {
        const std::string name = fmt::format("skill{}", skill);
        const std::string end = fmt::format("Skill{}EndCB", skill);
        // The presence of a hold clip decides the pattern. With skill2_hold, skill2 needs no
        // event, the hold must loop and skill2_next must raise Skill2EndCB; without it, skill2
        // raises that event itself.
        if (clips.contains(name + "_hold")) {
          CheckClip(where, clips, {name.c_str(), {}});
          // The joined string lives until the call returns, which is as long as CheckClip needs
          // the pointer.
          CheckClip(where, clips, {(name + "_hold").c_str(), {}, true});
          CheckClip(where, clips, {(name + "_next").c_str(), {end.c_str()}});
        } else {
          CheckClip(where, clips, {name.c_str(), {end.c_str()}});
        }
      }
      // A model without scenes gives an empty value here, which then fails the array test like any
      // other wrong type.
      const tinygltf::Value& stars = model.scenes.empty() ? tinygltf::Value() : model.scenes[0].extras.Get("starParts");
      if (!stars.IsArray() || stars.ArrayLen() != 5) {
        Log::Fault(where, "needs the parts of each of the five stars");
        continue;
      }
      for (size_t s = 0; s < 5; ++s) {
        // An entry is its star's number, '*', then node names joined by '&'. At index 1,
        // "2*armL&armR" has the right number, and armL and armR are looked up among the nodes.
        const std::string line = stars.Get(int(s)).Get<std::string>();
        const size_t star = line.find('*');
        if (star == std::string::npos || line.substr(0, star) != std::to_string(s + 1))
          Log::Fault(where, "star parts out of order: " + line);
        // With no '*' the position would wrap round to 0, hence the test in the condition. Since
        // `at` may equal the size, an empty name after a trailing '&' is looked up too.
        for (size_t at = star + 1; star != std::string::npos && at <= line.size();) {
          const size_t next = std::min(line.find('&', at), line.size());
          if (!nodes.contains(line.substr(at, next - at)))
            Log::Fault(where, "star parts name a missing node " + line.substr(at, next - at));
          at = next + 1;
        }
      }
    }
  }
}

const Check check("figures", CheckFigures);

}  // namespace
}  // namespace zenth::bake
