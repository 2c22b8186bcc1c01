// The message box: a dialog that is laid out around its text.
#include "platform/controls.h"
#include "platform/controls/dialogs/dialog.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/gdi_guards.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"
#include "platform/windows/display.h"

namespace platform {
namespace {

constexpr const WCHAR* kDefaultCaption = u"Error";
// DS_CENTER makes the frame's position irrelevant, so LayOut leaves it at the origin.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | DS_CENTER;

// At 96 dots per inch.
constexpr int kMargin = 12;
constexpr int kButtonGap = 8;
constexpr int kIconSize = 28;
constexpr int kMinimumContentWidth = 140;
constexpr int kMaximumContentWidth = 240;

struct Choice {
    int id;
    const WCHAR* label;
};

// The first is the default, and the last is what cancelling answers.
std::vector<Choice> ChoicesFor(UINT type)
{
    if (type & MB_YESNO)
        return {{IDYES, u"Yes"}, {IDNO, u"No"}};
    return {{IDOK, u"OK"}};
}

// Serves both the layout and the painting, which keeps the text clear of the icon.
RECT IconRect()
{
    return RectAt({Scaled(kMargin), Scaled(kMargin)}, {Scaled(kIconSize), Scaled(kIconSize)});
}

// What the work area leaves for the icon and the text, between the margins and above the buttons.
SIZE ContentRoom()
{
    const RECT room = Display::Current().WorkArea();
    RECT frame{};
    AdjustWindowRectEx(&frame, kBoxStyle, FALSE, 0);
    // Three margins are taken from the height: above the content, between it and the buttons, and
    // below them. On a work area 320 wide and unscaled the width is min(320 - 48, 240) = 240.
    return {std::min(Width(room) - Scaled(4 * kMargin), Scaled(kMaximumContentWidth)),
            Height(room) - Height(frame) - Scaled(3 * kMargin) - theme::ButtonSize().cy};
}

// DT_CALCRECT draws nothing: it keeps to the given width and lets the rectangle grow downwards. A
// word too long to break can still widen it, which is why the width is limited again.
SIZE WrappedSize(std::u16string_view text, SIZE room)
{
    const MemoryContext context(nullptr, nullptr);
    SelectObject(context.Get(), theme::Font());
    RECT bounds{0, 0, room.cx, 0};
    DrawTextW(context.Get(), text.data(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return {std::min(Width(bounds), room.cx), std::min(Height(bounds), room.cy)};
}

WindowTemplate TextControl(std::u16string_view text, bool besideIcon)
{
    const int indent = besideIcon ? Scaled(kIconSize + kMargin) : 0;
    const SIZE room = ContentRoom();
    const SIZE size = WrappedSize(text, {room.cx - indent, room.cy});
    // A text lower than the icon is centred on it: 16 pixels beside 28 are moved down by 6. A
    // taller one starts level with the icon.
    const int drop = besideIcon ? std::max(0, (Scaled(kIconSize) - size.cy) / 2) : 0;
    return {.className = WC_STATIC,
            .text = std::u16string(text),
            .style = WS_VISIBLE | SS_NOPREFIX,
            .place = RectAt({Scaled(kMargin) + indent, Scaled(kMargin) + drop}, size),
            .id = IDC_STATIC};
}

// On entry the client area ends one margin below the content, which is where the row begins.
// Unscaled, two buttons 75 wide take 2 * 83 - 8 = 158 pixels, so in a client area of 264 they
// start at 53. The area, changed through the reference, then grows by the row and a margin.
void AddButtons(DialogTemplate& box, const std::vector<Choice>& choices)
{
    RECT& client = box.frame.place;
    const SIZE size = theme::ButtonSize();
    const int step = size.cx + Scaled(kButtonGap);
    const int rowWidth = static_cast<int>(choices.size()) * step - Scaled(kButtonGap);
    POINT corner{(Width(client) - rowWidth) / 2, client.bottom};
    for (const Choice& choice : choices) {
        box.controls.push_back({.className = WC_BUTTON,
                                .text = choice.label,
                                .style = WS_VISIBLE | WS_TABSTOP,
                                .place = RectAt(corner, size),
                                .id = choice.id});
        corner.x += step;
    }
    client.bottom += size.cy + Scaled(kMargin);
}

DialogTemplate LayOut(std::u16string_view text, const WCHAR* caption, UINT type)
{
    const bool hasIcon = type & MB_ICONERROR;
    const WindowTemplate label = TextControl(text, hasIcon);
    const RECT content = Enclosure(label.place, hasIcon ? IconRect() : RECT{});
    const int leastWidth = std::min(Scaled(kMinimumContentWidth), ContentRoom().cx);
    // A short text does not shrink the box below the minimum: unscaled, content ending at 60 gives
    // max(60, 12 + 140) + 12 = 164.
    const SIZE client{std::max(content.right, Scaled(kMargin) + leastWidth) + Scaled(kMargin),
                      content.bottom + Scaled(kMargin)};

    DialogTemplate box{{.text = caption, .style = kBoxStyle, .place = RectAt({}, client)}, {label}};
    if (type & MB_TOPMOST)
        box.frame.exStyle = WS_EX_TOPMOST;
    AddButtons(box, ChoicesFor(type));
    return box;
}

void PaintIcon(HWND box)
{
    PAINTSTRUCT paint{};
    theme::DrawErrorIcon(BeginPaint(box, &paint), IconRect());
    EndPaint(box, &paint);
}

INT_PTR MessageBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // The type arrives as RunModal's parameter and is kept for WM_PAINT.
        SetWindowLongW(box, DWL_USER, lParam);
        return TRUE;
    case WM_PAINT:
        if (GetWindowLongW(box, DWL_USER) & MB_ICONERROR)
            PaintIcon(box);
        return FALSE;
    case WM_COMMAND:
        // IDCANCEL is accepted without a button, since Esc and closing send it; other ids need a
        // control, so an IDOK is ignored in a Yes/No box.
        if (LOWORD(wParam) == IDCANCEL || GetDlgItem(box, LOWORD(wParam)))
            EndDialog(box, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace
} // namespace platform

int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type)
{
    using namespace platform;
    const auto box =
        Dialog::Build(LayOut(TextOrEmpty(text), caption ? caption : kDefaultCaption, type), owner,
                      MessageBoxProcedure);
    if (!box)
        return 0;
    const auto answer = static_cast<int>(box->RunModal(type));
    // Cancelling a Yes/No box thus answers IDNO, and a box with OK alone answers IDOK.
    return answer == IDCANCEL ? ChoicesFor(type).back().id : answer;
}
