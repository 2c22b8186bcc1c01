#include "platform/controls/property_sheet/property_sheet.h"

#include "platform/controls/dialogs/dialog_navigation.h"
#include "platform/controls/tab_control.h"
#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"

#include <span>
#include <utility>

namespace platform {
namespace {

constexpr int kTabsId = 0x3020;
constexpr int kTabsHeight = 24; // at 96 dots per inch
constexpr LRESULT kRefused = -1;

using Pages = std::vector<std::shared_ptr<SheetPage>>;

int TabsHeight(DWORD flags)
{
    return flags & PSH_WIZARD ? 0 : Scaled(kTabsHeight);
}

// None unless every one of them is there.
Pages LoadPages(const PROPSHEETHEADER& header)
{
    if (!header.ppsp)
        return {};
    Pages pages;
    for (const PROPSHEETPAGE& record : std::span(header.ppsp, header.nPages)) {
        pages.push_back(SheetPage::Load(record));
        if (!pages.back())
            return {};
    }
    return pages;
}

SIZE SizeAround(const Pages& pages, DWORD flags)
{
    const SIZE row = SheetButtons::RowSize();
    SIZE largest{row.cx, 0};
    for (const auto& page : pages) {
        const SIZE size = page->NaturalSize();
        largest = {std::max(largest.cx, size.cx), std::max(largest.cy, size.cy)};
    }
    return {largest.cx, TabsHeight(flags) + largest.cy + row.cy};
}

DialogTemplate Describe(const PROPSHEETHEADER& header, const Pages& pages)
{
    const bool wizard = header.dwFlags & PSH_WIZARD;
    DialogTemplate sheet{{.text = TextOrResource(header.hInstance, header.pszCaption),
                          .style = WS_POPUP,
                          .place = RectAt({}, SizeAround(pages, header.dwFlags))},
                         SheetButtons::Describe(wizard)};
    if (!(header.dwFlags & PSH_MAXIMIZE))
        sheet.frame.style |= WS_CAPTION | DS_CENTER;
    sheet.controls.insert(sheet.controls.begin(), {.className = WC_TABCONTROL,
                                                   .style = wizard ? 0U : WS_VISIBLE | WS_TABSTOP,
                                                   .id = kTabsId});
    return sheet;
}

} // namespace

INT_PTR PropertySheet::Run(const PROPSHEETHEADER& header)
{
    Pages pages = LoadPages(header);
    if (pages.empty())
        return kFailed;
    const auto sheet = std::static_pointer_cast<PropertySheet>(
        Build(Describe(header, pages), header.hwndParent, Procedure, kClassName));
    if (!sheet)
        return kFailed;

    sheet->m_pages = std::move(pages);
    if (header.dwFlags & PSH_MODELESS) {
        sheet->StartModeless(ToParam(&header), true);
        return ToParam(sheet->Handle());
    }
    sheet->RunModal(ToParam(&header));
    return sheet->m_outcome;
}

INT_PTR PropertySheet::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto sheet = From<PropertySheet>(window);
    if (!sheet)
        return FALSE;
    for (const auto handler :
         {&PropertySheet::HandleWindowMessage, &PropertySheet::HandlePageMessage,
          &PropertySheet::HandleButtonMessage}) {
        if (const auto result = std::invoke(handler, sheet, message, wParam, lParam)) {
            SetWindowLongW(window, DWL_MSGRESULT, *result);
            return TRUE;
        }
    }
    return FALSE;
}

std::optional<LRESULT> PropertySheet::HandleWindowMessage(UINT message, WPARAM wParam,
                                                          LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        Open(*FromParam<const PROPSHEETHEADER*>(lParam));
        return TRUE;
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_SETTINGCHANGE:
        if (m_flags & PSH_MAXIMIZE)
            SHHandleWMSettingChange(Handle(), wParam, lParam, &m_activation);
        return 0;
    case WM_NOTIFY:
        return HandleTabNotification(FromParam<const NMHDR*>(lParam)->code);
    case PSM_GETTABCONTROL:
        return ToParam(Tabs());
    case PSM_ISDIALOGMESSAGE:
        return IsDialogMessageW(Handle(), FromParam<MSG*>(lParam));
    case PSM_SETTITLEW:
        SetTitle(wParam, FromParam<const WCHAR*>(lParam));
        return 0;
    case PSM_RESTARTWINDOWS:
        m_acceptedOutcome = std::max(m_acceptedOutcome, ID_PSRESTARTWINDOWS);
        return 0;
    case PSM_REBOOTSYSTEM:
        m_acceptedOutcome = ID_PSREBOOTSYSTEM;
        return 0;
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> PropertySheet::HandlePageMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PSM_SETCURSEL:
        return TurnTo(PageNamedBy(wParam, lParam));
    case PSM_SETCURSELID:
        return TurnTo(PageWithTemplate(lParam));
    case PSM_REMOVEPAGE:
        RemovePage(PageNamedBy(wParam, lParam));
        return 0;
    case PSM_CHANGED:
    case PSM_UNCHANGED:
        MarkChanged(FromParam<HWND>(wParam), message == PSM_CHANGED);
        return 0;
    case PSM_QUERYSIBLINGS:
        return QuerySiblings(wParam, lParam);
    case PSM_GETCURRENTPAGEHWND:
        return m_current ? ToParam(m_current->Window()) : 0;
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> PropertySheet::HandleButtonMessage(UINT message, WPARAM wParam,
                                                          LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (const auto button = SheetButtons::ButtonOf(LOWORD(wParam)))
            Press(*button);
        return 0;
    case PSM_PRESSBUTTON:
        Press(static_cast<int>(wParam));
        return 0;
    case PSM_APPLY:
        return Apply();
    case PSM_CANCELTOCLOSE:
        Buttons().TurnCancelIntoClose();
        return 0;
    case PSM_SETWIZBUTTONS:
        m_pagesChooseButtons = true;
        Buttons().ShowWizardButtons(lParam);
        return 0;
    case PSM_SETFINISHTEXTW:
        m_pagesChooseButtons = true;
        Buttons().ShowFinishAlone(FromParam<const WCHAR*>(lParam));
        return 0;
    default:
        return std::nullopt;
    }
}

