// Loading, building and drawing icons.
#include "platform/gdi/icons.h"

#include "platform/gdi/graphics.h"
#include "platform/kernel/environment.h"
#include "platform/resources/resource_table.h"

using namespace platform;

namespace {

constexpr int kStandardIconSide = 32;

// An icon resource is a directory whose entries end in the number of a picture's resource.
constexpr std::size_t kBytesBeforeEntryCount = 4;
// With the two bytes of the number itself, each entry takes 14 bytes.
constexpr std::size_t kEntryBytesBeforeId = 12;

std::vector<Surface> LoadPictures(HINSTANCE instance, const WCHAR* name)
{
    std::vector<Surface> pictures;
    ByteReader directory(FindResourceBytes(instance, name, RT_GROUP_ICON));
    directory.Skip(kBytesBeforeEntryCount);
    for (int remaining = directory.Word(); remaining > 0; --remaining) {
        directory.Skip(kEntryBytesBeforeId);
        const WORD id = directory.Word();
        const std::span bytes = FindResourceBytes(instance, MAKEINTRESOURCE(id), RT_ICON);
        // A picture that cannot be decoded is left out, so the others still make an icon. The list
        // gets a copy, and the decoded original stays cached.
        if (const Surface* picture = Graphics::Current().PictureOf(bytes, DibKind::Icon))
            pictures.push_back(*picture);
    }
    // BestPicture and IconPixels depend on this order from narrow to wide.
    std::ranges::sort(pictures, {}, [](const Surface& picture) { return picture.Size().cx; });
    return pictures;
}

HICON AddIcon(std::vector<Surface> pictures, SIZE naturalSize)
{
    // An icon never exists without a picture, which is why the code that takes the last one does
    // not check.
    if (pictures.empty())
        return nullptr;
    return Graphics::Current().icons.Add(std::make_shared<Icon>(std::move(pictures), naturalSize));
}

// Prefers shrinking to enlarging by taking the narrowest picture that is wide enough. Of widths
// 16, 32 and 48, a request for 20 gets 32, and one for 64 gets 48.
const Surface& BestPicture(const Icon& icon, int width)
{
    const auto wideEnough = std::ranges::find_if(
        icon.pictures, [&](const Surface& picture) { return picture.Size().cx >= width; });
    return wideEnough == icon.pictures.end() ? icon.pictures.back() : *wideEnough;
}

// Each side falls back on its own, so a caller may give just the width.
SIZE SizeOrDefault(int width, int height, SIZE fallback)
{
    return {width > 0 ? width : fallback.cx, height > 0 ? height : fallback.cy};
}

// The mask counts as ink on white, so that one drawn from text keeps its smooth edges and its hue.
Pixel ApplyMask(Pixel color, Pixel maskPixel)
{
    const COLORREF shade = ToColor(maskPixel);
    // The darkest channel decides how much ink there is, as white paper adds equally to all three.
    const int lightness = std::min({GetRValue(shade), GetGValue(shade), GetBValue(shade)});
    const Pixel coverage = kFullCoverage - lightness;
    const auto ink = [&](int channel) {
        // White has no ink, and the test avoids dividing by zero. Otherwise the paper's share is
        // taken off and the rest is stretched: with full coverage at 255, a shade of 255, 127, 127
        // has coverage 128 and pure red ink, 255, 0, 0.
        return coverage == 0 ? 0 : (channel - lightness) * kFullCoverage / coverage;
    };
    const COLORREF hue = RGB(ink(GetRValue(shade)), ink(GetGValue(shade)), ink(GetBValue(shade)));
    // Black ink has a hue of zero, so the exclusive or leaves the colour as it was.
    return coverage << kAlphaShift | (color ^ ToPixel(hue));
}

} // namespace

HICON LoadIconW(HINSTANCE instance, const WCHAR* name)
{
    return static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

HANDLE LoadImageW(HINSTANCE instance, const WCHAR* name, UINT type, int width, int height, UINT)
{
    if (type != IMAGE_ICON)
        return nullptr;
    const int side = Scaled(kStandardIconSide);
    // The size asked for only becomes the natural size. All pictures keep their own sizes, and
    // scaling waits until drawing.
    return AddIcon(LoadPictures(instance, name), SizeOrDefault(width, height, {side, side}));
}

HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT)
{
    const auto icon = Graphics::Current().icons.Find(static_cast<HICON>(image));
    if (!icon || type != IMAGE_ICON)
        return nullptr;
    // The pictures are copied, so either icon can be destroyed without harm to the other. Only the
    // natural size may differ.
    return AddIcon(icon->pictures, SizeOrDefault(width, height, icon->naturalSize));
}

HICON CreateIconIndirect(const ICONINFO* info)
{
    const auto mask = Graphics::Current().bitmaps.Find(info->hbmMask);
    const auto colors = Graphics::Current().bitmaps.Find(info->hbmColor);
    if (!mask || !colors)
        return nullptr;

    // The mask is worked into a copy, which leaves the caller's bitmap as it was.
    Surface picture = *colors;
    const RECT bounds = picture.Bounds();
    Canvas(picture, {}, bounds).Combine(bounds, *mask, mask->Bounds(), ApplyMask);
    return AddIcon({picture}, picture.Size());
}

BOOL DestroyIcon(HICON icon)
{
    return Graphics::Current().icons.Remove(icon) != nullptr;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT frame, std::nullptr_t,
                UINT flags)
{
    const auto found = Graphics::Current().icons.Find(icon);
    // Only the first frame in the normal manner is drawn, and any other request fails before the
    // context is touched.
    if (!found || frame != 0 || flags != DI_NORMAL)
        return FALSE;

    const RECT area = RectAt({x, y}, SizeOrDefault(width, height, found->naturalSize));
    // The action returns nothing, so the answer is TRUE for a good context and FALSE for a bad
    // one.
    return WithContext(dc, [&](const DeviceContext& context) {
        const Surface& picture = BestPicture(*found, Width(area));
        context.OpenCanvas().Combine(area, picture, picture.Bounds(), [](Pixel below, Pixel above) {
            // The picture's top byte is its alpha, used here as the weight of the blend.
            return Blend(below, above, above >> kAlphaShift);
        });
    });
}

PixelView platform::IconPixels(HICON icon)
{
    const auto found = Graphics::Current().icons.Find(icon);
    // Pictures run from narrow to wide, so the last is the largest.
    return found ? found->pictures.back().View() : PixelView{};
}

SIZE platform::NaturalIconSize(HICON icon)
{
    const auto found = Graphics::Current().icons.Find(icon);
    return found ? found->naturalSize : SIZE{};
}
