// Where the registry keeps what is recorded of each game.
#pragma once

#include "appstate/registry_key.h"

// The key of the game in play within a section, such as u"statistics".
RegistryKey OpenGameKey(std::u16string_view section);

// The one value of such a key. Its type is REG_DWORD, whatever its size.
template <class Record>
std::optional<Record> ReadGameRecord(const RegistryKey& key)
{
    return key.Read<Record>(u"data");
}

template <class Record>
void WriteGameRecord(const RegistryKey& key, const Record& record)
{
    key.Write(u"data", REG_DWORD, record);
}
