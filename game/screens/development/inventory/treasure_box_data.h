#pragma once

#include "game/data/csv_data.h"

namespace zenth {

/// The treasure boxes' table. It loads no file, so it has no rows, and nothing reads it.
class TreasureBoxData final : public ICSVData<TreasureBoxData> {
 public:
  static constexpr const char* kName = "TreasureBoxData";

  TreasureBoxData() : ICSVData(Unloaded{}) {}

 private:
  friend class ICSVData<TreasureBoxData>;
  explicit TreasureBoxData(Unloaded u) : ICSVData(u) {}
};

}  // namespace zenth
