// Keeping libdbus from autolaunching a session bus (see session_bus.hpp).
#include "app/session_bus.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace velmor {

namespace {

// libdbus's own rule for the bus of a login session: $XDG_RUNTIME_DIR/bus, a
// socket that this user owns.
bool has_user_bus(const char* runtime_dir) {
    if (!runtime_dir || !*runtime_dir) return false;
    const std::string path = std::string(runtime_dir) + "/bus";
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == getuid();
}

}  // namespace

std::optional<std::string> window_bus_address_instead_of_autolaunch(const char* address, const char* runtime_dir) {
    if (address && *address) return std::nullopt;
    if (has_user_bus(runtime_dir)) return std::nullopt;
    // An address of a kind libdbus does not know: connecting fails with an
    // error, without a fork, and SDL goes on without a bus.
    return std::string("disabled:");
}

void window_keep_bus_from_autolaunching() {
    if (std::optional<std::string> address = window_bus_address_instead_of_autolaunch(
            std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")))
        setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
}

}  // namespace velmor
