/*
 * Drives the game chooser as a user would, by taps and keys, and reads back what its windows show.
 * The fixture starts the program with the chooser open; the helpers pick a row in a drop-down,
 * mark a favourite or start a game, and the tests then compare the listed games, the stored
 * preferences or the cards on the table. Games are recognised by the number kept with each list
 * row, not by their title. In the unfiltered list that number equals the row, which several
 * helpers and tests rely on.
 */
#include "platform/controls.h"
#include "tests/shell/program_fixture.h"
#include "window/scaling.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kSpidike = 20;
// The number kept with the single row that the list shows when no game matches. The games
// themselves are 0 to 24.
constexpr int kPlaceholder = 25;

class Chooser : public ProgramTest {
protected:
    Chooser() { Start(); }

    // Reads the number stored with each row in the order shown, so a test sees both which games
    // passed the filters and how they are sorted.
    static std::vector<int> ListedGames()
    {
        const HWND list = Control(IDC_GAME_LIST);
        std::vector<int> games;
        for (int row = 0; row < SendMessageW(list, LB_GETCOUNT, 0, 0); ++row)
            games.push_back(SendMessageW(list, LB_GETITEMDATA, row, 0));
        return games;
    }

    // The drop-down must close by itself once a row is picked; if it stayed open, it would be in
    // the way of the next tap.
    void Filter(int buttonId, int listId, int row)
    {
        user->Tap(Control(buttonId));
        TapListRow(listId, row);
        EXPECT_FALSE(IsWindowVisible(Control(listId)));
    }

    // Takes a row, not a game: once the list is filtered the same game sits elsewhere. The button
    // works on the selected row, so the row has to be tapped first.
    void ToggleFavorite(int row)
    {
        TapListRow(IDC_GAME_LIST, row);
        user->Tap(Control(IDC_TOGGLE_FAVORITE));
    }

    // Uses the game's number as a row, which is right only while no filter is set. It also works
    // from the table, by opening the chooser first.
    void PlayGame(int game)
    {
        if (!ChooserIsOpen())
            Choose(MenuItem::SelectSolitaire);
        TapListRow(IDC_GAME_LIST, game);
        TapBarButton(IDM_PLAY);
        user->Wait(2s);
    }
};

TEST_F(Chooser, TheControlsShareTheWidthAndEachDropDownCoversItsButton)
{
    // Positions are taken relative to the parent, so that they can be compared with the scaled
    // layout units below.
    const auto placeOf = [](int id) { return WindowRectIn(Control(id), GetParent(Control(id))); };
    const std::tuple<int, int, int> edges[] = {
        {IDC_CATEGORY_BUTTON, 5, 76},    {IDC_CATEGORY_LIST, 5, 76},
        {IDC_SKILL_BUTTON, 81, 134},     {IDC_SKILL_LIST, 81, 134},
        {IDC_DURATION_BUTTON, 139, 192}, {IDC_DURATION_LIST, 139, 192},
        {IDC_LETTER_BUTTON, 197, 217},   {IDC_LETTER_LIST_1, 177, 197},
        {IDC_LETTER_LIST_3, 215, 235},   {IDC_RESET_FILTERS, 222, 235},
        {IDC_GAME_LIST, 5, 235},         {IDC_FAVORITES_ONLY, 145, 235}};
    // Each list has the edges of its button, except for the letters: that button spans 197 to 217,
    // while the first list opens to its left and the third ends at 235 with the controls' right
    // edge.
    for (const auto& [id, left, right] : edges) {
        EXPECT_EQ(placeOf(id).left, SCALEX(left)) << id;
        EXPECT_EQ(placeOf(id).right, SCALEX(right)) << id;
    }
    EXPECT_EQ(placeOf(IDC_CATEGORY_LIST).Height(), g_bHighResBuild ? 376 : 182);

    // After the turn the screen is lower, and the longest list must still end inside the window.
    user->Send(input::ScreenRotated{});
    EXPECT_LE(WindowRectOf(Control(IDC_CATEGORY_LIST)).bottom,
              WindowRectOf(GetActiveWindow()).bottom);
}

