/*
 * Builds the text of an exchange file by appending to one string: a fixed header, then blocks of
 * mixed entities until the requested number is reached, then names for 256 layers. The draws come
 * from a 32-bit state seeded at construction, so equal seeds and equal calls give identical bytes.
 * That state runs on between calls while the text starts afresh, so a second file from the same
 * object continues the sequence instead of repeating the first.
 */
#pragma once

// Synthetic exchange files for benchmarks: CP932 with CR LF, shaped like the host's output
// (header, layer and colour changes, polyline runs, every entity kind, Japanese texts and image
// references), with pseudo-random coordinates written to 15 significant digits.

#include <cstdint>
#include <cstdio>
#include <string>

namespace vesk::bench {

class ExchangeGenerator {
 public:
  explicit ExchangeGenerator(std::uint32_t seed = 1) : state_(seed) {}

  // An exchange file holding `entities` entities.
  std::string Generate(int entities) {
    out_.clear();
    // The cast comes before the multiplication, as 64 times an int would overflow from 33554432
    // entities on. The size is an estimate; the string can still grow past it.
    out_.reserve(static_cast<std::size_t>(entities) * 64 + 4096);
    Header();
    int made = 0;
    // A block makes at least one entity when one is wanted, so the loop ends. A full block holds
    // 97: 200 entities come as 97, 97 and 6.
    while (made < entities)
      made += Block(entities - made);
    LayerNames();
    return out_;
  }

 private:
  // CP932 bytes of the few Japanese texts used.
  static constexpr const char* kFont = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";
  static constexpr const char* kRoom = "\x95\x94\x89\xAE";  // 部屋
  static constexpr const char* kDoor = "\x83\x68\x83\x41";  // ドア

  // Scales the top 24 bits of the state to a value from low up to, but not including, high. The
  // low bits of such a generator repeat after short periods, so they are dropped.
  double Random(double low, double high) {
    state_ = state_ * 1664525u + 1013904223u;
    return low + (high - low) * (state_ >> 8) / double(1u << 24);
  }
  // Gives 0 to n - 1; n must be positive.
  int RandomInt(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }

  void Line(const char* text) {
    out_ += text;
    out_ += "\r\n";
  }
  void Number(double v) {
    // At most 23 characters come out: space, sign, 15 digits, point and an exponent such as e-308.
    // So n is the length really stored.
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, " %.15g", v);
    out_.append(buffer, static_cast<std::size_t>(n));
  }
  // A braced list is evaluated left to right, so {X(), Y()} draws in the same order with every
  // compiler; plain function arguments would not promise that.
  void Numbers(const char* word, std::initializer_list<double> values) {
    out_ += word;
    for (double v : values)
      Number(v);
  }
  void End() { out_ += "\r\n"; }
  double X() { return Random(-50000, 50000); }
  double Y() { return Random(-35000, 35000); }

  void Header() {
    Line("hq");
    Line("file=C:\\jww\\bench\\synthetic.jww");
    Line("hk 0");
    Line("hs 100 50 1 100 100 100 100 100 100 100 100 100 100 100 100 100");
    Line("hzs 841 594");
    Line("hcw 2 2.5 3 4 5 6 7 8 9 10");
    Line("hch 2 2.5 3 4 5 6 7 8 9 10");
    Line("hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1");
    Line("hcc      1      1      2      2      3      3      4      4      5      5");
    Line("hn -50000 -35000 50000 35000");
    Line("hp1   -40000 -30000");
    Line("hp2   40000 -30000");
    Line("lg0");
    Line("ly0");
    Line("lc2");
    Line("lt1");
    Line("lw0");
    Line("cn3");
    out_ += "cn\"$<";
    out_ += kFont;
    Line(">");
    Line("#");
  }

