/*
 * Checks file calls against a real folder on the host: names are given in the Windows manner, and
 * the results are compared with what std::filesystem sees under the root. Open returns the error
 * code instead of a handle, and what it opened stays open, which the sharing tests build on.
 */
#include "platform/files.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    // The handle stays open until the device ends.
    static DWORD Open(const std::u16string& path, DWORD disposition, DWORD access = GENERIC_WRITE,
                      DWORD shareMode = 0, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
    {
        const HANDLE file =
            CreateFileW(path.c_str(), access, shareMode, nullptr, disposition, attributes, nullptr);
        return file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    }

    TestDevice m_device;
    fs::path m_root = m_device.DataFolder() / "files";
};

TEST_F(Files, LieUnderTheRootAndAreFoundInAnyCase)
{
    // CREATE_NEW makes the file but not the folder that it lies in.
    EXPECT_EQ(Open(u"\\Notes\\Käse.txt", CREATE_NEW), ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(CreateDirectoryW(u"Notes", nullptr));
    EXPECT_FALSE(CreateDirectoryW(u"\\NOTES", nullptr));
    // The folder keeps the spelling that it was made with, "Notes", whatever case later paths use.
    EXPECT_EQ(Open(u"\\notes\\..\\NOTES\\Käse.txt", CREATE_NEW), ERROR_SUCCESS);
    EXPECT_TRUE(fs::exists(m_root / "Notes" / "Käse.txt"));

    WIN32_FIND_DATAW found{};
    // '?' stands for the K, and Ä must match ä, so case is ignored beyond ASCII too. FindClose
    // succeeds only if something was found.
    EXPECT_TRUE(FindClose(FindFirstFileW(u"\\notes\\?Ä*.TXT", &found)));
    EXPECT_EQ(std::u16string(found.cFileName), u"Käse.txt");
    EXPECT_EQ(FindFirstFileW(u"\\notes\\*.doc", &found), INVALID_HANDLE_VALUE);
}

TEST_F(Files, NoPathLeadsOutOfTheRoot)
{
    const TemporaryFolder outside;
    CreateDirectoryW(u"a", nullptr);
    fs::create_directory_symlink(outside.Path(), m_root / "door");
    // Its target does not exist, so following the link would create a file outside.
    fs::create_symlink(outside.Path() / "x", m_root / "link");

    for (const WCHAR* path :
         {u"..\\x", u"\\a\\..\\..\\x", u"a/../../x", u"door\\x", u"link", u"\\", u"c:x", u"*"})
        EXPECT_NE(Open(path, CREATE_ALWAYS), ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(m_device.DataFolder() / "x"));
    EXPECT_TRUE(fs::is_empty(outside.Path()));
    // MAX_PATH counts the terminating null, so a name of that many letters is one too long.
    EXPECT_EQ(Open(std::u16string(MAX_PATH, u'a'), CREATE_NEW), ERROR_FILENAME_EXCED_RANGE);
}

TEST_F(Files, AreSharedOnlyAsEveryOpenerAllows)
{
    EXPECT_EQ(Open(u"log", OPEN_ALWAYS, GENERIC_WRITE, FILE_SHARE_READ), ERROR_SUCCESS);
    std::ofstream(m_root / "log") << "kept";

    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // CREATE_ALWAYS would empty the file, so the refusal must come first; the size of 4 at the end
    // shows that "kept" survived.
    EXPECT_EQ(Open(u"LOG", CREATE_ALWAYS, GENERIC_WRITE, kShareAll), ERROR_SHARING_VIOLATION);
    // The first opener allows readers, but this one does not allow the writing that the first
    // already does.
    EXPECT_EQ(Open(u"LOG", OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Open(u"LOG", OPEN_EXISTING, GENERIC_READ, kShareAll), ERROR_SUCCESS);
    EXPECT_EQ(fs::file_size(m_root / "log"), 4);
}

TEST_F(Files, ReadOnlyFilesAndFoldersRefuseWriters)
{
    CreateDirectoryW(u"folder", nullptr);
    EXPECT_EQ(Open(u"folder", OPEN_EXISTING, GENERIC_READ), ERROR_ACCESS_DENIED);
    // Opened with no access and shared for writing, so the refusal below comes from the read-only
    // attribute and not from sharing.
    EXPECT_EQ(Open(u"fixed", CREATE_NEW, 0, FILE_SHARE_WRITE, FILE_ATTRIBUTE_READONLY),
              ERROR_SUCCESS);
    EXPECT_EQ(Open(u"fixed", OPEN_EXISTING), ERROR_ACCESS_DENIED);
}

} // namespace
