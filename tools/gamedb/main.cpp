// Builds the game database and the chooser's catalogue from the games' source files.
#include "tools/gamedb/catalogue.h"
#include "tools/gamedb/derivation.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, const gamedb::Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    if (!file.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

void Build(const std::filesystem::path& folder, const char* ruleFile, std::span<char*> gameFiles)
{
    const gamedb::RuleBook rules(ReadFile(ruleFile), ruleFile);
    gamedb::Catalogue catalogue;
    for (const char* file : gameFiles) {
        const gamedb::GameSource game = ReadGame(ReadFile(file), file, rules);
        catalogue.Add(DeriveRecord(game, rules), game.where);
    }
    for (const auto& [name, bytes] : catalogue.Files())
        WriteFile(folder / name, bytes);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::cerr << "usage: gamedb OUTPUT_FOLDER RULE_FILE GAME_FILE...\n";
        return EXIT_FAILURE;
    }
    try {
        Build(argv[1], argv[2], {argv + 3, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
