#include "window/combo.h"

#include "platform/controls.h"
#include "window/geometry.h"

namespace {

template <class Result = int>
Result Send(HWND combo, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return static_cast<Result>(SendMessageW(combo, uMsg, wParam, lParam));
}

} // namespace

CeCombo::CeCombo() = default;
CeCombo::~CeCombo() = default;

BOOL CeCombo::Create(const WCHAR* windowName, DWORD style, DWORD exStyle, const RECT& rect,
                     HWND parent, UINT id, HINSTANCE instance)
{
    const CeSize size = CeRect(rect).Size();
    return Subclass(CreateWindowExW(exStyle, WC_COMBOBOX, windowName, style, rect.left, rect.top,
                                    size.cx, size.cy, parent, FromParam<HMENU>(id), instance,
                                    nullptr));
}

int CeCombo::GetCount() const
{
    return Send(m_hWnd, CB_GETCOUNT);
}

int CeCombo::GetCurSel() const
{
    return Send(m_hWnd, CB_GETCURSEL);
}

int CeCombo::SetCurSel(int index)
{
    return Send(m_hWnd, CB_SETCURSEL, index);
}

int CeCombo::AddString(const WCHAR* text)
{
    return Send(m_hWnd, CB_ADDSTRING, 0, ToParam(text));
}

int CeCombo::InsertString(int index, const WCHAR* text)
{
    return Send(m_hWnd, CB_INSERTSTRING, index, ToParam(text));
}

int CeCombo::DeleteString(UINT index)
{
    return Send(m_hWnd, CB_DELETESTRING, index);
}

void CeCombo::ResetContent()
{
    Send(m_hWnd, CB_RESETCONTENT);
}

int CeCombo::InitStorage(int items, UINT bytes)
{
    return Send(m_hWnd, CB_INITSTORAGE, items, bytes);
}

int CeCombo::GetLBText(int index, WCHAR* buffer) const
{
    return Send(m_hWnd, CB_GETLBTEXT, index, ToParam(buffer));
}

int CeCombo::GetLBTextLen(int index) const
{
    return Send(m_hWnd, CB_GETLBTEXTLEN, index);
}

DWORD_PTR CeCombo::GetItemData(int index) const
{
    return Send<DWORD_PTR>(m_hWnd, CB_GETITEMDATA, index);
}

void* CeCombo::GetItemDataPtr(int index) const
{
    return FromParam<void*>(GetItemData(index));
}

int CeCombo::SetItemData(int index, DWORD_PTR data)
{
    return Send(m_hWnd, CB_SETITEMDATA, index, data);
}

int CeCombo::SetItemDataPtr(int index, void* data)
{
    return SetItemData(index, ToParam(data));
}

int CeCombo::FindString(int startAfter, const WCHAR* text) const
{
    return Send(m_hWnd, CB_FINDSTRING, startAfter, ToParam(text));
}

int CeCombo::FindStringExact(int startAfter, const WCHAR* text) const
{
    return Send(m_hWnd, CB_FINDSTRINGEXACT, startAfter, ToParam(text));
}

int CeCombo::SelectString(int startAfter, const WCHAR* text)
{
    return Send(m_hWnd, CB_SELECTSTRING, startAfter, ToParam(text));
}

DWORD CeCombo::GetLocale() const
{
    return Send<DWORD>(m_hWnd, CB_GETLOCALE);
}

DWORD CeCombo::SetLocale(DWORD locale)
{
    return Send<DWORD>(m_hWnd, CB_SETLOCALE, locale);
}

DWORD CeCombo::GetEditSel() const
{
    return Send<DWORD>(m_hWnd, CB_GETEDITSEL);
}

int CeCombo::SetEditSel(int start, int end)
{
    return Send(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

int CeCombo::LimitText(int maxChars)
{
    return Send(m_hWnd, CB_LIMITTEXT, maxChars);
}

void CeCombo::Clear()
{
    Send(m_hWnd, WM_CLEAR);
}

void CeCombo::Copy()
{
    Send(m_hWnd, WM_COPY);
}

void CeCombo::Cut()
{
    Send(m_hWnd, WM_CUT);
}

void CeCombo::Paste()
{
    Send(m_hWnd, WM_PASTE);
}

void CeCombo::ShowDropDown(BOOL show)
{
    Send(m_hWnd, CB_SHOWDROPDOWN, show);
}

BOOL CeCombo::GetDroppedState() const
{
    return Send(m_hWnd, CB_GETDROPPEDSTATE);
}

void CeCombo::GetDroppedControlRect(RECT* rect) const
{
    Send(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, ToParam(rect));
}

int CeCombo::GetDroppedWidth() const
{
    return Send(m_hWnd, CB_GETDROPPEDWIDTH);
}

int CeCombo::SetDroppedWidth(UINT width)
{
    return Send(m_hWnd, CB_SETDROPPEDWIDTH, width);
}

int CeCombo::GetItemHeight(int index) const
{
    return Send(m_hWnd, CB_GETITEMHEIGHT, index);
}

int CeCombo::SetItemHeight(int index, UINT height)
{
    return Send(m_hWnd, CB_SETITEMHEIGHT, index, LOWORD(height));
}

int CeCombo::GetTopIndex() const
{
    return Send(m_hWnd, CB_GETTOPINDEX);
}

int CeCombo::SetTopIndex(int index)
{
    return Send(m_hWnd, CB_SETTOPINDEX, index);
}

UINT CeCombo::GetHorizontalExtent() const
{
    return Send<UINT>(m_hWnd, CB_GETHORIZONTALEXTENT);
}

void CeCombo::SetHorizontalExtent(UINT extent)
{
    Send(m_hWnd, CB_SETHORIZONTALEXTENT, extent);
}

BOOL CeCombo::GetExtendedUI() const
{
    return Send(m_hWnd, CB_GETEXTENDEDUI);
}

int CeCombo::SetExtendedUI(BOOL extended)
{
    return Send(m_hWnd, CB_SETEXTENDEDUI, extended);
}
