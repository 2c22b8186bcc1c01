// A framed dialog of several pages, one shown at a time, that are validated and applied as one.
#pragma once

#include "shell/framework/framed_dialog.h"
#include "shell/framework/sheet_page.h"
#include "utility/ptr_array.h"

class CPageSheet : public CFramedDialog {
public:
    CPageSheet(UINT titleId, UINT bitmapId, UINT menuBarId, UINT menuBarId2);
    ~CPageSheet() override;

    void OnOKQuery(bool& proceed) override;
    void OnCancelQuery(bool& proceed) override;
    void OnHelp() override;

    virtual void SetActivePage(CSheetPage* page);
    virtual void SelectPage(int index);
    virtual void CreatePages() {}
    virtual void FillPages() {}
    virtual bool ValidatePages(bool closing);
    virtual void ApplyPages() {}
    virtual void CancelPages() {}

    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    void MovePages(const RECT& place);

protected:
    static constexpr int kNoPage = -1;

    CPtrArray m_pages; // of CSheetPage, owned
    int m_nCurPage = kNoPage;

private:
    // Null for an index without a page.
    CSheetPage* PageAt(int index) const;
};
