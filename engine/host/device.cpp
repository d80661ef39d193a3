#include "engine/host/device.h"

#include <SDL.h>
#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zenth {
namespace {

/// Makes our id useless for finding the machine's own, and unlike any other program's id for it.
constexpr std::string_view kSalt = "zenth device id 1:";

struct State {
  std::optional<DeviceFacts> facts;
  std::string id;
  Path dataFolder;
  std::optional<Path> persistentDataFolder;
};

State& Current() {
  static State state;
  return state;
}

std::string FirstLine(const Path& file) {
  const std::string text = ReadFile(file).value_or("");
  const std::vector<std::string_view> lines = Split(text, '\n');
  return lines.empty() ? std::string() : std::string(Trim(lines[0]));
}

DeviceFacts ReadFacts() {
  DeviceFacts facts;
  utsname system{};
  if (uname(&system) == 0) {
    facts.system = fmt::format("{} {}", system.sysname, system.release);
    facts.name = system.nodename;
  }
  facts.model = FirstLine("/sys/class/dmi/id/product_name");
  if (facts.model.empty() || facts.model == "System Product Name") facts.model = "Desktop PC";
  facts.memoryMegabytes = SDL_GetSystemRAM();
  return facts;
}

/// The screen is known once the window system is up.
void ReadScreen(DeviceFacts& facts) {
  SDL_DisplayMode mode;
  if (facts.screenWidth == 0 && SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    facts.screenWidth = mode.w;
    facts.screenHeight = mode.h;
  }
}

std::string MachineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (std::string id = FirstLine(file); !id.empty()) return id;
  }
  return {};
}

/// A random value made on the first run and kept, for a machine without an id of its own.
std::string KeptRandomId() {
  const Path file = Device::DataFolder() / "device";
  if (std::string kept = FirstLine(file); !kept.empty()) return kept;
  std::random_device source;
  const std::string made = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
  try {
    WriteFileSafely(file, made + "\n");
  } catch (const std::exception& error) {
    Log::Warning("The device id will change on the next run: {}", error.what());
  }
  return made;
}

}  // namespace

const DeviceFacts& Device::Facts() {
  State& state = Current();
  if (!state.facts) state.facts = ReadFacts();
  ReadScreen(*state.facts);
  return *state.facts;
}

void Device::SetGraphicsName(std::string_view name) {
  Facts();
  Current().facts->graphicsName = name;
}

void Device::SetScreen(int width, int height) {
  Facts();
  Current().facts->screenWidth = width;
  Current().facts->screenHeight = height;
}

const std::string& Device::Id() {
  State& state = Current();
  if (state.id.empty()) {
    const std::string machine = MachineId();
    state.id = HashId(machine.empty() ? KeptRandomId() : machine);
  }
  return state.id;
}

void Device::SetId(std::string_view id) { Current().id = id; }

std::string Device::HashId(std::string_view machineId) {
  const std::string salted = std::string(kSalt).append(machineId);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(salted.data(), salted.size(), digest, &size, EVP_sha256(), nullptr);
  std::string hex;
  // Half of the digest is plenty for an id and keeps it short in logs and requests.
  for (unsigned int i = 0; i < size / 2; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

const Path& Device::DataFolder() {
  State& state = Current();
  if (state.dataFolder.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The rule of the XDG base directories: a relative $XDG_DATA_HOME is to be ignored.
    if (xdg && Path(xdg).is_absolute()) {
      state.dataFolder = Path(xdg) / "zenth";
    } else {
      state.dataFolder = Path(home && *home ? home : ".") / ".local/share/zenth";
    }
  }
  std::error_code ignored;
  std::filesystem::create_directories(state.dataFolder, ignored);
  return state.dataFolder;
}

void Device::SetDataFolder(const Path& folder) { Current().dataFolder = folder; }

const std::optional<Path>& Device::PersistentDataFolder() { return Current().persistentDataFolder; }

void Device::SetPersistentDataFolder(std::optional<Path> folder) { Current().persistentDataFolder = std::move(folder); }

}  // namespace zenth
