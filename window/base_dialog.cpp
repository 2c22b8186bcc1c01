#include "window/base_dialog.h"

#include "platform/controls.h"
#include "platform/resources.h"
#include "window/crash_guard.h"

template class CeSet<HWND, HWND>;

namespace {

constexpr int kModelessBlockSize = 10;
constexpr WORD kStaticControlId = LOWORD(IDC_STATIC);

bool ResultIsReturnedDirectly(UINT uMsg)
{
    switch (uMsg) {
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_INITDIALOG:
        return true;
    default:
        return uMsg >= WM_CTLCOLORMSGBOX && uMsg <= WM_CTLCOLORSTATIC;
    }
}

HWND OwnerFor(HWND parent)
{
    if (!parent)
        return GetActiveTopLevelWindow();
    const bool isChild = GetWindowLongW(parent, GWL_STYLE) & WS_CHILD;
    return isChild && ClassNameOf(parent) != u"Dialog" ? CeBaseWnd::GetTopLevelWindow(parent)
                                                       : parent;
}

} // namespace

CeSet<HWND, HWND> CeBaseDialog::m_setModeless(kModelessBlockSize);

CeBaseDialog::CeBaseDialog(const WCHAR* lpszTemplateName) : m_lpszTemplate(lpszTemplateName) {}

CeBaseDialog::CeBaseDialog(UINT nIDTemplate) : CeBaseDialog(MAKEINTRESOURCE(nIDTemplate)) {}

CeBaseDialog::~CeBaseDialog()
{
    m_setModeless.Remove(m_hWnd);
    DestroyIfExists();
}

const DLGTEMPLATE* CeBaseDialog::LoadTemplate(const WCHAR* name, HINSTANCE hInst) const
{
    const HRSRC resource = FindResourceW(hInst, name ? name : m_lpszTemplate, RT_DIALOG);
    return static_cast<const DLGTEMPLATE*>(LoadResource(hInst, resource));
}

int CeBaseDialog::DoModal(const WCHAR* lpszTemplateName, HWND hWndParent, HINSTANCE hInst)
{
    m_bModal = true;
    hInst = InstanceOrApp(hInst);
    return static_cast<int>(DialogBoxIndirectParamW(hInst, LoadTemplate(lpszTemplateName, hInst),
                                                    OwnerFor(hWndParent), DlgProc, ToParam(this)));
}

int CeBaseDialog::DoModal(UINT nIDTemplate, HWND hWndParent, HINSTANCE hInst)
{
    return DoModal(MAKEINTRESOURCE(nIDTemplate), hWndParent, hInst);
}

BOOL CeBaseDialog::Create(const WCHAR* lpszTemplateName, HWND hWndParent, HINSTANCE hInst)
{
    m_bModal = false;
    hInst = InstanceOrApp(hInst);
    const HWND hWnd = CreateDialogIndirectParamW(hInst, LoadTemplate(lpszTemplateName, hInst),
                                                 hWndParent, DlgProc, ToParam(this));
    if (!hWnd || hWnd != m_hWnd)
        return FALSE;
    m_setModeless.Add(m_hWnd);
    return TRUE;
}

BOOL CeBaseDialog::Create(UINT nIDTemplate, HWND hWndParent, HINSTANCE hInst)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), hWndParent, hInst);
}

BOOL CeBaseDialog::EndDialog(int nResult)
{
    return ::EndDialog(m_hWnd, nResult);
}

void CeBaseDialog::SetSHInitFlags(DWORD dwFlags)
{
    m_dwSHInitFlags = dwFlags;
}

bool CeBaseDialog::IsDialogMsg(MSG* pMsg)
{
    for (auto position = m_setModeless.GetFirstPosition(); position;) {
        HWND dialog = nullptr;
        m_setModeless.GetNext(position, dialog);
        if (::IsDialogMessageW(dialog, pMsg))
            return true;
    }
    return false;
}

