/*
 * Hands out the wait cursor and passes cursor changes to the host, which shows an arrow for every
 * other handle, null included.
 */
#include "platform/windows/cursors.h"

#include "platform/kernel/environment.h"
#include "platform/windowing.h"

#include <utility>

using namespace platform;

HCURSOR LoadCursorW(HINSTANCE instance, const WCHAR* name)
{
    return !instance && name == IDC_WAIT ? Cursors::Current().wait : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    Cursors& cursors = Cursors::Current();
    CurrentHost().SetCursor(cursor == cursors.wait ? Cursor::Wait : Cursor::Arrow);
    return std::exchange(cursors.shown, cursor);
}
