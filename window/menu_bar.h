// A window's menu bar, shown either as its normal bar or as its two soft keys.
#pragma once

#include "platform/types.h"

#include <string_view>
#include <vector>

// Where a command is shown in the bar's present mode.
struct CMenuBarItem {
    enum Type { Button, ByCommand, ByPosition };

    int nType = Button;
    DWORD_PTR dwId = 0; // the button's command, or the menu that holds the item
    DWORD dwItem = 0;   // the item's command or position
};

class CMenuBar {
public:
    enum checkState : int { Toggle, Check, Clear };

    CMenuBar(HWND parent, HINSTANCE instance, UINT barId, UINT softkeyBarId, bool softkeyMode,
             int bmpId, int bmpImages, DWORD flags);
    // A copy stands for the same bar window, and either of the two would destroy it.
    CMenuBar(const CMenuBar& other);
    CMenuBar& operator=(const CMenuBar& other);
    virtual ~CMenuBar();

    // The setters build the bar anew, and answer false when there is nothing to change.
    bool GetSoftkeyMode() const;
    bool SetSoftkeyMode(bool softkeyMode);
    UINT GetBarID() const;
    bool SetBarID(UINT id);

    // Null when there is no bar.
    HWND GetMenuBarHWND() const;
    void ShowMenuBar(BOOL show);
    // Does nothing: the bar repaints itself.
    void DrawMenuBar();
    BOOL IsMenuButtonHidden(UINT command) const;
    void ShowHideSIP(bool show);

    // In soft-key mode the button is always the second soft key.
    HMENU GetMenuHandle(DWORD buttonCommand) const;
    HMENU GetMenuHandle(DWORD buttonCommand, int position) const;

    // A name tells how the command is shown in normal and then in soft-key mode: as a button, as a
    // menu item, or as a submenu that is found by its text.
    bool GetItem_BtnBtn(DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const;
    bool GetItem_BtnItem(DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const;
    bool GetItem_BtnSub(DWORD cmd, DWORD softkeyStringId, CMenuBarItem& item) const;
    bool GetItem_ItemItem(DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const;
    bool GetItem_ItemItem(DWORD buttonCmd, DWORD cmd, DWORD softkeyCmd, CMenuBarItem& item) const;
    bool GetItem_ItemItem(DWORD buttonCmd, DWORD cmd, HMENU softkeyMenu, DWORD softkeyCmd,
                          CMenuBarItem& item) const;
    bool GetItem_SubSub(DWORD stringId, DWORD softkeyStringId, CMenuBarItem& item) const;
    bool GetItem_SubSub(DWORD buttonCmd, DWORD stringId, DWORD softkeyStringId,
                        CMenuBarItem& item) const;

    void EnableItem(const CMenuBarItem& item, bool enable);
    void CheckItem(const CMenuBarItem& item, checkState state);
    void CheckRadioItem(const CMenuBarItem& first, const CMenuBarItem& last,
                        const CMenuBarItem& selected);
    void DeleteItem(const CMenuBarItem& item);
    void ShowItem(const CMenuBarItem& item, bool show);
    void SetItemText(const CMenuBarItem& item, const WCHAR* text);

protected:
    HWND m_hWndMB = nullptr;
    HWND m_hWndParent = nullptr;
    DWORD m_dwFlags = 0;
    HINSTANCE m_hInstance = nullptr;
    UINT m_nBarID = 0;
    UINT m_nSoftkeyBarID = 0;
    int m_nBmpID = 0;
    int m_nBmpImages = 0;
    bool m_bSoftkeyMode = false;
    // The second soft key's command and popup.
    UINT m_nSoftkeyMenuID = 0;
    HMENU m_hSoftkeyMenu = nullptr;

private:
    void Create(HWND parent, HINSTANCE instance, UINT barId, UINT softkeyBarId, bool softkeyMode,
                int bmpId, int bmpImages, DWORD flags);
    HWND CreateBarWindow() const;
    void Rebuild(UINT barId, UINT softkeyBarId, bool softkeyMode);

    LRESULT SendToBar(UINT uMsg, WPARAM wParam, LPARAM lParam = 0) const;
    std::vector<HMENU> ButtonMenus() const;
    bool FindSubMenu(HMENU menu, DWORD stringId, CMenuBarItem& item) const;
    static int GetSubMenuPos(HMENU menu, std::u16string_view text, HMENU& owner);
    bool IsKnownToBeClear(const CMenuBarItem& item) const;
};
