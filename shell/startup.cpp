/*
 * Prepares scaling and the shell, hands over to an instance that already runs or opens the main
 * window, and then pumps messages until the program quits. The steps share g_hInst and g_pMainWnd.
 * The instance handle has to be stored before the icon, title and accelerators are loaded with it,
 * and scaling set up before the window is sized.
 */
#include "shell/startup.h"

#include "appstate/configuration.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "resources/resource.h"
#include "shell/look.h"
#include "shell/main_wnd.h"
#include "shell/texts.h"
#include "window/scaling.h"

#include <utility>

namespace {

constexpr const WCHAR* kMainWindowClass = u"BQ_HarrowsTolvexMainWindow";

bool RaiseRunningInstance()
{
    WCHAR superclass[kMaxPrintedSize];
    wsprintfW(superclass, u"TheWnd:%s", kMainWindowClass);
    const HWND running = FindWindowW(superclass, nullptr);
    // The lowest bit asks for its open dialogs to come along.
    if (running)
        SetForegroundWindow(FromParam<HWND>(ToParam(running) | 1));
    return running != nullptr;
}

bool CreateMainWindow()
{
    g_pMainWnd = new CMainWnd;
    CeWnd::RegisterClassW(kMainWindowClass, CS_VREDRAW | CS_HREDRAW, 0, 0,
                          LoadIconW(g_hInst, MAKEINTRESOURCE(IDI_APP)), nullptr,
                          static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), nullptr, g_hInst);
    g_pMainWnd->Create(kMainWindowClass, nullptr, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                       CW_USEDEFAULT, LoadText(IDS_APP_TITLE).GetString(), WS_VISIBLE, 0, nullptr,
                       g_hInst);
    return g_pMainWnd->IsComplete();
}

void ShowAboveMenuBar(CMainWnd& window, int nCmdShow)
{
    window.SHFullScreen(SHFS_SHOWSIPBUTTON);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    area.bottom -= SCALEY(kMenuBarHeight);
    window.MoveWindow(&area, TRUE);
    window.ShowWindow(nCmdShow);
    window.UpdateWindow();
}

int RunMessageLoop()
{
    const HACCEL accelerators = LoadAcceleratorsW(g_hInst, MAKEINTRESOURCE(IDR_ACCELERATORS));
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0)) {
        // A key press that is an accelerator has already been sent on as a command, so it must not
        // be dispatched a second time.
        if (!TranslateAcceleratorW(message.hwnd, accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The loop ends on WM_QUIT, whose wParam is the exit code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

} // namespace

int WinMain(HINSTANCE hInstance, HINSTANCE, const WCHAR*, int nCmdShow)
{
    const int exitCode = InitInstance(hInstance, nCmdShow) ? RunMessageLoop() : 0;
    ExitInstance();
    return exitCode;
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HIDPI_InitScaling();
    g_hInst = hInstance;
    if (g_bIsVGA != g_bHighResBuild) {
        MessageBoxW(nullptr, u"Invalid application version for this device", u"Error", MB_OK);
        return FALSE;
    }

    SHInitExtraControls();
    SipShowIM(SIPF_OFF);
    // The order matters: when a running instance is found, the second test is skipped and no
    // window is created.
    if (RaiseRunningInstance() || !CreateMainWindow())
        return FALSE;
    ShowAboveMenuBar(*g_pMainWnd, nCmdShow);
    return TRUE;
}

void ExitInstance()
{
    SetCursor(nullptr);
    // The pointer is null if start-up ended early, and the object may outlive its window, so both
    // are tested.
    if (g_pMainWnd && *g_pMainWnd)
        g_pMainWnd->DestroyWindow();
    // The global is already null when the destructor runs, and deleting a null pointer does
    // nothing.
    delete std::exchange(g_pMainWnd, nullptr);
}
