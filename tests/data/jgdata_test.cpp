/*
 * Checks TJGdata without any file: the values a new container starts with, the return to them
 * through DataInit, and the bookkeeping of AppendEnt. AppendEnt adds a record to the list of its
 * kind, raises that list's count and EntN, and notes the record in EntNo, which keeps the reading
 * order across kinds.
 */
#include "data/jgdata.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(TJGdata, StartValues) {
  const TJGdata jg;
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(ListedEntities(jg), 0);
  for (double scale : jg.LGrpScale)
    EXPECT_EQ(scale, 1.0);
  // The ten text kinds are numbered from 1, so entry 0 of the table is passed over.
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(jg.Mojisyu[k].w, 3.0);
    EXPECT_EQ(jg.Mojisyu[k].h, 3.0);
    EXPECT_EQ(jg.Mojisyu[k].d, 0.0);
    EXPECT_EQ(jg.Mojisyu[k].c, 2);
  }
  EXPECT_FALSE(jg.Zusun);
  EXPECT_EQ(jg.CurLGrp, 0);
  EXPECT_EQ(jg.IPointN, 0);
  EXPECT_TRUE(jg.ZumenFile.empty());
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.ZumenYsize, 841.0);
  EXPECT_EQ(jg.reader.w_Font, u"<ＭＳ ゴシック>");
  EXPECT_EQ(jg.reader.w_Col, 1);
  EXPECT_EQ(jg.reader.w_MjsW, 2.0);
  EXPECT_EQ(jg.CurCol, 1);
  EXPECT_EQ(jg.EntSunLine.att.Col, 1);
  EXPECT_EQ(jg.EntSunLine.att.Ltp, 1);
  EXPECT_EQ(jg.EntSunLine.x2, 1.0);
}

TEST(TJGdata, DataInitResetsAFilledContainer) {
  TJGdata jg;
  // These lines change the scales, the colour, the indicated points and the line list, so that the
  // checks after DataInit do not pass on untouched start values.
  jg.ParseTempLine(u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2");
  jg.ParseTempLine(u"lc3");
  jg.ParseTempLine(u"hp1 5 6");
  jg.ParseTempLine(u"0 0 1 1");
  jg.DataInit();
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.EntLineN, 0);
  EXPECT_TRUE(jg.EntLine.empty());
  EXPECT_EQ(jg.LGrpScale[5], 1.0);
  EXPECT_EQ(jg.reader.w_Col, 1);
  EXPECT_TRUE(jg.reader.w_FlgCol);
  EXPECT_FALSE(jg.IPoints[1].flg);
  EXPECT_EQ(jg.IPointN, 0);
}

TEST(TJGdata, AppendKeepsCountsAndReadingOrder) {
  TJGdata jg;
  TTempReaderState& w = jg.reader;
  // Different values in each field make a mix-up between two attributes visible.
  w.w_LGrp = 3, w.w_Lay = 4, w.w_Col = 5, w.w_Ltp = 6, w.w_Wid = 7, w.w_Attr = 8;
  w.w_IPNo = 9;
  for (int k = 0; k < 2500; ++k)
    jg.AppendEnt(kKindLine, jg.EntLine, jg.EntLineN);
  jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
  jg.AppendEnt(kKindLine, jg.EntLine, jg.EntLineN);
  EXPECT_EQ(jg.EntLineN, 2501);
  EXPECT_GE(static_cast<int>(jg.EntLine.size()), jg.EntLineN);
  EXPECT_EQ(jg.EntN, 2502);
  EXPECT_EQ(jg.EntNo[2500].yn, kKindBlock);
  EXPECT_EQ(jg.EntNo[2500].no, 0);
  EXPECT_EQ(jg.EntNo[2501].yn, kKindLine);
  EXPECT_EQ(jg.EntNo[2501].no, 2500);
  // The last line still has the point number and attribute bits, so AppendEnt itself does not
  // clear them.
  const TJwwEntAttr& at = jg.EntLine[2500].att;
  EXPECT_EQ(at.IPNo, 9);
  EXPECT_EQ(at.LGrp, 3);
  EXPECT_EQ(at.Lay, 4);
  EXPECT_EQ(at.Col, 5);
  EXPECT_EQ(at.Ltp, 6);
  EXPECT_EQ(at.Wid, 7);
  EXPECT_EQ(at.Attr, 8);
}

}  // namespace
}  // namespace vesk
