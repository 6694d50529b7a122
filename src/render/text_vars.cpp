/*
 * Replaces a text that consists of a variable name with its value. ExpandTextVariable first cuts a
 * spread digit off a date form, then NamedValue tries the file names and after them the date
 * names; an empty optional passes the name on to the next lookup. The prefix picks the source of a
 * date as well as the padding: "$", "&" and "%" read the clock, "_" and "=" the date stored in the
 * inputs. Era years come from GetEraOfDate, file values from the path helpers at the end.
 */
#include "render/text_vars.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "data/text_helpers.h"
#include "render/text_units.h"

namespace vesk {

namespace {

// The Japanese locale's names, fixed so that a drawing shows the same values
// on every machine.
constexpr std::u16string_view kDayNames[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
constexpr std::u16string_view kDayNamesLatin[7] = {u"SUN", u"MON", u"TUE", u"WED",
                                                   u"THU", u"FRI", u"SAT"};
constexpr std::u16string_view kMonthNames[12] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                 u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

// The era-year families spelled with full- and half-width letters.
constexpr std::u16string_view kEraYearAliases[10] = {u"GＧE",   u"GGＥ",  u"GGE",    u"GＧＥE",
                                                     u"GＧEＥ", u"GＧEE", u"GGＥＥ", u"GGＥE",
                                                     u"GGEＥ",  u"GGEE"};

// Only a one-character value is padded; an empty one, such as the era year of a date before the
// first listed era, stays empty.
std::u16string Sp(std::u16string v) {
  return v.size() == 1 ? u" " + v : v;
}
std::u16string Zp(std::u16string v) {
  return v.size() == 1 ? u"0" + v : v;
}
std::u16string Tb(std::u16string v) {
  return v.size() == 1 ? v + u" " : v;
}

// The sign is added after the padding, so that -5 becomes "-0005".
std::u16string Year4(int year) {
  std::u16string digits = IntText(year < 0 ? -year : year);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), u'0');
  return year < 0 ? u"-" + digits : digits;
}

int DayOfWeek(const LocalDateTime& t) {
  const std::chrono::year_month_day ymd{std::chrono::year(t.year),
                                        std::chrono::month(static_cast<unsigned>(t.month)),
                                        std::chrono::day(static_cast<unsigned>(t.day))};
  return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding());
}

// "yyyy/ m/ d", or "yyyy/mm/dd" with zero padding.
std::u16string DateText(const LocalDateTime& t, bool zeros) {
  const auto pad = zeros ? Zp : Sp;
  return Year4(t.year) + u"/" + pad(IntText(t.month)) + u"/" + pad(IntText(t.day));
}

std::u16string TimeText(const LocalDateTime& t) {
  return Zp(IntText(t.hour)) + u":" + Zp(IntText(t.minute)) + u":" + Zp(IntText(t.second));
}

// "$" gives the bare value, "&" and "_" pad with a blank, "%" and "=" with a
// zero; the era-year families pad the bare value with a trailing blank.
std::u16string Padded(char16_t prefix, std::u16string v, bool trailingBlank) {
  switch (prefix) {
    case u'$':
      return trailingBlank ? Tb(std::move(v)) : v;
    case u'&':
    case u'_':
      return Sp(std::move(v));
    default:
      return Zp(std::move(v));
  }
}

// The first year of an era is written 元 without padding, whatever the prefix.
std::u16string EraYearValue(char16_t prefix, const EraOfDate& era) {
  if (era.finalYear == u"1") return u"元";
  return Padded(prefix, era.finalYear, true);
}

std::optional<std::u16string> NumericValue(char16_t prefix, char16_t family,
                                           const LocalDateTime& t) {
  switch (family) {
    case u'y':
      return Padded(prefix, IntText(t.year % 100), false);
    // The older era year runs on past the change of 2019: in 2024, "Y" gives 36 where "E" and "G"
    // give 6.
    case u'Y':
      return Padded(prefix, GetEraOfDate(t).olderYear, true);
    case u'E':
    case u'G':
      return EraYearValue(prefix, GetEraOfDate(t));
    case u'm':
      return Padded(prefix, IntText(t.month), false);
    case u'd':
      return Padded(prefix, IntText(t.day), false);
    case u'h':
      return Padded(prefix, IntText(t.hour % 12), false);
    case u'H':
      return Padded(prefix, IntText(t.hour), false);
    case u'M':
      return Padded(prefix, IntText(t.minute), false);
    case u'S':
      return Padded(prefix, IntText(t.second), false);
    default:
      return std::nullopt;
  }
}

