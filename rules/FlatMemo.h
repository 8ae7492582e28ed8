// Results the look-ahead has already worked out, by key: one array with open
// addressing, so that remembering a result costs no allocation. Forgetting
// everything is a new generation, not a sweep over the array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Moves {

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
    std::vector<Slot>(slots).swap(slots_);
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
    std::vector<Slot> old(slots_.size() < 1024 ? 1024 : 2 * slots_.size());
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    const uint32_t live = generation_;
    generation_ = 1;  // the fresh array's zeros are all free
    count_ = 0;
    for (const Slot& slot : old) {
      if (slot.Generation == live) Put(slot.Id, slot.Stored);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
  size_t lastUse_ = 0;  // entries of the last search that made any
  uint32_t generation_ = 1;
};

}  // namespace Moves
