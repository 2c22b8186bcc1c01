/*
 * Checks the HTML view from its parser to the finished control. The first tests call ParseHtml and
 * WrapStyledText directly, without a view; the rest load text with Open and then scroll, resize,
 * press keys or hold the stylus. Scrolling is judged by the bar's position and by comparing the
 * pixels of the page.
 */
#include "platform/controls/html/html_layout.h"
#include "platform/gdi/theme.h"
#include "platform/html_view.h"
#include "platform/kernel.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

namespace input = platform::input;
namespace theme = platform::theme;

using testing::ElementsAre;

// Bold letters come out as capitals.
std::u16string Rendered(std::u16string_view html)
{
    // The shift to capitals fits a to z alone, so bold text in the cases must consist of small
    // letters; even a bold space would come out as another character.
    std::u16string shown;
    for (const auto [unit, bold] : platform::ParseHtml(html))
        shown += bold ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
    return shown;
}

TEST(Html, KnownMarkupIsAppliedUnknownIsPassedOverAndBrokenIsShown)
{
    // Bold nests: in the first case d is still bold after the first closing tag, and the surplus
    // one at the end does nothing. Runs of white space shrink to one blank and vanish beside a
    // line break. Entities are decoded once, so &amp;amp; becomes &amp; and no further. What is
    // not a complete tag or a valid entity stays as text.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"a <b>b<B>c</b>d</b> e</b>f", u"a BCD ef"},
        {u"  a \n\t b <br> c<BR/><br clear=all>d ", u"a b\nc\n\nd"},
        {u"&lt;b&gt; &amp;amp; &#65;&#x42;&nbsp;", u"<b> &amp; AB\u00A0"},
        {u"<html><big size=2>a</big><!-- note -->b", u"ab"},
        {u"1 < 2 > 0 <> a<b", u"1 < 2 > 0 <> a<b"},
        {u"<a <b>c", u"<a C"},
        {u"& &; &what; &#; &#0; &#99999; &#1x; &amp", u"& &; &what; &#; &#0; &#99999; &#1x; &amp"},
    };
    for (const auto& [html, shown] : cases)
        EXPECT_EQ(Rendered(html), shown);
}

class HtmlView : public DialogFixture {
protected:
    static constexpr RECT kPlace{0, 0, 400, 300};

    void Open(const std::u16string& html)
    {
        // The second call checks that initialising again also succeeds. ASSERT_TRUE needs a
        // function that returns void, so the window is handed over in m_view.
        ASSERT_TRUE(InitHTMLControl(nullptr) && InitHTMLControl(nullptr));
        m_view = OpenWithControl(WC_HTML, 0, kPlace);
        Send(m_view, DTM_ADDTEXTW, FALSE, ToParam(html.c_str()));
        Send(m_view, DTM_ENDOFSOURCE);
        m_user.Settle();
    }

    static std::u16string LongText()
    {
        std::u16string text;
        // Each line has a letter of its own, so the page looks different once it has scrolled.
        for (char16_t letter = u'a'; letter <= u'z'; ++letter)
            text += std::u16string(5, letter) + u"<br>";
        return text;
    }

    // The client area on the screen. A visible scroll bar is not part of it, so its width tells
    // whether there is one.
    RECT Page() const
    {
        RECT page{};
        GetClientRect(m_view, &page);
        POINT origin{};
        ClientToScreen(m_view, &origin);
        return platform::Moved(page, origin);
    }

    SCROLLINFO Bar() const
    {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
        GetScrollInfo(m_view, SB_VERT, &info);
        return info;
    }

    HWND m_view = nullptr;
};

