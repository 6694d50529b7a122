#pragma once

// The tiled real plan of the drawing benchmarks: a floor plan written by the host, repeated on a
// grid of copies (see exchange_tiler.h).

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "app/preview.h"
#include "platform/utf8.h"
#include "support/exchange_tiler.h"
#include "support/fakes.h"

namespace vesk::bench {

// The floor plan that the tiled files repeat.
inline const std::string kPlan = VESK_FIXTURES_DIR "/host/apartment-plan-solids.txt";

// The bytes of the tiled file with about `entities` entities: as many whole copies of the plan as
// come nearest.
inline std::string TiledPlanFile(int entities) {
  std::ifstream in(kPlan, std::ios::binary);
  const std::string plan((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  test::FixedClock clock;
  TPreview one(clock);
  one.JG.OpenTempFile(FromUtf8(kPlan));
  const int per_copy = std::max(one.JG.EntN, 1);
  const int copies = std::max(1, (entities + per_copy / 2) / per_copy);
  return ExchangeTiler(plan).Generate(copies);
}

}  // namespace vesk::bench
