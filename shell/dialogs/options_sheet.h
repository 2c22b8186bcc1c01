// The Options dialog. OK writes its pages into the main window's preferences.
#pragma once

#include "shell/framework/tab_sheet.h"

class CGamePage;
class CInterfacePage;

class COptionsSheet : public CTabSheet {
public:
    COptionsSheet();

    void OnHelp() override;
    void CreatePages() override;
    void FillPages() override;
    void ApplyPages() override;

private:
    template <class Page>
    Page* AddNewPage(UINT titleId);

    CGamePage* m_pGamePage = nullptr;
    CInterfacePage* m_pInterfacePage = nullptr;
};
