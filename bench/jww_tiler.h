#pragma once

// Big drawing files made from a real one: its header, then its entities written again `copies`
// times (lines, circles and arcs, points and texts, as the reader filled the container), so that
// a drawing file and an exchange file of the same drawing can be read at the same size. The
// copies lie on top of each other: reading does not care where an entity is.

#include <iconv.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <string_view>

#include "data/jgdata.h"

namespace vesk::bench {

class JwwTiler {
 public:
  // `file`: the bytes of a drawing file of version 600 with no block definitions; `jg`: what the
  // reader made of it.
  JwwTiler(std::string_view file, const TJGdata& jg) : jg_(jg) {
    header_ = std::string(file.substr(0, file.find("CData") - 8));
  }

  std::string Generate(int copies) {
    out_ = header_;
    const std::uint32_t count =
        static_cast<std::uint32_t>(copies) *
        static_cast<std::uint32_t>(jg_.EntLineN + jg_.EntCircN + jg_.EntArcN + jg_.EntPntN +
                                   jg_.EntTextN);
    if (count < 0xFFFF) {
      U16(static_cast<std::uint16_t>(count));
    } else {
      U16(0xFFFF), U32(count);
    }
    classes_.clear();
    next_ = 1;
    for (int copy = 0; copy < copies; ++copy) {
      for (int i = 0; i < jg_.EntLineN; ++i) {
        const TJwwEntLine& e = jg_.EntLine[i];
        const double s = Scale(e.att);
        Object("CDataSen"), Base(e.att, e.att.Ltp);
        F64(e.x1 / s), F64(e.y1 / s), F64(e.x2 / s), F64(e.y2 / s);
      }
      for (int i = 0; i < jg_.EntCircN; ++i) {
        const TJwwEntCircle& e = jg_.EntCirc[i];
        const double s = Scale(e.att);
        Object("CDataEnko"), Base(e.att, e.att.Ltp);
        F64(e.cx / s), F64(e.cy / s), F64(e.cr / s), F64(0), F64(2 * std::numbers::pi), F64(0);
        F64(1), U32(1);
      }
      for (int i = 0; i < jg_.EntArcN; ++i) {
        const TJwwEntArc& e = jg_.EntArc[i];
        const double s = Scale(e.att), radians = std::numbers::pi / 180;
        Object("CDataEnko"), Base(e.att, e.att.Ltp);
        F64(e.cx / s), F64(e.cy / s), F64(e.cr / s), F64(e.sa * radians);
        F64((e.ea - e.sa) * radians), F64(e.ka * radians), F64(e.he), U32(0);
      }
      for (int i = 0; i < jg_.EntPntN; ++i) {
        const TJwwEntPnt& e = jg_.EntPnt[i];
        const double s = Scale(e.att);
        Object("CDataTen"), Base(e.att, 1);
        F64(e.px / s), F64(e.py / s), U32(0);
      }
      for (int i = 0; i < jg_.EntTextN; ++i) {
        const TJwwEntText& e = jg_.EntText[i];
        const double s = Scale(e.att);
        Object("CDataMoji"), Base(e.att, static_cast<std::uint8_t>(e.cc + 1));
        F64(e.x1 / s), F64(e.y1 / s), F64((e.x1 + e.x2) / s), F64((e.y1 + e.y2) / s);
        U32(static_cast<std::uint32_t>(e.cn)), F64(e.mw), F64(e.mh), F64(e.md), F64(0);
        Text(e.fo.substr(1, e.fo.size() - 2)), Text(e.st);
      }
    }
    U16(0);  // no block definitions
    return out_;
  }

 private:
  double Scale(const TJwwEntAttr& att) const { return jg_.LGrpScale[att.LGrp]; }

  void U16(std::uint16_t v) {
    out_.push_back(static_cast<char>(v)), out_.push_back(static_cast<char>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v)), U16(static_cast<std::uint16_t>(v >> 16));
  }
  void F64(double v) {
    char bytes[8];
    std::memcpy(bytes, &v, 8);
    out_.append(bytes, 8);
  }
  // A string in CP932, as the host writes it.
  void Text(const std::u16string& text) {
    std::string bytes(text.size() * 2, '\0');
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data()));
    char* outp = bytes.data();
    std::size_t inLeft = text.size() * 2, outLeft = bytes.size();
    iconv(cd, &in, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    bytes.resize(bytes.size() - outLeft);
    out_.push_back(static_cast<char>(bytes.size()));
    out_ += bytes;
  }
  void Object(std::string_view name) {
    for (const auto& [known, index] : classes_) {
      if (known == name) {
        U16(static_cast<std::uint16_t>(0x8000 | index));
        ++next_;
        return;
      }
    }
    U16(0xFFFF), U16(600), U16(static_cast<std::uint16_t>(name.size()));
    out_ += name;
    classes_.emplace_back(std::string(name), next_);
    next_ += 2;
  }
  void Base(const TJwwEntAttr& att, std::uint8_t style) {
    U32(static_cast<std::uint32_t>(att.IPNo)), out_.push_back(static_cast<char>(style));
    U16(static_cast<std::uint16_t>(att.Col)), U16(0);
    U16(static_cast<std::uint16_t>(att.Lay)), U16(static_cast<std::uint16_t>(att.LGrp)), U16(0);
  }

  const TJGdata& jg_;
  std::string header_;
  std::string out_;
  std::vector<std::pair<std::string, int>> classes_;
  int next_ = 1;
};

}  // namespace vesk::bench
