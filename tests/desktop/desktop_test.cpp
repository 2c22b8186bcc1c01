#include "tests/desktop/virtual_display.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <string_view>
#include <thread>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

// Both executables open a window of 480 x 640 pixels. These are Klondike's places in it.
constexpr POINT kStock{42, 92};
constexpr RECT kStockAndWaste{0, 52, 160, 132};
constexpr RECT kTable{0, 52, 480, 500};
constexpr RECT kBareCloth{4, 560, 5, 561};
constexpr RECT kChooserMargin{2, 300, 3, 301};
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class Desktop : public testing::TestWithParam<const char*> {
protected:
    Process Start(const std::vector<std::string>& moreSettings = {}, const char* program = nullptr,
                  const ChildStreams& streams = {}) const
    {
        return Process({program ? program : GetParam()}, Settings(moreSettings), streams);
    }

    std::vector<std::string> Settings(const std::vector<std::string>& moreSettings = {}) const
    {
        std::vector<std::string> settings{m_display.Setting(),
                                          "XDG_DATA_HOME=" + m_dataHome.Path().string(),
                                          "XDG_RUNTIME_DIR=" + m_runtimeFolder.Path().string(),
                                          "TMPDIR=" + m_runtimeFolder.Path().string(),
                                          "SOLITAIRES_SCREEN",
                                          "WAYLAND_DISPLAY",
                                          "SDL_VIDEODRIVER"};
        // The libraries under SDL never free everything; the headless tests look for our leaks.
        settings.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        settings.insert(settings.end(), moreSettings.begin(), moreSettings.end());
        return settings;
    }

    static bool IsHighRes() { return GetParam() == std::string_view(HIGH_RES_PROGRAM); }

    static std::string OtherProgramsScreen()
    {
        return IsHighRes() ? "SOLITAIRES_SCREEN=240x320@96" : "SOLITAIRES_SCREEN=480x640@192";
    }

    bool RefusalIsShown() const { return m_display.Capture({240, 300, 241, 301}).front() != 0; }

    static const char* OtherProgram() { return IsHighRes() ? LOW_RES_PROGRAM : HIGH_RES_PROGRAM; }

    bool Shows(const RECT& area, const VirtualDisplay::Picture& picture) const
    {
        return Eventually([&] { return m_display.Capture(area) == picture; });
    }

    // The clock ticks only when the program is idle, so after that it has done all it was told.
    bool ClockTicks() const
    {
        constexpr RECT kClock{340, 548, 480, 588};
        const auto before = m_display.Capture(kClock);
        return Eventually([&] { return m_display.Capture(kClock) != before; });
    }

    void ChooseKlondike() const
    {
        ASSERT_TRUE(Eventually([&] { return ChooserIsOpen(); }));
        m_display.Do({"mousemove", "240", "20", "key", "--repeat", "15", "Down", "key", "Return"});
        ASSERT_TRUE(Shows(kBareCloth, {kGreen}));
        ASSERT_TRUE(ClockTicks());
    }

    bool ChooserIsOpen() const { return m_display.Capture(kChooserMargin).front() == kWhite; }

    // As a terminal's kill ends it once it shows the chooser, which goes with it. Nothing where
    // the chooser never shows.
    std::optional<Process::Ending> EndedOnceTheChooserShows(Process& program) const
    {
        if (!Eventually([&] { return ChooserIsOpen(); }))
            return std::nullopt;
        program.Signal(SIGTERM);
        Process::Ending ending = program.Wait();
        EXPECT_TRUE(Eventually([&] { return !ChooserIsOpen(); }));
        return ending;
    }

    VirtualDisplay m_display;
    TemporaryFolder m_dataHome;
    TemporaryFolder m_runtimeFolder; // for the users' own locks
};

void ExpectCleanEnd(Process& process)
{
    const auto [exitCode, output] = process.Wait();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(output, "");
}

