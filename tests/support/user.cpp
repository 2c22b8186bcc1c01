/*
 * Runs the program on a fiber and passes control back and forth with the test. An action queues
 * its input and resumes the fiber; when the host runs out of work, its idle callback yields to the
 * test. The fibers and the callback share one thread, so nothing here needs a lock.
 */
#include "tests/support/user.h"

#include "platform/windowing.h"
#include "tests/support/fiber.h"

#include <stdexcept>

namespace input = platform::input;

namespace {

constexpr int kDragSteps = 4;

void RunPlainMessageLoop()
{
    for (MSG message; GetMessageW(&message, nullptr, 0, 0);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Called by the host when it is idle. Outside a fiber there is nothing to yield to, and waiting
// would never end.
void ReturnToTest()
{
    if (!Fiber::Executing())
        throw std::logic_error("a call that waits for input must be made through User::Run");
    Fiber::Executing()->Yield();
}

bool IsRunning(const std::unique_ptr<Fiber>& fiber)
{
    return fiber && !fiber->IsFinished();
}

} // namespace

User::User(TestDevice& device) : m_host(device.Host())
{
    m_host.OnIdle(ReturnToTest);
}

User::~User()
{
    for (const auto* fiber : {&m_program, &m_standIn}) {
        while (IsRunning(*fiber)) {
            // Posted anew on each round, since a nested loop may use up one quit message and leave
            // the outer loop waiting.
            PostQuitMessage(0);
            (*fiber)->Resume();
        }
    }
    m_host.OnIdle(nullptr);
}

void User::Run(std::function<void()> program)
{
    if (ProgramIsRunning())
        throw std::logic_error("the previous program has not ended");
    m_program = std::make_unique<Fiber>(std::move(program));
    Settle();
}

bool User::ProgramIsRunning() const
{
    return IsRunning(m_program);
}

void User::Settle()
{
    if (ProgramIsRunning())
        m_program->Resume();
    if (ProgramIsRunning())
        return;
    if (!IsRunning(m_standIn))
        m_standIn = std::make_unique<Fiber>(RunPlainMessageLoop);
    m_standIn->Resume();
}

void User::Wait(platform::Milliseconds duration)
{
    m_host.AllowTime(duration);
    Settle();
}

void User::Send(const input::Event& event)
{
    m_host.Queue(event);
    Settle();
}

void User::Tap(POINT point)
{
    Send(input::StylusDown{point});
    Send(input::StylusUp{point});
}

void User::Tap(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    Tap(window, {client.right / 2, client.bottom / 2});
}

void User::Tap(HWND window, POINT clientPoint)
{
    if (!ClientToScreen(window, &clientPoint))
        throw std::invalid_argument("there is no such window to tap");
    Tap(clientPoint);
}

void User::Drag(POINT from, POINT to)
{
    Send(input::StylusDown{from});
    for (int step = 1; step <= kDragSteps; ++step) {
        // Multiplies before dividing, so the last step lands exactly on the target: 0 to 10 goes
        // 2, 5, 7, 10.
        Send(input::StylusMove{{from.x + (to.x - from.x) * step / kDragSteps,
                                from.y + (to.y - from.y) * step / kDragSteps}});
    }
    Send(input::StylusUp{to});
}

void User::PressKey(UINT virtualKey)
{
    Send(input::KeyDown{virtualKey});
    Send(input::KeyUp{virtualKey});
}

void User::PressKey(UINT modifier, UINT virtualKey)
{
    Send(input::KeyDown{modifier});
    // The modifier is still down while the other key goes down and up.
    PressKey(virtualKey);
    Send(input::KeyUp{modifier});
}

void User::Type(std::u16string_view text)
{
    for (const WCHAR unit : text)
        Send(input::Character{unit});
}
