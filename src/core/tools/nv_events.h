// Events told apart by their C++ type, for tools that stay off the game's message bus. Listeners are components; they
// hear an event oldest first, and are forgotten once they are gone.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace core {

struct NVGameEvent {
  std::string EventName;
};

struct NVSfxEvent {
  std::string ClipToPlay;
};

enum class NVPossibleSwipeDirections { Up, Down, Left, Right };

struct NVSwipeEvent {
  NVPossibleSwipeDirections SwipeDirection = NVPossibleSwipeDirections::Up;
  float SwipeAngle = 0, SwipeLength = 0;
  engine::Vec2 SwipeOrigin, SwipeDestination;
};

template <class Event>
struct NVEventListener {
  virtual ~NVEventListener() = default;
  virtual void OnNVEvent(const Event& event) = 0;
};

class NVEventManager {
 public:
  template <class Event>
  static bool SubscriptionExists(const NVEventListener<Event>& listener) {
    return std::ranges::any_of(listeners_<Event>, [&](const auto& entry) { return entry == &listener; });
  }

  template <class Event>
  static void AddListener(NVEventListener<Event>& listener) {
    std::erase(listeners_<Event>, static_cast<const NVEventListener<Event>*>(nullptr));
    if (!SubscriptionExists(listener)) listeners_<Event>.emplace_back(listener);
  }

  // Throws when it was not listening.
  template <class Event>
  static void RemoveListener(const NVEventListener<Event>& listener) {
    if (std::erase(listeners_<Event>, &listener) == 0)
      throw std::invalid_argument(
          fmt::format("{} is not listening to {}", typeid(listener).name(), typeid(Event).name()));
  }

  template <class Event>
  static void TriggerEvent(const Event& event) {
    for (const auto& listener : std::vector(listeners_<Event>)) {
      if (listener) listener->OnNVEvent(event);
    }
  }

 private:
  template <class Event>
  static inline std::vector<engine::Ref<NVEventListener<Event>>> listeners_;
};

namespace EventRegister {

template <class Event>
void StartListening(NVEventListener<Event>& listener) {
  NVEventManager::AddListener(listener);
}

template <class Event>
void StopListening(const NVEventListener<Event>& listener) {
  NVEventManager::RemoveListener(listener);
}

}  // namespace EventRegister
}  // namespace core
