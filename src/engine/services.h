// The running app's way out to the platform, and the queue by which other threads and late answers come back in.
#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/motion/sequence.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace engine {

using platform::LogError;
using platform::LogInfo;
using platform::LogWarning;

platform::Platform& Platform();
// Written to disk at Save(), and when the app pauses or quits.
platform::Preferences& Prefs();
std::string_view AppVersion();

// Jobs posted from any thread run on the main thread at the start of a later frame, in order.
class JobQueue {
 public:
  void Post(std::function<void()> job);
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_, running_;
};

JobQueue& Jobs();

// `co_await Fetch(request)` answers the response. The request is cancelled if its sequence ends first.
class Fetch : public Wait {
 public:
  explicit Fetch(platform::WebRequest request);
  ~Fetch() override;

  bool Over() const override { return response_.has_value(); }
  platform::WebResponse await_resume() { return std::move(*response_); }

 private:
  std::optional<platform::WebResponse> response_;
  platform::Web::Ticket ticket_;
};

}  // namespace engine
