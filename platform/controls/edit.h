// The edit field: one line of text that scrolls to keep the caret in sight.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/text_line.h"

namespace platform {

class Edit final : public Control {
public:
    // The combo box gets the keys that the field has no use for.
    void Serve(HWND comboBox) { m_comboBox = comboBox; }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT key) const override;
    void OnCreate() override { m_line.SetText(Text()); }
    void OnLayoutChanged() override { Refresh(); }
    void OnFocusChanged(bool focused) override;
    void OnKeyDown(UINT key) override;
    void OnCharacter(WCHAR unit) override;
    void OnPress(POINT point) override;
    void OnDrag(POINT point) override;

    std::optional<int> CaretTarget(UINT key) const;
    bool HandleShortcut(UINT key);
    void MoveCaret(int position, bool extendSelection);
    void Select(int start, int end);
    void SelectWordAt(POINT point);
    void SetMargins(WPARAM which, LPARAM widths);

    void Replace(std::u16string_view text);
    void EraseUpTo(int position);
    void Copy() const;
    void Paste();
    void PublishText();

    RECT TextRect() const;
    int OffsetOf(int position) const;
    int PositionAt(int x) const;
    void Refresh();
    void PlaceCaret(POINT place) const;

    TextLine m_line;
    HWND m_comboBox = nullptr;
    bool m_readOnly = false;
    WCHAR m_highSurrogate = 0; // typed, and waiting for its other half
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_scroll = 0;
};

} // namespace platform
