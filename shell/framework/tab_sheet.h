// A paged dialog with a row of tabs along its bottom.
#pragma once

#include "platform/menus.h"
#include "shell/framework/page_sheet.h"

class CTabSheet : public CPageSheet {
public:
    using CPageSheet::CPageSheet;
    ~CTabSheet() override;

    // For CreatePages. Gives the page's index.
    int AddPage(UINT titleId, std::unique_ptr<CSheetPage> page);

    int OnInitDialog() override;
    void ShowPageMenu(const RECT* button) override;
    void SelectPage(int index) override;

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    LRESULT OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;

private:
    int TabCount() const;
    void PlaceTabs(int width, int bottom, int height);

    HWND m_hTab = nullptr;
    OwnedHandle<HMENU, DestroyMenu> m_hPageMenu;
};
