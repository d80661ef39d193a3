/*
 * Plays the game from a script. Start sets up the clock, data folder, host, runtime and first
 * scene; Run then walks the script's lines, and Execute turns each into input, waiting or a check.
 * Whatever lets the game proceed goes through Frame, which advances the clock by one fixed step,
 * runs the runtime and throws if the game logged a fault or quit by itself. Failures travel as
 * exceptions up to Run, which prints the script line and the game's state and returns 1. Start has
 * to come first, since the other methods use the host and runtime without checking them.
 */
#include "tools/playtest/driver.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fmt/ranges.h>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/host.h"
#include "engine/host/host_calls.h"
#include "engine/host/input.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/font.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_system.h"
#include "game/core/scene_list.h"
#include "game/online/socket_client.h"
#include "game/platform/desktop_host.h"

namespace zenth {
namespace {

// In game seconds, which Until turns into frames; used for the first scene and for an `until` that
// gives no time.
constexpr float kDefaultPatience = 60;

/// The game asked to quit by itself.
class GameQuit : public PlaytestFailure {
 public:
  using PlaytestFailure::PlaytestFailure;
};
// How long the monkey waits for something to tap, and how long it lets the game run after each
// tap.
constexpr float kMonkeyPatience = 30;
constexpr float kMonkeyPause = 0.3f;

// Negative, infinite and NaN values are refused, because the result is turned into a count of
// frames or compared with the game time.
float Seconds(std::string_view word, std::string_view what) {
  const std::optional<float> value = ParseNumber<float>(word);
  if (!value || *value < 0 || !std::isfinite(*value)) {
    throw PlaytestFailure(fmt::format("{} is a number of seconds, not \"{}\"", what, word));
  }
  return *value;
}

// Unlike Seconds, this takes negative values, as coordinates and clock shifts may need them.
float Number(std::string_view word) {
  const std::optional<float> value = ParseNumber<float>(word);
  if (!value) throw PlaytestFailure(fmt::format("\"{}\" is not a number", word));
  return *value;
}

// The command itself is word 0 and is not counted: "wait 5" has one argument. The line must have
// at least one word, or the subtraction would wrap around.
void Expect(const ScriptLine& line, size_t least, size_t most, std::string_view usage) {
  const size_t given = line.words.size() - 1;
  if (given < least || given > most) throw PlaytestFailure(fmt::format("write {}", usage));
}

// The centre is in the node's own space; the transform brings it into the space that touches are
// given in.
Vec2 Middle(const TouchBox& box) { return Vec2(box.node()->TransformPoint(Vec3(box.center, 0))); }

// The sprites that the log tells were not drawn; any thread may write to the log.
std::atomic<int> lostSprites = 0;

void CountLostSprites(Log::Level level, std::string_view line) {
  if (level == Log::Level::Info) return;
  // This matches the wording of the log messages, so a change to that wording has to be made here
  // as well.
  if (line.find("no sprite named") != std::string_view::npos || line.find("atlas page is missing") != line.npos) {
    ++lostSprites;
  }
}

/// The process's resident memory in MB, from the kernel's page counts.
double ResidentMegabytes() {
  // The first two fields are the total and the resident pages. With pages of 4096 bytes, 25600
  // resident pages are 100 MB. If the file cannot be read, the result is 0.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return std::round(double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

// A field that nothing registered reads as null, so its key is still present in the state.
Json FieldOrNull(std::string_view name) {
  const auto& fields = PlaytestRegistry::fields();
  const auto found = fields.find(name);
  return found == fields.end() ? Json(nullptr) : found->second();
}

}  // namespace

// The seed is read from `given`, as `options` has been moved from by then. `given` must therefore
// be declared before `monkeyRandom` in the class.
Playtest::Playtest(PlaytestOptions options) : given(std::move(options)), monkeyRandom(given.seed * 2654435761u + 1) {}

Playtest::~Playtest() {
  // The reverse of the order in Start: the runtime's hook uses the display and is registered with
  // the host, so the runtime goes first. The data folder is deleted once all three are gone.
  runtime.reset();
  display.reset();
  host.reset();
  if (ownDataFolder) {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(*ownDataFolder, ignored);
  }
}

void Playtest::Start() {
  // Seed, log listener and clock are set before the host and runtime exist, so that their own
  // start-up already runs under them.
  Random::Seed(given.seed);
  lostSprites = 0;
  Log::SetListener(CountLostSprites);
  if (given.clock.empty()) {
    Clock::Set(Clock::Now());
  } else if (const std::optional<DateTime> start = DateTime::Parse(given.clock)) {
    Clock::Set(*start);
  } else {
    throw PlaytestFailure(fmt::format("--clock wants \"YYYY-MM-DD HH:MM:SS\", not \"{}\"", given.clock));
  }
  // A playtest never touches the player's own files: without --data-dir it starts in an empty folder of its own.
  if (!given.host.dataDir) {
    // `mkdtemp` writes the final name into the array, so it cannot be a string constant. Only a
    // folder made here is stored in `ownDataFolder` and deleted at the end; one given by the
    // caller is left alone.
    char pattern[] = "/tmp/zenth-playtest-XXXXXX";
    if (!mkdtemp(pattern)) throw PlaytestFailure("cannot make a data folder");
    ownDataFolder = Path(pattern);
    given.host.dataDir = ownDataFolder;
  }
  given.host.headless = !given.window;
  // Drawing for a shot needs no screen; a window test wants a real one.
  if (!given.window) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  host = std::make_unique<Host>(given.host);
  // Without this the display stays closed until the first Shot opens it.
  if (given.draw || given.window) OpenDisplay();
  runtime = std::make_unique<Runtime>();
  host->Attach(*runtime);
  // The render system draws every camera, the interface included, when a frame is drawn; the shot is taken and the
  // frame shown once it is all drawn.
  RenderSystem::Instance();
  // Runs inside `runtime->Frame`, after Frame has set `drawing`. The pixels are read before
  // Present, since the back buffer need not keep its content afterwards. The image stays in
  // `lastShot` for Dark.
  runtime->Hook(Phase::EndOfFrame, host.get(), [this](float) {
    if (!drawing) return;
    if (shotFile) {
      lastShot = display->ReadPixels();
      lastShot->SavePng(*shotFile);
    }
    display->Present();
  });
  RegisterProfile();
  DesktopHost::Install(given.host.payAnswer);
  if (given.profile) {
    const std::optional<std::string> text = ReadFile(*given.profile);
    if (!text) throw PlaytestFailure(fmt::format("--profile: cannot read {}", given.profile->string()));
    // Exceptions are switched off for this parse; bad input comes back as a discarded value
    // instead.
    const Json over = Json::parse(*text, nullptr, false);
    if (over.is_discarded()) throw PlaytestFailure(fmt::format("--profile: {} is not JSON", given.profile->string()));
    if (!PlaytestRegistry::profileDefaults() || !PlaytestRegistry::profileInstall()) {
      throw PlaytestFailure("--profile: this build of the game has no profile to write over");
    }
    // The file is merged over the defaults, so it needs to hold only the fields that differ.
    Json profile = PlaytestRegistry::profileDefaults()();
    MergeJson(profile, over);
    PlaytestRegistry::profileInstall()(profile);
  }
  if (given.skipGuides) {
    if (const auto& skip = PlaytestRegistry::skipGuides()) {
      skip();
    } else {
      Log::Info("--skip-guides: this build has no guides");
    }
  }
  // As the game's own start (StartGame) does, with the first scene of the options.
  UseBuildList();
  const std::string first = given.scene.empty() ? Scenes::NameOf(kLogoSceneIndex) : given.scene;
  if (!Scenes::Exists(first)) throw PlaytestFailure(fmt::format("there is no scene \"{}\"", first));
  Scenes::Load(first);
  // The scene takes over at the end of a frame, and its components start in the next.
  Until(
      fmt::format("scene \"{}\"", first), [&] { return Scenes::ActiveName() == first; }, kDefaultPatience);
  Frame();
}

// Does nothing if a display is already open, so Shot can call it each time.
void Playtest::OpenDisplay() {
  if (display) return;
  auto opened = Display::Open({.width = given.host.width, .height = given.host.height});
  // Open returns either the display or a text saying why there is none.
  if (auto* why = std::get_if<std::string>(&opened)) throw PlaytestFailure(*why);
  display = std::move(std::get<std::unique_ptr<Display>>(opened));
}

void Playtest::Frame() {
  const auto start = std::chrono::steady_clock::now();
  // A server answers in real time: the next frame waits for what is due, as a player's clock would go on meanwhile.
  // A server that keeps silent for 10 s is waited for no more until everything due has been settled.
  static bool serverSilent = false;
  if (SocketClient::Outstanding() == 0) serverSilent = false;
  const auto patience = start + std::chrono::seconds(10);
  while (!serverSilent && SocketClient::Outstanding() > 0) {
    if (std::chrono::steady_clock::now() >= patience) {
      Log::Warning("the server has not answered for 10 s; the frames go on without it");
      serverSilent = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The clock moves only after the wait for the server, so that wait costs real time but no game
  // time.
  Clock::Advance(kStep);
  // A display that was opened just for a shot is not drawn to in later frames, unless drawing or a
  // window was asked for.
  drawing = display && (given.draw || given.window || shotFile);
  runtime->Frame(kStep, drawing);
  // In a window the game runs at real speed. The sleep is measured from the start of the frame, so
  // the work done counts towards it. Without a window, frames follow each other as fast as they
  // can.
  if (given.window) std::this_thread::sleep_until(start + std::chrono::duration<double>(kStep));
  // Checked every frame, so a fault is reported against the script line during which it arose.
  const std::vector<std::string> faults = Log::TakeFaults();
  if (!faults.empty()) throw PlaytestFailure("the game faulted: " + fmt::format("{}", fmt::join(faults, "; ")));
  // Code that quits on purpose sets `quit` before it runs a frame, so this throws only when the
  // game itself asked. Setting the flag here keeps it from being thrown twice.
  if (host->quitRequested() && !quit) {
    quit = true;
    throw GameQuit("the game quit before the script ended");
  }
}

void Playtest::Wait(float seconds) {
  // Rounded to the nearest frame. If the step were 0.02 s, 0.5 s would be 25 frames and 0.005 s
  // none.
  const int frames = static_cast<int>(std::lround(seconds / kStep));
  for (int i = 0; i < frames; ++i) Frame();
}

void Playtest::Until(std::string_view what, const std::function<bool()>& done, float seconds) {
  // Rounded up, and the condition is tested before the first frame as well as after the last. A
  // time of 0 therefore means one test and no frame.
  const int frames = static_cast<int>(std::ceil(seconds / kStep));
  for (int i = 0;; ++i) {
    if (done()) return;
    if (i >= frames) throw PlaytestFailure(fmt::format("time-out: no {} within {} s", what, FloatText(seconds)));
    Frame();
  }
}

// The path may be just the end of a node's full path. For "Hud/Attack" the last step is "Attack";
// without a slash, `npos` + 1 wraps to 0 and the whole path is the last step.
std::vector<Node*> Playtest::NodesEndingIn(std::string_view path) {
  std::vector<Node*> found;
  // A node's path ends in the tail only if its own name is the tail's last step: that is checked first, as building
  // every node's path on each look-up costs more than the fight it drives.
  const std::string_view last = path.substr(path.rfind('/') + 1);
  for (Node* top : {runtime->ActiveScene().root(), runtime->KeptRoot()}) {
    top->Walk([&](Node& node) {
      if (node.name == last && node.ActiveInHierarchy() && PathEndsWith(node.Path(), path)) found.push_back(&node);
    });
  }
  return found;
}

Node* Playtest::FindNode(std::string_view path) {
  const std::vector<Node*> found = NodesEndingIn(path);
  // Several matches are an error even inside `until node`. The full paths are listed so that the
  // script can name a longer tail.
  if (found.size() > 1) {
    std::vector<std::string> paths;
    for (Node* node : found) paths.push_back(node->Path());
    throw PlaytestFailure(fmt::format("\"{}\" is not unique: {}", path, fmt::join(paths, ", ")));
  }
  return found.empty() ? nullptr : found.front();
}

TouchBox* Playtest::BoxOf(std::string_view path) {
  std::vector<Node*> found = NodesEndingIn(path);
  // A label that shares the tail of its button's path does not make the button ambiguous.
  if (found.size() > 1) {
    // Filtering happens only when there are several matches, so a single node without a box gets
    // the more exact message further down.
    std::erase_if(found, [](Node* node) {
      auto* box = node->GetComponent<TouchBox>();
      return !box || !box->IsActiveAndEnabled();
    });
  }
  if (found.empty()) throw PlaytestFailure(fmt::format("no active node ends in \"{}\"", path));
  // Called only for its exception: it searches again without the filter, finds at least as many
  // nodes and throws with their paths.
  if (found.size() > 1) (void)FindNode(path);
  auto* box = found.front()->GetComponent<TouchBox>();
  if (!box || !box->IsActiveAndEnabled())
    throw PlaytestFailure(fmt::format("{} takes no touches", found.front()->Path()));
  return box;
}

void Playtest::Tap(std::string_view path) { TapAt(ReachablePoint(path)); }

// Asks the interface which box a touch at the centre would reach, so a button under a popup fails
// here as it would for a player.
Vec2 Playtest::ReachablePoint(std::string_view path) {
  TouchBox* box = BoxOf(path);
  const Vec2 point = Middle(*box);
  TouchBox* reached = UiSystem::Instance().BoxAt(point);
  if (reached != box) {
    throw PlaytestFailure(reached ? fmt::format("{} is covered by {}", box->node()->Path(), reached->node()->Path())
                                  : fmt::format("{} cannot be reached by a touch", box->node()->Path()));
  }
  // Only a Button can be switched off; other touch boxes pass this test.
  if (auto* button = dynamic_cast<Button*>(box); button && !button->interactable) {
    throw PlaytestFailure(fmt::format("{} is not interactable", box->node()->Path()));
  }
  return point;
}

// Press and release fall in separate frames, so the game runs one frame with the finger down and
// one with it lifted.
void Playtest::TapAt(Vec2 point) {
  Press(0, point);
  Frame();
  Release(0, point);
  Frame();
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
  // At least two moves, however short the time. The last one has a factor of 1 and ends exactly on
  // `to`: four steps from 0 to 100 pass 25, 50, 75 and 100.
  const int steps = std::max(2, static_cast<int>(std::lround(seconds / kStep)));
  Press(0, from);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    Move(0, glm::mix(from, to, static_cast<float>(i) / steps));
    Frame();
  }
  Release(0, to);
  Frame();
}

// Scripts give points in interface units while Input takes pixels, so the host converts each
// point.
void Playtest::Press(int finger, Vec2 point) { Input::PressTouch(finger, host->PixelFromUi(point)); }
void Playtest::Move(int finger, Vec2 point) { Input::MoveTouch(finger, host->PixelFromUi(point)); }
void Playtest::Release(int finger, Vec2 point) { Input::ReleaseTouch(finger, host->PixelFromUi(point)); }

// The key is down for one frame plus `seconds`, so even a time of 0 gives the game a frame in
// which to see it.
void Playtest::Key(std::string_view name, float seconds) {
  Input::PressKey(name);
  Frame();
  Wait(seconds);
  Input::ReleaseKey(name);
  Frame();
}

std::vector<TouchBox*> Playtest::Tappable() { return UiSystem::Instance().TappableBoxes(); }

Json Playtest::State() {
  Json state = Json::object();
  state["scene"] = Scenes::ActiveName();
  state["panel"] = FieldOrNull("panel");
  state["time"] = std::round(runtime->unscaledTime * 1000) / 1000;
  state["result"] = FieldOrNull("result");
  Json buttons = Json::array();
  for (TouchBox* box : Tappable()) buttons.push_back(box->node()->Path());
  state["buttons"] = std::move(buttons);
  state["texts"] = UiSystem::Instance().VisibleTexts();
  state["lostGlyphs"] = Font::Atlas().lost();
  state["glyphPages"] = Font::Atlas().pageCount();
  state["profile"] = FieldOrNull("profile");
  state["lostSprites"] = lostSprites.load();
  state["lostSounds"] = Audio::LostCount();
  // Registered fields come last and never replace a key that is already set.
  for (const auto& [name, field] : PlaytestRegistry::fields()) {
    if (!state.contains(name)) state[name] = field();
  }
  return state;
}

void Playtest::Shot(const Path& file) {
  OpenDisplay();
  // While this is set, Frame draws even in a run that otherwise does not, and the end-of-frame
  // hook saves the picture.
  shotFile = file;
  try {
    Frame();
  } catch (...) {
    // Cleared on failure too, or each later frame would write the file again.
    shotFile.reset();
    throw;
  }
  shotFile.reset();
  Log::Info("shot: {}", file.string());
}

void Playtest::Dark(const ScriptLine& line) {
  Expect(line, 1, 1, "dark PERCENT");
  const float most = Number(line.words[1]);
  // Judges the last shot and takes none itself.
  if (!lastShot || lastShot->width == 0) throw PlaytestFailure("dark: no shot was taken");
  // Near-black is a luma under 8 %; a wall or a void filling the top of the view shows as that.
  const int rows = lastShot->height / 3;
  long dark = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < lastShot->width; ++x) {
      const uint32_t p = lastShot->At(x, y);
      // Red is in the highest byte, then green, then blue; the lowest byte is ignored. The limit
      // is 0.08 * 255 = 20.4, so a grey of 20 counts as dark and one of 21 does not.
      const float luma = 0.2126f * float(p >> 24) + 0.7152f * float(p >> 16 & 0xff) + 0.0722f * float(p >> 8 & 0xff);
      if (luma < 0.08f * 255) ++dark;
    }
  }
  const float share = rows > 0 ? 100.0f * float(dark) / (float(rows) * float(lastShot->width)) : 0;
  Log::Info("dark: {:.1f} % of the top third", share);
  if (share > most) {
    throw PlaytestFailure(fmt::format("dark: {:.1f} % of the top third is near-black, over {}", share, most));
  }
}

bool Playtest::Avoided(const TouchBox& box) const {
  // Whatever leaves the game would end the run.
  for (const std::string_view word : {"Exit", "Quit"}) {
    // Both the node's name and the method behind its click are searched, as either may give an
    // exit away.
    if (box.node()->name.find(word) != std::string::npos || box.onClick.MethodName().find(word) != std::string::npos) {
      return true;
    }
  }
  for (const auto& avoid : PlaytestRegistry::avoidedInMonkey()) {
    if (avoid(*box.node())) return true;
  }
  return false;
}

void Playtest::Monkey(int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    std::vector<TouchBox*> open;
    Until(
        "button to tap (input stayed locked)",
        [&] {
          open = Tappable();
          std::erase_if(open, [this](TouchBox* box) { return Avoided(*box); });
          return !open.empty();
        },
        kMonkeyPatience);
    TouchBox* chosen = open[RandomRange(0, static_cast<int>(open.size()))];
    // Logged before the tap, so that a fault it causes comes after it in the log.
    Log::Info("monkey: {}", chosen->node()->Path());
    TapAt(Middle(*chosen));
    Wait(kMonkeyPause);
  }
}

