/*
 * Plans one bake job per usable sound file: recordings are copied, and text sources are rendered
 * to samples and encoded as WAV. Planning only walks the folders and picks names; reading and
 * rendering happen inside the job's function. Errors in a source are reported under its path from
 * "content" on.
 */
#include "engine/base/strings.h"
#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/sound/kit/score.h"

namespace zenth::bake {
namespace {

/// content/sound/Sound/<id>.sound and content/sound/Music/<id>.music become Audio/Sound/<id>.wav and
/// Audio/Music/<id>.wav. A recorded .wav or .ogg in a source's place is used as it is.
void PlanSounds(Bakery& bakery) {
  for (const char* category : {"Sound", "Music"}) {
    const Path folder = bakery.content / "sound" / category;
    for (const Path& file : FilesBelow(folder)) {
      const std::string extension = file.extension().string();
      const Path name = Path("Audio") / category / file.lexically_relative(folder);
      const std::string job = "sound/" + file.lexically_relative(bakery.content / "sound").string();
      if (extension == ".wav" || extension == ".ogg") {
        // Captures by value, because the job's function is stored in the list and the loop's
        // variables do not outlive their iteration.
        bakery.jobs.push_back({job, {file}, [=](Output& out) { out.WriteAsset(name, ReadFile(file).value()); }});
      } else if (extension == ".sound" || extension == ".music") {
        const auto recorded = [&](const char* kind) { return exists(Path(file).replace_extension(kind)); };
        // The recording gets its own job when the loop reaches it; rendering hit.sound beside
        // hit.wav would write the same asset twice.
        if (recorded(".wav") || recorded(".ogg")) continue;
        const std::string where = "content" / file.lexically_relative(bakery.content);
        bakery.jobs.push_back({job, {file, bakery.code / "sound"}, [=](Output& out) {
                                 const std::string text = ReadFile(file).value();
                                 const sound::Samples samples = extension == ".sound" ? sound::RenderEffect(text, where)
                                                                                      : sound::RenderMusic(text, where);
                                 out.WriteAsset(Path(name).replace_extension(".wav"), sound::EncodeWav(samples));
                               }});
      }
    }
  }
}

const Step step(Stage::Sources, PlanSounds);

}  // namespace
}  // namespace zenth::bake
