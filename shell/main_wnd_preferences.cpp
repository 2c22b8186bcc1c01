// The preferences in the registry. A stored value of the wrong size or outside its range is passed
// over, which leaves its default.
#include "appstate/play_time.h"
#include "appstate/registry_key.h"
#include "shell/chooser/catalog.h"
#include "shell/main_wnd.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::u16string_view kKeyName = u"prefs";
// The longest limit whose seconds still fit a DWORD: 71582788 minutes make 4294967280 seconds, and
// one more would overflow.
constexpr DWORD kLongestTimeLimit = std::numeric_limits<DWORD>::max() / kSecondsPerMinute;

constexpr auto kAnything = [](const auto&) { return true; };

// Makes a check that includes both ends. The bounds are captured by value, so it may outlive this
// call.
template <class T>
constexpr auto Between(T lowest, T highest)
{
    return [=](T value) { return lowest <= value && value <= highest; };
}

// Calls visit(name, type, field, isValid) for every value but the favourites, in the stored order.
template <class Prefs, class Visitor>
void ForEachValue(Prefs& prefs, Visitor visit)
{
    // Reading and writing share this list, so a name, its type and its field are stated once.
    // Prefs is const when writing and not when reading.
    visit(u"timedGame", REG_BINARY, prefs.timedGame, kAnything);
    visit(u"timeLimit", REG_DWORD, prefs.timeLimit, Between<DWORD>(1, kLongestTimeLimit));
    visit(u"animation", REG_BINARY, prefs.animation, kAnything);
    visit(u"playMode", REG_BINARY, prefs.playMode,
          Between(PlayMode::Tapping, PlayMode::KeyboardPileWise));
    // The highest colour is 0x00FFFFFF, so a value with anything in its top byte is refused.
    visit(u"bgColor", REG_DWORD, prefs.bgColor, Between<COLORREF>(0, RGB(255, 255, 255)));
    visit(u"softkeyMenu", REG_BINARY, prefs.softkeyMenu, kAnything);
    visit(u"cardBack", REG_DWORD, prefs.cardBack, Between<DWORD>(0, kCardBackCount - 1));
    visit(u"showTimer", REG_BINARY, prefs.showTimer, kAnything);
    // An empty catalog gives the range 0 to -1, which accepts nothing and leaves the default.
    visit(u"curSolId", REG_DWORD, prefs.curSolId, Between(0, CatalogSize() - 1));
    visit(u"curGameNumber", REG_DWORD, prefs.curGameNumber, kAnything);
    visit(u"lastEnteredName", REG_NONE, prefs.lastEnteredName, kAnything);
    visit(u"lastPlayed", REG_NONE, prefs.lastPlayed, kAnything);
    visit(u"filterCat", REG_DWORD, prefs.filterCat, Between<DWORD>(kAnyValue, kOtherCategory));
    visit(u"filterSkill", REG_DWORD, prefs.filterSkill, Between<DWORD>(kAnyValue, kHighestSkill));
    visit(u"filterTime", REG_DWORD, prefs.filterTime, Between<DWORD>(kAnyValue, kLongestDuration));
    visit(u"filterLetter", REG_DWORD, prefs.filterLetter, Between<DWORD>(kAnyValue, kLastLetter));
    visit(u"filterFav", REG_BINARY, prefs.filterFav, kAnything);
}

// Values are stored with the size they have in memory, so these sizes are part of the stored
// format. A change would make existing values unreadable.
static_assert(sizeof(bool) == 1 && sizeof(PlayMode) == 1);
static_assert(sizeof Preferences::lastEnteredName == 32 && sizeof Preferences::lastPlayed == 40);

template <class T>
std::optional<T> ReadValue(const RegistryKey& key, const WCHAR* name)
{
    return key.Read<T>(name);
}

// Read as a byte, because a bool may hold only 0 or 1. A stored 2 becomes true.
template <>
std::optional<bool> ReadValue(const RegistryKey& key, const WCHAR* name)
{
    const std::optional<BYTE> flag = key.Read<BYTE>(name);
    return flag ? std::optional(*flag != 0) : std::nullopt;
}

// Takes the list only if its size agrees with the count: 3 favourites need 6 bytes. Otherwise the
// list stays as it is.
void ReadFavorites(const RegistryKey& key, std::vector<WORD>& favorites)
{
    const std::size_t count = key.Read<DWORD>(u"favNum").value_or(0);
    const auto stored = key.ReadBytes(u"favList");
    if (count == 0 || !stored || stored->size() != count * sizeof(WORD))
        return;
    favorites.resize(count);
    std::memcpy(favorites.data(), stored->data(), stored->size());
}

void Read(const RegistryKey& key, Preferences& prefs)
{
    // T is deduced from the field, which makes ReadValue ask for exactly the type that will be
    // assigned.
    ForEachValue(prefs, [&]<class T>(const WCHAR* name, DWORD, T& field, auto isValid) {
        if (const std::optional<T> stored = ReadValue<T>(key, name); stored && isValid(*stored))
            field = *stored;
    });
    // The array is stored whole, so a stored name could fill it without a terminator.
    prefs.lastEnteredName.back() = u'\0';
    ReadFavorites(key, prefs.favList);
}

void Write(const RegistryKey& key, const Preferences& prefs)
{
    ForEachValue(prefs, [&](const WCHAR* name, DWORD type, const auto& field, auto) {
        key.Write(name, type, field);
    });
    // ReadFavorites checks the list against this count, so the two must be written together.
    key.Write(u"favNum", REG_DWORD, prefs.favNum());
    key.WriteBytes(u"favList", REG_BINARY, std::as_bytes(std::span(prefs.favList)));
}

} // namespace

void CMainWnd::LoadPreferences()
{
    // Everything starts from its default, since Read leaves a field alone when its stored value is
    // absent or refused.
    m_prefs = {};
    const RegistryKey key = RegistryKey::OpenOrCreate(kKeyName);
    // A key just created holds nothing to read and is filled with the defaults.
    if (key.Existed())
        Read(key, m_prefs);
    else
        Write(key, m_prefs);
}

void CMainWnd::SavePreferences() const
{
    Write(RegistryKey::OpenOrCreate(kKeyName), m_prefs);
}
