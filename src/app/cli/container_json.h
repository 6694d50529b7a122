#pragma once

// The drawing container as JSON, under the field names of the container and its records, followed
// by the drawing extents. Texts are UTF-8; numbers are written so that they read back exactly.
// The document is written as it goes: memory stays flat however many entities there are.

#include <ostream>

#include "data/jgdata.h"
#include "render/extents.h"

namespace vesk::cli {

// Writes the document and a final newline; false when the stream failed.
bool WriteContainerJson(std::ostream& out, const TJGdata& jg, const TExtents& extents);

}  // namespace vesk::cli
