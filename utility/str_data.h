// The shared buffer of the strings, and the part of a string that is the same for both widths.
#pragma once

template <class Char>
struct StrData {
    StrData() = default;
    StrData(const StrData&) = delete;
    StrData& operator=(const StrData&) = delete;
    ~StrData();

    // Copies the text, or adopts its block, which is from malloc and already terminated.
    void Init(const Char* source, int count, bool copy);
    void Reallocate(int newCapacity);
    void SetLength(int newLength);

    Char* text = nullptr;
    int capacity = 0; // without the terminator
    int length = 0;
    int references = 1;
};

// No buffer is the empty string, and an empty buffer is never shared.
template <class Char>
class StrHandle {
public:
    int GetLength() const { return m_pData ? m_pData->length : 0; }
    bool IsEmpty() const { return GetLength() == 0; }

    void Empty();
    bool MakeUnique();

protected:
    StrHandle() = default;
    StrHandle(const StrHandle& other) { *this = other; }
    StrHandle& operator=(const StrHandle& other);
    ~StrHandle() { Empty(); }

    // The old buffer goes last, so the text may be part of it.
    void SetText(const Char* text, int count);
    // A buffer that nobody shares.
    StrData<Char>& WritableData();

    StrData<Char>* m_pData = nullptr;
};