// The commands built in here are tried before the registered ones, so a registered command cannot
// replace one of them. `repeat` and `end` do not get this far; Run handles them.
void Playtest::Execute(const ScriptLine& line) {
  const std::string& command = line.words.front();
  const std::vector<std::string>& w = line.words;
  if (command == "wait") {
    Expect(line, 1, 1, "wait SECONDS");
    Wait(Seconds(w[1], "wait"));
  } else if (command == "until") {
    Expect(line, 2, 3, "until scene|panel|node|text VALUE [SECONDS]");
    const std::string& kind = w[1];
    const std::string& value = w[2];
    const float seconds = w.size() > 3 ? Seconds(w[3], "until") : kDefaultPatience;
    // The conditions below hold references to the words of this line, which works because Until
    // finishes before this function returns.
    std::function<bool()> done;
    if (kind == "scene") {
      done = [&] { return Scenes::ActiveName() == value; };
    } else if (kind == "panel") {
      done = [&] { return FieldOrNull("panel") == Json(value); };
    } else if (kind == "node") {
      done = [&] { return FindNode(value) != nullptr; };
    } else if (kind == "text") {
      done = [&] {
        const std::vector<std::string> texts = UiSystem::Instance().VisibleTexts();
        return std::ranges::any_of(texts,
                                   [&](const std::string& text) { return text.find(value) != std::string::npos; });
      };
    } else {
      throw PlaytestFailure(fmt::format("until waits for a scene, panel, node or text, not a \"{}\"", kind));
    }
    Until(fmt::format("{} \"{}\"", kind, value), done, seconds);
  } else if (command == "tap") {
    Expect(line, 1, 2, "tap PATH or tap X Y");
    // Two numbers are tapped as they are, without a check of what lies there; a path goes through
    // ReachablePoint.
    if (w.size() == 3) {
      TapAt({Number(w[1]), Number(w[2])});
    } else {
      Tap(w[1]);
    }
  } else if (command == "hold") {
    Expect(line, 1, 1, "hold PATH");
    if (heldPoint) throw PlaytestFailure("a finger is held already: release it first");
    // Remembered so that `release` lifts the finger where it went down, even if the button has
    // moved meanwhile.
    heldPoint = ReachablePoint(w[1]);
    Press(0, *heldPoint);
    Frame();
  } else if (command == "release") {
    Expect(line, 0, 0, "release");
    if (!heldPoint) throw PlaytestFailure("no finger is held");
    Release(0, *heldPoint);
    heldPoint.reset();
    Frame();
  } else if (command == "drag") {
    Expect(line, 5, 5, "drag X Y X Y SECONDS");
    Drag({Number(w[1]), Number(w[2])}, {Number(w[3]), Number(w[4])}, Seconds(w[5], "drag"));
  } else if (command == "key") {
    Expect(line, 1, 2, "key NAME [SECONDS]");
    Key(w[1], w.size() > 2 ? Seconds(w[2], "key") : 0);
  } else if (command == "type") {
    if (w.size() < 2) throw PlaytestFailure("write type TEXT");
    Input::EnterText(w.size() == 2 ? std::string_view(w[1]) : line.From(1));
    Frame();
  } else if (command == "clock") {
    Expect(line, 1, 1, "clock SECONDS");
    // Shifts only the clock: no frame runs, and the runtime's own time stays as it was.
    Clock::Advance(Number(w[1]));
  } else if (command == "send") {
    Expect(line, 2, 3, "send OBJECT METHOD [TEXT]");
    HostCalls::Send(w[1], w[2], w.size() > 3 ? w[3] : std::string());
    Frame();
  } else if (command == "expect") {
    if (w.size() < 3) throw PlaytestFailure("write expect POINTER JSON");
    // All words from the second argument on form the JSON, so it may contain spaces. A text needs
    // its quotes: expect /scene "Main".
    const Json wanted = Json::parse(line.From(2), nullptr, false);
    if (wanted.is_discarded()) throw PlaytestFailure(fmt::format("{} is not JSON", line.From(2)));
    Json::json_pointer pointer;
    try {
      pointer = Json::json_pointer(w[1]);
    } catch (const nlohmann::json::exception&) {
      throw PlaytestFailure(fmt::format("{} is not a JSON pointer", w[1]));
    }
    // One snapshot serves both the test and the message; `actual` refers into it.
    const Json state = State();
    if (!state.contains(pointer)) throw PlaytestFailure(fmt::format("the state has no {}", w[1]));
    const Json& actual = state.at(pointer);
    if (actual != wanted) throw PlaytestFailure(fmt::format("{} is {}, not {}", w[1], actual.dump(), wanted.dump()));
  } else if (command == "state") {
    Expect(line, 0, 0, "state");
    std::printf("%s\n", State().dump().c_str());
    // Flushed at once, so that a program reading through a pipe gets the line while the run goes
    // on.
    std::fflush(stdout);
  } else if (command == "shot") {
    Expect(line, 1, 1, "shot FILE.png");
    Shot(w[1]);
  } else if (command == "dark") {
    Dark(line);
  } else if (command == "background") {
    Expect(line, 0, 0, "background");
    host->SetPaused(true);
    Frame();
    host->SetPaused(false);
    Frame();
  } else if (command == "quit") {
    Expect(line, 0, 0, "quit");
    // Set before the frame, so that Frame does not take this for the game quitting by itself.
    quit = true;
    host->RequestQuit();
    Frame();
  } else if (command == "resident") {
    Resident(line);
  } else if (command == "monkey") {
    Expect(line, 1, 1, "monkey TAPS");
    const std::optional<int> taps = ParseNumber<int>(w[1]);
    if (!taps || *taps < 0) throw PlaytestFailure("monkey counts its taps");
    Monkey(*taps);
  } else if (const PlaytestRegistry::Entry* entry = PlaytestRegistry::FindCommand(command)) {
    entry->run(*this, std::span(w).subspan(1));
  } else if (command == "level" || command == "fight" || command == "guide") {
    // The game registers these; a build without its levels or its tutorial has none.
    throw PlaytestFailure(
        fmt::format("\"{}\" is not available: nothing in this build of the game registered it", command));
  } else {
    throw PlaytestFailure(fmt::format("there is no command \"{}\"", command));
  }
}

