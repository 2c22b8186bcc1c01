// The bytes of the game database, for the tool that packs it and the engine that reads it.
//
// A record is a SolRecordHeader, the game's name with its NUL, one byte per extra category, the
// rules text with its NUL, and then the tables in the order of the header's counts. A rule program
// is a 16-bit length and that many bytes; every other table is an array of its structure below.
#pragma once

#include "platform/types.h"

#include <bit>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "structures are stored as they are");

// Whether T can be stored byte for byte in exactly `size` bytes.
template <class T>
constexpr bool IsStoredIn(std::size_t size)
{
    return sizeof(T) == size && std::has_unique_object_representations_v<T>;
}

// The records of one block are one zlib stream. Block b is resource kDatabaseResource + b.
constexpr const WCHAR* kDatabaseType = u"SOLDB";
constexpr UINT kDatabaseResource = 3920;
constexpr int kRecordsPerBlock = 64;

// The size of every record, 16 bits each, in catalogue order.
constexpr const WCHAR* kRecordSizesType = u"SOLSIZE";
constexpr UINT kRecordSizesResource = 3915;

constexpr std::size_t kMaxNameLength = 31;
constexpr int kLayoutGrid = 160; // layout units across and down the field

// Suits and ranks count from 1. Suits 1 and 2 are one colour, 3 and 4 the other.
constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kFaceDownSuit = 6; // how a face-down card looks to a rule program
constexpr int kFaceDownRank = 15;

constexpr WORD kAnyPile = 0xFFFF;
constexpr WORD kNoPile = 0xFFFF;
constexpr WORD kNoEvent = 0; // never fires: every record binds a failing condition to it

enum Anchor : BYTE {
    ANCHOR_CARD_UNITS,   // from the left or top edge, in units of the card size
    ANCHOR_PROPORTIONAL, // the grid is stretched over the window
    ANCHOR_CENTER,       // from the middle, in units of the card size
    ANCHOR_FAR_EDGE,     // from the right or bottom edge, in units of the card size
};

enum Fan : BYTE { FAN_NONE, FAN_LEFT, FAN_RIGHT, FAN_UP, FAN_DOWN };

enum EmptyKind : BYTE {
    EMPTY_OPEN,       // an outline
    EMPTY_CLOSED,     // not shown; takes neither a drop nor a tap
    EMPTY_FOUNDATION, // shows its base rank and suit
    EMPTY_STOCK,      // shows its marker
};

enum ActionKind : BYTE {
    ACTION_MOVE_CARDS,
    ACTION_SET_PILE,
    ACTION_SET_CARDS,
    ACTION_DENY_MOVE,
    ACTION_ALLOW_MOVE,
    ACTION_FINISH,
    ACTION_RESET_COUNTER,
    ACTION_NONE = 255,
};

enum RangeMode : BYTE {
    RANGE_FROM_BOTTOM, // all but the lowest `offset` and the highest `count` cards
    RANGE_FROM_TOP,    // `count` cards under the highest `offset`
    RANGE_ABSOLUTE,    // `count` cards above the lowest `offset`
};

enum DestMode : BYTE {
    DEST_SAME_INDEX, // at the position that the cards had; so does every unnamed mode
    DEST_FROM_TOP,   // under the highest `destOffset` cards
    DEST_ABSOLUTE,   // above the lowest `destOffset` cards
};

enum Attribute : BYTE {
    // Of cards
    ATTR_FACE_UP = 0,
    ATTR_MOVABLE = 1,
    ATTR_EXPOSED = 7,
    // Of a pile
    ATTR_VISIBLE = 6,
    ATTR_CONDITIONS = 8,
    ATTR_REVERSE = 9,
    ATTR_DROP_PROGRAM = 10,
    ATTR_BASE = 11,
    ATTR_SHUFFLE = 12,
    ATTR_PICKUP_PROGRAM = 13,
};

enum EventKind : BYTE {
    EVENT_AUTO,        // tried after every move
    EVENT_AUTO_REPEAT, // likewise, and when it fires all are tried again
    EVENT_CLICK,       // fired only by a pile that names it
    EVENT_DEAL,        // tried once after the deal
};

