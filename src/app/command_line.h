// The frame that the game and its tools put round their work: options in, one clear line and an exit code out.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

namespace app {

inline int RunProgram(CLI::App& options, int argc, char** argv, const std::function<void()>& work) {
  try {
    options.parse(argc, argv);
    work();
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    return options.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), error.what());
    return 1;
  }
}

}  // namespace app
