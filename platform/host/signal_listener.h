// Takes signals on a thread of its own, where a handler may do anything that is thread-safe.
#pragma once

#include <csignal>
#include <functional>
#include <initializer_list>
#include <thread>

namespace platform {

// Must be made before any other thread, which inherits the blocking of these signals from it. They
// stay blocked afterwards, so that one more cannot cut the process's ending short.
class SignalListener {
public:
    explicit SignalListener(std::initializer_list<int> signals);
    ~SignalListener();

    // Signals that came before are handled now.
    void Start(std::function<void(int signal)> handler);
    void Stop();

private:
    sigset_t m_signals{};
    int m_stopSignal;
    std::jthread m_thread;
};

} // namespace platform
