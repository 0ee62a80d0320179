// A capability as a hit, with the catalog's texts where the catalog knows it.
#include "data/data.hpp"
#include "search/search.hpp"

namespace velmor {

// Looks the key up in the model's catalog entry and falls back to the caller's name and topic when
// it is not listed there.
SearchHit search_make_hit(std::string_view model_id, std::string_view key, std::string_view name, float score,
                          std::string_view topic) {
    SearchHit hit;
    hit.key = std::string(key);
    // Stored as a view, so the text behind model_id must outlive the hit.
    hit.model_id = model_id;
    hit.score = score;

    const IndexModel* entry = nullptr;
    for (const IndexModel& m : data_catalog())
        if (m.id == model_id) {
            entry = &m;
            break;
        }
    bool listed = false;
    if (entry)
        for (const IndexTopic& t : entry->topics) {
            for (const CapTriple& cap : t.caps)
                if (cap.key == key) {
                    hit.title = cap.name;
                    hit.topic = t.name;
                    listed = true;
                    break;
                }
            // The inner break leaves only the caps loop; this one makes the first topic holding
            // the key win.
            if (listed) break;
        }
    if (!listed) {
        hit.title = std::string(name.empty() ? key : name);
        hit.topic = std::string(topic);
    }
    hit.model_name = entry ? entry->display : std::string(model_id);
    return hit;
}

}  // namespace velmor
