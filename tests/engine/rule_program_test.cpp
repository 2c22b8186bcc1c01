/*
 * Runs small rule programs on two fixed card lists and checks whether they hold, which means
 * ending with zero on top of the stack. Programs come as mnemonics that are assembled first or,
 * for malformed code, as raw bytes. To look at more than the top value, a test appends the code
 * from CheckFor, which compares the stack from the top down.
 */
#include "engine/rule_program.h"
#include "tests/support/play/small_game.h"

#include <gtest/gtest.h>

namespace {

// Each card is a suit followed by a rank.
const RuleCardList kListA{{2, 7}, {3, 11}};
const RuleCardList kListB{{4, 1}};

bool Holds(const gamedb::Bytes& bytecode, const RuleCardList* listB = &kListB)
{
    return RunRuleProgram(kListA, listB, RuleProgram(bytecode));
}

bool Holds(const std::string& mnemonics, const RuleCardList* listB = &kListB)
{
    return Holds(AssembleProgram(mnemonics), listB);
}

// Holds when the stack has these values on top, the last one uppermost.
std::string CheckFor(const std::vector<int>& values)
{
    std::string check = " BLOCK END_BLOCK";
    // IF takes its first branch on zero. A matching value leaves zero and the check goes on; a
    // wrong one leads to PUSH 1 and an exit, so the program does not hold. Negative values are
    // added because PUSH takes an unsigned byte: -11 + 11 = 0.
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        check += " PUSH " + std::to_string(std::abs(*value)) + (*value < 0 ? " ADD" : " SUB") +
                 " IF ELSE PUSH 1 EXIT_BLOCK END_IF";
    }
    return check + " PUSH 0";
}

TEST(RulePrograms, LeaveWhatTheirInstructionsCompute)
{
    // Values have 16 bits: 128 * 128 * 2 wraps to -32768, ABS leaves that as it is, and dividing
    // by 255 gives -128. Reading past the last card gives 0.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"PUSH 9 PUSH 2 PUSH 5 SUB PUSH 4 MUL PUSH 1 ADD", {9, -11}},
        {"PUSH 0 PUSH 7 SUB DUP PUSH 2 DIV SWAP DUP MOD2 SWAP ABS", {-3, -1, 7}},
        {"PUSH 128 PUSH 128 MUL PUSH 2 MUL ABS PUSH 255 DIV", {-128}},
        {"PUSH 5 ADD SUB MUL DIV SWAP", {5}},
        {"PUSH 1 PUSH 2 PUSH 3 ROLL_DOWN", {3, 1, 2}},
        {"PUSH 1 PUSH 2 PUSH 3 ROLL_UP DROP", {2, 3}},
        {"PUSH 4 PUSH 5 PUSH 1 STORE_PAIR PUSH 6 PUSH 1 LOAD PUSH 0 LOAD", {4, 5, 6, 4, 5}},
        {"PUSH 9 PUSH 0 PUSH 4 PUSH 5 PUSH 0 PUSH 0 STORE_RUN PUSH 8 PUSH 0 LOAD", {8, 0, 4, 5, 0}},
        {"PUSH 4 PUSH 0 STORE_RUN PUSH 0 LOAD", {4}},
        {"SUIT NEXT_CARD RANK NEXT_CARD SUIT RANK REWIND RANK", {2, 11, 0, 0, 7}},
        {"NEXT_CARD SWITCH_LIST SUIT SWITCH_LIST SUIT", {4, 3}},
        {"PUSH 1 IF PUSH 0 IF PUSH 2 ELSE PUSH 3 END_IF ELSE PUSH 4 END_IF", {4}},
        {"PUSH 0 IF PUSH 2 ELSE PUSH 0 IF PUSH 3 END_IF PUSH 4 END_IF", {2}},
        {"BLOCK PUSH 1 EXIT_BLOCK PUSH 3 END_BLOCK PUSH 2", {1, 2}},
        // The values 4 and 5 are also the opcodes that a jump looks for.
        {"LOOP SUIT IF BREAK END_IF LOOP PUSH 4 BREAK PUSH 5 END_LOOP NEXT_CARD END_LOOP", {4, 4}},
    };
    for (auto [program, stack] : cases) {
        EXPECT_TRUE(Holds(program + CheckFor(stack))) << program;
        // Spoiling the deepest value, which is compared last, proves that the check reaches that
        // far.
        ++stack.front();
        EXPECT_FALSE(Holds(program + CheckFor(stack))) << program;
    }
}

TEST(RulePrograms, MayEndEarlyAndStepOverUnknownBytes)
{
    EXPECT_TRUE(Holds("PUSH 0 EXIT_BLOCK BLOCK END_BLOCK PUSH 1"));
    // SUIT DUP SUB leaves 0. The IF then finds 2 and no END_IF, so the program ends before the
    // last SUIT.
    EXPECT_TRUE(Holds(gamedb::Bytes{OP_SUIT, OP_DUP, OP_SUB, OP_SUIT, OP_IF, OP_SUIT}));
    EXPECT_TRUE(Holds(gamedb::Bytes{OP_SUIT, OP_DUP, 30, 255, OP_SUB, 0, OP_SUIT}));
}

// Each would hold if the interpreter carried on.
TEST(RulePrograms, DoNotHoldWhenTheyOverstepALimitOrNeverEnd)
{
    // Leaves 0, 250, 249 and so on down to 0, which is 252 values. They fit on the stack once, but
    // not twice, and are too long a run to store.
    const std::string fill = "PUSH 0 PUSH 250 LOOP DUP PUSH 1 SUB DUP IF BREAK END_IF END_LOOP ";
    ASSERT_TRUE(Holds(fill));
    for (const std::string& program : std::vector<std::string>{
             "ABS", "DUP", "MOD2", "DROP", "ROLL_DOWN", "ROLL_UP", "IF END_IF", "LOAD",
             "PUSH 1 PUSH 0 DIV", "PUSH 2 LOAD", "PUSH 0 PUSH 1 SUB LOAD",
             "PUSH 1 PUSH 0 STORE_PAIR", "PUSH 0 STORE_RUN", "PUSH 1 PUSH 0 PUSH 0 STORE_RUN",
             fill + "PUSH 0 STORE_RUN", fill + fill, "NEXT_CARD NEXT_CARD NEXT_CARD",
             "LOOP END_LOOP"})
        EXPECT_FALSE(Holds(program + " PUSH 0")) << program;

    // Unlike an unmatched IF or EXIT_BLOCK, these fail although zero is on top.
    for (const BYTE unmatched : {OP_BREAK, OP_ELSE, OP_END_LOOP})
        EXPECT_FALSE(Holds(gamedb::Bytes{OP_PUSH, 0, kPushMarker, unmatched})) << +unmatched;
    for (const gamedb::Bytes& cutShort : {gamedb::Bytes{OP_PUSH}, gamedb::Bytes{OP_PUSH, 0}})
        EXPECT_FALSE(Holds(cutShort)) << cutShort.size();
    EXPECT_FALSE(Holds("PUSH 0 DROP"));
    EXPECT_FALSE(Holds("SWITCH_LIST SUIT PUSH 0", nullptr));
}

} // namespace
