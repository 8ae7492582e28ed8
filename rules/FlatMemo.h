// Results the look-ahead has already worked out, by key: one array with open
// addressing, so that remembering a result costs no allocation. Forgetting
// everything is a new generation, not a sweep over the array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Moves {

// Arrays of megabytes in pages of 2 MiB where the system offers them: a heavy
// search probes its memo all over, and with small pages nearly every probe
// would also miss the address translation cache.
template <class T>
struct LargePageAllocator {
  using value_type = T;
  static constexpr size_t Page = size_t{2} << 20;

  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(size_t n) {
    const size_t bytes = n * sizeof(T);
    if (bytes < Page) return static_cast<T*>(::operator new(bytes));
    void* p = std::aligned_alloc(Page, (bytes + Page - 1) / Page * Page);
    if (p == nullptr) throw std::bad_alloc();
#if defined(__linux__)
    madvise(p, bytes, MADV_HUGEPAGE);  // only advice: without it the array works the same
#endif
    return static_cast<T*>(p);
  }

  void deallocate(T* p, size_t n) {
    if (n * sizeof(T) < Page) {
      ::operator delete(p);
    } else {
      std::free(p);
    }
  }

  template <class U>
  bool operator==(const LargePageAllocator<U>&) const {
    return true;
  }
};

template <class Key, class Value, class Hash>
class FlatMemo {
 public:
  const Value* Find(const Key& key) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = Hash{}(key) & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.Generation != generation_) return nullptr;
      if (slot.Id == key) return &slot.Stored;
    }
  }

  // Starts loading the slot where a Find of `key` begins.
  void Prefetch(const Key& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Hash{}(key) & mask_]);
  }

  void Insert(const Key& key, const Value& value) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Put(key, value);
  }

  // After a heavy search the array shrinks back, once a search has used a
  // small part of it: small searches probing megabytes would wait on memory
  // at nearly every probe, where a few cached pages serve them.
  void Clear() {
    if (count_ != 0) lastUse_ = count_;
    count_ = 0;
    if (slots_.size() > KeptSlots && 16 * lastUse_ < slots_.size()) {
      Allocate(KeptSlots);
      return;
    }
    if (++generation_ != 0) return;
    Allocate(slots_.size());  // the stamps have gone all the way round: start afresh
  }

  size_t Capacity() const { return slots_.size(); }

 private:
  struct Slot {
    Key Id{};
    Value Stored{};
    uint32_t Generation = 0;  // the slot is in use when it equals generation_
  };

 public:
  static constexpr size_t SlotBytes = sizeof(Slot);
  // An array this large stays between searches: every search of ordinary
  // play fits it.
  static constexpr size_t KeptSlots = 4096;

 private:
  // A fresh array's zeros are all free.
  void Allocate(size_t slots) {
    std::vector<Slot, LargePageAllocator<Slot>>(slots).swap(slots_);
    mask_ = slots_.empty() ? 0 : slots_.size() - 1;
    generation_ = 1;
  }

  void Put(const Key& key, const Value& value) {
    size_t i = Hash{}(key) & mask_;
    while (slots_[i].Generation == generation_ && !(slots_[i].Id == key)) i = (i + 1) & mask_;
    if (slots_[i].Generation != generation_) ++count_;
    slots_[i] = {key, value, generation_};
  }

  void Grow() {
    std::vector<Slot, LargePageAllocator<Slot>> old(slots_.size() < 1024 ? 1024 : 2 * slots_.size());
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    const uint32_t live = generation_;
    generation_ = 1;  // the fresh array's zeros are all free
    count_ = 0;
    for (const Slot& slot : old) {
      if (slot.Generation == live) Put(slot.Id, slot.Stored);
    }
  }

  std::vector<Slot, LargePageAllocator<Slot>> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
  size_t lastUse_ = 0;  // entries of the last search that made any
  uint32_t generation_ = 1;
};

}  // namespace Moves
