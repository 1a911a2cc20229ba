/*
 * Passes a line to standard error if its level is high enough, then to the listeners in the order
 * they were created. Their constructor and destructor keep the list current.
 */
#include "platform/log.h"

#include <cstdio>
#include <vector>

namespace platform {
namespace {

LogLevel printedLevel = LogLevel::kInfo;
std::vector<LogListener*> listeners;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::kWarning: return "warning: ";
    case LogLevel::kError: return "error: ";
    default: return "";
  }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
  if (level >= printedLevel)
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  // An index stays valid when a callback creates a listener and the vector's storage moves.
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->hear_(level, text);
}

void SetPrintedLogLevel(LogLevel level) { printedLevel = level; }

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
  listeners.push_back(this);
}

LogListener::~LogListener() { std::erase(listeners, this); }

}  // namespace platform
