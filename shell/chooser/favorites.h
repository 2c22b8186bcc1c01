// The list of favourite game ids in its stored form: never empty, and ending at kNoFavorite if it
// holds one.
#pragma once

#include "appstate/preferences.h"

bool U16ListContains(WORD id, const std::vector<WORD>& list);
void U16ListAppend(WORD id, std::vector<WORD>& list);
void U16ListRemove(WORD id, std::vector<WORD>& list);
