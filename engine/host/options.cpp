/*
 * Binds the command line to HostOptions with CLI11. AddHostOptions describes the shared options so
 * that another parser can use them too, and ParseHostOptions builds the game's own parser around
 * it and turns help and mistakes into an exit code.
 */
#include "engine/host/options.h"

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"

namespace zenth {

// The parser keeps references into `options`, which must therefore outlive the parsing.
void AddHostOptions(CLI::App& app, HostOptions& options) {
  app.add_option("--data-dir", options.dataDir, "Where the game keeps its files (default: the XDG data folder)");
  app.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           const std::vector<std::string_view> sides = Split(text, 'x');
           // "1280" gives one part and "1x2x3" three, and both are refused. The size is stored
           // only when both sides are numbers of at least 64, so a bad value leaves the old size
           // whole.
           const auto width = sides.size() == 2 ? ParseNumber<int>(sides[0]) : std::nullopt;
           const auto height = sides.size() == 2 ? ParseNumber<int>(sides[1]) : std::nullopt;
           if (!width || !height || *width < 64 || *height < 64)
             throw CLI::ValidationError("--size", "WxH, as 1280x720");
           options.width = *width;
           options.height = *height;
         },
         "The window's size")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--device-id", options.deviceId, "Use this device id instead of the machine's");
  app.add_option("--server", options.server, "The game server (default: the configured gate)")->type_name("HOST:PORT");
  app.add_option("--ca", options.caFile, "Trust the server's certificate from this file")
      ->check(CLI::Validator(CLI::ExistingFile).description(""))
      ->type_name("FILE");
  app.add_option("--pay", options.payAnswer, "What a payment is answered with")
      ->type_name("ANSWER")
      ->default_str("Success");
  app.add_option("--send", options.messages, "Deliver a host message at start-up")
      ->type_name("OBJECT.METHOD=TEXT")
      ->check(
          [](const std::string& text) {
            // Looks only before the first "=", so a dot in the text does not count: "Run=1.5" is
            // refused. To CLI11 an empty result means that the value is accepted.
            const size_t dot = text.substr(0, text.find('=')).rfind('.');
            return dot == std::string::npos || dot == 0 ? std::string("write OBJECT.METHOD=TEXT") : std::string();
          },
          "");
}

std::optional<HostOptions> ParseHostOptions(int argc, char** argv, int& exitCode) {
  CLI::App app("Zenth, a mecha action game", "zenth");
  HostOptions options;
  AddHostOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s\n\n%s", error.what(), app.help().c_str());
    exitCode = 2;
    return std::nullopt;
  }
  // `exitCode` is not written on success, so callers should read it only when the result is empty.
  return options;
}

}  // namespace zenth