TEST_P(Desktop, AMoveOutlastsASecondInstanceAndTheEndOfTheFirst)
{
    Process first = Start();
    ASSERT_NO_FATAL_FAILURE(ChooseKlondike());
    EXPECT_NO_THROW(m_display.Do({"search", "--name", "^BQ Harrows$"}));
    const auto dealt = m_display.Capture(kTable);
    const auto firstWaste = m_display.Capture(kStockAndWaste);

    m_display.Click(kStock);
    ASSERT_TRUE(Eventually([&] { return m_display.Capture(kStockAndWaste) != firstWaste; }));
    ASSERT_TRUE(ClockTicks());
    const auto moved = m_display.Capture(kTable);
    ASSERT_NE(moved, dealt);

    Process second = Start();
    ExpectCleanEnd(second);
    first.Signal(SIGTERM);
    ExpectCleanEnd(first);

    Process resumed = Start();
    EXPECT_TRUE(Shows(kTable, moved));
    m_display.Do({"key", "F1"});
    EXPECT_TRUE(Shows(kTable, dealt)) << "the move can still be undone";
    resumed.Signal(SIGINT);
    ExpectCleanEnd(resumed);
}

TEST_P(Desktop, AKilledInstanceDoesNotBlockTheNext)
{
    Process killed = Start();
    ASSERT_TRUE(Eventually([&] { return ChooserIsOpen(); }));
    killed.Signal(SIGKILL);
    killed.Wait();
    ASSERT_TRUE(Eventually([&] { return !ChooserIsOpen(); }));

    Process next = Start();
    EXPECT_TRUE(Eventually([&] { return ChooserIsOpen(); }));
    next.Signal(SIGHUP);
    ExpectCleanEnd(next);
}

// Without a window manager a raised window is simply the top one, so the second start is made
// while an instance on another folder covers the first. It is made with the other program, since
// the two must agree on the lock.
TEST_P(Desktop, ASecondStartWhereNoDataFolderCanBeMadeRaisesTheFirstAndEnds)
{
    const auto file = m_dataHome.Path() / "file";
    std::ofstream(file) << "no folder";
    const std::string noFolder = "XDG_DATA_HOME=" + file.string();

    Process first = Start({noFolder});
    ASSERT_NO_FATAL_FAILURE(ChooseKlondike());
    const auto table = m_display.Capture(kTable);
    Process cover = Start();
    ASSERT_TRUE(Eventually([&] { return ChooserIsOpen(); }));

    Process second = Start({noFolder}, OtherProgram());
    ExpectCleanEnd(second);
    EXPECT_TRUE(Shows(kTable, table));

    cover.Signal(SIGTERM);
    ExpectCleanEnd(cover);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 0);
}

TEST_P(Desktop, AWindowOfAnotherShapeShowsTheScreenInProportionAndOnlyItTakesTaps)
{
    Process program = Start();
    ASSERT_TRUE(Eventually([&] { return ChooserIsOpen(); }));
    const auto resize = [&](int height) {
        m_display.Do(
            {"search", "--name", "^BQ Harrows$", "windowsize", "480", std::to_string(height)});
    };

    // The screen is now 300 pixels wide in the middle of the window, from x = 90.
    resize(400);
    m_display.Click({450, 390}); // beside "Cancel", which would end the program
    m_display.Click({165, 383}); // on "Play"
    resize(640);
    EXPECT_TRUE(Shows(kBareCloth, {kGreen}));
    program.Signal(SIGTERM);
    ExpectCleanEnd(program);
}

