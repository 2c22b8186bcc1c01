/*
 * Draws a window's menu bar and turns taps, keys and toolbar messages into commands or popup menus
 * for its owner. Open creates the bar and docks it. Input finds a usable button, and Activate or
 * ShowPopup then carries it out. Messages from the program change the buttons in place and ask for
 * a repaint. No layout is stored: painting, hit testing and popups work out each rectangle from
 * the current buttons, so a change of state or text moves the others at once.
 */
#include "platform/shell/menu_bar_window.h"

#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"
#include "platform/windows/menu_bar_dock.h"

#include <utility>

namespace platform {
namespace {

constexpr std::size_t kSoftKeyCount = 2;
// Pixels of this colour in the pictures are left out when a picture is drawn.
constexpr COLORREF kPictureKey = RGB(255, 0, 255);
constexpr LRESULT kNoSuchButton = -1;

// At 96 dots per inch.
constexpr int kButtonMargin = 8;
constexpr int kSeparatorWidth = 7;
constexpr int kDropDownArrowWidth = 11;

bool HasPicture(const BarButton& button)
{
    return button.picture != I_IMAGENONE;
}

// One comparison tests two flags: the enabled bit must be set and the hidden bit clear. A
// separator is never usable, whatever its state.
bool IsUsable(const BarButton& button)
{
    return (button.state & (TBSTATE_ENABLED | TBSTATE_HIDDEN)) == TBSTATE_ENABLED &&
           !(button.style & TBSTYLE_SEP);
}

int ArrowWidth(const BarButton& button)
{
    return button.popup ? Scaled(kDropDownArrowWidth) : 0;
}

template <class Predicate>
std::optional<std::size_t> FindButton(const std::vector<BarButton>& buttons, Predicate matches)
{
    const auto found = std::ranges::find_if(buttons, matches);
    return found == buttons.end() ? std::nullopt
                                  : std::optional<std::size_t>(found - buttons.begin());
}

} // namespace

// WS_EX_NOACTIVATE keeps a tap on the bar from taking the activation away from the owner.
HWND MenuBarWindow::Open(HWND owner, BarContents contents)
{
    const auto window = std::make_shared<MenuBarWindow>(owner, std::move(contents));
    const HWND bar = window->Create(WS_EX_NOACTIVATE, WS_POPUP | WS_VISIBLE, MenuBarRect(), owner);
    if (bar)
        DockMenuBar(bar);
    return bar;
}

// Up to two buttons, none with a picture, are laid out as soft keys. This is decided from the
// initial contents, so deleting a button later does not switch the layout.
MenuBarWindow::MenuBarWindow(HWND owner, BarContents contents)
    : m_owner(owner), m_contents(std::move(contents)),
      m_showsSoftKeys(m_buttons.size() <= kSoftKeyCount &&
                      std::ranges::none_of(m_buttons, HasPicture))
{
}

LRESULT MenuBarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Swallows the repeats of a key that is held down, so that one press activates a button once.
    if (message == WM_KEYDOWN && lParam & kKeyWasDown)
        return 0;
    if (const auto result = HandleButtonMessage(message, wParam, lParam))
        return *result;
    return Control::HandleMessage(message, wParam, lParam);
}

std::optional<LRESULT> MenuBarWindow::HandleButtonMessage(UINT message, WPARAM wParam,
                                                          LPARAM lParam)
{
    // The submenu request carries the command in lParam, the others in wParam. For messages that
    // name no button the lookup is harmless, as its result goes unused.
    const Index named = IndexOf(message == SHCMBM_GETSUBMENU ? lParam : wParam);
    switch (message) {
    case SHCMBM_GETSUBMENU:
        return named ? ToParam(m_buttons[*named].popup) : 0;
    case TB_ENABLEBUTTON:
        return SetState(named, TBSTATE_ENABLED, LOWORD(lParam));
    case TB_CHECKBUTTON:
        return SetState(named, TBSTATE_CHECKED, LOWORD(lParam));
    case TB_HIDEBUTTON:
        return SetState(named, TBSTATE_HIDDEN, LOWORD(lParam));
    case TB_ISBUTTONHIDDEN:
        return named && m_buttons[*named].state & TBSTATE_HIDDEN;
    case TB_GETSTATE:
        // An unknown command answers -1 here and for the index, because 0 is a valid state and a
        // valid index.
        return named ? m_buttons[*named].state : kNoSuchButton;
    case TB_COMMANDTOINDEX:
        return named ? static_cast<LRESULT>(*named) : kNoSuchButton;
    case TB_DELETEBUTTON:
    case TB_GETBUTTON:
    case TB_GETITEMRECT:
    case TB_SETBUTTONINFOW:
        // For this group wParam is a place in the bar and not a command. It is checked here
        // because HandleIndexMessage indexes with it straight away.
        return wParam < m_buttons.size() && HandleIndexMessage(message, wParam, lParam);
    default:
        return std::nullopt;
    }
}

