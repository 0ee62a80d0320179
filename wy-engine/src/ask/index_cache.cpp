// The process-wide cache of ask indexes: the only shared mutable state of the
// question matcher. The lock is held only to scan or change the list, never
// while an index is built; two callers that miss at once both build, and later
// lookups return the older entry.
#include <cstdint>
#include <mutex>
#include <optional>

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
std::vector<CacheEntry> g_cache;  // oldest first

// FNV-1a over texts and counts, each text preceded by its length so that
// consecutive texts stay apart.
class Fingerprint {
public:
    void count(uint64_t n) {
        for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(n >> (8 * i)));
    }
    void text(std::string_view s) {
        count(s.size());
        for (char c : s) byte(static_cast<unsigned char>(c));
    }
    uint64_t value() const { return h_; }

private:
    void byte(unsigned char b) {
        h_ ^= b;
        h_ *= 0x100000001b3ULL;
    }
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

uint64_t pack_fingerprint(const ModelPack& pack) {
    Fingerprint f;
    f.text(pack.model);
    f.text(pack.version);
    f.count(pack.forms.size());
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

// Room enough on the heap for the documented forms read and the index built
// from them (about 30 MB for the discrete-mathematics model).
constexpr size_t kBuildRoom = size_t{64} << 20;

std::shared_ptr<const AskIndex> ask_index(const ModelPack& pack) {
    // The first call for a pack reads its documented forms (the fingerprint
    // counts them) and builds its index: the room is made before either.
    std::optional<HeapRoom> room;
    if (!pack.forms.is_read()) room.emplace(kBuildRoom);
    const uint64_t fingerprint = pack_fingerprint(pack);
    {
        std::lock_guard<std::mutex> lock(g_cache_lock);
        for (const CacheEntry& e : g_cache)
            if (e.pack == &pack && e.fingerprint == fingerprint) return e.index;
    }
    if (!room) room.emplace(kBuildRoom);
    auto built = std::make_shared<const AskIndex>(ask_index_build(pack));
    std::lock_guard<std::mutex> lock(g_cache_lock);
    if (g_cache.size() >= ASK_INDEX_CACHE_LIMIT) g_cache.erase(g_cache.begin());
    g_cache.push_back({&pack, fingerprint, built});
    return built;
}

}  // namespace wy
