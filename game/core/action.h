#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/ref.h"

namespace zenth {

/// A callback without arguments that can be compared, so that it can be removed again: two actions are equal when
/// they call the same method of the same object, or when one is a copy of the other.
class Action {
 public:
  Action() = default;

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Action(T* owner, Method method)
      : call(Bind(owner, method)), target(owner) {
    static_assert(sizeof(Method) <= sizeof(Key));
    std::memcpy(key.data(), &method, sizeof(Method));
  }

  /// Equal only to its own copies.
  template <class Function>
  requires(!std::is_same_v<std::decay_t<Function>, Action> && std::is_invocable_v<Function>) Action(Function function)
      : call(std::move(function)), identity(std::make_shared<char>()) {}

  void operator()() const {
    if (call) call();
  }
  explicit operator bool() const { return static_cast<bool>(call); }

  bool operator==(const Action& other) const {
    if (identity || other.identity) return identity == other.identity;
    return target == other.target && key == other.key;
  }

 private:
  using Key = std::array<std::uintptr_t, 2>;

  std::function<void()> call;
  const void* target = nullptr;
  Key key{};
  std::shared_ptr<char> identity;
};

}  // namespace zenth
