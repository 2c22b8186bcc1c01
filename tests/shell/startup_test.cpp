/*
 * Starts the program on simulated devices and checks what the user meets: the chooser, a resumed
 * game, or an error and the end. A test sets up the device with PowerOn, brings the program up
 * with Start or Launch, and ends it with Quit; another PowerOn and Start then show what has
 * survived in the data folder. The later tests run part of a session while reads, writes or opens
 * of the registry's file or its journal fail. Guard objects cause these failures and count them,
 * and their destructors let the disk work again.
 */
#include "platform/registry/database.h"
#include "tests/platform/registry/failing_reads.h"
#include "tests/platform/registry/failing_writes.h"
#include "tests/platform/registry/system_calls.h"
#include "tests/shell/program_fixture.h"
#include "window/scaling.h"

#include <fcntl.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

platform::ResourceFile BrokenBarResources();
platform::ResourceFile BrokenDatabaseResources();

namespace {

using Startup = ProgramTest;

TEST_F(Startup, ANewUserGetsTheChooserAndThenAGame)
{
    Start();
    ASSERT_TRUE(ChooserIsOpen());
    EXPECT_EQ(device->Host().Title(), u"BQ Harrows");
    EXPECT_GT(device->Host().IconSize().cx, 0);
    EXPECT_EQ(device->Host().ShownCursor(), platform::Cursor::Arrow);

    // The catalogue index serves as the row number, which holds only while the list shows the
    // whole catalogue in its order.
    TapListRow(IDC_GAME_LIST, kKlondike);
    TapBarButton(IDM_PLAY);
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(TextOf(*g_pMainWnd), u"Klondike");
    EXPECT_TRUE(ViewsEqualEngine(Field(), Engine()));
    const auto [width, height] = NativeScreen().size;
    // The field fills what two bars of 26 units leave over: on a screen 320 high at 96 dpi it
    // reaches from 26 to 294.
    EXPECT_EQ(WindowRectOf(Field()), CeRect(0, SCALEY(26), width, height - SCALEY(26)));
    EXPECT_EQ(device->Pixel({0, height / 2}), RGB(0, 128, 0));
}

TEST_F(Startup, LeavingTheFirstChooserEndsTheProgram)
{
    Start();
    TapBarButton(IDCANCEL);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(g_pMainWnd, nullptr);
    EXPECT_EQ(platform::LiveWindowCount(), 0U);
}

TEST_F(Startup, AskedToEndBeforeAnyGameIsChosenItEnds)
{
    // Launch stops before the chooser opens, so Quit meets a program that has neither a game nor a
    // dialog.
    Launch();
    ASSERT_FALSE(ChooserIsOpen());
    Quit();
    EXPECT_EQ(platform::LiveWindowCount(), 0U);
    // The preferences are stored on this way out, unlike after a refused screen.
    EXPECT_TRUE(RegistryKey::Open(u"prefs").Existed());
}

TEST_F(Startup, TheOtherConfigurationsScreenIsRefused)
{
    // Gives each build the density of the other one: 96 dpi to the high resolution build, 192 to
    // the ordinary one.
    PowerOn({.screen = {{480, 640}, g_bHighResBuild ? 96 : 192}});
    Start();
    EXPECT_EQ(TextOf(GetActiveWindow()), u"Error");
    // The program ends only after the error has been answered, so the exit code is looked at after
    // this key.
    user->PressKey(VK_RETURN);
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(RegistryKey::Open(u"prefs").Existed());
}

TEST_F(Startup, WithoutItsMenuBarTheProgramEnds)
{
    PowerOn({.resources = {BrokenBarResources()}});
    Start();
    user->PressKey(VK_RETURN); // the library's report
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(platform::LiveWindowCount(), 0U);
}

TEST_F(Startup, AGameThatCannotBeLoadedLeadsBackToTheChooser)
{
    PowerOn({.resources = {BrokenDatabaseResources()}});
    // Makes the start try to load this game at once instead of opening the chooser for a new user.
    StorePreference(u"curSolId", kKlondike);
    Start();
    ASSERT_TRUE(ChooserIsOpen());
    // The first look finds the chooser after the failed load, the second after Return was pressed
    // in it; the wait lets whatever the key sets off run its course.
    user->PressKey(VK_RETURN);
    user->Wait(100ms);
    EXPECT_TRUE(ChooserIsOpen());
    // The game is no longer the current one, so the next start does not run into the same failure.
    EXPECT_EQ(Prefs().curSolId, kNoGame);
    Quit();
}

TEST_F(Startup, ClosingAndStartingResumesTheGameWithItsTimeAndItsPast)
{
    StartKlondike();
    const auto dealt = Table();
    TapStock();
    user->Wait(7s);
    const auto left = Table();
    Choose(MenuItem::Options); // an open dialog does not stand in the way
    QuitAndStart();

    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(Table(), left);
    // The 7 seconds waited for before the program was closed come back with the game.
    EXPECT_EQ(g_pMainWnd->m_nElapsed, 7U);
    // The undo list is stored along with the table: one step back leads to the deal as it was
    // before the stock was tapped.
    TapBarButton(IDM_UNDO);
    EXPECT_EQ(Table(), dealt);
}

TEST_F(Startup, PlayGoesOnWhereNothingCanBeStored)
{
    // A plain file stands where a folder would have to be, so the data folder below it cannot be
    // made.
    std::ofstream(dataFolder.Path() / "file") << "no folder";
    PowerOn({.dataFolder = dataFolder.Path() / "file" / "data"});
    Start();
    user->PressKey(VK_RETURN);
    ASSERT_TRUE(IsPlaying());
    TapStock();
    const auto table = Table();

    Choose(MenuItem::SelectSolitaire);
    TapBarButton(IDCANCEL);
    // With no store to read from, the table can only have been kept in memory while the chooser
    // was open.
    EXPECT_EQ(Table(), table);
    Quit();
}

// Garbage in the file's second page, where the stored keys are.
TEST_F(Startup, ADamagedStoreKeepsTheGameItsStatisticsAndThePreferences)
{
    StartKlondike();
    user->Wait(3s);
    // Leaving the first deal for another counts as one game played, which gives the statistics
    // something to lose.
    Choose(MenuItem::NewGame);
    TapStock();
    StorePreference(u"timedGame", FALSE);
    const auto table = Table();
    const GameStatistics statistics = Statistics();
    ASSERT_EQ(statistics.played, 1);
    const Preferences preferences = Prefs();
    Quit();

    const auto file = dataFolder.Path() / "registry.db";
    // Overwrites bytes 4100 to 6199. With pages of 4096 bytes, the second page is 4096 to 8191, so
    // the file header in the first page stays whole.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(4100)
        .write(std::string(2100, '\x5a').data(), 2100);
    PowerOn();
    testing::internal::CaptureStderr();
    Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));

    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Statistics(), statistics);
    EXPECT_EQ(Prefs(), preferences);
    // The damaged file is set aside under a numbered name, not deleted.
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "registry.db.damaged-1"));
    Quit();
}

