#include "shell/look.h"

#include "gamefield/pictures.h"
#include "resources/resource.h"
#include "window/drawing.h"

UINT IconBarBitmapId()
{
    return PictureId(IDB_ICON_BAR_HIGH, IDB_ICON_BAR_LOW);
}

OwnedFont CreateHeadingFont()
{
    return OwnedFont(GetFont(FW_BOLD, -11, u"Tahoma", FALSE, FALSE, FALSE));
}

INT_PTR DialogBackground()
{
    return ToParam(GetSysColorBrush(COLOR_STATIC | SYS_COLOR_INDEX_FLAG));
}
