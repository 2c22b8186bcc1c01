#include "window/wnd.h"

#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "window/crash_guard.h"

bool g_bGenericClassRegistered = false;
const RECT g_rcDefaultWindow{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

namespace {

constexpr const WCHAR* kGenericClass = u"TheWnd:GENERIC";
constexpr int kNothingToRegister = 1;

std::u16string SuperclassName(const WCHAR* baseClass)
{
    return std::u16string(u"TheWnd:") + baseClass;
}

ATOM RegisterAfresh(const WNDCLASSW& description)
{
    UnregisterClassW(description.lpszClassName, description.hInstance);
    return RegisterClassW(&description);
}

bool ClassExists(const WCHAR* className)
{
    WNDCLASSW description{};
    return GetClassInfoW(nullptr, className, &description);
}

// Wraps around, so that the extent of the default rectangle is CW_USEDEFAULT again.
int Extent(LONG start, LONG end)
{
    return static_cast<int>(static_cast<DWORD>(end) - static_cast<DWORD>(start));
}

CeWnd* BoundObject(HWND hWnd)
{
    return FromParam<CeWnd*>(GetWindowLongW(hWnd, GWL_USERDATA));
}

} // namespace

CeWnd::CeWnd() = default;
CeWnd::CeWnd(const CeWnd& other) = default;
CeWnd& CeWnd::operator=(const CeWnd& other) = default;

CeWnd::~CeWnd()
{
    DestroyIfExists();
}

bool CeWnd::RegisterClassW(const WCHAR* className, UINT style, int classExtra, int windowExtra,
                           HICON icon, HCURSOR, HBRUSH background, const WCHAR*, HINSTANCE instance)
{
    const WNDCLASSW description{
        .style = style,
        .lpfnWndProc = StartWndProc,
        .cbClsExtra = classExtra,
        .cbWndExtra = windowExtra,
        .hInstance = InstanceOrApp(instance),
        .hIcon = icon,
        .hbrBackground = background ? background : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
        .lpszClassName = className,
    };
    return RegisterAfresh(description) != 0;
}

const WCHAR* CeWnd::CreateGenericWndClass(HINSTANCE instance)
{
    if (!g_bGenericClassRegistered) {
        RegisterClassW(kGenericClass, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, instance);
        g_bGenericClassRegistered = true;
    }
    return kGenericClass;
}

int CeWnd::RegisterWndSuperclass(const WCHAR* baseClass, WNDPROC& superProc, bool* registered,
                                 HINSTANCE instance)
{
    *registered = false;
    superProc = nullptr;

    WNDCLASSW description{};
    if (!GetClassInfoW(nullptr, baseClass, &description))
        return kNothingToRegister;

    const std::u16string name = SuperclassName(baseClass);
    superProc = description.lpfnWndProc;
    if (superProc == WndProc && ClassExists(name.c_str()))
        return kNothingToRegister;

    description.style &= ~CS_GLOBALCLASS;
    description.lpfnWndProc = StartWndProc;
    description.hInstance = InstanceOrApp(instance);
    description.lpszClassName = name.c_str();
    *registered = true;
    return RegisterAfresh(description);
}

BOOL CeWnd::IsCeWndProc(const WCHAR* className, HINSTANCE instance)
{
    WNDCLASSW description{};
    return GetClassInfoW(InstanceOrApp(instance), className, &description) &&
           description.lpfnWndProc == WndProc;
}

std::u16string CeWnd::PrepareClass(const WCHAR* className, HINSTANCE instance)
{
    if (!className || !*className)
        return CreateGenericWndClass(instance);
    if (IsCeWndProc(className, instance))
        return className;

    // A refused registration is no failure: the superclass then has live windows already.
    bool registered = false;
    RegisterWndSuperclass(className, m_pfnSuperProc, &registered, instance);
    return registered ? SuperclassName(className) : className;
}

BOOL CeWnd::Create(const WCHAR* className, HWND parent, int x, int y, int cx, int cy,
                   const WCHAR* windowName, DWORD style, DWORD exStyle, HMENU menuOrId,
                   HINSTANCE instance)
{
    instance = InstanceOrApp(instance);
    const HWND hWnd =
        CreateWindowExW(exStyle, PrepareClass(className, instance).c_str(), windowName, style, x, y,
                        cx, cy, parent, menuOrId, instance, this);
    return hWnd && hWnd == m_hWnd;
}

BOOL CeWnd::Create(const WCHAR* className, HWND parent, const RECT& rect, const WCHAR* windowName,
                   DWORD style, DWORD exStyle, UINT id, HINSTANCE instance)
{
    return Create(className, parent, &rect, windowName, style, exStyle, FromParam<HMENU>(id),
                  instance);
}

BOOL CeWnd::Create(const WCHAR* className, HWND parent, const RECT* rect, const WCHAR* windowName,
                   DWORD style, DWORD exStyle, HMENU menuOrId, HINSTANCE instance)
{
    const auto [left, top, right, bottom] = rect ? *rect : g_rcDefaultWindow;
    return Create(className, parent, left, top, Extent(left, right), Extent(top, bottom),
                  windowName, style, exStyle, menuOrId, instance);
}

BOOL CeWnd::Subclass(HWND hWnd)
{
    if (m_hWnd || !::IsWindow(hWnd))
        return FALSE;

    m_pfnSuperProc = FromParam<WNDPROC>(::GetWindowLongW(hWnd, GWL_WNDPROC));
    Bind(hWnd);
    return Attach(hWnd);
}

BOOL CeWnd::Subclass(UINT controlId, HWND parent)
{
    return Subclass(::GetDlgItem(parent, static_cast<int>(controlId)));
}

HWND CeWnd::Unsubclass()
{
    SetWindowLongW(GWL_USERDATA, 0);
    RestoreProcedure(m_hWnd);
    return Detach();
}

void CeWnd::SendMessageToDescendants(UINT, WPARAM, LPARAM, BOOL, BOOL) {}

void CeWnd::Bind(HWND hWnd)
{
    ::SetWindowLongW(hWnd, GWL_USERDATA, ToParam(this));
    ::SetWindowLongW(hWnd, GWL_WNDPROC, ToParam(WndProc));
}

void CeWnd::RestoreProcedure(HWND hWnd) const
{
    ::SetWindowLongW(hWnd, GWL_WNDPROC, ToParam(m_pfnSuperProc ? m_pfnSuperProc : DefWindowProcW));
}

LRESULT CeWnd::StartWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (BoundObject(hWnd) || uMsg != WM_CREATE)
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);

    auto* window = static_cast<CeWnd*>(FromParam<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->Bind(hWnd);
    window->OnFirstMessage(hWnd);
    window->m_hWnd = hWnd;
    return CallWindowProcW(WndProc, hWnd, uMsg, wParam, lParam);
}

LRESULT CeWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CeWnd* window = BoundObject(hWnd);
    if (!window)
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);

    LRESULT result = 0;
    const auto route = [&] {
        bool bHandled = false;
        window->RecordMessage(hWnd, uMsg, wParam, lParam);
        result = window->ProcessMessage(uMsg, wParam, lParam, bHandled);
        if (!bHandled) {
            // The handler may have sent its own window other messages.
            window->RecordMessage(hWnd, uMsg, wParam, lParam);
            result = window->Default();
        }
        if (uMsg == WM_DESTROY) {
            window->RestoreProcedure(hWnd);
            window->OnFinalMessage(window->Detach());
        }
    };
    if (Crashes(route))
        ReportCrash(hWnd, CrashLogging::On);
    return result;
}