// A file that cannot be opened gives an empty string, so comparing contents does not by itself
// prove that the file exists.
std::string ContentOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Another connection holds the file as another process would, since SQLite keeps apart the locks
// of one process's connections. What was not read is never written over what was stored.
TEST_F(Startup, AStoreHeldByAnotherThroughTheStartKeepsAllThatItHolds)
{
    StorePreference(u"timedGame", BYTE{0});
    StartKlondike();
    TapStock();
    const auto table = Table();
    const Preferences preferences = Prefs();
    ASSERT_FALSE(preferences.timedGame);
    Quit();
    const auto file = dataFolder.Path() / "registry.db";
    const std::string stored = ContentOf(file);

    PowerOn();
    testing::internal::CaptureStderr();
    {
        // The holder closes at the end of the block, and its open transaction ends with it. From
        // then on the file could be written, yet the program must leave it alone because it never
        // read it.
        platform::Database holder(file);
        holder.Execute("BEGIN EXCLUSIVE");
        Start();
    }
    // The current game is among what could not be read, so the program behaves as for a new user.
    ASSERT_TRUE(ChooserIsOpen());
    TapListRow(IDC_GAME_LIST, kKlondike);
    TapBarButton(IDM_PLAY);
    ASSERT_TRUE(IsPlaying());
    TapStock();
    Quit();
    const std::string said = testing::internal::GetCapturedStderr();
    // One line for the whole session, however often the store could not be used.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(file.string()));
    // Compares bytes, so even storing equal values again could be noticed. EXPECT_TRUE keeps a
    // failure from printing the binary content, as EXPECT_EQ would.
    EXPECT_TRUE(ContentOf(file) == stored);

    PowerOn();
    Start();
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Prefs(), preferences);
    Quit();
}

