/*
 * Pins down how ExpandTextVariable turns a text such as "$J" into its value, from a TextVarInputs
 * (drawing file, scale, date) and a clock. Most tests hand a table to ExpectAll, which demands an
 * exact value and an unchanged spacing D for each row. Tests that expect a text to be left alone,
 * or D to change, call ExpandTextVariable directly. The last test takes the path and blank helpers
 * on their own.
 */
#include "render/text_vars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/fakes.h"

namespace vesk {
namespace {

using test::FixedClock;

LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return LocalDateTime{y, mo, d, h, mi, s, 0, 0};
}

// 2024-03-05 14:07:09 is a Tuesday.
const LocalDateTime kTuesday = At(2024, 3, 5, 14, 7, 9);

// The values are chosen to tell results apart: the file name holds a blank, so "&fs1" and "&fs2"
// differ, and 100 gives "1/100". The drawing date equals the usual clock time, so a test that must
// tell the two apart has to change one of them.
TextVarInputs SampleInputs() {
  TextVarInputs in;
  in.TextVarFile = u"C:\\work\\site\\A-01 plan.jww";
  in.TextVarScale = 100;
  in.TextVarDate = kTuesday;
  return in;
}

struct Case {
  std::u16string text;
  std::u16string value;
};

// `now` feeds only the clock; the drawing date comes from `in`. Every row must count as a
// variable, even one whose value equals its text, such as "%m1".
void ExpectAll(const std::vector<Case>& cases, const TextVarInputs& in, LocalDateTime now) {
  FixedClock clock(now);
  const TextVarContext ctx{in, clock};
  for (const Case& c : cases) {
    // Set anew for each row, because ExpandTextVariable takes D by reference and a digit suffix
    // such as "$J3" changes it.
    double D = 1;
    const ExpandedText r = ExpandTextVariable(c.text, 2, D, ctx);
    // The row index is a pointer difference, which holds only while `c` is a reference into
    // `cases` and not a copy.
    EXPECT_TRUE(r.isVariable) << "text index " << (&c - cases.data());
    EXPECT_EQ(r.text, c.value) << "text index " << (&c - cases.data());
    EXPECT_EQ(D, 1) << "text index " << (&c - cases.data());
  }
}

TEST(TextVarsTest, NumericFamiliesPadByPrefix) {
  // "&" and "_" pad with a blank in front, "%" and "=" with a zero. "$" leaves the number bare,
  // except for the era year, which gets a blank behind: "6 ". "$Y" counts on from 1989 as year 1
  // across the later era change: 2024 - 1988 = 36.
  ExpectAll({{u"$y", u"24"},   {u"&y", u"24"},     {u"%y", u"24"}, {u"$Y", u"36"}, {u"&Y", u"36"},
             {u"%Y", u"36"},   {u"$E", u"6 "},     {u"&E", u" 6"}, {u"%E", u"06"}, {u"=G", u"06"},
             {u"$m", u"3"},    {u"&m", u" 3"},     {u"%m", u"03"}, {u"_d", u" 5"}, {u"=d", u"05"},
             {u"$h", u"2"},    {u"&h", u" 2"},     {u"%h", u"02"}, {u"$H", u"14"}, {u"_H", u"14"},
             {u"$M", u"7"},    {u"&M", u" 7"},     {u"%M", u"07"}, {u"$S", u"9"},  {u"=S", u"09"},
             {u"$GGE", u"6 "}, {u"%GＧEＥ", u"06"}},
            SampleInputs(), kTuesday);
}

TEST(TextVarsTest, PrefixChoosesNowOrDrawingDate) {
  TextVarInputs in = SampleInputs();
  // Half past midnight on a Sunday, so that year, month, hour, half of day and weekday all differ
  // from the clock's. "_" and "=" must read this date; "$", "&" and "%" read the clock.
  in.TextVarDate = At(2005, 11, 20, 0, 30, 0);
  ExpectAll({{u"$y", u"24"},
             {u"_y", u" 5"},
             {u"=y", u"05"},
             {u"=m", u"11"},
             {u"_h", u" 0"},
             {u"=n", u"AM"},
             {u"$n", u"PM"},
             {u"_w", u"日"},
             {u"%w", u"火"}},
            in, kTuesday);
  // Same drawing date with an older clock: 1990 - 1988 = 2 for the clock prefixes, 2005 - 1988 =
  // 17 for "=Y".
  ExpectAll({{u"&Y", u" 2"}, {u"$Y", u"2 "}, {u"%Y", u"02"}, {u"=Y", u"17"}}, in, At(1990, 6, 1));
}

TEST(TextVarsTest, OneFormFamilies) {
  // Within an era form the prefix pads only the year: "6 ", " 6" or "06". A second full-width Ｅ
  // adds 年.
  ExpectAll({{u"$j", u"2024/ 3/ 5"},
             {u"$J", u"令和6年 3月 5日"},
             {u"%GＧ", u"令和"},
             {u"$GＧＥ", u"令和6 "},
             {u"&GＧＥ", u"令和 6"},
             {u"%GＧＥ", u"令和06"},
             {u"&GＧＥＥ", u"令和 6年"},
             {u"$W", u"火"},
             {u"$ma", u"MAR"},
             {u"=wa", u"TUE"},
             {u"$n", u"PM"},
             {u"$N", u"後"},
             {u"$T", u"0:00"}},
            SampleInputs(), kTuesday);
}

TEST(TextVarsTest, EraBoundaries) {
  // The first day of an era: year 1 is written 元 with no padding, while "%Y" keeps counting, 2019
  // - 1988 = 31.
  ExpectAll({{u"$J", u"令和元年 5月 1日"}, {u"$E", u"元"}, {u"%Y", u"31"}}, SampleInputs(),
            At(2019, 5, 1));
  ExpectAll({{u"$GＧ", u"平成"}, {u"%Y", u"31"}, {u"%E", u"31"}}, SampleInputs(), At(2019, 4, 30));
  ExpectAll({{u"$GＧ", u"平成"}, {u"$E", u"元"}}, SampleInputs(), At(1989, 1, 8));
  ExpectAll({{u"$GＧ", u"昭和"}, {u"%E", u"64"}}, SampleInputs(), At(1989, 1, 7));
  ExpectAll({{u"$GＧ", u"明治"}, {u"$E", u"元"}}, SampleInputs(), At(1868, 10, 23));
  // One day before the earliest era known here: era name and both year counts come out empty, yet
  // "$J" still writes 年 with the month and day.
  ExpectAll({{u"$GＧ", u""}, {u"$E", u""}, {u"%Y", u""}, {u"$J", u"年10月22日"}}, SampleInputs(),
            At(1868, 10, 22));
}

TEST(TextVarsTest, HourOfTwelveHourClock) {
  // The hour is taken modulo 12, so midnight and noon both give 0, never 12. Noon already belongs
  // to the second half of the day.
  ExpectAll({{u"$h", u"0"}, {u"$n", u"AM"}, {u"$N", u"前"}}, SampleInputs(), At(2024, 1, 1, 0, 30));
  ExpectAll({{u"%h", u"00"}, {u"$N", u"後"}}, SampleInputs(), At(2024, 1, 1, 12, 5));
  ExpectAll({{u"%h", u"11"}, {u"$n", u"PM"}}, SampleInputs(), At(2024, 1, 1, 23, 59));
}

TEST(TextVarsTest, FileScaleAndSlotVariables) {
  // A digit after F counts folders upwards from the file and stops at the first part, so "$F9"
  // gives "C:" like "%F3". "&fs" fields past the last give the last one, but "&fs10" gives the
  // whole name. "%f4" keeps the first four characters. Rows whose value equals their text still
  // count as variables.
  ExpectAll({{u"$F", u"C:\\work\\site\\A-01 plan.jww"},
             {u"$F1", u"site"},
             {u"&F2", u"work"},
             {u"%F3", u"C:"},
             {u"$F9", u"C:"},
             {u"_F", u"2024/ 3/ 5 14:07:09"},
             {u"=F", u"2024/03/05 14:07:09"},
             {u"%f", u"A-01 plan.jww"},
             {u"&fs1", u"A-01"},
             {u"&fs2", u"plan"},
             {u"&fs5", u"plan"},
             {u"&fs10", u"A-01 plan"},
             {u"&fs0", u"&fs0"},
             {u"&fs", u"&fs"},
             {u"&fs100000", u"&fs100000"},
             {u"$f", u"A-01 plan"},
             {u"&f", u"A-01 plan"},
             {u"_f", u"2024/ 3/ 5"},
             {u"=f", u"2024/03/05"},
             {u"%f4", u"A-01"},
             {u"%fa", u"A-01 plan"},
             {u"%mm", u"%m1　%m2"},
             {u"%m1", u"%m1"},
             {u"%m2", u"%m2"},
             {u"%SS", u"1/100"},
             {u"%SP", u"1/100"},
             {u"%ss", u"100"},
             {u"%sp", u"100"},
             {u"%%abc", u"%%abc"},
             {u"%%^!x", u"%%^!x"}},
            SampleInputs(), kTuesday);
}

TEST(TextVarsTest, ScaleForms) {
  // A scale of 1 or more is written as 1/n, a smaller one as its reciprocal over 1. One decimal is
  // kept at most: 1 / 0.3 = 3.33 becomes "3.3".
  const std::vector<std::pair<double, Case>> cases = {{1, {u"1/1", u"1"}},
                                                      {2.5, {u"1/2.5", u"2.5"}},
                                                      {0.5, {u"2/1", u"2"}},
                                                      {0.3, {u"3.3/1", u"3.3"}},
                                                      {0.04, {u"25/1", u"25"}}};
  for (const auto& [scale, c] : cases) {
    TextVarInputs in = SampleInputs();
    in.TextVarScale = scale;
    ExpectAll({{u"%SS", c.text}, {u"%ss", c.value}}, in, kTuesday);
  }
  TextVarInputs in = SampleInputs();
  // The divisor acts on "%SP" and "%sp" alone: 100 / 4 = 25, while "%SS" stays at 1/100.
  in.TextVarScaleDiv = 4;
  ExpectAll({{u"%SP", u"1/25"}, {u"%sp", u"25"}, {u"%SS", u"1/100"}}, in, kTuesday);
}

TEST(TextVarsTest, ScaleWithoutReciprocalStaysAsWritten) {
  struct ScaleCase {
    double scale, div;
    std::u16string name;
    bool expands;
  };
  // 1 / 1e-320 overflows a double to infinity, so that scale is refused just like 0. A zero
  // divisor stops only the two forms that use it, and a negative scale still expands.
  const std::vector<ScaleCase> cases = {
      {0, 1, u"%SS", false},   {0, 1, u"%ss", false},      {0, 1, u"%SP", false},
      {0, 1, u"%sp", false},   {100, 0, u"%SS", true},     {100, 0, u"%SP", false},
      {100, 0, u"%sp", false}, {1e-320, 1, u"%SS", false}, {-2, 1, u"%SS", true}};
  FixedClock clock(kTuesday);
  for (const ScaleCase& c : cases) {
    TextVarInputs in = SampleInputs();
    in.TextVarScale = c.scale;
    in.TextVarScaleDiv = c.div;
    double D = 1;
    const ExpandedText r = ExpandTextVariable(c.name, 2, D, {in, clock});
    EXPECT_EQ(r.isVariable, c.expands) << c.scale << " " << c.div;
    if (!c.expands) {
      EXPECT_EQ(r.text, c.name);
    }
  }
}

TEST(TextVarsTest, EmptyFileGivesEmptyValues) {
  TextVarInputs in = SampleInputs();
  // With no file the names are empty but still variables; "_F" is unaffected because it reads the
  // drawing date.
  in.TextVarFile.clear();
  ExpectAll({{u"$F", u""},
             {u"$F1", u""},
             {u"%f", u""},
             {u"$f", u""},
             {u"&fs1", u""},
             {u"%f3", u""},
             {u"_F", u"2024/ 3/ 5 14:07:09"}},
            in, kTuesday);
}

TEST(TextVarsTest, UnsetDrawingDateGivesNoMonthName) {
  // Default inputs leave the month at 0, which has no name but still prints as a number.
  TextVarInputs in;
  ExpectAll({{u"_ma", u""}, {u"=m", u"00"}}, in, kTuesday);
}

TEST(TextVarsTest, NetworkAndDeepPaths) {
  TextVarInputs in = SampleInputs();
  in.TextVarFile = u"\\\\server\\share\\x.jww";
  ExpectAll({{u"$F3", u""}, {u"$F2", u"server"}, {u"$F1", u"share"}}, in, kTuesday);
  // The dot belongs to the folder, so nothing may be cut from the file name.
  in.TextVarFile = u"C:\\a.b\\name";
  ExpectAll({{u"$f", u"name"}, {u"%f", u"name"}}, in, kTuesday);
  // A "|" in the file name empties both name forms, but the folder parts are still read.
  in.TextVarFile = u"C:\\dir\\bad|name.jww";
  ExpectAll({{u"%f", u""}, {u"$f", u""}, {u"$F1", u"dir"}}, in, kTuesday);
}

TEST(TextVarsTest, NotVariables) {
  FixedClock clock(kTuesday);
  const TextVarInputs in = SampleInputs();
  // Near misses of real variables: the prefix must come first, a trailing blank spoils "$F", and
  // "mm" and "SS" need "%".
  for (const std::u16string text :
       {u"x$F", u"$F ", u"$", u"", u"abc", u"$J1234567", u"#y", u"$mm", u"%f0", u"$SS", u"$Z"}) {
    double D = 1;
    const ExpandedText r = ExpandTextVariable(text, 2, D, {in, clock});
    EXPECT_FALSE(r.isVariable);
    EXPECT_EQ(r.text, text);
  }
}

TEST(TextVarsTest, DigitSuffixOfDateForms) {
  FixedClock clock(kTuesday);
  const TextVarInputs in = SampleInputs();
  const TextVarContext ctx{in, clock};
  double D = 1;
  // The suffix digit N adds N * (2 + D) / 2 to the spacing total, here 3 * 3 / 2 = 4.5. The new D
  // is 2 * (6.5 + 4.5) / 13, about 1.69.
  ExpandedText r = ExpandTextVariable(u"$J3", 2, D, ctx);
  EXPECT_EQ(r.text, u"令和6年 3月 5日");
  // Spacing after the 4 full-width and 5 half-width characters before the
  // last: 6.5; their units: 13.
  EXPECT_DOUBLE_EQ(D, 2 * (6.5 + 3 * (2 + 1) / 2.0) / 13);

  // Only a single digit from 1 to 9 changes D; other endings are ignored and the date is still
  // expanded.
  for (const std::u16string text : {u"$J0", u"$Jabc", u"$J10"}) {
    D = 1;
    r = ExpandTextVariable(text, 2, D, ctx);
    EXPECT_EQ(r.text, u"令和6年 3月 5日");
    EXPECT_EQ(D, 1);
  }
  D = 1;
  r = ExpandTextVariable(u"=Japan", 2, D, ctx);
  EXPECT_EQ(r.text, u"令和6年 3月 5日");
  // From zero spacing, nine half-width characters before the last give 2 * 9 / 9 = 2.
  D = 0;
  r = ExpandTextVariable(u"_j9", 2, D, ctx);
  EXPECT_EQ(r.text, u"2024/ 3/ 5");
  EXPECT_DOUBLE_EQ(D, 2 * (9 * 2 / 2.0) / 9);
}

TEST(TextVarsTest, PathHelpers) {
  PathParts p = SplitPathParts(u"C:\\work//site/x");
  EXPECT_EQ(p.last, 3);
  EXPECT_EQ(p.parts[0], u"C:");
  EXPECT_EQ(p.parts[2], u"site");
  EXPECT_EQ(p.parts[3], u"x");

  std::u16string deep;
  // 85 folders and a file exceed the limit of index 80: folders 0 to 79 are kept and the final
  // part still lands in slot 80.
  for (int i = 0; i < 85; ++i)
    deep += u"d" + std::u16string(1, char16_t(u'0' + i % 10)) + u"\\";
  deep += u"end";
  p = SplitPathParts(deep);
  EXPECT_EQ(p.last, 80);
  EXPECT_EQ(p.parts[79], u"d9");
  EXPECT_EQ(p.parts[80], u"end");

  EXPECT_EQ(GetFileNamePart(u"C:name.jww"), u"name.jww");
  EXPECT_EQ(GetFileNamePart(u" 　"), u"");
  EXPECT_EQ(GetFileNamePart(u"a\tb"), u"");
  EXPECT_EQ(RemoveFileExt(u"a.tar.gz"), u"a.tar");
  EXPECT_EQ(RemoveFileExt(u"noext"), u"noext");
  EXPECT_EQ(RemoveFileExt(u""), u"");

  // Each single blank separates, so two in a row enclose an empty field 3. The full-width blank
  // does not separate, though RemoveBlanks drops it.
  EXPECT_EQ(GetSpaceField(u"a b  c", 1), u"a");
  EXPECT_EQ(GetSpaceField(u"a b  c", 3), u"");
  EXPECT_EQ(GetSpaceField(u"a b  c", 4), u"c");
  EXPECT_EQ(GetSpaceField(u"a　b", 1), u"a　b");
  EXPECT_EQ(RemoveBlanks(u" a　b\tc\x7f"), u"abc\x7f");
}

}  // namespace
}  // namespace vesk
