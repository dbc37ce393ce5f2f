// Counts the process's heap allocations by standing in for the C library's allocator entry
// points (the executable's definitions win over the shared library's); each one passes the call
// on to glibc's own. operator new reaches malloc, so it is counted once.
#include "bench/alloc/AllocationCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<long> count{0};
std::atomic<bool> tracing{false};
thread_local bool in_trace = false;

// The call stack of the allocation to stderr; backtrace itself allocates once, on first use.
void Trace() {
  if (in_trace) return;
  in_trace = true;
  void* frames[24];
  const int depth = backtrace(frames, 24);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  static const char kEnd[] = "--\n";
  ::write(STDERR_FILENO, kEnd, sizeof kEnd - 1);
  in_trace = false;
}

void Note() {
  count.fetch_add(1, std::memory_order_relaxed);
  if (tracing.load(std::memory_order_relaxed)) Trace();
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  Note();
  return __libc_malloc(size);
}

void* calloc(std::size_t n, std::size_t size) {
  Note();
  return __libc_calloc(n, size);
}

void* realloc(void* pointer, std::size_t size) {
  Note();
  return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Note();
  return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  Note();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
  Note();
  void* pointer = __libc_memalign(alignment, size);
  if (!pointer && size != 0) return 12;  // ENOMEM
  *out = pointer;
  return 0;
}

}  // extern "C"

namespace Bench {

long Allocations() {
  return count.load(std::memory_order_relaxed);
}

void TraceAllocations(bool on) {
  if (on) {
    void* warm[1];
    backtrace(warm, 1);
  }
  tracing.store(on, std::memory_order_relaxed);
}

}  // namespace Bench