  // One run of at most 100 entities in the proportions of a typical plan; returns how many.
  int Block(int wanted) {
    int made = 0;
    // Lines such as cn4 and pn2 are written even when no room is left, and do not count as
    // entities.
    const auto room = [&] { return made < wanted; };
    char word[16];
    std::snprintf(word, sizeof word, "lg%x", RandomInt(3));
    Line(word);
    std::snprintf(word, sizeof word, "ly%x", RandomInt(16));
    Line(word);
    std::snprintf(word, sizeof word, "lc%d", 1 + RandomInt(9));
    Line(word);
    Line("pl");
    double x = X(), y = Y();
    for (int k = 0; k < 12 && room(); ++k, ++made) {
      // Each segment starts where the last one ended. Twelve steps of up to 900 can carry x well
      // outside the range of X().
      const double nx = x + Random(-900, 900), ny = y + Random(-900, 900);
      Numbers("", {x, y, nx, ny});
      End();
      x = nx, y = ny;
    }
    Line("#");
    for (int k = 0; k < 50 && room(); ++k, ++made) {
      if (k % 10 == 0) Line("z2");
      Numbers("", {X(), Y(), X(), Y()});
      End();
    }
    for (int k = 0; k < 5 && room(); ++k, ++made)
      Numbers("ci", {X(), Y(), Random(10, 3000)}), End();
    for (int k = 0; k < 5 && room(); ++k, ++made) {
      Numbers("ci", {X(), Y(), Random(10, 3000), Random(0, 360), Random(0, 360), 1, 0});
      End();
    }
    Line("cn4");
    for (int k = 0; k < 6 && room(); ++k, ++made) {
      Numbers("ch", {X(), Y(), Random(500, 5000), 0});
      out_ += " \"";
      out_ += kRoom;
      Line(" A-101");
    }
    for (int k = 0; k < 2 && room(); ++k, ++made) {
      Numbers("ch", {X(), Y(), 10000, 0});
      out_ += " \"^@BMC:\\jww\\bench\\images\\photo";
      out_ += std::to_string(RandomInt(1000));
      Line(".jpg,100,75");
    }
    Line("pn2");
    for (int k = 0; k < 3 && room(); ++k, ++made)
      Numbers("pt", {X(), Y()}), End();
    for (int k = 0; k < 2 && room(); ++k, ++made)
      Numbers("pt", {X(), Y(), 1, 45, 3}), End();
    for (int k = 0; k < 2 && room(); ++k, ++made) {
      // These three lines count as one entity: the text sits at 1500, half way along the 3000 long
      // segment, and shows that length.
      Line("msg");
      const double dx = X(), dy = Y();
      Numbers("", {dx, dy, dx + 3000, dy});
      End();
      Numbers("cs", {dx + 1500, dy, 600, 0});
      Line(" \"3,000");
    }
    if (room()) {
      Numbers("BL", {X(), Y()});
      out_ += " ";
      Line(kDoor);
      ++made;
    }
    Line("lc10 12632256");
    if (room()) Numbers("sl", {X(), Y(), X(), Y()}), End(), ++made;
    if (room()) Numbers("sl", {X(), Y(), X(), Y(), X(), Y()}), End(), ++made;
    for (int k = 0; k < 3 && room(); ++k, ++made) {
      Numbers("sl", {X(), Y(), X(), Y(), X(), Y(), X(), Y()});
      End();
    }
    static constexpr const char* kCurved[] = {"sc", "se", "so", "sg"};
    for (int k = 0; k < 4 && room(); ++k, ++made) {
      Numbers(kCurved[k], {X(), Y(), Random(100, 2000), 1, 0, 0, 3.14159265358979, 1});
      End();
    }
    return made;
  }

  // Does not depend on the entity count: 16 groups of 34 lines each.
  void LayerNames() {
    for (int g = 0; g < 16; ++g) {
      char line[32];
      std::snprintf(line, sizeof line, "lg%x 2", g);
      Line(line);
      Line("lgn");
      for (int l = 0; l < 16; ++l) {
        std::snprintf(line, sizeof line, "ly%x 2", l);
        Line(line);
        out_ += "lyn\x81\x40";  // a leading ideographic space, as the host writes
        Line(kRoom);
      }
    }
  }

  std::uint32_t state_;
  std::string out_;
};

}  // namespace vesk::bench
