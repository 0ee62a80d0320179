// The capability search with its one-entry, process-wide cache. The search box
// asks on every frame; with an unchanged query this is a lock, a comparison and
// a copy, and the matcher runs only when the query or the limit changes.
#include <algorithm>
#include <mutex>

#include "search/rank_reading.hpp"
#include "search/search.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

struct SearchCacheEntry {
    std::string query;
    size_t limit = 0;
    std::vector<SearchHit> hits;
};

struct SearchCache {
    std::mutex lock;
    std::optional<SearchCacheEntry> entry;
    // Set while the slot is read or written under the lock; a failure half-way
    // leaves it set, and the slot is not used again.
    bool unusable = false;
};

SearchCache& search_cache() {
    static SearchCache* const SEARCH_CACHE = new SearchCache();  // never freed: threads may use it at exit
    return *SEARCH_CACHE;
}

std::optional<std::vector<SearchHit>> cached_hits(std::string_view query, size_t limit) {
    SearchCache& cache = search_cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    if (cache.unusable || !cache.entry || cache.entry->query != query || cache.entry->limit != limit)
        return std::nullopt;
    cache.unusable = true;
    std::vector<SearchHit> hits = cache.entry->hits;
    cache.unusable = false;
    return hits;
}

void store_hits(std::string_view query, size_t limit, const std::vector<SearchHit>& hits) {
    SearchCache& cache = search_cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    if (cache.unusable) return;
    cache.unusable = true;
    cache.entry = SearchCacheEntry{std::string(query), limit, hits};
    cache.unusable = false;
}

std::string_view without_leading_white_space(std::string_view s) {
    size_t start = 0;
    while (start < s.size()) {
        size_t p = start;
        if (!wy::is_unicode_white_space(wy::utf8_decode_at(s, p))) break;
        start = p;
    }
    return s.substr(start);
}

// Higher score first; equal scores by model id, then key, byte by byte.
bool ranks_before(const SearchHit& a, const SearchHit& b) {
    if (a.score > b.score) return true;
    if (a.score < b.score) return false;
    if (a.model_id != b.model_id) return a.model_id < b.model_id;
    return a.key < b.key;
}

}  // namespace

std::vector<SearchHit> search_capabilities(std::string_view query, size_t limit, const SearchMatcher& matcher) {
    // The key keeps trailing white space: "prime " is another query than "prime".
    const std::string_view key = without_leading_white_space(query);
    if (wy::trim_white_space(key).empty()) return {};
    if (std::optional<std::vector<SearchHit>> hits = cached_hits(key, limit)) return *hits;

    const wy::JsonValue ranking = search_parse_or_null(matcher.search(key, limit));
    std::vector<SearchHit> hits;
    if (ranking.is_array()) {
        for (const wy::JsonValue& entry : ranking.items()) {
            const wy::JsonValue* k = search_member(entry, "key");
            if (!k || !k->is_string()) continue;
            hits.push_back(search_make_hit("discrete_math", k->as_string(), search_text_member(entry, "name"),
                                           search_rank_score(entry), search_text_member(entry, "topic")));
        }
    }
    std::stable_sort(hits.begin(), hits.end(), ranks_before);
    if (hits.size() > limit) hits.resize(limit);
    store_hits(key, limit, hits);
    return hits;
}

std::vector<SearchHit> search_capabilities(std::string_view query, size_t limit) {
    return search_capabilities(query, limit, search_default_matcher());
}

}  // namespace velmor
