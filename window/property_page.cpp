#include "window/property_page.h"

#include "window/debug_log.h"
#include "window/property_sheet.h"

CePropertyPage::CePropertyPage(UINT nIDTemplate, UINT nIDIcon, const WCHAR* pszTitle,
                               HINSTANCE hInst)
    : CeDialog(nIDTemplate)
{
    CommonConstruct(m_lpszTemplate, pszTitle, hInst, MAKEINTRESOURCE(nIDIcon));
}

CePropertyPage::CePropertyPage(UINT nIDTemplate, const WCHAR* pszTitle, HINSTANCE hInst)
    : CePropertyPage(MAKEINTRESOURCE(nIDTemplate), pszTitle, hInst)
{
}

CePropertyPage::CePropertyPage(const WCHAR* pszTemplate, const WCHAR* pszTitle, HINSTANCE hInst)
    : CeDialog(pszTemplate)
{
    CommonConstruct(pszTemplate, pszTitle, hInst, nullptr);
}

CePropertyPage::CePropertyPage(UINT nIDTemplate, UINT nIDTitle, HINSTANCE hInst)
    : CePropertyPage(nIDTemplate, MAKEINTRESOURCE(nIDTitle), hInst)
{
}

CePropertyPage::CePropertyPage(const WCHAR* pszTemplate, UINT nIDTitle, HINSTANCE hInst)
    : CePropertyPage(pszTemplate, MAKEINTRESOURCE(nIDTitle), hInst)
{
}

CePropertyPage::~CePropertyPage() = default;

void CePropertyPage::CommonConstruct(const WCHAR* pszTemplate, const WCHAR* pszTitle,
                                     HINSTANCE hInst, const WCHAR* pszIcon)
{
    m_psp = {.dwSize = sizeof m_psp,
             .dwFlags =
                 PSP_USECALLBACK | (pszTitle ? PSP_USETITLE : 0) | (pszIcon ? PSP_USEICONID : 0),
             .hInstance = InstanceOrApp(hInst),
             .pszTemplate = pszTemplate,
             .pszIcon = pszIcon,
             .pszTitle = pszTitle,
             .pfnDlgProc = DlgProc,
             .lParam = ToParam(this),
             .pfnCallback = PropSheetPageProc};
}

INT_PTR CePropertyPage::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if constexpr (kTracing)
        CeTrace(u"hPage = %x, uMsg = 0x%x, wParam = %x, lParam = %x\n", hWnd, uMsg, wParam, lParam);
    if (uMsg != WM_INITDIALOG)
        return FALSE;
    const auto* record = FromParam<const PROPSHEETPAGE*>(lParam);
    CeBaseDialog* page = FromParam<CePropertyPage*>(record->lParam);
    ::SetWindowLongW(hWnd, DWL_DLGPROC, ToParam(CeBaseDialog::DlgProc));
    return CeBaseDialog::DlgProc(hWnd, uMsg, wParam, ToParam(page));
}

UINT CePropertyPage::PropSheetPageProc(HWND, UINT uMsg, PROPSHEETPAGE*)
{
    return uMsg == PSPCB_CREATE;
}

void CePropertyPage::SetSheet(CePropertySheet* pSheet)
{
    m_pSheet = pSheet;
}

int CePropertyPage::GetCurrentPage() const
{
    return m_nPageIndex;
}

void CePropertyPage::CancelApply()
{
    SetWindowLongW(DWL_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
}

void CePropertyPage::OnCancel()
{
    m_pSheet->m_nResult = IDCANCEL;
    m_pSheet->PressButton(PSBTN_CANCEL);
}

void CePropertyPage::OnOK()
{
    m_pSheet->m_nResult = IDOK;
    m_pSheet->PressButton(PSBTN_OK);
}

int CePropertyPage::OnApply()
{
    if (m_nPageIndex == 0 && m_pSheet->OnSheetApply())
        return PSNRET_INVALID_NOCHANGEPAGE;
    m_pSheet->m_nResult = IDOK;
    return PSNRET_NOERROR;
}

int CePropertyPage::OnKillActive()
{
    return 0;
}

LRESULT CePropertyPage::OnSetActive()
{
    return ToParam(m_pSheet->TakeStartTemplate());
}

LRESULT CePropertyPage::OnQuerySiblings(WPARAM, LPARAM)
{
    return 0;
}

int CePropertyPage::OnQueryCancel()
{
    return 0;
}

void CePropertyPage::OnHelp() {}

void CePropertyPage::OnReset() {}

void CePropertyPage::OnBack() {}

void CePropertyPage::OnNext() {}

void CePropertyPage::OnFinish()
{
    m_pSheet->m_nResult = IDOK;
}

int CePropertyPage::OnCommand(WPARAM, LPARAM, bool& bHandled)
{
    bHandled = true;
    return static_cast<int>(Default());
}

LRESULT CePropertyPage::OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled)
{
    bHandled = true;
    switch (pnmh->code) {
    case PSN_SETACTIVE:
        return OnSetActive();
    case PSN_KILLACTIVE:
        return OnKillActive();
    case PSN_APPLY:
        return OnApply();
    case PSN_QUERYCANCEL:
        return OnQueryCancel();
    case PSN_RESET:
        OnReset();
        return 0;
    case PSN_HELP:
        OnHelp();
        return 0;
    case PSN_WIZBACK:
        OnBack();
        return 0;
    case PSN_WIZNEXT:
        OnNext();
        return 0;
    case PSN_WIZFINISH:
        OnFinish();
        return 0;
    default:
        bHandled = false;
        return CeMsgWnd::OnNotify(idCtrl, pnmh, bHandled);
    }
}

void CePropertyPage::OnSettingChange(WORD, const WCHAR*, bool& bHandled)
{
    bHandled = false;
}

LRESULT CePropertyPage::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg != PSM_QUERYSIBLINGS)
        return CeDialog::OnMessage(uMsg, wParam, lParam, bHandled);
    bHandled = true;
    return OnQuerySiblings(wParam, lParam);
}
