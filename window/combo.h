// The platform's combo box, with its messages as members.
#pragma once

#include "window/wnd.h"

class CeCombo : public CeWnd {
public:
    CeCombo();
    ~CeCombo() override;

    BOOL Create(const WCHAR* windowName, DWORD style, DWORD exStyle, const RECT& rect, HWND parent,
                UINT id, HINSTANCE instance);

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int AddString(const WCHAR* text);
    int InsertString(int index, const WCHAR* text);
    int DeleteString(UINT index);
    void ResetContent();
    int InitStorage(int items, UINT bytes);
    int GetLBText(int index, WCHAR* buffer) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    void* GetItemDataPtr(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int SetItemDataPtr(int index, void* data);

    int FindString(int startAfter, const WCHAR* text) const;
    int FindStringExact(int startAfter, const WCHAR* text) const;
    int SelectString(int startAfter, const WCHAR* text);
    DWORD GetLocale() const;
    DWORD SetLocale(DWORD locale);

    // The start in the low word, the end in the high word.
    DWORD GetEditSel() const;
    int SetEditSel(int start, int end);
    int LimitText(int maxChars);
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    void ShowDropDown(BOOL show);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(RECT* rect) const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT width);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    UINT GetHorizontalExtent() const;
    void SetHorizontalExtent(UINT extent);
    BOOL GetExtendedUI() const;
    int SetExtendedUI(BOOL extended);
};
