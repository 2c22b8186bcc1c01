/*
 * Opens message boxes and answers them by key, tap or close request, then compares what
 * MessageBoxW returned. Show starts the call through m_user.Run, so the test goes on while the box
 * waits.
 */
#include "platform/controls/window_queries.h"
#include "platform/gdi/theme.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using namespace platform;

class MessageBoxTest : public DialogFixture {
protected:
    // Clears m_result first, so an empty value afterwards means that the box is still open. The
    // pointer to the text is captured, not the text, so the caller must keep the string alive
    // while the box needs it.
    HWND Show(const WCHAR* text, UINT type)
    {
        m_result.reset();
        m_user.Run([=, this] { m_result = MessageBoxW(nullptr, text, nullptr, type); });
        return GetActiveWindow();
    }
};

TEST_F(MessageBoxTest, AnswersByKeysAndCancelsToTheHarmlessChoice)
{
    struct Case {
        UINT type;
        std::vector<UINT> keys;
        int answer;
    };
    // Escape gives the one answer of an OK box and No in a Yes/No box. Yes has the focus at first,
    // and Right moves it to No.
    const Case cases[] = {{MB_OK, {VK_RETURN}, IDOK},
                          {MB_OK, {VK_ESCAPE}, IDOK},
                          {MB_YESNO, {VK_SPACE}, IDYES},
                          {MB_YESNO, {VK_RIGHT, VK_RETURN}, IDNO},
                          {MB_YESNO, {VK_ESCAPE}, IDNO}};
    for (const auto& [type, keys, answer] : cases) {
        Show(u"Sure?", type);
        for (const UINT key : keys)
            m_user.PressKey(key);
        EXPECT_EQ(m_result, answer);
    }
}

TEST_F(MessageBoxTest, AnswersByTapAndByCloseRequest)
{
    m_user.Tap(GetDlgItem(Show(u"Sure?", MB_YESNO), IDYES));
    EXPECT_EQ(m_result, IDYES);
    Show(u"Sure?", MB_YESNO);
    m_user.Send(input::CloseRequested{});
    EXPECT_EQ(m_result, IDNO);
    EXPECT_EQ(LiveWindowCount(), 0);
}

TEST_F(MessageBoxTest, AKeyHeldSinceBeforeItOpenedDoesNotAnswer)
{
    m_user.Send(input::KeyDown{VK_RETURN});
    Show(u"Sure?", MB_YESNO);
    // A second press without a release between them is a repeat of the held key.
    m_user.Send(input::KeyDown{VK_RETURN});
    EXPECT_EQ(m_result, std::nullopt);
}

TEST_F(MessageBoxTest, AnEndlessTextWrapsAndLeavesTheButtonOnTheScreen)
{
    std::u16string text;
    for (int word = 0; word < 500; ++word)
        text += u"word ";
    const HWND box = Show(text.c_str(), MB_ICONERROR);

    const RECT bounds = ScreenRectOf(box);
    const RECT onScreen = Intersection(bounds, RectAt({}, kHighResolution.size));
    // The rectangle equals its part on the screen only if nothing sticks out.
    EXPECT_TRUE(EqualRect(&bounds, &onScreen));
    EXPECT_GT(Height(ScreenRectOf(GetDlgItem(box, IDC_STATIC))),
              10 * theme::TextHeight(theme::Font()));
    m_user.Tap(GetDlgItem(box, IDOK));
    EXPECT_EQ(m_result, IDOK);
}

} // namespace
