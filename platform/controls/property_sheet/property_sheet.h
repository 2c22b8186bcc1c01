// The dialog of a property sheet: tabs on top, the current page, and a row of buttons.
#pragma once

#include "platform/controls/dialogs/dialog.h"
#include "platform/controls/property_sheet/sheet_buttons.h"
#include "platform/controls/property_sheet/sheet_page.h"
#include "platform/shell.h"

namespace platform {

class PropertySheet final : public Dialog {
public:
    static constexpr const WCHAR* kClassName = u"PropertySheet";

    static INT_PTR Run(const PROPSHEETHEADER& header);

private:
    // A page may be removed by any notification, so whoever works on one shares it.
    using Page = std::shared_ptr<SheetPage>;

    static constexpr int kNoPage = -1;
    static constexpr INT_PTR kCancelled = 0;
    static constexpr INT_PTR kAccepted = 1;

    static INT_PTR Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandlePageMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleButtonMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Open(const PROPSHEETHEADER& header);
    void AddTabs();
    int StartPage(const PROPSHEETHEADER& header) const;
    void Close(INT_PTR outcome);

    void LayOut();
    void SetTitle(WPARAM style, const WCHAR* text);
    LRESULT HandleTabNotification(UINT code);

    int FindPage(const std::function<bool(const Page&)>& fits) const;
    int IndexOf(const Page& page) const;
    int PageNamedBy(WPARAM index, LPARAM parameter) const;
    int PageWithTemplate(LPARAM name) const;
    bool IsPage(int index) const { return index >= 0 && index < std::ssize(m_pages); }

    bool CurrentPageAgrees(UINT code) const;
    bool TurnTo(int index);
    bool Activate(int index, int direction = 1);
    void MakeCurrent(const Page& page);
    void RemovePage(int index);
    void MarkChanged(HWND window, bool changed);
    void UpdateApplyButton() const;
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) const;

    void Press(int button);
    bool Apply();
    void CancelChanges();
    void Step(UINT code, int direction);
    LPARAM WizardButtonsFor(int index) const;

    HWND Tabs() const;
    SheetButtons Buttons() const { return SheetButtons(Handle()); }

    DWORD m_flags = 0;
    HINSTANCE m_instance = nullptr;
    std::vector<Page> m_pages;
    Page m_current;
    bool m_pagesChooseButtons = false;
    INT_PTR m_acceptedOutcome = kAccepted;
    INT_PTR m_outcome = kCancelled;
    SHACTIVATEINFO m_activation{.cbSize = sizeof(SHACTIVATEINFO)};
};

} // namespace platform
