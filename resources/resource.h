// The numbers of the program's resources, controls and commands, for the script and the code.
#pragma once

// Pictures. Each has a number in the high-resolution set and one in the low-resolution set; a
// series goes by the number of its first picture. LARGE and SMALL are the two sizes of card.
#define IDI_APP 101

// Card backs 0 to 3 and stock markers 0 and 1, at every second number.
#define IDB_SMALL_BACK_HIGH 132
#define IDB_SMALL_BACK_LOW 133
#define IDB_LARGE_BACK_HIGH 142
#define IDB_LARGE_BACK_LOW 143
#define IDB_STOCK_MARKER_HIGH 153
#define IDB_STOCK_MARKER_LOW 154

// A face's rank (Ace to King), the small suit beside it and the large suit, the pip, below.
#define IDB_LARGE_FACE_RANK_HIGH 2201
#define IDB_LARGE_FACE_RANK_LOW 2001
#define IDB_LARGE_FACE_SUIT_HIGH 2254
#define IDB_LARGE_FACE_SUIT_LOW 2054
#define IDB_LARGE_FACE_PIP_HIGH 2250
#define IDB_LARGE_FACE_PIP_LOW 2050
#define IDB_SMALL_FACE_RANK_HIGH 2301
#define IDB_SMALL_FACE_RANK_LOW 2101
#define IDB_SMALL_FACE_SUIT_HIGH 2354
#define IDB_SMALL_FACE_SUIT_LOW 2154
#define IDB_SMALL_FACE_PIP_HIGH 2350
#define IDB_SMALL_FACE_PIP_LOW 2150

// The same for the base card shown on an empty foundation, keyed on white.
#define IDB_LARGE_BASE_RANK_HIGH 320
#define IDB_LARGE_BASE_RANK_LOW 300
#define IDB_LARGE_BASE_SUIT_HIGH 394
#define IDB_LARGE_BASE_SUIT_LOW 384
#define IDB_LARGE_BASE_PIP_HIGH 390
#define IDB_LARGE_BASE_PIP_LOW 380
#define IDB_SMALL_BASE_RANK_HIGH 360
#define IDB_SMALL_BASE_RANK_LOW 340
#define IDB_SMALL_BASE_SUIT_HIGH 414
#define IDB_SMALL_BASE_SUIT_LOW 404
#define IDB_SMALL_BASE_PIP_HIGH 410
#define IDB_SMALL_BASE_PIP_LOW 400

// The chooser's categories 1 to 10, skills 1 to 3, durations 1 to 4 and buttons, keyed on green;
// the reset picture is keyed on white.
#define IDB_CATEGORY_HIGH 270
#define IDB_CATEGORY_LOW 250
#define IDB_SKILL_HIGH 280
#define IDB_SKILL_LOW 260
#define IDB_DURATION_HIGH 283
#define IDB_DURATION_LOW 263
#define IDB_CATEGORY_FILTER_HIGH 287
#define IDB_CATEGORY_FILTER_LOW 267
#define IDB_SKILL_FILTER_HIGH 288
#define IDB_SKILL_FILTER_LOW 268
#define IDB_DURATION_FILTER_HIGH 289
#define IDB_DURATION_FILTER_LOW 269
#define IDB_RESET_FILTERS_HIGH 291
#define IDB_RESET_FILTERS_LOW 290
#define IDB_FAVORITE_HIGH 293
#define IDB_FAVORITE_LOW 292
#define IDB_FROM_FAVORITES_HIGH 295
#define IDB_FROM_FAVORITES_LOW 294
#define IDB_TO_FAVORITES_HIGH 297
#define IDB_TO_FAVORITES_LOW 296

#define IDB_LOGO_HIGH 246
#define IDB_LOGO_LOW 245
#define IDB_ICON_BAR_HIGH 501
#define IDB_ICON_BAR_LOW 500

// Game database: the chooser's catalogue. The records are numbered in engine/record_format.h.
#define IDR_SOLID 3910
#define IDR_SOLCAT 3911
#define IDR_SOLACAT 3912
#define IDR_SOLSKILL 3913
#define IDR_SOLTIME 3914
#define IDS_FIRST_GAME_NAME 4000 // plus the catalogue index

