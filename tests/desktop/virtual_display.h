// An X server of the test's own, as large as the game's window so that the two share coordinates.
#pragma once

#include "platform/types.h"
#include "tests/desktop/process.h"
#include "tests/support/temporary_folder.h"

class VirtualDisplay {
public:
    using Picture = std::vector<std::uint32_t>; // 0xRRGGBB

    // A server that requires authorisation knows one cookie, which no client is given.
    enum class Clients { Any, Authorised };

    explicit VirtualDisplay(Clients clients = Clients::Any);
    ~VirtualDisplay();

    // For the environment of a client.
    const std::string& Setting() const { return m_setting; }

    // Runs xdotool, and gives what it printed.
    std::string Do(std::vector<std::string> arguments) const;
    void Click(POINT point) const;

    Picture Capture(const RECT& area) const;

private:
    TemporaryFolder m_folder;
    Process m_server;
    std::string m_setting;
};
