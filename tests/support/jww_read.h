// A drawing file read from bytes, with everything the reader gives back.
#pragma once

#include <string>

#include "data/jgdata.h"
#include "jww/jww_file.h"

namespace vesk::test {

struct Read {
  TJGdata jg;
  JwwContents contents;
  JwwReadError error;
  bool ok = false;
};

inline Read ReadBytes(const std::string& bytes, JwwPlacing placing = JwwPlacing::kEverything) {
  Read r;
  r.ok = ReadJww(bytes, r.jg, r.contents, r.error, {}, placing);
  return r;
}

}  // namespace vesk::test
