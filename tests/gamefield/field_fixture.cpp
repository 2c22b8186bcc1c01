/*
 * Builds the window around a game field and gives tests the means to start a game in it and read
 * its pixels. FieldParent stands in for the main window and passes on keys and check messages. The
 * fixture connects field and engine, and Start, Resize and ShowEngine settle the windows before
 * they return, so that pixels read afterwards are up to date.
 */
#include "tests/gamefield/field_fixture.h"

#include "appstate/messages.h"
#include "window/scaling.h"

FieldParent::FieldParent(const CAppState& app)
{
    Create(nullptr, nullptr, 0, SCALEY(26), SCALEX(240), SCALEY(268), u"", WS_VISIBLE, 0, nullptr,
           nullptr);
    // The parent window must exist first, because the field is created inside it.
    field = CreateGameField(m_hWnd, app);
}

void FieldParent::OnKeyDown(UINT nKey, UINT, UINT, bool& bHandled)
{
    // A key counts as handled only if there are grids to move in and the field used it.
    bHandled = field->HasGrids() && field->PlayKey(nKey);
}

LRESULT FieldParent::OnMessage(UINT uMsg, WPARAM, LPARAM, bool&)
{
    if (uMsg == UM_CHECK_GAME) {
        ++checks;
        field->BuildGrids();
        if (field->HasGrids())
            field->Redraw();
    }
    return 0;
}

FieldFixture::FieldFixture()
{
    m_field.SetEngine(&m_engine);
}

void FieldFixture::SetPlayMode(PlayMode mode, bool animation)
{
    m_app.m_prefs.playMode = mode;
    m_app.m_prefs.animation = animation;
    // Comes last, so that the field takes over both new preferences.
    m_field.CopyPlayOptions();
}

void FieldFixture::Start(const SmallGame& game)
{
    game.Start(m_engine);
    ShowEngine();
}

void FieldFixture::ShowEngine()
{
    m_field.BuildPileViews();
    m_field.BuildCardImages();
    m_field.BuildGrids();
    m_field.Redraw();
    m_user.Settle();
}

void FieldFixture::Resize(SIZE size)
{
    MoveWindow(m_field.m_hWnd, 0, 0, size.cx, size.cy, TRUE);
    m_user.Settle();
}

std::vector<COLORREF> FieldFixture::Picture() const
{
    return m_device.Pixels(WindowRectOf(m_field.m_hWnd));
}

std::vector<COLORREF> FieldFixture::PictureOf(CardPlace place) const
{
    return m_device.Pixels(m_player.RectOf(place));
}

CePoint FieldFixture::CornerOf(CardPlace place) const
{
    CeRect rect = m_player.RectOf(place);
    // RectOf gives screen coordinates, which suit PictureOf, while drawing and film frames need
    // them relative to the field.
    rect.ScreenToClient(m_field.m_hWnd);
    return rect.TopLeft();
}

bool FieldFixture::PictureIsCurrent()
{
    const std::vector<COLORREF> shown = Picture();
    // Everything is built anew. A difference means that an earlier partial update left something
    // wrong on the screen.
    ShowEngine();
    return Picture() == shown;
}

void PrintTo(CardPlace place, std::ostream* out)
{
    *out << "pile " << place.pile << " card " << place.card;
}
