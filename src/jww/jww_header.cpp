#include <cmath>
#include <string>

#include "jww/jww_parts.h"

namespace vesk {
namespace {

// Skips `count` fields of `size` bytes each.
void SkipFields(ByteCursor& c, std::size_t count, std::size_t size) {
  c.Skip(count * size, "the header");
}

// Paper size by its code (A0 to A4 and the long A sizes); other codes keep the default.
void SetPaperSize(TJGdata& jg, std::uint32_t code) {
  struct Paper {
    std::uint32_t code;
    double x, y;
  };
  static constexpr Paper kPapers[] = {{0, 1189, 841},  {1, 841, 594},    {2, 594, 420},
                                      {3, 420, 297},   {4, 297, 210},    {8, 1682, 1189},
                                      {9, 2378, 1682}, {10, 3364, 2378}, {11, 4756, 3364}};
  for (const Paper& p : kPapers) {
    if (p.code == code) jg.ZumenXsize = p.x, jg.ZumenYsize = p.y;
  }
}

// The 16 layer-group records: group state, write layer, scale, protection, then per layer its
// state and protection.
constexpr std::size_t kLayerGroupsSize = 16 * (4 + 4 + 8 + 4 + 16 * (4 + 4));

// The layer-group records from `in`: the cursor, or bytes known to hold them all.
template <class In>
void ReadLayerGroups(In& in, const ByteCursor& c, JwwHeader& header, TJGdata& jg) {
  for (int g = 0; g < 16 && c.ok(); ++g) {
    header.groupState[g] = in.U32();
    const std::uint32_t writeLayer = in.U32();
    jg.LGrpScale[g] = in.F64();
    in.U32();  // protection
    for (int l = 0; l < 16; ++l) {
      header.layerState[g * 16 + l] = in.U32();
      in.U32();  // protection
    }
    jg.LGrpStat[g] = static_cast<int>(header.groupState[g]);
    for (int l = 0; l < 16; ++l)
      jg.LayStat[g * 16 + l] = static_cast<int>(header.layerState[g * 16 + l]);
    if (g == jg.CurLGrp && writeLayer < 16) jg.CurLay = static_cast<int>(writeLayer);
  }
}

// Settings between the layer names and the text kinds, skipped by size.
void SkipSettings(ByteCursor& c, std::uint32_t version) {
  const std::size_t D = 4, F = 8;
  c.Skip(3 * F + D, "the shadow settings");
  if (version >= 300) SkipFields(c, 2, F);
  SkipFields(c, 1, D);
  SkipFields(c, 6, F);  // saved and remembered zoom
  if (version >= 300) {
    SkipFields(c, 8, 3 * F + D);
  } else {
    SkipFields(c, 4, 3 * F);
  }
  if (version >= 300) SkipFields(c, 1, 6 * F + 2 * D);
  SkipFields(c, 11, F);          // multi-line distances
  SkipFields(c, 10, 2 * D);      // screen pens
  SkipFields(c, 10, 2 * D + F);  // printer pens
  SkipFields(c, 73, D);          // line types
  SkipFields(c, 11, D);          // point drawing and flags
  if (version >= 223) SkipFields(c, 1, 5 * D + 5 * F);
  if (version >= 225) SkipFields(c, 4, F);
  if (version >= 230) SkipFields(c, 2, D);
  if (version >= 420) {
    SkipFields(c, 257, 2 * D);
    c.SkipStringFields(257, 2 * D + F, "the SXF pens");
    SkipFields(c, 33, 4 * D);
    c.SkipStringFields(33, D + 10 * F, "the SXF line types");
  }
}

}  // namespace

void ReadJwwHeader(ByteCursor& c, JwwHeader& header, TJGdata& jg) {
  const bool signature = c.left() >= kJwwSignature.size() &&
                         HasJwwSignature(c.Bytes(kJwwSignature.size(), "the signature"));
  if (!signature) {
    c.Fail(0, std::string(kNotJwwError));
    return;
  }
  const std::size_t versionAt = c.offset();
  header.version = c.U32();
  if (c.ok() && (header.version < 200 || header.version > 9999)) {
    c.Fail(versionAt, "unknown format version " + std::to_string(header.version));
    return;
  }
  c.SkipCString();  // file memo
  SetPaperSize(jg, c.U32());
  const std::uint32_t writeGroup = c.U32();
  jg.CurLGrp = writeGroup < 16 ? static_cast<int>(writeGroup) : 0;
  // Read from the bytes with one check when they are all there, else field by field, so that a
  // failure names its field.
  if (const char* bytes = c.Ahead(kLayerGroupsSize)) {
    KnownBytes in(bytes);
    ReadLayerGroups(in, c, header, jg);
    c.Advance(in.used());
  } else {
    ReadLayerGroups(c, c, header, jg);
  }

  SkipFields(c, 14 + 5 + 2, 4);
  SkipFields(c, 3, 8);  // print origin and factor
  SkipFields(c, 2, 4);
  SkipFields(c, 5, 8);  // grid
  if (header.placing == JwwPlacing::kEverything) {
    for (int k = 0; k < 256 && c.ok(); ++k)
      jg.LayName[k] = c.CString();
    for (int g = 0; g < 16 && c.ok(); ++g)
      jg.LGrpName[g] = c.CString();
  } else {
    c.SkipStringFields(256 + 16, 0, "a name");
  }
  SkipSettings(c, header.version);

  for (int k = 1; k <= 10 && c.ok(); ++k) {
    TMojisyu& kind = jg.Mojisyu[k];
    kind.w = c.F64();
    kind.h = c.F64();
    kind.d = c.F64();
    kind.c = static_cast<int>(c.U32());
  }
  // The current text settings; the free size counts only for the free kind 0, as in the exchange
  // file's first "cn" line.
  const double w = c.F64(), h = c.F64(), d = c.F64();
  const int colour = static_cast<int>(c.U32());
  jg.CurMjs = static_cast<int>(c.U32());
  if (jg.CurMjs == 0) jg.CurMjsW = w, jg.CurMjsH = h, jg.CurMjsD = d, jg.CurMjsC = colour;
  SkipFields(c, 2, 8);  // line pitch and count
  SkipFields(c, 1, 4);
  SkipFields(c, 6, 8);  // base shifts
}

}  // namespace vesk
