#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zenth {

/// Calls to the platform by name ("Login", "Pay", "ADEvent", "OnExitGame"), and the messages it answers with.
/// An answer names a node and a method of its components; it is delivered on a later frame, in the input phase, the
/// way the platform's own thread would hand it over. What each call does is set by the game for its platform.
class HostCalls {
 public:
  using Arguments = std::vector<std::string>;
  using Handler = std::function<void(const Arguments& arguments)>;

  /// What the call of that name does on this host. A second definition replaces the first.
  static void Define(std::string name, Handler handler);
  static bool IsDefined(std::string_view name);
  /// Logs and does nothing when the name is unknown.
  static void Call(std::string_view name, const Arguments& arguments = {});

  /// Queues `method(text)` for the first active node named `object`.
  static void Send(std::string object, std::string method, std::string text = {});
  /// Reads "OBJECT.METHOD=TEXT" (the text may be left out with its "="). Says whether it could.
  static bool SendParsed(std::string_view message);
  /// Delivers what was queued before this call; what the receivers queue waits for the next one. A message whose
  /// node is not there yet (the scene that makes it may still be loading) waits for it; after `kPatience` calls it
  /// is logged and dropped.
  static void Deliver();
  static constexpr int kPatience = 300;
  static size_t PendingCount();

  /// Forgets every definition and every message.
  static void Clear();
};

}  // namespace zenth
