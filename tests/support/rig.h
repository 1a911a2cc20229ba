// A running engine for a test: a playtest driver on a scratch data folder, with the log kept for inspection.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "playtest/scratch_folder.h"
#include "playtest/script.h"

namespace test {

// Keeps every log line written while it lives, and keeps the chatter off standard error.
class LogRecorder {
 public:
  LogRecorder() { platform::SetPrintedLogLevel(platform::LogLevel::kWarning); }

  bool Logged(std::string_view part) const {
    return std::ranges::any_of(lines_, [=](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  const std::vector<std::string>& LogLines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  platform::LogListener listener_{[this](platform::LogLevel, std::string_view line) { lines_.emplace_back(line); }};
};

// Runs whatever `options.launch` starts: by default the whole game. Without a data folder it uses its own.
class Rig : public playtest::ScratchFolder, public LogRecorder, public playtest::Driver {
 public:
  explicit Rig(playtest::Options options = {}) : Driver(WithFolder(std::move(options), Path())) {}

  std::string Play(const std::string& script) { return playtest::RunScript(*this, script); }

 private:
  static playtest::Options WithFolder(playtest::Options options, const std::filesystem::path& own) {
    if (options.dataDir.empty()) options.dataDir = own;
    return options;
  }
};

// The engine alone, with one empty scene.
class EmptyRig : public Rig {
 public:
  explicit EmptyRig(platform::PixelSize size = {540, 960})
      : Rig({.size = size, .launch = [] { engine::Scenes().LoadNow({"Stage"}); }}) {}

  engine::Object& Stage() { return engine::Scenes().Active(); }
};

}  // namespace test
