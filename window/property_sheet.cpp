#include "window/property_sheet.h"

#include "window/property_page.h"

#include <utility>

namespace {

constexpr int kCommonControlsVersion = 0x020E;

} // namespace

CeTlsSlot g_tlsPropertySheet;

CePropertySheet::CePropertySheet()
{
    Init();
}

// The pages hear of their end while the sheet that they refer to is still whole.
CePropertySheet::~CePropertySheet()
{
    DestroyIfExists();
}

void CePropertySheet::Init()
{
    m_psh = {.dwSize = sizeof m_psh,
             .dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_MAXIMIZE,
             .hInstance = InstanceOrApp(nullptr),
             .pfnCallback = PropSheetProc};
    m_pages.clear();
    m_nStartPage = 0;
}

void CePropertySheet::NullData()
{
    m_pages.clear();
    m_psh.ppsp = nullptr;
}

BOOL CePropertySheet::AddPage(CePropertyPage* pPage)
{
    pPage->SetSheet(this);
    pPage->m_nPageIndex = static_cast<int>(m_pages.size());
    m_pages.push_back(pPage->m_psp);
    m_psh.ppsp = m_pages.data();
    m_psh.nPages = static_cast<UINT>(m_pages.size());
    return TRUE;
}

void CePropertySheet::SetStartPage(UINT nPage)
{
    m_nStartPage = nPage;
}

void CePropertySheet::SetStartPage(const WCHAR* pszName)
{
    m_psh.pStartPage = pszName;
    m_psh.dwFlags |= PSH_USEPSTARTPAGE;
}

const WCHAR* CePropertySheet::TakeStartTemplate()
{
    const UINT page = std::exchange(m_nStartPage, 0);
    return page != 0 && page < m_pages.size() ? m_pages[page].pszTemplate : nullptr;
}

int CePropertySheet::DoModal(const WCHAR* pszCaption, HWND hWndParent, HINSTANCE hInst)
{
    m_psh.hInstance = InstanceOrApp(hInst);
    const INT_PTR result = Run(pszCaption, hWndParent);
    Init();
    m_hWnd = nullptr;
    return static_cast<int>(result);
}

BOOL CePropertySheet::Create(const WCHAR* pszCaption, HWND hWndParent)
{
    m_psh.dwFlags |= PSH_MODELESS;
    Run(pszCaption, hWndParent);
    return IsWindow();
}

int CePropertySheet::DoWizard(const WCHAR* pszCaption, HWND hWndParent)
{
    m_psh.dwFlags |= PSH_WIZARD;
    return static_cast<int>(Run(pszCaption, hWndParent));
}

INT_PTR CePropertySheet::Run(const WCHAR* pszCaption, HWND hWndParent)
{
    m_psh.hwndParent = hWndParent;
    m_psh.pszCaption = pszCaption;
    g_tlsPropertySheet.SetValue(this);
    const INT_PTR result = PropertySheetW(&m_psh);
    g_tlsPropertySheet.SetValue(nullptr);
    return result;
}

int CePropertySheet::PropSheetProc(HWND hWnd, UINT uMsg, LPARAM)
{
    if (uMsg == PSCB_INITIALIZED) {
        auto* sheet = static_cast<CePropertySheet*>(g_tlsPropertySheet.GetValue());
        sheet->m_pfnSuperProc = FromParam<WNDPROC>(::GetWindowLongW(hWnd, DWL_DLGPROC));
        sheet->m_hWnd = hWnd;
        sheet->m_bModal = false;
    }
    return uMsg == PSCB_GETVERSION ? kCommonControlsVersion : 0;
}

int CePropertySheet::Send(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(SendMessageW(uMsg, wParam, lParam));
}

int CePropertySheet::SetCurSel(int nPage)
{
    return Send(PSM_SETCURSEL, nPage);
}

int CePropertySheet::SetCurSel(CePropertyPage* pPage)
{
    return Send(PSM_SETCURSEL, 0, ToParam(pPage));
}

int CePropertySheet::SetCurSelByID(int nID)
{
    return Send(PSM_SETCURSELID, 0, ToParam(MAKEINTRESOURCE(nID)));
}

void CePropertySheet::RemovePage(int nPage)
{
    Send(PSM_REMOVEPAGE, nPage);
}

void CePropertySheet::RemovePage(CePropertyPage* pPage)
{
    Send(PSM_REMOVEPAGE, 0, ToParam(pPage));
}

int CePropertySheet::SetChanged(CePropertyPage* pPage)
{
    return Send(PSM_CHANGED, ToParam(pPage->m_hWnd));
}

void CePropertySheet::SetUnChanged(CePropertyPage* pPage)
{
    Send(PSM_UNCHANGED, ToParam(pPage->m_hWnd));
}

void CePropertySheet::RestartWindows()
{
    Send(PSM_RESTARTWINDOWS);
}

void CePropertySheet::RebootSystem()
{
    Send(PSM_REBOOTSYSTEM);
}

int CePropertySheet::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    return Send(PSM_QUERYSIBLINGS, wParam, lParam);
}

int CePropertySheet::Apply()
{
    return Send(PSM_APPLY);
}

HWND CePropertySheet::GetTabControl()
{
    return FromParam<HWND>(SendMessageW(PSM_GETTABCONTROL, 0, 0));
}

HWND CePropertySheet::GetCurrentPageHwnd()
{
    return FromParam<HWND>(SendMessageW(PSM_GETCURRENTPAGEHWND, 0, 0));
}

int CePropertySheet::IsDialogMessageW(MSG* pMsg)
{
    return Send(PSM_ISDIALOGMESSAGE, 0, ToParam(pMsg));
}

void CePropertySheet::SetTitle(WORD wStyle, const WCHAR* pszText)
{
    Send(PSM_SETTITLEW, wStyle, ToParam(pszText));
}

void CePropertySheet::SetFinishText(const WCHAR* pszText)
{
    Send(PSM_SETFINISHTEXTW, 0, ToParam(pszText));
}

void CePropertySheet::CancelToClose()
{
    PostMessageW(PSM_CANCELTOCLOSE, 0, 0);
}

void CePropertySheet::SetWizButtons(DWORD dwFlags)
{
    PostMessageW(PSM_SETWIZBUTTONS, 0, dwFlags);
}

BOOL CePropertySheet::PressButton(int nButton)
{
    PostMessageW(PSM_PRESSBUTTON, nButton, 0);
    return TRUE;
}

bool CePropertySheet::OnSheetApply()
{
    return false;
}

int CePropertySheet::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    return CeMsgWnd::OnCommand(wParam, lParam, bHandled);
}

void CePropertySheet::OnSettingChange(WORD, const WCHAR*, bool& bHandled)
{
    bHandled = false;
}
