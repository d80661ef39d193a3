#include "engine/base/enum.h"

#include "engine/base/strings.h"

namespace zenth {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (std::string_view item : Split(declaration, ',')) {
    if (Trim(item).empty()) continue;
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) next = ParseNumber<int>(item.substr(equals + 1)).value();
    entries.push_back({std::string(Trim(item.substr(0, equals))), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Entry& entry : entries) {
    if (entry.value == value) return entry.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace zenth
