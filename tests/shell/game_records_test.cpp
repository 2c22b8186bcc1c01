/*
 * Puts damaged records into the registry under a running Klondike game, opens the dialog that
 * reads them, and checks both what is shown and what is stored afterwards. The two kinds differ: a
 * best times table of the wrong size is replaced on reading, while such statistics stay until the
 * next game is recorded.
 */
#include "platform/common_controls.h"
#include "shell/best_times.h"
#include "tests/shell/program_fixture.h"

namespace {

using Bytes = std::vector<BYTE>;

constexpr const WCHAR* kKlondikeTable = u"bestScores\\Klondike";
constexpr const WCHAR* kKlondikeStatistics = u"statistics\\Klondike";

class StoredRecords : public ProgramTest {
protected:
    StoredRecords() { StartKlondike(); }

    static std::u16string Cell(int row, int column)
    {
        WCHAR text[32]{};
        LVITEMW item{.iSubItem = column, .pszText = text, .cchTextMax = std::size(text)};
        SendMessageW(Control(IDC_BEST_TIMES), LVM_GETITEMTEXTW, row, ToParam(&item));
        return text;
    }

    static void Damage(const WCHAR* keyName, std::size_t size)
    {
        // The filler is not zero, so bytes left over from the damage cannot pass for an empty
        // record.
        const Bytes damaged(size, 7);
        // The program stores these records as REG_DWORD, so the type too tells whether it has
        // written them anew.
        RegistryKey::OpenOrCreate(keyName).WriteBytes(u"data", REG_BINARY,
                                                      std::as_bytes(std::span(damaged)));
    }

    // As it lies in the registry, with its type.
    static std::pair<DWORD, Bytes> StoredRecord(const WCHAR* keyName)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, RegistryPath(keyName).c_str(), 0, 0, &key),
                  ERROR_SUCCESS);
        // Larger than the largest record, 361 bytes. The size goes in as the capacity and comes
        // back as the length stored.
        Bytes bytes(400);
        DWORD type = 0;
        DWORD size = bytes.size();
        EXPECT_EQ(RegQueryValueExW(key, u"data", nullptr, &type, bytes.data(), &size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        bytes.resize(size);
        return {type, bytes};
    }
};

TEST_F(StoredRecords, ANameStoredWithoutItsEndIsCutToFifteenCharacters)
{
    BestTimesTable table{};
    // Fills all 16 characters and leaves no terminator. The record has the right size, so only the
    // name needs mending.
    table[0].name.fill(u'x');
    table[0].time = 60;
    RegistryKey::OpenOrCreate(kKlondikeTable).Write(u"data", REG_DWORD, table);

    Choose(MenuItem::BestTimes);
    EXPECT_EQ(Cell(0, 0), std::u16string(15, u'x'));
    EXPECT_EQ(Cell(0, 1), u"1:00");
    EXPECT_EQ(Cell(1, 0), u"---");
}

TEST_F(StoredRecords, BestTimesOfTheWrongSizeAreStoredAnewAsAnEmptyTable)
{
    // One byte less and one more than the 360 of a full table.
    for (const std::size_t size : {359, 361}) {
        SCOPED_TRACE(size);
        Damage(kKlondikeTable, size);
        Choose(MenuItem::BestTimes);
        EXPECT_EQ(Cell(0, 1), u"---");
        EXPECT_EQ(StoredRecord(kKlondikeTable),
                  std::pair(DWORD{REG_DWORD}, Bytes(sizeof(BestTimesTable))));
        TapBarButton(IDCANCEL);
    }
}

TEST_F(StoredRecords, StatisticsOfTheWrongSizeCountAsNoneUntilTheNextGameIsRecorded)
{
    Damage(kKlondikeStatistics, 9);
    Choose(MenuItem::Statistics);
    EXPECT_EQ(ControlText(IDC_GAMES_PLAYED), u"0");
    TapBarButton(IDCANCEL);
    // Merely showing the statistics must not write them.
    EXPECT_EQ(StoredRecord(kKlondikeStatistics).second, Bytes(9, 7)) << "left as it was";

    user->Wait(5s);
    Choose(MenuItem::NewGame);
    // Abandoning the game after 5 seconds counts as one played and none won.
    EXPECT_EQ(StoredRecord(kKlondikeStatistics),
              std::pair(DWORD{REG_DWORD}, Bytes{1, 0, 0, 0, 5, 0, 0, 0}));
}

} // namespace
