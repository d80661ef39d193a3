/*
 * Formats stat rows and the fight value for the pages of a part, and ties such a page to the
 * profile's events. `Listen` subscribes the page and `OnDestroy` unsubscribes it. In between, a
 * change of fight value runs `CountUp` with the page as the tween's owner.
 */
#include "game/screens/development/mecha_parts_page.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/data/player_data.h"
#include "game/screens/development/mecha_rules.h"

namespace zenth::parts_page {

void FillStats(const std::vector<Ref<Text>>& labels, const std::vector<MechaPropertyType>& stats,
               std::string_view spaces, const std::function<std::string(MechaPropertyType)>& value) {
  for (size_t i = 0; i < labels.size(); ++i) {
    Text* label = labels[i].get();
    if (!label) continue;
    label->node()->SetActive(i < stats.size());
    if (i >= stats.size()) continue;
    label->SetText(fmt::format("{}{}<color=#FCB827>{}</color>", DataManager::GetPropertyChinese(stats[i]), spaces,
                               value(stats[i])));
  }
}

std::string StatValue(int mechaId, MechaPropertyType type, int part, int grade, int star) {
  return mecha_rules::StatNumber(DataManager::Instance().GetMechaPartsPropertyValue(mechaId, type, part, grade, star));
}

// Starts from the number on screen, so a change during a count goes on from where it stands. Text
// that is empty or not a number makes `stoi` throw, and the count starts at 0.
void CountUp(const Ref<Text>& text, Object* owner, int value) {
  if (!text) return;
  int from = 0;
  try {
    from = std::stoi(text->content());
  } catch (...) {
    from = 0;
  }
  // Two counts at once would both write the text.
  Tweens::Kill(owner);
  Tween::Value(owner, from, value, 1.0f, [text](int v) {
    if (text) text->SetText(std::to_string(v));
  });
}

int FightValue(int mechaId) { return DataManager::Instance().GetMechaProperty(mechaId).GetFightValue(); }

}  // namespace zenth::parts_page

namespace zenth {

void MechaPartsPage::Listen() {
  PlayerData& data = PlayerData::Instance();
  // Removed first, so that a second `Listen` does not leave the page subscribed twice.
  data.MechaPartsGradeChangeEvent.RemoveAll(this);
  data.MechaFightValueChangeEvent.RemoveAll(this);
  data.MechaPartsGradeChangeEvent.Add(this, &MechaPartsPage::MechaPartsStarGradeChangeEvent);
  data.MechaFightValueChangeEvent.Add(this, &MechaPartsPage::MechaFightValueChangeValue);
}

// Without this the profile would go on calling a destroyed page.
void MechaPartsPage::OnDestroy() {
  PlayerData::Instance().MechaPartsGradeChangeEvent.RemoveAll(this);
  PlayerData::Instance().MechaFightValueChangeEvent.RemoveAll(this);
}

void MechaPartsPage::MechaFightValueChangeValue(int) {
  parts_page::CountUp(fightValueText, this, parts_page::FightValue(curMechaID));
}

}  // namespace zenth
