#pragma once
// The words a capability's texts write only negated, kept per capability in
// the ask index and read on first use (changed_meaning.hpp reads them).
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "pack/model_pack.hpp"

namespace wy {

struct AskIndex;

// The words a procedure's texts write only after "non" ("non-negative",
// "nonzero"), each with one writing of its negated form. Read on first use.
class OwnNegations {
public:
    OwnNegations() = default;
    OwnNegations(const OwnNegations&) : OwnNegations() {}
    OwnNegations& operator=(const OwnNegations&) {
        parts_ = std::make_unique<Parts>();
        return *this;
    }
    OwnNegations(OwnNegations&&) noexcept = default;
    OwnNegations& operator=(OwnNegations&&) noexcept = default;

    // Folded word -> its negated form as the texts write it ("negative" -> "non-negative").
    const std::unordered_map<std::string, std::string>& words(const Procedure& procedure, const AskIndex& index) const;

private:
    struct Parts {
        std::once_flag once;
        std::unordered_map<std::string, std::string> words;
    };
    std::unique_ptr<Parts> parts_ = std::make_unique<Parts>();
};

}  // namespace wy
