/*
 * Reads and writes a file through a Win32 handle, as raw bytes or as lines. Open looks for a
 * byte-order mark, and its finding decides how ReadLine decodes. The first line read loads the
 * rest of the file into m_lines, and later ones only move m_nReadPos through it, so the file
 * pointer is then already at the end. The access asked for at opening is kept and checked before
 * each read or write.
 */
#include "utility/disk_file.h"

#include "platform/runtime.h"
#include "platform/unicode.h"
#include "utility/text.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr WCHAR kByteOrderMark = 0xFEFF;

using OwnedText = std::unique_ptr<WCHAR, decltype([](WCHAR* text) { std::free(text); })>;

std::u16string Widened(std::string_view bytes)
{
    const auto length = static_cast<int>(bytes.size());
    std::u16string text(length, 0);
    MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, bytes.data(), length, text.data(), length);
    return text;
}

std::string Narrowed(std::u16string_view text)
{
    const auto length = static_cast<int>(text.size());
    std::string bytes(length, 0);
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// The pair is tested before the lone carriage return, or its line feed would start the next line.
// A line feed alone ends no line.
std::size_t LengthOfLineEnd(std::u16string_view text)
{
    if (text.starts_with(u"\r\n"))
        return 2;
    return text.starts_with(u'\r') ? 1 : 0;
}

} // namespace

CDiskFile::~CDiskFile()
{
    Flush();
    Close();
}

bool CDiskFile::Open(const WCHAR* path, DWORD access, DWORD shareMode, bool openAlways)
{
    Close();
    m_dwAccess = access;
    m_hFile = CreateFileW(path, access, shareMode, nullptr,
                          openAlways ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!IsOpen())
        return false;

    WCHAR first = 0;
    // Read must come first in the condition, as it fills the variable. An empty file or one opened
    // without read access gives 0 bytes and counts as not Unicode.
    m_bUnicode = Read(&first, sizeof first) == sizeof first && first == kByteOrderMark;
    if (!m_bUnicode)
        SeekToBegin();
    return true;
}

bool CDiskFile::Create(const WCHAR* path, DWORD access, DWORD attributes, bool overwrite)
{
    Close();
    m_dwAccess = access;
    m_hFile = CreateFileW(path, access, 0, nullptr, overwrite ? CREATE_ALWAYS : CREATE_NEW,
                          attributes, nullptr);
    return IsOpen();
}

void CDiskFile::Close()
{
    if (IsOpen())
        CloseHandle(m_hFile);
    m_bUnicode = false;
    m_hFile = nullptr;
    m_dwAccess = 0;
    m_info = {};
    // Must return to 0, or the next file opened would not load its own lines.
    m_nReadPos = 0;
    m_lines.clear();
    m_lines.shrink_to_fit();
}

DWORD CDiskFile::Read(void* buffer, DWORD size)
{
    DWORD read = 0;
    if (CanRead())
        ReadFile(m_hFile, buffer, size, &read, nullptr);
    return read;
}

DWORD CDiskFile::Write(const void* buffer, DWORD size)
{
    DWORD written = 0;
    if (CanWrite())
        WriteFile(m_hFile, buffer, size, &written, nullptr);
    return written;
}

DWORD CDiskFile::WriteBOM()
{
    if (!CanWrite())
        return 0;
    // The mark only counts at the very start, where it overwrites the first two bytes.
    SeekToBegin();
    m_bUnicode = true;
    return Write(&kByteOrderMark, sizeof kByteOrderMark);
}

bool CDiskFile::Flush()
{
    // Without write access there is nothing to flush, which counts as success.
    return !CanWrite() || FlushFileBuffers(m_hFile);
}

int CDiskFile::ReadLine(WCHAR* buffer, int count)
{
    return NextLine(buffer, count, m_bUnicode);
}

// The decoding matters only in the call that fills m_lines; later calls use the text as it was
// loaded.
int CDiskFile::ReadLineUnicode(WCHAR* buffer, int count)
{
    return NextLine(buffer, count, true);
}

DWORD CDiskFile::WriteLine(const WCHAR* text, bool inCodePage)
{
    if (!CanWrite() || !text)
        return 0;
    // Later ReadLine calls decode as the last line was written.
    m_bUnicode = !inCodePage;
    return inCodePage ? WriteWithLineEnd<char>(Narrowed(text)) : WriteWithLineEnd<WCHAR>(text);
}

