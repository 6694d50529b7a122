/*
 * Draws a coded text piece by piece, cutting it wherever a "^" code takes effect. Plain characters
 * collect in run_; such a code first draws that run with the settings it was collected under,
 * moves the pen past it, and only then puts the pending changes into force. The character after a
 * placing code is drawn on its own, relative to the pen and, when it goes over its predecessor, to
 * that one's width. Sequences that form no code stay in the run as text.
 */
#include "render/coded_text.h"

#include <cmath>
#include <string>

#include "render/text_layout.h"
#include "render/text_units.h"

namespace vesk {

namespace {

constexpr std::u16string_view kGothicFace = u"ＭＳ ゴシック";

// A colour or face change that waits for the next Break, which carries it out once and resets it
// to None.
enum class Switch { None, OwnColor, GothicFace, OwnFace };

// How the character after a mode code is placed.
enum Mode : int {
  kPlain = 0,
  kSuperscript = 1,
  kSubscript = 2,
  kHalfOverPrevious = 3,
  kOverPrevious = 4,
  kOverPreviousQuarter = 5,
  kOverPreviousFifth = 6,
  kHalfHeightCentred = 7,
  kSmallPairOverPrevious = 8,
};

// kPlain doubles as "not a placing code", on which Code falls back to literal text.
int ModeOfCode(char16_t c) {
  switch (c) {
    case u'u':
      return kSuperscript;
    case u'd':
      return kSubscript;
    case u'o':
      return kHalfOverPrevious;
    case u'n':
      return kOverPrevious;
    case u'b':
      return kOverPreviousQuarter;
    case u'B':
      return kOverPreviousFifth;
    case u'c':
      return kHalfHeightCentred;
    case u'w':
      return kSmallPairOverPrevious;
    default:
      return kPlain;
  }
}

class CodedTextLayout {
 public:
  CodedTextLayout(TDrawTarget& t, int style, std::u16string_view font, double x, double y, double a,
                  double H, double W, double D)
      : t_(t),
        ownStyle_(style),
        ownFace_(font),
        face_(font),
        ownColor_(t.canvas.PenColor()),
        x_(x),
        y_(y),
        a_(a),
        H_(H),
        W_(W),
        D_(D),
        dx_(std::cos(a)),
        dy_(std::sin(a)),
        nx_(-std::sin(a)),
        ny_(std::cos(a)),
        style_(style),
        pendingStyle_(style) {}

  void Run(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t n = CharLength(text, i);
      const std::u16string_view ch = text.substr(i, n);
      i += n;
      if (ch == u"^") {
        if (i >= text.size()) {
          run_ += u'^';
          break;
        }
        i = Code(text, i);
        continue;
      }
      if (mode_ == kPlain) {
        run_ += ch;
      } else {
        // A placing code holds for one step only, so the mode is cleared as soon as Place returns.
        i = Place(text, i, ch);
        mode_ = kPlain;
      }
      previousUnits_ = IsHalfWidth(ch) ? 1 : 2;
    }
    // No code follows the last run to flush it.
    DrawRun();
  }

 private:
  // Handles the code character at i (after a "^"); returns where the scan
  // goes on.
  std::size_t Code(std::u16string_view text, std::size_t i) {
    const std::size_t n = CharLength(text, i);
    const std::u16string_view c = text.substr(i, n);
    const std::size_t next = i + n;
    // While codes are off only "^^" is acted on: "^*^!a^^^!b" draws "^!a" unchanged and then a
    // bold "b".
    if (!codesOn_) {
      if (c == u"^") {
        Break();
        codesOn_ = true;
      } else {
        Literal(c);
      }
      return next;
    }
    // A character of two UTF-16 units is never a code, and c[0] alone would be half of it.
    if (c.size() != 1) {
      Literal(c);
      return next;
    }
    switch (c[0]) {
      case u'!':
        // Styles add up until "^#" or "^%" resets them, so "^!^/" gives bold italic.
        pendingStyle_ |= kStyleBold;
        break;
      case u'/':
        pendingStyle_ |= kStyleItalic;
        break;
      case u'_':
        pendingStyle_ |= kStyleUnderline;
        break;
      case u'-':
        pendingStyle_ |= kStyleStrikeOut;
        break;
      case u'#':
        pendingStyle_ = ownStyle_;
        break;
      case u'%':
        pendingStyle_ = ownStyle_;
        switch_ = Switch::OwnColor;
        break;
      case u'&':
        switch_ = Switch::OwnFace;
        break;
      case u'*':
        codesOn_ = false;
        break;
      case u'$':
        return ColourCode(text, next);
      case u'\\': {
        // The character after the backslash is consumed whatever it is, but only a quotation mark
        // changes the face.
        if (next >= text.size()) break;
        if (text[next] == u'"') switch_ = Switch::GothicFace;
        Break();
        return next + CharLength(text, next);
      }
      default: {
        const int mode = ModeOfCode(c[0]);
        // A placing code needs a character to place. In "x^u^!y" the "^u" stays text, and the "^"
        // after it still starts the bold code.
        if (mode == kPlain || next >= text.size() || text[next] == u'^') {
          Literal(c);
          return next;
        }
        mode_ = mode;
        break;
      }
    }
    Break();
    return next;
  }

  // "^$" and a digit 1..9 selects a colour number; anything else is literal.
  std::size_t ColourCode(std::u16string_view text, std::size_t i) {
    if (i >= text.size()) {
      run_ += u"^$";
      return i;
    }
    const std::size_t n = CharLength(text, i);
    const std::u16string_view d = text.substr(i, n);
    if (d.size() == 1 && d[0] >= u'1' && d[0] <= u'9') {
      pendingColor_ = d[0] - u'0';
      Break();
    } else {
      run_ += u"^$";
      run_ += d;
      previousUnits_ = 1;
    }
    return i + n;
  }

