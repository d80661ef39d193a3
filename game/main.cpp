#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/host/options.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "game/platform/start_game.h"

int main(int argc, char** argv) {
  using namespace zenth;
  int exitCode = 0;
  const std::optional<HostOptions> options = ParseHostOptions(argc, argv, exitCode);
  if (!options) return exitCode;

  Host host(*options);
  auto opened = Display::Open({.width = options->width, .height = options->height, .fullscreen = options->fullscreen});
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::fprintf(stderr, "%s\n", why->c_str());
    return 1;
  }
  const std::unique_ptr<Display> display = std::move(std::get<std::unique_ptr<Display>>(opened));
  Runtime runtime;
  host.Attach(runtime);
  runtime.targetFrameRate = 60;
  Audio::Open();
  // The render system draws every camera, the interface included; the frame is shown once it is all drawn.
  RenderSystem::Instance();
  runtime.Hook(Phase::EndOfFrame, &host, [&display](float) { display->Present(); });
  StartGame(*options);
  const int code = host.Run(runtime);
  Audio::Close();
  return code;
}
