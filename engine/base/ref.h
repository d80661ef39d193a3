#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace zenth {

using Callback = std::function<void()>;
struct TypeInfo;

/// Something that others may watch through a `Ref`, and that can own subscriptions, tweens and answers.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// What reflection knows of the object's class (engine/scene/reflect.h).
  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const;

  std::weak_ptr<void> lifeline() const { return life; }

 protected:
  /// Empties every `Ref` to this object ahead of its destructor.
  void Expire() { life.reset(); }

 private:
  std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Points at an `Object` without owning it. It reads as empty once the target is gone, and following it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* object) : target(object) {
    if (object) life = static_cast<const Object*>(object)->lifeline();
  }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.get()), life(other.life) {}

  /// The target, or null. Do not keep the pointer beyond the frame.
  T* get() const { return life.expired() ? nullptr : target; }

  T* operator->() const {
    if (life.expired()) ThrowEmptyRef(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return !life.expired(); }

  /// The same target as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  std::weak_ptr<void> life;
};

/// Wraps a method of `owner`, or any function, so that calling it does nothing once `owner` is gone.
template <class T, class Function>
auto Bind(T* owner, Function function) {
  return [owner = Ref<T>(owner), function]<class... Args>(Args&&... args) {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::invoke(function, *owner, std::forward<Args>(args)...);
    } else {
      function(std::forward<Args>(args)...);
    }
  };
}

}  // namespace zenth