  void Literal(std::u16string_view c) {
    run_ += u'^';
    run_ += c;
    previousUnits_ = 1;
  }

  // Both the glyphs and the pen use the same pitch: one width unit is (W_ + D_) / 2, so 3 units at
  // W_ = 8 and D_ = 2 move the pen by 15.
  void DrawRun() {
    if (run_.empty()) return;
    DrawTextFixedPitch(t_, style_, face_, x_, y_, a_, H_, W_, D_, run_);
    Advance(CountWidthUnits(run_) * (W_ + D_) / 2);
    run_.clear();
  }

  // The run must be drawn before anything changes, since it belongs to the old style, face and pen
  // colour. Placing codes rely on this too: it leaves the pen at the end of the preceding text.
  void Break() {
    DrawRun();
    style_ = pendingStyle_;
    if (pendingColor_ != 0) {
      t_.canvas.SetPenColor(t_.GraAtt.GetAttrColcol(pendingColor_));
      pendingColor_ = 0;
    }
    switch (switch_) {
      case Switch::OwnColor:
        t_.canvas.SetPenColor(ownColor_);
        break;
      case Switch::GothicFace:
        face_ = kGothicFace;
        break;
      case Switch::OwnFace:
        face_ = ownFace_;
        break;
      case Switch::None:
        break;
    }
    switch_ = Switch::None;
  }

  void Advance(double along) {
    x_ += along * dx_;
    y_ += along * dy_;
  }

  // Draws ch (starting before i) by the current mode; returns where the scan
  // goes on.
  std::size_t Place(std::u16string_view text, std::size_t i, std::u16string_view ch) {
    const bool half = IsHalfWidth(ch);
    // Distance from the pen back to the middle of the previous character, whose trailing gap is
    // included. With W_ = 8, D_ = 2 and a full-width predecessor it is 6; a full-width overprint
    // adds half its own width, 4, and so starts 10 back, exactly where the predecessor began.
    const double back = previousUnits_ * (D_ / 2 + W_ / 4);
    // The shift across the line ignores the sign of H_, while the glyph height keeps it.
    const double h = std::abs(H_);
    double along = 0, up = 0, height = H_, width = W_;
    double advance = 0;
    std::u16string glyphs(ch);
    double spacing = D_;
    switch (mode_) {
      case kSuperscript:
      case kSubscript:
      case kHalfHeightCentred:
        up = mode_ == kSuperscript ? h / 2 : mode_ == kHalfHeightCentred ? h / 4 : 0;
        height = H_ / 2;
        // Either way the glyph ends up W_ / 2 wide, which is why one advance of half a pitch fits
        // both.
        width = half ? W_ : W_ / 2;
        advance = (W_ + D_) / 2;
        break;
      case kHalfOverPrevious:
        along = -(back + (half ? W_ / 8 : W_ / 4));
        up = h / 4;
        height = H_ / 2;
        width = W_ / 2;
        break;
      case kOverPrevious:
        along = -(back + (half ? W_ / 4 : W_ / 2));
        break;
      case kOverPreviousQuarter:
        // Starts further along than the centred overprint: by W_ / 4 for a full-width character,
        // W_ / 8 for a half-width one.
        along = -(back + (half ? 0.125 : 0.25) * W_);
        break;
      case kOverPreviousFifth:
        along = -(back + (half ? 0.15 : 0.3) * W_);
        break;
      case kSmallPairOverPrevious: {
        // Only half-width characters can form the pair. Otherwise the code is put back as text,
        // into a run that Break has just emptied.
        if (!half) {
          run_ += u"^w";
          run_ += ch;
          return i;
        }
        if (i < text.size() && IsHalfWidth(text.substr(i, CharLength(text, i)))) {
          glyphs += text[i];
          ++i;
        }
        along = -(back + static_cast<double>(glyphs.size()) * W_ / 8);
        up = h / 4;
        height = H_ / 2;
        width = W_ / 2;
        spacing = 0;
        break;
      }
      default:
        break;
    }
    DrawTextFixedPitch(t_, style_, face_, x_ + along * dx_ + up * nx_, y_ + along * dy_ + up * ny_,
                       a_, height, width, spacing, glyphs);
    // Zero for the modes that draw over the previous character, so the following text continues as
    // if nothing had been added.
    Advance(advance);
    return i;
  }

  TDrawTarget& t_;
  const int ownStyle_;
  const std::u16string ownFace_;
  std::u16string face_;
  const Color ownColor_;
  double x_, y_;
  const double a_, H_, W_, D_;
  const double dx_, dy_, nx_, ny_;
  int style_;
  int pendingStyle_;
  // 0 means no change is waiting; the codes can only select 1 to 9.
  int pendingColor_ = 0;
  Switch switch_ = Switch::None;
  int mode_ = kPlain;
  // Width of the last character in half-width units, 1 or 2; 0 until there is one, which makes an
  // overprint at the start centre on the pen.
  int previousUnits_ = 0;
  bool codesOn_ = true;
  std::u16string run_;
};

}  // namespace

void DrawCodedText(TDrawTarget& t, int style, std::u16string_view font, double x, double y,
                   double a, double H, double W, double D, std::u16string_view text) {
  CodedTextLayout(t, style, font, x, y, a, H, W, D).Run(text);
}

}  // namespace vesk
