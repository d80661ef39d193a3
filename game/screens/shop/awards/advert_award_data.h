#pragma once

#include <string>
#include <vector>

#include "game/data/csv_data.h"
#include "game/data/profile.h"

namespace zenth {

/// The props of one row: the ids and counts of two '|' lists paired by position; surplus counts are ignored and a
/// missing count is 0.
std::vector<PropItemParam> PairAwardItems(const std::vector<int>& ids, const std::vector<int>& counts);

/// The row an advert pays now, for a cursor that runs over `rowCount` rows and starts again at 1.
int AdvertAwardRow(int cursor, int rowCount);

/// Grants the props of a red packet with the stamina cap lifted and shows them on the summon award panel; an empty
/// list is only logged. Either way the advert document is saved (the profile is not).
void GrantAdvertAward(const std::vector<PropItemParam>& items);

/// The base of the tables of what a rewarded advert pays, a row an advert: Name, PropId, PropCount.
template <class T>
class AdvertAwardData : public ICSVData<T> {
 public:
  /// An empty PropId cell gives an empty list.
  std::vector<PropItemParam> GetAwardItemList(int id) const {
    return PairAwardItems(this->GetIntList("PropId", id).value_or(std::vector<int>{}),
                          this->GetIntList("PropCount", id).value_or(std::vector<int>{}));
  }
  std::string GetName(int id) const { return this->GetProperty("Name", id); }
  void RefreshData() { this->InitData(T::kName); }
  /// Pays the row that `cursor` (an advert document's counter) points at, and moves the cursor on.
  void PayAt(int& cursor) const {
    const int row = AdvertAwardRow(cursor, this->GetDataRow());
    cursor = row + 1;
    GrantAdvertAward(GetAwardItemList(row));
  }

 protected:
  using ICSVData<T>::ICSVData;
};

/// The home screen's free props.
class FreePropAwardData final : public AdvertAwardData<FreePropAwardData> {
  CSV_TABLE_OF(FreePropAwardData, AdvertAwardData);
};
/// The red packets of the story-level, instance-level, boss, mecha and hero screens.
class StoryLevelAdvertAwardData final : public AdvertAwardData<StoryLevelAdvertAwardData> {
  CSV_TABLE_OF(StoryLevelAdvertAwardData, AdvertAwardData);
};
class InstanceLevelAdvertAwardData final : public AdvertAwardData<InstanceLevelAdvertAwardData> {
  CSV_TABLE_OF(InstanceLevelAdvertAwardData, AdvertAwardData);
};
class BossAdvertAwardData final : public AdvertAwardData<BossAdvertAwardData> {
  CSV_TABLE_OF(BossAdvertAwardData, AdvertAwardData);
};
class MechaAdvertAwardData final : public AdvertAwardData<MechaAdvertAwardData> {
  CSV_TABLE_OF(MechaAdvertAwardData, AdvertAwardData);
};
class CharacterAdvertAwardData final : public AdvertAwardData<CharacterAdvertAwardData> {
  CSV_TABLE_OF(CharacterAdvertAwardData, AdvertAwardData);
};

}  // namespace zenth
