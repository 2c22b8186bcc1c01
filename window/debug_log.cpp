#include "window/debug_log.h"

#include "platform/kernel.h"
#include "platform/runtime.h"
#include "utility/disk_file.h"

namespace {

constexpr bool kSwitchedOn = false;
constexpr const WCHAR* kLogFile = u"\\NoteweaveDebugLog.txt";

} // namespace

void DebugLog(const WCHAR* format, ...)
{
    if (!kSwitchedOn)
        return;

    WCHAR line[kMaxPrintedSize];
    std::va_list arguments;
    va_start(arguments, format);
    wvsprintfW(line, format, arguments);
    va_end(arguments);

    OutputDebugStringW(line);
    OutputDebugStringW(u"\n");
    AppendLineToFile(kLogFile, line);
}

void CeTrace(const WCHAR*, ...) {}
