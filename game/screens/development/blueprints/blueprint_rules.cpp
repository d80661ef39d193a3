/*
 * Holds the arithmetic behind the blueprint screens: a preview that moves counts between plain
 * numbers, a check of typed counts, and small helpers for event text and scroll length.
 */
#include "game/screens/development/blueprints/blueprint_rules.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/strings.h"

namespace zenth::blueprint_rules {

void PlanExchange::Add() {
  if (app <= 0) return;
  --app;
  ++cur;
  ++select;
}

void PlanExchange::Reduce() {
  if (select <= 0) return;
  ++app;
  --cur;
  --select;
}

void PlanExchange::Max() {
  select += app;
  cur += app;
  app = 0;
}

// Starts again from the owned counts, so earlier steps do not add up. With 5 and 2 owned,
// Choose(3) leaves app 2, cur 5, select 3.
void PlanExchange::Choose(int n) {
  Reset();
  if (n < app) {
    app -= n;
    select = n;
    cur += n;
  } else {
    Max();
  }
}

bool IsNumberic(std::string_view message) {
  std::string_view text = Trim(message);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0;
}

std::string ExchangeEventText(int mechaID, int partsID, int count) {
  return fmt::format("{}{}*{}", mechaID, partsID, count);
}

float ScrollLength(int cells, float rowLength) { return static_cast<float>(cells / 5) * rowLength; }

}  // namespace zenth::blueprint_rules