std::u16string FileTitle(const std::u16string& path) {
  return RemoveFileExt(GetFileNamePart(path));
}

// The scale as "1/100" or "2/1" (withRatio) or as the bare number. A scale
// that has no finite reciprocal gives no value, so the name stays as written.
std::optional<std::u16string> ScaleText(double s, bool withRatio) {
  if (!std::isfinite(s) || s == 0) return std::nullopt;
  if (s >= 1) return (withRatio ? u"1/" : u"") + RealText(s);
  // Below 1 the reciprocal is shown, rounded to one decimal: 0.5 gives 2, and 0.3 gives
  // trunc(33.83) / 10 = 3.3. The reciprocal of a tiny scale can overflow, hence the second test.
  const double r = std::trunc(1 / s * 10 + 0.5) / 10;
  if (!std::isfinite(r)) return std::nullopt;
  return RealText(r) + (withRatio ? u"/1" : u"");
}

// Names known only with the "%" prefix.
std::optional<std::u16string> PercentOnlyValue(std::u16string_view name, const TextVarInputs& in) {
  if (name.size() == 2 && name[0] == u'f' &&
      ((name[1] >= u'1' && name[1] <= u'9') || (name[1] >= u'a' && name[1] <= u'f'))) {
    const int n = ValInt(u"$" + std::u16string(1, name[1]));
    return TextPart(FileTitle(in.TextVarFile), 0, n);
  }
  if (name == u"mm") return in.TextVarM1 + u"　" + in.TextVarM2;
  if (name == u"m1") return in.TextVarM1;
  if (name == u"m2") return in.TextVarM2;
  if (name == u"SS") return ScaleText(in.TextVarScale, true);
  if (name == u"ss") return ScaleText(in.TextVarScale, false);
  if (name == u"SP") return ScaleText(in.TextVarScale / in.TextVarScaleDiv, true);
  if (name == u"sp") return ScaleText(in.TextVarScale / in.TextVarScaleDiv, false);
  // With "%" the extension stays; "$f" and "&f" give the title without it.
  if (name == u"f") return GetFileNamePart(in.TextVarFile);
  return std::nullopt;
}

std::optional<std::u16string> FileValue(char16_t prefix, std::u16string_view name,
                                        const TextVarInputs& in) {
  const bool fileForm = prefix == u'$' || prefix == u'&' || prefix == u'%';
  if (name == u"F") {
    if (fileForm) return in.TextVarFile;
    const LocalDateTime& t = in.TextVarDate;
    return DateText(t, prefix == u'=') + u" " + TimeText(t);
  }
  if (name.size() == 2 && name[0] == u'F' && name[1] >= u'1' && name[1] <= u'9' && fileForm) {
    const PathParts split = SplitPathParts(in.TextVarFile);
    // Counts folders upwards from the file name. For "C:\a\b.txt" last is 2, so "F1" gives "a" and
    // "F2" gives "C:"; going further up stays at the first part.
    const int index = split.last - (name[1] - u'0');
    return split.parts[index < 0 ? 0 : index];
  }
  if (prefix == u'%') return PercentOnlyValue(name, in);
  if (name == u"f") {
    if (fileForm) return FileTitle(in.TextVarFile);
    return DateText(in.TextVarDate, prefix == u'=');
  }
  return std::nullopt;
}

