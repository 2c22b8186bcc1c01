// Runs rule programs. A run allocates nothing.
#include "engine/rule_program.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kStackSize = 500;
constexpr int kVariableCount = 2;
constexpr int kVariableSize = 200;
constexpr int kMaxLoopPasses = 100'000;

// Ends a run from any depth. RunRuleProgram catches it, so callers just see a rule that does not
// hold.
struct LimitOverstepped {};

void Require(bool withinLimits)
{
    if (!withinLimits)
        throw LimitOverstepped{};
}

// A stack of fixed capacity. The array is not initialised, so only the first m_count values may be
// read.
template <int Capacity>
class Values {
public:
    int Count() const { return m_count; }
    std::span<SHORT> All() { return std::span(m_values).first(m_count); }
    void Clear() { m_count = 0; }

    // Depth 0 is the top.
    SHORT& Top(int depth = 0)
    {
        Require(depth < m_count);
        return m_values[m_count - 1 - depth];
    }

    void Push(int value)
    {
        Require(m_count < Capacity);
        // Results are cut to 16 bits: 200 * 200 is kept as -25536.
        m_values[m_count++] = static_cast<SHORT>(value);
    }

    SHORT Pop()
    {
        Require(m_count > 0);
        return m_values[--m_count];
    }

private:
    std::array<SHORT, Capacity> m_values;
    int m_count = 0;
};

using RuleStack = Values<kStackSize>;
using Variable = Values<kVariableSize>;

template <class Operation>
void CombineTopTwo(RuleStack& stack, Operation operation)
{
    // With fewer than two values the operation is skipped and the run goes on; swapping behaves
    // likewise.
    if (stack.Count() < 2)
        return;
    // The top is the right-hand operand: pushing 9, then 4, and subtracting leaves 5.
    const SHORT top = stack.Pop();
    stack.Push(operation(stack.Pop(), top));
}

void RuleStackAdd(RuleStack& stack)
{
    CombineTopTwo(stack, std::plus());
}

void RuleStackSub(RuleStack& stack)
{
    CombineTopTwo(stack, std::minus());
}

void RuleStackMul(RuleStack& stack)
{
    CombineTopTwo(stack, std::multiplies());
}

void RuleStackDiv(RuleStack& stack)
{
    CombineTopTwo(stack, [](int dividend, int divisor) {
        Require(divisor != 0);
        return dividend / divisor;
    });
}

void RuleStackSwap(RuleStack& stack)
{
    if (stack.Count() >= 2)
        std::swap(stack.Top(), stack.Top(1));
}

// Moves the top value to the bottom: 1 2 3, with 3 on top, becomes 3 1 2. On an empty stack Top
// ends the run before front() is reached.
void RuleStackRollDown(RuleStack& stack)
{
    const SHORT top = stack.Top();
    const auto values = stack.All();
    std::shift_right(values.begin(), values.end(), 1);
    values.front() = top;
}

// The reverse of rolling down: 1 2 3 becomes 2 3 1.
void RuleStackRollUp(RuleStack& stack)
{
    Require(stack.Count() > 0);
    const auto values = stack.All();
    const SHORT bottom = values.front();
    std::shift_left(values.begin(), values.end(), 1);
    values.back() = bottom;
}

struct ListCursor {
    const RuleCardList* list;
    std::size_t index = 0;

    // Past the last card, and in an empty list, this gives a default card instead of reading
    // outside the list.
    RuleCard Card() const { return index < list->size() ? (*list)[index] : RuleCard{}; }
};

class Interpreter {
public:
    Interpreter(const RuleCardList& listA, const RuleCardList* listB)
        : m_selected{&listA}, m_other{listB}
    {
    }

    bool Holds(std::span<const RuleProgram::Instruction> code)
    {
        // m_next already points to the following instruction when Execute runs, so a jump can
        // simply overwrite it. A target equal to the code's size ends the loop.
        while (m_next < code.size())
            Execute(code[m_next++]);
        // Zero means true. A program that leaves the stack empty does not hold, since Top then
        // ends the run.
        return m_stack.Top() == 0;
    }

private:
    void Execute(RuleProgram::Instruction instruction);

