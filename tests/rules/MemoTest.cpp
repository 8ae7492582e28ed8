// The look-ahead's memo: a table that forgets by generation and gives its
// memory back after a heavy search, and a key whose fields never overlap.
#include "rules/FlatMemo.h"
#include "rules/LookAheadKey.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

namespace {

using Moves::LookAheadKey;

struct Id {
  uint64_t Value = 0;
  bool operator==(const Id&) const = default;
};
struct IdHash {
  size_t operator()(const Id& id) const { return static_cast<size_t>(id.Value * 0x9E3779B97F4A7C15ULL >> 7); }
};
using Memo = Moves::FlatMemo<Id, int32_t, IdHash>;

TEST(MemoTest, KeepsWhatItWasToldUntilClearedAndShrinksBackAfterAHeavySearch) {
  Memo memo;
  constexpr uint64_t Heavy = 100000;
  for (uint64_t k = 0; k < Heavy; ++k) memo.Insert({k}, static_cast<int32_t>(k));
  for (uint64_t k = 0; k < Heavy; k += 997) {
    ASSERT_NE(memo.Find({k}), nullptr);
    EXPECT_EQ(*memo.Find({k}), static_cast<int32_t>(k));
  }
  const size_t heavy = memo.Capacity();
  EXPECT_GE(heavy, 2 * Heavy);
  // The clears around the next search keep the array: it might be heavy too.
  memo.Clear();
  memo.Clear();
  EXPECT_EQ(memo.Find({5}), nullptr);
  EXPECT_EQ(memo.Capacity(), heavy);
  memo.Insert({5}, -5);
  ASSERT_NE(memo.Find({5}), nullptr);
  EXPECT_EQ(*memo.Find({5}), -5);
  // A small search has used it: it shrinks back, empty.
  memo.Clear();
  EXPECT_EQ(memo.Capacity(), Memo::KeptSlots);
  EXPECT_EQ(memo.Find({5}), nullptr);
  memo.Insert({6}, 6);
  EXPECT_EQ(*memo.Find({6}), 6);
}

// Every field of the key changes it on its own: positions on and off the
// board, each of the eight counters, the values open, doubles and the first
// move's spending.
TEST(MemoTest, EveryFieldOfTheKeyTellsKeysApart) {
  std::set<uint64_t> keys;
  size_t made = 0;
  for (int16_t p : {int16_t{0}, int16_t{51}, int16_t{76}, Pegs::NoPosition}) {
    for (size_t counter = 0; counter < 8; ++counter) {
      std::array<int16_t, 4> colour = {1, 2, 3, 4};
      std::array<int16_t, 4> partner = {5, 6, 7, 8};
      (counter < 4 ? colour : partner)[counter % 4] = p;
      for (uint8_t open : {uint8_t{0x02}, uint8_t{0x40}, uint8_t{0x7E}}) {
        for (bool doubles : {false, true}) {
          for (bool spentTwice : {false, true}) {
            keys.insert(LookAheadKey::Of(LookAheadKey::ColourField(colour), LookAheadKey::ColourField(partner), open,
                                         doubles, spentTwice)
                            .Packed);
            ++made;
          }
        }
      }
    }
  }
  EXPECT_EQ(keys.size(), made);
}

}  // namespace
