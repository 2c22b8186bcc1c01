// A function on a stack of its own, which takes turns with its caller on the same thread.
#pragma once

#include <ucontext.h>

#include <exception>
#include <functional>
#include <memory>

class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    // Runs the body until it yields or ends, and throws what it threw.
    void Resume();
    void Yield();

    bool IsFinished() const { return m_finished; }
    static Fiber* Executing() { return s_executing; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stackSize = 0;
    };

    static void Enter();
    static void Switch(Side& from, Side& to, bool forGood = false);

    static inline Fiber* s_executing = nullptr;

    std::function<void()> m_body;
    std::unique_ptr<char[]> m_stack;
    Side m_own;
    Side m_caller;
    std::exception_ptr m_failure;
    bool m_finished = false;
};
