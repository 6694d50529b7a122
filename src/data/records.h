#pragma once

// Plain records of the entities of a host selection. Coordinates are the host's drawing
// coordinates (y upwards) as the exchange file gives them.

#include <string>

namespace vesk {

// Entity kind codes, as stored in TJwwEntNo::yn.
enum : int {
  kKindLine = 1,
  kKindCircle = 2,
  kKindArc = 3,
  kKindText = 4,
  kKindPoint = 5,
  kKindMark = 6,
  kKindDim = 7,
  kKindBlock = 8,
  kKindSld2 = 9,
  kKindSld3 = 10,
  kKindSld4 = 11,
  kKindSldC = 12,
  kKindSldE = 13,
  kKindSldO = 14,
  kKindSldG = 15,
};

struct TJwwEntAttr {
  int IPNo = 0;  // indicated-point number announced by "hhp" before the entity
  int LGrp = 0;  // layer group 0..15
  int Lay = 0;   // layer 0..15 within the group
  int Col = 0;   // host colour number
  int Ltp = 0;   // line type number
  int Wid = 0;   // width in hundredths; 0 = the colour's default width
  int Attr = 0;  // bits 0..4 from "z1".."z5"
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int CrvNo = 0;  // polyline number, 0 when none
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
};

// Arcs and ellipses. Angles in degrees; radius along the own y axis is cr * he.
struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
  double sa = 0, ea = 0;  // start and end angle
  double he = 0;          // flatness
  double ka = 0;          // tilt of the own x axis
};

struct TJwwEntText {
  TJwwEntAttr att;                // att.Col is the colour of the text kind
  int no = 0;                     // line kind code of the command word; 1 = vertical text
  int cc = 0;                     // anchor 0..8
  int cn = 0;                     // text kind: 1..10 index Mojisyu, other values free size
  double mw = 0, mh = 0, md = 0;  // character width, height, spacing
  double x1 = 0, y1 = 0;          // base point
  double x2 = 0, y2 = 0;          // direction vector of the text line
  std::u16string fo;              // font name
  std::u16string st;              // the text
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0, py = 0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0, py = 0;
  double bai = 0;  // size factor
  double ang = 0;  // angle in degrees
  int cod = 0;     // mark code
};

struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;
  TJwwEntText txt;
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0, py = 0;
  std::u16string nam;
};

// Solids of two, three and four corners; Color (an RGB value) is the fill when att.Col is 10.
struct TJwwEntSld2 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

// Circular solids ("sc", "se"). Angles in radians; da is the signed sweep.
struct TJwwEntSldC {
  // Shape codes (fl) of a filled one; any other code closes the arc at the corner where its end
  // tangents meet.
  static constexpr int kSector = 0;       // the arc closed through the centre
  static constexpr int kSegment = 5;      // the arc closed by its chord
  static constexpr int kWholeDisc = 100;  // the whole ellipse, whatever the arc

  TJwwEntAttr att;
  int Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0;
  double sa = 0, da = 0;
  int fl = 0;  // shape code

  bool FilletCorner() const { return fl != kSector && fl != kSegment && fl != kWholeDisc; }
};

// Ring-type solids ("so", "sg"): as TJwwEntSldC with a second radius instead of the shape code.
struct TJwwEntSldD {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0;
  double sa = 0, da = 0;
  double ri = 0;
};

struct TJwwIndPoint {
  bool flg = false;
  double x = 0, y = 0;
  int sta = 0;  // marker kind: 0 plain, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

struct TJwwEntNo {
  int yn = 0;  // kind code
  int no = 0;  // index within that kind's list
};

}  // namespace vesk
