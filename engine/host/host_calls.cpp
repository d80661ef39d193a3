/*
 * Keeps a table of named handlers for calls to the platform and a queue of messages coming back
 * from it. Call runs its handler at once, while Send and SendParsed only queue, and Deliver later
 * hands the messages to their nodes. Both live in one process-wide state without a lock, so all of
 * this belongs on one thread.
 */
#include "engine/host/host_calls.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace zenth {
namespace {

struct Message {
  std::string object, method, text;
  // How many deliveries have failed to find the node so far.
  int waited = 0;
};

struct State {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, HostCalls::Handler, std::less<>> handlers;
  std::vector<Message> queue;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void HostCalls::Define(std::string name, Handler handler) { Current().handlers[std::move(name)] = std::move(handler); }

bool HostCalls::IsDefined(std::string_view name) { return Current().handlers.contains(name); }

void HostCalls::Call(std::string_view name, const Arguments& arguments) {
  const auto found = Current().handlers.find(name);
  if (found == Current().handlers.end()) {
    Log::Warning("The host has no call \"{}\"", name);
    return;
  }
  const Handler handler = found->second;  // it may define calls anew
  handler(arguments);
}

void HostCalls::Send(std::string object, std::string method, std::string text) {
  Current().queue.push_back({std::move(object), std::move(method), std::move(text)});
}

bool HostCalls::SendParsed(std::string_view message) {
  // The first "=" ends the target and the last dot before it splits that, so "A.B.Run=x=1.5" is
  // method "Run" of "A.B" with the text "x=1.5". Without "=" the whole message is the target.
  const size_t equals = message.find('=');
  const std::string_view target = message.substr(0, equals);
  const size_t dot = target.rfind('.');
  if (dot == target.npos || dot == 0 || dot + 1 == target.size()) return false;
  Send(std::string(target.substr(0, dot)), std::string(target.substr(dot + 1)),
       equals == message.npos ? std::string() : std::string(message.substr(equals + 1)));
  return true;
}

void HostCalls::Deliver() {
  std::vector<Message> due;
  // The swap leaves the queue empty, so a receiver that sends something neither disturbs this loop
  // nor gets it delivered in the same pass.
  due.swap(Current().queue);
  std::vector<Message> waiting;
  for (Message& message : due) {
    Node* node = Node::FindGlobal(message.object);
    if (!node) {
      // The 300th miss drops the message. It is moved only when kept, so the warning can still
      // read it.
      if (++message.waited < kPatience) {
        waiting.push_back(std::move(message));
      } else {
        Log::Warning("No node \"{}\" came to receive the host's {}", message.object, message.method);
      }
      continue;
    }
    // A receiver that throws must not cost the other messages their delivery, nor lose those set
    // aside in `waiting`.
    try {
      node->SendMessage(message.method, message.text);
    } catch (const std::exception& error) {
      Log::Fault(fmt::format("the host's {} to {}", message.method, message.object), error.what());
    }
  }
  // Ahead of what was sent meanwhile, so that the messages to one node keep their order.
  std::vector<Message>& queue = Current().queue;
  queue.insert(queue.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

size_t HostCalls::PendingCount() { return Current().queue.size(); }

void HostCalls::Clear() { Current() = State(); }

}  // namespace zenth
