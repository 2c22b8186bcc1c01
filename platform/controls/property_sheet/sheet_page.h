// One page of a property sheet: its record, and its dialog once it has been shown.
#pragma once

#include "platform/controls/dialogs/dialog_template.h"
#include "platform/gdi_guards.h"
#include "platform/property_sheet.h"

namespace platform {

class SheetPage {
public:
    // None when the record names no template.
    static std::shared_ptr<SheetPage> Load(const PROPSHEETPAGE& record);

    SheetPage(const PROPSHEETPAGE& record, DialogTemplate description);

    const std::u16string& Title() const { return m_description.frame.text; }
    HICON Icon() const { return m_icon.get(); }
    SIZE NaturalSize() const;
    LPARAM Parameter() const { return m_record.lParam; }
    bool HasTemplate(const WCHAR* name) const;

    HWND Window() const { return m_window; }
    // False when the page's callback forbids it or the dialog cannot be made.
    bool EnsureWindow(HWND sheet);

    // A page that was never shown agrees to everything.
    LRESULT Notify(UINT code) const;

    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

private:
    PROPSHEETPAGE m_record;
    DialogTemplate m_description;
    OwnedIcon m_icon;
    HWND m_window = nullptr;
    bool m_changed = false;
};

// The text itself, or the string resource that it numbers.
std::u16string TextOrResource(HINSTANCE instance, const WCHAR* text);

} // namespace platform
