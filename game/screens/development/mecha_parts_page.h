#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/reflect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"

namespace zenth {

class Object;

/// What the level page and the star page of a part both show: stat rows and the mecha's fight value.
namespace parts_page {

/// Stat labels: the stat's name and its value, hidden past the part's stats.
void FillStats(const std::vector<Ref<Text>>& labels, const std::vector<MechaPropertyType>& stats,
               std::string_view spaces, const std::function<std::string(MechaPropertyType)>& value);
/// One stat of a part at a level and a star, as the pages write it.
std::string StatValue(int mechaId, MechaPropertyType type, int part, int grade, int star);
/// The fight value text counts up to a new value over a second, from the number it shows.
void CountUp(const Ref<Text>& text, Object* owner, int value);
int FightValue(int mechaId);

}  // namespace parts_page

/// The base of the two pages of the part upgrade panel: the part they show, its stat rows, and the mecha's fight
/// value counting up as it changes. A page follows the profile's part changes once `Listen` has run.
class MechaPartsPage : public Component {
 public:
  Ref<Sprite> mechaPartsIcon;
  Ref<Text> titleNameLeftText, fightValueText;
  std::vector<Ref<Text>> curPropertyValueTextList, aftPropertyValueTextList;

  std::vector<MechaPropertyType> propertyList;
  int curMechaID = 0, curPartsID = 0, curMechaPartsID = 0, curMechaPartsGrade = 0;

  void OnDestroy() override;
  virtual void MechaPartsStarGradeChangeEvent(int mechaID, int partsID, int grade) = 0;
  /// The event tells of any mecha; the page counts up to its own mecha's value.
  void MechaFightValueChangeValue(int value);

 protected:
  void Listen();

  REFLECT(MechaPartsPage, Component,
          FIELDS(mechaPartsIcon, titleNameLeftText, fightValueText, curPropertyValueTextList,
                 aftPropertyValueTextList));
};

}  // namespace zenth
