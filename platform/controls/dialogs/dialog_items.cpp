// The calls that reach a dialog's controls by their ids.
#include "platform/controls.h"
#include "platform/controls/window_queries.h"
#include "platform/dialogs.h"
#include "platform/kernel/text.h"

#include <charconv>
#include <utility>

namespace {

// A decimal number with nothing but spaces around it.
std::optional<std::int64_t> ParseNumber(std::string text)
{
    // For a text of spaces alone the search gives npos, which the addition turns into 0, so the
    // whole text goes; from_chars then refuses the empty range.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace

// With duplicate ids the first child in the order of ChildrenOf wins.
HWND GetDlgItem(HWND dialog, int id)
{
    for (const HWND child : platform::ChildrenOf(dialog)) {
        if (GetDlgCtrlID(child) == id)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND control)
{
    return static_cast<int>(GetWindowLongW(control, GWL_ID));
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

UINT GetDlgItemTextW(HWND dialog, int id, WCHAR* buffer, int capacity)
{
    return GetWindowTextW(GetDlgItem(dialog, id), buffer, capacity);
}

BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR* text)
{
    return SetWindowTextW(GetDlgItem(dialog, id), text);
}

// The number is read in 64 bits and tested against the wanted type afterwards: "-1" gives
// 0xFFFFFFFF when signed, but fails and gives 0 when unsigned. Since a field with "0" gives 0 too,
// `translated` alone tells the two apart.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    const auto number = ParseNumber(platform::ToUtf8(platform::TextOf(GetDlgItem(dialog, id))));
    const bool fits =
        number && (isSigned ? std::in_range<int>(*number) : std::in_range<UINT>(*number));
    if (translated)
        *translated = fits;
    return fits ? static_cast<UINT>(*number) : 0;
}

// The value 0xFFFFFFFF is written as -1 when signed and as 4294967295 otherwise.
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    const auto digits = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemTextW(dialog, id, platform::FromUtf8(digits).c_str());
}

// Children outside the range of ids keep their state. The answer tells whether the dialog exists,
// not whether `checkedId` was found.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkedId)
{
    for (const HWND child : platform::ChildrenOf(dialog)) {
        const int id = GetDlgCtrlID(child);
        if (id >= firstId && id <= lastId)
            SendMessageW(child, BM_SETCHECK, id == checkedId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return IsWindow(dialog);
}
