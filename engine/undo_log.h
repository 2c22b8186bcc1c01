// Every change since the deal, oldest first.
#pragma once

#include "appstate/app_state.h"
#include "engine/game_state.h"

#include <optional>
#include <vector>

class SolUndoLog {
public:
    explicit SolUndoLog(CAppState& app) : m_app(app) {}

    // Gives the new entry's index. The possible moves have changed, so the hints start over.
    std::size_t Append(const SolUndoEntry& entry);
    std::optional<SolUndoEntry> GetAt(std::size_t index) const;
    bool RemoveAt(std::size_t index);

    std::size_t Count() const { return m_entries.size(); }
    const std::vector<SolUndoEntry>& Entries() const { return m_entries; }

private:
    CAppState& m_app;
    std::vector<SolUndoEntry> m_entries;
};
