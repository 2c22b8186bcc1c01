/*
 * Loads a shared object into the running program and looks up names there, to check which symbols
 * the program exports to an extension.
 */
#include "tests/support/scaled_device.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

TEST(Exports, AnExtensionDerivesFromTheHostsWindowClasses)
{
    const ScaledDevice device;
    // RTLD_NOW resolves the extension's functions at once, so one that the host does not export
    // fails here and not at a later call.
    const std::unique_ptr<void, int (*)(void*)> extension(dlopen(EXTENSION_FILE, RTLD_NOW),
                                                          dlclose);
    ASSERT_TRUE(extension) << dlerror();

    const auto topPaneHeight =
        reinterpret_cast<int (*)(int)>(dlsym(extension.get(), "TopPaneHeightOfFrame"));
    constexpr int kHalfBar = 4;
    EXPECT_EQ(topPaneHeight(100), 100 - kHalfBar);
}

TEST(Exports, HoldTheLibraryAndNotTheRestOfTheProgram)
{
    // dlsym takes linker names, so the C++ symbols appear mangled.
    for (const char* name : {"HIDPI_InitScaling", "g_HIDPI_IconPixels_Special", "rcBlank",
                             "_ZTV12CeIconButton", "_ZNK7CeCombo8GetCountEv"})
        EXPECT_TRUE(dlsym(RTLD_DEFAULT, name)) << name;
    for (const char* name : {"main", "g_bHighResBuild", "_Z15GetActiveWindowv"})
        EXPECT_FALSE(dlsym(RTLD_DEFAULT, name)) << name;
}
