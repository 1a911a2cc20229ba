/*
 * Logs each reported exception and adds it to a count for the whole process, and turns following
 * an empty Ref into a std::logic_error.
 */
#include "engine/errors.h"

#include <stdexcept>

#include "engine/ref.h"
#include "platform/log.h"

namespace engine {
namespace {

int reportedErrors = 0;

}  // namespace

void ReportError(const std::exception& error) {
  ++reportedErrors;
  platform::LogError("Exception: {}", error.what());
}

int ReportedErrorCount() { return reportedErrors; }

void ThrowEmptyRef(const char* where) { throw std::logic_error(fmt::format("followed an empty Ref in {}", where)); }

}  // namespace engine
