// Prints how much memory a long game holds, and whether changing scenes leaves any behind. It measures the whole
// process, so it must come before anything else has run.
#pragma once

namespace benchmarks {

void PrintMemoryUse();

}  // namespace benchmarks
