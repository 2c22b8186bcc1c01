/*
 * Turns styled units into lines of positioned runs. WrapStyledText splits the text at each u'\n'
 * and hands the paragraphs to AddParagraph, which cuts off one line at a time. The cut is found by
 * measuring prefixes with RunsOf, which also builds the final runs, so both agree on fonts and
 * widths.
 */
#include "platform/controls/html/html_layout.h"

#include "platform/gdi/theme.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace platform {
namespace {

using Units = std::span<const StyledUnit>;

constexpr std::u16string_view kBullet = u"- ";

RunsOfLine RunsOf(Units units, int x)
{
    RunsOfLine runs;
    for (const auto [unit, bold] : units) {
        const HFONT font = bold ? theme::BoldFont() : theme::Font();
        if (runs.empty() || runs.back().font != font) {
            // x moves on by the run just finished, so the last run's own width is not in it and
            // WidthOf has to add that.
            x += runs.empty() ? 0 : theme::TextWidth(runs.back().text, runs.back().font);
            runs.push_back({x, font});
        }
        runs.back().text += unit;
    }
    return runs;
}

int WidthOf(Units units)
{
    const RunsOfLine runs = RunsOf(units, 0);
    return runs.empty() ? 0 : runs.back().x + theme::TextWidth(runs.back().text, runs.back().font);
}

// At least one unit, however narrow the line.
std::size_t LengthOfFirstLine(Units units, int width)
{
    // No unit is narrower than a pixel, which keeps a very long paragraph from being measured
    // whole.
    const std::size_t most = std::min<std::size_t>(units.size(), std::max(width, 1));
    // The binary search relies on a longer prefix never being narrower. The lengths start at 1, so
    // if 7 units fit and 8 do not, the offset of the first misfit is 7, the length wanted.
    const auto lengths = std::views::iota(std::size_t{1}, most + 1);
    const auto fits = [&](std::size_t length) { return WidthOf(units.first(length)) <= width; };
    const std::size_t fitting =
        std::max<std::size_t>(std::ranges::partition_point(lengths, fits) - lengths.begin(), 1);
    if (fitting == units.size())
        return fitting;

    // units[fitting] is the first unit left out, and a space there keeps the whole fitting part.
    // For "ab cd" with 4 units fitting, the search passes d and c and returns 2. Index 0 is not
    // tried, since an empty line would keep AddParagraph looping for ever.
    for (std::size_t length = fitting; length > 0; --length) {
        if (units[length].unit == u' ')
            return length;
    }
    return fitting;
}

int HangingIndentOf(Units paragraph)
{
    const Units start = paragraph.first(std::min(paragraph.size(), kBullet.size()));
    return std::ranges::equal(start, kBullet, {}, &StyledUnit::unit) ? WidthOf(start) : 0;
}

void AddParagraph(std::vector<RunsOfLine>& lines, Units rest, int width)
{
    // An empty paragraph still takes up a line, which keeps blank lines visible.
    if (rest.empty())
        lines.emplace_back();
    const int hangingIndent = HangingIndentOf(rest);
    for (int indent = 0; !rest.empty(); indent = hangingIndent) {
        const std::size_t length = LengthOfFirstLine(rest, width - indent);
        lines.push_back(RunsOf(rest.first(length), indent));
        rest = rest.subspan(length);
        if (!rest.empty() && rest.front().unit == u' ')
            rest = rest.subspan(1);
    }
}

} // namespace

std::vector<RunsOfLine> WrapStyledText(const StyledText& text, int width)
{
    std::vector<RunsOfLine> lines;
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::ranges::find(start, text.end(), u'\n', &StyledUnit::unit);
        AddParagraph(lines, {start, end}, width);
        // A break at the very end adds no line: "a\n" gives one line and "a\n\n" gives two.
        start = end == text.end() ? end : end + 1;
    }
    return lines;
}

} // namespace platform
