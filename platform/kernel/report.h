// What the platform has to tell the person who started the program: one line each on standard
// error, after the program's name, as the desktop's tools do.
#pragma once

#include <string_view>

namespace platform {

void ReportLine(std::string_view text);

} // namespace platform
