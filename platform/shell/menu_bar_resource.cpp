// Makes a menu bar from its resource: the number of a menu, the number of buttons, and seven words
// for each of those.
#include "platform/kernel/last_error.h"
#include "platform/resources/resource_table.h"
#include "platform/shell/menu_bar_window.h"

using namespace platform;

namespace {

struct ButtonRecord {
    WORD picture;
    WORD command;
    WORD state;
    WORD style;
    WORD captionId;
    WORD descriptionId; // of a picture
    WORD popupIndex;
};

ButtonRecord ReadButton(ByteReader& reader)
{
    return {reader.Word(), reader.Word(), reader.Word(), reader.Word(),
            reader.Word(), reader.Word(), reader.Word()};
}

// A button whose picture is missing shows its description instead.
BarButton MakeButton(const ButtonRecord& record, const SHMENUBARINFO& info,
                     const BarContents& contents)
{
    const bool hasPicture = contents.pictures && record.picture < info.cBmpImages;
    const WORD textId = record.captionId != 0 ? record.captionId : record.descriptionId;
    return {.command = record.command,
            .text = std::u16string(FindResourceString(info.hInstRes, textId)),
            .picture = hasPicture ? record.picture : I_IMAGENONE,
            .state = LOBYTE(record.state),
            .style = LOBYTE(record.style),
            .popup = GetSubMenu(contents.menu.get(), record.popupIndex)};
}

// None when the resource or a popup that it names is missing or cut short.
std::optional<BarContents> LoadContents(const SHMENUBARINFO& info)
{
    ByteReader reader(
        FindResourceBytes(info.hInstRes, MAKEINTRESOURCE(info.nToolBarId), RT_RCDATA));
    BarContents contents;
    contents.menu.reset(LoadMenuW(info.hInstRes, MAKEINTRESOURCE(reader.Word())));
    if (info.cBmpImages > 0) {
        contents.pictures.reset(LoadBitmapW(info.hInstRes, MAKEINTRESOURCE(info.nBmpId)));
        contents.pictureSize = BitmapSize(contents.pictures.get());
        contents.pictureSize.cx /= info.cBmpImages;
    }
    for (int remaining = reader.Word(); remaining > 0; --remaining) {
        const ButtonRecord record = ReadButton(reader);
        const BarButton& button = contents.buttons.emplace_back(MakeButton(record, info, contents));
        if (record.popupIndex != NOMENU && !button.popup)
            return std::nullopt;
    }
    if (reader.Failed())
        return std::nullopt;
    return contents;
}

} // namespace

BOOL SHCreateMenuBar(SHMENUBARINFO* info)
{
    if (!info || info->cbSize != sizeof *info)
        return Fail(ERROR_INVALID_PARAMETER);
    info->hwndMB = nullptr;
    if (!IsWindow(info->hwndParent))
        return Fail(ERROR_INVALID_WINDOW_HANDLE);

    auto contents = LoadContents(*info);
    if (!contents)
        return Fail(ERROR_RESOURCE_NAME_NOT_FOUND);
    info->hwndMB = MenuBarWindow::Open(info->hwndParent, std::move(*contents));
    return info->hwndMB != nullptr;
}
