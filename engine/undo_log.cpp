/*
 * Stores the undo entries in a vector and answers an index past its end with nothing or false.
 */
#include "engine/undo_log.h"

std::size_t SolUndoLog::Append(const SolUndoEntry& entry)
{
    m_entries.push_back(entry);
    // A hint number counts through moves that may no longer exist.
    m_app.m_nHint = 0;
    return m_entries.size() - 1;
}

std::optional<SolUndoEntry> SolUndoLog::GetAt(std::size_t index) const
{
    if (index >= m_entries.size())
        return std::nullopt;
    return m_entries[index];
}

bool SolUndoLog::RemoveAt(std::size_t index)
{
    if (index >= m_entries.size())
        return false;
    m_entries.erase(m_entries.begin() + index);
    return true;
}
