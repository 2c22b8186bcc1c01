// The wide printf family. Texts are laid out here; numbers are left to the host's snprintf.
#include "platform/kernel/text.h"
#include "platform/runtime.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace platform {
namespace {

enum class ArgumentSize { Default, Short, Long, LongLong };

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1; // none
    ArgumentSize size = ArgumentSize::Default;
    WCHAR type = 0;
};

// Both counts go to snprintf through stars, so "%-5.3d" becomes "%-*.*d" with 5 and 3. A width of
// 0 pads nothing, and a negative precision counts as none there, which lets the default -1
// through.
template <class Number>
std::u16string PrintNumber(const Conversion& conversion, const char* sizePrefix, Number number)
{
    const std::string format =
        "%" + conversion.flags + "*.*" + sizePrefix + static_cast<char>(conversion.type);
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, format.c_str(), conversion.width, conversion.precision,
                             number);
    };
    // The first run only measures. A failure gives a negative count, which becomes an empty text.
    std::string text(std::max(print(nullptr, 0), 0), '\0');
    print(text.data(), text.size() + 1);
    return FromCodePage(text);
}

// With a precision the text need not be terminated.
template <class Char>
std::basic_string_view<Char> UpToPrecision(const Char* text, int precision)
{
    int length = 0;
    // The count is tested before the unit is read, so nothing past the precision is touched. A
    // negative precision is never met, and the terminator ends the text.
    while (length != precision && text[length])
        ++length;
    return {text, text + length};
}

std::u16string Padded(const Conversion& conversion, std::u16string text)
{
    const bool leftAligned =
        conversion.width < 0 || conversion.flags.find('-') != std::string::npos;
    // A width of -5 and "abc" leave 2 spaces, put after the text. The width is widened first
    // because INT_MIN has no positive counterpart as an int.
    const auto missing = std::abs(std::ptrdiff_t{conversion.width}) - std::ssize(text);
    if (missing > 0)
        text.insert(leftAligned ? text.size() : 0, missing, u' ');
    return text;
}

// In the wide family the capital types are the narrow ones. A size overrides that for either case:
// h means narrow, l and ll wide.
bool IsNarrow(const Conversion& conversion)
{
    if (conversion.size == ArgumentSize::Default)
        return conversion.type == u'S' || conversion.type == u'C';
    return conversion.size == ArgumentSize::Short;
}

// Print uses the format up, so it serves for one call. Arguments are taken in the order of the
// format, a star's width and precision before the value itself; another order or type would throw
// off those that follow.
class Printer {
public:
    Printer(const WCHAR* format, std::va_list arguments) : m_format(format)
    {
        va_copy(m_arguments, arguments);
    }
    ~Printer() { va_end(m_arguments); }

    std::u16string Print()
    {
        std::u16string text;
        while (!m_format.empty()) {
            if (const WCHAR unit = Take(); unit == u'%')
                text += Convert(TakeConversion());
            else
                text += unit;
        }
        return text;
    }

private:
    WCHAR Take()
    {
        const WCHAR unit = m_format.front();
        m_format.remove_prefix(1);
        return unit;
    }

    bool Accept(std::u16string_view prefix)
    {
        const bool present = m_format.starts_with(prefix);
        if (present)
            m_format.remove_prefix(prefix.size());
        return present;
    }

    bool NextIsOneOf(std::u16string_view units) const { return m_format.find_first_of(units) == 0; }

    int TakeCount()
    {
        if (Accept(u"*"))
            return va_arg(m_arguments, int);
        long long count = 0;
        // Held at INT_MAX after each digit, so the next product fits a long long however many
        // digits follow. No digits give 0, so "%.s" has precision 0.
        while (NextIsOneOf(u"0123456789"))
            count = std::min<long long>(count * 10 + (Take() - u'0'), INT_MAX);
        return static_cast<int>(count);
    }

