/*
 * Turns a binary dialog resource into descriptions of the frame and its controls, with places in
 * pixels. TemplateReader goes through the bytes strictly in order, so fields that are not used
 * must still be read past to reach the next. The first DWORD tells which of the two formats is at
 * hand. Damage is not checked field by field but once at the end, and the whole description is
 * dropped then.
 */
#include "platform/controls/dialogs/dialog_template.h"

#include "platform/controls.h"
#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"
#include "platform/resources/resource_table.h"

#include <array>

namespace platform {
namespace {

constexpr DWORD kExtendedSignature = MAKELONG(1, 0xFFFF);

// An average character of the dialog font, at 96 dots per inch and in dialog units.
constexpr SIZE kCharacterPixels{6, 13};
constexpr SIZE kCharacterUnits{4, 8};

// The standard classes are stored as numbers.
constexpr std::array<std::pair<WORD, const WCHAR*>, 5> kNumberedClasses{{
    {0x80, WC_BUTTON},
    {0x81, WC_EDIT},
    {0x82, WC_STATIC},
    {0x83, WC_LISTBOX},
    {0x85, WC_COMBOBOX},
}};

std::u16string NameOrEmpty(const NameOrNumber& field)
{
    const auto* text = std::get_if<std::u16string>(&field);
    return text ? *text : u"";
}

// A number outside the table gives an empty name; a name stored as text is kept.
std::u16string ClassNameOf(const NameOrNumber& field)
{
    for (const auto& [number, name] : kNumberedClasses) {
        if (field == NameOrNumber(number))
            return name;
    }
    return NameOrEmpty(field);
}

int RoundedQuotient(int dividend, int divisor)
{
    return (dividend + divisor / 2) / divisor;
}

// Multiplying comes before the division, so that the rounding error is not multiplied. Where
// scaling changes nothing, 50 by 14 units give (300 + 2) / 4 = 75 by (182 + 4) / 8 = 23 pixels.
SIZE UnitsToPixels(SIZE units)
{
    return {RoundedQuotient(ScaledToFit(units.cx * kCharacterPixels.cx), kCharacterUnits.cx),
            RoundedQuotient(Scaled(units.cy * kCharacterPixels.cy), kCharacterUnits.cy)};
}

class TemplateReader {
public:
    // The signature is read by a reader of its own, which leaves m_reader at the first byte.
    explicit TemplateReader(std::span<const BYTE> bytes)
        : m_reader(bytes), m_extended(ByteReader(bytes).Dword() == kExtendedSignature)
    {
    }

    std::optional<DialogTemplate> ReadDialog()
    {
        if (m_extended)
            m_reader.Skip(sizeof kExtendedSignature);
        DialogTemplate dialog;
        ReadStyles(dialog.frame);
        dialog.controls.resize(m_reader.Word());
        dialog.frame.place = ReadPlace();
        SkipMenuAndClass();
        dialog.frame.text = m_reader.String();
        if (dialog.frame.style & DS_SETFONT)
            SkipFont();
        // The records follow one another, so the controls must be read from first to last; their
        // order also becomes the order of creation.
        std::ranges::generate(dialog.controls, [this] { return ReadControl(); });
        if (m_reader.Failed())
            return std::nullopt;
        return dialog;
    }

private:
    WindowTemplate ReadControl()
    {
        // The texts before it vary in length, while a control's record starts on a multiple of
        // four bytes.
        m_reader.Align(sizeof(DWORD));
        WindowTemplate control;
        ReadStyles(control);
        control.place = ReadPlace();
        control.id = m_extended ? m_reader.Long() : m_reader.Word();
        control.className = ClassNameOf(m_reader.Name());
        control.text = NameOrEmpty(m_reader.Name());
        const WORD creationDataSize = m_reader.Word();
        m_reader.Skip(creationDataSize);
        return control;
    }

    void ReadStyles(WindowTemplate& window)
    {
        if (m_extended) {
            m_reader.Skip(sizeof(DWORD)); // the help id
            window.exStyle = m_reader.Dword();
            window.style = m_reader.Dword();
        } else {
            window.style = m_reader.Dword();
            window.exStyle = m_reader.Dword();
        }
    }

    RECT ReadPlace()
    {
        // The braces matter: they fix the evaluation from left to right, so x is read before y,
        // which the arguments of a call would not ensure.
        const SIZE offset = UnitsToPixels({m_reader.Short(), m_reader.Short()});
        const SIZE size = UnitsToPixels({m_reader.Short(), m_reader.Short()});
        return RectAt({offset.cx, offset.cy}, size);
    }

    void SkipMenuAndClass()
    {
        m_reader.Name();
        m_reader.Name();
    }

    // Every dialog is set in the theme's font, for which the dialog units are made.
    void SkipFont()
    {
        m_reader.Skip(sizeof(WORD)); // the size
        if (m_extended)
            m_reader.Skip(sizeof(DWORD)); // the weight, the slant and the character set
        m_reader.String();
    }

    ByteReader m_reader;
    bool m_extended;
};

} // namespace

std::optional<DialogTemplate> ReadDialogTemplate(const DLGTEMPLATE* resource)
{
    return TemplateReader(ResourceBytesAt(resource)).ReadDialog();
}

} // namespace platform

// The width is in the low word and the height in the high one, 6 and 13 where scaling changes
// nothing.
LONG GetDialogBaseUnits()
{
    const SIZE character = platform::UnitsToPixels(platform::kCharacterUnits);
    return static_cast<LONG>(MAKELONG(character.cx, character.cy));
}

std::optional<std::vector<DialogItemPlace>> ReadDialogItemPlaces(const DLGTEMPLATE* dialogTemplate)
{
    const auto description = platform::ReadDialogTemplate(dialogTemplate);
    if (!description)
        return std::nullopt;
    std::vector<DialogItemPlace> places;
    for (const platform::WindowTemplate& control : description->controls)
        places.push_back({control.id, control.place});
    return places;
}
