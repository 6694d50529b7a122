#pragma once

// The reader's rules for one tokenized line of the exchange file.

#include "data/jgdata.h"
#include "data/temp_tokens.h"

namespace vesk {

// Applies a header or attribute line; false when no such rule takes the line.
bool ApplyHeaderLine(TJGdata& jg, const TempTokens& t);

// Appends the entity that an entity line describes; false when no entity rule takes the line.
bool ApplyEntityLine(TJGdata& jg, const TempTokens& t);

// Applies one line: the first rule that takes it decides; other lines are skipped.
void ApplyTempLine(TJGdata& jg, const TempTokens& t);

}  // namespace vesk
