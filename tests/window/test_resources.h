// The numbers in test_resources.rc.
#pragma once

#define IDD_FORM 9000
#define IDD_LONG_FORM 9001
// The property sheet's ids.h gives this name the value 100, so the two headers must not meet in
// one source file.
#define IDC_NAME 9010
#define IDC_CITY 9011
#define IDC_AGREE 9012
#define IDC_APPLY 9013

#define IDR_PLAIN_BAR 9100
#define IDR_TWO_KEYS 9101
#define IDR_ONE_KEY 9102
#define IDR_PLAIN_MENUS 9110
#define IDR_KEY_MENUS 9111

#define IDM_GO 9200
#define IDM_FILE 9201
#define IDM_VIEW 9202
#define IDM_MORE 9203
#define IDM_OPEN 9204
#define IDM_SMALL 9205
#define IDM_LARGE 9206
#define IDS_ZOOM 9300
