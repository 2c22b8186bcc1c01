// The numbers that menus.rc and the tests share.
#pragma once

#define IDR_TEST_MENU 900
#define IDR_TEST_SOFTKEYS 901
#define IDR_TEST_ICONS 902
#define IDR_TEST_TRUNCATED 903
#define IDB_TEST_PICTURES 904

#define CMD_UNDO 910
#define CMD_MENU 911
#define CMD_HINT 912
#define CMD_NEW 920
#define CMD_GREY 921
#define CMD_SMALL 922
#define CMD_LARGE 923
#define CMD_ABOUT 924
