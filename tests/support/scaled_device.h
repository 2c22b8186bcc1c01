// A test device that the window library has measured, as it does at the program's start. What the
// library keeps for the whole process is forgotten before and after.
#pragma once

#include "tests/support/test_device.h"

class ScaledDevice : public TestDevice {
public:
    explicit ScaledDevice(TestDeviceOptions options = {});
    ~ScaledDevice();
};

// For a test that runs the program's own start-up on a plain TestDevice.
void ResetWindowLibrary();
