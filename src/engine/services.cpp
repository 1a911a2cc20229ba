/*
 * Connects the app to the platform's services, runs posted jobs, and cancels a web request when
 * its Fetch is destroyed.
 */
#include "engine/services.h"

#include "engine/errors.h"
#include "engine/version.h"

namespace engine {

platform::Preferences& Prefs() { return Platform().preferences; }

std::string_view AppVersion() { return kVersion; }

void JobQueue::Post(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  posted_.push_back(std::move(job));
}

// Jobs run outside the lock, so one may call Post(); what it posts waits for the next Drain().
void JobQueue::Drain() {
  {
    const std::scoped_lock lock(mutex_);
    running_.swap(posted_);
  }
  for (const auto& job : running_) Guarded(job);
  running_.clear();
}

Fetch::Fetch(platform::WebRequest request)
    : ticket_(Platform().web.Send(std::move(request),
                                  [this](platform::WebResponse response) { response_ = std::move(response); })) {}

Fetch::~Fetch() { Platform().web.Cancel(ticket_); }

}  // namespace engine
