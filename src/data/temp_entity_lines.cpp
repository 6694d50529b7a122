#include <string_view>

#include "data/solid_corners.h"
#include "data/temp_line.h"
#include "data/text_helpers.h"

namespace vesk {

using namespace std::string_view_literals;

namespace {

// Line kind code of a text command word; -1 for any other word.
int TextWordCode(std::u16string_view t0) {
  static constexpr std::u16string_view kWords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                   u"cp", u"ct", u"ck", u"cz", u"c2"};
  for (int code = 0; code < 10; ++code) {
    if (t0 == kWords[code]) return code;
  }
  return -1;
}

// The text fields of a text line; `record.att` is already filled from the reader state.
void FillText(const TJGdata& jg, const TempTokens& t, int no, TJwwEntText& record) {
  record.no = no;
  record.cc = jg.reader.w_Mbs;
  record.cn = jg.reader.w_Mjs;
  if (!jg.TakeTextKind(record)) {
    record.mw = jg.reader.w_MjsW, record.mh = jg.reader.w_MjsH, record.md = jg.reader.w_MjsD;
    record.att.Col = jg.reader.w_MjsC;
  }
  record.x1 = ValReal(t[1]), record.y1 = ValReal(t[2]);
  record.x2 = ValReal(t[3]), record.y2 = ValReal(t[4]);
  record.fo = jg.reader.w_Font;
  record.st = t[5];
}

void AddText(TJGdata& jg, const TempTokens& t, int no) {
  if (jg.reader.w_DimFl && no == 2) {
    TJwwEntDim& dim = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
    dim.lin = jg.EntSunLine;
    dim.lin.CrvNo = 0;
    jg.reader.SetEntAttr(dim.txt.att);
    FillText(jg, t, 2, dim.txt);
    return;
  }
  FillText(jg, t, no, jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN));
}

template <class T>
void FillCurvedSolid(const TJGdata& jg, const TempTokens& t, T& s) {
  s.Color = jg.reader.w_SlCol;
  s.cx = ValReal(t[1]), s.cy = ValReal(t[2]), s.cr = ValReal(t[3]);
  s.he = ValReal(t[4]), s.ka = ValReal(t[5]);
  s.sa = ValReal(t[6]), s.da = ValReal(t[7]);
}

void AddCircularSolid(TJGdata& jg, const TempTokens& t, int kind, EntArray<TJwwEntSldC>& list,
                      int& count) {
  TJwwEntSldC& s = jg.AppendEnt(kind, list, count);
  FillCurvedSolid(jg, t, s);
  s.fl = ValInt(t[8]);
}

void AddRingSolid(TJGdata& jg, const TempTokens& t, int kind, EntArray<TJwwEntSldD>& list,
                  int& count) {
  TJwwEntSldD& s = jg.AppendEnt(kind, list, count);
  FillCurvedSolid(jg, t, s);
  s.ri = ValReal(t[8]);
}

// "c" words: circles, arcs and texts.
bool AddCurveOrText(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  int text_code = -1;
  if (t0 == u"ci"sv && n == 4) {
    TJwwEntCircle& c = jg.AppendEnt(kKindCircle, jg.EntCirc, jg.EntCircN);
    c.cx = ValReal(t[1]), c.cy = ValReal(t[2]), c.cr = ValReal(t[3]);
  } else if (t0 == u"ci"sv && n >= 8) {
    TJwwEntArc& a = jg.AppendEnt(kKindArc, jg.EntArc, jg.EntArcN);
    a.cx = ValReal(t[1]), a.cy = ValReal(t[2]), a.cr = ValReal(t[3]);
    a.sa = ValReal(t[4]), a.ea = ValReal(t[5]);
    a.he = ValReal(t[6]), a.ka = ValReal(t[7]);
  } else if (n >= 6 && (text_code = TextWordCode(t0)) >= 0) {
    AddText(jg, t, text_code);
  } else {
    return false;
  }
  return true;
}

