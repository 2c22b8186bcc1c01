/*
 * Runs the modal window around a CFramedDialog. DoModal opens the frame, and OnInitDialog sets up
 * the title line and the menu bar and then creates the content as a child. Activation fits the
 * frame to the visible part of the screen, and OnSize gives the content what lies below the title.
 * Commands go to the content first and then through the frame's own handling, where OK and Cancel
 * ask the content for consent before the frame closes.
 */
#include "shell/framework/dialog_frame.h"

#include "platform/controls.h"
#include "resources/resource.h"
#include "shell/framework/framed_dialog.h"
#include "shell/main_wnd.h"
#include "shell/texts.h"
#include "window/geometry.h"
#include "window/scaling.h"
#include "window/window_context.h"

namespace {

// The separator fills the one unit between 24 and 25, directly above the content, which starts at
// the title height.
constexpr int kSeparatorTop = 24;
constexpr int kTitleHeight = 25;
constexpr int kPictureMargin = 8;

} // namespace

// CFramedDialog makes its frame while it is itself under construction, so the content's address is
// only stored here and nothing is called on it. `m_bHasTitle` has to stay declared before
// `m_strTitle`, whose initializer reads it.
CDialogFrame::CDialogFrame(CFramedDialog& content, UINT titleId, UINT bitmapId, UINT menuBarId,
                           UINT menuBarId2)
    : m_bHasTitle(titleId != 0), m_strTitle(m_bHasTitle ? LoadText(titleId) : CStr()),
      m_nBitmapId(bitmapId), m_nMenuBarId(menuBarId), m_nMenuBarId2(menuBarId2),
      m_pContent(&content)
{
    m_dwSHInitFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
}

int CDialogFrame::DoModal()
{
    const int result = CeDialog::DoModal(IDD_FRAME, *g_pMainWnd, g_hInst);
    // The input panel may still be up from a text field in the content, so it is put down once the
    // dialog is gone.
    SHSipPreference(SIP_FORCEDOWN);
    return result;
}

void CDialogFrame::OnCancel()
{
    bool proceed = true;
    m_pContent->OnCancelQuery(proceed);
    if (proceed)
        CeDialog::OnCancel();
}

void CDialogFrame::OnOK()
{
    // The content sees the question with consent already given, so one that does not override the
    // query lets the dialog close.
    bool proceed = true;
    m_pContent->OnOKQuery(proceed);
    if (proceed)
        CeDialog::OnOK();
}

int CDialogFrame::OnInitDialog()
{
    m_hTitleFont = CreateHeadingFont();
    if (m_bHasTitle)
        ShowTitleLine();
    else
        HideTitleLine();

    m_pMenuBar =
        std::make_unique<CMenuBar>(m_hWnd, g_hInst, m_nMenuBarId, m_nMenuBarId2, m_nMenuBarId2 != 0,
                                   IconBarBitmapId(), kIconBarPictures, 0);
    // The content only borrows the font and the menu bar, so both must exist by now and the frame
    // must keep them while the content uses them.
    m_pContent->CreateInFrame(m_hTitleFont.get(), m_pMenuBar.get());
    CeDialog::OnInitDialog();
    return TRUE;
}

INT_PTR CDialogFrame::OnCtlColorStatic(HDC hdc, HWND control, bool& bHandled)
{
    bHandled = true;
    // Only the title gets the highlight colour; other static controls share just the background
    // brush.
    if (control == GetDlgItem(IDC_FRAME_TITLE))
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHT | SYS_COLOR_INDEX_FLAG));
    return DialogBackground();
}

void CDialogFrame::OnActivate(UINT state, BOOL minimized, HWND other)
{
    SHHandleWMActivate(m_hWnd, MAKEWPARAM(state, minimized), ToParam(other), &m_sai, 0);

    SIPINFO panel{.cbSize = sizeof panel};
    SHSipInfo(SPI_GETSIPINFO, 0, &panel, 0);
    RECT area = panel.rcVisibleDesktop;
    // A visible area that reaches the bottom of the screen still includes the menu bar's strip,
    // which is cut off here. With a screen height of 320, an area ending at 320 is shortened,
    // while one ending at 240 above an open input panel is left alone.
    if (area.bottom == GetSystemMetrics(SM_CYSCREEN))
        area.bottom -= SCALEY(kMenuBarHeight);
    MoveWindow(&area, TRUE);
}

void CDialogFrame::OnHelp()
{
    m_pContent->OnHelp();
}