// By the names of their slots.
std::map<std::u16string, std::vector<BYTE>> SavedGames()
{
    std::map<std::u16string, std::vector<BYTE>> games;
    for (int slot = 0; slot < kSavedGameSlots; ++slot) {
        // Slot 9 gives gameState9. One character is made from the digit, so this works for at most
        // ten slots.
        const std::u16string name =
            u"gameState" + std::u16string(1, static_cast<WCHAR>(u'0' + slot));
        // Slots without data are left out, so the size of the map is the number of games stored.
        if (auto data = RegistryKey::Open(name).ReadBytes(u"data"))
            games[name] = std::move(*data);
    }
    return games;
}

// The look for a journal to play back, and the play-back, open it without making it; a
// transaction makes it.
struct JournalOpenFailure {
    // When false, only opens without O_CREAT fail and a transaction can still make its journal;
    // when true, both kinds fail.
    bool makingToo = false;
};

using SystemOpen = int (*)(const char*, int, int);
// Kept in globals because the replacement for open is a plain function, with no object to ask. So
// only one FailingJournalOpens may exist at a time.
SystemOpen g_openBelow = nullptr;
std::string g_failingJournal;
JournalOpenFailure g_journalOpenFailure;
int g_failedJournalOpens = 0;

int FailingJournalOpen(const char* name, int flags, int mode)
{
    // The name must match exactly. All other files, the registry's own among them, go on to the
    // open below.
    if (name == g_failingJournal && (g_journalOpenFailure.makingToo || !(flags & O_CREAT))) {
        ++g_failedJournalOpens;
        errno = EIO;
        return -1;
    }
    return g_openBelow(name, flags, mode);
}

// As a failing disk fails the opens of the journal too, for as long as this lasts.
class FailingJournalOpens {
public:
    explicit FailingJournalOpens(const std::filesystem::path& file, JournalOpenFailure failure = {})
    {
        // SQLite names a rollback journal after its database with this suffix. The globals are set
        // before open is replaced, since the new function reads them from its first call.
        g_failingJournal = file.string() + "-journal";
        g_journalOpenFailure = failure;
        g_failedJournalOpens = 0;
        if (!system_calls::Replace("open", g_openBelow, &FailingJournalOpen))
            throw std::runtime_error("cannot fail the opens of the journal");
    }
    // Copying is forbidden because each copy would restore open once more, while another guard
    // might still count on the replacement.
    ~FailingJournalOpens() { system_calls::Restore("open", g_openBelow); }
    FailingJournalOpens(const FailingJournalOpens&) = delete;
    FailingJournalOpens& operator=(const FailingJournalOpens&) = delete;

    int Failed() const { return g_failedJournalOpens; }
};

// Whether the disk fails the opens of the journal as well as the writes of the file.
class GameSwitchedToOnAFailingDisk : public ProgramTest,
                                     public testing::WithParamInterface<bool> {};

