/*
 * Looks up a user id with getpwuid_r, doubling the buffer while it is too small, and makes up a
 * name from the number if that yields none.
 */
#include "platform/kernel/user_names.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace platform {
namespace {

// An entry larger than this is taken for a fault of the account database.
constexpr std::size_t kLargestEntry = 1 << 20;

} // namespace

std::string NameOfUser(uid_t user)
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd account{};
    passwd* found = nullptr;
    for (;;) {
        const int error = getpwuid_r(user, &account, buffer.data(), buffer.size(), &found);
        if (error == EINTR)
            continue;
        if (error != ERANGE || buffer.size() >= kLargestEntry)
            break;
        buffer.resize(buffer.size() * 2);
    }
    // The name lies in the buffer, which ends with this call, so it is returned as a copy.
    if (found && found->pw_name && *found->pw_name)
        return found->pw_name;
    return "user " + std::to_string(user);
}

} // namespace platform
