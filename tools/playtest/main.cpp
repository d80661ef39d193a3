
/*
 * Turns the command line into options and a script, then plays that script against the game. The
 * script is read and parsed in full before the driver exists, so an unreadable file or a bad line
 * is reported without the game starting. The exit code is 2 for a bad command line, 1 when the
 * script cannot be read or parsed or the game does not start, 0 for help, and otherwise what the
 * run returns.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <iterator>

#include "engine/base/files.h"
#include "engine/render/display.h"
#include "tools/playtest/driver.h"

int main(int argc, char** argv) {
  using namespace zenth;
  PinGraphicsDriver();
  CLI::App app("Plays the game on virtual time, driven by a script (\"-\" reads it from the standard input)",
               "playtest");
  PlaytestOptions options;
  AddHostOptions(app, options.host);
  std::string script;
  app.add_option("--seed", options.seed, "Seeds the game's random numbers")->default_val(1);
  app.add_option("--clock", options.clock, "Sets the wall clock, which then runs with game time")
      ->type_name("\"YYYY-MM-DD HH:MM:SS\"");
  app.add_option("--profile", options.profile, "Merges this JSON over the profile of an empty data folder")
      ->type_name("FILE.json");
  app.add_flag("--skip-guides", options.skipGuides, "Marks every guide of the tutorial done");
  app.add_flag("--draw", options.draw, "Draws every frame, not only for shot");
  app.add_flag("--window", options.window,
               "Opens a real window whose mouse and keys work, at 30 frames a second of real time");
  app.add_option("--scene", options.scene, "Starts in this scene instead of the logo (for fixtures)");
  app.add_option("SCRIPT", script, "The script, or - for the standard input")->required();
  // Options after the script's own "#!" line win over it.
  for (const char* name : {"--seed", "--clock", "--profile", "--scene"}) {
    // By default CLI11 rejects a single-value option given twice; with this policy `--seed 5
    // SCRIPT --seed 9` plays with seed 9.
    app.get_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }
  app.footer(
      "Without --data-dir the game starts in an empty data folder of its own, removed at the end.\n"
      "Commands: wait, until, tap, hold, release, drag, key, type, clock, send, expect, state, shot, dark,\n"
      "background, quit, monkey, resident, repeat ... end,\n"
      "and those that the game registers (level, fight, guide).");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler must come first, or --help would go to
    // stderr and exit with 2.
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s\n\n%s", error.what(), app.help().c_str());
    return 2;
  }

  std::string source;
  if (script == "-") {
    // Reads until the input closes, so no command runs while a script is still being typed.
    source.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else if (std::optional<std::string> text = ReadFile(script)) {
    source = std::move(*text);
  } else {
    std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
    return 1;
  }
  std::vector<ScriptLine> lines;
  try {
    lines = ParseScript(source);
  } catch (const PlaytestFailure& failure) {
    std::fprintf(stderr, "playtest: %s: %s\n", script.c_str(), failure.what());
    return 1;
  }

  // Moved only after parsing, since `app` writes through references into `options`. Declared
  // outside the try block so that Run can still use it.
  Playtest playtest(std::move(options));
  try {
    playtest.Start();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s: the game did not start\n  %s\n", script.c_str(), error.what());
    return 1;
  }
  return playtest.Run(lines, script);
}
