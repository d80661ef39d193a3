/*
 * Gives the playtest registry a command and a button filter that share one list of path fragments,
 * and a field that reads the two show areas. The command replaces the whole list, and the filter
 * consults it for each button it is asked about, so a change needs no new registration.
 */
#include "game/screens/development/development_playtest.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "game/screens/development/show/character_show_area.h"
#include "game/screens/development/show/mecha_show_area.h"
#include "tools/playtest/registry.h"

namespace zenth {
namespace {

std::vector<std::string>& Kept() {
  static std::vector<std::string> fragments;
  return fragments;
}

Json ShownModel(const Ref<Node>& model) {
  return model && model->ActiveInHierarchy() ? Json(model->name) : Json(nullptr);
}

bool Escape(const Node& button) {
  return button.name == "Close" || button.name == "Continue" || button.name == "confirmGO";
}

}  // namespace

void RegisterDevelopmentPlaytest() {
  // The command serves as the mark of an earlier registration, so a second call adds no second
  // filter.
  if (PlaytestRegistry::FindCommand("monkey_keep")) return;
  PlaytestRegistry::AddCommand(
      "monkey_keep", "monkey_keep [FRAGMENT...]",
      [](PlaytestDriver&, std::span<const std::string> words) { Kept().assign(words.begin(), words.end()); });
  PlaytestRegistry::AddField("stage", []() -> Json {
    Json stage = Json::object();
    stage["hero"] = CharacterShowArea::Instance ? ShownModel(CharacterShowArea::Instance->curSelectTransform) : nullptr;
    stage["mecha"] = MechaShowArea::Instance ? ShownModel(MechaShowArea::Instance->curSelectTransform) : nullptr;
    return stage;
  });
  PlaytestRegistry::AvoidInMonkey([](const Node& button) {
    // With "Chip" kept, a button at "Main/ChipPanel/Equip" may be tapped and one at
    // "Main/Shop/Buy" is avoided.
    if (Kept().empty() || Escape(button)) return false;
    const std::string path = button.Path();
    return std::ranges::none_of(Kept(), [&](const std::string& kept) { return path.find(kept) != std::string::npos; });
  });
}

}  // namespace zenth
