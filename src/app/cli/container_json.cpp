#include "app/cli/container_json.h"

#include <string>

#include "platform/utf8.h"

namespace vesk::cli {
namespace {

using Json = nlohmann::ordered_json;

Json Text(const std::u16string& text) {
  return ToUtf8(text);
}

Json Attr(const TJwwEntAttr& a) {
  return Json{{"IPNo", a.IPNo}, {"LGrp", a.LGrp}, {"Lay", a.Lay},  {"Col", a.Col},
              {"Ltp", a.Ltp},   {"Wid", a.Wid},   {"Attr", a.Attr}};
}

Json Record(const TJwwEntLine& r) {
  return Json{{"att", Attr(r.att)}, {"CrvNo", r.CrvNo}, {"x1", r.x1},
              {"y1", r.y1},         {"x2", r.x2},       {"y2", r.y2}};
}

Json Record(const TJwwEntCircle& r) {
  return Json{{"att", Attr(r.att)}, {"cx", r.cx}, {"cy", r.cy}, {"cr", r.cr}};
}

Json Record(const TJwwEntArc& r) {
  return Json{{"att", Attr(r.att)}, {"cx", r.cx}, {"cy", r.cy}, {"cr", r.cr},
              {"sa", r.sa},         {"ea", r.ea}, {"he", r.he}, {"ka", r.ka}};
}

Json Record(const TJwwEntText& r) {
  return Json{{"att", Attr(r.att)}, {"no", r.no}, {"cc", r.cc}, {"cn", r.cn},
              {"mw", r.mw},         {"mh", r.mh}, {"md", r.md}, {"x1", r.x1},
              {"y1", r.y1},         {"x2", r.x2}, {"y2", r.y2}, {"fo", Text(r.fo)},
              {"st", Text(r.st)}};
}

Json Record(const TJwwEntPnt& r) {
  return Json{{"att", Attr(r.att)}, {"px", r.px}, {"py", r.py}};
}

Json Record(const TJwwEntMark& r) {
  return Json{{"att", Attr(r.att)}, {"px", r.px},   {"py", r.py},
              {"bai", r.bai},       {"ang", r.ang}, {"cod", r.cod}};
}

Json Record(const TJwwEntDim& r) {
  return Json{{"att", Attr(r.att)}, {"lin", Record(r.lin)}, {"txt", Record(r.txt)}};
}

Json Record(const TJwwEntBlk& r) {
  return Json{{"att", Attr(r.att)}, {"px", r.px}, {"py", r.py}, {"nam", Text(r.nam)}};
}

Json Record(const TJwwEntSld2& r) {
  return Json{{"att", Attr(r.att)}, {"Color", r.Color}, {"x1", r.x1},
              {"y1", r.y1},         {"x2", r.x2},       {"y2", r.y2}};
}

Json Record(const TJwwEntSld3& r) {
  return Json{{"att", Attr(r.att)}, {"Color", r.Color}, {"x1", r.x1}, {"y1", r.y1},
              {"x2", r.x2},         {"y2", r.y2},       {"x3", r.x3}, {"y3", r.y3}};
}

Json Record(const TJwwEntSld4& r) {
  return Json{{"att", Attr(r.att)}, {"Color", r.Color}, {"x1", r.x1}, {"y1", r.y1}, {"x2", r.x2},
              {"y2", r.y2},         {"x3", r.x3},       {"y3", r.y3}, {"x4", r.x4}, {"y4", r.y4}};
}

Json Record(const TJwwEntSldC& r) {
  return Json{{"att", Attr(r.att)}, {"Color", r.Color}, {"cx", r.cx}, {"cy", r.cy}, {"cr", r.cr},
              {"he", r.he},         {"ka", r.ka},       {"sa", r.sa}, {"da", r.da}, {"fl", r.fl}};
}

Json Record(const TJwwEntSldD& r) {
  return Json{{"att", Attr(r.att)}, {"Color", r.Color}, {"cx", r.cx}, {"cy", r.cy}, {"cr", r.cr},
              {"he", r.he},         {"ka", r.ka},       {"sa", r.sa}, {"da", r.da}, {"ri", r.ri}};
}

template <class T>
void AddList(Json& out, const char* count_key, int count, const char* list_key,
             const EntArray<T>& list) {
  out[count_key] = count;
  Json records = Json::array();
  for (int k = 0; k < count; ++k)
    records.push_back(Record(list[k]));
  out[list_key] = std::move(records);
}

template <class Range, class Convert>
Json Array(const Range& range, std::size_t first, Convert convert) {
  Json out = Json::array();
  for (std::size_t k = first; k < range.size(); ++k)
    out.push_back(convert(range[k]));
  return out;
}

}  // namespace

Json ContainerJson(const TJGdata& jg) {
  const auto same = [](const auto& v) { return v; };
  Json out;
  out["MojiCode"] = jg.MojiCode;
  out["Jikukaku"] = jg.Jikukaku;
  out["ZumenFile"] = Text(jg.ZumenFile);
  out["LGrpScale"] = Array(jg.LGrpScale, 0, same);
  out["ZumenXsize"] = jg.ZumenXsize;
  out["ZumenYsize"] = jg.ZumenYsize;
  out["Mojisyu"] = Array(jg.Mojisyu, 1, [](const TMojisyu& m) {
    return Json{{"w", m.w}, {"h", m.h}, {"d", m.d}, {"c", m.c}};
  });
  out["RGB"] = Array(jg.RGB, 1, same);
  out["Zusun"] = jg.Zusun;
  out["AreaX1"] = jg.AreaX1;
  out["AreaY1"] = jg.AreaY1;
  out["AreaX2"] = jg.AreaX2;
  out["AreaY2"] = jg.AreaY2;
  out["CurLGrp"] = jg.CurLGrp;
  out["CurLay"] = jg.CurLay;
  out["CurCol"] = jg.CurCol;
  out["CurLtp"] = jg.CurLtp;
  out["CurWid"] = jg.CurWid;
  out["CurMjs"] = jg.CurMjs;
  out["CurMjsW"] = jg.CurMjsW;
  out["CurMjsH"] = jg.CurMjsH;
  out["CurMjsD"] = jg.CurMjsD;
  out["CurMjsC"] = jg.CurMjsC;
  out["CurFont"] = Text(jg.CurFont);
  Json points = Json::array();
  for (std::size_t p = 0; p < jg.IPoints.size(); ++p) {
    const TJwwIndPoint& ip = jg.IPoints[p];
    if (!ip.flg) continue;
    points.push_back(Json{{"no", p}, {"flg", ip.flg}, {"x", ip.x}, {"y", ip.y}, {"sta", ip.sta}});
  }
  out["IPoints"] = std::move(points);
  out["IPointN"] = jg.IPointN;
  out["WidF"] = jg.WidF;
  out["LGrpStat"] = Array(jg.LGrpStat, 0, same);
  out["LGrpName"] = Array(jg.LGrpName, 0, Text);
  out["LayStat"] = Array(jg.LayStat, 0, same);
  out["LayName"] = Array(jg.LayName, 0, Text);

  out["EntN"] = jg.EntN;
  Json order = Json::array();
  for (int k = 0; k < jg.EntN; ++k)
    order.push_back(Json::array({jg.EntNo[k].yn, jg.EntNo[k].no}));
  out["EntNo"] = std::move(order);
  AddList(out, "EntLineN", jg.EntLineN, "EntLine", jg.EntLine);
  out["EntSunLine"] = Record(jg.EntSunLine);
  AddList(out, "EntCircN", jg.EntCircN, "EntCirc", jg.EntCirc);
  AddList(out, "EntArcN", jg.EntArcN, "EntArc", jg.EntArc);
  AddList(out, "EntTextN", jg.EntTextN, "EntText", jg.EntText);
  AddList(out, "EntPntN", jg.EntPntN, "EntPnt", jg.EntPnt);
  AddList(out, "EntMarkN", jg.EntMarkN, "EntMark", jg.EntMark);
  AddList(out, "EntDimN", jg.EntDimN, "EntDim", jg.EntDim);
  AddList(out, "EntBlkN", jg.EntBlkN, "EntBlk", jg.EntBlk);
  AddList(out, "EntSld2N", jg.EntSld2N, "EntSld2", jg.EntSld2);
  AddList(out, "EntSld3N", jg.EntSld3N, "EntSld3", jg.EntSld3);
  AddList(out, "EntSld4N", jg.EntSld4N, "EntSld4", jg.EntSld4);
  AddList(out, "EntSldCN", jg.EntSldCN, "EntSldC", jg.EntSldC);
  AddList(out, "EntSldEN", jg.EntSldEN, "EntSldE", jg.EntSldE);
  AddList(out, "EntSldON", jg.EntSldON, "EntSldO", jg.EntSldO);
  AddList(out, "EntSldGN", jg.EntSldGN, "EntSldG", jg.EntSldG);
  return out;
}

}  // namespace vesk::cli
