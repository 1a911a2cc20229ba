// A list of listeners, each of which belongs to an owner and falls silent when that owner is gone.
// Listeners may connect and disconnect while the event is being raised.
#pragma once

#include <functional>
#include <vector>

#include "engine/errors.h"
#include "engine/ref.h"

namespace engine {

template <class... Args>
class Event {
 public:
  void Connect(Tracked& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    listeners_.push_back({owner, std::move(listener)});
  }

  template <class Owner, class Base>
  void Connect(Owner& owner, void (Base::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Disconnect(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == &owner; });
  }

  void Clear() { listeners_.clear(); }

  void operator()(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      if (listener.owner) Guarded([&] { listener.call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Tracked> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine
