// Jw_cad's drawing files against the exchange files Jw_cad wrote for them: every entity the
// exchange file holds is in the container read from the drawing, with the same attributes and,
// after the exchange file's shift, the same coordinates.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "data/jgdata.h"
#include "jww/jww_file.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

const std::string kFixtures = VESK_FIXTURES_DIR;

struct Sample {
  const char* drawing;   // under fixtures/jww
  const char* exchange;  // under fixtures
  // Lines and texts in the drawing that the exchange file leaves out: the selection rectangles
  // of Test7 and blkdim miss some far-out entities, and imgtest-groups has a picture reference on
  // a display-only layer.
  int extraLines = 0, extraTexts = 0;
  // The exchange file was written with the paper size and the layer names ("#zs", "#gn").
  bool header = true;
};

const Sample kSamples[] = {
    {"Test1.jww", "host/test1-full.txt"},
    {"Test2.jww", "jww/Test2.exchange.txt"},
    {"Test3.jww", "jww/Test3.exchange.txt"},
    {"Test4.jww", "jww/Test4.exchange.txt"},
    {"Test5.jww", "jww/Test5.exchange.txt"},
    {"Test6.jww", "jww/Test6.exchange.txt"},
    {"Test7.jww", "jww/Test7.exchange.txt", 30, 3},
    {"imgtest-refs.jww", "host/images-referenced.txt"},
    {"imgtest-packed.jww", "host/images-packed.txt"},
    {"imgtest-separated.jww", "host/images-unpacked.txt"},
    {"blkdim.jww", "jww/blkdim.exchange.txt", 1, 0, false},
    {"imgtest-block.jww", "jww/imgtest-block.exchange.txt", 0, 0, false},
    {"imgtest-groups.jww", "jww/imgtest-groups.exchange.txt", 0, 1, false},
};

void PrintTo(const Sample& sample, std::ostream* out) {
  *out << sample.drawing;
}

// The exchange file's shift in paper millimetres: each layer group moves by it times its scale.
struct Shift {
  double x = 0, y = 0;
  std::array<double, 16> scale{};

  double Of(int group, std::size_t coordinate) const {
    return (coordinate % 2 == 0 ? x : y) * scale[group];
  }
};

// The exchange file's shift: the offset between the base points of a text whose string occurs
// once in each container.
Shift FindShift(const TJGdata& drawing, const TJGdata& exchange) {
  std::map<std::u16string, int> inDrawing, inExchange;
  for (int i = 0; i < drawing.EntTextN; ++i)
    ++inDrawing[drawing.EntText[i].st];
  for (int i = 0; i < exchange.EntTextN; ++i)
    ++inExchange[exchange.EntText[i].st];
  for (int i = 0; i < exchange.EntTextN; ++i) {
    const TJwwEntText& e = exchange.EntText[i];
    if (inExchange[e.st] != 1 || inDrawing[e.st] != 1) continue;
    for (int j = 0; j < drawing.EntTextN; ++j) {
      const TJwwEntText& d = drawing.EntText[j];
      const double scale = drawing.LGrpScale[d.att.LGrp];
      if (d.st == e.st) return {(e.x1 - d.x1) / scale, (e.y1 - d.y1) / scale, drawing.LGrpScale};
    }
  }
  ADD_FAILURE() << "no text occurs once in both containers";
  return {};
}

// The number of entities of each kind among the first `n` in reading order.
std::map<int, int> CountsPerKind(const TJGdata& jg, int n) {
  std::map<int, int> counts;
  for (int k = 0; k < n; ++k)
    ++counts[jg.EntNo[k].yn];
  return counts;
}

// Points of an entity: the coordinates that the shift moves, then other lengths and angles.
struct Key {
  std::vector<double> points;  // x, y pairs
  std::vector<double> others;
  std::u16string label;  // compared exactly
};

// Matches every exchange record with a drawing record of equal key (within `tolerance` after the
// shift), each drawing record used once; `same` then compares the attributes.
template <class T>
void MatchAll(const char* kind, const EntArray<T>& drawing, int drawingN,
              const EntArray<T>& exchange, int exchangeN, Shift shift, double tolerance,
              const std::function<Key(const T&)>& key,
              const std::function<void(const T&, const T&)>& same) {
  // Drawing records sorted by their first x, so that each search looks at a narrow window.
  std::vector<std::pair<double, int>> order;
  for (int i = 0; i < drawingN; ++i)
    order.emplace_back(key(drawing[i]).points[0] + shift.Of(drawing[i].att.LGrp, 0), i);
  std::sort(order.begin(), order.end());
  std::vector<bool> used(drawingN, false);
  int unmatched = 0;
  for (int i = 0; i < exchangeN; ++i) {
    const Key want = key(exchange[i]);
    auto it = std::lower_bound(order.begin(), order.end(),
                               std::make_pair(want.points[0] - tolerance, -1));
    // The closest unused record within the tolerance: near-duplicates must not steal each other's
    // partner.
    int found = -1;
    double best = 0;
    for (; it != order.end() && it->first <= want.points[0] + tolerance; ++it) {
      if (used[it->second]) continue;
      const Key have = key(drawing[it->second]);
      bool equal = have.label == want.label;
      double error = 0;
      for (std::size_t k = 0; k < want.points.size() && equal; ++k) {
        const double moved = have.points[k] + shift.Of(drawing[it->second].att.LGrp, k);
        error += std::fabs(moved - want.points[k]);
        equal = std::fabs(moved - want.points[k]) <= tolerance;
      }
      for (std::size_t k = 0; k < want.others.size() && equal; ++k)
        equal = std::fabs(have.others[k] - want.others[k]) <= 1e-6 * std::max(1.0, want.others[k]);
      if (equal && (found < 0 || error < best)) found = it->second, best = error;
    }
    if (found < 0) {
      if (++unmatched <= 3) ADD_FAILURE() << kind << " " << i << " of the exchange file not found";
      continue;
    }
    used[found] = true;
    same(drawing[found], exchange[i]);
  }
  EXPECT_EQ(unmatched, 0) << kind;
}

void ExpectSameAttr(const TJwwEntAttr& d, const TJwwEntAttr& e, bool lineType) {
  EXPECT_EQ(d.LGrp, e.LGrp);
  EXPECT_EQ(d.Lay, e.Lay);
  EXPECT_EQ(d.Col, e.Col);
  // The line type of a point or a text in the exchange file is whatever the entity before it
  // left.
  if (lineType) {
    EXPECT_EQ(d.Ltp, e.Ltp);
  }
}

void ExpectSameText(const TJwwEntText& d, const TJwwEntText& e, double tolerance) {
  ExpectSameAttr(d.att, e.att, false);
  EXPECT_EQ(d.st, e.st);
  EXPECT_EQ(d.fo, e.fo);
  EXPECT_EQ(d.no, e.no) << ToUtf8(e.st);
  EXPECT_EQ(d.cc, e.cc);
  EXPECT_EQ(d.cn, e.cn);
  EXPECT_EQ(d.mw, e.mw);
  EXPECT_EQ(d.mh, e.mh);
  EXPECT_EQ(d.md, e.md);
  EXPECT_NEAR(d.x2, e.x2, tolerance);
  EXPECT_NEAR(d.y2, e.y2, tolerance);
}

class ExchangeMatch : public ::testing::TestWithParam<Sample> {};

