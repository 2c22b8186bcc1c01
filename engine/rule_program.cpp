/*
 * Turns bytecode into instructions whose jumps already hold their targets, so that running a
 * program needs no searching. Decode splits the bytes, JumpTarget finds where each jump leads in
 * the decoded code, and the constructor leaves out the marks and corrects the targets to match.
 * Targets without a match stay kUnmatched, which the interpreter rejects when it gets there.
 */
#include "engine/rule_program.h"

#include <algorithm>
#include <optional>

namespace {

using Code = std::vector<RuleProgram::Instruction>;

constexpr std::size_t kPushSize = 3;
constexpr int kForward = 1;
constexpr int kBackward = -1;

Code Decode(std::span<const BYTE> bytecode)
{
    Code code;
    std::size_t at = 0;
    // A zero in an opcode's place ends the program; as the value of a push it is passed over with
    // the rest of that instruction.
    while (at < bytecode.size() && bytecode[at] != 0) {
        const Opcode opcode{bytecode[at]};
        if (opcode == OP_PUSH) {
            // One that the program's end cuts short would run on past that end.
            const bool isWhole = at + kPushSize <= bytecode.size();
            code.push_back({opcode, isWhole ? bytecode[at + 1] : RuleProgram::kUnmatched});
            at += kPushSize;
        } else {
            code.push_back({opcode, 0});
            ++at;
        }
    }
    return code;
}

// The place after the `closer` that ends the nesting in which the instruction at `from` lies.
int AfterMatch(const Code& code, int from, int direction, Opcode opener, Opcode closer)
{
    // Starts at 1 because the search begins inside the nesting. Inner pairs raise and lower the
    // depth, so just the enclosing one brings it to 0.
    int depth = 1;
    for (int at = from + direction; at >= 0 && at < std::ssize(code); at += direction) {
        depth += (code[at].opcode == opener) - (code[at].opcode == closer);
        if (depth == 0)
            return at + 1;
    }
    return RuleProgram::kUnmatched;
}

int AfterThenPart(const Code& code, int from)
{
    int depth = 1;
    for (int at = from + 1; at < std::ssize(code); ++at) {
        depth += (code[at].opcode == OP_IF) - (code[at].opcode == OP_END_IF);
        // Stops after an OP_ELSE of the same level, so that a failed condition enters the other
        // part. With neither mark ahead, the jump goes to the program's end.
        if (depth == 0 || (depth == 1 && code[at].opcode == OP_ELSE))
            return at + 1;
    }
    return static_cast<int>(code.size());
}

// Outside a block this is the program's end.
int AfterBlock(const Code& code, int from)
{
    // Depth is not counted: another OP_BLOCK ahead of any OP_END_BLOCK also sends the jump to the
    // program's end.
    for (int at = from + 1; at < std::ssize(code) && code[at].opcode != OP_BLOCK; ++at) {
        if (code[at].opcode == OP_END_BLOCK)
            return at + 1;
    }
    return static_cast<int>(code.size());
}

// Nothing for an instruction that does not jump.
std::optional<int> JumpTarget(const Code& code, int at)
{
    switch (code[at].opcode) {
    case OP_END_LOOP:
        // Searching backward swaps the roles: another OP_END_LOOP opens a nesting and OP_LOOP
        // closes it. The target is the first instruction of the loop's body.
        return AfterMatch(code, at, kBackward, OP_END_LOOP, OP_LOOP);
    case OP_BREAK:
        return AfterMatch(code, at, kForward, OP_LOOP, OP_END_LOOP);
    case OP_ELSE:
        return AfterMatch(code, at, kForward, OP_IF, OP_END_IF);
    case OP_IF:
        return AfterThenPart(code, at);
    case OP_EXIT_BLOCK:
        return AfterBlock(code, at);
    default:
        return std::nullopt;
    }
}

// These are only there for the jumps to find.
bool IsMark(RuleProgram::Instruction instruction)
{
    const Opcode opcode = instruction.opcode;
    return opcode == OP_BLOCK || opcode == OP_END_BLOCK || opcode == OP_LOOP || opcode == OP_END_IF;
}

int PlaceWithoutMarks(const Code& code, int place)
{
    if (place == RuleProgram::kUnmatched)
        return place;
    // Each mark before the place moves it down by one. In OP_LOOP, OP_DUP, OP_BREAK, OP_END_LOOP
    // the loop's start goes from 1 to 0 and the break's target from 4 to 3.
    return place - static_cast<int>(std::count_if(code.begin(), code.begin() + place, IsMark));
}

} // namespace

RuleProgram::RuleProgram(std::span<const BYTE> bytecode)
{
    const Code code = Decode(bytecode);
    for (int at = 0; at < std::ssize(code); ++at) {
        // Targets are sought in the full code, since the marks they depend on are gone from
        // m_instructions.
        if (const std::optional<int> target = JumpTarget(code, at))
            m_instructions.push_back({code[at].opcode, PlaceWithoutMarks(code, *target)});
        else if (!IsMark(code[at]))
            m_instructions.push_back(code[at]);
    }
}