void Playtest::Resident(const ScriptLine& line) {
  const std::vector<std::string>& w = line.words;
  // `resident` alone only reports; `mark` may have a time after it, and `within` must have a
  // percentage.
  const bool mark = w.size() >= 2 && w.size() <= 3 && w[1] == "mark", within = w.size() == 3 && w[1] == "within";
  if (w.size() > 1 && !mark && !within) {
    throw PlaytestFailure("write resident, resident mark [AFTER_SECONDS] or resident within PERCENT");
  }
  const double now = ResidentMegabytes();
  Json report = {{"time", std::round(runtime->unscaledTime)}, {"resident", now}};
  // A mark with a time is taken once, the first time it is met at or after that time; a later one stays.
  if (mark && (w.size() == 2 || (!residentMark && runtime->unscaledTime >= Seconds(w[2], "resident mark")))) {
    // A plain mark replaces an earlier one each time.
    residentMark = now;
    report["marked"] = true;
  }
  if (within) {
    if (!residentMark) throw PlaytestFailure("resident within: nothing was marked");
    // In percent with one decimal: a mark of 400 MB and 430 MB now give 7.5.
    report["growth"] = std::round((now / *residentMark - 1) * 1000) / 10;
  }
  // Printed before the limit is tested, so the figures are there even when the test fails. With a
  // mark of 400 MB, `within 5` allows up to 420 MB.
  std::printf("%s\n", report.dump().c_str());
  std::fflush(stdout);
  if (within && now > *residentMark * (1 + Number(w[2]) / 100)) {
    throw PlaytestFailure(fmt::format("resident memory grew from {} MB to {} MB, more than {} %", *residentMark, now,
                                      w[2]));
  }
}

