#include "platform/controls/property_sheet/sheet_buttons.h"

#include "platform/controls.h"
#include "platform/controls/window_queries.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/kernel/environment.h"
#include "platform/property_sheet.h"
#include "platform/windows/placement.h"

namespace platform {
namespace {

constexpr int kGap = 6; // at 96 dots per inch

constexpr int kColumns = 3;

constexpr int kApplyId = 0x3021;
constexpr int kBackId = 0x3023;
constexpr int kNextId = 0x3024;
constexpr int kFinishId = 0x3025;

struct ButtonKind {
    bool wizard;
    int button;
    int id;
    const WCHAR* label;
    int column;
    DWORD style;
};

constexpr ButtonKind kButtons[] = {
    {false, PSBTN_OK, IDOK, u"OK", 0, WS_VISIBLE | BS_DEFPUSHBUTTON},
    {false, PSBTN_CANCEL, IDCANCEL, u"Cancel", 1, WS_VISIBLE},
    {false, PSBTN_APPLYNOW, kApplyId, u"Apply", 2, WS_VISIBLE | WS_DISABLED},
    {true, PSBTN_BACK, kBackId, u"< Back", 0, WS_VISIBLE},
    {true, PSBTN_NEXT, kNextId, u"Next >", 1, WS_VISIBLE | BS_DEFPUSHBUTTON},
    {true, PSBTN_FINISH, kFinishId, u"Finish", 1, BS_DEFPUSHBUTTON},
    {true, PSBTN_CANCEL, IDCANCEL, u"Cancel", 2, WS_VISIBLE},
};

// Within the row.
RECT ColumnRect(int column)
{
    const SIZE size = theme::ButtonSize();
    const int gap = Scaled(kGap);
    return RectAt({gap + column * (size.cx + gap), gap}, size);
}

} // namespace

std::vector<WindowTemplate> SheetButtons::Describe(bool wizard)
{
    std::vector<WindowTemplate> buttons;
    for (const ButtonKind& kind : kButtons) {
        if (kind.wizard == wizard)
            buttons.push_back({.className = WC_BUTTON,
                               .text = kind.label,
                               .style = kind.style | WS_TABSTOP,
                               .id = kind.id});
    }
    return buttons;
}

SIZE SheetButtons::RowSize()
{
    const RECT last = ColumnRect(kColumns - 1);
    return {last.right + Scaled(kGap), last.bottom + Scaled(kGap)};
}

std::optional<int> SheetButtons::ButtonOf(int command)
{
    if (command == IDHELP)
        return PSBTN_HELP;
    const auto* kind = std::ranges::find(kButtons, command, &ButtonKind::id);
    return kind == std::end(kButtons) ? std::nullopt : std::optional(kind->button);
}

void SheetButtons::Place(const RECT& row) const
{
    for (const ButtonKind& kind : kButtons) {
        if (kind.wizard != IsWizard())
            continue;
        const RECT place = Moved(ColumnRect(kind.column), {row.right - RowSize().cx, row.top});
        MoveWindowTo(GetDlgItem(m_sheet, kind.id), place);
    }
}

void SheetButtons::EnableApply(bool enabled) const
{
    Enable(kApplyId, enabled);
}

void SheetButtons::ShowWizardButtons(LPARAM flags) const
{
    const bool defaultHadFocus = GetFocus() == Default();
    Show(kBackId, true);
    Show(kFinishId, flags & PSWIZB_FINISH);
    Show(kNextId, !(flags & PSWIZB_FINISH));
    Enable(kNextId, flags & PSWIZB_NEXT);
    Enable(kBackId, flags & PSWIZB_BACK);
    if (defaultHadFocus)
        SetFocus(Default());
}

void SheetButtons::ShowFinishAlone(const WCHAR* text) const
{
    SetDlgItemTextW(m_sheet, kFinishId, text);
    ShowWizardButtons(PSWIZB_FINISH);
    Show(kBackId, false);
}

void SheetButtons::TurnCancelIntoClose() const
{
    SetDlgItemTextW(m_sheet, IDOK, u"Close");
    Enable(IDCANCEL, false);
}

bool SheetButtons::CanCancel() const
{
    return IsWindowEnabled(GetDlgItem(m_sheet, IDCANCEL));
}

HWND SheetButtons::Default() const
{
    const HWND finish = GetDlgItem(m_sheet, kFinishId);
    return HasStyle(finish, WS_VISIBLE) ? finish : GetDlgItem(m_sheet, IsWizard() ? kNextId : IDOK);
}

bool SheetButtons::IsWizard() const
{
    return GetDlgItem(m_sheet, kNextId);
}

void SheetButtons::Enable(int id, bool enabled) const
{
    EnableWindow(GetDlgItem(m_sheet, id), enabled);
}

void SheetButtons::Show(int id, bool shown) const
{
    ShowWindow(GetDlgItem(m_sheet, id), shown ? SW_SHOWNA : SW_HIDE);
}

} // namespace platform
