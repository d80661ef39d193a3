/*
 * Provides the one shared PvpRecords, created on first use and resettable.
 */
#include "game/online/pvp_records.h"

namespace zenth {

PvpRecords& PvpRecords::Instance() {
  static PvpRecords instance;
  return instance;
}

void PvpRecords::Reset() { *this = PvpRecords{}; }

}  // namespace zenth
