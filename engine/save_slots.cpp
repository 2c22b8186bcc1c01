// Keeps the games in progress in the registry, one slot for each.
#include "appstate/registry_key.h"
#include "engine/byte_stream.h"
#include "engine/saved_state.h"
#include "engine/sol_engine.h"
#include "platform/runtime.h"

#include <algorithm>

namespace {

constexpr const WCHAR* kSizeValue = u"size";
constexpr const WCHAR* kDataValue = u"data";
constexpr const WCHAR* kNumberValue = u"number";

// Set by a restore and cleared by the next save, so that a saved game that brings the program down
// does so only once.
constexpr const WCHAR* kFailedValue = u"failed";
constexpr BYTE kSaved = 0;
constexpr BYTE kRestored = 1;

std::u16string SlotName(int slot)
{
    static_assert(kSavedGameSlots <= 10, "a slot's number is one digit");
    return std::u16string(u"gameState") + static_cast<WCHAR>(u'0' + slot);
}

// Of equally old slots, the last.
int LeastRecentlyWrittenSlot(const Preferences& prefs)
{
    const auto oldest = std::min_element(prefs.lastPlayed.rbegin(), prefs.lastPlayed.rend());
    return static_cast<int>(prefs.lastPlayed.rend() - oldest) - 1;
}

// Tells whether the slot may be restored; one that was not saved since its last restore is deleted.
bool MarkAsRestored(int slot)
{
    const BYTE failed = RegistryKey::Open(SlotName(slot)).Read<BYTE>(kFailedValue).value_or(kSaved);
    if (failed == kSaved)
        RegistryKey::Open(SlotName(slot)).Write(kFailedValue, REG_BINARY, kRestored);
    else if (failed == kRestored)
        RegistryKey::Delete(SlotName(slot));
    return failed != kRestored;
}

std::optional<SolSavedState> ReadState(const RegistryKey& key, const SolGameDef& def)
{
    const auto data = key.ReadBytes(kDataValue);
    if (!data || key.Read<DWORD>(kSizeValue) != data->size())
        return std::nullopt;
    return DecodeSavedState(*data, def);
}

} // namespace

int CSolEngine::FindSavedSlot(WORD gameId)
{
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
        const auto data = RegistryKey::Open(SlotName(slot)).ReadBytes(kDataValue);
        if (data && data->size() >= sizeof gameId && ByteReader(*data).Read<WORD>() == gameId)
            return slot;
    }
    return kSavedGameSlots;
}

void CSolEngine::SaveState()
{
    if (!m_pUndoLog)
        return;
    Preferences& prefs = m_app.m_prefs;
    int slot = FindSavedSlot(m_def.gameId);
    if (slot == kSavedGameSlots)
        slot = LeastRecentlyWrittenSlot(prefs);

    const std::vector<BYTE> data = EncodeSavedState(Capture());
    const RegistryKey key = RegistryKey::OpenOrCreate(SlotName(slot));
    key.Write(kSizeValue, REG_DWORD, static_cast<DWORD>(data.size()));
    key.WriteBytes(kDataValue, REG_BINARY, std::as_bytes(std::span(data)));
    key.Write(kFailedValue, REG_BINARY, kSaved);
    key.Write(kNumberValue, REG_DWORD, prefs.curGameNumber);
    prefs.lastPlayed[slot] = static_cast<DWORD>(platform::time());
}

bool CSolEngine::LoadState()
{
    FreeState();
    const int slot = FindSavedSlot(m_def.gameId);
    if (slot == kSavedGameSlots || !MarkAsRestored(slot))
        return false;

    const RegistryKey key = RegistryKey::Open(SlotName(slot));
    std::optional<SolSavedState> state = ReadState(key, m_def);
    if (!state)
        return false;
    Restore(std::move(*state));
    if (const auto number = key.Read<DWORD>(kNumberValue))
        m_app.m_prefs.curGameNumber = *number;
    return true;
}

SolSavedState CSolEngine::Capture() const
{
    return {
        .gameId = m_def.gameId,
        .elapsed = m_app.m_nElapsed,
        .cards = m_pCards,
        .piles = m_pPiles,
        .permissions = m_pPermissions,
        .counters = m_pCounters,
        .finished = m_bFinished,
        .undoLog = m_pUndoLog->Entries(),
    };
}

void CSolEngine::Restore(SolSavedState state)
{
    m_app.m_nElapsed = state.elapsed;
    m_pCards = std::move(state.cards);
    m_pPiles = std::move(state.piles);
    m_pPermissions = std::move(state.permissions);
    m_pCounters = std::move(state.counters);
    m_bFinished = state.finished;

    for (const SolPile& pile : m_pPiles)
        m_pileCards.emplace_back(pile.cardCount);
    for (WORD card = 0; card < m_pCards.size(); ++card)
        m_pileCards[m_pCards[card].pile][m_pCards[card].position] = card;

    m_pUndoLog = std::make_unique<SolUndoLog>(m_app);
    for (const SolUndoEntry& entry : state.undoLog)
        m_pUndoLog->Append(entry);
}
