/*
 * Turns one tokenised exchange-file line into an entity record. ApplyEntityLine first tries the
 * command words, where the first character picks a rule group and the word with its token count
 * picks the record. If none matches, a line of four tokens is read as a segment. Records take
 * their attributes from the reader state, so attribute lines must be applied before the entity
 * they describe. Once an entity is taken, the values meant for it alone are reset.
 */
#include <string_view>

#include "data/solid_corners.h"
#include "data/temp_line.h"
#include "data/text_helpers.h"

namespace vesk {

using namespace std::string_view_literals;

namespace {

// Line kind code of a text command word; -1 for any other word.
int TextWordCode(std::u16string_view t0) {
  // The position in this table is the code, so "cs" gives 2 and "c2" gives 9. AddText tests for 2,
  // so reordering the words would break dimensions.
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
  // Kinds 1 to 10 take size, spacing and colour from the table; other kinds take the reader's text
  // settings. Either way the colour replaces the one already in att.
  if (!jg.TakeTextKind(record)) {
    record.mw = jg.reader.w_MjsW, record.mh = jg.reader.w_MjsH, record.md = jg.reader.w_MjsD;
    record.att.Col = jg.reader.w_MjsC;
  }
  record.x1 = t.Real(1), record.y1 = t.Real(2);
  record.x2 = t.Real(3), record.y2 = t.Real(4);
  record.fo = jg.reader.w_Font;
  record.st = t[5];
}

void AddText(TJGdata& jg, const TempTokens& t, int no) {
  // In dimension mode a "cs" text completes the dimension, joining the pending line to this text
  // in one record. Other text words stay plain texts even then.
  if (jg.reader.w_DimFl && no == 2) {
    TJwwEntDim& dim = jg.AppendEnt(kKindDim, jg.EntDim, jg.EntDimN);
    dim.lin = jg.EntSunLine;
    dim.lin.CrvNo = 0;
    // AppendEnt fills only the attributes of the dimension itself, so the nested text needs its
    // own.
    jg.reader.SetEntAttr(dim.txt.att);
    FillText(jg, t, 2, dim.txt);
    return;
  }
  FillText(jg, t, no, jg.AppendEnt(kKindText, jg.EntText, jg.EntTextN));
}

// Shared by both curved record types, whose tokens 1 to 7 agree; token 8 is a shape code in one
// and a second radius in the other, so the callers read it.
template <class T>
void FillCurvedSolid(const TJGdata& jg, const TempTokens& t, T& s) {
  s.Color = jg.reader.w_SlCol;
  s.cx = t.Real(1), s.cy = t.Real(2), s.cr = t.Real(3);
  s.he = t.Real(4), s.ka = t.Real(5);
  s.sa = t.Real(6), s.da = t.Real(7);
}

void AddCircularSolid(TJGdata& jg, const TempTokens& t, int kind, EntArray<TJwwEntSldC>& list,
                      int& count) {
  TJwwEntSldC& s = jg.AppendEnt(kind, list, count);
  FillCurvedSolid(jg, t, s);
  s.fl = t.Int(8);
}

void AddRingSolid(TJGdata& jg, const TempTokens& t, int kind, EntArray<TJwwEntSldD>& list,
                  int& count) {
  TJwwEntSldD& s = jg.AppendEnt(kind, list, count);
  FillCurvedSolid(jg, t, s);
  s.ri = t.Real(8);
}

// "c" words: circles, arcs and texts.
bool AddCurveOrText(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  int text_code = -1;
  // The token count separates the two "ci" forms: the word and three numbers make a circle, seven
  // or more numbers an arc. With 5 to 7 tokens "ci" matches nothing, as it is not a text word
  // either.
  if (t0 == u"ci"sv && n == 4) {
    TJwwEntCircle& c = jg.AppendEnt(kKindCircle, jg.EntCirc, jg.EntCircN);
    c.cx = t.Real(1), c.cy = t.Real(2), c.cr = t.Real(3);
  } else if (t0 == u"ci"sv && n >= 8) {
    TJwwEntArc& a = jg.AppendEnt(kKindArc, jg.EntArc, jg.EntArcN);
    a.cx = t.Real(1), a.cy = t.Real(2), a.cr = t.Real(3);
    a.sa = t.Real(4), a.ea = t.Real(5);
    a.he = t.Real(6), a.ka = t.Real(7);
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
    p.px = t.Real(1), p.py = t.Real(2);
    // Points and marks have their own colour setting, so this must follow AppendEnt, which has
    // just stored the general one.
    p.att.Col = jg.reader.w_PtCol;
  } else if (n >= 6) {
    TJwwEntMark& m = jg.AppendEnt(kKindMark, jg.EntMark, jg.EntMarkN);
    m.px = t.Real(1), m.py = t.Real(2);
    m.att.Col = jg.reader.w_PtCol;
    m.bai = t.Real(3), m.ang = t.Real(4);
    m.cod = t.Int(5);
  } else {
    return false;
  }
  return true;
}

// "s" words: solids.
bool AddSolid(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  // Takes the index of the x token and reads y from the next, so corner(7) uses tokens 7 and 8 and
  // needs a count of 9.
  const auto corner = [&t](int k) { return SolidCorner{t.Real(k), t.Real(k + 1)}; };
  TJwwEntAttr att;
  jg.reader.SetEntAttr(att);
  const int color = jg.reader.w_SlCol;
  // Two corners make 5 tokens and three make 7; a count of 6 or 8 would leave half a corner and is
  // refused.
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
  switch (t.Lead()) {
    case u'c':
      return AddCurveOrText(jg, t);
    case u'p':
      return AddPointOrMark(jg, t);
    case u's':
      return AddSolid(jg, t);
    case u'B': {
      if (t[0] != u"BL"sv || t.count() < 4) return false;
      TJwwEntBlk& b = jg.AppendEnt(kKindBlock, jg.EntBlk, jg.EntBlkN);
      b.px = t.Real(1), b.py = t.Real(2);
      b.nam = t[3];
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

// Returns true when the line was taken. The rules append only on paths that return true, so the
// segment test starts with the lists unchanged.
bool ApplyEntityLine(TJGdata& jg, const TempTokens& t) {
  if (AddEntity(jg, t)) {
    // Attribute bits and point number belong to one entity only. Any entity other than a segment
    // also ends a running polyline and dimension mode.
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
  // The pending line is not appended, so AppendEnt has not given it attributes.
  if (jg.reader.w_DimFl) jg.reader.SetEntAttr(line.att);
  // With polyline number 3 active, successive segments all get 3; after a circle clears the flag,
  // a segment gets 0 until the flag is set again.
  line.CrvNo = (jg.reader.w_CrvFl && !jg.reader.w_DimFl) ? jg.reader.w_CrvNo : 0;
  line.x1 = t.Real(0), line.y1 = t.Real(1);
  line.x2 = t.Real(2), line.y2 = t.Real(3);
  // Both mode flags stay set here, so a polyline can continue and a following "cs" text can still
  // find the pending dimension line.
  jg.reader.w_Attr = 0;
  jg.reader.w_IPNo = 0;
  return true;
}

}  // namespace vesk
