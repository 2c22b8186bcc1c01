// A file of bytes, or of lines in UTF-16 or in the system code page. Nothing raises: an operation
// for which the file lacks the access does nothing and gives 0.
#pragma once

#include "platform/files.h"

#include <string>

class CDiskFile {
public:
    CDiskFile() = default;
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;
    ~CDiskFile();

    // Steps over a byte-order mark, which makes the file a UTF-16 one.
    bool Open(const WCHAR* path, DWORD access, DWORD shareMode, bool openAlways);
    bool Create(const WCHAR* path, DWORD access, DWORD attributes, bool overwrite);
    void Close();
    bool IsOpen() const { return m_hFile && m_hFile != INVALID_HANDLE_VALUE; }
    bool IsUnicode() const { return m_bUnicode; }

    DWORD Read(void* buffer, DWORD size);
    DWORD Write(const void* buffer, DWORD size);
    DWORD WriteBytes(const void* buffer, DWORD size) { return Write(buffer, size); }
    DWORD WriteBOM();
    bool Flush();

    // The next line, or the next `count` characters of a longer one, terminated and without its
    // line end. The first call reads all the rest of the file.
    int ReadLine(WCHAR* buffer, int count);
    int ReadLineUnicode(WCHAR* buffer, int count);
    // Narrow lines are not supported: it reads nothing.
    int ReadLineA(char*, int) { return 0; }
    // Returns the bytes of the text, without those of the line end.
    DWORD WriteLine(const WCHAR* text, bool inCodePage);

    // Once lines have been read, it is true only after a ReadLine that found nothing.
    bool IsEOF();

    // Each gives the new position.
    DWORD Seek(LONG offset) { return SetFilePointer(m_hFile, offset, nullptr, FILE_BEGIN); }
    DWORD SeekToBegin() { return Seek(0); }
    DWORD SeekToEnd() { return SetFilePointer(m_hFile, 0, nullptr, FILE_END); }
    DWORD SeekRelative(LONG offset)
    {
        return SetFilePointer(m_hFile, offset, nullptr, FILE_CURRENT);
    }
    DWORD GetPosition() { return SeekRelative(0); }

    DWORD GetSize() const { return GetFileSize(m_hFile, nullptr); }
    bool SetEndOfFile() { return ::SetEndOfFile(m_hFile); }

    void RefreshInfo();
    DWORD GetAttributes() { return CurrentInfo().dwFileAttributes; }
    void GetCreationTime(FILETIME& time) { time = CurrentInfo().ftCreationTime; }
    void GetLastAccessTime(FILETIME& time) { time = CurrentInfo().ftLastAccessTime; }
    void GetLastWriteTime(FILETIME& time) { time = CurrentInfo().ftLastWriteTime; }

private:
    bool CanRead() const { return IsOpen() && m_dwAccess & GENERIC_READ; }
    bool CanWrite() const { return IsOpen() && m_dwAccess & GENERIC_WRITE; }
    const BY_HANDLE_FILE_INFORMATION& CurrentInfo();

    template <class Char>
    std::basic_string<Char> ReadRest();
    template <class Char>
    DWORD WriteWithLineEnd(std::basic_string_view<Char> text);
    int NextLine(WCHAR* buffer, int count, bool unicode);

    bool m_bUnicode = false;
    HANDLE m_hFile = nullptr;
    DWORD m_dwAccess = 0;
    BY_HANDLE_FILE_INFORMATION m_info{};
    std::size_t m_nReadPos = 0; // 0 makes the next line read fill m_lines
    std::u16string m_lines;
};

bool FileExists(const WCHAR* path);

// Makes the folders that lead to a file, and returns how many the path names; 1 when they exist
// already, and 0 when it names none or is too long.
int CreateDirectoryPath(const WCHAR* path);

// In the system code page, making the file if need be. A failure is not reported.
void AppendLineToFile(const WCHAR* path, const WCHAR* line);