TEST_P(ExchangeMatch, DrawingHoldsEveryEntityOfItsExchangeFile) {
  const Sample& sample = GetParam();
  TJGdata drawing, exchange;
  JwwContents contents;
  std::string message;
  ASSERT_TRUE(
      ReadJwwFile(FromUtf8(kFixtures + "/jww/" + sample.drawing), drawing, contents, message))
      << message;
  ASSERT_TRUE(exchange.OpenTempFile(FromUtf8(kFixtures + "/" + sample.exchange)));

  // Header values that the exchange file carries for the whole drawing.
  EXPECT_EQ(drawing.LGrpScale, exchange.LGrpScale);
  if (sample.header) {
    EXPECT_EQ(drawing.ZumenXsize, exchange.ZumenXsize);
    EXPECT_EQ(drawing.ZumenYsize, exchange.ZumenYsize);
    EXPECT_EQ(drawing.LGrpName, exchange.LGrpName);
    EXPECT_EQ(drawing.LayName, exchange.LayName);
  }
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(drawing.Mojisyu[k].w, exchange.Mojisyu[k].w) << k;
    EXPECT_EQ(drawing.Mojisyu[k].h, exchange.Mojisyu[k].h) << k;
    EXPECT_EQ(drawing.Mojisyu[k].d, exchange.Mojisyu[k].d) << k;
    EXPECT_EQ(drawing.Mojisyu[k].c, exchange.Mojisyu[k].c) << k;
  }
  EXPECT_EQ(drawing.CurLGrp, exchange.CurLGrp);
  EXPECT_EQ(drawing.CurLay, exchange.CurLay);
  EXPECT_EQ(drawing.CurMjs, exchange.CurMjs);
  EXPECT_EQ(drawing.CurMjsW, exchange.CurMjsW);
  EXPECT_EQ(drawing.CurMjsC, exchange.CurMjsC);

  // Counts per kind of the entity list's own entities: the exchange file writes a block as its
  // record only, and the drawing's block contents follow its own entities.
  const std::map<int, int> drawn = CountsPerKind(drawing, contents.firstBlockEntity);
  const std::map<int, int> written = CountsPerKind(exchange, exchange.EntN);
  const auto count = [](const std::map<int, int>& counts, std::initializer_list<int> kinds) {
    int n = 0;
    for (const int kind : kinds)
      n += counts.contains(kind) ? counts.at(kind) : 0;
    return n;
  };
  for (const int kind : {kKindCircle, kKindArc, kKindPoint, kKindMark, kKindDim, kKindBlock})
    EXPECT_EQ(count(drawn, {kind}), count(written, {kind})) << "kind " << kind;
  EXPECT_EQ(count(drawn, {kKindLine}), count(written, {kKindLine}) + sample.extraLines);
  EXPECT_EQ(count(drawn, {kKindText}), count(written, {kKindText}) + sample.extraTexts);
  EXPECT_EQ(count(drawn, {kKindSld2, kKindSld3, kKindSld4}),
            count(written, {kKindSld2, kKindSld3, kKindSld4}));
  EXPECT_EQ(contents.firstBlockEntity, exchange.EntN + sample.extraLines + sample.extraTexts);

  // Coordinates within 1e-6 of the drawing's size.
  const double size = std::max({std::fabs(exchange.AreaX1), std::fabs(exchange.AreaY1),
                                std::fabs(exchange.AreaX2), std::fabs(exchange.AreaY2)});
  const double tolerance = 1e-6 * size;
  const Shift shift = FindShift(drawing, exchange);

  MatchAll<TJwwEntLine>(
      "line", drawing.EntLine, drawing.EntLineN, exchange.EntLine, exchange.EntLineN, shift,
      tolerance,
      [](const TJwwEntLine& l) {
        return Key{{l.x1, l.y1, l.x2, l.y2}, {}, {}};
      },
      [](const TJwwEntLine& d, const TJwwEntLine& e) {
        ExpectSameAttr(d.att, e.att, true);
        EXPECT_EQ(d.CrvNo != 0, e.CrvNo != 0) << "polyline membership";
      });
  MatchAll<TJwwEntCircle>(
      "circle", drawing.EntCirc, drawing.EntCircN, exchange.EntCirc, exchange.EntCircN, shift,
      tolerance,
      [](const TJwwEntCircle& c) {
        return Key{{c.cx, c.cy}, {c.cr}, {}};
      },
      [](const TJwwEntCircle& d, const TJwwEntCircle& e) { ExpectSameAttr(d.att, e.att, true); });
  MatchAll<TJwwEntArc>(
      "arc", drawing.EntArc, drawing.EntArcN, exchange.EntArc, exchange.EntArcN, shift, tolerance,
      [](const TJwwEntArc& a) {
        return Key{{a.cx, a.cy}, {a.cr, a.sa, a.ea, a.he, a.ka}, {}};
      },
      [](const TJwwEntArc& d, const TJwwEntArc& e) { ExpectSameAttr(d.att, e.att, true); });
  MatchAll<TJwwEntPnt>(
      "point", drawing.EntPnt, drawing.EntPntN, exchange.EntPnt, exchange.EntPntN, shift, tolerance,
      [](const TJwwEntPnt& p) {
        return Key{{p.px, p.py}, {}, {}};
      },
      [](const TJwwEntPnt& d, const TJwwEntPnt& e) { ExpectSameAttr(d.att, e.att, false); });
  MatchAll<TJwwEntText>(
      "text", drawing.EntText, drawing.EntTextN, exchange.EntText, exchange.EntTextN, shift,
      tolerance,
      [](const TJwwEntText& t) {
        return Key{{t.x1, t.y1}, {}, t.st};
      },
      [tolerance](const TJwwEntText& d, const TJwwEntText& e) { ExpectSameText(d, e, tolerance); });
  MatchAll<TJwwEntDim>(
      "dimension", drawing.EntDim, drawing.EntDimN, exchange.EntDim, exchange.EntDimN, shift,
      tolerance,
      [](const TJwwEntDim& m) {
        return Key{{m.lin.x1, m.lin.y1, m.lin.x2, m.lin.y2, m.txt.x1, m.txt.y1}, {}, m.txt.st};
      },
      [tolerance](const TJwwEntDim& d, const TJwwEntDim& e) {
        ExpectSameAttr(d.lin.att, e.lin.att, true);
        ExpectSameText(d.txt, e.txt, tolerance);
      });
}

INSTANTIATE_TEST_SUITE_P(Samples, ExchangeMatch, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           std::string name = info.param.drawing;
                           name = name.substr(0, name.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace vesk
