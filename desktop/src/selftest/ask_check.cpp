// The ASK check: does each capability's documented question read as that
// capability? Reported only; it never changes the verdict.
#include <variant>

#include "selftest/selftest.hpp"

namespace velmor {

namespace {

// Both parts are compared because a key picks out a capability only within its own model's caps.
bool names(const SearchHit& hit, std::string_view model_id, std::string_view key) {
    return hit.model_id == model_id && hit.key == key;
}

// With no questions the divisor becomes 1, so the report prints 0.0% instead of dividing zero by
// zero.
double percent(uint64_t count, uint64_t questions) {
    return 100.0 * static_cast<double>(count) / static_cast<double>(questions == 0 ? 1 : questions);
}

}  // namespace

void selftest_ask_check(const SelftestSources& sources, std::FILE* out) {
    uint64_t questions = 0, read_as_own = 0, own_in_top6 = 0;
    for (const IndexModel& entry : sources.catalog()) {
        const std::optional<size_t> index = selftest_model_index(sources, entry.id);
        // A catalog model that the sources do not carry is left out of the question count as well.
        if (!index) continue;
        for (const auto& [key, cap] : sources.model_data(*index).caps) {
            if (cap.question.empty()) continue;
            // Counted before the answer is looked at, so a notice lowers both percentages.
            questions += 1;
            const AskOutcome outcome = sources.ask(cap.question);
            const AskReading* reading = std::get_if<AskReading>(&outcome);
            if (!reading) continue;  // a notice counts for neither
            if (names(reading->hit, entry.id, key)) {
                read_as_own += 1;
                // The main reading counts here too, so this figure is never below read_as_own: of
                // 10 questions, 6 read as their own and 2 found among the alternatives give 60.0%
                // and 80.0%.
                own_in_top6 += 1;
                continue;
            }
            for (const SearchHit& alternative : reading->alternatives)
                if (names(alternative, entry.id, key)) {
                    own_in_top6 += 1;
                    // One match is enough; a repeated alternative must not count the question
                    // twice.
                    break;
                }
        }
    }
    std::fprintf(out, "ASK example_questions=%llu read_as_own_capability=%llu (%.1f%%) own_in_top6=%llu (%.1f%%)\n",
                 static_cast<unsigned long long>(questions), static_cast<unsigned long long>(read_as_own),
                 percent(read_as_own, questions), static_cast<unsigned long long>(own_in_top6),
                 percent(own_in_top6, questions));
}

}  // namespace velmor