TEST_F(HtmlView, LinesBreakBetweenWordsAndWithinOnlyThoseThatAreTooWide)
{
    const int width = theme::TextWidth(u"nnnnnn", theme::Font());
    // Six letters fit. The first line breaks at a blank, and its continuation is indented by the
    // width of the leading dash. The word of eight letters is cut into six and two, and the bold
    // letter follows as a second run on the last line.
    const auto lines =
        platform::WrapStyledText(platform::ParseHtml(u"- nn nnn<br><br>nnnnnnnn <b>n</b>"), width);

    std::vector<std::u16string> texts;
    for (const platform::RunsOfLine& line : lines)
        texts.push_back(line.empty() ? u"" : line.front().text);
    ASSERT_THAT(texts, ElementsAre(u"- nn", u"nnn", u"", u"nnnnnn", u"nn "));
    EXPECT_EQ(lines[1][0].x, theme::TextWidth(u"- ", theme::Font()));
    EXPECT_EQ(lines[4].at(1).x, theme::TextWidth(u"nn ", theme::Font()));
    EXPECT_EQ(lines[4].at(1).font, theme::BoldFont());
    // Even without room a line takes one letter, so wrapping comes to an end.
    EXPECT_EQ(platform::WrapStyledText(platform::ParseHtml(u"abc"), -5).size(), 3u);
}

TEST_F(HtmlView, ALongTextScrollsByKeysWheelAndBar)
{
    Open(LongText());
    const auto top = m_device.Pixels(Page());
    m_user.PressKey(VK_DOWN);
    const int line = Bar().nPos;
    EXPECT_GT(line, 0);
    EXPECT_NE(m_device.Pixels(Page()), top);

    m_user.Send(input::Wheel{Middle(Page()), -1});
    // One line from the key and three from the wheel.
    EXPECT_EQ(Bar().nPos, 4 * line);
    m_user.PressKey(VK_END);
    // nMax is the last position within the text, so its height is nMax + 1; less the visible
    // height, that is the furthest scroll.
    EXPECT_EQ(Bar().nPos, Bar().nMax + 1 - kPlace.bottom);

    const RECT page = Page();
    // Takes hold of the thumb just above the lower arrow and pulls it past the top, which must
    // bring back the first picture.
    m_user.Drag({page.right + 5, page.bottom - theme::ScrollBarWidth() - 5}, {page.right, 0});
    EXPECT_EQ(m_device.Pixels(page), top);
}

TEST_F(HtmlView, TheBarGoesWhenTheTextFitsOrIsCleared)
{
    Open(LongText());
    m_user.PressKey(VK_END);
    // Tall enough for the whole text, so the bar goes and the position returns to 0.
    MoveWindow(m_view, 0, 0, kPlace.right, 2000, TRUE);
    EXPECT_EQ(platform::Width(Page()), kPlace.right);
    EXPECT_EQ(Bar().nPos, 0);

    MoveWindow(m_view, 0, 0, kPlace.right, kPlace.bottom, TRUE);
    SetWindowTextW(m_view, u"");
    m_user.Settle();
    EXPECT_EQ(m_device.CountPixels(Page(), theme::kWindow), kPlace.right * kPlace.bottom);
}

TEST_F(HtmlView, EnterAndEscReachTheDialog)
{
    for (const auto& [key, command] : {std::pair{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}}) {
        Open(u"text");
        m_user.PressKey(key);
        EXPECT_EQ(m_result, command);
    }
}

TEST_F(HtmlView, TapAndHoldOffersToCopyTheTextOnceThatIsEnabled)
{
    Open(u"<b>Object</b><br>To win");
    const auto hold = [&] {
        m_user.Send(input::StylusDown{Middle(Page())});
        m_user.Wait(std::chrono::seconds{2});
        m_user.Send(input::StylusUp{Middle(Page())});
    };
    hold();
    // An open menu would hold the capture.
    EXPECT_EQ(GetCapture(), nullptr);

    Send(m_view, DTM_ENABLECONTEXTMENU, 0, TRUE);
    hold();
    // Opening the menu copies nothing yet; the tap on it does.
    EXPECT_EQ(m_device.Host().ClipboardText(), std::nullopt);
    m_user.Tap(GetCapture());
    EXPECT_EQ(m_device.Host().ClipboardText(), u"Object\nTo win");
}

} // namespace
