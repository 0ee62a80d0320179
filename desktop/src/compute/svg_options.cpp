// The figure renderer's fonts. The renderer (librsvg) lays text out with Pango,
// which finds fonts through fontconfig's current configuration and opens them by
// file name; so the three embedded faces are put in files once and a
// configuration holding only them replaces the system's before the first render.
// The files live in memory (memfd), named by their /proc/self/fd paths: nothing
// is written to disk, and nothing is left behind however the process ends.
// Only where the system has no memfd are they written to a private temporary
// folder, removed at a normal exit.
#include "compute/svg_options.hpp"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "app/fonts/fonts.hpp"
#include "compute/svg_library.hpp"

namespace velmor {
namespace {

// Families the figure documents name: "system-ui, sans-serif" for the figure and
// "ui-monospace,Menlo,Consolas,monospace" for values. "serif" deliberately maps to
// the sans face (the only faces are Sans and Sans Mono), and any family not known
// here falls back to DejaVu Sans, the default family.
constexpr const char kConfigXml[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>system-ui</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias binding="same"><family>ui-monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias binding="same"><family>Menlo</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias binding="same"><family>Consolas</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

struct FaceFile {
    Face face;
    const char* file_name;
};

// Loaded in this order: regular, bold, mono.
constexpr FaceFile kRasterFaces[] = {
    {Face::Sans, "DejaVuSans.ttf"},
    {Face::Bold, "DejaVuSans-Bold.ttf"},
    {Face::Mono, "DejaVuSansMono.ttf"},
};

std::string g_face_dir;  // removed with its files when the process exits
std::vector<std::string> g_face_paths;

void remove_face_files() {
    for (const std::string& path : g_face_paths) unlink(path.c_str());
    if (!g_face_dir.empty()) rmdir(g_face_dir.c_str());
}

bool write_file(const std::string& path, std::span<const unsigned char> bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The faces as files in memory, open for the rest of the process; none when the
// system has no memfd or no /proc to name them by.
std::vector<std::string> place_face_files_in_memory() {
    std::vector<std::string> paths;
    for (const FaceFile& f : kRasterFaces) {
        const int fd = memfd_create(f.file_name, MFD_CLOEXEC);
        if (fd < 0) return {};
        const std::span<const unsigned char> bytes = app_face_bytes(f.face);
        size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
            if (n <= 0) break;
            written += size_t(n);
        }
        std::string path = "/proc/self/fd/" + std::to_string(fd);
        if (written != bytes.size() || access(path.c_str(), R_OK) != 0) {
            close(fd);
            return {};
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

// Writes the three faces into a fresh private folder; the paths, or none.
std::vector<std::string> place_face_files() {
    if (std::vector<std::string> in_memory = place_face_files_in_memory(); !in_memory.empty()) return in_memory;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    pattern += "/velmor-fonts-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    g_face_dir = pattern;
    std::atexit(remove_face_files);
    for (const FaceFile& f : kRasterFaces) {
        std::string path = g_face_dir + "/" + f.file_name;
        g_face_paths.push_back(path);
        if (!write_file(path, app_face_bytes(f.face))) return {};
    }
    return g_face_paths;
}

}  // namespace

SvgOptions compute_svg_options_init() {
    SvgOptions options;
    const SvgLibrary* const lib = compute_svg_library();
    if (!lib) return options;
    options.fonts = lib->FcConfigCreate();
    lib->FcConfigParseAndLoadFromMemory(options.fonts, reinterpret_cast<const FcChar8*>(kConfigXml), FcFalse);
    lib->FcConfigBuildFonts(options.fonts);  // the system font set: empty, no folder is configured
    options.face_files = place_face_files();
    for (const std::string& path : options.face_files)
        lib->FcConfigAppFontAddFile(options.fonts, reinterpret_cast<const FcChar8*>(path.c_str()));
    // Current before any text is laid out: Pango's font maps take the current
    // configuration when they are made. Without the faces the configuration is
    // still installed (text is then not drawn) so that no system font is used.
    lib->FcConfigSetCurrent(options.fonts);
    return options;
}

const SvgOptions& compute_svg_options() {
    static const SvgOptions options = compute_svg_options_init();
    return options;
}

}  // namespace velmor
