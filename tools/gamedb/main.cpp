// Builds the game database and the chooser's catalogue from the games' source files.
#include "tools/common/files.h"
#include "tools/gamedb/catalogue.h"
#include "tools/gamedb/derivation.h"

#include <filesystem>
#include <iostream>
#include <span>

namespace {

// Writing starts only after all games have been read, derived and added, so an error in any source
// file leaves the output folder as it was.
void Build(const std::filesystem::path& folder, const char* ruleFile, std::span<char*> gameFiles)
{
    const gamedb::RuleBook rules(ReadWholeFile(ruleFile), ruleFile);
    gamedb::Catalogue catalogue;
    for (const char* file : gameFiles) {
        const gamedb::GameSource game = ReadGame(ReadWholeFile(file), file, rules);
        catalogue.Add(DeriveRecord(game, rules), game.where);
    }
    for (const auto& [name, bytes] : catalogue.Files())
        WriteWholeFile(folder / name, std::as_bytes(std::span(bytes)));
}

} // namespace

int main(int argc, char* argv[])
{
    // At least one game file is required.
    if (argc < 4) {
        std::cerr << "usage: gamedb OUTPUT_FOLDER RULE_FILE GAME_FILE...\n";
        return EXIT_FAILURE;
    }
    try {
        // The games start at the fourth argument: with an argc of 6 there are three of them.
        Build(argv[1], argv[2], {argv + 3, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors of all stages end here, and the exit code tells the calling build that it failed.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
