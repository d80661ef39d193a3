#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fwd.h"

namespace zenth {

/// One command of a playtest script. Words are split at spaces; "double quotes" hold a word with spaces, and
/// \" and \\ stand for themselves inside them.
struct ScriptLine {
  int number = 0;
  /// The line as written, without the spaces around it.
  std::string text;
  std::vector<std::string> words;
  /// Where each word starts in `text`.
  std::vector<size_t> starts;

  /// The text from word `index` on, as written; empty past the end.
  std::string_view From(size_t index) const;
};

/// The commands of a script; blank lines and lines that start with "#" are left out. Throws `PlaytestFailure` for a
/// quote that is not closed.
std::vector<ScriptLine> ParseScript(std::string_view source);

/// Writes `over` onto `base`: objects are merged by key, all else (lists too) is replaced whole.
void MergeJson(Json& base, const Json& over);

/// Whether `tail` is the whole of `path` or its last names, as "Row1/Claim" is of "Fixture/List/Row1/Claim".
bool PathEndsWith(std::string_view path, std::string_view tail);

}  // namespace zenth
