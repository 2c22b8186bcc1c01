// A device with a small white sheet to draw on, which tests read back as rows of letters.
#pragma once

#include "platform/gdi_guards.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

#include <map>

platform::ResourceFile PictureResources();

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using Rows = std::vector<std::string>;

// Reads the top left part of the context, one string for each row. A color that has no letter
// becomes '?', so a blended pixel cannot pass for a plain one.
inline Rows RowsOf(HDC dc, SIZE size)
{
    static const std::map<COLORREF, char> kLetters{
        {kBlack, '#'}, {kWhite, '.'}, {kRed, 'r'}, {kBlue, 'b'}};
    Rows rows(size.cy);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const auto letter = kLetters.find(GetPixel(dc, x, y));
            rows[y] += letter == kLetters.end() ? '?' : letter->second;
        }
    }
    return rows;
}

// The expected rows also set the area that is read: the first gives the width, so there must be at
// least one and all must be equally long. Pixels beyond that area are not compared.
MATCHER_P(Shows, rows, testing::PrintToString(rows))
{
    const Rows actual =
        RowsOf(arg, {static_cast<LONG>(rows[0].size()), static_cast<LONG>(rows.size())});
    *result_listener << "which shows " << testing::PrintToString(actual);
    return actual == rows;
}

class DrawingFixture : public testing::Test {
protected:
    static constexpr RECT kSheet{0, 0, 120, 80};

    DrawingFixture() { Clear(); }
    void Clear() const { FillSolidRect(m_dc, kSheet, kWhite); }

    // The order of these members matters: the sheet is made after the device and destroyed before
    // it, and m_dc is taken from the finished sheet.
    TestDevice m_device{{.screen = {{240, 320}, 96}, .resources = {PictureResources()}}};
    MemoryContext m_sheet{nullptr, SIZE{kSheet.right, kSheet.bottom}};
    const HDC m_dc = m_sheet.Get();
};