std::optional<std::u16string> DateValue(char16_t prefix, std::u16string_view name,
                                        const LocalDateTime& t) {
  if (name.size() == 1) {
    if (auto v = NumericValue(prefix, name[0], t)) return v;
  }
  if (name == u"j") return DateText(t, false);
  // On 2019-05-01 this gives "令和元年 5月 1日", with any prefix.
  if (name == u"J") {
    const EraOfDate era = GetEraOfDate(t);
    return era.finalName + (era.finalYear == u"1" ? u"元" : era.finalYear) + u"年" +
           Sp(IntText(t.month)) + u"月" + Sp(IntText(t.day)) + u"日";
  }
  if (name == u"GＧ") return GetEraOfDate(t).finalName;
  if (name == u"GＧＥ") return GetEraOfDate(t).finalName + EraYearValue(prefix, GetEraOfDate(t));
  if (name == u"GＧＥＥ") {
    return GetEraOfDate(t).finalName + EraYearValue(prefix, GetEraOfDate(t)) + u"年";
  }
  for (std::u16string_view alias : kEraYearAliases) {
    if (name == alias) return EraYearValue(prefix, GetEraOfDate(t));
  }
  if (name == u"w" || name == u"W") return std::u16string(kDayNames[DayOfWeek(t)]);
  if (name == u"wa") return std::u16string(kDayNamesLatin[DayOfWeek(t)]);
  if (name == u"ma") {
    // A date that was never set has no month name.
    if (t.month < 1 || t.month > 12) return std::u16string();
    return std::u16string(kMonthNames[t.month - 1]);
  }
  if (name == u"n") return t.hour < 12 ? u"AM" : u"PM";
  if (name == u"N") return t.hour < 12 ? u"前" : u"後";
  return std::nullopt;
}

bool IsVariablePrefix(char16_t c) {
  return c == u'$' || c == u'&' || c == u'%' || c == u'_' || c == u'=';
}

// The whole text must be the variable: everything after the prefix is compared as one name, so
// further words behind it prevent a match. The clock is read only when the file lookup has no
// value.
std::optional<std::u16string> NamedValue(const std::u16string& text, const TextVarContext& ctx) {
  if (text.size() < 2 || !IsVariablePrefix(text[0])) return std::nullopt;
  const char16_t prefix = text[0];
  const std::u16string_view name = std::u16string_view(text).substr(1);
  if (name == u"T") return ctx.inputs.TextVarTime;
  if (auto v = FileValue(prefix, name, ctx.inputs)) return v;
  const bool now = prefix == u'$' || prefix == u'&' || prefix == u'%';
  if (now) return DateValue(prefix, name, ctx.clock.Now());
  return DateValue(prefix, name, ctx.inputs.TextVarDate);
}

// "&fs" followed by a field number: the file title, or its k-th blank-separated
// field for k up to 9.
std::u16string FieldOfTitle(const std::u16string& text, const TextVarInputs& in) {
  const int k = ValInt(text.substr(3));
  if (k < 1 || k > 99999) return text;
  const std::u16string title = FileTitle(in.TextVarFile);
  return k <= 9 ? GetSpaceField(title, k) : title;
}

}  // namespace

// D is changed only when a date form carries a spread digit. DrawTextString picks the layout from
// the resulting D, so expansion has to come before that choice.
ExpandedText ExpandTextVariable(const std::u16string& original, double W, double& D,
                                const TextVarContext& context) {
  std::u16string text = original;
  int spread = 0;
  const bool dateForm =
      text.size() >= 2 && IsVariablePrefix(text[0]) && (text[1] == u'J' || text[1] == u'j');
  // A tail of one to six characters is dropped even if it is no number from 1 to 9; D then stays
  // as it was. A longer text keeps its tail and matches no name.
  if (dateForm && text.size() >= 3 && text.size() <= 8) {
    const int k = ValInt(text.substr(2));
    if (k >= 1 && k <= 9) spread = k;
    text.resize(2);
  }
  if (auto value = NamedValue(text, context)) {
    if (dateForm && spread > 0) {
      // Adds spread half cells of (W + D) / 2 to the spacings already in the run, which a zero W
      // isolates, and shares the sum among the units. For "2024/ 5/ 1" with W = 10, D = 2 and
      // spread 3, that is 2 * (9 + 18) / 9 = 6. The divisor is not zero because these date values
      // are longer than one character.
      D = 2 * (GetTextRunLength(*value, 0, D) + spread * (W + D) / 2) /
          CountWidthUnitsButLast(*value);
    }
    return {std::move(*value), true};
  }
  if (text.starts_with(u"&fs")) return {FieldOfTitle(text, context.inputs), true};
  // The text stays as it is, but marked as a variable it is kept out of DrawCodedText, so a "^" in
  // it is not read as a code.
  if (text.starts_with(u"%%")) return {text, true};
  return {text, false};
}