// The two queries return directly, while the cases that change a button break out to the repaint
// at the end.
bool MenuBarWindow::HandleIndexMessage(UINT message, std::size_t index, LPARAM lParam)
{
    BarButton& button = m_buttons[index];
    switch (message) {
    case TB_GETBUTTON:
        FromParam<TBBUTTON*>(lParam)->idCommand = button.command;
        return true;
    case TB_GETITEMRECT:
        *FromParam<RECT*>(lParam) = ButtonRect(index);
        return true;
    case TB_SETBUTTONINFOW: {
        const auto& info = *FromParam<const TBBUTTONINFOW*>(lParam);
        // Text is the one thing that can be set; a mask with anything else in it is refused and
        // changes nothing.
        if (info.dwMask != TBIF_TEXT)
            return false;
        button.text = TextOrEmpty(info.pszText);
        break;
    }
    case TB_DELETEBUTTON:
        m_buttons.erase(m_buttons.begin() + index);
        // Places after the erased button shift down by one, so a remembered place could now mean
        // another button or lie past the end.
        m_held = m_pressed = std::nullopt;
        break;
    }
    Invalidate();
    return true;
}

bool MenuBarWindow::SetState(Index index, BYTE flag, bool on)
{
    if (!index)
        return false;
    BYTE& state = m_buttons[*index].state;
    // Touches only the given flag: disabling a checked button leaves it checked.
    state = on ? state | flag : state & ~flag;
    Invalidate();
    return true;
}

// A menu opens at once, so that the stylus can go on to one of its items.
void MenuBarWindow::OnPress(POINT point)
{
    const Index index = UsableButtonAt(point);
    if (!index)
        return;
    if (m_buttons[*index].popup) {
        ShowPopup(*index);
        return;
    }
    // A plain button is only held here; its command waits for OnRelease, so sliding off before
    // lifting the stylus cancels it.
    BeginTracking();
    m_held = index;
    ShowPressed(index);
}

void MenuBarWindow::OnDrag(POINT point)
{
    // The button looks pressed only while the stylus is over it, and does so again when the stylus
    // slides back.
    ShowPressed(UsableButtonAt(point) == m_held ? m_held : std::nullopt);
}

void MenuBarWindow::OnRelease(POINT point)
{
    ShowPressed(std::nullopt);
    // The test of m_held comes first because two empty places compare equal, and a release beside
    // the buttons would otherwise pass.
    if (m_held && UsableButtonAt(point) == m_held)
        Activate(*m_held);
}

// On a bar of pictures the right key stands for the button with the menu.
void MenuBarWindow::OnKeyDown(UINT key)
{
    Index index;
    if (key == VK_F1)
        index = 0;
    else if (key == VK_F2)
        index = m_showsSoftKeys ? 1 : FindButton(m_buttons, &BarButton::popup);
    // The size check covers F2 on a bar with one soft key, and either key on an empty bar.
    if (index && *index < m_buttons.size() && IsUsable(m_buttons[*index]))
        Activate(*index);
}

// The command is posted, not sent, so the owner handles it after this input message has returned.
void MenuBarWindow::Activate(std::size_t index)
{
    if (m_buttons[index].popup)
        ShowPopup(index);
    else
        PostMessageW(m_owner, WM_COMMAND, MAKEWPARAM(m_buttons[index].command, 0),
                     ToParam(Handle()));
}

