// fuzz TARGET CORPUS_FOLDER [libFuzzer's options]: the folder is given the target's seeds. With a file in place of the
// folder, that one input is tried and the game's log is shown.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fuzz/json_mutator.h"
#include "fuzz/targets.h"
#include "platform/log.h"

namespace {

std::unique_ptr<fuzz::Target> target;

void Sow(const std::filesystem::path& corpus) {
  std::filesystem::create_directories(corpus);
  int number = 0;
  for (const std::string& seed : target->Seeds()) std::ofstream(corpus / fmt::format("seed{}", ++number)) << seed;
}

}  // namespace

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  char**& words = *argv;
  if (*argc < 3 || !(target = fuzz::MakeTarget(words[1]))) {
    fmt::print(stderr, "usage: fuzz save|counters|tables|campaigns|gift FOLDER|FILE [-option=value...]\n");
    std::exit(EXIT_FAILURE);
  }
  // The game must be gone before the statics that it made while it started.
  std::atexit([] { target.reset(); });
  if (!std::filesystem::is_regular_file(words[2])) {
    platform::SetPrintedLogLevel(platform::LogLevel::kError);
    Sow(words[2]);
  }
  words[1] = words[0];
  ++words;
  --*argc;
  return 0;
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> changed = seed % 2 == 0 ? fuzz::MutateJson(input, seed) : std::nullopt;
  if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(*changed, data);
  return changed->size();
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->Feed(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
}
