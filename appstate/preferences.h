// The settings and remembered state. Each field is the registry value of the same name.
#pragma once

#include "platform/types.h"

#include <array>
#include <vector>

enum class PlayMode : BYTE { Tapping, DragAndDrop, KeyboardCardWise, KeyboardPileWise };

constexpr bool IsKeyboardMode(PlayMode mode)
{
    return mode == PlayMode::KeyboardCardWise || mode == PlayMode::KeyboardPileWise;
}

constexpr LONG kNoGame = -1;
constexpr DWORD kCardBackCount = 4;
constexpr int kSavedGameSlots = 10;
constexpr WORD kNoFavorite = 0xFFFF;

// At most 15 characters, terminated.
using PlayerName = std::array<WCHAR, 16>;

struct Preferences {
    bool timedGame = true;
    DWORD timeLimit = 3; // minutes
    bool animation = true;
    PlayMode playMode = PlayMode::DragAndDrop;
    COLORREF bgColor = RGB(0, 128, 0);
    bool softkeyMenu = false;
    DWORD cardBack = 0;
    bool showTimer = true;
    LONG curSolId = kNoGame; // a catalogue index
    DWORD curGameNumber = 0;
    PlayerName lastEnteredName{};
    std::array<DWORD, kSavedGameSlots> lastPlayed{}; // when each slot was written

    // The chooser's filters, where 0 lets every game through.
    DWORD filterCat = 0;
    DWORD filterSkill = 0;
    DWORD filterTime = 0;
    DWORD filterLetter = 0;
    bool filterFav = false;

    // Game ids. The single entry kNoFavorite stands for an empty list.
    std::vector<WORD> favList{kNoFavorite};

    DWORD favNum() const { return static_cast<DWORD>(favList.size()); }
    bool operator==(const Preferences&) const = default;
};
