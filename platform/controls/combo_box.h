// The combo box: a field that shows the choice made in a list that drops down from it. With
// CBS_DROPDOWN the field is an edit control, which is its first child.
#pragma once

#include "platform/controls/list_box.h"
#include "platform/kernel.h"

namespace platform {

class ComboBox final : public Control {
private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT key) const override;
    void OnCreate() override;
    void OnLayoutChanged() override;
    void OnFocusChanged(bool focused) override;
    void OnKeyDown(UINT key) override;
    void OnCharacter(WCHAR unit) override;
    void OnPress(POINT point) override;
    void OnDrag(POINT point) override;
    void OnRelease(POINT point) override;
    void OnTrackingLost() override { CloseUp(Outcome::Cancel); }

    enum class Outcome { Accept, Cancel };

    LRESULT HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SendToList(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateEdit();
    void OnEditNotification(UINT code);
    int SelectString(WPARAM startAfter, LPARAM text);
    bool SetFieldHeight(int height);

    RECT ButtonRect() const;
    RECT FieldRect() const;
    int DroppedWidth() const;
    RECT ListPlace() const;
    void FitList() const;
    std::optional<POINT> PointInList(POINT point) const;

    void DropDown();
    void CloseUp(Outcome outcome);
    void ShowSelection();
    void ReportChangeSince(int previousSelection);

    std::shared_ptr<ListBox> m_list;
    HWND m_edit = nullptr;
    int m_fieldHeight = 0;
    SIZE m_listSize{}; // the least width, and the greatest height
    bool m_dropped = false;
    int m_selectionBeforeDrop = RowList::kNoRow;
    bool m_extendedKeys = false; // Down drops the list instead of stepping through it
    LCID m_locale = LOCALE_USER_DEFAULT;
};

} // namespace platform
