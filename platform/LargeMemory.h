// Memory for large tables that are read at random: backed by huge pages
// where the system offers them, so a lookup does not also miss the address
// cache.
#pragma once

#include <cstddef>
#include <new>

namespace platform {

void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* memory, std::size_t bytes);

// An allocator for std::vector of such a table; small ones come from the heap.
template <class T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <class U>
  explicit LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* memory, std::size_t n) { FreeLarge(memory, n * sizeof(T)); }
  template <class U>
  bool operator==(const LargeAllocator<U>&) const {
    return true;
  }
};

}  // namespace platform
