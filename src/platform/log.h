// The process-wide log. Lines go to standard error and to any listener, such as the on-screen log window.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { kInfo, kWarning, kError };

void WriteLog(LogLevel level, std::string_view text);

// Lines below this level stay off standard error; listeners still hear them.
void SetPrintedLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it lives. Main thread only.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void WriteLog(LogLevel, std::string_view);
  std::function<void(LogLevel, std::string_view)> hear_;
};

}  // namespace platform
