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
// Besides letters and digits, a link may hold only these: whoever makes one encodes the rest. The opener is a shell
// script that reads a space, a line break or a backslash in ways of its own, and so may the programs it hands links to.
constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=%";

bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kPunctuation.find(c) != std::string_view::npos;
}

bool MayOpen(std::string_view url) {
  return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
         std::ranges::all_of(url, Plain);
}

class XdgLinks : public Links {
 public:
  void Open(const std::string& url) override {
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    if (!MayOpen(url)) {
      LogWarning("Not a plain web, store or mail link: {:?}", url);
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
