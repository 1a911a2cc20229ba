// Ref<T> is the only way to keep hold of an object or a component beyond the current call. It reads as empty once
// its target is gone, and following an empty one throws instead of touching freed memory. Main thread only.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

// Outlives its owner for as long as a Ref looks at it.
struct Lifeline {
  int holders = 1;
  bool alive = true;

  static void Release(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
  }
};

// The base of everything a Ref can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() {
    Expire();
    Lifeline::Release(lifeline_);
  }

 protected:
  // Empties every Ref ahead of the destructor.
  void Expire() { lifeline_->alive = false; }

 private:
  template <class>
  friend class Ref;
  Lifeline* lifeline_ = new Lifeline;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

// T may also be a plain interface that a Tracked class implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Tracked, U>) {
      Hold(target, static_cast<const Tracked*>(target)->lifeline_);
    } else {
      Hold(target, dynamic_cast<const Tracked&>(*target).lifeline_);
    }
  }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  Ref(const Ref& other) { Hold(other.target_, other.lifeline_); }
  Ref(Ref&& other) noexcept : target_(other.target_), lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }
  ~Ref() { Lifeline::Release(lifeline_); }

  // Null when empty. Good until the end of the frame, never across a wait.
  T* Get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  void Hold(T* target, Lifeline* lifeline) {
    target_ = target;
    lifeline_ = lifeline;
    if (lifeline_) ++lifeline_->holders;
  }

  T* target_ = nullptr;
  Lifeline* lifeline_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
  requires std::is_base_of_v<Tracked, T>
Ref(T&) -> Ref<T>;

}  // namespace engine
