/*
 * Picks the icon bar's bitmap by resolution, makes the two Tahoma fonts, which their caller owns,
 * and supplies the shared dialog brush.
 */
#include "shell/look.h"

#include "gamefield/pictures.h"
#include "resources/resource.h"
#include "window/drawing.h"

namespace {

constexpr const WCHAR* kFace = u"Tahoma";
constexpr LONG kHeadingHeight = -11;
constexpr LONG kSmallHeight = -10;

} // namespace

UINT IconBarBitmapId()
{
    return PictureId(IDB_ICON_BAR_HIGH, IDB_ICON_BAR_LOW);
}

OwnedFont CreateHeadingFont()
{
    return OwnedFont(GetFont(FW_BOLD, kHeadingHeight, kFace, FALSE, FALSE, FALSE));
}

OwnedFont CreateSmallFont()
{
    return OwnedFont(GetFont(FW_NORMAL, kSmallHeight, kFace, FALSE, FALSE, FALSE));
}

INT_PTR DialogBackground()
{
    // A system colour brush belongs to the system and must not be deleted.
    return ToParam(GetSysColorBrush(COLOR_STATIC | SYS_COLOR_INDEX_FLAG));
}
