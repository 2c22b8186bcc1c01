/*
 * Two pages of options: one turns a list choice into minutes and back, the other holds the play
 * mode, card back and background. The card back and the background are buttons drawn as samples of
 * the current choice. A click changes the member and invalidates the button, and the following
 * WM_DRAWITEM shows the new value.
 */
#include "shell/dialogs/options_pages.h"

#include "appstate/app_state.h"
#include "engine/layout.h"
#include "gamefield/pictures.h"
#include "platform/color_dialog.h"
#include "window/scaling.h"

#include <algorithm>

// The colour dialog requires room for exactly 16 colours and writes to it.
std::array<COLORREF, 16> g_CustomColors{};

namespace {

struct TimeLimit {
    DWORD minutes;
    const WCHAR* label;
};

// The position in this table is also the position in the list, so both conversions depend on its
// order.
constexpr auto kTimeLimits =
    std::to_array<TimeLimit>({{1, u"1 min"}, {3, u"3 min"}, {5, u"5 min"}, {10, u"10 min"}});

// In the order of PlayMode.
constexpr std::array kPlayModes = {u"Tapping", u"Drag and Drop", u"Keyboard CW", u"Keyboard PW"};

constexpr POINT kCompactCardBackPlace{120, 38};
constexpr COLORREF kSampleFrame = RGB(0, 0, 0);

// Marks the focus with a dotted frame inside the sample's own, in black and white so that it shows
// on any card back and colour.
void DrawFocusDots(HDC dc, RECT sample)
{
    constexpr int kInset = 2;
    InflateRect(&sample, -SCALEX(kInset), -SCALEY(kInset));
    const int dot = SCALEX(1);
    const auto dotAt = [&](int x, int y, int index) {
        FillSolidRect(dc, {x, y, x + dot, y + dot}, index % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    };
    // Counts on around all four sides, so black and white keep alternating at the corners.
    int index = 0;
    // Each side stops one dot short and leaves the corner to the next. With dots of 1 on a sample
    // from 0 to 10, the top covers 0 to 8 and the right side starts at 9.
    for (int x = sample.left; x < sample.right - dot; x += dot)
        dotAt(x, sample.top, index++);
    for (int y = sample.top; y < sample.bottom - dot; y += dot)
        dotAt(sample.right - dot, y, index++);
    for (int x = sample.right - dot; x > sample.left; x -= dot)
        dotAt(x, sample.bottom - dot, index++);
    for (int y = sample.bottom - dot; y > sample.top; y -= dot)
        dotAt(sample.left, y, index++);
}

} // namespace

void CGamePage::PrepareControls()
{
    for (const TimeLimit& limit : kTimeLimits)
        AddChoice(IDC_TIME_LIMIT, limit.label);
}

DWORD CGamePage::GetTimeLimit()
{
    const int choice = GetChoice(IDC_TIME_LIMIT);
    // With nothing chosen the last entry applies, 10 minutes.
    return (choice == CB_ERR ? kTimeLimits.back() : kTimeLimits[choice]).minutes;
}

void CGamePage::SetTimeLimit(DWORD minutes)
{
    // 5 minutes selects position 2. A number that is not in the table, such as 4, leaves the
    // choice as it is.
    const auto limit = std::ranges::find(kTimeLimits, minutes, &TimeLimit::minutes);
    if (limit != kTimeLimits.end())
        SetChoice(IDC_TIME_LIMIT, static_cast<int>(limit - kTimeLimits.begin()));
}

void CInterfacePage::PrepareControls()
{
    // On this font scale the sample is moved and given the exact size of a card.
    if (IsIntermediateFontScale()) {
        const SIZE card = CardSize(true);
        ::SetWindowPos(GetDlgItem(IDC_CARD_BACK), nullptr, kCompactCardBackPlace.x,
                       kCompactCardBackPlace.y, card.cx, card.cy, SWP_NOZORDER);
    }
    // Owner drawing is what brings WM_DRAWITEM to OnMessage, for this button and for the
    // background's.
    SendDlgItemMessageW(IDC_CARD_BACK, BM_SETSTYLE, BS_OWNERDRAW | BS_NOTIFY, FALSE);
    for (const WCHAR* mode : kPlayModes)
        AddChoice(IDC_PLAY_MODE, mode);
    SendDlgItemMessageW(IDC_BACKGROUND, BM_SETSTYLE, BS_OWNERDRAW, FALSE);
    ::ShowWindow(GetDlgItem(IDC_SOFTKEY_MENU), IsStandardFontScale() ? SW_SHOW : SW_HIDE);
}

PlayMode CInterfacePage::GetPlayMode()
{
    const int choice = GetChoice(IDC_PLAY_MODE);
    // The cast holds only while kPlayModes keeps the order of the enumeration. No choice means
    // drag and drop.
    return choice == CB_ERR ? PlayMode::DragAndDrop : static_cast<PlayMode>(choice);
}

int CInterfacePage::OnCommand(WPARAM wParam, LPARAM, bool&)
{
    // After the last card back the remainder is 0, and the first one comes again.
    if (wParam == MAKEWPARAM(IDC_CARD_BACK, BN_CLICKED))
        m_nCardBack = (m_nCardBack + 1) % kCardBackCount;
    else if (wParam == MAKEWPARAM(IDC_BACKGROUND, BN_CLICKED))
        ChooseBackground();
    else
        return 1;
    ::InvalidateRect(GetDlgItem(LOWORD(wParam)), nullptr, TRUE);
    return 1;
}

LRESULT CInterfacePage::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg != WM_DRAWITEM)
        return COptionsPage::OnMessage(uMsg, wParam, lParam, bHandled);
    DrawSample(*FromParam<const DRAWITEMSTRUCT*>(lParam));
    return 0;
}

void CInterfacePage::ChooseBackground()
{
    // Custom colours from an earlier visit are wiped, so each one starts with 16 black fields.
    g_CustomColors.fill(0);
    CHOOSECOLOR choice{.lStructSize = sizeof choice,
                       .hwndOwner = m_hWnd,
                       .hInstance = g_hInst,
                       .rgbResult = m_crBackground,
                       .lpCustColors = g_CustomColors.data(),
                       .Flags = CC_ANYCOLOR | CC_PREVENTFULLOPEN | CC_RGBINIT};
    // CC_RGBINIT opens the dialog on the present colour, and cancelling leaves that colour in
    // place.
    if (ChooseColor(&choice))
        m_crBackground = choice.rgbResult;
}

void CInterfacePage::DrawSample(const DRAWITEMSTRUCT& button) const
{
    if (button.CtlID == IDC_CARD_BACK)
        DrawBitmap(button.hDC, button.rcItem.left, button.rcItem.top,
                   CardBackPictureId(true, m_nCardBack));
    else
        FillSolidRect(button.hDC, button.rcItem, m_crBackground);
    // The dots come after the sample, which would cover them. They lie 2 units inside it, clear of
    // the frame drawn last.
    if (button.itemState & ODS_FOCUS)
        DrawFocusDots(button.hDC, button.rcItem);
    DrawBevel(button.hDC, button.rcItem, kSampleFrame, kSampleFrame);
}
