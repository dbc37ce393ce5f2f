#pragma once

namespace Bench {

// Heap allocations made by the whole process so far: every malloc, calloc, realloc and aligned
// allocation, so SDL's and the C++ library's count as well as the game's own.
long Allocations();
// While on, prints the call stack of every allocation to stderr.
void TraceAllocations(bool on);

}  // namespace Bench
