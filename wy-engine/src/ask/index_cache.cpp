// The process-wide cache of ask indexes: the only shared mutable state of the
// question matcher. The lock is held only to scan or change the list, never
// while an index is built; two callers that miss at once both build, and later
// lookups return the older entry.
#include <cstdint>
#include <functional>
#include <string_view>
#include <mutex>

#include "ask/ask_index.hpp"
#include "memory/heap_room.hpp"

namespace wy {

namespace {

struct CacheEntry {
    const ModelPack* pack;
    uint64_t fingerprint;
    std::shared_ptr<const AskIndex> index;
};

std::mutex g_cache_lock;
// Oldest first. Never destroyed: freeing the indexes' millions of small
// objects would only slow the process's exit.
std::vector<CacheEntry>& cached() {
    static std::vector<CacheEntry>* const entries = new std::vector<CacheEntry>;
    return *entries;
}

// Texts and counts mixed in turn, each text by its length and its hash: every
// question looks its pack up, so the texts are hashed a word at a time.
class Fingerprint {
public:
    void count(uint64_t n) { h_ = (h_ ^ n) * 0x100000001b3ULL; }
    void text(std::string_view s) {
        count(s.size());
        count(std::hash<std::string_view>{}(s));
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

uint64_t pack_fingerprint(const ModelPack& pack) {
    Fingerprint f;
    f.text(pack.model);
    f.text(pack.version);
    // Forms of a lasting text are told by where it and their image lie,
    // without reading them (the image, when they have one, is read instead).
    if (const std::string_view text = pack.forms.lasting_text(); !text.empty()) {
        for (const std::string_view bytes : {text, pack.forms.image()}) {
            f.count(reinterpret_cast<uintptr_t>(bytes.data()));
            f.count(bytes.size());
        }
    } else {
        f.count(pack.forms.size());
    }
    for (const Relation& r : pack.relations) f.text(r.key);
    for (const Procedure& p : pack.procedures) {
        f.text(p.key);
        f.text(p.name);
        f.count(p.templates.size());
        f.count(p.inputs.size());
    }
    return f.value();
}

}  // namespace

// Room enough on the heap for the documented forms read (or their image
// loaded) and the index built from them (about 30 MB for the discrete-
// mathematics model read from its JSON).
constexpr size_t kBuildRoom = size_t{64} << 20;

std::shared_ptr<const AskIndex> ask_index(const ModelPack& pack) {
    const uint64_t fingerprint = pack_fingerprint(pack);
    {
        std::lock_guard<std::mutex> lock(g_cache_lock);
        for (const CacheEntry& e : cached())
            if (e.pack == &pack && e.fingerprint == fingerprint) return e.index;
    }
    const HeapRoom room(kBuildRoom);
    auto built = std::make_shared<const AskIndex>(ask_index_build(pack));
    std::lock_guard<std::mutex> lock(g_cache_lock);
    std::vector<CacheEntry>& entries = cached();
    if (entries.size() >= ASK_INDEX_CACHE_LIMIT) entries.erase(entries.begin());
    entries.push_back({&pack, fingerprint, built});
    return built;
}

}  // namespace wy
