/*
 * Implements a test window that logs its messages, runs the reactions set for them and fills
 * itself with one colour. Create passes the probe itself as the creation parameter, Procedure
 * stores it in the window's user data on WM_CREATE, and later messages find the probe there. The
 * Take methods then hand the log to the test and remove what they return.
 */
#include "tests/platform/windows/probe.h"

#include <utility>

Probe::~Probe()
{
    // Messages sent during DestroyWindow then find no probe, so the dying object is left alone.
    SetWindowLongW(m_window, GWL_USERDATA, 0);
    DestroyWindow(m_window);
}

HWND Probe::Create(const Options& options)
{
    // A style belongs to the class, not the window, hence the second name. Registering a name
    // again fails and is ignored, so the existing class is used.
    const WCHAR* const className = options.classStyle ? u"StyledProbe" : u"Probe";
    const WNDCLASSW description{
        .style = options.classStyle, .lpfnWndProc = Procedure, .lpszClassName = className};
    RegisterClassW(&description);

    m_color = options.color;
    const RECT& rect = options.rect;
    // The handle is not stored here: Procedure sets m_window during WM_CREATE, before this call
    // returns.
    return CreateWindowExW(options.exStyle, className, u"Probe", options.style, rect.left, rect.top,
                           platform::Width(rect), platform::Height(rect), options.parent, nullptr,
                           nullptr, this);
}

std::vector<UINT> Probe::TakeMessages()
{
    std::vector<UINT> messages;
    for (const MSG& entry : std::exchange(m_log, {}))
        messages.push_back(entry.message);
    return messages;
}

std::vector<MSG> Probe::Take(UINT message)
{
    const auto matches = [message](const MSG& entry) { return entry.message == message; };
    std::vector<MSG> taken;
    std::ranges::copy_if(m_log, std::back_inserter(taken), matches);
    std::erase_if(m_log, matches);
    return taken;
}

std::vector<WPARAM> Probe::TakeWParams(UINT message)
{
    std::vector<WPARAM> parameters;
    for (const MSG& entry : Take(message))
        parameters.push_back(entry.wParam);
    return parameters;
}

LRESULT Probe::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        SetWindowLongW(window, GWL_USERDATA,
                       ToParam(FromParam<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    // Null for messages that come before WM_CREATE.
    if (auto* probe = FromParam<Probe*>(GetWindowLongW(window, GWL_USERDATA))) {
        probe->m_window = window;
        probe->m_log.push_back({window, message, wParam, lParam});
        // The copy lets a reaction replace itself through On while it runs.
        if (const auto reaction = probe->m_reactions[message])
            reaction();
        if (message == WM_PAINT)
            probe->Paint();
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Far more than the client area, so that the clipping shows.
void Probe::Paint() const
{
    PAINTSTRUCT paint;
    FillSolidRect(BeginPaint(m_window, &paint), {-1000, -1000, 1000, 1000}, m_color);
    EndPaint(m_window, &paint);
}

bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b);
}

std::ostream& operator<<(std::ostream& stream, const RECT& rect)
{
    return stream << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
}
