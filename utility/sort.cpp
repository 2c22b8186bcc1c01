#include "utility/sort.h"

#include <cstring>
#include <vector>

void SortArray(void* base, std::size_t count, std::size_t size, SortComparator compare,
               void* context)
{
    if (size != 0 && count >= 2)
        BinaryInsertionSort(base, count, size, compare, context);
}

void BinaryInsertionSort(void* base, std::size_t count, std::size_t size, SortComparator compare,
                         void* context)
{
    if (size == 0)
        return;

    const auto at = [&](std::ptrdiff_t index) {
        return static_cast<std::byte*>(base) + index * size;
    };
    const auto placeAfterEquals = [&](std::ptrdiff_t index) {
        std::ptrdiff_t low = 0;
        std::ptrdiff_t high = index - 1;
        while (low < high) {
            const std::ptrdiff_t middle = low + (high - low) / 2;
            if (compare(at(index), at(middle), context) < 0)
                high = middle - 1;
            else
                low = middle + 1;
        }
        return compare(at(index), at(low), context) >= 0 ? low + 1 : low;
    };

    std::vector<std::byte> scratch(size);
    for (std::size_t index = 1; index < count; ++index) {
        if (compare(at(index - 1), at(index), context) <= 0)
            continue;
        std::byte* place = at(placeAfterEquals(index));
        std::memcpy(scratch.data(), at(index), size);
        std::memmove(place + size, place, at(index) - place);
        std::memcpy(place, scratch.data(), size);
    }
}
