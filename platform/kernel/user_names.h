// How a user of the system is named to the person who started the program.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// The account's name, or "user N" where the account has none that can be read.
std::string NameOfUser(uid_t user);

} // namespace platform