TEST_F(Chooser, TheResetPictureLeavesTheFaceShowingOnEitherSide)
{
    constexpr COLORREF kFace = RGB(255, 255, 255);
    CeRect face = WindowRectOf(Control(IDC_RESET_FILTERS));
    face.DeflateRect(1, 1); // the frame
    // A strip one pixel wide over the height of the face. The right edge of a rectangle is
    // exclusive, so the last column is right - 1.
    const auto column = [&](int x) {
        return device->Pixels(CeRect(x, face.top, x + 1, face.bottom));
    };
    EXPECT_THAT(column(face.left), testing::Each(kFace));
    EXPECT_THAT(column(face.right - 1), testing::Each(kFace));
    EXPECT_GT(device->CountPixels(face, RGB(0, 0, 0)), 0) << "the picture is drawn";
}

TEST_F(Chooser, FiltersNarrowTheListTogetherAndResetClearsThem)
{
    EXPECT_THAT(ListedGames(), SizeIs(25));
    TapListRow(IDC_GAME_LIST, kSpidike);
    user->Tap(Control(IDC_RESET_FILTERS));
    // A reset without any filter must not rebuild the list, which would lose the selection.
    EXPECT_EQ(SendMessageW(Control(IDC_GAME_LIST), LB_GETCURSEL, 0, 0), kSpidike)
        << "nothing to reset";
    EXPECT_TRUE(IsWindowVisible(Control(IDC_TOGGLE_FAVORITE)));

    Filter(IDC_CATEGORY_BUTTON, IDC_CATEGORY_LIST, 8);
    EXPECT_THAT(ListedGames(), ElementsAre(kSpidike));
    // A second choice in the same drop-down replaces the first: 1 game, then 25 again. Choices in
    // different drop-downs add up, leaving 3, 2 and finally 1 game.
    Filter(IDC_CATEGORY_BUTTON, IDC_CATEGORY_LIST, 7);
    EXPECT_THAT(ListedGames(), SizeIs(25));
    Filter(IDC_SKILL_BUTTON, IDC_SKILL_LIST, 3);
    EXPECT_THAT(ListedGames(), ElementsAre(0, 12, 14));
    Filter(IDC_DURATION_BUTTON, IDC_DURATION_LIST, 3);
    EXPECT_THAT(ListedGames(), ElementsAre(0, 14));
    Filter(IDC_LETTER_BUTTON, IDC_LETTER_LIST_1, 8);
    EXPECT_THAT(ListedGames(), ElementsAre(14));

    user->Tap(Control(IDC_RESET_FILTERS));
    EXPECT_THAT(ListedGames(), SizeIs(25));
}

TEST_F(Chooser, NothingIsPlayedWithoutAGameSelected)
{
    Filter(IDC_LETTER_BUTTON, IDC_LETTER_LIST_3, 8);
    EXPECT_THAT(ListedGames(), ElementsAre(kPlaceholder));
    // Tried twice: first with nothing selected, then with the placeholder row selected, where the
    // bar button, the OK at the top and the Return key must all do nothing.
    TapBarButton(IDM_PLAY);
    TapListRow(IDC_GAME_LIST, 0);
    EXPECT_FALSE(IsWindowVisible(Control(IDC_TOGGLE_FAVORITE)));
    TapBarButton(IDM_PLAY);
    TapTopBarOk();
    user->PressKey(VK_RETURN);
    ASSERT_TRUE(ChooserIsOpen());

    // Shows that OK does start a game as soon as a real one is selected, so the refusals above
    // were due to the placeholder.
    user->Tap(Control(IDC_RESET_FILTERS));
    TapListRow(IDC_GAME_LIST, kSpidike);
    TapTopBarOk();
    EXPECT_EQ(TextOf(GetActiveWindow()), u"Spidike");
}

TEST_F(Chooser, ATapElsewhereClosesADropDownWithoutAnAnswer)
{
    for (const auto& [buttonId, listId] :
         {std::pair{IDC_SKILL_BUTTON, IDC_SKILL_LIST}, {IDC_LETTER_BUTTON, IDC_LETTER_LIST_2}}) {
        user->Tap(Control(buttonId));
        ASSERT_TRUE(IsWindowVisible(Control(listId)));
        // A point in the corner of the parent window, outside the open list. The list must close
        // and leave all games listed.
        user->Tap(GetParent(Control(listId)), {1, 1});
        EXPECT_FALSE(IsWindowVisible(Control(listId)));
        EXPECT_THAT(ListedGames(), SizeIs(25));
    }
}

