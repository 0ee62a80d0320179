// Build-time tool: reads the model's documented forms as the question reader
// reads them (each question tokenized, each form's input slots proven by its
// checks) and writes the image of that reading the model embeds, so that the
// first question of a process loads it instead of doing that work.
//
//   dm-forms-image <pack_without_forms.json> <documented_forms.json> <out image>
//
// The pack is loaded as the model loads it; an image whose bytes would not
// change is left alone, so nothing downstream rebuilds.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ask/forms/forms_image.hpp"
#include "pack/model_pack.hpp"

namespace {

bool read_file(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool write_if_changed(const std::filesystem::path& path, const std::string& bytes) {
    std::string old;
    if (read_file(path, old) && old == bytes) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

int fail(const std::string& what) {
    std::fprintf(stderr, "dm-forms-image: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: dm-forms-image <pack_without_forms.json> <documented_forms.json> <out image>\n", stderr);
        return 2;
    }
    try {
        std::string pack_text, forms_text;
        if (!read_file(argv[1], pack_text)) return fail(std::string(argv[1]) + ": cannot be read");
        if (!read_file(argv[2], forms_text)) return fail(std::string(argv[2]) + ": cannot be read");
        auto loaded = wy::pack_load(pack_text);
        if (!loaded.ok()) return fail(std::string(argv[1]) + ": " + loaded.error().message);
        wy::ModelPack pack = std::move(loaded).value();
        pack.forms = wy::DocumentedForms::from_lasting_text(forms_text);
        if (pack.forms.empty()) return fail(std::string(argv[2]) + ": no documented forms");
        if (!write_if_changed(argv[3], wy::ask_forms_image(wy::ask_read_forms_json(pack))))
            return fail(std::string(argv[3]) + ": cannot be written");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return 0;
}