INT_PTR CeBaseDialog::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = FromParam<CeBaseDialog*>(::GetWindowLongW(hWnd, DWL_USER));
    if (!dialog) {
        if (uMsg != WM_INITDIALOG)
            return FALSE;
        dialog = FromParam<CeBaseDialog*>(lParam);
        dialog->Bind(hWnd);
    }

    bool bHandled = false;
    LRESULT result = 0;
    const auto route = [&] {
        dialog->RecordMessage(hWnd, uMsg, wParam, lParam);
        result = dialog->ProcessMessage(uMsg, wParam, lParam, bHandled);
        if (bHandled && !ResultIsReturnedDirectly(uMsg))
            ::SetWindowLongW(hWnd, DWL_MSGRESULT, result);
        if (uMsg == WM_DESTROY)
            dialog->Unbind(hWnd);
    };
    if (Crashes(route)) {
        ReportCrash(hWnd, CrashLogging::Off);
        return bHandled;
    }
    return bHandled && ResultIsReturnedDirectly(uMsg) ? result : bHandled;
}

void CeBaseDialog::Bind(HWND hWnd)
{
    ::SetWindowLongW(hWnd, DWL_USER, ToParam(this));
    OnFirstMessage(hWnd);
    m_hWnd = hWnd;
}

void CeBaseDialog::Unbind(HWND hWnd)
{
    if (m_pfnSuperProc)
        ::SetWindowLongW(hWnd, DWL_DLGPROC, ToParam(m_pfnSuperProc));
    ::SetWindowLongW(hWnd, DWL_USER, 0);
    m_setModeless.Remove(hWnd);
    m_hWnd = nullptr;
    OnFinalMessage(hWnd);
}

LRESULT CeBaseDialog::ProcessMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    switch (uMsg) {
    case WM_ACTIVATE:
        if (m_hWnd) {
            bHandled = true;
            SHHandleWMActivate(m_hWnd, wParam, lParam, &m_shActivateInfo, 0);
        }
        return 0;
    case WM_INITDIALOG:
        bHandled = true;
        return RouteInitDialog();
    case WM_COMMAND:
        return RouteCommand(wParam, lParam, bHandled);
    case WM_NOTIFY:
        return m_bInInitDialog ? 0 : CeMsgWnd::ProcessMessage(uMsg, wParam, lParam, bHandled);
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(FromParam<HDC>(wParam), FromParam<HWND>(lParam), bHandled);
    default:
        return CeMsgWnd::ProcessMessage(uMsg, wParam, lParam, bHandled);
    }
}

BOOL CeBaseDialog::RouteInitDialog()
{
    m_bInInitDialog = true;
    const BOOL result = OnInitDialog();
    m_bInInitDialog = false;
    return result;
}

LRESULT CeBaseDialog::RouteCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        bHandled = true;
        OnOK();
        return 0;
    case IDCANCEL:
        bHandled = true;
        OnCancel();
        return 0;
    case kStaticControlId:
        bHandled = true;
        if (HIWORD(wParam) == STN_CLICKED) {
            const HWND labelled = ::GetWindow(FromParam<HWND>(lParam), GW_HWNDNEXT);
            PostMessageW(WM_NEXTDLGCTL, ToParam(labelled), TRUE);
        }
        return 0;
    default:
        return m_bInInitDialog ? 0 : OnCommand(wParam, lParam, bHandled);
    }
}

LRESULT CeBaseDialog::Default()
{
    return m_pfnSuperProc ? CeMsgWnd::Default() : 0;
}

void CeBaseDialog::OnCancel()
{
    if (m_bModal)
        EndDialog(IDCANCEL);
}

void CeBaseDialog::OnOK()
{
    if (m_bModal)
        EndDialog(IDOK);
}

BOOL CeBaseDialog::OnInitDialog()
{
    if (m_dwSHInitFlags != 0) {
        const SHINITDLGINFO info{
            .dwMask = SHIDIM_FLAGS, .hDlg = m_hWnd, .dwFlags = m_dwSHInitFlags};
        SHInitDialog(&info);
    } else if (m_bModal) {
        CenterWindow(nullptr);
    }
    return TRUE;
}

INT_PTR CeBaseDialog::OnCtlColorStatic(HDC, HWND, bool&)
{
    return 0;
}

void CeBaseDialog::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    CeMsgWnd::OnSize(nType, cx, cy, bHandled);
    m_childMgr.OnSize(nType, cx, cy);
}

void CeBaseDialog::OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled)
{
    if (m_hWnd && (m_dwSHInitFlags & SHIDIF_SIZEDLGFULLSCREEN)) {
        bHandled = true;
        SHHandleWMSettingChange(m_hWnd, wFlag, ToParam(pszSection), &m_shActivateInfo);
    }
}
