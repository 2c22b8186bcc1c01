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

// Game database
#define IDR_SOLID 3910
#define IDR_SOLCAT 3911
#define IDR_SOLACAT 3912
#define IDR_SOLSKILL 3913
#define IDR_SOLTIME 3914
#define IDR_SOLSIZE 3915
#define IDR_SOLDB 3920           // plus one for every 64 games
#define IDS_FIRST_GAME_NAME 4000 // plus the catalogue index

// Strings
#define IDS_APP_TITLE 1
