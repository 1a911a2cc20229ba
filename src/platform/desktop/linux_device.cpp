/*
 * Describes the computer to the game. MakeDevice settles the identifier once, reading it from the
 * data files or making and storing a new one, and LinuxDevice hands out that copy from then on.
 * The model, the language and the state of the network are worked out afresh at each call.
 */
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "platform/desktop/desktop.h"

namespace platform::desktop {
namespace {

constexpr std::string_view kIdentifierFile = "device_id";
constexpr size_t kIdentifierDigits = 32;

std::string KeptIdentifier(Files& data, Crypto& crypto) {
  std::string identifier = data.Read(kIdentifierFile).value_or("");
  // Anything but exactly 32 lowercase hex digits, such as a missing or cut-off file, is replaced.
  if (identifier.size() == kIdentifierDigits && identifier.find_first_not_of("0123456789abcdef") == std::string::npos)
    return identifier;
  // The hash has 64 hex digits, of which the first 32 are kept. If the write below fails, the
  // identifier lasts for this run only.
  identifier = crypto.Sha256(crypto.RandomBytes(kIdentifierDigits)).substr(0, kIdentifierDigits);
  data.Write(kIdentifierFile, identifier);
  return identifier;
}

bool LeadsOut(const ifaddrs& link) {
  // A link can come without an address, so the pointer is tested before the family is read.
  const bool addressed = link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return addressed && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

class LinuxDevice : public Device {
 public:
  explicit LinuxDevice(std::string identifier) : identifier_(std::move(identifier)) {}

  std::string UniqueIdentifier() const override { return identifier_; }

  std::string Model() const override {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Linux";
  }

  std::string Language() const override {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(variable);
      if (!value || !*value) continue;
      const std::string_view locale = value;
      // The first variable that is set decides: de_AT.UTF-8 gives de, while C.UTF-8 gives C, which
      // isn't two letters long and so becomes en.
      const std::string_view code = locale.substr(0, locale.find_first_of("_.:@"));
      return std::string(code.size() == 2 ? code : "en");
    }
    return "en";
  }

  bool IsAndroid() const override { return false; }

  // Asks the kernel which links are up; nothing is sent.
  bool NetworkReachable() const override {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* link = links; link && !reachable; link = link->ifa_next) reachable = LeadsOut(*link);
    freeifaddrs(links);
    return reachable;
  }

 private:
  std::string identifier_;
};

}  // namespace

std::unique_ptr<Device> MakeDevice(Files& data, Crypto& crypto) {
  return std::make_unique<LinuxDevice>(KeptIdentifier(data, crypto));
}

}  // namespace platform::desktop
