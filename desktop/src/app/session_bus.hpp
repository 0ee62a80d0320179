#pragma once
// Whether the window's start may reach a D-Bus session bus, and keeping it from
// starting one. SDL's video start connects to the session bus (for input
// methods and the screen-saver inhibition); where none runs, as under a bare
// X server, libdbus "autolaunches" one: it forks the process to run
// dbus-launch. A fork copies only the calling thread, and any lock another
// thread held at that moment stays taken in the copy for ever (the allocator's,
// under AddressSanitizer), so the copy can hang before it runs dbus-launch and
// the window never opens. A bus started so would serve nothing the window uses
// (no input method or screen saver listens on it) and outlives the program.
//
//   DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus    -> kept: a bus runs
//   unset, $XDG_RUNTIME_DIR/bus a socket                     -> kept: libdbus finds it there
//   unset, no such socket                                    -> set to "disabled:"
#include <optional>
#include <string>

namespace velmor {

// The address to give DBUS_SESSION_BUS_ADDRESS so that libdbus fails at once
// instead of autolaunching a bus, or nothing when a session bus can be found:
// `address` is the variable's value (null when unset), `runtime_dir` that of
// XDG_RUNTIME_DIR.
std::optional<std::string> window_bus_address_instead_of_autolaunch(const char* address, const char* runtime_dir);

// Applies the above to this process's environment. Call before SDL starts its
// video and before the process has other threads (setenv is not safe beside a
// thread that reads the environment).
void window_keep_bus_from_autolaunching();

}  // namespace velmor
