/*
 * Requests under 2 MiB go to the heap, larger ones to aligned blocks; FreeLarge must get the same
 * byte count, since that alone picks the matching release.
 */
#include "platform/LargeMemory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

// Rounds up to whole huge pages: 3 MiB becomes 4 MiB.
std::size_t Rounded(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (bytes < HugePage) return ::operator new(bytes);
  void* memory = std::aligned_alloc(HugePage, Rounded(bytes));
  if (memory == nullptr) throw std::bad_alloc();
  madvise(memory, Rounded(bytes), MADV_HUGEPAGE);  // a hint: without huge pages the table still works
  return memory;
}

void FreeLarge(void* memory, std::size_t bytes) {
  if (bytes < HugePage) {
    ::operator delete(memory);
  } else {
    std::free(memory);
  }
}

}  // namespace platform
