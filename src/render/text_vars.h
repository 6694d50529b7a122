// The host's text variables: a text whose whole content names a variable
// ("$F", "%y", "&J3", ...) is drawn as the variable's value.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vesk {

// Values the variables read besides the clock. The main window sets them once
// after loading the drawing.
struct TextVarInputs {
  std::u16string TextVarFile;
  std::u16string TextVarTime = u"0:00";
  std::u16string TextVarM1 = u"%m1";
  std::u16string TextVarM2 = u"%m2";
  double TextVarScale = 1.0;
  double TextVarScaleDiv = 1.0;
  // The drawing file's date, for the "_" and "=" prefixes.
  LocalDateTime TextVarDate;
};

// Everything an expansion reads: the inputs and the clock for "now".
struct TextVarContext {
  const TextVarInputs& inputs;
  const Clock& clock;
};

struct ExpandedText {
  std::u16string text;
  bool isVariable = false;
};

// Expands a variable name; any other text comes back unchanged and not a
// variable. The "$J3" style widens the spacing D so that the date fills the
// room of that many more half-width cells.
ExpandedText ExpandTextVariable(const std::u16string& text, double W, double& D,
                                const TextVarContext& context);

// Whether the text could name a variable: two characters or more, the first
// of them a variable prefix ("$", "&", "%", "_" or "=").
bool MayNameVariable(std::u16string_view text);

struct EraOfDate {
  std::u16string finalName;  // the era in force on that day
  std::u16string finalYear;
  std::u16string olderName;  // the same, counting dates from 2019-05-01 as 平成
  std::u16string olderYear;
};
EraOfDate GetEraOfDate(const LocalDateTime& t);

constexpr int kPathParts = 81;
struct PathParts {
  std::array<std::u16string, kPathParts> parts;
  int last = 0;
};
// Splits at "\" and "/" (a doubled separator counts once); part 80 collects
// whatever lies beyond.
PathParts SplitPathParts(const std::u16string& path);

// The name after the last "\", "/" or ":"; empty for a blank path or one with
// characters a file system refuses.
std::u16string GetFileNamePart(const std::u16string& path);
std::u16string RemoveFileExt(const std::u16string& name);
// The field ended by the n-th blank, or the text after the last blank.
std::u16string GetSpaceField(const std::u16string& text, int n);
// Drops blanks, ideographic blanks and control characters.
std::u16string RemoveBlanks(const std::u16string& text);

}  // namespace vesk
