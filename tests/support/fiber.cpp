/*
 * Runs a function on a heap-allocated stack and passes control back and forth with the ucontext
 * calls. Resume switches to that stack; Yield, or the end of the body, switches back into Resume,
 * which then rethrows what the body threw.
 */
#include "tests/support/fiber.h"

#include <sanitizer/common_interface_defs.h>

#include <utility>

namespace {

constexpr std::size_t kStackSize = 4 << 20;

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitizerTracksStacks = true;
#else
constexpr bool kSanitizerTracksStacks = false;
#endif

} // namespace

Fiber::Fiber(std::function<void()> body)
    : m_body(std::move(body)), m_stack(std::make_unique_for_overwrite<char[]>(kStackSize))
{
    m_own.stack = m_stack.get();
    m_own.stackSize = kStackSize;
    getcontext(&m_own.context);
    m_own.context.uc_stack = {.ss_sp = m_stack.get(), .ss_size = kStackSize};
    makecontext(&m_own.context, Enter, 0);
}

void Fiber::Resume()
{
    // A fiber may resume another, so the outer one is remembered and put back afterwards.
    Fiber* const outer = std::exchange(s_executing, this);
    Switch(m_caller, m_own);
    s_executing = outer;
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void Fiber::Yield()
{
    Switch(m_own, m_caller);
}

void Fiber::Enter()
{
    // makecontext passes only int arguments, so the fiber is found through s_executing, which
    // Resume sets before it switches.
    Fiber& self = *s_executing;
    if constexpr (kSanitizerTracksStacks)
        __sanitizer_finish_switch_fiber(nullptr, &self.m_caller.stack, &self.m_caller.stackSize);
    try {
        self.m_body();
    } catch (...) {
        self.m_failure = std::current_exception();
    }
    self.m_finished = true;
    // Must not return, as the context has no successor.
    Switch(self.m_own, self.m_caller, true);
}

// Not swapcontext: the address sanitizer's stand-in for it warns and forgets the stack's state.
void Fiber::Switch(Side& from, Side& to, bool forGood)
{
    void* savedFrames = nullptr;
    // getcontext returns a second time when this side is resumed. The flag is then true and the
    // code falls through; volatile keeps it in memory, out of the restored registers.
    volatile bool isBack = false;
    if constexpr (kSanitizerTracksStacks)
        __sanitizer_start_switch_fiber(forGood ? nullptr : &savedFrames, to.stack, to.stackSize);
    getcontext(&from.context);
    if (!isBack) {
        isBack = true;
        setcontext(&to.context);
    }
    if constexpr (kSanitizerTracksStacks)
        __sanitizer_finish_switch_fiber(savedFrames, &to.stack, &to.stackSize);
}
