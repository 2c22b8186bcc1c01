#include "tests/desktop/virtual_display.h"

#include <arpa/inet.h>

#include <csignal>
#include <fstream>

namespace {

constexpr int kWidth = 480;

// The server keeps its screen in a file: these big-endian words, a name, a palette, the pixels.
struct DumpHeader {
    std::uint32_t sizeWithName;
    std::uint32_t unused[18];
    std::uint32_t paletteEntries;
};

constexpr int kPaletteEntrySize = 12;

// An authority file of one entry: a family, then address, display number, protocol and cookie,
// each after its big-endian length. The server takes every cookie in it, whatever the display.
void WriteAuthority(const std::filesystem::path& file)
{
    constexpr std::uint16_t kLocalFamily = 256;
    std::ofstream authority(file, std::ios::binary);
    const auto put = [&](std::uint16_t word) {
        authority.put(static_cast<char>(word >> 8)).put(static_cast<char>(word & 0xFF));
    };
    put(kLocalFamily);
    for (const std::string_view field :
         {"nowhere", "0", "MIT-MAGIC-COOKIE-1", "sixteen byte key"}) {
        put(static_cast<std::uint16_t>(field.size()));
        authority << field;
    }
}

std::vector<std::string> ServerCommand(const std::filesystem::path& folder,
                                       VirtualDisplay::Clients clients)
{
    std::vector<std::string> command{"Xvfb",      "-displayfd", "1",         "-screen",
                                     "0",         "480x640x24", "-fbdir",    folder,
                                     "-nocursor", "-noreset",   "-nolisten", "tcp"};
    if (clients == VirtualDisplay::Clients::Authorised) {
        WriteAuthority(folder / "authority");
        command.insert(command.end(), {"-auth", folder / "authority"});
    }
    return command;
}

} // namespace

VirtualDisplay::VirtualDisplay(Clients clients) : m_server(ServerCommand(m_folder.Path(), clients))
{
    // Warnings may come before the display's number.
    for (std::string line; m_setting.empty();) {
        line = m_server.ReadLine();
        if (line.empty())
            throw std::runtime_error("Xvfb did not start");
        if (std::isdigit(line.front()))
            m_setting = "DISPLAY=:" + std::to_string(std::stoi(line));
    }
}

// A killed server would leave its socket behind.
VirtualDisplay::~VirtualDisplay()
{
    m_server.Signal(SIGTERM);
    m_server.Wait();
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    const auto [exitCode, output] = Process(arguments, {m_setting}).Wait();
    if (exitCode != 0)
        throw std::runtime_error("xdotool failed: " + output);
    return output;
}

void VirtualDisplay::Click(POINT point) const
{
    Do({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
}

VirtualDisplay::Picture VirtualDisplay::Capture(const RECT& area) const
{
    std::ifstream dump(m_folder.Path() / "Xvfb_screen0", std::ios::binary);
    dump.exceptions(std::ios::failbit);
    DumpHeader header{};
    dump.read(reinterpret_cast<char*>(&header), sizeof header);
    const std::size_t start =
        ntohl(header.sizeWithName) + ntohl(header.paletteEntries) * kPaletteEntrySize;

    Picture picture;
    Picture row(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        dump.seekg(start + (y * kWidth + area.left) * sizeof row[0]);
        dump.read(reinterpret_cast<char*>(row.data()), row.size() * sizeof row[0]);
        for (const std::uint32_t pixel : row)
            picture.push_back(pixel & 0xFFFFFF);
    }
    return picture;
}
