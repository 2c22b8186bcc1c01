/*
 * Names the current game's key by its section, a backslash and GameName().
 */
#include "shell/game_records.h"

#include "shell/main_wnd.h"

RegistryKey OpenGameKey(std::u16string_view section)
{
    return RegistryKey::OpenOrCreate(std::u16string(section) + u"\\" +
                                     g_pMainWnd->GameName().GetString());
}