// Strings
#define IDS_APP_TITLE 1
#define IDS_OK 103
#define IDS_LOSE_TITLE 110
#define IDS_LOSE_TEXT 111
#define IDS_CANCEL 112
#define IDS_GAME_PAGE_HELP 113
#define IDS_INTERFACE_PAGE_HELP 114
#define IDS_GAME_RULES 115
#define IDS_ABOUT 116
#define IDS_STATISTICS 117
#define IDS_NO_UNDO_TITLE 3000
#define IDS_NO_UNDO_TEXT 3001
#define IDS_TIME_UP_TITLE 3002
#define IDS_TIME_UP_TEXT 3003
#define IDS_CONFIRMATION 3004
#define IDS_CLEAR_BEST_TIMES 3005
#define IDS_OPTIONS 3011
#define IDS_GAME_PAGE 3012
#define IDS_INTERFACE_PAGE 3013
#define IDS_BEST_TIMES 3014
#define IDS_CONGRATULATIONS 3015
#define IDS_CLEAR_STATISTICS 3018
#define IDS_CLOSE 40008

// Commands. Where a bar shows one, its caption is the string of the same number.
#define IDM_QUIT 40000
#define IDM_HELP 40001
#define IDM_UNDO 40002
#define IDM_SHOW_NEXT_MOVE 40003
#define IDM_MENU 40004
#define IDM_NEW_GAME 40005
#define IDM_RESTART 40006
#define IDM_OPTIONS 40007
#define IDM_SHOW_BEST_TIMES 40009
#define IDM_CLEAR 40010
#define IDM_ABOUT 40011
#define IDM_EXTRA 40012
#define IDM_PLAY 40013
#define IDM_SELECT_SOLITAIRE 40014
#define IDM_SHOW_STATISTICS 40018
#define IDM_FIRST_PAGE 57311 // plus the index of a tabbed dialog's page

// Accelerators, menus and menu bars
#define IDR_ACCELERATORS 2
#define IDR_ICON_BAR_MENU 107
#define IDR_DIALOG_MENU 108
#define IDR_SOFTKEY_BAR_MENU 129
#define IDR_LOSE_MENU 131
#define IDR_ICON_BAR 107
#define IDR_OK_MENU_BAR 109
#define IDR_PLAY_CANCEL_BAR 123
#define IDR_CLOSE_BAR 124
#define IDR_OK_CANCEL_BAR 125
#define IDR_TIME_UP_BAR 126
#define IDR_LOSE_BAR 127
#define IDR_CLOSE_CLEAR_BAR 128
#define IDR_SOFTKEY_BAR 130

// Dialogs, each with its controls
#define IDD_GAME_PAGE 600
#define IDC_TIMED_GAME 5000
#define IDC_TIME_LIMIT 5001

#define IDD_INTERFACE_PAGE 601
#define IDC_CARD_BACK 1003
#define IDC_ANIMATION 5009
#define IDC_PLAY_MODE 5010
#define IDC_BACKGROUND 5012
#define IDC_SOFTKEY_MENU 5013
#define IDC_SHOW_TIMER 5015

#define IDD_FRAME 602
#define IDC_FRAME_TITLE 6000
#define IDC_FRAME_PICTURE 6001 // the frame serves these two if its template has them
#define IDC_FRAME_ORNAMENT 6002

#define IDD_BEST_TIMES 603
#define IDC_BEST_TIMES 1004

#define IDD_SHEET 604
#define IDC_TABS 6005

#define IDD_MESSAGE 605
#define IDC_MESSAGE 1006

#define IDD_WINNER_NAME 606
#define IDC_WINNER_PROMPT 1005
#define IDC_WINNER_NAME 1007

#define IDD_HTML_VIEW 607

#define IDD_ABOUT 608
#define IDC_LOGO 1016
#define IDC_PRODUCT 1017
#define IDC_VERSION 1018
#define IDC_NOTICE 1019
#define IDC_MAKER 1020

#define IDD_SELECT_SOLITAIRE 609
#define IDC_GAME_LIST 5020
#define IDC_CATEGORY_BUTTON 5021
#define IDC_CATEGORY_LIST 5022
#define IDC_SKILL_BUTTON 5023
#define IDC_SKILL_LIST 5024
#define IDC_DURATION_BUTTON 5025
#define IDC_DURATION_LIST 5026
#define IDC_LETTER_BUTTON 5027
#define IDC_LETTER_LIST_1 5028
#define IDC_LETTER_LIST_2 5029
#define IDC_LETTER_LIST_3 5030
#define IDC_RESET_FILTERS 5031
#define IDC_TOGGLE_FAVORITE 5032
#define IDC_FAVORITES_ONLY 5033

#define IDD_STATISTICS 610
#define IDC_GAMES_PLAYED 1031
#define IDC_GAMES_WON 1032
#define IDC_WIN_RATE 1033
#define IDC_TOTAL_TIME 1034
#define IDC_AVERAGE_TIME 1035
