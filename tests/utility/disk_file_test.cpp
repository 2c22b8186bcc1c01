/*
 * Tests the file class against real files in a test device's data folder. The tests prepare and
 * inspect the bytes with standard streams, so that reading and writing are each checked
 * independently of the class's other half. They cover line splitting, both text encodings, refused
 * access, seeking and the making of folders.
 */
#include "tests/support/test_device.h"
#include "utility/disk_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::u16string>;

// A path from the root, which the device maps to the "files" folder that m_root names.
constexpr const WCHAR* kPath = u"\\notes.txt";
constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;

class DiskFile : public testing::Test {
protected:
    // Replaces the previous content, so Put("") leaves an empty file.
    void Put(const std::string& bytes) const
    {
        fs::create_directories(m_root);
        std::ofstream(m_root / "notes.txt", std::ios::binary) << bytes;
    }

    std::string Content() const
    {
        std::ifstream stream(m_root / "notes.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    Lines ReadLines(int calls, int count)
    {
        Lines lines;
        // One unit more than the count, for the terminator. The filling is not zero, so a
        // terminator that was not written shows up as a wrong length.
        std::vector<WCHAR> buffer(count + 1, u'?');
        while (calls-- > 0) {
            const int length = m_file.ReadLine(buffer.data(), count);
            EXPECT_EQ(length, lines.emplace_back(buffer.data()).size());
        }
        return lines;
    }

    // The file is declared after the device and so is destroyed before the device and its folder.
    TestDevice m_device;
    fs::path m_root = m_device.DataFolder() / "files";
    CDiskFile m_file;
};

TEST_F(DiskFile, ReadsLinesInPiecesWithoutLosingACharacter)
{
    Put("\r\nfour\r\n\x80 longer\ra\nb\r\nend");
    ASSERT_TRUE(m_file.Open(kPath, GENERIC_READ, 0, false));
    EXPECT_FALSE(m_file.IsUnicode());
    EXPECT_FALSE(m_file.IsEOF());
    // With room for four, "four" fits exactly and no empty piece follows it, while "€ longer"
    // comes in two. A lone \r ends a line, but a lone \n is part of the text. The byte 0x80 is the
    // euro sign in Windows-1252.
    EXPECT_EQ(ReadLines(8, 4), (Lines{u"", u"four", u"€ lo", u"nger", u"a\nb", u"end", u"", u""}));
    EXPECT_TRUE(m_file.IsEOF());
}

TEST_F(DiskFile, WritesAndRecognisesUtf16)
{
    ASSERT_TRUE(m_file.Create(kPath, kReadWrite, FILE_ATTRIBUTE_NORMAL, false));
    EXPECT_EQ(m_file.WriteBOM(), 2);
    // Counts the two bytes of the text, not the four of the line end.
    EXPECT_EQ(m_file.WriteLine(u"♠", false), 2);
    m_file.WriteLine(u"a", false);
    EXPECT_EQ(Content(), "\xFF\xFE\x60\x26\r\0\n\0a\0\r\0\n\0"s);

    ASSERT_TRUE(m_file.Open(kPath, GENERIC_READ, 0, false));
    EXPECT_TRUE(m_file.IsUnicode());
    EXPECT_EQ(ReadLines(2, 9), (Lines{u"♠", u"a"}));
    // The end shows only once a read has found nothing more.
    EXPECT_FALSE(m_file.IsEOF());
    EXPECT_EQ(ReadLines(1, 9), Lines{u""});
    EXPECT_TRUE(m_file.IsEOF());
}

TEST_F(DiskFile, AppendsLinesToAMissingOrAnEmptyFile)
{
    AppendLineToFile(kPath, u"é€♠");
    AppendLineToFile(kPath, u"");
    // The spade has no byte in Windows-1252 and becomes a question mark. The empty line adds just
    // its line end.
    EXPECT_EQ(Content(), "\xE9\x80?\r\n\r\n");

    Put("");
    AppendLineToFile(kPath, u"first");
    EXPECT_EQ(Content(), "first\r\n");
}

TEST_F(DiskFile, DoesNothingThatItMayNot)
{
    EXPECT_FALSE(m_file.Open(kPath, GENERIC_READ, 0, false));
    Put("text");
    // The last argument forbids replacing the file that exists.
    EXPECT_FALSE(m_file.Create(kPath, kReadWrite, FILE_ATTRIBUTE_NORMAL, false));
    EXPECT_FALSE(m_file.IsOpen());

    ASSERT_TRUE(m_file.Open(kPath, GENERIC_READ, 0, false));
    // Open for reading only, so nothing is written; below, open for writing only, so nothing is
    // read.
    EXPECT_EQ(m_file.WriteLine(u"x", true), 0);
    EXPECT_TRUE(m_file.Flush());
    ASSERT_TRUE(m_file.Open(kPath, GENERIC_WRITE, 0, false));
    EXPECT_EQ(ReadLines(1, 9), Lines{u""});
    EXPECT_EQ(Content(), "text");
}

TEST_F(DiskFile, SeeksTruncatesAndTellsItsTimes)
{
    Put("0123456789");
    ASSERT_TRUE(m_file.Open(kPath, kReadWrite, 0, true));
    EXPECT_EQ(m_file.SeekToEnd(), 10);
    EXPECT_EQ(m_file.SeekRelative(-6), 4);
    EXPECT_EQ(m_file.Seek(-1), INVALID_SET_FILE_POINTER);
    // Cuts at 4, so the failed seek has not moved the position.
    EXPECT_TRUE(m_file.SetEndOfFile());
    EXPECT_EQ(m_file.GetSize(), 4);
    EXPECT_EQ(m_file.GetAttributes(), FILE_ATTRIBUTE_NORMAL);

    fs::last_write_time(m_root / "notes.txt",
                        std::chrono::file_clock::from_sys(std::chrono::sys_seconds{}));
    FILETIME time{};
    m_file.GetLastWriteTime(time);
    // The start of 1970, in steps of 100 nanoseconds since 1601.
    EXPECT_EQ(std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime,
              116'444'736'000'000'000);
}

TEST_F(DiskFile, MakesTheFoldersOfAPathThatIsNotTooLong)
{
    // The last part is taken as a file name, so no folder is needed here.
    EXPECT_EQ(CreateDirectoryPath(u"\\file"), 0);
    // Three characters and MAX_PATH - 3 more leave no room for a terminator. The path is refused
    // before its first folder is made.
    EXPECT_EQ(CreateDirectoryPath((u"\\a\\" + std::u16string(MAX_PATH - 3, u'f')).c_str()), 0);
    EXPECT_FALSE(FileExists(u"\\a"));

    EXPECT_EQ(CreateDirectoryPath(u"\\a\\b\\file"), 2);
    EXPECT_TRUE(fs::is_empty(m_root / "a" / "b"));
    // With both folders present the result is 1, so it still differs from the 0 of a refusal.
    EXPECT_EQ(CreateDirectoryPath(u"\\a\\b\\file"), 1);
}

} // namespace