bool CDiskFile::IsEOF()
{
    BYTE next = 0;
    DWORD read = 0;
    // Tries to read one byte and steps back if there was one. Lines still held in m_lines mean the
    // end is not reached, and a failed read gives false as well.
    if (!m_lines.empty() || !CanRead() || !ReadFile(m_hFile, &next, sizeof next, &read, nullptr))
        return false;
    if (read != 0)
        SeekRelative(-1);
    return read == 0;
}

void CDiskFile::RefreshInfo()
{
    if (IsOpen())
        GetFileInformationByHandle(m_hFile, &m_info);
}

const BY_HANDLE_FILE_INFORMATION& CDiskFile::CurrentInfo()
{
    RefreshInfo();
    return m_info;
}

template <class Char>
std::basic_string<Char> CDiskFile::ReadRest()
{
    // The size of the whole file is an upper limit for the rest, and the second resize cuts the
    // text to what was read. For UTF-16 in a file of 10 bytes, 6 characters are reserved, and
    // after the mark 8 bytes remain, giving 4.
    const DWORD size = GetSize();
    std::basic_string<Char> text(size == INVALID_FILE_SIZE ? 0 : size / sizeof(Char) + 1, 0);
    text.resize(Read(text.data(), text.size() * sizeof(Char)) / sizeof(Char));
    return text;
}

template <class Char>
DWORD CDiskFile::WriteWithLineEnd(std::basic_string_view<Char> text)
{
    // Typed as Char, so the line end takes 2 bytes in the code page and 4 in UTF-16.
    constexpr Char kLineEnd[] = {'\r', '\n'};
    const DWORD written = Write(text.data(), text.size() * sizeof(Char));
    Write(kLineEnd, sizeof kLineEnd);
    return written;
}

int CDiskFile::NextLine(WCHAR* buffer, int count, bool unicode)
{
    // The caller gets an empty text even when the call is refused below.
    if (buffer)
        *buffer = 0;
    if (!CanRead() || !buffer || count <= 0)
        return 0;
    if (m_nReadPos == 0)
        m_lines = unicode ? ReadRest<WCHAR>() : Widened(ReadRest<char>());

    const auto rest = std::u16string_view(m_lines).substr(m_nReadPos);
    const auto piece = rest.substr(0, count);
    // Without a carriage return find gives npos, and copy takes the whole piece. The terminator
    // comes on top, so the buffer needs room for count + 1 characters.
    const std::size_t length = piece.copy(buffer, piece.find(u'\r'));
    buffer[length] = 0;

    // The line end is looked up in the rest, not the piece, so a line of exactly count characters
    // still loses it. With "ab\r\ncd" the first call returns 2 and moves to 4; the second reaches
    // 6, the end, and resets the position. The next call then loads again, finds nothing and
    // empties m_lines, which lets IsEOF probe the file.
    m_nReadPos += length + LengthOfLineEnd(rest.substr(length));
    if (m_nReadPos == m_lines.size())
        m_nReadPos = 0;
    return static_cast<int>(length);
}

bool FileExists(const WCHAR* path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path, &found);
    // The search handle is closed as part of the test. Folders are found as well as files.
    return search != INVALID_HANDLE_VALUE && FindClose(search);
}

int CreateDirectoryPath(const WCHAR* path)
{
    const OwnedText parent(WcsParentPath(path));
    if (!path || !parent || wcslen(path) >= MAX_PATH)
        return 0;
    if (FileExists(parent.get()))
        return 1;

    int count = 0;
    const std::u16string folders = parent.get();
    // Goes from the outermost folder inwards, since CreateDirectoryW makes only the last folder of
    // a path. Starting at 1 skips a leading separator. Results are ignored because outer folders
    // may already exist, so the count is of folders named, not made.
    for (std::size_t end = 1; end < folders.size(); ++end) {
        if (folders[end] == kPathSeparator) {
            CreateDirectoryW(folders.substr(0, end).c_str(), nullptr);
            ++count;
        }
    }
    return count;
}

void AppendLineToFile(const WCHAR* path, const WCHAR* line)
{
    constexpr DWORD kAccess = GENERIC_READ | GENERIC_WRITE;
    CDiskFile file;
    if (FileExists(path))
        file.Open(path, kAccess, FILE_SHARE_READ, false);
    else
        file.Create(path, kAccess, FILE_ATTRIBUTE_NORMAL, false);
    // Open leaves the pointer at the start of the text, where the line would overwrite what is
    // there.
    file.SeekToEnd();
    file.WriteLine(line, true);
    file.Close();
}
