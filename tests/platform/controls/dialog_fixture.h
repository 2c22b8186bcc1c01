// A device with a user, and dialogs whose procedure records what their controls report.
#pragma once

#include "platform/common_controls.h"
#include "platform/dialogs.h"
#include "platform/gdi/rect.h"
#include "tests/platform/controls/ids.h"
#include "tests/support/user.h"

#include <gmock/gmock.h>

#include <map>

constexpr platform::ScreenMode kHighResolution{{480, 640}, 192};
constexpr platform::ScreenMode kLowResolution{{240, 320}, 96};

class DialogFixture : public testing::Test {
protected:
    using Report = std::pair<int, UINT>; // a control's id and its notification code
    using Handler = std::function<INT_PTR(HWND dialog, WPARAM wParam, LPARAM lParam)>;

    explicit DialogFixture(platform::ScreenMode screen = kHighResolution);

    // IDOK and IDCANCEL end the dialog, with m_result.
    HWND OpenModal(UINT id, HWND owner = nullptr);
    INT_PTR RunModal(UINT id, HWND owner);
    HWND CreateChild(UINT id, HWND parent);

    // A focused control in an otherwise empty modal dialog.
    HWND OpenWithControl(const WCHAR* className, DWORD style, const RECT& place);
    static HWND AddControl(HWND dialog, const WCHAR* className, DWORD style, const RECT& place);

    std::vector<Report> TakeReports() { return std::exchange(m_reports, {}); }

    TestDevice m_device;
    std::map<UINT, Handler> m_handlers;
    std::vector<Report> m_reports;
    std::optional<INT_PTR> m_result;
    User m_user{m_device};

private:
    static INT_PTR Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
POINT Middle(const RECT& rect);
