/*
 * Edits the id list in place and treats the first kNoFavorite as its end, so ids behind it do not
 * count.
 */
#include "shell/chooser/favorites.h"

#include <algorithm>

bool U16ListContains(WORD id, const std::vector<WORD>& list)
{
    // A failed search gives end(), so an absent id is not less than the marker's position. In a
    // list of 5, kNoFavorite, 7, only 5 is contained.
    return std::ranges::find(list, id) < std::ranges::find(list, kNoFavorite);
}

void U16ListAppend(WORD id, std::vector<WORD>& list)
{
    // Removes the marker and whatever follows it, or the new id would not be seen.
    list.erase(std::ranges::find(list, kNoFavorite), list.end());
    list.push_back(id);
}

void U16ListRemove(WORD id, std::vector<WORD>& list)
{
    if (U16ListContains(id, list))
        list.erase(std::ranges::find(list, id));
    if (list.empty())
        list.push_back(kNoFavorite);
}
