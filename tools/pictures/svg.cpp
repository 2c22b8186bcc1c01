/*
 * Loads an SVG with librsvg, paints it with cairo onto a surface of the drawing's own pixel size,
 * and converts the premultiplied result to straight colour. Library objects stay in Owned from
 * creation, so a throw on the way still releases them. Failures that librsvg or the size query
 * reports come out as std::runtime_error.
 */
#include "tools/pictures/svg.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace pictures {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

using Drawing = Owned<RsvgHandle, g_object_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

[[noreturn]] void Throw(GError* error)
{
    // Taken over first, so the error is freed once the exception holds its own copy of the
    // message.
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(owned->message);
}

Drawing Load(const std::filesystem::path& path)
{
    GError* error = nullptr;
    Drawing drawing(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!drawing)
        Throw(error);
    return drawing;
}

Surface Paint(const Drawing& drawing)
{
    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height))
        throw std::runtime_error("a sheet gives no size in pixels");

    // The casts drop a fraction: a width of 20.7 gives 20 columns.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width),
                                               static_cast<int>(area.height)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    GError* error = nullptr;
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &area, &error))
        Throw(error);
    // Cairo may still hold back drawing, and RenderSvg reads the memory directly.
    cairo_surface_flush(surface.get());
    return surface;
}

Pixel Unpremultiply(DWORD argb)
{
    const BYTE alpha = HIBYTE(HIWORD(argb));
    // Nothing can be recovered at zero alpha, and the division below would fail.
    if (alpha == 0)
        return {};
    const auto straight = [alpha](BYTE channel) {
        // Adding half the divisor rounds to the nearest value. A channel equal to alpha gives
        // exactly kOpaque.
        return static_cast<BYTE>((channel * kOpaque + alpha / 2) / alpha);
    };
    return {{straight(LOBYTE(HIWORD(argb))), straight(HIBYTE(argb)), straight(LOBYTE(argb))},
            alpha};
}

} // namespace

Image RenderSvg(const std::filesystem::path& path)
{
    const Surface surface = Paint(Load(path));
    Image image{{cairo_image_surface_get_width(surface.get()),
                 cairo_image_surface_get_height(surface.get())}};

    // Rows of 32-bit pixels need no padding, so the surface is one run of them.
    std::vector<DWORD> words(image.size.cx * image.size.cy);
    std::memcpy(words.data(), cairo_image_surface_get_data(surface.get()),
                words.size() * sizeof(DWORD));
    for (const DWORD argb : words)
        image.pixels.push_back(Unpremultiply(argb));
    return image;
}

} // namespace pictures
