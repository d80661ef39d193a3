#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace zenth {

/// A list of subscribers, called in order over a snapshot. A subscription ends with its owner.
template <class... Args>
class Signal {
 public:
  /// Subscribes a method of `owner`, or any function for as long as `owner` lives. Adding twice calls twice.
  template <class T, class Function>
  void Add(T* owner, Function function) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
    if constexpr (std::is_member_function_pointer_v<Function>) {
      entries.push_back({owner, KeyOf(function), [owner, function](Args... args) { (owner->*function)(args...); }});
    } else {
      entries.push_back({owner, {}, std::move(function)});
    }
  }

  /// Removes the last subscription of that method, if there is one.
  template <class Method>
  void Remove(const Object* owner, Method method) {
    for (auto entry = entries.end(); entry != entries.begin();) {
      --entry;
      if (entry->owner == owner && entry->method == KeyOf(method)) {
        entries.erase(entry);
        return;
      }
    }
  }

  void RemoveAll(const Object* owner) {
    std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { entries.clear(); }

  bool HasSubscribers() const {
    for (const Entry& entry : entries) {
      if (entry.owner) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    for (const Entry& entry : std::vector<Entry>(entries)) {
      if (entry.owner) entry.call(args...);
    }
  }

 private:
  using MethodKey = std::array<std::uintptr_t, 2>;

  struct Entry {
    Ref<const Object> owner;
    MethodKey method;
    std::function<void(Args...)> call;
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(&key, &method, sizeof key);
    return key;
  }

  std::vector<Entry> entries;
};

}  // namespace zenth
