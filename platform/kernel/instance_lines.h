// Every line that the lock on a data folder says on standard error, so that they read alike: what
// keeps a start from bringing the running instance forward, and what the folder's lock file cannot
// do.
#pragma once

#include "platform/kernel/instance_lock.h"
#include "platform/kernel/instance_lock_files.h"

#include <sys/types.h>

#include <filesystem>

namespace platform {

void SayUnfit(const std::filesystem::path& dataFolder, const UnfitLockFile& unfit);
// Of what was found where it is not an instance of this user's, which alone is asked.
void SayNotAsked(const std::filesystem::path& dataFolder, const FoundHolder& found);
// Of the instance asked where it did not come forward.
void SayDidNotComeForward(const std::filesystem::path& dataFolder, pid_t instance,
                          const Raising& raising);
// By an instance that came forward, where it could count its answer in none of its lock files.
void SayCannotTellTheStart(int failure);

} // namespace platform