void PropertySheet::Open(const PROPSHEETHEADER& header)
{
    m_flags = header.dwFlags;
    m_instance = header.hInstance;
    if (m_flags & PSH_MAXIMIZE) {
        const SHINITDLGINFO info{SHIDIM_FLAGS, Handle(), SHIDIF_SIZEDLGFULLSCREEN};
        SHInitDialog(&info);
    }
    AddTabs();
    LayOut();
    if (m_flags & PSH_USECALLBACK)
        header.pfnCallback(Handle(), PSCB_INITIALIZED, 0);
    Activate(StartPage(header));
}

void PropertySheet::AddTabs()
{
    const auto tabs = From<TabControl>(Tabs());
    for (const Page& page : m_pages)
        tabs->Append({page->Title(), page->Icon()});
}

int PropertySheet::StartPage(const PROPSHEETHEADER& header) const
{
    int index = static_cast<int>(header.nStartPage);
    if (m_flags & PSH_USEPSTARTPAGE) {
        const std::u16string title = TextOrResource(m_instance, header.pStartPage);
        index = FindPage([&](const Page& page) { return page->Title() == title; });
    }
    return IsPage(index) ? index : 0;
}

void PropertySheet::Close(INT_PTR outcome)
{
    m_outcome = outcome;
    m_current = nullptr;
    End(outcome);
}

