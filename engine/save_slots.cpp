// Keeps the games in progress in the registry, one slot for each.
#include "appstate/registry_key.h"
#include "engine/byte_stream.h"
#include "engine/sol_engine.h"
#include "platform/runtime.h"

#include <algorithm>
#include <ranges>
#include <tuple>

namespace {

constexpr const WCHAR* kSizeValue = u"size";
constexpr const WCHAR* kDataValue = u"data";
constexpr const WCHAR* kNumberValue = u"number";

// Set while a restore is under way, so that a saved game that brings the program down, as it is
// read or first shown, does so only once. It is cleared as soon as the game stands: a save that
// fails later is no fault of the game.
constexpr const WCHAR* kFailedValue = u"failed";
constexpr BYTE kSaved = 0;
constexpr BYTE kRestored = 1;

std::u16string SlotName(int slot)
{
    static_assert(kSavedGameSlots <= 10, "a slot's number is one digit");
    return std::u16string(u"gameState") + static_cast<WCHAR>(u'0' + slot);
}

std::optional<std::vector<BYTE>> DataIn(int slot)
{
    return RegistryKey::Open(SlotName(slot)).ReadBytes(kDataValue);
}

BYTE FailedMarkOf(int slot)
{
    return RegistryKey::Open(SlotName(slot)).Read<BYTE>(kFailedValue).value_or(kSaved);
}

// Of equally old slots the last, but a free one first: the times are stored only when the program
// ends, so after a crash a slot that holds a game can look as if it had never been written.
int LeastRecentlyWrittenSlot(const Preferences& prefs)
{
    return std::ranges::min(std::views::iota(0, kSavedGameSlots), {}, [&](int slot) {
        return std::tuple(prefs.lastPlayed[slot], DataIn(slot).has_value(), -slot);
    });
}

bool WriteSlot(int slot, const std::vector<BYTE>& data, DWORD gameNumber)
{
    RegistryKey key = RegistryKey::OpenOrCreate(SlotName(slot));
    key.Write(kSizeValue, REG_DWORD, static_cast<DWORD>(data.size()));
    key.WriteBytes(kDataValue, REG_BINARY, std::as_bytes(std::span(data)));
    key.Write(kFailedValue, REG_BINARY, kSaved);
    key.Write(kNumberValue, REG_DWORD, gameNumber);
    return key.Close();
}

// Tells whether the slot may be restored; one whose last restore did not finish is deleted.
bool MarkAsRestored(int slot)
{
    const BYTE failed = FailedMarkOf(slot);
    if (failed == kSaved)
        RegistryKey::Open(SlotName(slot)).Write(kFailedValue, REG_BINARY, kRestored);
    else if (failed == kRestored)
        RegistryKey::Delete(SlotName(slot));
    return failed != kRestored;
}

} // namespace

int CSolEngine::FindSavedSlot(WORD gameId)
{
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
        const auto data = DataIn(slot);
        if (data && data->size() >= sizeof gameId && ByteReader(*data).Read<WORD>() == gameId)
            return slot;
    }
    return kSavedGameSlots;
}

bool CSolEngine::SaveState()
{
    if (!m_pUndoLog)
        return false;
    Preferences& prefs = m_app.m_prefs;
    int slot = FindSavedSlot(m_def.gameId);
    if (slot == kSavedGameSlots)
        slot = LeastRecentlyWrittenSlot(prefs);

    const std::vector<BYTE> data = Capture();
    const bool written = WriteSlot(slot, data, prefs.curGameNumber);
    prefs.lastPlayed[slot] = static_cast<DWORD>(platform::time());
    return written && DataIn(slot) == data && FailedMarkOf(slot) == kSaved;
}

bool CSolEngine::LoadState()
{
    FreeState();
    const int slot = FindSavedSlot(m_def.gameId);
    if (slot == kSavedGameSlots || !MarkAsRestored(slot))
        return false;

    const RegistryKey key = RegistryKey::Open(SlotName(slot));
    const auto data = key.ReadBytes(kDataValue);
    if (!data || key.Read<DWORD>(kSizeValue) != data->size() || !Restore(*data))
        return false;
    if (const auto number = key.Read<DWORD>(kNumberValue))
        m_app.m_prefs.curGameNumber = *number;
    return true;
}

void CSolEngine::RestoredGameStands()
{
    const int slot = FindSavedSlot(m_def.gameId);
    if (slot != kSavedGameSlots && FailedMarkOf(slot) == kRestored)
        RegistryKey::Open(SlotName(slot)).Write(kFailedValue, REG_BINARY, kSaved);
}
