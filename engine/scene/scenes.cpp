/*
 * Loads scenes from XML and swaps them in at the end of a frame. Start reads the file at once and
 * keeps it as a job; Step, hooked to the EndOfFrame phase, builds the top nodes into a scene that
 * is not yet active and then hands it to the runtime. The loader is a runtime service, so it
 * outlives the scenes it replaces.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/templates.h"

namespace zenth {
namespace {

std::string AssetOf(std::string_view name) { return fmt::format("Scenes/{}.xml", name); }

/// The loads in progress. Only the latest one swaps.
class SceneLoader final : public Object {
 public:
  SceneLoader() {
    Runtime::Current().Hook(Phase::EndOfFrame, this, [this](float) { Step(); });
  }

  // A file that cannot be read marks only its own load as failed and leaves a load in progress
  // alone. A readable one takes the place of that load, whose SceneLoad then stays not done.
  void Start(std::shared_ptr<SceneLoad> load, bool atOnce) {
    Job job{std::move(load), atOnce};
    try {
      job.element = XmlElement::Load(AssetOf(job.load->name));
      if (job.element.tag != "Scene") job.element.Fail("a scene file has the root <Scene>");
    } catch (const ContentError& error) {
      Log::Fault("scene " + job.load->name, error.what());
      job.load->failed = job.load->isDone = true;
      return;
    }
    job.scene = std::make_unique<Scene>(job.load->name);
    jobs.clear();
    jobs.push_back(std::move(job));
  }

  std::vector<std::string> buildList;
  Signal<const std::string&> loaded;

 private:
  struct Job {
    std::shared_ptr<SceneLoad> load;
    bool atOnce;
    XmlElement element;
    std::unique_ptr<Scene> scene;
    size_t built = 0;
  };

  void Step() {
    if (jobs.empty()) return;
    Job& job = jobs.front();
    const size_t total = job.element.children.size();
    try {
      // An immediate load builds all nodes in this pass, a background load one per frame. The
      // inner check covers a scene without nodes.
      do {
        if (job.built < total) {
          Node::Attach(Templates::BuildLoose(job.element.children[job.built]), job.scene->root());
          ++job.built;
        }
      } while (job.atOnce && job.built < total);
    } catch (const ContentError& error) {
      Log::Fault("scene " + job.load->name, error.what());
      job.load->failed = job.load->isDone = true;
      jobs.clear();
      return;
    }
    // With 1 of 4 nodes built this gives 0.225.
    job.load->progress = total == 0 ? 0.9f : 0.9f * job.built / total;
    if (job.built < total || !job.load->allowSceneActivation) return;
    // The job is taken out before the swap, because components waking in the new scene may load
    // another scene and so change `jobs`.
    Job finished = std::move(job);
    jobs.clear();
    Runtime::Current().ReplaceScene(std::move(finished.scene));
    finished.load->progress = 1;
    finished.load->isDone = true;
    loaded(finished.load->name);
  }

  std::vector<Job> jobs;
};

SceneLoader& loader() { return Runtime::Current().Service<SceneLoader>(); }

}  // namespace

void Scenes::SetBuildList(std::vector<std::string> names) { loader().buildList = std::move(names); }

std::string Scenes::NameOf(int buildIndex) {
  const std::vector<std::string>& list = loader().buildList;
  return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : std::string();
}

void Scenes::Load(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  loader().Start(load, true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  loader().Start(load, false);
  return load;
}

const std::string& Scenes::ActiveName() { return Runtime::Current().ActiveScene().name(); }

bool Scenes::Exists(std::string_view name) { return Assets::Find(AssetOf(name)).has_value(); }

Signal<const std::string&>& Scenes::Loaded() { return loader().loaded; }

}  // namespace zenth