// While the file's writes fail, the journal that a failed write leaves cannot be played back, so
// the game switched to cannot be read and is dealt anew. That deal is not stored over it once the
// disk answers again.
TEST_P(GameSwitchedToOnAFailingDisk, IsKeptAsItWas)
{
    constexpr int kOtherGame = 20;
    StartKlondike();
    TapStock();
    const auto klondike = Table();
    Choose(MenuItem::SelectSolitaire);
    TapListRow(IDC_GAME_LIST, kOtherGame);
    TapBarButton(IDM_PLAY);
    // The new run starts in the other game, so Klondike has to be read from the store when it is
    // switched to.
    QuitAndStart();
    ASSERT_EQ(Prefs().curSolId, kOtherGame);
    const auto stored = SavedGames();
    ASSERT_EQ(stored.size(), 2U);

    const auto file = dataFolder.Path() / "registry.db";
    testing::internal::CaptureStderr();
    {
        // make_optional builds the second guard in place and its result is not copied, which the
        // guard would not allow. Both guards end with the block, after the switch and before play
        // goes on.
        const FailingWrites failing(file, {});
        const std::optional<FailingJournalOpens> failingOpens =
            GetParam() ? std::make_optional<FailingJournalOpens>(file) : std::nullopt;
        Choose(MenuItem::SelectSolitaire);
        TapListRow(IDC_GAME_LIST, kKlondike);
        TapBarButton(IDM_PLAY);
        EXPECT_GT(failing.Failed(), 0);
    }
    ASSERT_TRUE(IsPlaying());
    // Changes the new deal while the disk works again, so there is something that could wrongly be
    // stored over the old game.
    TapStock();
    Quit();
    const std::string said = testing::internal::GetCapturedStderr();
    // With failing opens the text in brackets names the journal, as in "opening
    // registry.db-journal failed: " before the system's error; with failing writes alone only the
    // error stands there.
    EXPECT_THAT(said, testing::HasSubstr(
                          "cannot read " + file.string() + " (" +
                          (GetParam() ? "opening " + file.string() + "-journal failed: " : "") +
                          std::strerror(EIO) + "), so no settings"));

    PowerOn();
    // Compared before the program starts again, as a start could itself change the slots.
    EXPECT_EQ(SavedGames(), stored);
    // Leads the start to Klondike, whichever game was stored as the current one.
    StorePreference(u"curSolId", kKlondike);
    Start();
    EXPECT_EQ(Table(), klondike);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Startup, GameSwitchedToOnAFailingDisk, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& opensFail) {
                             return opensFail.param ? "WritesAndOpensOfTheJournal" : "Writes";
                         });

// Runs the session on a disk that fails the registry's file so, and gives how many calls failed.
using FailingDisk =
    std::function<int(const std::filesystem::path& file, const std::function<void()>& session)>;

// The guard lives exactly as long as the session, and its count is read before it goes. The
// failure is captured by value because the function outlives this call.
template <class Failing, class Failure>
FailingDisk Fail(Failure failure)
{
    return [failure](const std::filesystem::path& file, const std::function<void()>& session) {
        const Failing failing(file, failure);
        session();
        return failing.Failed();
    };
}

template <class Failing, class Failure>
FailingDisk FailJournal(Failure failure)
{
    return [failure](const std::filesystem::path& file, const std::function<void()>& session) {
        return Fail<Failing>(failure)(file.string() + "-journal", session);
    };
}

struct DiskFailureCase {
    const char* name;
    FailingDisk failing;
};

// The case for opens uses Fail although it concerns the journal, because FailingJournalOpens takes
// the registry's file and adds the suffix itself.
const DiskFailureCase kDiskFailureCases[] = {
    {"JournalOnAFullDisk", FailJournal<FailingWrites>(WriteFailure{.error = ENOSPC})},
    {"SyncOfTheFile", Fail<FailingWrites>(WriteFailure{.call = WriteFailure::Call::Sync})},
    {"OpenOfTheJournal", Fail<FailingJournalOpens>(JournalOpenFailure{.makingToo = true})},
    {"DeletionOfTheJournal",
     FailJournal<FailingWrites>(WriteFailure{.call = WriteFailure::Call::Delete, .error = EPERM})},
    // The first read is the statistics', mid-game, and from then on nothing is written.
    {"ReadMidGame", Fail<FailingReads>(ReadFailure{.once = true})},
};