void PropertySheet::LayOut()
{
    const RECT client = ClientRect();
    const int top = TabsHeight(m_flags);
    const int bottom = client.bottom - SheetButtons::RowSize().cy;
    MoveWindow(Tabs(), 0, 0, client.right, top, TRUE);
    Buttons().Place({0, bottom, client.right, client.bottom});
    if (m_current)
        SetWindowPos(m_current->Window(), Tabs(), 0, top, client.right, bottom - top,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void PropertySheet::SetTitle(WPARAM style, const WCHAR* text)
{
    std::u16string title = style & PSH_PROPTITLE ? u"Properties for " : u"";
    title += TextOrResource(m_instance, text);
    SetWindowTextW(Handle(), title.c_str());
}

LRESULT PropertySheet::HandleTabNotification(UINT code)
{
    if (code == TCN_SELCHANGING)
        return !CurrentPageAgrees(PSN_KILLACTIVE);
    if (code == TCN_SELCHANGE)
        Activate(static_cast<int>(SendMessageW(Tabs(), TCM_GETCURSEL, 0, 0)));
    return 0;
}

int PropertySheet::FindPage(const std::function<bool(const Page&)>& fits) const
{
    const auto found = std::ranges::find_if(m_pages, fits);
    return found == m_pages.end() ? kNoPage : static_cast<int>(found - m_pages.begin());
}

int PropertySheet::IndexOf(const Page& page) const
{
    return FindPage([&](const Page& other) { return other == page; });
}

int PropertySheet::PageNamedBy(WPARAM index, LPARAM parameter) const
{
    if (parameter == 0)
        return static_cast<int>(index);
    return FindPage([&](const Page& page) { return page->Parameter() == parameter; });
}

int PropertySheet::PageWithTemplate(LPARAM name) const
{
    return FindPage(
        [&](const Page& page) { return page->HasTemplate(FromParam<const WCHAR*>(name)); });
}

bool PropertySheet::CurrentPageAgrees(UINT code) const
{
    return !m_current || m_current->Notify(code) == 0;
}

bool PropertySheet::TurnTo(int index)
{
    return IsPage(index) && CurrentPageAgrees(PSN_KILLACTIVE) && Activate(index);
}

// Pages that only point to each other are given up on, and the current page stays.
bool PropertySheet::Activate(int index, int direction)
{
    for (auto turns = std::ssize(m_pages); turns > 0 && IsPage(index); --turns) {
        const Page page = m_pages[index];
        const LRESULT answer =
            page->EnsureWindow(Handle()) ? page->Notify(PSN_SETACTIVE) : kRefused;
        if (answer == kRefused) {
            index += direction;
            continue;
        }
        index = answer == 0 ? IndexOf(page) : PageWithTemplate(answer);
        if (IsPage(index) && m_pages[index] == page) {
            MakeCurrent(page);
            return true;
        }
    }
    SendMessageW(Tabs(), TCM_SETCURSEL, IndexOf(m_current), 0);
    return false;
}

void PropertySheet::MakeCurrent(const Page& page)
{
    const Page previous = std::exchange(m_current, page);
    SendMessageW(Tabs(), TCM_SETCURSEL, IndexOf(page), 0);
    LayOut();
    if (!m_pagesChooseButtons)
        Buttons().ShowWizardButtons(WizardButtonsFor(IndexOf(page)));
    if (GetFocus() != Tabs()) {
        const HWND firstControl = GetNextDlgTabItem(page->Window(), nullptr, FALSE);
        FocusControl(firstControl ? firstControl : Buttons().Default());
    }
    if (previous && previous != page)
        ShowWindow(previous->Window(), SW_HIDE);
}

void PropertySheet::RemovePage(int index)
{
    if (!IsPage(index))
        return;
    const Page page = m_pages[index];
    m_pages.erase(m_pages.begin() + index);
    SendMessageW(Tabs(), TCM_DELETEITEM, index, 0);
    if (page == m_current) {
        m_current = nullptr;
        if (!Activate(index))
            Activate(index - 1, -1);
    }
    DestroyWindow(page->Window());
    UpdateApplyButton();
}

void PropertySheet::MarkChanged(HWND window, bool changed)
{
    const int index = FindPage([&](const Page& page) { return page->Window() == window; });
    if (window && IsPage(index))
        m_pages[index]->SetChanged(changed);
    UpdateApplyButton();
}

void PropertySheet::UpdateApplyButton() const
{
    Buttons().EnableApply(std::ranges::any_of(m_pages, &SheetPage::IsChanged));
}

LRESULT PropertySheet::QuerySiblings(WPARAM wParam, LPARAM lParam) const
{
    for (const Page& page : Pages(m_pages)) {
        if (const LRESULT answer = SendMessageW(page->Window(), PSM_QUERYSIBLINGS, wParam, lParam))
            return answer;
    }
    return 0;
}

void PropertySheet::Press(int button)
{
    switch (button) {
    case PSBTN_BACK:
        Step(PSN_WIZBACK, -1);
        break;
    case PSBTN_NEXT:
        Step(PSN_WIZNEXT, 1);
        break;
    case PSBTN_FINISH:
        if (CurrentPageAgrees(PSN_WIZFINISH))
            Close(m_acceptedOutcome);
        break;
    case PSBTN_OK:
        if (Apply())
            Close(m_acceptedOutcome);
        break;
    case PSBTN_APPLYNOW:
        Apply();
        break;
    case PSBTN_CANCEL:
        CancelChanges();
        break;
    case PSBTN_HELP:
        if (m_current)
            m_current->Notify(PSN_HELP);
        break;
    }
}

bool PropertySheet::Apply()
{
    if (!CurrentPageAgrees(PSN_KILLACTIVE))
        return false;
    for (const Page& page : Pages(m_pages)) {
        const LRESULT answer = page->Notify(PSN_APPLY);
        if (answer == PSNRET_INVALID)
            Activate(IndexOf(page));
        if (answer != PSNRET_NOERROR)
            return false;
        MarkChanged(page->Window(), false);
    }
    return true;
}

void PropertySheet::CancelChanges()
{
    if (!Buttons().CanCancel() || !CurrentPageAgrees(PSN_QUERYCANCEL))
        return;
    for (const Page& page : Pages(m_pages))
        page->Notify(PSN_RESET);
    Close(kCancelled);
}

void PropertySheet::Step(UINT code, int direction)
{
    const LRESULT answer = m_current ? m_current->Notify(code) : kRefused;
    if (answer == kRefused)
        return;
    const int index = answer == 0 ? IndexOf(m_current) + direction : PageWithTemplate(answer);
    if (IsPage(index) && CurrentPageAgrees(PSN_KILLACTIVE))
        Activate(index, direction);
}

LPARAM PropertySheet::WizardButtonsFor(int index) const
{
    return (IsPage(index - 1) ? PSWIZB_BACK : 0) |
           (IsPage(index + 1) ? PSWIZB_NEXT : PSWIZB_FINISH);
}

HWND PropertySheet::Tabs() const
{
    return GetDlgItem(Handle(), kTabsId);
}

} // namespace platform

INT_PTR PropertySheetW(const PROPSHEETHEADER* header)
{
    if (!(header->dwFlags & PSH_PROPSHEETPAGE))
        return platform::Dialog::kFailed;
    return platform::PropertySheet::Run(*header);
}
