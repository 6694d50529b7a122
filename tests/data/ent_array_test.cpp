/*
 * Checks that EntArray keeps records at fixed addresses while it grows, copies them deeply, can be
 * used again after a move or a clear, and can draw its memory from a BlockPool shared with another
 * list. Records carry their own number, so a lost or misplaced one shows up on reading back.
 */
#include "data/ent_array.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace vesk {
namespace {

struct Named {
  int no = 0;
  std::u16string name;
};

// The last letter cycles through the alphabet: record 300 ends in "o", because 300 % 26 is 14.
EntArray<Named> Filled(int count) {
  EntArray<Named> list;
  for (int k = 0; k < count; ++k)
    list.emplace_back(Named{k, u"record number " + std::u16string(1, u'a' + k % 26)});
  return list;
}

TEST(EntArray, RecordsStayInPlaceAcrossBlocks) {
  EntArray<Named> list;
  // This reference is held across 999 further appends and would dangle if growth moved the
  // records.
  const Named& first = list.emplace_back(Named{0, u"first record, longer than short"});
  for (int k = 1; k < 1000; ++k)
    list.emplace_back(Named{k, u""});
  EXPECT_EQ(&first, &list[0]);
  EXPECT_EQ(first.name, u"first record, longer than short");
  ASSERT_EQ(list.size(), 1000u);
  // Looks on both sides of multiples of 256 and at the last record.
  for (int k : {255, 256, 511, 512, 999})
    EXPECT_EQ(list[k].no, k);
}

TEST(EntArray, CopyMoveAndClear) {
  const EntArray<Named> original = Filled(600);
  EntArray<Named> copy = original;
  copy[300].name = u"changed";
  EXPECT_EQ(original[300].name, u"record number o");
  EXPECT_EQ(copy.size(), 600u);

  EntArray<Named> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 600u);
  EXPECT_EQ(moved[300].name, u"changed");
  EXPECT_TRUE(copy.empty());  // a moved-from list is empty

  moved = original;
  EXPECT_EQ(moved[599].no, 599);
  // Assigning a shorter list has to drop the 597 surplus records.
  moved = Filled(3);
  EXPECT_EQ(moved.size(), 3u);
  moved.clear();
  EXPECT_TRUE(moved.empty());
  moved.emplace_back(Named{7, u"again"});
  EXPECT_EQ(moved[0].no, 7);
}

// Two lists share a pool past the point where it cuts blocks from huge-page chunks; one started
// before it took the pool. Records stay intact through a move and after the other list is gone.
TEST(EntArray, ListsSharingAPool) {
  // With a four-byte int a record takes 1024 bytes, so 12000 of them need about 12 MB from the
  // pool.
  struct Wide {
    int no = 0;
    char filler[1020] = {};
  };
  EntArray<Wide> lines;
  EntArray<Named> texts;
  texts.emplace_back(Named{-1, u"before the pool, longer than short"});
  {
    // The local owner ends with this scope, so the lists must keep the pool alive themselves.
    const auto pool = std::make_shared<BlockPool>();
    lines.UsePool(pool);
    texts.UsePool(pool);
  }
  for (int k = 0; k < 12000; ++k) {
    // The cast keeps the low eight bits, so record 300 holds 44; the check below casts the same
    // way.
    lines.emplace_back(Wide{k, {static_cast<char>(k)}});
    if (k % 3 == 0) texts.emplace_back(Named{k, u"text " + std::u16string(1, u'a' + k % 26)});
  }
  EntArray<Wide> moved = std::move(lines);
  texts.clear();
  ASSERT_EQ(moved.size(), 12000u);
  for (int k = 0; k < 12000; ++k) {
    ASSERT_EQ(moved[k].no, k);
    ASSERT_EQ(moved[k].filler[0], static_cast<char>(k));
  }
  texts.emplace_back(Named{1, u"after clearing"});
  EXPECT_EQ(texts[0].name, u"after clearing");
}

}  // namespace
}  // namespace vesk
