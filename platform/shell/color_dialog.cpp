#include "platform/color_dialog.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/theme.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/last_error.h"
#include "platform/shell.h"
#include "platform/shell/menu_bar_window.h"
#include "platform/windows/modal_loop.h"

#include <span>

using namespace platform;

namespace {

constexpr int kColumns = 8;
constexpr std::size_t kCustomColorCount = 16;

constexpr int kMargin = 6;
constexpr int kSampleHeight = 26;
constexpr int kMaxSwatchHeight = 32;

// The green, a third of the way to black, is that of a card table.
constexpr COLORREF kHues[kColumns] = {RGB(228, 36, 40), RGB(246, 132, 16), RGB(240, 204, 16),
                                      RGB(0, 192, 0),   RGB(0, 180, 168),  RGB(24, 144, 240),
                                      RGB(72, 72, 216), RGB(176, 56, 200)};

struct Shade {
    Pixel towards;
    unsigned amount;
};

constexpr Shade kShades[] = {{kWhitePixel, 190},
                             {kWhitePixel, 105},
                             {kBlackPixel, 0},
                             {kBlackPixel, 85},
                             {kBlackPixel, 150}};

// A hue to a column, from light to dark, and then a row of greys.
std::vector<COLORREF> StandardPalette()
{
    std::vector<COLORREF> colors;
    for (const Shade& shade : kShades) {
        for (const COLORREF hue : kHues)
            colors.push_back(ToColor(Blend(ToPixel(hue), shade.towards, shade.amount)));
    }
    for (int column = 0; column < kColumns; ++column)
        colors.push_back(
            ToColor(Blend(kWhitePixel, kBlackPixel, kFullCoverage * column / (kColumns - 1))));
    return colors;
}

// Fills the screen, like the program's own dialogs: two samples, and the palette beneath them.
class ColorDialog : public BuiltInWindow {
public:
    ColorDialog(COLORREF current, std::span<const COLORREF> customColors) : m_current(current)
    {
        for (const COLORREF color : customColors)
            Offer(color);
        m_selected = Offer(current);
    }

    std::optional<COLORREF> Run(HWND owner)
    {
        if (!Create(0, WS_POPUP, {}, owner))
            return std::nullopt;
        SetWindowTextW(Handle(), u"Color");
        MenuBarWindow::Open(Handle(), {.buttons = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}}});
        SHDoneButton(Handle(), SHDB_SHOW);
        FitToScreen();
        {
            const ExclusiveInput exclusive(Handle());
            ShowWindow(Handle(), SW_SHOW);
            SetFocus(Handle());
            m_loop.Run(Handle(), [](MSG&) { return false; });
        }
        DestroyWindow(Handle());
        return m_choice;
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_PAINT:
            return PaintWith([this](HDC dc) { Paint(dc); });
        case WM_SETTINGCHANGE:
            FitToScreen();
            return 0;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
            SelectAt(PointFromParam(lParam));
            return 0;
        case WM_KEYDOWN:
            OnKey(static_cast<UINT>(wParam));
            return 0;
        case WM_COMMAND:
            End(LOWORD(wParam) == IDOK);
            return 0;
        default:
            return BuiltInWindow::HandleMessage(message, wParam, lParam);
        }
    }

    void OnKey(UINT key)
    {
        switch (key) {
        case VK_LEFT:
            return Select(m_selected - 1);
        case VK_RIGHT:
            return Select(m_selected + 1);
        case VK_UP:
            return Select(m_selected - kColumns);
        case VK_DOWN:
            return Select(m_selected + kColumns);
        case VK_RETURN:
        case VK_ESCAPE:
            return End(key == VK_RETURN);
        }
    }

    void End(bool accepted)
    {
        if (accepted)
            m_choice = m_colors[m_selected];
        m_loop.End();
    }

    // Answers the colour's place, which is a new one unless the palette holds it already.
    int Offer(COLORREF color)
    {
        const auto index = static_cast<int>(std::ranges::find(m_colors, color) - m_colors.begin());
        if (index == Count())
            m_colors.push_back(color);
        return index;
    }

    void Select(int index)
    {
        if (index < 0 || index >= Count() || index == m_selected)
            return;
        m_selected = index;
        Invalidate();
    }

    void SelectAt(POINT point)
    {
        for (int index = 0; index < Count(); ++index) {
            if (Contains(SwatchRect(index), point))
                Select(index);
        }
    }

    void FitToScreen()
    {
        SHACTIVATEINFO activation{.cbSize = sizeof activation};
        SHHandleWMSettingChange(Handle(), SETTINGCHANGE_RESET, 0, &activation);
        Invalidate();
    }

    void Paint(HDC dc) const
    {
        FillSolidRect(dc, ClientRect(), theme::kWindow);
        const RECT first = FirstSampleRect();
        PaintSample(dc, first, u"Current", m_current);
        PaintSample(dc, Moved(first, {Width(first), 0}), u"New", m_colors[m_selected]);
        for (int index = 0; index < Count(); ++index)
            theme::DrawSwatch(dc, SwatchRect(index), m_colors[index],
                              {.selected = index == m_selected});
    }

    static void PaintSample(HDC dc, const RECT& rect, std::u16string_view label, COLORREF color)
    {
        const int middle = rect.left + Width(rect) / 2;
        theme::DrawLabel(dc, {rect.left, rect.top, middle - Scaled(2), rect.bottom}, label,
                         theme::kText, DT_RIGHT | DT_VCENTER);
        theme::DrawSwatch(dc, {middle, rect.top, rect.right, rect.bottom}, color, {});
    }

    // The margins take up what does not divide among the columns.
    RECT Content() const
    {
        const RECT inside = Inset(ClientRect(), Scaled(kMargin));
        return CenteredIn(inside, {Width(inside) / kColumns * kColumns, Height(inside)});
    }

    RECT FirstSampleRect() const
    {
        return RectAt(TopLeft(Content()), {Width(Content()) / 2, Scaled(kSampleHeight)});
    }

    RECT SwatchRect(int index) const
    {
        RECT grid = Content();
        grid.top += Scaled(kSampleHeight + kMargin);
        const int rows = (Count() + kColumns - 1) / kColumns;
        const SIZE size{Width(grid) / kColumns,
                        std::min(Height(grid) / rows, Scaled(kMaxSwatchHeight))};
        return RectAt(
            {grid.left + index % kColumns * size.cx, grid.top + index / kColumns * size.cy}, size);
    }

    int Count() const { return static_cast<int>(m_colors.size()); }

    COLORREF m_current;
    std::vector<COLORREF> m_colors = StandardPalette();
    int m_selected = 0;
    std::optional<COLORREF> m_choice;
    ModalLoop m_loop{[this] { End(false); }};
};

} // namespace

BOOL ChooseColor(CHOOSECOLOR* choice)
{
    if (!choice || choice->lStructSize != sizeof *choice || !choice->lpCustColors)
        return Fail(ERROR_INVALID_PARAMETER);

    const COLORREF current = choice->Flags & CC_RGBINIT ? choice->rgbResult : RGB(0, 0, 0);
    const auto dialog =
        std::make_shared<ColorDialog>(current, std::span(choice->lpCustColors, kCustomColorCount));
    const auto chosen = dialog->Run(choice->hwndOwner);
    if (chosen)
        choice->rgbResult = *chosen;
    return chosen.has_value();
}
