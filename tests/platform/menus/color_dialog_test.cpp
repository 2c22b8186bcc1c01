/*
 * Drives the colour dialog as a user would, with taps and keys, and checks the colour it gives
 * back and the state of its owner. Open starts the modal call through the user helper, the test
 * then sends input, and the call's result lands in the fixture once the dialog closes.
 */
#include "platform/color_dialog.h"
#include "tests/platform/menus/owner_test.h"

namespace {

namespace input = platform::input;

constexpr COLORREF kTableGreen = 0x008000;
constexpr COLORREF kUnlisted = 0x123456;

class ColorDialog : public OwnerTest {
protected:
    void Open(COLORREF current)
    {
        choice.rgbResult = current;
        user.Run([this] { accepted = ChooseColor(&choice); });
    }

    // The palette lies below the samples.
    POINT LowestPointOf(COLORREF color)
    {
        const SIZE size = device.Host().Screen().size;
        const auto pixels = device.Pixels({0, 0, size.cx, size.cy});
        // The search runs from the last pixel back, and base() is one past the hit, so count is
        // its index plus one. At a width of 100, an index of 250 gives a count of 251 and the
        // point (50, 2). Zero means not found.
        const auto count = static_cast<LONG>(
            std::find(pixels.rbegin(), pixels.rend(), color).base() - pixels.begin());
        EXPECT_GT(count, 0) << "the colour is not shown";
        return {(count - 1) % size.cx, (count - 1) / size.cx};
    }

    COLORREF customColors[16] = {};
    CHOOSECOLOR choice{.lStructSize = sizeof choice,
                       .hwndOwner = owner,
                       .lpCustColors = customColors,
                       .Flags = CC_RGBINIT};
    // Neither TRUE nor FALSE, so a dialog that has not returned can be told from one that has.
    BOOL accepted = -1;
};

TEST_F(ColorDialog, GivesTheTappedColorAndTheActivationBack)
{
    Open(kUnlisted);
    EXPECT_FALSE(IsWindowEnabled(owner));
    user.Send(input::ScreenRotated{});
    // The point is looked up after the rotation, since the screen's size and the layout may have
    // changed with it.
    user.Tap(LowestPointOf(kTableGreen));
    Press({VK_F1});

    EXPECT_EQ(accepted, TRUE);
    EXPECT_EQ(choice.rgbResult, kTableGreen);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_EQ(platform::LiveWindowCount(), 1u);
}

TEST_F(ColorDialog, StartsFromTheCurrentColorAndOffersTheCustomOnes)
{
    Open(kUnlisted);
    // RIGHT and DOWN must leave the selection on the colour that the dialog opened with, although
    // the palette does not list it.
    Press({VK_RIGHT, VK_DOWN, VK_RETURN});
    EXPECT_EQ(choice.rgbResult, kUnlisted);

    customColors[15] = 0x654321;
    Open(kUnlisted);
    Press({VK_UP, VK_LEFT, VK_DOWN, VK_RETURN});
    EXPECT_EQ(choice.rgbResult, customColors[15]);
}

TEST_F(ColorDialog, KeepsTheColorWhenCancelled)
{
    const input::Event cancellations[] = {input::KeyDown{VK_ESCAPE}, input::KeyDown{VK_F2},
                                          input::CloseRequested{}};
    for (const input::Event& event : cancellations) {
        // The round before left FALSE here, which would hide a dialog that did not return.
        accepted = -1;
        Open(kTableGreen);
        // Moving the selection first shows that cancelling drops it.
        Press({VK_LEFT});
        user.Send(event);
        EXPECT_EQ(accepted, FALSE);
        EXPECT_EQ(choice.rgbResult, kTableGreen);
    }
}

} // namespace
