// Random lines made of the reader's own words, numbers, quotes and stray characters must leave a
// consistent container: every count matches its list, EntNo points into the lists, and every
// layer and indicated point stays inside its table.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/jgdata.h"

namespace vesk {
namespace {

// Builds a line from one word and 0 to 11 arguments. About one argument in four is attached
// without a blank, which makes new words: "hp" and "1" become "hp1". The empty word gives lines of
// arguments alone. Plain remainders are used because the output of std::mt19937 is fixed by the
// standard, so the same lines arise on each platform.
std::u16string RandomLine(std::mt19937& random) {
  static const std::vector<std::u16string> kWords = {
      u"hq",  u"file=",  u"hk", u"hs",   u"hzs", u"hcw", u"hch",    u"hcd",
      u"hcc", u"bz",     u"hn", u"hrgb", u"lgn", u"lyn", u"lgF",    u"ly",
      u"lyZ", u"lc10",   u"lt", u"lw",   u"cn$", u"cn0", u"cn11",   u"cc9",
      u"z3",  u"pn",     u"pl", u"msg",  u"#",   u"hp",  u"hp99ln", u"hp-5",
      u"hhp", u"hhp7ch", u"ci", u"ch",   u"cs",  u"cv",  u"pt",     u"BL",
      u"sl",  u"sc",     u"se", u"so",   u"sg",  u"",    u"-1e999", u"0x7fffffff",
  };
  static const std::vector<std::u16string> kArguments = {
      u"0",     u"1",  u"-1",     u"1e308",  u"-2147483648", u"99999999999", u"\"",   u"=",   u"\t",
      u"\"a b", u"$F", u"\xD83D", u"\xDE00", u"\U0001F600",  u"ｱ",           u"画像", u"1,5", u" ",
  };
  std::u16string line = kWords[random() % kWords.size()];
  const int arguments = static_cast<int>(random() % 12);
  for (int k = 0; k < arguments; ++k) {
    line += (random() % 4 == 0) ? u"" : u" ";
    line += kArguments[random() % kArguments.size()];
  }
  return line;
}

TEST(ReaderRobustness, RandomLinesKeepTheContainerConsistent) {
  // The seed is fixed, so a failure can be repeated. One container takes all the lines, which lets
  // modes and attributes from one line affect later ones.
  std::mt19937 random(2024);
  TJGdata jg;
  for (int k = 0; k < 20000; ++k)
    jg.ParseTempLine(RandomLine(random));
  // Gives "hs" far more values than the table's sixteen scales. It must fill the table and stop
  // there; the last check in the test reads entry 15.
  std::u16string long_line = u"hs";
  for (int k = 0; k < 1000; ++k)
    long_line += u" 2";
  jg.ParseTempLine(long_line);

  int total = 0;
  ForEachList(jg, [&](int, std::string_view name, const auto& list, int count) {
    EXPECT_EQ(list.size(), static_cast<std::size_t>(count)) << name;
    total += count;
  });
  // Guards against a test that passes because hardly anything was read.
  EXPECT_GT(total, 1000);
  ASSERT_EQ(jg.EntN, total);
  ASSERT_EQ(jg.EntNo.size(), static_cast<std::size_t>(total));
  // The next index expected for each kind. Kinds run from 1 to 15, so slot 0 stays unused. Reading
  // line, block, line must give the indexes 0, 0, 1.
  std::vector<int> next(16, 0);
  for (int k = 0; k < jg.EntN; ++k) {
    const TJwwEntNo& no = jg.EntNo[k];
    // Both bounds must hold before yn is used as an index below.
    ASSERT_GE(no.yn, 1);
    ASSERT_LE(no.yn, 15);
    EXPECT_EQ(no.no, next[no.yn]++) << k;  // each kind's records in reading order
  }
  for (int k = 0; k < jg.EntLineN; ++k) {
    EXPECT_GE(jg.EntLine[k].att.LGrp, 0);
    EXPECT_LE(jg.EntLine[k].att.LGrp, 15);
    EXPECT_GE(jg.EntLine[k].att.Lay, 0);
    EXPECT_LE(jg.EntLine[k].att.Lay, 15);
  }
  for (int k = 0; k < jg.EntTextN; ++k) {
    // Anchors run from 0 to 8.
    EXPECT_GE(jg.EntText[k].cc, 0);
    EXPECT_LE(jg.EntText[k].cc, 8);
  }
  // Point numbers start at 1, so a word such as "hp0" must not fill entry 0.
  EXPECT_FALSE(jg.IPoints[0].flg);
  EXPECT_EQ(jg.LGrpScale[15], 2);
}

}  // namespace
}  // namespace vesk
