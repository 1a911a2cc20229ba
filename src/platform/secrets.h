// The device's secure credential store. No call waits for it, and a secret never reaches a file or the log.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

class Secrets {
 public:
  virtual ~Secrets() = default;

  // False while the secrets of earlier runs are still on their way. Those of this run can always be read.
  virtual bool Ready() const = 0;
  // "" when there is none.
  virtual std::string Get(std::string_view name) const = 0;
  // Storing "" removes the secret.
  virtual void Set(std::string_view name, std::string_view secret) = 0;
  virtual void DeleteAll() = 0;
};

// Forgets everything when it goes.
class MemorySecrets : public Secrets {
 public:
  bool Ready() const override { return true; }
  std::string Get(std::string_view name) const override {
    const auto found = secrets_.find(name);
    return found == secrets_.end() ? "" : found->second;
  }
  void Set(std::string_view name, std::string_view secret) override { secrets_[std::string(name)] = secret; }
  void DeleteAll() override { secrets_.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace platform
