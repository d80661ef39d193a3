/*
 * Fills and runs the pop-up that raises one hero skill. InitData turns a skill id into texts and
 * pooled material lines, and those lines then serve as the working data: JudgeMaterialEnough tests
 * them and ConsumeMaterial charges them. The upgrade click therefore rebuilds the lines first,
 * then checks, charges, raises the grade and rebuilds once more. skillID must be set before the
 * grade checks mean anything.
 */
#include "game/screens/development/hero/upgrade_character_skill_panel.h"
#include "game/screens/development/cell_lists.h"
#include "game/screens/development/development_ui.h"

#include <fmt/format.h>

#include "engine/pool/pool.h"
#include "game/data/player_data.h"
#include "game/data/tables.h"
#include "game/screens/development/hero/hero_screens.h"

namespace zenth {
namespace {

void SetText(const Ref<Text>& text, std::string_view value) {
  if (text) text->SetText(value);
}

constexpr const char* kLine = "SkillConsumeMaterialItem";

}  // namespace

void SkillConsumeMaterialItem::Init(int id, int count) {
  propID = id;
  needCount = count;
  haveCount = PlayerData::Instance().GetPropCount(id);
  // Owned is green when it covers the need and red when short; an exact match counts as enough.
  SetText(needCountAndHaveCount,
          fmt::format("<color=#{}>{}</color>/{}", haveCount >= needCount ? "5BE58A" : "FF5A5A", haveCount, needCount));
  if (materialIcon) materialIcon->SetSprite(PropData::Instance().GetIconName(id));
  SetText(materialNameText, PropData::Instance().GetName(id));
}

void UpgradeCharacterSkillPanel::Init() {
  BasePanel::Init();
  Instance = this;
}

void UpgradeCharacterSkillPanel::InitData(int id) {
  skillID = id;
  Pool& pool = cell_lists::UIItemPool(uiItemPool, node(), kLine);
  // Old lines go back to the pool before anything else, so refilling never stacks them, and at the
  // top grade the list stays empty.
  cell_lists::Return(pool, skillConsumeMaterialItemList);
  // The last digit is the slot and the rest is the hero: 123 is hero 12, slot 3.
  const int hero = id / 10, slot = id % 10;
  const CharacterSkillData& table = CharacterSkillData::Instance();
  const int grade = PlayerData::Instance().GetCharacterSkillGrade(hero, slot);
  if (skillIcon) skillIcon->SetSprite(table.GetSkillIcon(id));
  SetText(skillNameText, table.GetSkillName(id));
  SetText(skillGradeText, fmt::format("等级：{}", grade));
  SetText(skillContentText, table.GetSkillDesc(id));
  const bool top = IsAtTopGrade();
  if (maxGradeTip) maxGradeTip->SetActive(top);
  if (top) return;
  // The columns are named after the grade to be reached, so grade 2 reads
  // UpgradeSkill3MaterialArr. A missing list becomes an empty one.
  const std::vector<int> ids =
      table.GetIntList(fmt::format("UpgradeSkill{}MaterialArr", grade + 1), id).value_or(std::vector<int>{});
  const std::vector<int> counts =
      table.GetIntList(fmt::format("UpgradeSkill{}MaterialCount", grade + 1), id).value_or(std::vector<int>{});
  // Ids and counts pair up by index, and the shorter list sets the number of lines.
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    auto* line = cell_lists::Spawn<SkillConsumeMaterialItem>(
        pool, kLine, materialItemContainer ? materialItemContainer->node() : node(), node());
    if (!line) continue;
    line->Init(ids[i], counts[i]);
    skillConsumeMaterialItemList.emplace_back(line);
    line->node()->SetLocalPosition(Vec3(0));
  }
  if (materialItemContainer) materialItemContainer->ApplySortEffect();
}

bool UpgradeCharacterSkillPanel::IsAtTopGrade() const {
  const int grade = PlayerData::Instance().GetCharacterSkillGrade(skillID / 10, skillID % 10);
  return grade >= CharacterSkillData::Instance().GetPropertyToInt("BaseSkillMaxGrade", skillID);
}

// An empty list passes, so the caller has to test for that itself.
bool UpgradeCharacterSkillPanel::JudgeMaterialEnough() const {
  for (const Ref<SkillConsumeMaterialItem>& line : skillConsumeMaterialItemList) {
    if (line && line->haveCount < line->needCount) return false;
  }
  return true;
}

void UpgradeCharacterSkillPanel::ConsumeMaterial() {
  for (const Ref<SkillConsumeMaterialItem>& line : skillConsumeMaterialItemList) {
    if (!line) continue;
    line->haveCount -= line->needCount;
    // The cost is passed as a negative amount, while the line's own count is lowered to match.
    PlayerData::Instance().SetPropCount(line->propID, -line->needCount);
  }
}

void UpgradeCharacterSkillPanel::OnUpgradeButtonClick() {
  if (IsAtTopGrade()) {
    dev_ui::Tip("技能已达到最高等级", PanelPopUpState::PopUp);
    return;
  }
  // The lines were filled when the panel opened: count again what is owned now.
  InitData(skillID);
  // No lines means no known cost, and that is refused too, or the grade would rise for free.
  if (skillConsumeMaterialItemList.empty() || !JudgeMaterialEnough()) {
    dev_ui::Tip("材料不足，无法升级", PanelPopUpState::PopUp);
    return;
  }
  ConsumeMaterial();
  PlayerData::Instance().SetCharacterSkillGrade(skillID / 10, skillID % 10, 1);
  // Shows the new grade with the cost of the one after it, or the top-grade tip.
  InitData(skillID);
}

void UpgradeCharacterSkillPanel::OnCloseButtonClick() { dev_ui::Close(); }

}  // namespace zenth
