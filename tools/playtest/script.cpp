/*
 * Turns a playtest script into commands made of words, and adds two helpers, one that lays JSON
 * over JSON and one that matches paths by their last names. The parser keeps each word's offset
 * beside the word itself, so that a command can also take the rest of its line unsplit.
 */
#include "tools/playtest/script.h"

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "tools/playtest/registry.h"

namespace zenth {

// The view points into `text`, so it must not outlive the line. Quotes stay: for `say "a b" c`,
// From(1) is `"a b" c`.
std::string_view ScriptLine::From(size_t index) const {
  if (index >= starts.size()) return {};
  return std::string_view(text).substr(starts[index]);
}

std::vector<ScriptLine> ParseScript(std::string_view source) {
  std::vector<ScriptLine> lines;
  int number = 0;
  for (std::string_view raw : Split(source, '\n')) {
    ++number;
    const std::string_view trimmed = Trim(raw);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    ScriptLine line{number, std::string(trimmed), {}, {}};
    const std::string& text = line.text;
    size_t at = 0;
    while (at < text.size()) {
      if (text[at] == ' ' || text[at] == '\t') {
        ++at;
        continue;
      }
      line.starts.push_back(at);
      std::string word;
      if (text[at] == '"') {
        ++at;
        bool closed = false;
        while (at < text.size()) {
          const char c = text[at++];
          if (c == '"') {
            closed = true;
            break;
          }
          // Other backslashes are kept, so `\n` inside quotes stays two characters.
          if (c == '\\' && at < text.size() && (text[at] == '"' || text[at] == '\\')) {
            word += text[at++];
          } else {
            word += c;
          }
        }
        if (!closed) throw PlaytestFailure(fmt::format("line {}: a quote is not closed", number));
      } else {
        while (at < text.size() && text[at] != ' ' && text[at] != '\t') word += text[at++];
      }
      line.words.push_back(std::move(word));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void MergeJson(Json& base, const Json& over) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (const auto& [key, value] : over.items()) {
    if (base.contains(key)) {
      MergeJson(base[key], value);
    } else {
      base[key] = value;
    }
  }
}

bool PathEndsWith(std::string_view path, std::string_view tail) {
  if (tail.empty() || !path.ends_with(tail)) return false;
  // The tail must begin at a name: "Row1/Claim" does not match "List/MyRow1/Claim".
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

}  // namespace zenth