TEST_P(Desktop, WhatKeepsItFromStartingIsToldInOneLineAfterTheProgramsName)
{
    const auto noFonts = m_dataHome.Path() / "fonts.conf";
    std::ofstream(noFonts) << "<fontconfig><cachedir>" << m_dataHome.Path().string()
                           << "</cachedir></fontconfig>";
    const VirtualDisplay guarded(VirtualDisplay::Clients::Authorised);
    const std::string noCookie = "XAUTHORITY=" + (m_dataHome.Path() / "none").string();

    // A line break ends a complaint where nothing may follow it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"DISPLAY"}, "no display"},
        {{"DISPLAY=:65000"}, "cannot open the display ':65000'"},
        {{guarded.Setting(), noCookie},
         "cannot open the display '" + guarded.Setting().substr(guarded.Setting().find(':')) +
             "': Authorization required, but no authorization protocol specified\n"},
        {{"SDL_VIDEODRIVER=nonsense"}, "cannot open the video driver 'nonsense'\n"},
        {{"SDL_VIDEODRIVER=wayland", "XDG_RUNTIME_DIR"},
         "cannot open the Wayland display 'wayland-0'"},
        {{"FONTCONFIG_FILE=" + noFonts.string()}, "font"},
        {{"SOLITAIRES_SCREEN=480x640"}, "WIDTHxHEIGHT@DPI"},
        {{"SOLITAIRES_SCREEN=480x640@192 "}, "WIDTHxHEIGHT@DPI"},
        {{"SOLITAIRES_SCREEN=99999999999x640@192"}, "WIDTHxHEIGHT@DPI"},
        {{"SOLITAIRES_SCREEN=480x640@0"}, "dpi"},
        {{"SOLITAIRES_SCREEN=-480x640@192"}, "sides"},
        {{"SOLITAIRES_SCREEN=480x64000@192"}, "sides"},
    };
    const std::string name = std::filesystem::path(GetParam()).filename().string() + ": ";
    for (const auto& [settings, complaint] : cases) {
        SCOPED_TRACE(settings.front());
        const auto [exitCode, output] = Start(settings).Wait();
        EXPECT_EQ(exitCode, EXIT_FAILURE);
        EXPECT_TRUE(output.starts_with(name)) << output;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

// Left free, descriptor 2 would be taken by the first file or connection opened, and the line
// meant for standard error would go into it.
TEST_P(Desktop, AClosedOrBrokenStandardStreamNeitherHoldsNorEndsTheGame)
{
    std::filesystem::create_directories(m_dataHome.Path() / "solitaires" / "registry.db");

    const std::tuple<const char*, ChildStreams, testing::Matcher<std::string>> cases[] = {
        {"all three as usual", {}, HasSubstr("registry.db is not a regular file")},
        {"standard error closed", {.closed = {STDERR_FILENO}}, IsEmpty()},
        {"all three closed", {.closed = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}}, IsEmpty()},
        {"standard error a broken pipe", {.errorToBrokenPipe = true}, IsEmpty()},
    };
    for (const auto& [description, streams, said] : cases) {
        SCOPED_TRACE(description);
        Process program = Start({}, nullptr, streams);
        const auto ending = EndedOnceTheChooserShows(program);
        if (!ending) {
            ADD_FAILURE() << "no window";
            continue;
        }
        EXPECT_EQ(ending->exitCode, 0);
        EXPECT_THAT(ending->output, said);
    }
}

// Modes do not keep the superuser out, so the superuser's program runs without the capabilities
// that pass over them.
Process StartWhereModesHoldBack(const char* program, const std::vector<std::string>& settings)
{
    if (geteuid() != 0)
        return Process({program}, settings);
    return Process({"setpriv", "--bounding-set=-dac_override,-dac_read_search", program}, settings);
}

