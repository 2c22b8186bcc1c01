/*
 * Opens the colour dialog over an owner window and drives it with taps, keys and events, then
 * checks the return value and the colour left in the CHOOSECOLOR structure. Each opening goes
 * through the fixture, which runs the dialog as the user's program and finds a place to tap by
 * searching the screen's pixels.
 */
#include "platform/color_dialog.h"
#include "tests/platform/controls/menus/menu_fixture.h"

namespace {

namespace input = platform::input;

constexpr COLORREF kTableGreen = 0x008000;
constexpr COLORREF kUnlisted = 0x123456;

class ColorDialog : public MenuFixture {
protected:
    void Open(COLORREF current)
    {
        m_choice.rgbResult = current;
        m_user.Run([this] { m_accepted = ChooseColor(&m_choice); });
    }

    // The palette lies below the samples.
    POINT LowestPointOf(COLORREF color)
    {
        const SIZE size = m_device.Host().Screen().size;
        const auto pixels = m_device.Pixels({0, 0, size.cx, size.cy});
        // Searching backwards, base() points one past the last match, so count is its index plus
        // one, or 0 when there is none. On a screen 100 wide, index 250 gives the point (50, 2).
        const auto count = static_cast<LONG>(
            std::find(pixels.rbegin(), pixels.rend(), color).base() - pixels.begin());
        EXPECT_GT(count, 0) << "the colour is not shown";
        return {(count - 1) % size.cx, (count - 1) / size.cx};
    }

    COLORREF m_customColors[16] = {};
    CHOOSECOLOR m_choice{.lStructSize = sizeof m_choice,
                         .hwndOwner = m_owner,
                         .lpCustColors = m_customColors,
                         .Flags = CC_RGBINIT};
    // Neither TRUE nor FALSE, so it shows that ChooseColor has not returned yet.
    BOOL m_accepted = -1;
};

TEST_F(ColorDialog, GivesTheTappedColorAndTheActivationBack)
{
    Open(kUnlisted);
    EXPECT_FALSE(IsWindowEnabled(m_owner));
    m_user.Send(input::ScreenRotated{});
    m_user.Tap(LowestPointOf(kTableGreen));
    Press({VK_F1});

    EXPECT_EQ(m_accepted, TRUE);
    EXPECT_EQ(m_choice.rgbResult, kTableGreen);
    EXPECT_TRUE(IsWindowEnabled(m_owner));
    EXPECT_EQ(GetFocus(), m_owner);
    EXPECT_EQ(platform::LiveWindowCount(), 1u);
}

TEST_F(ColorDialog, StartsFromTheCurrentColorAndOffersTheCustomOnes)
{
    Open(kUnlisted);
    Press({VK_RIGHT, VK_DOWN, VK_RETURN});
    EXPECT_EQ(m_choice.rgbResult, kUnlisted);

    m_customColors[15] = 0x654321;
    Open(kUnlisted);
    Press({VK_UP, VK_LEFT, VK_DOWN, VK_RETURN});
    EXPECT_EQ(m_choice.rgbResult, m_customColors[15]);
}

TEST_F(ColorDialog, StaysOpenUnderTheKeyThatOpenedIt)
{
    m_user.Send(input::KeyDown{VK_RETURN});
    Open(kTableGreen);
    // No release was sent in between, so this is the held key repeating and must not accept the
    // colour.
    m_user.Send(input::KeyDown{VK_RETURN});
    EXPECT_TRUE(m_user.ProgramIsRunning());
}

TEST_F(ColorDialog, KeepsTheColorWhenCancelled)
{
    const input::Event cancellations[] = {input::KeyDown{VK_ESCAPE}, input::KeyDown{VK_F2},
                                          input::CloseRequested{}};
    for (const input::Event& event : cancellations) {
        m_accepted = -1;
        Open(kTableGreen);
        // Without this key, an unchanged colour would not show that cancelling drops a new
        // selection.
        Press({VK_LEFT});
        m_user.Send(event);
        EXPECT_EQ(m_accepted, FALSE);
        EXPECT_EQ(m_choice.rgbResult, kTableGreen);
    }
}

} // namespace
