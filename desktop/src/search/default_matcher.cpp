// The question matcher of the carried model. The matcher reads the model static
// without building it, so each entry builds it first.
#include "ask/ask.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "ask/choose/search.hpp"
#include "model/dm_model.hpp"
#include "search/search.hpp"

namespace velmor {

const SearchMatcher& search_default_matcher() {
    static const SearchMatcher* const matcher = new SearchMatcher{
        [](std::string_view question) {
            wy::dm::dm_model_force();
            return wy::ask_question(wy::dm::dm_model(), question);
        },
        [](std::string_view query, size_t limit) {
            wy::dm::dm_model_force();
            return wy::ask_search(wy::dm::dm_model(), query, limit);
        },
        [](std::string_view question, std::string_view key) {
            wy::dm::dm_model_force();
            return wy::ask_values_for(wy::dm::dm_model(), question, key);
        },
    };
    return *matcher;
}

}  // namespace velmor