// "p" words: points and marks.
bool AddPointOrMark(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  if (t[0] != u"pt"sv) return false;
  if (n == 3) {
    TJwwEntPnt& p = jg.AppendEnt(kKindPoint, jg.EntPnt, jg.EntPntN);
    p.px = ValReal(t[1]), p.py = ValReal(t[2]);
    p.att.Col = jg.reader.w_PtCol;
  } else if (n >= 6) {
    TJwwEntMark& m = jg.AppendEnt(kKindMark, jg.EntMark, jg.EntMarkN);
    m.px = ValReal(t[1]), m.py = ValReal(t[2]);
    m.att.Col = jg.reader.w_PtCol;
    m.bai = ValReal(t[3]), m.ang = ValReal(t[4]);
    m.cod = ValInt(t[5]);
  } else {
    return false;
  }
  return true;
}

// "s" words: solids.
bool AddSolid(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  const auto corner = [&t](int k) { return SolidCorner{ValReal(t[k]), ValReal(t[k + 1])}; };
  TJwwEntAttr att;
  jg.reader.SetEntAttr(att);
  const int color = jg.reader.w_SlCol;
  if (t0 == u"sl"sv && n == 5) {
    AppendSolidOf2(jg, att, color, corner(1), corner(3));
  } else if (t0 == u"sl"sv && n == 7) {
    AppendSolidOf3(jg, att, color, corner(1), corner(3), corner(5));
  } else if (t0 == u"sl"sv && n >= 9) {
    AppendSolidOf4(jg, att, color, corner(1), corner(3), corner(5), corner(7));
  } else if (t0 == u"sc"sv && n >= 9) {
    AddCircularSolid(jg, t, kKindSldC, jg.EntSldC, jg.EntSldCN);
  } else if (t0 == u"se"sv && n >= 9) {
    AddCircularSolid(jg, t, kKindSldE, jg.EntSldE, jg.EntSldEN);
  } else if (t0 == u"so"sv && n >= 9) {
    AddRingSolid(jg, t, kKindSldO, jg.EntSldO, jg.EntSldON);
  } else if (t0 == u"sg"sv && n >= 9) {
    AddRingSolid(jg, t, kKindSldG, jg.EntSldG, jg.EntSldGN);
  } else {
    return false;
  }
  return true;
}

// Rules for every entity but the plain segment; false when none takes the line. The entity
// words differ in their first character, which picks the rules to try.
bool AddEntity(TJGdata& jg, const TempTokens& t) {
  const std::u16string_view t0 = t[0];
  switch (t0.empty() ? u'\0' : t0[0]) {
    case u'c':
      return AddCurveOrText(jg, t);
    case u'p':
      return AddPointOrMark(jg, t);
    case u's':
      return AddSolid(jg, t);
    case u'B': {
      if (t0 != u"BL"sv || t.count() < 4) return false;
      TJwwEntBlk& b = jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
      b.px = ValReal(t[1]), b.py = ValReal(t[2]);
      b.nam = t[3];
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool ApplyEntityLine(TJGdata& jg, const TempTokens& t) {
  if (AddEntity(jg, t)) {
    jg.reader.w_Attr = 0;
    jg.reader.w_IPNo = 0;
    jg.reader.w_CrvFl = false;
    jg.reader.w_DimFl = false;
    return true;
  }
  if (t.count() != 4) return false;
  // Four numbers: a segment, or in dimension mode the pending dimension line.
  TJwwEntLine& line =
      jg.reader.w_DimFl ? jg.EntSunLine : jg.AppendEnt(kKindLine, jg.EntLine, jg.EntLineN);
  if (jg.reader.w_DimFl) jg.reader.SetEntAttr(line.att);
  line.CrvNo = (jg.reader.w_CrvFl && !jg.reader.w_DimFl) ? jg.reader.w_CrvNo : 0;
  line.x1 = ValReal(t[0]), line.y1 = ValReal(t[1]);
  line.x2 = ValReal(t[2]), line.y2 = ValReal(t[3]);
  jg.reader.w_Attr = 0;
  jg.reader.w_IPNo = 0;
  return true;
}

}  // namespace vesk