// Tests the prefix alone and so may say yes to a text that stays as written, such as "$100". A no
// is certain, because an expansion needs a prefix and at least one more character.
bool MayNameVariable(std::u16string_view text) {
  return text.size() >= 2 && IsVariablePrefix(text[0]);
}

EraOfDate GetEraOfDate(const LocalDateTime& t) {
  struct Era {
    int from;
    std::u16string_view name;
    int offset;
  };
  static constexpr Era kOlderEras[] = {{19890108, u"平成", 1988},
                                       {19261225, u"昭和", 1925},
                                       {19120730, u"大正", 1911},
                                       {18681023, u"明治", 1867}};
  // Dates compare as yyyymmdd numbers, and the list runs from the newest era down, so the first
  // match is the right one. An offset is the year before the era's first: 1989 - 1988 = 1. A date
  // before 1868-10-23 matches nothing and leaves the older pair at its defaults.
  const int day = t.year * 10000 + t.month * 100 + t.day;
  EraOfDate era;
  for (const Era& e : kOlderEras) {
    if (day >= e.from) {
      era.olderName = e.name;
      era.olderYear = IntText(t.year - e.offset);
      break;
    }
  }
  // 2019-04-30 is still 平成 31; a day later the final pair is 令和 1 while the older pair stays at 平成
  // 31.
  if (day >= 20190501) {
    era.finalName = u"令和";
    era.finalYear = IntText(t.year - 2018);
  } else {
    era.finalName = era.olderName;
    era.finalYear = era.olderYear;
  }
  return era;
}

PathParts SplitPathParts(const std::u16string& path) {
  PathParts result;
  int i = 0;
  // Once the slots run out, the last one is emptied and refilled, so it ends up holding the end of
  // the path, and the parts in between are lost.
  const auto next = [&] {
    if (i < kPathParts - 1) {
      ++i;
    } else {
      result.parts[i].clear();
    }
  };
  for (std::size_t p = 0; p < path.size();) {
    const char16_t c = path[p];
    // A doubled separator counts as one step, but only when both characters are the same; "a///b"
    // still makes an empty part between "a" and "b".
    if ((c == u'\\' || c == u'/') && p + 1 < path.size() && path[p + 1] == c) {
      next();
      p += 2;
    } else if (c == u'\\' || c == u'/') {
      next();
      ++p;
    } else {
      result.parts[i] += c;
      ++p;
    }
  }
  result.last = i;
  return result;
}

namespace {

bool HasInvalidPathChar(const std::u16string& path) {
  for (char16_t c : path) {
    if (c < 0x20 || c == u'"' || c == u'<' || c == u'>' || c == u'|') return true;
  }
  return false;
}

}  // namespace

std::u16string GetFileNamePart(const std::u16string& path) {
  if (RemoveBlanks(path).empty() || HasInvalidPathChar(path)) return {};
  const std::size_t cut = path.find_last_of(u"\\/:");
  return cut == std::u16string::npos ? path : path.substr(cut + 1);
}

std::u16string RemoveFileExt(const std::u16string& name) {
  if (name.empty() || HasInvalidPathChar(name)) return {};
  // Searching for separators together with the dot keeps a dot in a folder name from being taken
  // for an extension: "a.b\c" comes back whole.
  const std::size_t dot = name.find_last_of(u".\\:");
  if (dot == std::u16string::npos || name[dot] != u'.') return name;
  return name.substr(0, dot);
}

// Each blank closes a field, so two in a row enclose an empty one. When n lies beyond the last
// blank, the last field is returned: "a b" gives "b" for n = 2 and for n = 5.
std::u16string GetSpaceField(const std::u16string& text, int n) {
  std::u16string field;
  int blanks = 0;
  for (char16_t c : text) {
    if (c != u' ') {
      field += c;
      continue;
    }
    if (++blanks == n) return field;
    field.clear();
  }
  return field;
}

// Control characters go as well, so GetFileNamePart treats a path made only of them and blanks as
// empty.
std::u16string RemoveBlanks(const std::u16string& text) {
  std::u16string result;
  for (char16_t c : text) {
    if (c != u' ' && c != u'　' && c >= 0x20) result += c;
  }
  return result;
}

}  // namespace vesk
