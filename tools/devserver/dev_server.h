// A stand-in for the maker's back end and event log, on a loopback port. It logs any device in, honours each of its
// gift codes once for each device, and remembers what it was sent. It serves from threads of its own while it lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

struct Call {
  std::string path;
  std::string authorization;
  std::string contentType;
  std::string body;
};

class DevServer {
 public:
  // Port 0 takes a free one. `onCall` hears each call, one at a time. Throws when the port cannot be had.
  explicit DevServer(int port = 0, std::function<void(const Call&)> onCall = {});
  ~DevServer();

  // Such as "http://127.0.0.1:8710".
  std::string Address() const;
  std::vector<Call> CallsTo(const std::string& path) const;
  // From now on the path gets this answer in place of its own.
  void Answer(const std::string& path, int status, std::string body);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace devserver
