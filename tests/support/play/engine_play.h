// Plays the program's games on an engine alone.
#pragma once

#include "engine/sol_engine.h"
#include "tests/support/winning_lines.h"

#include <gtest/gtest.h>

#include <random>

// Catalogue indexes.
constexpr int kCrossroads = 8;
constexpr int kKlondike = 15;
constexpr int kGameCount = 25;

void LoadGame(CSolEngine& engine, int game);

// Deals the line's game and makes its first moves.
void StartLine(CSolEngine& engine, const WinningLine& line, std::size_t moves = 0);

// With the automatic moves after it. Tells whether the engine took the move.
bool MakeMove(CSolEngine& engine, SolMove move);
bool MakeMove(CSolEngine& engine, const LineMove& move);

std::vector<SolMove> PossibleMoves(const CSolEngine& engine);

// With a few bytes changed, often to values that could be indexes.
std::vector<BYTE> Mutated(std::vector<BYTE> bytes, std::mt19937& random);

testing::AssertionResult EveryCardLiesInOnePlace(const CSolEngine& engine);
