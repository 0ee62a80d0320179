// The reader's includes run one way: a stage's files include their own folder,
// the root's shared headers and earlier stages, never a later one; the root's
// headers include no stage. The stages and their order are src/ask/stages.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace wy {
namespace {

namespace fs = std::filesystem;

const fs::path kAskSources = WY_ASK_SOURCE_DIR;

struct Source {
    std::string path;                   // under src/ask/: "roles/role_check.cpp", "ask.hpp"
    std::vector<std::string> includes;  // the reader's own, under ask/: "forms.hpp", "words/spelling.hpp"
};

// The folder of a path under src/ask/, "" for the root.
std::string folder_of(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Each include that breaks the order, as "file -> included".
std::vector<std::string> includes_out_of_order(const std::vector<std::string>& stages, const std::vector<Source>& sources) {
    auto rank = [&](const std::string& folder) -> std::ptrdiff_t {
        if (folder.empty()) return 0;
        auto it = std::find(stages.begin(), stages.end(), folder);
        return it == stages.end() ? -1 : it - stages.begin() + 1;
    };
    std::vector<std::string> out;
    for (const Source& s : sources) {
        const std::string from = folder_of(s.path);
        const std::ptrdiff_t own = rank(from);
        if (own < 0) {
            out.push_back(s.path + " (a folder that is no stage)");
            continue;
        }
        // The entry and the index build call every stage.
        if (from.empty() && s.path.ends_with(".cpp")) continue;
        for (const std::string& inc : s.includes) {
            const std::ptrdiff_t to = rank(folder_of(inc));
            if (to < 0 || to > own) out.push_back(s.path + " -> " + inc);
        }
    }
    return out;
}

std::vector<std::string> listed_stages() {
    std::ifstream in(kAskSources / "stages.txt");
    std::vector<std::string> stages;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        stages.push_back(line.substr(0, line.find(' ')));
    }
    return stages;
}

std::vector<Source> reader_sources() {
    static const std::regex include(R"re(#include "ask/([^"]+)")re");
    std::vector<Source> sources;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kAskSources)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        Source s{fs::relative(e.path(), kAskSources).generic_string(), {}};
        for (auto m = std::sregex_iterator(body.begin(), body.end(), include); m != std::sregex_iterator(); ++m)
            s.includes.push_back((*m)[1].str());
        sources.push_back(std::move(s));
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

TEST(StageIncludes, TheOrderIsJudgedPerInclude) {
    const std::vector<std::string> stages = {"text", "forms", "reply"};
    struct Case {
        Source source;
        std::vector<std::string> out_of_order;
    };
    const Case cases[] = {
        {{"forms/match.cpp", {"text/typography.hpp", "forms/forms.hpp", "tokens.hpp"}}, {}},
        {{"text/typography.cpp", {"forms/match.hpp"}}, {"text/typography.cpp -> forms/match.hpp"}},
        {{"forms/match.hpp", {"reply/reply.hpp", "text/a.hpp"}}, {"forms/match.hpp -> reply/reply.hpp"}},
        // A shared header is below every stage; the entry calls them all.
        {{"tokens.hpp", {"text/typography.hpp"}}, {"tokens.hpp -> text/typography.hpp"}},
        {{"reading.hpp", {"tokens.hpp"}}, {}},
        {{"ask_question.cpp", {"reply/reply.hpp", "text/typography.hpp"}}, {}},
        // A folder left out of the list has no place in the order.
        {{"misc/helper.cpp", {"tokens.hpp"}}, {"misc/helper.cpp (a folder that is no stage)"}},
        {{"reply/reply.cpp", {"misc/helper.hpp"}}, {"reply/reply.cpp -> misc/helper.hpp"}},
    };
    for (const Case& c : cases) EXPECT_EQ(includes_out_of_order(stages, {c.source}), c.out_of_order) << c.source.path;
}

TEST(StageIncludes, EveryFolderIsAListedStage) {
    const std::vector<std::string> stages = listed_stages();
    ASSERT_FALSE(stages.empty()) << kAskSources / "stages.txt";
    std::vector<std::string> folders;
    for (const fs::directory_entry& e : fs::directory_iterator(kAskSources))
        if (e.is_directory()) folders.push_back(e.path().filename().string());
    std::sort(folders.begin(), folders.end());
    std::vector<std::string> listed = stages;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(folders, listed);
}

TEST(StageIncludes, NoFileIncludesALaterStage) {
    const std::vector<std::string> out = includes_out_of_order(listed_stages(), reader_sources());
    std::string shown;
    for (const std::string& line : out) shown += "\n  " + line;
    EXPECT_TRUE(out.empty()) << "includes against the order of src/ask/stages.txt:" << shown;
}

}  // namespace
}  // namespace wy
