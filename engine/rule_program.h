// The stack bytecode in which a game says what may be picked up and dropped, and when events fire.
#pragma once

#include "engine/record_format.h"

#include <span>
#include <vector>

struct RuleCard {
    int suit;
    int rank;
};

// Top card first. A program reads the place after the last card as suit 0, rank 0.
using RuleCardList = std::vector<RuleCard>;

// A program with its jumps worked out, since the move search runs it hundreds of times.
class RuleProgram {
public:
    static constexpr int kUnmatched = -1;

    struct Instruction {
        Opcode opcode;
        int operand; // the value pushed, or where a jump continues, or kUnmatched
    };

    explicit RuleProgram(std::span<const BYTE> bytecode);

    const std::vector<Instruction>& Instructions() const { return m_instructions; }

private:
    std::vector<Instruction> m_instructions;
};

// Whether the program holds, which it says by leaving 0 on top of its stack. A program that
// oversteps a limit of the interpreter or does not end does not hold. There need be no list B.
bool RunRuleProgram(const RuleCardList& listA, const RuleCardList* listB,
                    const RuleProgram& program);