    ArgumentSize TakeSize()
    {
        // Tried before the single l, which would otherwise leave the second l to be taken for the
        // type.
        if (Accept(u"ll") || Accept(u"I64"))
            return ArgumentSize::LongLong;
        if (Accept(u"l"))
            return ArgumentSize::Long;
        return Accept(u"h") ? ArgumentSize::Short : ArgumentSize::Default;
    }

    Conversion TakeConversion()
    {
        Conversion conversion;
        while (NextIsOneOf(u"-+ #0"))
            conversion.flags += static_cast<char>(Take());
        conversion.width = TakeCount();
        if (Accept(u"."))
            conversion.precision = TakeCount();
        conversion.size = TakeSize();
        // A format that ends too early is treated as a percent sign: "50%" prints as it stands.
        conversion.type = m_format.empty() ? u'%' : Take();
        return conversion;
    }

    std::u16string Convert(const Conversion& conversion)
    {
        const auto isOneOf = [&](std::u16string_view types) {
            return types.find(conversion.type) != types.npos;
        };
        if (isOneOf(u"diouxX"))
            return Integer(conversion);
        if (isOneOf(u"eEfgG"))
            return PrintNumber(conversion, "", va_arg(m_arguments, double));
        if (isOneOf(u"p"))
            return PrintNumber(conversion, "", va_arg(m_arguments, void*));
        if (isOneOf(u"cC"))
            return Padded(conversion, {Character(conversion)});
        if (isOneOf(u"sS"))
            return Padded(conversion, Text(conversion));
        // An unknown type prints itself and takes no argument, which also turns "%%" into "%".
        return {conversion.type};
    }

    // A size of l is read as an int, since long has 32 bits on Windows. For h, snprintf cuts the
    // value down: 65537 prints as 1.
    std::u16string Integer(const Conversion& conversion)
    {
        if (conversion.size == ArgumentSize::LongLong)
            return PrintNumber(conversion, "ll", va_arg(m_arguments, long long));
        return PrintNumber(conversion, conversion.size == ArgumentSize::Short ? "h" : "",
                           va_arg(m_arguments, int));
    }

    WCHAR Character(const Conversion& conversion)
    {
        const int value = va_arg(m_arguments, int);
        return IsNarrow(conversion) ? FromCodePage(static_cast<char>(value))
                                    : static_cast<WCHAR>(value);
    }

    std::u16string Text(const Conversion& conversion)
    {
        const void* text = va_arg(m_arguments, const void*);
        if (!text)
            return u"(null)";
        if (IsNarrow(conversion))
            return FromCodePage(
                UpToPrecision(static_cast<const char*>(text), conversion.precision));
        return std::u16string(UpToPrecision(static_cast<const WCHAR*>(text), conversion.precision));
    }

    std::u16string_view m_format;
    std::va_list m_arguments;
};

} // namespace
} // namespace platform

int _vsnwprintf(WCHAR* buffer, std::size_t count, const WCHAR* format, std::va_list arguments)
{
    const std::u16string text = platform::Printer(format, arguments).Print();
    // With a count of 3, "ab" is terminated and gives 2, "abc" fills the buffer without a
    // terminator and gives 3, and "abcd" leaves "abc" and gives -1.
    if (text.copy(buffer, count) < count)
        buffer[text.size()] = 0;
    return text.size() <= count ? static_cast<int>(text.size()) : -1;
}

int wvsprintfW(WCHAR* buffer, const WCHAR* format, std::va_list arguments)
{
    // A longer text is cut to leave room for the terminator, and the length returned is that of
    // what was kept.
    const std::size_t length =
        platform::Printer(format, arguments).Print().copy(buffer, kMaxPrintedSize - 1);
    buffer[length] = 0;
    return static_cast<int>(length);
}

int wsprintfW(WCHAR* buffer, const WCHAR* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintfW(buffer, format, arguments);
    va_end(arguments);
    return length;
}
