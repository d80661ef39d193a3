
/*
 * Turns the command line into host options, stops early when something needed is not there, then
 * opens the display, builds the runtime and lets the host run it to the end. The exit code is 0
 * after printing the help, 2 for arguments or a scene name that cannot be used, 1 when the
 * `DesCode` check or the display fails, and otherwise what the host's run returns.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/host/options.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "game/core/save/des_code.h"
#include "game/core/scene_list.h"
#include "game/platform/desktop_host.h"
#include "game/platform/start_game.h"

int main(int argc, char** argv) {
  using namespace zenth;
  PinGraphicsDriver();
  CLI::App app("Zenth, a mecha action game", "zenth");
  HostOptions options;
  AddHostOptions(app, options);
  std::string firstScene;
  app.add_option("--scene", firstScene, "Start in this scene instead of the logo (for fixtures and window tests)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s\n\n%s", error.what(), app.help().c_str());
    return 2;
  }
  // Checked before the display opens, so a mistyped scene ends with a message and no window.
  if (!firstScene.empty() && !Scenes::Exists(firstScene)) {
    std::fprintf(stderr, "There is no scene \"%s\".\n", firstScene.c_str());
    return 2;
  }

  if (!DesCode::Available()) {
    std::fprintf(stderr, "%s\n", DesCode::kUnavailable);
    return 1;
  }

  Host host(options);
  auto opened = Display::Open({.width = options.width, .height = options.height, .fullscreen = options.fullscreen});
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::fprintf(stderr, "%s\n", why->c_str());
    return 1;
  }
  // Declared before the runtime and so destroyed after it: the end-of-frame hook holds this
  // pointer by reference and needs it as long as frames can run.
  const std::unique_ptr<Display> display = std::move(std::get<std::unique_ptr<Display>>(opened));
  Runtime runtime;
  host.Attach(runtime);
  runtime.targetFrameRate = 60;
  Audio::Open();
  // The render system draws every camera, the interface included; the frame is shown once it is all drawn.
  RenderSystem::Instance();
  runtime.Hook(Phase::EndOfFrame, &host, [&display](float) { display->Present(); });
  if (firstScene.empty()) {
    StartGame(options);
  } else {
    // As StartGame does, with another scene first.
    UseBuildList();
    DesktopHost::Install(options.payAnswer);
    Scenes::Load(firstScene);
  }
  const int code = host.Run(runtime);
  Audio::Close();
  return code;
}
