// A stable sort of elements of any one size, which it moves as bytes.
#pragma once

#include <cstddef>

// Negative, 0 or positive as the first element is before, equal to or after the second.
using SortComparator = int (*)(const void* first, const void* second, void* context);

void SortArray(void* base, std::size_t count, std::size_t size, SortComparator compare,
               void* context);
void BinaryInsertionSort(void* base, std::size_t count, std::size_t size, SortComparator compare,
                         void* context);