TEST_F(Chooser, EscLeavesADropDownFirstButTheCancelKeyLeavesAtOnce)
{
    user->Tap(Control(IDC_LETTER_BUTTON));
    // Moves the selection inside the open list, so that Esc has a choice to throw away. The focus
    // then has to return to the button, or the keyboard user would be lost.
    user->PressKey(VK_DOWN);
    user->PressKey(VK_ESCAPE);
    ASSERT_TRUE(ChooserIsOpen());
    EXPECT_FALSE(IsWindowVisible(Control(IDC_LETTER_LIST_1)));
    EXPECT_EQ(GetFocus(), Control(IDC_LETTER_BUTTON));
    EXPECT_THAT(ListedGames(), SizeIs(25));

    user->PressKey(VK_SPACE);
    ASSERT_TRUE(IsWindowVisible(Control(IDC_LETTER_LIST_1)));
    // The list is open again, yet Cancel ends the program in one step instead of just closing the
    // list.
    TapBarButton(IDCANCEL);
    EXPECT_EQ(exitCode, 0);
}

TEST_F(Chooser, AGameIsFoundAndPlayedByKeysAlone)
{
    // Two steps back from where the focus starts lead to the letter button, which Return then
    // opens.
    user->PressKey(VK_SHIFT, VK_TAB);
    user->PressKey(VK_SHIFT, VK_TAB);
    ASSERT_EQ(GetFocus(), Control(IDC_LETTER_BUTTON));
    for (const UINT key : {VK_RETURN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN})
        user->PressKey(key);
    EXPECT_THAT(ListedGames(), ElementsAre(kKlondike, kKlondike + 1));

    for (const UINT key : {VK_TAB, VK_TAB, VK_DOWN, VK_RETURN})
        user->PressKey(key);
    // The second of the two listed games, so the Down key did move the selection before Return
    // played it.
    EXPECT_EQ(TextOf(GetActiveWindow()), u"Klondike One Card");
}

TEST_F(Chooser, FavoritesAndFiltersOutlastCancelAndTheProgram)
{
    ToggleFavorite(kSpidike);
    ToggleFavorite(kKlondike);
    ToggleFavorite(0);
    user->Tap(Control(IDC_FAVORITES_ONLY));
    Filter(IDC_DURATION_BUTTON, IDC_DURATION_LIST, 2);
    QuitAndStart();
    // Favourites are stored by an identifier, in the order they were marked, whereas the list
    // shows them by game number. Game 0 is marked too but hidden by the duration filter.
    EXPECT_THAT(Prefs().favList, ElementsAre(355, 212, 8));
    EXPECT_THAT(ListedGames(), ElementsAre(kKlondike, kSpidike));

    // Row 0 is now Klondike. Unmarking it takes it out of the list at once, and with the selection
    // gone the button is hidden.
    ToggleFavorite(0);
    EXPECT_THAT(ListedGames(), ElementsAre(kSpidike));
    EXPECT_FALSE(IsWindowVisible(Control(IDC_TOGGLE_FAVORITE)));
    ToggleFavorite(0);
    Filter(IDC_DURATION_BUTTON, IDC_DURATION_LIST, 0);
    ToggleFavorite(0);
    // With the last favourite removed the stored list is not empty but holds this one marker.
    EXPECT_THAT(Prefs().favList, ElementsAre(kNoFavorite));
}

TEST_F(Chooser, RestartAfterComingBackDealsThatGamesOwnNumber)
{
    PlayGame(kKlondike);
    const auto dealt = Table();
    TapStock();
    const auto left = Table();
    PlayGame(kSpidike);
    PlayGame(kKlondike);
    // Coming back resumes the game as it was left, after the tap on the stock; only Restart goes
    // back to its deal, and it must not use the number of the game played in between.
    EXPECT_EQ(Table(), left);
    Choose(MenuItem::Restart);
    EXPECT_EQ(Table(), dealt);
}

TEST_F(Chooser, AnEleventhGameTakesThePlaceOfTheOneLeftLongestAgo)
{
    constexpr int kFirst = 8;
    std::map<int, std::vector<std::vector<WORD>>> left;
    // Plays one game more than there are slots, so the last one pushes out the first.
    for (int game = kFirst; game <= kFirst + kSavedGameSlots; ++game) {
        PlayGame(game);
        left[game] = Table();
    }
    // The first game comes last on purpose: it has no slot any more, and playing it earlier would
    // push out one that is still to be compared.
    for (int game = kFirst + 1; game <= kFirst + kSavedGameSlots; ++game) {
        PlayGame(game);
        EXPECT_EQ(Table(), left[game]) << "game " << game;
    }
    PlayGame(kFirst);
    EXPECT_NE(Table(), left[kFirst]);
}

} // namespace
