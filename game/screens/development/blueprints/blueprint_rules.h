#pragma once

#include <string>
#include <string_view>

namespace zenth::blueprint_rules {

/// The prop id of the all-purpose mecha blueprint.
inline constexpr int kAllPowerfulPlan = 4111;

/// The three numbers of the all-purpose blueprint exchange, before anything is written: all-purpose blueprints left,
/// the part's blueprints after, and the number exchanged. `app + select` stays the owned all-purpose count and
/// `cur - select` the owned part blueprints.
struct PlanExchange {
  int ownedAllPowerful = 0;
  int ownedPart = 0;
  int app = 0;
  int cur = 0;
  int select = 0;

  PlanExchange() = default;
  PlanExchange(int allPowerful, int part) : ownedAllPowerful(allPowerful), ownedPart(part) { Reset(); }

  void Reset() {
    app = ownedAllPowerful;
    cur = ownedPart;
    select = 0;
  }
  void Add();
  void Reduce();
  void Max();
  /// Exchanges n, or everything when n is not below what is owned.
  void Choose(int n);
};

/// A whole number above 0, with an optional sign and blanks around it; false for anything else or an overflow.
bool IsNumberic(std::string_view message);

/// The analytics text of an exchange: mecha, part, "*", count ("23*5").
std::string ExchangeEventText(int mechaID, int partsID, int count);

/// The content length of an inventory page: whole rows of five cells, rounded down.
float ScrollLength(int cells, float rowLength);

}  // namespace zenth::blueprint_rules