// The base class would keep WM_ACTIVATE to itself.
LRESULT CDialogFrame::ProcessMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    return uMsg == WM_ACTIVATE ? OnMessage(uMsg, wParam, lParam, bHandled)
                               : CeDialog::ProcessMessage(uMsg, wParam, lParam, bHandled);
}

int CDialogFrame::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // Menu and soft key commands have 0 in the high word, as do button clicks. Other control
    // notifications, such as those of edit fields, are not passed on.
    if (HIWORD(wParam) == 0)
        PassOnCommand(wParam, lParam);
    bHandled = false;
    return CeDialog::OnCommand(wParam, lParam, bHandled);
}

void CDialogFrame::OnPaint(bool&)
{
    const CeRect client = ClientRectOf(*this);
    const PaintContext paint(m_hWnd);
    FillSolidRect(paint.Get(),
                  {client.left, SCALEY(kSeparatorTop), client.right, SCALEY(kTitleHeight)},
                  RGB(0, 0, 0));
}

void CDialogFrame::OnSize(UINT, int cx, int cy, bool&)
{
    // Without a title the content starts at 0 and covers the whole frame.
    const int top = m_bHasTitle ? SCALEY(kTitleHeight) : 0;
    m_pContent->MoveWindow(0, top, cx, cy - top, TRUE);

    if (const HWND picture = GetDlgItem(IDC_FRAME_PICTURE)) {
        // The picture keeps its height and size and moves to the right edge. Unscaled, a width of
        // 240 and a picture 16 wide put it at 240 - 8 - 16 = 216.
        const CeRect place = WindowRectIn(picture, m_hWnd);
        ::SetWindowPos(picture, nullptr, cx - SCALEX(kPictureMargin) - place.Width(), place.top, 0,
                       0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CDialogFrame::OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool&)
{
    SHHandleWMSettingChange(m_hWnd, wFlag, ToParam(pszSection), &m_sai);
}

LRESULT CDialogFrame::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg == WM_HELP) {
        OnHelp();
        return 0;
    }
    // The message still goes on to the base class after the frame has fitted itself to the screen.
    if (uMsg == WM_ACTIVATE)
        OnActivate(LOWORD(wParam), HIWORD(wParam), FromParam<HWND>(lParam));
    return CeDialog::OnMessage(uMsg, wParam, lParam, bHandled);
}

void CDialogFrame::ShowTitleLine()
{
    SendDlgItemMessageW(IDC_FRAME_TITLE, WM_SETFONT, ToParam(m_hTitleFont.get()), FALSE);
    SetDlgItemTextW(IDC_FRAME_TITLE, m_strTitle.GetString());
    ::ShowWindow(GetDlgItem(IDC_FRAME_PICTURE), LoadPicture() ? SW_SHOW : SW_HIDE);
}

void CDialogFrame::HideTitleLine()
{
    for (const int id : {IDC_FRAME_TITLE, IDC_FRAME_PICTURE, IDC_FRAME_ORNAMENT})
        ::ShowWindow(GetDlgItem(id), SW_HIDE);
}

bool CDialogFrame::LoadPicture()
{
    if (m_nBitmapId == 0)
        return false;
    // One id can name a bitmap or an icon, so the icon is tried when no bitmap loads. The static
    // control does not take over the image, so the members have to hold it while it is shown.
    m_bitmap.reset(LoadBitmapW(g_hInst, MAKEINTRESOURCE(m_nBitmapId)));
    if (m_bitmap) {
        SendDlgItemMessageW(IDC_FRAME_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, ToParam(m_bitmap.get()));
        return true;
    }
    m_icon.reset(LoadIconW(g_hInst, MAKEINTRESOURCE(m_nBitmapId)));
    if (m_icon)
        SendDlgItemMessageW(IDC_FRAME_PICTURE, STM_SETIMAGE, IMAGE_ICON, ToParam(m_icon.get()));
    return m_icon != nullptr;
}

void CDialogFrame::PassOnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT command = LOWORD(wParam);
    if (command == IDHELP) {
        OnHelp();
    } else if (command == IDM_EXTRA) {
        m_pContent->OnExtraCommand(wParam);
    } else if (command == IDC_FRAME_PICTURE) {
        // The picture doubles as a button: the content gets its rectangle to place the page menu
        // by.
        const RECT button = WindowRectOf(GetDlgItem(IDC_FRAME_PICTURE));
        m_pContent->ShowPageMenu(&button);
    } else {
        // The answer is dropped on purpose of the flow in OnCommand, which carries on with the
        // frame's own handling either way.
        bool taken = false;
        m_pContent->OnCommand(wParam, lParam, taken);
    }
}
