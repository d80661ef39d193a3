#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace CLI {
class App;
}

namespace zenth {

/// What the game and the playtest driver are told on their command line.
struct HostOptions {
  std::optional<Path> dataDir;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string deviceId;
  /// "HOST:PORT"; empty for the configured gate.
  std::string server;
  std::string caFile;
  /// What the desktop host answers to a payment.
  std::string payAnswer = "Success";
  /// "OBJECT.METHOD=TEXT", delivered at start-up.
  std::vector<std::string> messages;
  /// No window and no drawing: the playtest driver and tests feed input in themselves.
  bool headless = false;
};

/// Adds the shared options to a parser: --data-dir, --size, --fullscreen, --device-id, --server, --ca, --pay, --send.
void AddHostOptions(CLI::App& app, HostOptions& options);

/// Parses the game's command line. On a mistake or an unknown option it prints the usage and gives `exitCode`.
std::optional<HostOptions> ParseHostOptions(int argc, char** argv, int& exitCode);

}  // namespace zenth
