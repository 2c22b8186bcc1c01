/*
 * Checks how preferences pass between the registry and the program. A first start in an empty data
 * folder must write each default in its exact type and size. The other tests store unusual values
 * and load them into a main window object without running the program, so only the loading is
 * tested.
 */
#include "tests/shell/program_fixture.h"

namespace {

using StoredPreferences = ProgramTest;

TEST_F(StoredPreferences, TheFirstStartWritesEveryDefaultWithItsTypeAndSize)
{
    using Bytes = std::vector<BYTE>;
    const Bytes zero(4);
    // Numbers lie low byte first: the colour 0x00008000 begins with 0, 0x80, and a curSolId of -1
    // is four bytes of 0xFF.
    const std::tuple<const WCHAR*, DWORD, Bytes> values[] = {
        {u"timedGame", REG_BINARY, {1}},
        {u"timeLimit", REG_DWORD, {3, 0, 0, 0}},
        {u"animation", REG_BINARY, {1}},
        {u"playMode", REG_BINARY, {1}},
        {u"bgColor", REG_DWORD, {0, 0x80, 0, 0}},
        {u"softkeyMenu", REG_BINARY, {0}},
        {u"cardBack", REG_DWORD, zero},
        {u"showTimer", REG_BINARY, {1}},
        {u"curSolId", REG_DWORD, Bytes(4, 0xFF)},
        {u"curGameNumber", REG_DWORD, zero},
        {u"lastEnteredName", REG_NONE, Bytes(32)},
        {u"lastPlayed", REG_NONE, Bytes(40)},
        {u"filterCat", REG_DWORD, zero},
        {u"filterSkill", REG_DWORD, zero},
        {u"filterTime", REG_DWORD, zero},
        {u"filterLetter", REG_DWORD, zero},
        {u"filterFav", REG_BINARY, {0}},
        {u"favNum", REG_DWORD, {1, 0, 0, 0}},
        {u"favList", REG_BINARY, {0xFF, 0xFF}},
    };
    Start();

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER,
                            uR"(SOFTWARE\Tolvex Software\Brisquen\BQ Harrows\prefs)", 0, 0, &key),
              ERROR_SUCCESS);
    for (const auto& [name, expectedType, expectedBytes] : values) {
        SCOPED_TRACE(testing::PrintToString(name));
        // Room for the longest value, 40 bytes; the call then returns the real length.
        Bytes bytes(64);
        DWORD type = 0;
        DWORD size = bytes.size();
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size), ERROR_SUCCESS);
        bytes.resize(size);
        EXPECT_EQ(type, expectedType);
        EXPECT_EQ(bytes, expectedBytes);
    }
    RegCloseKey(key);
}

TEST_F(StoredPreferences, ValuesOutsideTheirRangeTakeTheirDefaults)
{
    // Several of these lie just past their range: the next test shows that a filterLetter of 26
    // and a bgColor of 0x00FFFFFF are still accepted.
    StorePreference(u"curSolId", 25);
    StorePreference(u"playMode", BYTE{4});
    StorePreference(u"bgColor", 0x01000000);
    StorePreference(u"cardBack", 4);
    StorePreference(u"filterCat", 12);
    StorePreference(u"filterSkill", 4);
    StorePreference(u"filterTime", 5);
    StorePreference(u"filterLetter", 27);
    // Zero minutes, and the first limit whose seconds overflow 32 bits: 71582789 × 60 would wrap
    // round to 44.
    for (const DWORD timeLimit : {0U, 0xFFFFFFFFU / 60 + 1}) {
        StorePreference(u"timeLimit", timeLimit);
        CMainWnd window;
        window.LoadPreferences();
        EXPECT_EQ(window.m_prefs, Preferences{});
    }
}

TEST_F(StoredPreferences, ValuesOfTheWrongSizeTakeTheirDefaultsAndTheRestAreRead)
{
    // An int takes 4 bytes where one is expected, cardBack gets 1 instead of 4, and lastPlayed 4
    // instead of 40.
    StorePreference(u"timedGame", 0);
    StorePreference(u"cardBack", BYTE{2});
    StorePreference(u"lastPlayed", 1);
    // Three favourites need 6 bytes, but the list holds only 4, so the count and the list both
    // return to their defaults.
    StorePreference(u"favNum", 3);
    StorePreference(u"favList", std::array<WORD, 2>{8, 17});
    StorePreference(u"filterLetter", 26);
    // StorePreference writes REG_BINARY where the program writes REG_DWORD, yet the value is read:
    // the size decides, not the type.
    StorePreference(u"bgColor", 0x00FFFFFF);
    PlayerName unterminated;
    // All 16 characters are filled; loading keeps 15 and ends the name.
    unterminated.fill(u'x');
    StorePreference(u"lastEnteredName", unterminated);

    CMainWnd window;
    window.LoadPreferences();
    EXPECT_EQ(window.m_prefs, (Preferences{.bgColor = 0x00FFFFFF,
                                           .lastEnteredName = {u"xxxxxxxxxxxxxxx"},
                                           .filterLetter = 26}));
}

} // namespace
