// Runs the development server until it is interrupted, printing every call.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "devserver/dev_server.h"

int main(int argc, char** argv) {
  CLI::App options("Merge Lirra's back end for development. The gift codes are WELCOME and PICNIC.");
  int port = 8710;
  options.add_option("--port", port, "The loopback port; 0 takes a free one")->check(CLI::Range(0, 65535));
  CLI11_PARSE(options, argc, argv);

  // Blocked before the server's threads exist, so that only sigwait hears them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  try {
    const devserver::DevServer server(port, [](const auto& call) { fmt::print("{} {}\n", call.path, call.body); });
    fmt::print(
        "Give the game these settings: {{\"backendUrl\": \"{0}\", \"eventLogUrl\": \"{0}\", \"campaignUrl\": "
        "\"{0}\"}}\n",
        server.Address());
    int received = 0;
    sigwait(&stop, &received);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
