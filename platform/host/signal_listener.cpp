/*
 * Blocks a set of signals in the constructing thread and takes them one by one with sigwait on a
 * second thread, which runs the handler.
 */
#include "platform/host/signal_listener.h"

#include <pthread.h>

namespace platform {

SignalListener::SignalListener(std::initializer_list<int> signals) : m_stopSignal(*signals.begin())
{
    sigemptyset(&m_signals);
    for (const int signal : signals)
        sigaddset(&m_signals, signal);
    pthread_sigmask(SIG_BLOCK, &m_signals, nullptr);
}

SignalListener::~SignalListener()
{
    Stop();
}

void SignalListener::Start(std::function<void(int signal)> handler)
{
    m_thread = std::jthread([this, handle = std::move(handler)](const std::stop_token& stop) {
        for (int signal = 0; sigwait(&m_signals, &signal) == 0 && !stop.stop_requested();)
            handle(signal);
    });
}

void SignalListener::Stop()
{
    if (!m_thread.joinable())
        return;
    // Requested before the signal is sent: sigwait then returns, and the loop sees the request and
    // ends without calling the handler.
    m_thread.request_stop();
    pthread_kill(m_thread.native_handle(), m_stopSignal);
    m_thread.join();
}

} // namespace platform
