// The numbers of the test pages' resources.
#pragma once

#define IDD_NAME 9001
#define IDD_RULES 9002
#define IDD_TALL 9003

#define IDC_NAME 100

#define IDS_RULES 9001