void MenuBarWindow::ShowPopup(std::size_t index)
{
    // ButtonRect is relative to the bar, but the menu needs screen coordinates, so the bar's own
    // position is added.
    const RECT button = Moved(ButtonRect(index), TopLeft(MenuBarRect()));
    const bool isRightKey = m_showsSoftKeys && index > 0;
    ShowPressed(index);
    // The menu stands on the button's top edge, and that of the right key lines up with its right
    // edge. The call returns once the menu has closed, so the button looks pressed until then.
    TrackPopupMenuEx(m_buttons[index].popup,
                     TPM_BOTTOMALIGN | (isRightKey ? TPM_RIGHTALIGN : TPM_LEFTALIGN),
                     isRightKey ? button.right : button.left, button.top, m_owner, nullptr);
    ShowPressed(std::nullopt);
}

void MenuBarWindow::ShowPressed(Index index)
{
    // Repaints only on a real change, since a drag calls this for every move.
    if (std::exchange(m_pressed, index) != index)
        Invalidate();
}

void MenuBarWindow::Paint(HDC dc)
{
    theme::DrawMenuBarFace(dc, ClientRect());
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        const BarButton& button = m_buttons[index];
        const RECT rect = ButtonRect(index);
        if (button.state & TBSTATE_HIDDEN)
            continue;
        if (button.style & TBSTYLE_SEP) {
            theme::DrawMenuBarSeparator(dc, rect);
            continue;
        }
        theme::DrawMenuBarButton(dc, rect, HasPicture(button) ? u"" : button.text,
                                 {.disabled = !IsUsable(button),
                                  .pressed = index == m_pressed,
                                  .selected = (button.state & TBSTATE_CHECKED) != 0});
        if (HasPicture(button))
            PaintPicture(dc, button, rect);
    }
}

void MenuBarWindow::PaintPicture(HDC dc, const BarButton& button, const RECT& rect) const
{
    const auto [width, height] = m_contents.pictureSize;
    const RECT content = CenteredIn(rect, {width + ArrowWidth(button), height});
    // The pictures lie side by side in one bitmap: with a width of 16, picture 3 starts at x = 48.
    TransparentImage(dc, content.left, content.top, width, height, m_contents.pictures.get(),
                     button.picture * width, 0, width, height, kPictureKey);
    if (button.popup)
        theme::DrawArrow(dc, {content.left + width, content.top, content.right, content.bottom},
                         theme::Direction::Up, theme::kTopBar);
    // Fading comes last so that it covers the arrow as well as the picture.
    if (!IsUsable(button))
        theme::Fade(dc, content);
}

int MenuBarWindow::WidthOf(const BarButton& button) const
{
    // Soft keys come before the other tests: each takes half the bar, 120 of 240, even when hidden
    // or alone. On other bars a hidden button has no width and the next ones close the gap.
    if (m_showsSoftKeys)
        return Width(ClientRect()) / kSoftKeyCount;
    if (button.state & TBSTATE_HIDDEN)
        return 0;
    if (button.style & TBSTYLE_SEP)
        return Scaled(kSeparatorWidth);
    const int content = HasPicture(button) ? m_contents.pictureSize.cx + ArrowWidth(button)
                                           : theme::TextWidth(button.text, theme::BoldFont());
    return content + 2 * Scaled(kButtonMargin);
}

RECT MenuBarWindow::ButtonRect(std::size_t index) const
{
    int left = 0;
    for (std::size_t before = 0; before < index; ++before)
        left += WidthOf(m_buttons[before]);
    return RectAt({left, 0}, {WidthOf(m_buttons[index]), Height(ClientRect())});
}

MenuBarWindow::Index MenuBarWindow::IndexOf(UINT_PTR command) const
{
    return FindButton(m_buttons, [&](const BarButton& button) {
        // Compares by value across signed and unsigned types, so a negative command cannot match a
        // large unsigned one.
        return std::cmp_equal(button.command, command);
    });
}

MenuBarWindow::Index MenuBarWindow::UsableButtonAt(POINT point) const
{
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        if (IsUsable(m_buttons[index]) && Contains(ButtonRect(index), point))
            return index;
    }
    return std::nullopt;
}

} // namespace platform
