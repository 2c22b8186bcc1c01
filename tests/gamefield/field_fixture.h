// A game field in a window that does for it what the main window does.
#pragma once

#include "tests/support/play/engine_play.h"
#include "tests/support/play/field_player.h"
#include "tests/support/play/small_game.h"
#include "tests/support/scaled_device.h"
#include "tools/gamedb/actions.h"

#include <gmock/gmock.h>

class FieldParent : public CeWnd {
public:
    explicit FieldParent(const CAppState& app);

    void OnKeyDown(UINT nKey, UINT nRepCnt, UINT nFlags, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    std::unique_ptr<CGameField> field;
    int checks = 0;
};

class FieldFixture : public testing::Test {
protected:
    FieldFixture();

    void SetPlayMode(PlayMode mode, bool animation = true);
    void Start(const SmallGame& game);
    void ShowEngine();
    void Resize(SIZE size);

    std::vector<COLORREF> Picture() const;
    std::vector<COLORREF> PictureOf(CardPlace place) const;
    CePoint CornerOf(CardPlace place) const;

    // Whether the screen shows what a field that is built anew would.
    bool PictureIsCurrent();

    ScaledDevice m_device;
    CAppState m_app;
    CSolEngine m_engine{m_app};
    FieldParent m_parent{m_app};
    CGameField& m_field = *m_parent.field;
    User m_user{m_device};
    FieldPlayer m_player{m_user, m_field};
};

void PrintTo(CardPlace place, std::ostream* out);
