#include "utility/str_data.h"

#include "platform/kernel.h"
#include "utility/errors.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

template <class Char>
StrData<Char>::~StrData()
{
    std::free(text);
}

template <class Char>
void StrData<Char>::Init(const Char* source, int count, bool copy)
{
    if (!copy) {
        text = const_cast<Char*>(source);
        capacity = length = count;
    } else if (source) {
        Reallocate(count);
        std::copy_n(source, count, text);
        SetLength(count);
    }
}

template <class Char>
void StrData<Char>::Reallocate(int newCapacity)
{
    void* block = std::realloc(text, (newCapacity + std::size_t{1}) * sizeof(Char));
    if (!block)
        RaiseError(E_OUTOFMEMORY);
    text = static_cast<Char*>(block);
    capacity = newCapacity;
}

template <class Char>
void StrData<Char>::SetLength(int newLength)
{
    length = newLength;
    text[length] = 0;
}

template <class Char>
StrHandle<Char>& StrHandle<Char>::operator=(const StrHandle& other)
{
    if (m_pData == other.m_pData)
        return *this;

    Empty();
    if (!other.IsEmpty()) {
        m_pData = other.m_pData;
        ++m_pData->references;
    }
    return *this;
}

template <class Char>
void StrHandle<Char>::Empty()
{
    StrData<Char>* data = std::exchange(m_pData, nullptr);
    if (data && --data->references == 0)
        delete data;
}

template <class Char>
bool StrHandle<Char>::MakeUnique()
{
    if (m_pData && m_pData->references > 1)
        SetText(m_pData->text, m_pData->length);
    return true;
}

template <class Char>
void StrHandle<Char>::SetText(const Char* text, int count)
{
    std::unique_ptr<StrData<Char>> data(new (std::nothrow) StrData<Char>);
    if (!data)
        RaiseError(E_OUTOFMEMORY);
    data->Init(text, count, true);
    Empty();
    m_pData = data.release();
}

template <class Char>
StrData<Char>& StrHandle<Char>::WritableData()
{
    if (!m_pData) {
        constexpr Char kNoText = 0;
        SetText(&kNoText, 0);
    }
    MakeUnique();
    return *m_pData;
}

template struct StrData<char>;
template struct StrData<WCHAR>;
template class StrHandle<char>;
template class StrHandle<WCHAR>;
