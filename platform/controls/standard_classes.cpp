#include "platform/controls/standard_classes.h"

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialogs/dialog.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_view.h"
#include "platform/controls/property_sheet/property_sheet.h"
#include "platform/controls/static_control.h"
#include "platform/controls/tab_control.h"

namespace platform {

StandardClasses::StandardClasses()
{
    BuiltInWindow::RegisterClass<Dialog>(WC_DIALOG, 0, Dialog::kExtraBytes);
    BuiltInWindow::RegisterClass<PropertySheet>(PropertySheet::kClassName, 0, Dialog::kExtraBytes);
    BuiltInWindow::RegisterClass<StaticControl>(WC_STATIC);
    BuiltInWindow::RegisterClass<Button>(WC_BUTTON);
    BuiltInWindow::RegisterClass<Edit>(WC_EDIT, CS_DBLCLKS);
    BuiltInWindow::RegisterClass<ListBox>(WC_LISTBOX);
    BuiltInWindow::RegisterClass<ComboBox>(WC_COMBOBOX);
    BuiltInWindow::RegisterClass<ListView>(WC_LISTVIEW);
    BuiltInWindow::RegisterClass<TabControl>(WC_TABCONTROL);
}

} // namespace platform
