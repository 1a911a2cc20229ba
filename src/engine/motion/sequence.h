// Sequences are coroutines that wait for time, frames, conditions and requests. Write one as a named member function
// with parameters by value, and start it with Component::Run. One sequence may co_await another.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct Task;

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Something to co_await. It lives in the waiting sequence and is asked once a frame, from the next frame on.
class Wait {
 public:
  Wait() = default;
  Wait(const Wait&) = delete;
  virtual ~Wait() = default;

  virtual bool Over() const = 0;
  virtual bool AtEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle waiting);
  void await_resume() const {}
};

class NextFrame : public Wait {
 public:
  bool Over() const override { return true; }
};

// Goes on after this frame's updates, before anything is destroyed or drawn.
class EndOfFrame : public NextFrame {
 public:
  bool AtEndOfFrame() const override { return true; }
};

class GameSeconds : public Wait {
 public:
  explicit GameSeconds(double seconds);
  bool Over() const override;

 private:
  double until_;
};

class RealSeconds : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool Over() const override;

 private:
  double until_;
};

// Goes straight on when the condition already holds.
template <class Condition>
class Until : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  bool Over() const override { return condition_(); }
  bool await_ready() const { return Over(); }

 private:
  Condition condition_;
};

// An answer that will come later. Copies share it; co_await gives it.
template <class T>
class Request {
 public:
  bool Done() const { return answer_->has_value(); }
  const T& Result() const { return answer_->value(); }
  void Resolve(T answer) const { *answer_ = std::move(answer); }

  auto operator co_await() const {
    struct Answer : Wait {
      explicit Answer(Request r) : request(std::move(r)) {}
      bool Over() const override { return request.Done(); }
      bool await_ready() const { return Over(); }
      T await_resume() const { return request.Result(); }
      Request request;
    };
    return Answer(*this);
  }

 private:
  std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};

}  // namespace engine
