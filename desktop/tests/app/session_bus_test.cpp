// Where no session bus can be found, libdbus is handed an address it refuses at
// once, instead of forking the process to start one.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/session_bus.hpp"

namespace velmor {
namespace {

// A directory with a listening socket named "bus" in it, as a login session's
// runtime directory holds, and one with a plain file of that name.
struct RuntimeDirs {
    std::filesystem::path with_bus, with_file;
    int fd = -1;
    RuntimeDirs() {
        char pattern[] = "/tmp/velmor-bus-XXXXXX";
        const std::filesystem::path root = mkdtemp(pattern);
        with_bus = root / "session";
        with_file = root / "other";
        std::filesystem::create_directories(with_bus);
        std::filesystem::create_directories(with_file);
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (with_bus / "bus").string();
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        std::FILE* f = std::fopen((with_file / "bus").c_str(), "w");
        if (f) std::fclose(f);
    }
    ~RuntimeDirs() {
        if (fd >= 0) close(fd);
        std::filesystem::remove_all(with_bus.parent_path());
    }
};

TEST(SessionBus, AutolaunchIsRefusedOnlyWhereNoBusCanBeFound) {
    RuntimeDirs dirs;
    const std::string bus = dirs.with_bus.string(), file = dirs.with_file.string();
    struct Case {
        const char* address;
        const char* runtime_dir;
        std::optional<std::string> instead;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", nullptr, std::nullopt},  // a bus is named: kept
        {"unix:path=/run/user/1000/bus", file.c_str(), std::nullopt},
        {nullptr, bus.c_str(), std::nullopt},                       // libdbus finds the session's socket
        {"", bus.c_str(), std::nullopt},
        {nullptr, file.c_str(), "disabled:"},                       // a file named bus is no bus
        {nullptr, "/nonexistent/velmor", "disabled:"},
        {nullptr, "", "disabled:"},
        {nullptr, nullptr, "disabled:"},                            // a bare X server
        {"", nullptr, "disabled:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_bus_address_instead_of_autolaunch(c.address, c.runtime_dir), c.instead)
            << (c.address ? c.address : "(unset)") << " / " << (c.runtime_dir ? c.runtime_dir : "(unset)");
}

}  // namespace
}  // namespace velmor
