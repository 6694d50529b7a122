#pragma once

// TJGdata: the drawing container that holds one host selection — header values, layer tables,
// indicated points, one list per entity kind — and, apart from the drawing, the state the
// exchange-file reader keeps between lines. The search state is TSearchState, beside it.

#include <array>
#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/ent_array.h"
#include "data/records.h"

namespace vesk {

// One entry of the text-kind table.
struct TMojisyu {
  double w = 3.0;  // character width
  double h = 3.0;  // character height
  double d = 0.0;  // spacing
  int c = 2;       // colour number
};

// The state the exchange-file reader keeps between lines: the attributes that the next entity
// takes, the text settings, and which attribute lines were seen first.
struct TTempReaderState {
  // Fills `at` with the attributes that the next entity takes.
  void SetEntAttr(TJwwEntAttr& at) const;

  bool w_FlgLGrp = true, w_FlgLay = true, w_FlgCol = true, w_FlgLtp = true, w_FlgWid = true,
       w_FlgMjs = true;
  int w_IPNo = 0;
  int w_LGrp = 0, w_Lay = 0;
  int w_Col = 1, w_Ltp = 1, w_Wid = 0;
  int w_Mjs = 1;
  double w_MjsW = 2.0, w_MjsH = 2.0, w_MjsD = 0.0;
  int w_MjsC = 1;
  int w_Mbs = 0;
  std::u16string w_Font = u"<ＭＳ ゴシック>";
  int w_Attr = 0;
  int w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  int w_PtCol = 1;
  int w_SlCol = 0;
};

class TJGdata {
 public:
  TJGdata();  // runs DataInit
  virtual ~TJGdata();
  TJGdata(const TJGdata&) = default;
  TJGdata& operator=(const TJGdata&) = default;
  TJGdata(TJGdata&&) noexcept = default;
  TJGdata& operator=(TJGdata&&) noexcept = default;

  // Sets every field to its start value and empties every list.
  void DataInit();
  // Releases the entity lists and EntNo.
  void DataFree();

  // Records the next entity in reading order: EntN grows by one, EntNo[EntN-1] = (a_yn, a_no).
  void SetEntNo(int a_yn, int a_no);
  // Gives a text of kind r.cn 1 to 10 that kind's size, spacing and colour from Mojisyu; false,
  // leaving the record as it was, for any other kind, whose values come from the file.
  bool TakeTextKind(TJwwEntText& r) const;

  // Appends one entity of kind `kind` with the attributes `att` to `list`/`count`: records it in
  // EntNo and grows the list. Returns the new record.
  template <class T>
  T& AppendEnt(int kind, EntArray<T>& list, int& count, const TJwwEntAttr& att) {
    SetEntNo(kind, count);
    ++count;
    T& record = list.emplace_back();
    record.att = att;
    return record;
  }
  // The same with the attributes that the reader state gives the next entity.
  template <class T>
  T& AppendEnt(int kind, EntArray<T>& list, int& count) {
    TJwwEntAttr att;
    reader.SetEntAttr(att);
    return AppendEnt(kind, list, count, att);
  }

  // Takes the blocks that the entity lists add from now on from one pool they share: for a
  // reading, so that a large selection is filled with few page faults.
  void UseBlockPool();

  // Reads the exchange file `fn` into this container. False, with nothing read, when the file is
  // missing or cannot be loaded.
  bool OpenTempFile(std::u16string_view fn);
  // The same for a host path, used as the operating system gives it, and for the bytes of a whole
  // exchange file held in memory.
  bool ReadTempFile(const std::filesystem::path& file);
  bool ReadTempBytes(std::string_view bytes);
  // Applies one line of the exchange file.
  void ParseTempLine(std::u16string_view line);

  // The exchange-file reader's state between lines; start values after DataInit.
  TTempReaderState reader;

  // Header values.
  bool MojiCode;  // the file was decoded as UTF-8
  double Jikukaku;
  std::u16string ZumenFile;
  std::array<double, 16> LGrpScale;
  double ZumenXsize, ZumenYsize;
  std::array<TMojisyu, 11> Mojisyu;  // index 1..10; entry 0 is unused
  std::array<int, 357> RGB;          // index 1..356; entry 0 is unused
  bool Zusun;                        // coordinates are paper units
  double AreaX1, AreaY1, AreaX2, AreaY2;
  int CurLGrp, CurLay, CurCol, CurLtp, CurWid, CurMjs;
  double CurMjsW, CurMjsH, CurMjsD;
  int CurMjsC;
  std::u16string CurFont;
  std::array<TJwwIndPoint, 100> IPoints;  // index 1..99
  int IPointN;
  bool WidF;
  std::array<int, 16> LGrpStat;
  std::array<std::u16string, 16> LGrpName;
  std::array<int, 256> LayStat;             // index LGrp * 16 + Lay
  std::array<std::u16string, 256> LayName;  // same index

