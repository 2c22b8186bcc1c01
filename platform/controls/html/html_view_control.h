// The HTML viewer: a page of text that scrolls.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/html/html_layout.h"

namespace platform {

class HtmlViewControl final : public Control {
private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT) const override { return DLGC_WANTARROWS; }
    void OnLayoutChanged() override;
    void OnKeyDown(UINT key) override;
    void OnPress(POINT point) override;

    void ShowSource();
    int PageHeight() const;
    void Scroll(WPARAM request);
    void ScrollTo(int offset);
    void OfferCopying(POINT point);
    void CopyText() const;

    // Kept whole, because DTM_ADDTEXTW adds to it and ShowSource parses it from the start.
    std::u16string m_source;
    // Kept beside m_lines so that a new width needs wrapping but no parsing.
    StyledText m_text;
    std::vector<RunsOfLine> m_lines;
    // How far the page has moved up. Paint subtracts it from the top margin.
    int m_offset = 0; // in pixels
    bool m_hasContextMenu = false;
};

} // namespace platform
