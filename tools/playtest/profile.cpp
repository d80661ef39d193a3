#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "game/data/player_data.h"
#include "game/data/profile_json.h"
#include "tools/playtest/driver.h"

namespace zenth {
namespace {

/// The document's name in the save folder and among the shipped defaults.
constexpr const char* kProfileFile = "PlayerData";

}  // namespace

// Registered here and not beside the document: the game does not depend on the playtest driver.
void RegisterProfile() {
  PlaytestRegistry::AddField("profile", []() -> Json {
    PlayerData& data = PlayerData::Instance();
    if (!data.IsLoaded()) return nullptr;
    return Json::parse(data.DocumentText());
  });
  PlaytestRegistry::SetProfile(
      []() -> Json {
        const std::optional<std::string> shipped = Assets::Read(std::string(JsonDocument::path) + kProfileFile);
        if (!shipped) throw PlaytestFailure("--profile: the game ships no default profile");
        return Json::parse(*shipped);
      },
      // Saved where an empty data folder would get its first copy, so that the game loads it as its own.
      [](const Json& profile) { PlayerData::Instance().InitData(kProfileFile, profile.dump(), true); });
}

}  // namespace zenth
