#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/options.h"
#include "engine/scene/runtime.h"
#include "game/platform/start_game.h"

int main(int argc, char** argv) {
  using namespace zenth;
  int exitCode = 0;
  const std::optional<HostOptions> options = ParseHostOptions(argc, argv, exitCode);
  if (!options) return exitCode;

  Host host(*options);
  Runtime runtime;
  host.Attach(runtime);
  runtime.targetFrameRate = 60;
  Audio::Open();
  // TODO(render): open the window of --size and --fullscreen; one clear line and exit code 1 without a display or
  // without OpenGL ES 3.
  StartGame(*options);
  const int code = host.Run(runtime);
  Audio::Close();
  return code;
}
