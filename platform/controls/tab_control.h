// The tab control: a strip of tabs, of which one is current.
#pragma once

#include "platform/common_controls.h"
#include "platform/controls/control.h"

#include <vector>

namespace platform {

class TabControl final : public Control {
public:
    void Append(theme::TabLabel label);

private:
    // Lies below the first valid index, so IsTab refuses it.
    static constexpr int kNoTab = -1;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT key) const override;
    void OnCreate() override;
    void OnKeyDown(UINT key) override;
    void OnPress(POINT point) override;

    // Signed, so that an index of -1 compares as smaller; against the unsigned size() it would
    // turn into a huge number.
    int Count() const { return static_cast<int>(m_labels.size()); }
    // With three labels 0 to 2 pass, while kNoTab and 3 fail; with no labels nothing passes.
    bool IsTab(int index) const { return index >= 0 && index < Count(); }
    RECT TabRect(int index) const;

    int Insert(int index, theme::TabLabel label);
    bool Remove(int index);
    bool GetItem(int index, const TCITEMW& item) const;
    int SetCurrent(int index);
    void Choose(int index);

    std::vector<theme::TabLabel> m_labels;
    // Starts as kNoTab because m_labels starts empty.
    int m_current = kNoTab;
};

} // namespace platform
