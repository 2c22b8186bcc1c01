// Events: actions that run when their conditions hold and their counter is not used up.
#include "engine/sol_engine.h"

#include <algorithm>

namespace {

// Events that take back what others did, or actions that always count as a change, would have the
// passes repeat for ever. No game needs nearly as many after one move.
constexpr int kMaxPasses = 10'000;

// Click events are never scanned. The others match if both comparisons agree: deal events in the
// deal phase only, the remaining kinds outside it only.
bool IsScannedIn(EventPhase phase, EventKind kind)
{
    return kind != EVENT_CLICK && (kind == EVENT_DEAL) == (phase == EventPhase::Deal);
}

} // namespace

bool CSolEngine::ConditionHolds(const SolCondition& condition) const
{
    // Switching off the conditions of pile A makes the condition fail, not pass, and so blocks its
    // events. The flag of pile B is not consulted.
    if (!m_pPiles[condition.pileA].conditionEnabled)
        return false;
    const bool hasListB = condition.pileB != kNoPile;
    const RuleCardList listB = hasListB ? GetPileCards(condition.pileB) : RuleCardList{};
    return RunRuleProgram(GetPileCards(condition.pileA), hasListB ? &listB : nullptr,
                          m_def.programs[condition.program]);
}

bool CSolEngine::CheckEventConditions(WORD event) const
{
    // An event without conditions passes, and the first condition that fails ends the search.
    return std::ranges::all_of(m_def.eventConditions, [&](SolBinding binding) {
        return binding.event != event || ConditionHolds(m_def.conditions[binding.index]);
    });
}

// Gives numCounters for an event that has none.
WORD CSolEngine::CounterOf(WORD event) const
{
    const auto binding = std::ranges::find(m_def.eventCounters, event, &SolBinding::event);
    return binding != m_def.eventCounters.end() ? binding->index : m_def.numCounters();
}

bool CSolEngine::CheckEventCounter(WORD event) const
{
    const WORD counter = CounterOf(event);
    return counter == m_def.numCounters() || m_pCounters[counter].value != 0;
}

// Uses up one count as well as testing. The count is spent before any action runs, and stays spent
// if none of them changes anything. The zero test comes first, so the value cannot drop below 0.
bool CSolEngine::CheckEventCounter(WORD event, bool& moveStarted, WORD& counter, bool log)
{
    counter = CounterOf(event);
    if (!CheckEventCounter(event))
        return false;
    if (counter != m_def.numCounters()) {
        --m_pCounters[counter].value;
        if (log)
            Log({.kind = UNDO_COUNTER, .index = counter}, moveStarted);
    }
    return true;
}

// Runs the event's actions up to the next one that changes something. The caller starts the cursor
// at 0 and passes it back unchanged. With bindings for events 3, 5 and 3, event 3 can stop at the
// first and third, and then gets false.
bool CSolEngine::RunNextEventAction(WORD event, bool& moveStarted, std::size_t& cursor,
                                    SolAction& action, bool log)
{
    while (cursor < m_def.eventActions.size()) {
        const SolBinding binding = m_def.eventActions[cursor++];
        if (binding.event != event)
            continue;
        // A copy, since ExecuteAction may write into it.
        action = m_def.actions[binding.index];
        WORD report = 0;
        // An action without effect is passed over and leaves no entry in the undo log.
        if (!ExecuteAction(action, &report))
            continue;
        if (log) {
            Log({.kind = UNDO_ACTION, .index = binding.index, .a = static_cast<SHORT>(report)},
                moveStarted);
        }
        return true;
    }
    return false;
}

bool CSolEngine::RunCounterEvent(WORD counter, bool& moveStarted, std::size_t& cursor,
                                 SolAction& action)
{
    if (counter >= m_def.numCounters())
        return false;
    // Read again at each step, so an action that resets this counter also ends the event's
    // remaining actions. The event's own conditions and counter are not examined.
    const auto [value, event] = m_pCounters[counter];
    return value == 0 && event != kNoEvent &&
           RunNextEventAction(event, moveStarted, cursor, action, true);
}

CSolEngine::Firing CSolEngine::RunEvent(WORD event, bool& moveStarted, WORD& counter, bool log,
                                        const ActionObserver& observer)
{
    // The conditions are tested first, so an event that they refuse does not spend its counter.
    if (!CheckEventConditions(event) || !CheckEventCounter(event, moveStarted, counter, log))
        return Firing::Refused;

    // Differs from Refused in that the counter has been spent, and in that ScanEvents still notes
    // a repeating event.
    Firing result = Firing::ChangedNothing;
    SolAction action{};
    for (std::size_t cursor = 0; RunNextEventAction(event, moveStarted, cursor, action, log);) {
        observer(action);
        result = Firing::Acted;
    }
    return result;
}

// As part of a user's move: logged, and followed by the event of a counter that it uses up.
CSolEngine::Firing CSolEngine::FireEvent(WORD event, bool& moveStarted,
                                         const ActionObserver& observer)
{
    WORD counter = 0;
    Firing result = RunEvent(event, moveStarted, counter, true, observer);
    // Without this return, an event refused because its counter stands at 0 would set off that
    // counter's event at every attempt.
    if (result == Firing::Refused)
        return result;

    SolAction action{};
    for (std::size_t cursor = 0; RunCounterEvent(counter, moveStarted, cursor, action);) {
        observer(action);
        result = Firing::Acted;
    }
    return result;
}

// Passes over the events in ascending order, leaving to the callback how one is fired. The result
// tells whether any pass changed the game.
bool CSolEngine::ScanEvents(EventPhase phase, const std::function<Firing(WORD event)>& fire)
{
    bool anyPassActed = false;
    bool again = true;
    for (int pass = 0; again && pass < kMaxPasses; ++pass) {
        bool acted = false;
        bool repeat = false;
        for (WORD event = kNoEvent + 1; event < m_def.numEvents(); ++event) {
            const EventKind kind = m_def.eventKinds[event];
            const Firing firing = IsScannedIn(phase, kind) ? fire(event) : Firing::Refused;
            if (firing == Firing::Refused)
                continue;
            acted |= firing == Firing::Acted;
            // Set even if the repeating event changed nothing. Another pass then follows if any
            // event in this one acted, while a pass in which only non-repeating events ran is the
            // last.
            repeat |= kind == EVENT_AUTO_REPEAT;
            // Once the game is finished, the later events of the pass are not tried.
            if (m_bFinished)
                break;
        }
        anyPassActed |= acted;
        again = repeat && acted && !m_bFinished;
    }
    return anyPassActed;
}

bool CSolEngine::RunAutoEvents(EventPhase phase, bool log, bool& moveStarted)
{
    return ScanEvents(phase, [&](WORD event) {
        // Filled by RunEvent but not used afterwards: unlike FireEvent, a scan does not run the
        // event of a counter that reaches 0.
        WORD counter = 0;
        return RunEvent(event, moveStarted, counter, log, IgnoreAction);
    });
}
