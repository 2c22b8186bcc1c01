/*
 * Looks up resources and strings through the Windows calls, against a test device that is given
 * one sample resource file, and checks the bytes, the text and the errors that come back. The byte
 * reader is tested apart from the device, on an array in memory.
 */
#include "platform/kernel.h"
#include "platform/resources.h"
#include "platform/resources/byte_reader.h"
#include "resources/resource.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

platform::ResourceFile SampleResources();

namespace {

class Resources : public testing::Test {
protected:
    std::string BytesOf(const WCHAR* name, const WCHAR* type) const
    {
        const HRSRC found = FindResourceW(m_module, name, type);
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(m_module, found)));
        return {bytes, bytes + SizeofResource(m_module, found)};
    }

    std::u16string StringOf(UINT id, int room = 32) const
    {
        std::u16string text(room, u'?');
        // LoadStringW returns the length without the terminator, so one more is kept to check that
        // it was written over the '?' filling. With a room of 5, "Last of its block" gives 4 and
        // the text keeps 5 units.
        text.resize(LoadStringW(m_module, id, text.data(), room) + 1);
        EXPECT_EQ(text.back(), 0);
        return text.c_str();
    }

    // Must stay above m_module, since members are initialised in this order and the module is
    // asked for once the device exists.
    TestDevice m_device{{.resources = {SampleResources()}}};
    HMODULE m_module = GetModuleHandleW(nullptr);
};

TEST_F(Resources, AreFoundByNumberOrByNameInAnyCase)
{
    EXPECT_EQ(BytesOf(MAKEINTRESOURCE(7), RT_RCDATA), "abc");
    EXPECT_EQ(BytesOf(MAKEINTRESOURCE(8), RT_RCDATA), "\1\2");
    EXPECT_EQ(BytesOf(u"greeting", u"NOTES"), "hello");
}

TEST_F(Resources, AreNotFoundUnderAnotherTypeOrModule)
{
    EXPECT_EQ(FindResourceW(m_module, u"greeting", RT_RCDATA), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(FindResourceW(FromParam<HMODULE>(4), MAKEINTRESOURCE(7), RT_RCDATA), nullptr);
    EXPECT_EQ(LoadResource(m_module, nullptr), nullptr);
}

TEST_F(Resources, StringsComeFromEveryFileAndAreCutToFit)
{
    EXPECT_EQ(StringOf(15), u"Last of its block");
    EXPECT_EQ(StringOf(16), u"Grüße");
    EXPECT_EQ(StringOf(IDS_APP_TITLE), u"BQ Harrows");
    EXPECT_EQ(StringOf(15, 5), u"Last");
    EXPECT_EQ(StringOf(0xFFF0), u"");
}

TEST(ByteReader, GivesZerosAndStaysFailedPastTheEnd)
{
    const BYTE bytes[] = {0xFF, 0xFF, 0x34, 0x12, 'a', 0, 0, 0, 0xFE, 0xFF, 1, 2, 3};
    platform::ByteReader reader(bytes);
    EXPECT_EQ(reader.Name(), platform::NameOrNumber(WORD{0x1234}));
    EXPECT_EQ(reader.Name(), platform::NameOrNumber(u"a"));
    EXPECT_EQ(reader.Short(), -2);
    EXPECT_FALSE(reader.Failed());

    // Three bytes are left, too few for a Dword. A Word would still fit, but the failure sticks.
    EXPECT_EQ(reader.Dword(), 0);
    EXPECT_EQ(reader.Word(), 0);
    EXPECT_TRUE(reader.Failed());
}

} // namespace
