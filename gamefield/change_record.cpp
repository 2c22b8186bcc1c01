/*
 * Translates an executed engine action into the change the views must follow, and drops actions
 * with no counterpart there.
 */
#include "gamefield/change_record.h"

#include <optional>

namespace {

std::optional<ChangeOp> VisibleEffect(const SolAction& action)
{
    if (action.kind == ACTION_MOVE_CARDS)
        return CHANGE_MOVE_CARDS;
    if (action.kind == ACTION_SET_CARDS && action.attribute == ATTR_FACE_UP)
        return CHANGE_FACE;
    if (action.kind != ACTION_SET_PILE)
        return std::nullopt;

    switch (action.attribute) {
    case ATTR_VISIBLE:
        return CHANGE_VISIBLE;
    case ATTR_REVERSE:
        return CHANGE_REVERSE;
    case ATTR_BASE:
        return CHANGE_MARKERS;
    case ATTR_SHUFFLE:
        return CHANGE_SHUFFLE;
    default:
        return std::nullopt;
    }
}

} // namespace

void AppendChange(const SolAction& action, ChangeList& list)
{
    if (const std::optional<ChangeOp> op = VisibleEffect(action)) {
        // The values go to ChangeRecord's fields by position, and several neighbours are WORDs, so
        // a changed order in either place could compile and still mix them up.
        list.push_back({*op, action.pile, action.value, action.rangeMode, action.offset,
                        action.count, action.pile2, action.destMode, action.destOffset});
    }
}