namespace {

/// For each `repeat` line, the line of its `end`, and the other way round.
std::vector<size_t> MatchRepeats(const std::vector<ScriptLine>& lines) {
  // `open` is a stack, so blocks may be nested: repeat, repeat, end, end gives 3, 2, 1, 0. Other
  // lines keep a 0 that nobody reads.
  std::vector<size_t> match(lines.size(), 0), open;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& command = lines[i].words.front();
    if (command == "repeat") open.push_back(i);
    if (command != "end") continue;
    if (open.empty()) throw PlaytestFailure(fmt::format("line {}: an end without its repeat", lines[i].number));
    match[i] = open.back();
    match[open.back()] = i;
    open.pop_back();
  }
  if (!open.empty()) throw PlaytestFailure(fmt::format("line {}: a repeat without its end", lines[open.back()].number));
  return match;
}

}  // namespace

int Playtest::Run(const std::vector<ScriptLine>& lines, std::string_view scriptName) {
  // Tells the handlers below which line was running. It is null before the first line and after
  // the last.
  const ScriptLine* current = nullptr;
  try {
    const std::vector<size_t> match = MatchRepeats(lines);
    std::vector<double> passStarts(lines.size(), 0);
    // A repeat block runs again and again until the game time has reached its seconds; it is checked before each
    // pass.
    for (size_t i = 0; i < lines.size(); ++i) {
      const ScriptLine& line = lines[i];
      current = &line;
      const std::string& command = line.words.front();
      if (command == "repeat") {
        Expect(line, 1, 1, "repeat SECONDS");
        // The seconds are measured on the game's total time, not from the start of the block:
        // `repeat 60` reached at 45 s runs for about 15 more. When the time is up, `i` moves to
        // the matching `end` and the loop steps past it.
        if (runtime->unscaledTime >= Seconds(line.words[1], "repeat")) i = match[i];
        passStarts[i] = runtime->unscaledTime;
        continue;
      }
      if (command == "end") {
        Expect(line, 0, 0, "end");
        // A block in which no time passes would never reach its limit and would repeat for ever.
        if (runtime->unscaledTime <= passStarts[match[i]]) throw PlaytestFailure("the repeat block lets no time pass");
        // The loop's increment then lands on the `repeat` line, which tests the time again. For a
        // repeat on the first line, the unsigned index wraps around and the increment brings it
        // back to 0.
        i = match[i] - 1;
        continue;
      }
      Execute(line);
      if (quit) break;
    }
    current = nullptr;
    // A script without `quit` ends in the same way, with a quit request and one last frame.
    if (!quit) {
      quit = true;
      host->RequestQuit();
      Frame();
    }
    return 0;
  } catch (const GameQuit& ended) {
    // A game that quits on the script's last command ends it as `quit` would.
    if (current == &lines.back()) return 0;
    // GameQuit is thrown only while a line is being executed, so `current` is not null here.
    std::fprintf(stderr, "playtest: %s:%d: %s\n  %s\n", std::string(scriptName).c_str(), current->number,
                 current->text.c_str(), ended.what());
  } catch (const PlaytestFailure& failure) {
    std::string where = current ? fmt::format("{}:{}: {}", scriptName, current->number, current->text)
                                : fmt::format("{}: at its end", scriptName);
    std::fprintf(stderr, "playtest: %s\n  %s\n", where.c_str(), failure.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s:%d: %s\n  %s\n", std::string(scriptName).c_str(), current ? current->number : 0,
                 current ? current->text.c_str() : "", error.what());
  }
  try {
    // Reading the state calls into the game, which may be what failed, so an error here is
    // reported and the result is still 1.
    std::fprintf(stderr, "state: %s\n", State().dump().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "state: not readable (%s)\n", error.what());
  }
  return 1;
}

}  // namespace zenth
