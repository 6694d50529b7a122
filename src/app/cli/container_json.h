#pragma once

// The drawing container as JSON, under the field names of the container and its records.
// Texts are UTF-8; numbers are written so that they read back exactly.

#include <nlohmann/json.hpp>

#include "data/jgdata.h"

namespace vesk::cli {

nlohmann::ordered_json ContainerJson(const TJGdata& jg);

}  // namespace vesk::cli