  // Entity lists: the count tells how many records are valid.
  int EntN;
  EntArray<TJwwEntNo> EntNo;
  int EntLineN;
  EntArray<TJwwEntLine> EntLine;
  TJwwEntLine EntSunLine;  // the pending dimension line
  int EntCircN;
  EntArray<TJwwEntCircle> EntCirc;
  int EntArcN;
  EntArray<TJwwEntArc> EntArc;
  int EntTextN;
  EntArray<TJwwEntText> EntText;
  int EntPntN;
  EntArray<TJwwEntPnt> EntPnt;
  int EntMarkN;
  EntArray<TJwwEntMark> EntMark;
  int EntDimN;
  EntArray<TJwwEntDim> EntDim;
  int EntBlkN;
  EntArray<TJwwEntBlk> EntBlk;
  int EntSld2N, EntSld3N, EntSld4N;
  EntArray<TJwwEntSld2> EntSld2;
  EntArray<TJwwEntSld3> EntSld3;
  EntArray<TJwwEntSld4> EntSld4;
  int EntSldCN, EntSldEN;
  EntArray<TJwwEntSldC> EntSldC;
  EntArray<TJwwEntSldC> EntSldE;
  int EntSldON, EntSldGN;
  EntArray<TJwwEntSldD> EntSldO;
  EntArray<TJwwEntSldD> EntSldG;
};

// A drawing container, const or not.
template <class JG>
concept Container = std::same_as<std::remove_const_t<JG>, TJGdata>;

// Calls visit(kind, name, list, count) with the entity list of kind code Kind (kKindLine …
// kKindSldG): the code as a std::integral_constant, the list's field name ("EntLine"), the list
// and its count, const when jg is.
template <int Kind, Container JG, class Visit>
void VisitList(JG& jg, Visit&& visit) {
  const std::integral_constant<int, Kind> kind;
  if constexpr (Kind == kKindLine)
    visit(kind, std::string_view("EntLine"), jg.EntLine, jg.EntLineN);
  else if constexpr (Kind == kKindCircle)
    visit(kind, std::string_view("EntCirc"), jg.EntCirc, jg.EntCircN);
  else if constexpr (Kind == kKindArc)
    visit(kind, std::string_view("EntArc"), jg.EntArc, jg.EntArcN);
  else if constexpr (Kind == kKindText)
    visit(kind, std::string_view("EntText"), jg.EntText, jg.EntTextN);
  else if constexpr (Kind == kKindPoint)
    visit(kind, std::string_view("EntPnt"), jg.EntPnt, jg.EntPntN);
  else if constexpr (Kind == kKindMark)
    visit(kind, std::string_view("EntMark"), jg.EntMark, jg.EntMarkN);
  else if constexpr (Kind == kKindDim)
    visit(kind, std::string_view("EntDim"), jg.EntDim, jg.EntDimN);
  else if constexpr (Kind == kKindBlock)
    visit(kind, std::string_view("EntBlk"), jg.EntBlk, jg.EntBlkN);
  else if constexpr (Kind == kKindSld2)
    visit(kind, std::string_view("EntSld2"), jg.EntSld2, jg.EntSld2N);
  else if constexpr (Kind == kKindSld3)
    visit(kind, std::string_view("EntSld3"), jg.EntSld3, jg.EntSld3N);
  else if constexpr (Kind == kKindSld4)
    visit(kind, std::string_view("EntSld4"), jg.EntSld4, jg.EntSld4N);
  else if constexpr (Kind == kKindSldC)
    visit(kind, std::string_view("EntSldC"), jg.EntSldC, jg.EntSldCN);
  else if constexpr (Kind == kKindSldE)
    visit(kind, std::string_view("EntSldE"), jg.EntSldE, jg.EntSldEN);
  else if constexpr (Kind == kKindSldO)
    visit(kind, std::string_view("EntSldO"), jg.EntSldO, jg.EntSldON);
  else if constexpr (Kind == kKindSldG)
    visit(kind, std::string_view("EntSldG"), jg.EntSldG, jg.EntSldGN);
  else
    static_assert(Kind == kKindLine, "not an entity kind code");
}

// VisitList for the kinds Kinds, in that order.
template <int... Kinds, Container JG, class Visit>
void VisitLists(JG& jg, Visit&& visit) {
  (VisitList<Kinds>(jg, visit), ...);
}

// VisitList for every entity list, in the order of the kind codes, which is their declared order.
template <Container JG, class Visit>
void ForEachList(JG& jg, Visit&& visit) {
  VisitLists<kKindLine, kKindCircle, kKindArc, kKindText, kKindPoint, kKindMark, kKindDim,
             kKindBlock, kKindSld2, kKindSld3, kKindSld4, kKindSldC, kKindSldE, kKindSldO,
             kKindSldG>(jg, visit);
}

// The number of entities in all lists; EntN when the lists were filled by appending.
int ListedEntities(const TJGdata& jg);

}  // namespace vesk
