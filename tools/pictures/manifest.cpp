#include "tools/pictures/manifest.h"

#include <toml++/toml.h>

#include <stdexcept>

namespace pictures {
namespace {

using Node = toml::node_view<const toml::node>;

template <class T>
T Required(Node node, const std::string& name)
{
    const std::optional<T> value = node.value<T>();
    if (!value)
        throw std::runtime_error("the manifest lacks a valid '" + name + "'");
    return *value;
}

std::string Text(Node table, const std::string& key)
{
    return Required<std::string>(table[key], key);
}

template <class Pair>
Pair Numbers(Node table, const std::string& key)
{
    return {Required<LONG>(table[key][0], key), Required<LONG>(table[key][1], key)};
}

std::vector<Node> List(Node table, const std::string& key)
{
    const toml::array* list = table[key].as_array();
    if (!list)
        throw std::runtime_error("the manifest lacks a list '" + key + "'");
    return {list->begin(), list->end()};
}

std::optional<Color> OptionalColor(Node node)
{
    const std::optional<DWORD> rgb = node.value<DWORD>();
    if (!rgb)
        return std::nullopt;
    return Color{LOBYTE(HIWORD(*rgb)), HIBYTE(*rgb), LOBYTE(*rgb)};
}

Cell ReadCell(Node entry)
{
    return {Numbers<POINT>(entry, "at"), Numbers<SIZE>(entry, "size")};
}

void AddSeries(Sheet& sheet, Node entry)
{
    const int count = entry["count"].value_or(1);
    const int step = entry["step"].value_or(1);
    Cell cell = ReadCell(entry);
    for (int i = 0; i < count; ++i) {
        sheet.pictures.push_back({Text(entry, "id") + " + " + std::to_string(i * step), cell});
        cell.origin.x += cell.size.cx;
    }
}

Sheet ReadSheet(Node table, const std::filesystem::path& folder, const std::string& set)
{
    Sheet sheet{folder / Text(table, "source"),
                {OptionalColor(table["key"]), OptionalColor(table["matte"])}};
    for (const Node entry : List(table, set))
        AddSeries(sheet, entry);
    return sheet;
}

Icon ReadIcon(Node table, const std::filesystem::path& folder)
{
    Icon icon{Text(table, "id"), folder / Text(table, "source")};
    for (const Node entry : List(table, "images"))
        icon.images.push_back(ReadCell(entry));
    return icon;
}

} // namespace

Manifest ReadManifest(const std::filesystem::path& path, const std::string& set)
{
    const toml::table document = toml::parse_file(path.string());
    const Node root(document);
    Manifest manifest{.icon = ReadIcon(root["icon"], path.parent_path())};
    for (const Node table : List(root, "sheet"))
        manifest.sheets.push_back(ReadSheet(table, path.parent_path(), set));
    return manifest;
}

} // namespace pictures
