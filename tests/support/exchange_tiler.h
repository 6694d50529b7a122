#pragma once

// Big exchange files made from a real one: its header once, then its body repeated on a grid,
// every copy moved by whole multiples of the drawing's size plus a gap, so that the copies do
// not overlap and each keeps the density and the short lines of a real drawing.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::bench {

class ExchangeTiler {
 public:
  // `drawing`: the bytes of an exchange file as the host writes it.
  explicit ExchangeTiler(std::string_view drawing) {
    std::size_t start = 0;
    bool in_header = true;
    while (start < drawing.size()) {
      std::size_t end = drawing.find('\n', start);
      if (end == std::string_view::npos) end = drawing.size();
      std::string_view line = drawing.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      start = end + 1;
      in_header = in_header && IsHeaderLine(line);
      (in_header ? header_ : body_).emplace_back(line);
    }
    for (const std::string& line : body_) {
      const Tokens t = Split(line);
      for (std::size_t k : CoordinatePairs(line, t)) {
        const double x = Number(line, t[k]), y = Number(line, t[k + 1]);
        minX_ = std::min(minX_, x), maxX_ = std::max(maxX_, x);
        minY_ = std::min(minY_, y), maxY_ = std::max(maxY_, y);
      }
    }
  }

  // An exchange file with `copies` copies of the drawing's body, in rows of ceil(sqrt(copies)).
  std::string Generate(int copies) const {
    std::string out;
    for (const std::string& line : header_)
      out += line, out += "\r\n";
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
    const double pitchX = (maxX_ - minX_) * 1.1, pitchY = (maxY_ - minY_) * 1.1;
    for (int copy = 0; copy < copies; ++copy) {
      const double dx = (copy % columns) * pitchX, dy = (copy / columns) * pitchY;
      for (const std::string& line : body_)
        Moved(line, dx, dy, out), out += "\r\n";
    }
    return out;
  }

 private:
  // Each token as its offset and length in the line.
  using Tokens = std::vector<std::pair<std::size_t, std::size_t>>;

  static bool IsHeaderLine(std::string_view line) {
    return line.find("file=") != std::string_view::npos || (!line.empty() && line[0] == 'h');
  }

  static Tokens Split(std::string_view line) {
    Tokens t;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
      const std::size_t begin = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t')
        ++i;
      if (i > begin) t.emplace_back(begin, i - begin);
    }
    return t;
  }

  // The token of `line` read as a number; the line's text ends the number at the latest.
  static double Number(const std::string& line, std::pair<std::size_t, std::size_t> token) {
    return std::strtod(line.c_str() + token.first, nullptr);
  }

  // The indices of the tokens that start an x, y pair of world coordinates: the corners of
  // segments and solids, the centres of curves and curved solids, the base points of texts,
  // points, marks and blocks. Text directions, radii and angles stay as they are.
  static std::vector<std::size_t> CoordinatePairs(std::string_view line, const Tokens& t) {
    std::vector<std::size_t> pairs;
    if (t.empty()) return pairs;
    const std::string_view word = line.substr(t[0].first, t[0].second);
    const char first = word[0];
    if ((first == '-' || first == '.' || (first >= '0' && first <= '9')) && t.size() == 4) {
      pairs = {0, 2};
    } else if (word == "sl") {
      for (std::size_t k = 1; k + 1 < t.size() && k < 9; k += 2)
        pairs.push_back(k);
    } else if (t.size() >= 3 && IsAnchoredWord(word)) {
      pairs = {1};
    }
    return pairs;
  }

  static bool IsAnchoredWord(std::string_view word) {
    static constexpr std::string_view kWords[] = {"ci", "pt", "BL", "sc", "se", "so",
                                                  "sg", "ch", "cv", "cs", "cr", "co",
                                                  "cp", "ct", "ck", "cz", "c2"};
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
  }

  // Appends `line` with its coordinates moved by (dx, dy); the rest of the line, texts
  // included, is copied byte for byte.
  static void Moved(const std::string& line, double dx, double dy, std::string& out) {
    const Tokens t = Split(line);
    const std::vector<std::size_t> pairs = CoordinatePairs(line, t);
    if (pairs.empty()) {
      out += line;
      return;
    }
    std::size_t copied = 0;
    for (std::size_t k : pairs) {
      for (std::size_t j = k; j < k + 2; ++j) {
        out.append(line, copied, t[j].first - copied);
        char buffer[32];
        const int n =
            std::snprintf(buffer, sizeof buffer, "%.15g", Number(line, t[j]) + (j == k ? dx : dy));
        out.append(buffer, static_cast<std::size_t>(n));
        copied = t[j].first + t[j].second;
      }
    }
    out.append(line, copied);
  }

  std::vector<std::string> header_;
  std::vector<std::string> body_;
  double minX_ = 1e300, maxX_ = -1e300, minY_ = 1e300, maxY_ = -1e300;
};

}  // namespace vesk::bench
