// One game in play: its definition, where its cards lie, and everything that its rules allow.
// Cards, piles, events and counters go by their index in the definition.
#pragma once

#include "appstate/app_state.h"
#include "engine/game_def.h"
#include "engine/game_state.h"
#include "engine/permissions.h"
#include "engine/undo_log.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

// A tap on pile `from`, or card `from` and the cards above it going to pile `to`.
struct SolMove {
    WORD from;
    WORD to;

    bool IsTap() const { return to == kNoPile; }
    bool operator==(const SolMove&) const = default;
};

// Is told of each action that changed something, as ExecuteAction left it.
using ActionObserver = std::function<void(const SolAction&)>;

inline void IgnoreAction(const SolAction&) {}

// A card with those above it, and the cards below it.
struct SplitPile {
    RuleCardList run;
    RuleCardList below;
};

enum class EventPhase { Play, Deal };

class CSolEngine {
public:
    explicit CSolEngine(CAppState& app) : m_app(app) {}
    CSolEngine(const CSolEngine&) = delete;
    CSolEngine& operator=(const CSolEngine&) = delete;

    // Refuses a malformed record and then keeps the definition it had. After a new definition, a
    // game has to be dealt or restored.
    bool LoadDefinition(std::span<const BYTE> record);

    // Number 0 is replaced by a random one. StartGame deals and then runs the deal's events.
    void StartGame(DWORD& number);
    void Deal(DWORD& number);
    void FreeState();

    const SolGameDef& Definition() const { return m_def; }
    const std::vector<SolCard>& Cards() const { return m_pCards; }
    const std::vector<SolPile>& Piles() const { return m_pPiles; }
    const std::vector<WORD>& CardsIn(WORD pile) const { return m_pileCards[pile]; } // bottom first
    const PermissionTable& Permissions() const { return m_pPermissions; }
    const std::vector<SolCounter>& Counters() const { return m_pCounters; }
    bool IsFinished() const { return m_bFinished; }

    // What the user may do. The moves below, the move search and the game field all ask these.
    bool CanTapPile(WORD pile) const;
    bool CanPickUp(WORD card) const;
    bool CanDropOn(WORD card, WORD pile) const;

    // The possible moves in a fixed order: taps, then top cards, then cards within fans.
    std::optional<SolMove> FindMove(WORD n) const;

    // A user's move is a TapPile or MoveRun that gives true, and then RunAutoMoves. Moving the run
    // itself is no action of the definition, so the observer is not told of it.
    bool TapPile(WORD pile, const ActionObserver& observer = IgnoreAction);
    bool MoveRun(WORD card, WORD pile, const ActionObserver& observer = IgnoreAction);
    bool RunAutoMoves(const ActionObserver& observer = IgnoreAction);

    // Takes back the last move with all that followed from it, if there is one.
    bool UndoMove();

    // Gives kSavedGameSlots when the game has no slot.
    static int FindSavedSlot(WORD gameId);
    // Tells whether the game could be stored.
    bool SaveState();
    // Leaves no game in play when it fails. The slot stays marked until RestoredGameStands, and a
    // slot still marked at the next restore is deleted.
    bool LoadState();
    // Once the restored game is shown and plays.
    void RestoredGameStands();

    // The game in play as the bytes of a slot. Bytes that are refused change nothing.
    std::vector<BYTE> Capture() const;
    bool Restore(std::span<const BYTE> bytes);

    // The cards as rule programs see them.
    RuleCardList GetPileCards(WORD pile) const;
    RuleCardList GetCardsFrom(WORD card) const;
    SplitPile SplitPileAt(WORD card) const;

    // The steps that events are made of. An entry logged while `moveStarted` is false begins a move
    // and sets it. A cursor starts at 0, and each call runs actions until one changes something.
    bool CheckEventConditions(WORD event) const;
    bool CheckEventCounter(WORD event) const;
    // The same, and counts down the event's counter, which it gives (numCounters for none).
    bool CheckEventCounter(WORD event, bool& moveStarted, WORD& counter, bool log);
    bool RunNextEventAction(WORD event, bool& moveStarted, std::size_t& cursor, SolAction& action,
                            bool log);
    bool RunCounterEvent(WORD counter, bool& moveStarted, std::size_t& cursor, SolAction& action);
    bool RunAutoEvents(EventPhase phase, bool log, bool& moveStarted);

    // Tells whether anything changed. The report is what undoing the action has to know.
    bool ExecuteAction(SolAction& action, WORD* report);
    void UpdateExposedFlags(bool log);
    void ApplyScoring(const SolUndoEntry& entry);
    // Tells whether it undid the first entry of a move. The log must not be empty.
    bool UndoStep(SolAction& inverse);

private:
    enum class Firing { Refused, ChangedNothing, Acted };

    void DealCards(DWORD number);
    void Place(const SolPlacement& placement);
    void SetDealtFlags();
    std::optional<WORD> CardAt(SolPilePos place) const;
    void NoteOrderOf(WORD pile);

    RuleCardList ListCards(std::span<const WORD> cards) const;
    bool IsTopCard(const SolCard& card) const;
    bool IsOpenTo(WORD pile, BYTE SolCard::*topCardFlag) const;
    WORD TapEvent(WORD pile) const;
    bool Takes(SolMovePermission route, const RuleCardList& run,
               const RuleCardList& targetCards) const;
    std::vector<WORD> CardsInSearchOrder() const;

    bool MoveCardRange(SolAction& action, WORD* report);
    bool SetCardAttribute(const SolAction& action);
    bool SetPileAttribute(SolAction& action, WORD* report);
    bool ShufflePile(SolAction& action, WORD* report);

    bool ConditionHolds(const SolCondition& condition) const;
    WORD CounterOf(WORD event) const;
    Firing RunEvent(WORD event, bool& moveStarted, WORD& counter, bool log,
                    const ActionObserver& observer);
    Firing FireEvent(WORD event, bool& moveStarted, const ActionObserver& observer);
    bool ScanEvents(EventPhase phase, const std::function<Firing(WORD event)>& fire);

    void Log(SolUndoEntry entry, bool& moveStarted);
    SolAction Revert(const SolUndoEntry& entry);
    SolAction RevertAction(const SolAction& action, WORD reported);
    SolAction InverseOfMove(const SolAction& move, WORD reported) const;

    CAppState& m_app;
    std::unique_ptr<SolUndoLog> m_pUndoLog; // null while no game is in play
    std::vector<SolCard> m_pCards;
    std::vector<SolPile> m_pPiles;
    PermissionTable m_pPermissions;
    std::vector<SolCounter> m_pCounters;
    LONG m_nScore = 0;
    bool m_bFinished = false;
    SolGameDef m_def;

    // Each pile's cards. Actions rearrange these, which can neither lose nor double a card, and
    // NoteOrderOf carries the result into the card and pile records.
    std::vector<std::vector<WORD>> m_pileCards;
};
