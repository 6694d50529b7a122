/*
 * Turns the drawing container into one JSON object in a single pass, handing each field to a
 * JsonWriter. WriteContainerJson fixes the order: general fields and tables first, then the entity
 * numbers, the entity lists and the extents. Each record type has its own Write overload, chosen
 * by the compiler when WriteList runs over a list. The functions share no state but the writer, so
 * each object or array that one of them opens has to be closed before the next sibling is written.
 */
#include "app/cli/container_json.h"

#include <string>
#include <string_view>

#include "app/cli/json_writer.h"

namespace vesk::cli {
namespace {

// Members takes keys and values in turn, so a key left without its value does not compile.
void Write(JsonWriter& w, const TJwwEntAttr& a) {
  w.BeginObject();
  w.Members("IPNo", a.IPNo, "LGrp", a.LGrp, "Lay", a.Lay, "Col", a.Col, "Ltp", a.Ltp, "Wid", a.Wid,
            "Attr", a.Attr);
  w.EndObject();
}

// Opens a record's object with its attributes.
void Begin(JsonWriter& w, const TJwwEntAttr& a) {
  // The object stays open on return: the caller adds the record's own members and must call
  // EndObject.
  w.BeginObject();
  w.Key("att");
  Write(w, a);
}

void Write(JsonWriter& w, const TJwwEntLine& r) {
  Begin(w, r.att);
  w.Members("CrvNo", r.CrvNo, "x1", r.x1, "y1", r.y1, "x2", r.x2, "y2", r.y2);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntCircle& r) {
  Begin(w, r.att);
  w.Members("cx", r.cx, "cy", r.cy, "cr", r.cr);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntArc& r) {
  Begin(w, r.att);
  w.Members("cx", r.cx, "cy", r.cy, "cr", r.cr, "sa", r.sa, "ea", r.ea, "he", r.he, "ka", r.ka);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntText& r) {
  Begin(w, r.att);
  w.Members("no", r.no, "cc", r.cc, "cn", r.cn, "mw", r.mw, "mh", r.mh, "md", r.md, "x1", r.x1,
            "y1", r.y1, "x2", r.x2, "y2", r.y2, "fo", r.fo, "st", r.st);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntPnt& r) {
  Begin(w, r.att);
  w.Members("px", r.px, "py", r.py);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntMark& r) {
  Begin(w, r.att);
  w.Members("px", r.px, "py", r.py, "bai", r.bai, "ang", r.ang, "cod", r.cod);
  w.EndObject();
}

// The line and the text are complete records, so each is written as a nested object with an "att"
// of its own beside that of the dimension.
void Write(JsonWriter& w, const TJwwEntDim& r) {
  Begin(w, r.att);
  w.Key("lin");
  Write(w, r.lin);
  w.Key("txt");
  Write(w, r.txt);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntBlk& r) {
  Begin(w, r.att);
  w.Members("px", r.px, "py", r.py, "nam", r.nam);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntSld2& r) {
  Begin(w, r.att);
  w.Members("Color", r.Color, "x1", r.x1, "y1", r.y1, "x2", r.x2, "y2", r.y2);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntSld3& r) {
  Begin(w, r.att);
  w.Members("Color", r.Color, "x1", r.x1, "y1", r.y1, "x2", r.x2, "y2", r.y2, "x3", r.x3, "y3",
            r.y3);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntSld4& r) {
  Begin(w, r.att);
  w.Members("Color", r.Color, "x1", r.x1, "y1", r.y1, "x2", r.x2, "y2", r.y2, "x3", r.x3, "y3",
            r.y3, "x4", r.x4, "y4", r.y4);
  w.EndObject();
}

// The fields that circular and ring-type solids share, up to their last one.
template <class T>
void WriteRoundSolid(JsonWriter& w, const T& r) {
  // Leaves the object open, because the two callers differ in the last member: one adds "fl", the
  // other "ri", and each then closes it.
  Begin(w, r.att);
  w.Members("Color", r.Color, "cx", r.cx, "cy", r.cy, "cr", r.cr, "he", r.he, "ka", r.ka, "sa",
            r.sa, "da", r.da);
}

void Write(JsonWriter& w, const TJwwEntSldC& r) {
  WriteRoundSolid(w, r);
  w.Member("fl", r.fl);
  w.EndObject();
}

void Write(JsonWriter& w, const TJwwEntSldD& r) {
  WriteRoundSolid(w, r);
  w.Member("ri", r.ri);
  w.EndObject();
}

// A list's count under its name with "N" appended, then its records under its name.
template <class T>
void WriteList(JsonWriter& w, std::string_view name, int count, const EntArray<T>& list) {
  // A list named "Abc" with 2 records gives "AbcN": 2 and then "Abc" with two objects. The loop
  // trusts `count`, so it must not exceed the records in `list`. The Write overloads have to stand
  // above this template, as one declared further down would not be found.
  w.Member(std::string(name) + "N", count);
  w.Key(name);
  w.BeginArray();
  for (int k = 0; k < count; ++k)
    Write(w, list[k]);
  w.EndArray();
}

// The entries of a table from `first` on.
template <class Range>
void WriteArray(JsonWriter& w, const char* key, const Range& range, std::size_t first) {
  // With `first` at 1, entry 0 is left out and the JSON element at index 0 is table entry 1. A
  // table no longer than `first` gives an empty array.
  w.Key(key);
  w.BeginArray();
  for (std::size_t k = first; k < range.size(); ++k)
    w.Value(range[k]);
  w.EndArray();
}

}  // namespace

bool WriteContainerJson(std::ostream& out, const TJGdata& jg, const TExtents& extents) {
  // An indent of 1 puts one space per nesting level in front of each line.
  JsonWriter w(out, 1);
  w.BeginObject();
  w.Members("MojiCode", jg.MojiCode, "Jikukaku", jg.Jikukaku, "ZumenFile", jg.ZumenFile);
  WriteArray(w, "LGrpScale", jg.LGrpScale, 0);
  w.Members("ZumenXsize", jg.ZumenXsize, "ZumenYsize", jg.ZumenYsize);
  w.Key("Mojisyu");
  w.BeginArray();
  // Entry 0 is left out, as in the RGB table below, so a reader must add 1 to the array index to
  // get the table index.
  for (std::size_t k = 1; k < jg.Mojisyu.size(); ++k) {
    const TMojisyu& m = jg.Mojisyu[k];
    w.BeginObject();
    w.Members("w", m.w, "h", m.h, "d", m.d, "c", m.c);
    w.EndObject();
  }
  w.EndArray();
  WriteArray(w, "RGB", jg.RGB, 1);
  w.Members("Zusun", jg.Zusun, "AreaX1", jg.AreaX1, "AreaY1", jg.AreaY1, "AreaX2", jg.AreaX2,
            "AreaY2", jg.AreaY2, "CurLGrp", jg.CurLGrp, "CurLay", jg.CurLay, "CurCol", jg.CurCol,
            "CurLtp", jg.CurLtp, "CurWid", jg.CurWid, "CurMjs", jg.CurMjs, "CurMjsW", jg.CurMjsW,
            "CurMjsH", jg.CurMjsH, "CurMjsD", jg.CurMjsD, "CurMjsC", jg.CurMjsC, "CurFont",
            jg.CurFont);
  w.Key("IPoints");
  w.BeginArray();
  for (std::size_t p = 0; p < jg.IPoints.size(); ++p) {
    const TJwwIndPoint& ip = jg.IPoints[p];
    // Unset points are skipped, which is why "no" records the index: with points 0 and 3 set, the
    // array has two objects, numbered 0 and 3.
    if (!ip.flg) continue;
    w.BeginObject();
    w.Members("no", p, "flg", ip.flg, "x", ip.x, "y", ip.y, "sta", ip.sta);
    w.EndObject();
  }
  w.EndArray();
  w.Members("IPointN", jg.IPointN, "WidF", jg.WidF);
  WriteArray(w, "LGrpStat", jg.LGrpStat, 0);
  WriteArray(w, "LGrpName", jg.LGrpName, 0);
  WriteArray(w, "LayStat", jg.LayStat, 0);
  WriteArray(w, "LayName", jg.LayName, 0);

  w.Member("EntN", jg.EntN);
  w.Key("EntNo");
  w.BeginArray();
  // Each entry becomes a pair, `yn` first and `no` second, without keys. EntNo must hold at least
  // EntN entries.
  for (int k = 0; k < jg.EntN; ++k) {
    w.BeginArray();
    w.Value(jg.EntNo[k].yn);
    w.Value(jg.EntNo[k].no);
    w.EndArray();
  }
  w.EndArray();
  // The lambda is generic because the lists hold different record types. Its early return leaves
  // just this call, so the remaining lists are still visited.
  ForEachList(jg, [&](int kind, std::string_view name, const auto& list, int count) {
    WriteList(w, name, count, list);
    if (kind != kKindLine) return;
    // Placed here, the single EntSunLine record follows the line list directly in the document.
    w.Key("EntSunLine");
    Write(w, jg.EntSunLine);
  });
  w.Members("ZahyoMinX", extents.ZahyoMinX, "ZahyoMinY", extents.ZahyoMinY, "ZahyoMaxX",
            extents.ZahyoMaxX, "ZahyoMaxY", extents.ZahyoMaxY);
  w.EndObject();
  // Finish has to come before the newline, which goes straight to the stream and would otherwise
  // land ahead of text still in the writer's buffer. Its result can be dropped because a stream
  // error stays set until the final test.
  w.Finish();
  out << '\n';
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace vesk::cli
