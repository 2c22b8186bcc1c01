#include "platform/controls/property_sheet/sheet_page.h"

#include "platform/controls/dialogs/dialog.h"
#include "platform/gdi/rect.h"
#include "platform/kernel/text.h"
#include "platform/resources/resource_table.h"

namespace platform {

std::shared_ptr<SheetPage> SheetPage::Load(const PROPSHEETPAGE& record)
{
    const HRSRC resource = FindResourceW(record.hInstance, record.pszTemplate, RT_DIALOG);
    const auto description = ReadDialogTemplate(
        static_cast<const DLGTEMPLATE*>(LoadResource(record.hInstance, resource)));
    return description ? std::make_shared<SheetPage>(record, *description) : nullptr;
}

SheetPage::SheetPage(const PROPSHEETPAGE& record, DialogTemplate description)
    : m_record(record), m_description(std::move(description))
{
    m_description.frame.style = WS_CHILD | DS_CONTROL;
    if (record.dwFlags & PSP_USETITLE)
        m_description.frame.text = TextOrResource(record.hInstance, record.pszTitle);
    if (record.dwFlags & PSP_USEICONID) {
        const int size = GetSystemMetrics(SM_CXSMICON);
        m_icon.reset(static_cast<HICON>(
            LoadImageW(record.hInstance, record.pszIcon, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
    }
}

SIZE SheetPage::NaturalSize() const
{
    return SizeOf(m_description.frame.place);
}

bool SheetPage::HasTemplate(const WCHAR* name) const
{
    if (IS_INTRESOURCE(name) || IS_INTRESOURCE(m_record.pszTemplate))
        return name == m_record.pszTemplate;
    return EqualsIgnoringCase(name, m_record.pszTemplate);
}

bool SheetPage::EnsureWindow(HWND sheet)
{
    if (IsWindow(m_window))
        return true;
    if (m_record.dwFlags & PSP_USECALLBACK &&
        !m_record.pfnCallback(nullptr, PSPCB_CREATE, &m_record))
        return false;

    const auto dialog = Dialog::Build(m_description, sheet, m_record.pfnDlgProc);
    if (!dialog)
        return false;
    m_window = dialog->Handle();
    dialog->StartModeless(ToParam(&m_record), false);
    return IsWindow(m_window);
}

LRESULT SheetPage::Notify(UINT code) const
{
    NMHDR header{.hwndFrom = GetParent(m_window), .code = code};
    return SendMessageW(m_window, WM_NOTIFY, 0, ToParam(&header));
}

std::u16string TextOrResource(HINSTANCE instance, const WCHAR* text)
{
    return std::u16string(IS_INTRESOURCE(text) ? FindResourceString(instance, LOWORD(ToParam(text)))
                                               : text);
}

} // namespace platform
