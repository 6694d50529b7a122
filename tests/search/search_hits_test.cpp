/*
 * Checks the keyword search over a drawing's data: SearchStrings fills a hit list with the texts,
 * then the dimension texts, that begin with the keyword, while CountKeywordTexts counts the plain
 * texts alone. A hit's itp tells the two apart, 0 for a text and 1 for a dimension, and idx is the
 * position within that kind's own array. AddText and AddDim append the entries whose order the
 * tests then expect back.
 */
#include "search/search_hits.h"

#include <gtest/gtest.h>

#include <string>

namespace vesk {
namespace {

void AddText(TJGdata& jg, std::u16string st, double x = 0, double y = 0) {
  TJwwEntText& text = jg.AppendEnt(4, jg.EntText, jg.EntTextN);
  text.st = std::move(st);
  text.x1 = x;
  text.y1 = y;
}

void AddDim(TJGdata& jg, std::u16string st, double x = 0, double y = 0) {
  TJwwEntDim& dim = jg.AppendEnt(7, jg.EntDim, jg.EntDimN);
  dim.txt.st = std::move(st);
  dim.txt.x1 = x;
  dim.txt.y1 = y;
}

TEST(SearchStrings, FindsTextsThenDimensionsThatBeginWithTheKeyword) {
  TJGdata jg;
  // Added before any text but expected as the last hit, so the order comes from the kind and not
  // from the order of adding.
  AddDim(jg, u"^@BMdim.jpg,1", 7, 8);
  AddText(jg, u"^@BMa.jpg,10,20", 1.5, -2.5);
  // This entry and the next take positions 1 and 2 without matching, which is why the expected idx
  // jumps from 0 to 3.
  AddText(jg, u" ^@BMleading-blank.jpg,1");
  AddText(jg, u"^@bmlower.jpg,1");
  AddText(jg, u"^@BM");
  AddText(jg, u"^@BMno-comma.jpg");
  AddDim(jg, u"1000");
  AddText(jg, u"^@BMa.jpg,10,20", 1.5, -2.5);  // a duplicate is a hit of its own
  jg.EntText[0].att.Col = 9;

  SearchHitList hits;
  hits.SearchHits.resize(3);  // left over from an earlier search
  SearchStrings(jg, u"^@BM", hits);
  // Asserted, not just expected, because the loop below indexes five entries.
  ASSERT_EQ(hits.SearchHitN, 5);
  ASSERT_EQ(hits.SearchHits.size(), 5u);
  const struct {
    int itp, idx;
    double x, y;
    std::u16string s;
  } expected[] = {
      {0, 0, 1.5, -2.5, u"^@BMa.jpg,10,20"}, {0, 3, 0, 0, u"^@BM"},
      {0, 4, 0, 0, u"^@BMno-comma.jpg"},     {0, 5, 1.5, -2.5, u"^@BMa.jpg,10,20"},
      {1, 0, 7, 8, u"^@BMdim.jpg,1"},
  };
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(hits.SearchHits[k].itp, expected[k].itp) << k;
    EXPECT_EQ(hits.SearchHits[k].idx, expected[k].idx) << k;
    EXPECT_EQ(hits.SearchHits[k].x, expected[k].x) << k;
    EXPECT_EQ(hits.SearchHits[k].y, expected[k].y) << k;
    EXPECT_EQ(hits.SearchHits[k].s, expected[k].s) << k;
  }
  EXPECT_EQ(CountKeywordTexts(jg, u"^@BM"), 4);  // dimension texts are not counted
}

TEST(SearchStrings, EmptyKeywordOrNoTextsFindNothing) {
  TJGdata jg;
  SearchHitList hits;
  SearchStrings(jg, u"^@BM", hits);
  EXPECT_EQ(hits.SearchHitN, 0);
  AddText(jg, u"^@BMa.jpg,1");
  // Each string begins with the empty string, so without a special case this search would return
  // the text just added.
  SearchStrings(jg, u"", hits);
  EXPECT_EQ(hits.SearchHitN, 0);
  EXPECT_TRUE(hits.SearchHits.empty());
  EXPECT_EQ(CountKeywordTexts(jg, u""), 0);
}

TEST(SearchStrings, ManyHitsKeepTextOrder) {
  TJGdata jg;
  // The letter repeats after 26 entries, so ordering the hits by their string would put entry 26
  // beside entry 0 and fail the check.
  for (int i = 0; i < 150; ++i)
    AddText(jg, u"^@BM" + std::u16string(1, u'a' + i % 26), i, 0);
  SearchHitList hits;
  SearchStrings(jg, u"^@BM", hits);
  ASSERT_EQ(hits.SearchHitN, 150);
  for (int i = 0; i < 150; ++i)
    EXPECT_EQ(hits.SearchHits[i].idx, i);
  EXPECT_EQ(CountKeywordTexts(jg, u"^@BM"), 150);
}

}  // namespace
}  // namespace vesk
