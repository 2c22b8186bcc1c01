/*
 * Reads the manifest, a TOML file that tells which parts of which source pictures become
 * resources. ReadManifest reads the icon and then the sheets, taking from each sheet the entries
 * of one set, and AddSeries turns an entry into one or more pictures. Source paths are relative to
 * the manifest's folder.
 */
#include "tools/pictures/manifest.h"

#include "tools/common/files.h"
#include "tools/common/toml_reader.h"

namespace pictures {
namespace {

constexpr int kMaxPixels = 4096;
constexpr int kMaxColor = 0xFFFFFF;
constexpr int kMaxCount = 100;

// The lower limit is 0 for a position and 1 for a size, so that no picture is empty.
template <class Pair>
Pair ReadPair(const TomlValue& value, int least)
{
    const std::vector<TomlValue> numbers = value.Elements();
    if (numbers.size() != 2)
        value.Fail("must be two numbers");
    return {numbers[0].Number(least, kMaxPixels), numbers[1].Number(least, kMaxPixels)};
}

std::optional<Color> ReadColor(const std::optional<TomlValue>& value)
{
    if (!value)
        return std::nullopt;
    const int rgb = value->Number(0, kMaxColor);
    // The number is written as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
    return Color{LOBYTE(HIWORD(rgb)), HIBYTE(rgb), LOBYTE(rgb)};
}

// A missing count or step means 1.
int NumberOrOne(const std::optional<TomlValue>& value)
{
    return value ? value->Number(1, kMaxCount) : 1;
}

Cell ReadCell(const TomlValue& entry)
{
    return {ReadPair<POINT>(entry["at"], 0), ReadPair<SIZE>(entry["size"], 1)};
}

void AddSeries(Sheet& sheet, const TomlValue& entry)
{
    entry.AllowOnly({"id", "at", "size", "count", "step"});
    const int count = NumberOrOne(entry.Find("count"));
    const int step = NumberOrOne(entry.Find("step"));
    Cell cell = ReadCell(entry);
    for (int i = 0; i < count; ++i) {
        // The sum is left in the text of the id: "CARD" with a count of 3 and a step of 2 gives
        // "CARD + 0", "CARD + 2" and "CARD + 4".
        sheet.pictures.push_back({entry["id"].Text() + " + " + std::to_string(i * step), cell});
        // The pictures of a series stand side by side, without gaps, from left to right.
        cell.origin.x += cell.size.cx;
    }
}

Sheet ReadSheet(const TomlValue& table, const std::filesystem::path& folder, std::string_view set)
{
    // Both sets may be present, though one is read; `set` has to be "high" or "low", as other keys
    // are refused.
    table.AllowOnly({"source", "key", "matte", "high", "low"});
    Sheet sheet{folder / table["source"].Text(),
                {ReadColor(table.Find("key")), ReadColor(table.Find("matte"))}};
    for (const TomlValue& entry : table[set].Elements())
        AddSeries(sheet, entry);
    return sheet;
}

Icon ReadIcon(const TomlValue& table, const std::filesystem::path& folder)
{
    Icon icon{table["id"].Text(), folder / table["source"].Text()};
    for (const TomlValue& entry : table["images"].Elements())
        icon.images.push_back(ReadCell(entry));
    return icon;
}

} // namespace

Manifest ReadManifest(const std::filesystem::path& path, std::string_view set)
{
    const toml::table document = ParseToml(ReadWholeFile(path), path.string());
    const TomlValue root(document, "the manifest");
    Manifest manifest{.icon = ReadIcon(root["icon"], path.parent_path())};
    for (const TomlValue& table : root["sheet"].Elements())
        manifest.sheets.push_back(ReadSheet(table, path.parent_path(), set));
    return manifest;
}

} // namespace pictures
