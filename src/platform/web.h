// Web requests that never make a frame wait. Answers are handed over inside Poll(), on the main thread.
// Only https is spoken, and plain http to loopback addresses; the same holds for every redirect.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct WebRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 0;  // 0: no limit
  size_t maxResponseBytes = size_t{8} << 20;
};

struct WebResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // empty exactly when the whole answer came with a status of 200 to 299

  bool Succeeded() const { return error.empty(); }
};

class Web {
 public:
  using Ticket = uint64_t;

  virtual ~Web() = default;

  // `done` runs once, in a later Poll(), whatever goes wrong, unless the request is cancelled first.
  virtual Ticket Send(WebRequest request, std::function<void(WebResponse)> done) = 0;
  // Does nothing for a request that has been answered.
  virtual void Cancel(Ticket ticket) = 0;
  virtual void Poll() = 0;
  // Whether a request is waiting on the network.
  virtual bool Busy() const = 0;
};

}  // namespace platform