// GoogleTest finds this by its name and prints the case with it, instead of the bytes of the
// struct.
void PrintTo(const DiskFailureCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class GameLeftOnAFailingDisk : public ProgramTest,
                               public testing::WithParamInterface<DiskFailureCase> {};

// What was played on the failing disk is lost, but not the game as it was resumed.
TEST_P(GameLeftOnAFailingDisk, IsResumedOnASoundOne)
{
    StartKlondike();
    const auto dealt = Table();
    TapStock();
    const auto resumed = Table();
    QuitAndStart();
    ASSERT_EQ(Table(), resumed);

    testing::internal::CaptureStderr();
    // Quit belongs to the session, so what is stored at the end fails too. The statistics come
    // first because the case that fails one read needs a read in the middle of the game.
    const int failed = GetParam().failing(dataFolder.Path() / "registry.db", [&] {
        Choose(MenuItem::Statistics);
        TapBarButton(IDCANCEL);
        TapStock();
        Quit();
    });
    const std::string said = testing::internal::GetCapturedStderr();
    // Shows that the failure was really met; otherwise the test would pass on a sound disk.
    EXPECT_GT(failed, 0);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;

    PowerOn();
    Start();
    ASSERT_TRUE(IsPlaying());
    EXPECT_EQ(Table(), resumed);
    TapBarButton(IDM_UNDO);
    EXPECT_EQ(Table(), dealt);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Startup, GameLeftOnAFailingDisk, testing::ValuesIn(kDiskFailureCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A restore that the program did not live through until its game was shown costs the slot, as a
// saved game that brings the program down would; one that it lived through does not.
TEST_F(Startup, AGameWhoseRestoreWasNotLivedThroughIsDealtAnew)
{
    StartKlondike();
    TapStock();
    const auto resumed = Table();
    Quit();
    PowerOn();
    Start();
    ASSERT_EQ(Table(), resumed);
    // The device goes off without a Quit, but the restored game had been shown, so the slot is
    // kept and the next start resumes it again.
    PowerOn();
    Start();
    ASSERT_EQ(Table(), resumed);

    PowerOn();
    // Launch begins the start without reaching the game, and PowerOn cuts it off there. The start
    // after that finds the unfinished restore and gives the slot up.
    Launch();
    PowerOn();
    Start();
    ASSERT_TRUE(IsPlaying());
    EXPECT_NE(Table(), resumed);
    Quit();
}

TEST_F(Startup, TheGameIsWonOnEveryShapeOfScreen)
{
    // The high resolution build gets the same shapes doubled: 320 by 240 at 96 dpi becomes 640 by
    // 480 at 192.
    const int zoom = g_bHighResBuild ? 2 : 1;
    std::vector<platform::ScreenMode> screens{{{320 * zoom, 240 * zoom}, 96 * zoom},
                                              {{240 * zoom, 240 * zoom}, 96 * zoom}};
    if (!g_bHighResBuild)
        screens.insert(screens.end(), {{{320, 320}, 131}, {{240, 320}, 131}});

    for (const platform::ScreenMode& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.size.cx << 'x' << screen.size.cy);
        PowerOn({.screen = screen});
        StartKlondike();
        // The soft key menu is expected on the 131 dpi screens alone.
        EXPECT_EQ(Prefs().softkeyMenu, screen.dpi == 131);
        Play(KlondikeLine().moves);
        ASSERT_EQ(DialogTitle(), u"Congratulations!");
        EXPECT_LE(WindowRectOf(Control(IDC_WINNER_NAME)).right, screen.size.cx);
        Quit();
    }
}

TEST_F(Startup, TheFieldAndAnOpenDialogFollowARotation)
{
    StartKlondike();
    Choose(MenuItem::About);
    user->Send(input::ScreenRotated{});
    // The names are swapped on purpose: NativeScreen gives the size before the quarter turn, so a
    // screen of 240 by 320 is now 320 wide and 240 high.
    const auto [height, width] = NativeScreen().size;
    const CeRect betweenTheBars(0, SCALEY(26), width, height - SCALEY(26));
    EXPECT_EQ(WindowRectOf(GetActiveWindow()), betweenTheBars);
    TapBarButton(IDOK);
    EXPECT_EQ(WindowRectOf(Field()), betweenTheBars);
}

} // namespace
