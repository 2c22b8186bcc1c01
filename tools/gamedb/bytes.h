// A growing run of bytes, to which values are added as they lie in memory.
#pragma once

#include "platform/types.h"

#include <type_traits>
#include <vector>

namespace gamedb {

using Bytes = std::vector<BYTE>;

template <class T>
requires std::has_unique_object_representations_v<T>
void Append(Bytes& bytes, const T& value)
{
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(reinterpret_cast<const BYTE*>(&value)[i]);
}

template <class Range>
void AppendAll(Bytes& bytes, const Range& values)
{
    for (const auto& value : values)
        Append(bytes, value);
}

} // namespace gamedb
