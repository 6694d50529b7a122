/*
 * Sets the drawing container to its start state, empties its lists and keeps the order in which
 * entities were read. Whole-list work goes through ForEachList, so records and counts are reset
 * together.
 */
#include "data/jgdata.h"

#include <memory>
#include <string_view>

namespace vesk {

TJGdata::TJGdata() {
  DataInit();
}

TJGdata::~TJGdata() = default;

void TJGdata::DataInit() {
  reader = TTempReaderState{};

  MojiCode = false;
  Jikukaku = 0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0, ZumenYsize = 841.0;
  Mojisyu.fill(TMojisyu{});
  RGB.fill(0);
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0;
  CurLGrp = 0, CurLay = 0, CurCol = 1, CurLtp = 1, CurWid = 0, CurMjs = 1;
  CurMjsW = 2.0, CurMjsH = 2.0, CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();
  IPoints.fill(TJwwIndPoint{});
  IPointN = 0;
  WidF = false;
  LGrpStat.fill(0);
  // Emptied in place: the names keep no memory of their own, and each is then two stores.
  for (std::u16string& name : LGrpName)
    name.clear();
  LayStat.fill(0);
  for (std::u16string& name : LayName)
    name.clear();

  // The counts have no initialisers of their own, so the constructor relies on this call to zero
  // them.
  DataFree();
  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  // Leaves a segment from (0,0) to (1,0), so a dimension text with no line before it still copies
  // one of nonzero length.
  EntSunLine.x2 = 1;
}

void TJGdata::DataFree() {
  EntN = 0, EntNo = {};
  ForEachList(*this, [](int, std::string_view, auto& list, int& count) {
    count = 0;
    // Assigning an empty list also drops its block pool, so UseBlockPool has to be called again
    // before the next pooled filling.
    list = {};
  });
}

void TJGdata::UseBlockPool() {
  const auto pool = std::make_shared<BlockPool>();
  EntNo.UsePool(pool);
  ForEachList(*this, [&](int, std::string_view, auto& list, int&) { list.UsePool(pool); });
}

int ListedEntities(const TJGdata& jg) {
  int n = 0;
  ForEachList(jg, [&](int, std::string_view, const auto&, int count) { n += count; });
  return n;
}

// AppendEnt passes the count before raising it, so the first line is stored as (1, 0).
void TJGdata::SetEntNo(int a_yn, int a_no) {
  ++EntN;
  EntNo.push_back(TJwwEntNo{a_yn, a_no});
}

void TTempReaderState::SetEntAttr(TJwwEntAttr& at) const {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp;
  at.Lay = w_Lay;
  at.Col = w_Col;
  at.Ltp = w_Ltp;
  at.Wid = w_Wid;
  at.Attr = w_Attr;
}

bool TJGdata::TakeTextKind(TJwwEntText& r) const {
  if (r.cn < 1 || r.cn > 10) return false;
  const TMojisyu& kind = Mojisyu[r.cn];
  r.mw = kind.w, r.mh = kind.h, r.md = kind.d;
  r.att.Col = kind.c;
  return true;
}

}  // namespace vesk