// Every instruction is one byte, but for OP_PUSH, which its value and kPushMarker follow.
enum Opcode : BYTE {
    OP_PUSH = 1,
    OP_BLOCK,
    OP_END_BLOCK,
    OP_LOOP,
    OP_END_LOOP,
    OP_ADD,
    OP_SUB,
    OP_MUL,
    OP_DIV,
    OP_ABS,
    OP_DUP,
    OP_MOD2,
    OP_DROP,
    OP_ROLL_DOWN,
    OP_ROLL_UP,
    OP_SWAP,
    OP_STORE_PAIR,
    OP_STORE_RUN,
    OP_BREAK,
    OP_END_IF,
    OP_ELSE,
    OP_IF,
    OP_NEXT_CARD,
    OP_LOAD,
    OP_RANK,
    OP_REWIND,
    OP_EXIT_BLOCK,
    OP_SUIT,
    OP_SWITCH_LIST,
};
constexpr BYTE kPushMarker = 1;

struct SolRecordHeader {
    WORD gameId;
    WORD category;
    WORD skill;
    WORD timeClass;
    WORD largeCards;
    WORD numExtraCategories;
    WORD numCards;           // SolCardDef
    WORD numPiles;           // SolPileDef
    WORD numActions;         // SolAction
    WORD numPermissions;     // SolMovePermission
    WORD numPlacements;      // SolPlacement
    WORD numFlips;           // SolPilePos
    WORD numImmovables;      // SolPilePos
    WORD numExposed;         // SolPilePos
    WORD numEvents;          // EventKind
    WORD numEventActions;    // SolBinding
    WORD numPrograms;        // a length and its bytes
    WORD numConditions;      // SolCondition
    WORD numEventConditions; // SolBinding
    WORD numCounters;        // SolCounter
    WORD numEventCounters;   // SolBinding
};
static_assert(IsStoredIn<SolRecordHeader>(42));

struct SolCardDef {
    SHORT dealClass; // dealt only to a pile of the same class
    BYTE suit;
    BYTE rank;
};
static_assert(IsStoredIn<SolCardDef>(4));

struct SolPileDef {
    SHORT dealClass;
    SHORT x; // of the middle of the bottom card
    SHORT y;
    Anchor anchorX;
    Anchor anchorY;
    Fan fan;
    EmptyKind emptyKind;
    BYTE faceUpAtDeal;
    BYTE visible;
    WORD dealCount;
    WORD pickupProgram;
    WORD dropProgram;
    WORD clickEvent;
    WORD reserved;
    WORD emptyClickEvent;
    WORD afterDropEvent;
    BYTE noAutoExpose;
    BYTE conditionEnabled;
    BYTE depthKey;
    Anchor fanLimitAnchor;
    SHORT fanLimit; // 0 for none
    BYTE baseRank;  // 0 for none
    BYTE baseSuit;  // 0 for none

    // What the last two bytes hold in a pile that is no foundation.
    WORD markerValue() const { return static_cast<WORD>(baseRank | baseSuit << 8); }
};
static_assert(IsStoredIn<SolPileDef>(34));

struct SolAction {
    ActionKind kind;
    RangeMode rangeMode;
    WORD pile; // the counter, for ACTION_RESET_COUNTER
    WORD offset;
    WORD count;
    WORD pile2;
    DestMode destMode;
    Attribute attribute;
    WORD destOffset;
    WORD value;
};
static_assert(IsStoredIn<SolAction>(16));

struct SolMovePermission {
    WORD fromPile; // or kAnyPile
    WORD toPile;   // or kAnyPile

    bool operator==(const SolMovePermission&) const = default;
};
static_assert(IsStoredIn<SolMovePermission>(4));

// After the deal, the card is swapped into this place.
struct SolPlacement {
    WORD pile;
    WORD card;
    WORD position;
};
static_assert(IsStoredIn<SolPlacement>(6));

struct SolPilePos {
    WORD pile;
    WORD position; // 0 is the bottom card
};
static_assert(IsStoredIn<SolPilePos>(4));

// Gives an event one of its actions, one of its conditions or its counter.
struct SolBinding {
    WORD event;
    WORD index;
};
static_assert(IsStoredIn<SolBinding>(4));

struct SolCondition {
    WORD program;
    WORD pileA;
    WORD pileB; // or kNoPile
};
static_assert(IsStoredIn<SolCondition>(6));

struct SolCounter {
    SHORT value; // how often its event may still fire
    WORD event;  // run when the value has reached 0
};
static_assert(IsStoredIn<SolCounter>(4));
