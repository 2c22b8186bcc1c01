// Checked reading of TOML: whatever is missing, unknown or of the wrong kind is a SourceError.
#pragma once

#include "tools/common/source_error.h"

#include <toml++/toml.h>

#include <optional>
#include <vector>

toml::table ParseToml(std::string_view text, std::string_view file);

// A value or table within a parsed document, which must outlive it.
class TomlValue {
public:
    TomlValue(const toml::node& node, std::string name) : m_node(&node), m_name(std::move(name)) {}

    SourceLocation Where() const;
    // The complaint follows the value's name: "must be even".
    [[noreturn]] void Fail(const std::string& complaint) const;

    bool IsNumber() const { return m_node->is_integer(); }
    int Number(int min, int max) const;
    bool Flag() const;
    std::string Text() const;
    // The place of the text among the choices.
    int Choice(std::initializer_list<std::string_view> choices) const;

    // The elements of a list, or else the value alone.
    std::vector<TomlValue> Elements() const;

    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    std::optional<TomlValue> Find(std::string_view key) const;
    TomlValue operator[](std::string_view key) const;

private:
    const toml::table& Table() const;

    const toml::node* m_node;
    std::string m_name;
};
