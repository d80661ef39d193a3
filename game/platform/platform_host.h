#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zenth {

/// The game's way to the platform: methods called by name ("Login", "Pay", "ADEvent", "OnExitGame"), and the
/// platform's answers, which are messages (a method and one text) to a named node, delivered on a later frame in the
/// input phase. Each host defines what its calls do.
class PlatformHost {
 public:
  using Arguments = std::vector<std::string>;
  using Method = std::function<void(const Arguments& arguments)>;

  static void Define(std::string name, Method method);
  /// False, and nothing happens, when this host has no such method: the caller treats it as a failed call.
  static bool Call(std::string_view name, const Arguments& arguments = {});
  /// `method(text)` on the first active node named `object`, on the next frame. A node that is not there by then
  /// gets nothing, and that is logged.
  static void Answer(std::string object, std::string method, std::string text = {});
  static size_t PendingAnswers();
  /// Forgets every method and answer.
  static void Clear();
};

}  // namespace zenth
