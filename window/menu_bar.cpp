#include "window/menu_bar.h"

#include "platform/dialogs.h"
#include "platform/kernel.h"
#include "platform/menu_bar.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/windowing.h"
#include "utility/errors.h"
#include "window/helpers.h"

#include <cstring>

namespace {

// The start of a bar resource that has at least two buttons.
struct TwoButtonBar {
    struct Button {
        WORD picture, command, state, style, caption, tip, popup;
    };

    WORD menuId;
    WORD buttonCount;
    Button buttons[2];
};
static_assert(sizeof(TwoButtonBar) == 32);

UINT SecondButtonCommand(HINSTANCE instance, UINT barId)
{
    const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCE(barId), RT_RCDATA);
    TwoButtonBar bar;
    if (SizeofResource(instance, resource) < sizeof bar)
        return 0;
    std::memcpy(&bar, LockResource(LoadResource(instance, resource)), sizeof bar);
    return bar.buttonCount >= 2 ? bar.buttons[1].command : 0;
}

void ShowLastError()
{
    CStr text;
    GetErrorText(text, GetLastError());
    ShowMessageBox(text.GetString(), MB_TOPMOST | MB_ICONERROR);
}

} // namespace

CMenuBar::CMenuBar(HWND parent, HINSTANCE instance, UINT barId, UINT softkeyBarId, bool softkeyMode,
                   int bmpId, int bmpImages, DWORD flags)
{
    Create(parent, instance, barId, softkeyBarId, softkeyMode, bmpId, bmpImages, flags);
}

CMenuBar::CMenuBar(const CMenuBar& other) = default;
CMenuBar& CMenuBar::operator=(const CMenuBar& other) = default;

CMenuBar::~CMenuBar()
{
    if (m_hWndMB)
        DestroyWindow(m_hWndMB);
}

void CMenuBar::Create(HWND parent, HINSTANCE instance, UINT barId, UINT softkeyBarId,
                      bool softkeyMode, int bmpId, int bmpImages, DWORD flags)
{
    m_hWndMB = nullptr;
    m_hWndParent = parent;
    m_dwFlags = flags;
    m_hInstance = instance;
    m_nBarID = barId;
    m_nSoftkeyBarID = softkeyBarId;
    m_nBmpID = bmpId;
    m_nBmpImages = bmpImages;
    m_bSoftkeyMode = softkeyMode;
    m_nSoftkeyMenuID = 0;
    m_hSoftkeyMenu = nullptr;
    if (softkeyMode && softkeyBarId == 0)
        return;

    m_hWndMB = CreateBarWindow();
    ShowMenuBar(TRUE);
    if (m_hWndMB && softkeyMode) {
        m_nSoftkeyMenuID = SecondButtonCommand(instance, softkeyBarId);
        m_hSoftkeyMenu = GetMenuHandle(m_nSoftkeyMenuID);
    }
}

// Tells the user when it fails.
HWND CMenuBar::CreateBarWindow() const
{
    if (!m_hWndParent || !m_hInstance) {
        ShowMessageBox(u"Window was empty.", MB_OK);
        return nullptr;
    }

    SHMENUBARINFO info{.cbSize = sizeof info,
                       .hwndParent = m_hWndParent,
                       .dwFlags = m_dwFlags,
                       .nToolBarId = GetBarID(),
                       .hInstRes = m_hInstance,
                       .nBmpId = m_bSoftkeyMode ? 0 : m_nBmpID,
                       .cBmpImages = m_bSoftkeyMode ? 0 : m_nBmpImages};
    if (!SHCreateMenuBar(&info)) {
        ShowLastError();
        return nullptr;
    }
    return info.hwndMB;
}

void CMenuBar::Rebuild(UINT barId, UINT softkeyBarId, bool softkeyMode)
{
    if (m_hWndMB) {
        SHFullScreen(m_hWndMB, SHFS_HIDETASKBAR);
        DestroyWindow(m_hWndMB);
    }
    Create(m_hWndParent, m_hInstance, barId, softkeyBarId, softkeyMode, m_nBmpID, m_nBmpImages,
           m_dwFlags);
    if (m_hWndMB)
        SHFullScreen(m_hWndMB, SHFS_SHOWTASKBAR);
}

bool CMenuBar::GetSoftkeyMode() const
{
    return m_bSoftkeyMode;
}

bool CMenuBar::SetSoftkeyMode(bool softkeyMode)
{
    if (softkeyMode == m_bSoftkeyMode)
        return false;
    Rebuild(m_nBarID, m_nSoftkeyBarID, softkeyMode);
    return true;
}

UINT CMenuBar::GetBarID() const
{
    return m_bSoftkeyMode ? m_nSoftkeyBarID : m_nBarID;
}

bool CMenuBar::SetBarID(UINT id)
{
    if (id == GetBarID())
        return false;
    Rebuild(m_bSoftkeyMode ? m_nBarID : id, m_bSoftkeyMode ? id : m_nSoftkeyBarID, m_bSoftkeyMode);
    return true;
}

HWND CMenuBar::GetMenuBarHWND() const
{
    return m_hWndMB;
}

void CMenuBar::ShowMenuBar(BOOL show)
{
    if (m_hWndMB)
        ShowWindow(m_hWndMB, show ? SW_SHOW : SW_HIDE);
}

void CMenuBar::DrawMenuBar() {}

BOOL CMenuBar::IsMenuButtonHidden(UINT command) const
{
    return static_cast<BOOL>(SendToBar(TB_ISBUTTONHIDDEN, command));
}

void CMenuBar::ShowHideSIP(bool show)
{
    SHFullScreen(m_hWndParent, show ? SHFS_SHOWSIPBUTTON : SHFS_HIDESIPBUTTON);
}

HMENU CMenuBar::GetMenuHandle(DWORD buttonCommand) const
{
    const DWORD command = m_bSoftkeyMode ? m_nSoftkeyMenuID : buttonCommand;
    return FromParam<HMENU>(SendToBar(SHCMBM_GETSUBMENU, 0, command));
}

HMENU CMenuBar::GetMenuHandle(DWORD buttonCommand, int position) const
{
    const HMENU menu = GetMenuHandle(buttonCommand);
    return m_bSoftkeyMode ? GetSubMenu(menu, position) : menu;
}

LRESULT CMenuBar::SendToBar(UINT uMsg, WPARAM wParam, LPARAM lParam) const
{
    return m_hWndMB ? SendMessageW(m_hWndMB, uMsg, wParam, lParam) : 0;
}
