#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

// Links can come from a server, and the opener would as gladly run a local file or take an option.
constexpr std::array<std::string_view, 4> kSchemes{"https://", "http://", "mailto:", "market://"};

class XdgLinks : public Links {
 public:
  void Open(const std::string& url) override {
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
      LogWarning("Not a web, store or mail link: {}", url);
      return;
    }

    std::string program = "xdg-open", address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
      LogWarning("Cannot open {} with {}: {}", url, program, std::strerror(error));
    } else {
      openers_.push_back(opener);
    }
  }

 private:
  std::vector<pid_t> openers_;
};

}  // namespace

std::unique_ptr<Links> MakeLinks() { return std::make_unique<XdgLinks>(); }

}  // namespace platform::desktop
