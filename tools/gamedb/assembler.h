// Turns mnemonics and numbers into the bytes of a rule program.
#pragma once

#include "tools/gamedb/bytes.h"
#include "tools/gamedb/tokens.h"

#include <span>

namespace gamedb {

bool IsMnemonic(std::string_view word);

// Refuses code whose blocks, loops and conditional parts do not nest.
Bytes Assemble(std::span<const Token> code);

} // namespace gamedb
