#include "game/platform/platform_host.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

// TODO(host): engine/host keeps the calls by name and the queue of answers (`HostCalls`); once it is on main, these
// forward to it and the queue below goes.

namespace zenth {
namespace {

struct Message {
  std::string object, method, text;
};

std::map<std::string, PlatformHost::Method, std::less<>>& methods() {
  static std::map<std::string, PlatformHost::Method, std::less<>> all;
  return all;
}

/// Delivers, at the start of each frame, the answers queued before it.
class AnswerQueue final : public Object {
 public:
  AnswerQueue() {
    Runtime::Current().Hook(Phase::Input, this, [this](float) { Deliver(); });
  }

  void Deliver() {
    std::vector<Message> due;
    due.swap(pending);
    for (const Message& message : due) {
      if (Node* node = Node::FindGlobal(message.object)) {
        node->SendMessage(message.method, message.text);
      } else {
        Log::Warning("no node {} for the platform's {}", message.object, message.method);
      }
    }
  }

  std::vector<Message> pending;
};

}  // namespace

void PlatformHost::Define(std::string name, Method method) { methods()[std::move(name)] = std::move(method); }

bool PlatformHost::Call(std::string_view name, const Arguments& arguments) {
  const auto found = methods().find(name);
  if (found == methods().end()) return false;
  found->second(arguments);
  return true;
}

void PlatformHost::Answer(std::string object, std::string method, std::string text) {
  Runtime::Current().Service<AnswerQueue>().pending.push_back({std::move(object), std::move(method), std::move(text)});
}

size_t PlatformHost::PendingAnswers() {
  AnswerQueue* queue = Runtime::Exists() ? Runtime::Current().FindService<AnswerQueue>() : nullptr;
  return queue ? queue->pending.size() : 0;
}

void PlatformHost::Clear() {
  methods().clear();
  if (AnswerQueue* queue = Runtime::Exists() ? Runtime::Current().FindService<AnswerQueue>() : nullptr) {
    queue->pending.clear();
  }
}

}  // namespace zenth