    void JumpTo(int place)
    {
        // An unmatched jump fails only when it is taken, so a program that never reaches it still
        // works.
        Require(place != RuleProgram::kUnmatched);
        m_next = place;
    }

    Variable& PopVariable()
    {
        const SHORT number = m_stack.Pop();
        Require(number >= 0 && number < kVariableCount);
        return m_variables[number];
    }

    // Copies from the top down and leaves the stack as it is. Load pushes the last value stored
    // first, so the values return in their old order.
    void Store(Variable& variable, int count)
    {
        variable.Clear();
        for (int depth = 0; depth < count; ++depth)
            variable.Push(m_stack.Top(depth));
    }

    // Stores a run enclosed by zeros, both zeros included: 0 4 3 0 stores four values. Without a 0
    // on top the variable keeps its contents; without a second 0 the run ends.
    void StoreRun(Variable& variable)
    {
        if (m_stack.Top() != 0)
            return;
        int depth = 1;
        while (m_stack.Top(depth) != 0)
            ++depth;
        Store(variable, depth + 1);
    }

    void Load(Variable& variable)
    {
        for (int depth = 0; depth < variable.Count(); ++depth)
            m_stack.Push(variable.Top(depth));
    }

    RuleStack m_stack;
    std::array<Variable, kVariableCount> m_variables;
    ListCursor m_selected;
    ListCursor m_other;
    std::size_t m_next = 0;
    int m_loopPasses = 0;
};

void Interpreter::Execute(RuleProgram::Instruction instruction)
{
    switch (instruction.opcode) {
    case OP_PUSH:
        Require(instruction.operand != RuleProgram::kUnmatched);
        return m_stack.Push(instruction.operand);
    case OP_DUP:
        return m_stack.Push(m_stack.Top());
    case OP_DROP:
        m_stack.Pop();
        return;
    case OP_SWAP:
        return RuleStackSwap(m_stack);
    case OP_ROLL_DOWN:
        return RuleStackRollDown(m_stack);
    case OP_ROLL_UP:
        return RuleStackRollUp(m_stack);

    case OP_ADD:
        return RuleStackAdd(m_stack);
    case OP_SUB:
        return RuleStackSub(m_stack);
    case OP_MUL:
        return RuleStackMul(m_stack);
    case OP_DIV:
        return RuleStackDiv(m_stack);
    case OP_ABS:
        return m_stack.Push(std::abs(m_stack.Pop()));
    case OP_MOD2:
        // The remainder keeps the sign, so -3 gives -1.
        return m_stack.Push(m_stack.Pop() % 2);

    case OP_STORE_PAIR:
        return Store(PopVariable(), 2);
    case OP_STORE_RUN:
        return StoreRun(PopVariable());
    case OP_LOAD:
        return Load(PopVariable());

    case OP_IF:
        // As zero means true, any other value skips the part that follows.
        if (m_stack.Pop() != 0)
            JumpTo(instruction.operand);
        return;
    case OP_END_LOOP:
        // Counts the passes of all loops in the run together, so that nested loops cannot multiply
        // the limit.
        Require(++m_loopPasses <= kMaxLoopPasses);
        [[fallthrough]];
    case OP_ELSE:
    case OP_BREAK:
    case OP_EXIT_BLOCK:
        return JumpTo(instruction.operand);

    case OP_SUIT:
        return m_stack.Push(m_selected.Card().suit);
    case OP_RANK:
        return m_stack.Push(m_selected.Card().rank);
    case OP_NEXT_CARD:
        // The index may stop one place after the last card, where Card gives the default card. In
        // a list of three, the third step passes and the fourth ends the run.
        return Require(++m_selected.index <= m_selected.list->size());
    case OP_REWIND:
        m_selected.index = 0;
        return;
    case OP_SWITCH_LIST:
        Require(m_other.list != nullptr);
        // Swaps whole cursors, so each list keeps its own place for when it is selected again.
        return std::swap(m_selected, m_other);

    default:
        return;
    }
}

} // namespace

bool RunRuleProgram(const RuleCardList& listA, const RuleCardList* listB,
                    const RuleProgram& program)
{
    try {
        return Interpreter(listA, listB).Holds(program.Instructions());
    } catch (const LimitOverstepped&) {
        return false;
    }
}