// What a regular file holds; nothing is read of anything else, which could wait for ever.
std::string StoredIn(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        return {};
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// SQLite would wait for ever for a FIFO's writer, and take the others for a folder that cannot be
// written. None of them is opened by it, or changed. SQLite looks for a journal only beside a file
// that holds pages, as one that a run has left.
TEST_P(Desktop, SomethingButAReadableFileAtTheStoresPlaceIsNamedAndLeftAsItIs)
{
    const auto folder = m_dataHome.Path() / "solitaires";
    const auto file = folder / "registry.db";
    const auto journal = folder / "registry.db-journal";
    const auto notAFile = [](const std::filesystem::path& place) {
        return place.string() + " is not a regular file";
    };
    const auto runOnce = [&] {
        Process program({GetParam()}, Settings());
        const auto ending = EndedOnceTheChooserShows(program);
        ASSERT_TRUE(ending.has_value());
        ASSERT_EQ(ending->exitCode, 0);
    };
    const std::tuple<const char*, std::filesystem::path, std::function<void()>, std::string>
        cases[] = {
            {"a FIFO", file, [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, notAFile(file)},
            {"a folder", file, [&] { std::filesystem::create_directory(file); }, notAFile(file)},
            {"a file that cannot be read", file,
             [&] {
                 std::ofstream(file) << "stored";
                 std::filesystem::permissions(file, std::filesystem::perms::owner_write);
             },
             "cannot read " + file.string() + " (" + std::strerror(EACCES) + ")"},
            {"a FIFO at the journal", journal,
             [&] {
                 runOnce();
                 ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
             },
             notAFile(journal)},
            {"a folder at the journal", journal,
             [&] {
                 runOnce();
                 std::filesystem::create_directory(journal);
             },
             notAFile(journal)},
        };
    const std::string name = std::filesystem::path(GetParam()).filename().string() + ": ";
    for (const auto& [description, place, make, cause] : cases) {
        SCOPED_TRACE(description);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        make();
        const auto type = std::filesystem::symlink_status(place).type();
        const std::string stored = StoredIn(file);

        Process program = StartWhereModesHoldBack(GetParam(), Settings());
        const auto ending = EndedOnceTheChooserShows(program);
        if (!ending) {
            ADD_FAILURE() << "no window";
            continue;
        }
        EXPECT_EQ(ending->exitCode, 0);
        EXPECT_EQ(ending->output, name + cause +
                                      ", so no settings, games, best times or statistics will be "
                                      "kept this time\n");
        EXPECT_EQ(std::filesystem::symlink_status(place).type(), type);
        EXPECT_EQ(StoredIn(file), stored);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string entryName = entry.path().filename().string();
            EXPECT_TRUE(entry.path() == place || !(entryName.starts_with("registry.db.") ||
                                                   entryName.starts_with("registry.db-")))
                << entry.path();
        }
    }
}

// SQLite looks for a journal to play back at the start of each transaction, whenever that comes,
// beside the file where the user's links lead; a FIFO there would make it wait for ever.
TEST_P(Desktop, AFIFOAtTheJournalMidSessionIsNamedAndTheProgramEndsOnSIGTERM)
{
    const auto folder = m_dataHome.Path() / "solitaires";
    const auto file = folder / "registry.db";
    const auto elsewhere = m_dataHome.Path() / "elsewhere";
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"beside the file", file},
        {"behind a link that led nowhere at the start", elsewhere / "settings"},
    };
    const std::string name = std::filesystem::path(GetParam()).filename().string() + ": ";
    for (const auto& [description, real] : cases) {
        SCOPED_TRACE(description);
        for (const auto& place : {folder, elsewhere}) {
            std::filesystem::remove_all(place);
            std::filesystem::create_directories(place);
        }
        if (real != file)
            std::filesystem::create_symlink(real, file);
        const auto journal = real.string() + "-journal";

        Process program = Start();
        ASSERT_TRUE(Eventually([&] { return ChooserIsOpen(); }));
        ASSERT_TRUE(std::filesystem::is_regular_file(real));
        ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
        program.Signal(SIGTERM);
        const auto [exitCode, output] = program.Wait();
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(output, name + journal +
                              " is not a regular file, so no settings, games, best times or "
                              "statistics will be kept this time\n");
        EXPECT_EQ(std::filesystem::symlink_status(journal).type(),
                  std::filesystem::file_type::fifo);
    }
}

// The box is the handheld's, and only the desktop can say which program to start instead.
TEST_P(Desktop, TheOtherProgramsScreenIsRefusedWithTheOtherProgramsName)
{
    Process program = Start({OtherProgramsScreen()});
    const std::string said = program.ReadLine();
    EXPECT_EQ(said, IsHighRes()
                        ? "solitaires: the screen has 96 dpi, but this program takes only 192 "
                          "dpi; solitaires-lowres serves every other\n"
                        : "solitaires-lowres: the screen has 192 dpi, but this program takes "
                          "every dpi but 192; solitaires serves that one\n");
    ASSERT_TRUE(Eventually([&] { return RefusalIsShown(); }));
    m_display.Do({"mousemove", "240", "20", "key", "Return"});
    ExpectCleanEnd(program);
}

// The program that it names is started at once, while the box is still open.
TEST_P(Desktop, TheOtherProgramStartsWhileTheBoxThatRefusesItsScreenIsOpen)
{
    Process refused = Start({OtherProgramsScreen()});
    refused.ReadLine();
    ASSERT_TRUE(Eventually([&] { return RefusalIsShown(); }));

    Process other = Start({}, OtherProgram());
    EXPECT_TRUE(Eventually([&] { return ChooserIsOpen(); }));
    other.Signal(SIGTERM);
    ExpectCleanEnd(other);
    refused.Signal(SIGTERM);
    ExpectCleanEnd(refused);
}

INSTANTIATE_TEST_SUITE_P(Programs, Desktop, testing::Values(HIGH_RES_PROGRAM, LOW_RES_PROGRAM),
                         [](const auto& test) { return test.index == 0 ? "HighRes" : "LowRes"; });

} // namespace
