// Times what a player waits for, on the whole program at 480 x 640 on the headless host. The
// column `frames` is each time as a multiple of FrameCopy's in the same run.
#include "appstate/registry_key.h"
#include "resources/resource.h"
#include "shell/main_wnd.h"
#include "shell/startup.h"
#include "tests/support/play/engine_play.h"
#include "tests/support/play/field_player.h"
#include "tests/support/scaled_device.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

namespace input = platform::input;

// The program with Crossroads, its largest game, played halfway.
class MidGame {
public:
    // The members are ready before this body runs, so m_device exists when the program starts.
    MidGame()
    {
        // The temporary key is closed at the end of this statement, before InitInstance runs.
        RegistryKey::OpenOrCreate(u"prefs").Write(u"curSolId", REG_DWORD, kCrossroads);
        InitInstance(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
        StartLine(Engine(), m_line, Half());
        // StartLine is given only the engine, so the field's views and images are rebuilt before
        // the first drawing.
        Field().BuildPileViews();
        Field().BuildCardImages();
        Field().Redraw();
    }

    // The body runs before the members are destroyed, so the program ends while m_device still
    // exists.
    ~MidGame() { ExitInstance(); }

    static CSolEngine& Engine() { return *g_pMainWnd->GetEngine(); }
    static CGameField& Field() { return *g_pMainWnd->GetGameField(); }
    const LineMove& NextMove() const { return m_line.moves[Half()]; }

    // Lifts the longest run that can be picked up, and gives the stylus's place.
    POINT BeginDrag()
    {
        CardPlace longest;
        int mostCards = 0;
        for (WORD card = 0; card < Engine().Cards().size(); ++card) {
            const SolCard& record = Engine().Cards()[card];
            // The run goes from this card to the end of its pile: position 2 in a pile of 7 gives
            // 5 cards.
            const int cards = Engine().Piles()[record.pile].cardCount - record.position;
            // Only a strictly longer run replaces the last one, so the first of equals stays.
            // CanPickUp is asked last, for the few cards that pass the other tests.
            if (cards > mostCards && Field().Metrics().piles[record.pile].fan != FAN_NONE &&
                Engine().CanPickUp(card)) {
                longest = {record.pile, static_cast<WORD>(record.position)};
                mostCards = cards;
            }
        }
        m_user.Settle();
        const POINT press = FieldPlayer(m_user, Field()).PointOn(longest);
        const POINT lifted{press.x, press.y - 20};
        m_user.Send(input::StylusDown{press});
        MoveStylus(lifted);
        // Without this check, DragStep could time stylus moves that drag nothing.
        if (!Field().IsDragging())
            throw std::logic_error("no run was lifted");
        return lifted;
    }

    // Without the User, whose change of stacks would be timed too.
    void MoveStylus(POINT point)
    {
        m_device.Host().Queue(input::StylusMove{point});
        // PeekMessageW returns once the queue is empty, where GetMessageW would wait for more.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }

private:
    std::size_t Half() const { return m_line.moves.size() / 2; }

    const WinningLine& m_line = WinningLines()[kCrossroads];
    ScaledDevice m_device;
    User m_user{m_device};
};

void FrameCopy(benchmark::State& state)
{
    // 257,280 pixels of four bytes, so each pass copies 1,029,120 bytes.
    const std::vector<std::uint32_t> source(480 * 536, 1);
    std::vector<std::uint32_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof source[0]);
        // These two calls keep the compiler from dropping a copy whose result nobody reads.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void Redraw(benchmark::State& state)
{
    const MidGame game;
    for (auto _ : state)
        game.Field().Redraw();
}

void DragStep(benchmark::State& state)
{
    MidGame game;
    const POINT start = game.BeginDrag();
    int step = 0;
    // The offsets run 1, 2 and so on to 63, then 0 again, so each step changes the stylus's place
    // yet stays within 64 pixels of the start.
    for (auto _ : state)
        game.MoveStylus({start.x, start.y + ++step % 64});
}

void FindMove(benchmark::State& state)
{
    constexpr WORD kBeyondTheLast = 0xFFFF;
    const MidGame game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.Engine().FindMove(kBeyondTheLast));
}

void Undo(benchmark::State& state)
{
    const MidGame game;
    for (auto _ : state) {
        // The clock stands still while the move is made, so only the undo is timed. As each undo
        // takes the move back, the same move fits again in the next pass.
        state.PauseTiming();
        MakeMove(game.Engine(), game.NextMove());
        state.ResumeTiming();
        g_pMainWnd->SendMessageW(WM_COMMAND, IDM_UNDO, 0);
    }
}

// FrameCopy is registered first because benchmarks run in this order and the others need its time.
// If a filter leaves it out, m_frameTime stays 0 and the column is missing.
BENCHMARK(FrameCopy);
BENCHMARK(Redraw);
BENCHMARK(DragStep);
BENCHMARK(FindMove);
BENCHMARK(Undo);

// Adds the multiple to whichever form of report was asked for.
class RelativeReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override
    {
        return m_display->ReportContext(context);
    }
    void Finalize() override { m_display->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> relative = runs;
        for (Run& run : relative) {
            if (run.benchmark_name() == "FrameCopy")
                m_frameTime = run.GetAdjustedRealTime();
            // Aggregates that are percentages are no times and get no multiple. A run of 3 ms
            // against a copy of 0.5 ms gives 6.
            if (m_frameTime > 0 && run.aggregate_unit == benchmark::kTime)
                run.counters["frames"] = run.GetAdjustedRealTime() / m_frameTime;
        }
        m_display->ReportRuns(relative);
    }

private:
    benchmark::BenchmarkReporter* m_display = benchmark::CreateDefaultDisplayReporter();
    double m_frameTime = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // Made after Initialize, because the default display reporter depends on the format flag
    // parsed there.
    RelativeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
