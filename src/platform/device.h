// What the game may know about the machine it runs on.
#pragma once

#include <string>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;

  // Stable for one installation, and says nothing about the machine.
  virtual std::string UniqueIdentifier() const = 0;
  virtual std::string Model() const = 0;
  // The two-letter code of the system's language.
  virtual std::string Language() const = 0;
  virtual bool IsAndroid() const = 0;
  virtual bool NetworkReachable() const = 0;
};

}  // namespace platform
