// An exception in an update, handler, sequence or callback is logged and ends that call alone.
#pragma once

#include <exception>

namespace engine {

void ReportError(const std::exception& error);

// How many exceptions have been reported in this process. A scripted game fails when it grows.
int ReportedErrorCount();

template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

}  // namespace engine
