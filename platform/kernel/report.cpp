/*
 * Writes one prefixed line to standard error; the precision bounds the text, which needs no
 * terminating null.
 */
#include "platform/kernel/report.h"

#include <cerrno>
#include <cstdio>

namespace platform {

void ReportLine(std::string_view text)
{
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(text.size()),
                 text.data());
}

} // namespace platform
