/*
 * Wraps toml++ nodes so that a value is checked before it is converted, and a mismatch is thrown
 * with its line. Fail is the common way out for the readers; it joins the place, the name and the
 * complaint. Names come from Find, which quotes the key, and Elements passes a list's name on to
 * its elements.
 */
#include "tools/common/toml_reader.h"

#include <algorithm>

namespace {

SourceLocation LocationOf(const toml::source_region& region)
{
    // Needs the path that ParseToml hands to the parser; a document parsed without a file name has
    // a null pointer here.
    return {*region.path, static_cast<int>(region.begin.line)};
}

} // namespace

toml::table ParseToml(std::string_view text, std::string_view file)
{
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& error) {
        throw SourceError(LocationOf(error.source()), std::string(error.description()));
    }
}

SourceLocation TomlValue::Where() const
{
    return LocationOf(m_node->source());
}

void TomlValue::Fail(const std::string& complaint) const
{
    throw SourceError(Where(), m_name + " " + complaint);
}

int TomlValue::Number(int min, int max) const
{
    const auto* number = m_node->as_integer();
    // The range is tested on the 64-bit value, before the cast to int could cut it.
    if (!number || number->get() < min || number->get() > max)
        Fail("must be a number from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(number->get());
}

bool TomlValue::Flag() const
{
    if (!m_node->is_boolean())
        Fail("must be true or false");
    return m_node->as_boolean()->get();
}

std::string TomlValue::Text() const
{
    if (!m_node->is_string())
        Fail("must be a text");
    return m_node->as_string()->get();
}

int TomlValue::Choice(std::initializer_list<std::string_view> choices) const
{
    // A node that is not a text is looked up as an empty one, and so gets the same complaint as an
    // unknown word, provided no choice is empty.
    const auto chosen = std::ranges::find(choices, m_node->value_or(std::string_view()));
    if (chosen == choices.end()) {
        std::string list;
        for (const std::string_view choice : choices)
            list += (list.empty() ? "" : ", ") + Quoted(choice);
        Fail("must be one of " + list);
    }
    return static_cast<int>(chosen - choices.begin());
}

std::vector<TomlValue> TomlValue::Elements() const
{
    if (!m_node->is_array())
        return {*this};
    std::vector<TomlValue> elements;
    for (const toml::node& element : *m_node->as_array())
        elements.emplace_back(element, m_name);
    // The result thus has at least one element, and callers may use the first without asking.
    if (elements.empty())
        Fail("must not be empty");
    return elements;
}

void TomlValue::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : Table()) {
        // The place reported is that of the stray key, not of the table around it.
        if (std::ranges::find(keys, key.str()) == keys.end())
            throw SourceError(LocationOf(key.source()), m_name + " has no use for " + Quoted(key));
    }
}

std::optional<TomlValue> TomlValue::Find(std::string_view key) const
{
    // Only a missing key gives an empty result; if this value is not a table, Table throws.
    const toml::node* value = Table().get(key);
    if (!value)
        return std::nullopt;
    return TomlValue(*value, Quoted(key));
}

TomlValue TomlValue::operator[](std::string_view key) const
{
    const std::optional<TomlValue> value = Find(key);
    if (!value)
        Fail("lacks " + Quoted(key));
    // Fail does not return, so the value is present here.
    return *value;
}

const toml::table& TomlValue::Table() const
{
    if (!m_node->is_table())
        Fail("must be a table");
    return *m_node->as_table();
}
