// The numbers of the test dialogs and their controls.
#pragma once

#define TEST_EMPTY 9000
#define TEST_FORM 9001
#define TEST_PAGE 9002
#define TEST_BUTTONS 9003
#define TEST_UNKNOWN_CLASS 9004

#define ID_LABEL 100
#define ID_NAME 101
#define ID_DISABLED 102
#define ID_CHECK 103
#define ID_PUSH 104
#define ID_SMALL 105
#define ID_MEDIUM 106
#define ID_LARGE 107
#define ID_ALONE 108
#define ID_DEFAULT 109
#define ID_ADDED 110
