/*
 * Applies the header and attribute lines of a tokenized exchange file to a TJGdata.
 * ApplyHeaderLine takes a "file=" line itself, then lets the first character of t0 choose between
 * the word groups and a few rules of its own. Drawing-wide values go straight into jg, while
 * jg.reader carries a running state such as layer, colour, text kind and curve flag from line to
 * line. Lines must therefore be applied in file order: a layer name, for one, lands on the group
 * and layer selected last. A false result lets ApplyTempLine offer the line to ApplyEntityLine.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "data/temp_line.h"
#include "data/text_helpers.h"

namespace vesk {

using namespace std::string_view_literals;

namespace {

// A layer-group or layer code: the one character after the two-letter word, read as a hex digit.
int LayerCode(std::u16string_view t0) {
  // The "$" makes ValInt read base 16, so "lga" becomes "$a" and gives 10. With no third character
  // only "$" is passed, which reads as 0, as does a character that is no hex digit. The result is
  // thus within 0 to 15 and can index the group and layer arrays.
  const char16_t code[2] = {u'$', t0.size() > 2 ? t0[2] : u'\0'};
  const int g = ValInt(std::u16string_view(code, t0.size() > 2 ? 2 : 1));
  return (g >= 0 && g <= 15) ? g : 0;
}

// The rest of t0 after `skip` characters, then each further token after one blank.
std::u16string JoinedName(const TempTokens& t, int skip) {
  std::u16string name = TextFrom(t[0], skip);
  // The splitter swallows runs of blanks, so several blanks inside a name come back as one:
  // "lgnA", two blanks and "B" give "A B".
  for (int k = 1; k < t.count(); ++k) {
    name.push_back(u' ');
    name.append(t[k]);
  }
  return name;
}

// "hp<number>[marker] x y": sets an indicated point.
void IndicatedPoint(TJGdata& jg, const TempTokens& t) {
  const std::u16string_view t0 = t[0];
  std::u16string s = TextFrom(t0, 2);
  int kind = 0;
  static constexpr std::u16string_view kMarkers[] = {u"-", u"ln", u"ci", u"ch"};
  for (int m = 0; m < 4; ++m) {
    const int r = IndexOfText(kMarkers[m], t0);
    if (r >= 0) {
      // r counts from the start of t0, so the two characters of "hp" come off the length: in
      // "hp12ln" r is 4, the number is "12" and kind becomes 2. Without a marker, kind stays 0.
      s = TextPart(t0, 2, r - 2);
      kind = m + 1;
    }
  }
  const int p = ValInt(s);
  // ValInt gives 0 for text that is not a number, so this also drops malformed numbers. The caller
  // still counts the line as taken.
  if (p < 1 || p > 99) return;
  jg.IPoints[p] = TJwwIndPoint{true, t.Real(1), t.Real(2), kind};
  ++jg.IPointN;
}

// "hhp<number>[marker]": the indicated-point number of the next entity.
void IndicatedPointNumber(TJGdata& jg, std::u16string_view t0) {
  // Without a marker the count is the whole length, more than is left after "hhp"; TextPart stops
  // at the end of the text.
  int f = TextLen(t0);
  for (std::u16string_view marker : {u"ln", u"ci", u"ch"}) {
    const int r = IndexOfText(marker, t0);
    if (r >= 3) f = r - 3;
  }
  jg.reader.w_IPNo = ValInt(TextPart(t0, 3, f));
}

// "h" words: drawing header values and indicated points.
bool ApplyHeaderWord(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  const auto real = [&t](int k) { return t.Real(k); };
  const auto integer = [&t](int k) { return t.Int(k); };
  // n counts t0 as well, so each test asks for one more than the values read: "hs" needs 17 tokens
  // for 16 scales. A known word with too few tokens matches no rule here.
  if (t0 == u"hk"sv && n >= 2) {
    jg.Jikukaku = real(1);
  } else if (t0 == u"hs"sv && n >= 17) {
    for (int k = 0; k < 16; ++k)
      jg.LGrpScale[k] = real(k + 1);
  } else if (t0 == u"hzs"sv && n >= 3) {
    jg.ZumenXsize = real(1);
    jg.ZumenYsize = real(2);
  } else if (t0 == u"hcw"sv && n >= 11) {
    for (int k = 1; k <= 10; ++k)
      jg.Mojisyu[k].w = real(k);
  } else if (t0 == u"hch"sv && n >= 11) {
    for (int k = 1; k <= 10; ++k)
      jg.Mojisyu[k].h = real(k);
  } else if (t0 == u"hcd"sv && n >= 11) {
    for (int k = 1; k <= 10; ++k)
      jg.Mojisyu[k].d = real(k);
  } else if (t0 == u"hcc"sv && n >= 11) {
    for (int k = 1; k <= 10; ++k)
      jg.Mojisyu[k].c = integer(k);
  } else if (t0 == u"hn"sv && n >= 5) {
    jg.AreaX1 = real(1), jg.AreaY1 = real(2), jg.AreaX2 = real(3), jg.AreaY2 = real(4);
  } else if (t0 == u"hrgb"sv && n >= 9) {
    // Bounded by both the tokens present and the size of RGB, so extra values are ignored. Entry 0
    // is not written.
    const int last = std::min(n - 1, static_cast<int>(jg.RGB.size()) - 1);
    for (int k = 1; k <= last; ++k)
      jg.RGB[k] = integer(k);
  } else if (t0.starts_with(u"hp"sv) && n >= 3) {
    IndicatedPoint(jg, t);
  } else if (t0.starts_with(u"hhp"sv)) {
    IndicatedPointNumber(jg, t0);
  } else {
    return false;
  }
  return true;
}

// "l" words: layer groups, layers and their names, colour, line type and width.
bool ApplyLayerWord(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  // The longer prefixes "lgn" and "lyn" must be tested before "lg" and "ly", which would otherwise
  // take the name lines and read the "n" as a layer code.
  if (t0.starts_with(u"lgn"sv)) {
    jg.LGrpName[jg.reader.w_LGrp] = JoinedName(t, 3);
  } else if (t0.starts_with(u"lyn"sv)) {
    // Layers are stored flat, 16 to a group: group 2, layer 3 is entry 35.
    jg.LayName[jg.reader.w_LGrp * 16 + jg.reader.w_Lay] = JoinedName(t, 3);
  } else if (t0.starts_with(u"lg"sv)) {
    const int g = LayerCode(t0);
    // The flag lets only the first such line after it was set choose the current group; later ones
    // move just the reader's state. The comma keeps both assignments under the if.
    if (jg.reader.w_FlgLGrp) jg.CurLGrp = g, jg.reader.w_FlgLGrp = false;
    jg.reader.w_LGrp = g;
    if (n >= 2) jg.LGrpStat[jg.reader.w_LGrp] = t.Int(1);
    // A change of attribute ends the curve run that a "pl" line opened.
    jg.reader.w_CrvFl = false;
  } else if (t0.starts_with(u"ly"sv)) {
    const int g = LayerCode(t0);
    if (jg.reader.w_FlgLay) jg.CurLay = g, jg.reader.w_FlgLay = false;
    jg.reader.w_Lay = g;
    if (n >= 2) jg.LayStat[jg.reader.w_LGrp * 16 + jg.reader.w_Lay] = t.Int(1);
    jg.reader.w_CrvFl = false;
  } else if (t0.starts_with(u"lc"sv)) {
    const int c = ValInt(t0.substr(2));
    if (jg.reader.w_FlgCol) jg.CurCol = c, jg.reader.w_FlgCol = false;
    jg.reader.w_Col = c;
    if (c == 10 && n >= 2) jg.reader.w_SlCol = t.Int(1);
    jg.reader.w_CrvFl = false;
  } else if (t0.starts_with(u"lt"sv)) {
    jg.reader.w_Ltp = ValInt(t0.substr(2));
    if (jg.reader.w_FlgLtp) jg.CurLtp = jg.reader.w_Ltp, jg.reader.w_FlgLtp = false;
    jg.reader.w_CrvFl = false;
  } else if (t0.starts_with(u"lw"sv)) {
    jg.reader.w_Wid = ValInt(t0.substr(2));
    if (jg.reader.w_FlgWid) jg.CurWid = jg.reader.w_Wid, jg.reader.w_FlgWid = false;
    jg.WidF = true;
    jg.reader.w_CrvFl = false;
  } else {
    return false;
  }
  return true;
}

// "c" words that set the text state: font, text kind and anchor.
bool ApplyTextStateWord(TJGdata& jg, const TempTokens& t) {
  const int n = t.count();
  const std::u16string_view t0 = t[0];
  const auto real = [&t](int k) { return t.Real(k); };
  // Must precede "cn", whose rule would pass the "$" on to ValInt as a hex prefix.
  if (t0.starts_with(u"cn$"sv)) {
    const std::u16string f = TextFrom(t0, 3);
    if (jg.CurFont.empty()) jg.CurFont = f;
    jg.reader.w_Font = f;
    jg.reader.w_CrvFl = false;
  } else if (t0.starts_with(u"cn"sv)) {
    const int k = ValInt(t0.substr(2));
    // Only kind 0 brings its own width, height, spacing and colour; otherwise the sizes from an
    // earlier line stay as they are.
    const bool free_size = k == 0 && n >= 5;
    if (jg.reader.w_FlgMjs) {
      jg.CurMjs = k;
      if (free_size) {
        jg.CurMjsW = real(1), jg.CurMjsH = real(2), jg.CurMjsD = real(3);
        jg.CurMjsC = t.Int(4);
      }
      jg.reader.w_FlgMjs = false;
    }
    jg.reader.w_Mjs = k;
    if (free_size) {
      jg.reader.w_MjsW = real(1), jg.reader.w_MjsH = real(2), jg.reader.w_MjsD = real(3);
      jg.reader.w_MjsC = t.Int(4);
    }
    jg.reader.w_CrvFl = false;
  } else if (t0.starts_with(u"cc"sv)) {
    const int a = ValInt(CharAt(t0, 2));
    // Only one digit is read; a missing character, a non-digit or 9 gives 0.
    jg.reader.w_Mbs = (a >= 0 && a <= 8) ? a : 0;
    jg.reader.w_CrvFl = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ApplyHeaderLine(TJGdata& jg, const TempTokens& t) {
  // "file=" anywhere in t0 comes before every word. "=" ends the splitting, so only a line of one
  // token can hold it in t0.
  if (t.count() == 1 && t[0].find(u"file="sv) != std::u16string_view::npos) {
    jg.ZumenFile = TextFrom(t[0], 5);
    return true;
  }
  // The words differ in their first character, so that character picks the group of rules to
  // try, in their order; coordinate lines fall through at once, before t0 is taken as text.
  const char16_t lead = t.Lead();
  if (lead != u'#' && (lead < u'a' || lead > u'z')) return false;
  const std::u16string_view t0 = t[0];
  switch (lead) {
    case u'h':
      return ApplyHeaderWord(jg, t);
    case u'l':
      return ApplyLayerWord(jg, t);
    case u'c':
      return ApplyTextStateWord(jg, t);
    case u'b':
      if (t0 != u"bz"sv) return false;
      jg.Zusun = true;
      return true;
    case u'z':
      if (t0.size() != 2 || t0[1] < u'1' || t0[1] > u'5') return false;
      // "z1" to "z5" set bits 0 to 4, so "z3" adds 4. The bits accumulate over successive lines.
      jg.reader.w_Attr |= 1 << (t0[1] - u'1');
      return true;
    case u'p':
      if (t0.starts_with(u"pn"sv)) {
        jg.reader.w_PtCol = ValInt(t0.substr(2));
        jg.reader.w_CrvFl = false;
      } else if (t0 == u"pl"sv) {
        // Each "pl" takes a new number, which keeps neighbouring curves apart. The curve and "msg"
        // flags exclude each other, and "#" clears both.
        ++jg.reader.w_CrvNo;
        jg.reader.w_CrvFl = true;
        jg.reader.w_DimFl = false;
      } else {
        return false;
      }
      return true;
    case u'm':
      if (t0 != u"msg"sv) return false;
      jg.reader.w_DimFl = true;
      jg.reader.w_CrvFl = false;
      return true;
    case u'#':
      if (t0 != u"#"sv) return false;
      jg.reader.w_CrvFl = false;
      jg.reader.w_DimFl = false;
      return true;
    default:
      return false;
  }
}

}  // namespace vesk
