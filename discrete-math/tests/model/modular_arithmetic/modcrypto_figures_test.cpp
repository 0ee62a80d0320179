// The figures drawn for the worked examples of the Modular arithmetic and
// Cryptography capabilities, with the real model: every one gets at least one
// figure, and each cipher shows how far every letter moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "answer.hpp"
#include "figures/figures.hpp"
#include "json/json.hpp"

namespace wy::dm {
namespace {

// Runs one worked example per capability through the solver and then through the figure drawing,
// using the same request text for both. The request must be solved first, then the titles are
// pulled out of the figures' JSON and checked. An example with a null title needs some titled
// figure; the three ciphers must carry one particular title.
struct Example {
    const char* request;
    const char* title;  // a figure the answer must carry, or nullptr for any
};

// Collects the titles in the order of the figures. JSON that does not parse gives an empty list,
// which the caller's check for at least one title then reports as a failure.
std::vector<std::string> titles(const std::string& figures) {
    std::vector<std::string> out;
    JsonParseResult parsed = json_parse(figures);
    if (!parsed.ok()) return out;
    // A figure without a title is skipped, so a drawing made up of untitled figures counts as
    // nothing drawn.
    for (const JsonValue& f : parsed.value->items())
        if (const JsonValue* s = f.find("title")) out.push_back(s->as_string());
    return out;
}

TEST(ModCryptoFigures, EveryWorkedExampleIsDrawn) {
    // The cipher titles are matched in full, so rewording the figure's title means changing these
    // rows as well.
    const Example examples[] = {
        {R"({"key":"mod_reduce","inputs":{"a":17,"m":5},"target":null})", nullptr},
        {R"({"key":"mod_pow","inputs":{"base":3,"exponent":200,"modulus":13},"target":null})", nullptr},
        {R"({"key":"mod_inverse","inputs":{"a":3,"m":11},"target":null})", nullptr},
        {R"({"key":"multiplicative_order","inputs":{"a":2,"n":7},"target":null})", nullptr},
        {R"({"key":"linear_congruence","inputs":{"a":3,"b":4,"m":7},"target":null})", nullptr},
        {R"({"key":"crt","inputs":{"residues":"2, 3, 2","moduli":"3, 5, 7"},"target":null})", nullptr},
        {R"({"key":"discrete_log","inputs":{"base":3,"target":13,"modulus":17},"target":null})", nullptr},
        {R"({"key":"primitive_root","inputs":{"p":23},"target":null})", nullptr},
        {R"({"key":"diffie_hellman","inputs":{"p":23,"g":5,"a":6,"b":15},"target":null})", nullptr},
        {R"({"key":"elgamal_encrypt","inputs":{"p":23,"g":5,"x":6,"k":3,"m":10},"target":null})", nullptr},
        {R"({"key":"rsa_keygen","inputs":{"p":61,"q":53,"e":17},"target":null})", nullptr},
        {R"({"key":"rsa_encrypt","inputs":{"m":65,"e":17,"n":3233},"target":null})", nullptr},
        {R"({"key":"rsa_decrypt","inputs":{"c":2790,"d":2753,"n":3233},"target":null})", nullptr},
        {R"({"key":"rsa_decrypt_pq","inputs":{"c":2790,"p":61,"q":53,"e":17},"target":null})", nullptr},
        {R"({"key":"caesar_cipher","inputs":{"message":"HELLO WORLD","shift":3,"mode":"encrypt"},"target":null})", "How far each letter of message moves"},
        {R"({"key":"affine_cipher","inputs":{"message":"AFFINE CIPHER","a":5,"b":8,"mode":"encrypt"},"target":null})", "How far each letter of message moves"},
        {R"({"key":"vigenere_cipher","inputs":{"message":"ATTACK AT DAWN","key":"LEMON","mode":"encrypt"},"target":null})", "How far each letter of message moves"},
    };
    for (const Example& e : examples) {
        // Adds the request to a failure message raised in this pass of the loop, which otherwise
        // would not say which example failed.
        SCOPED_TRACE(e.request);
        // ASSERT leaves the test at the first example that is not solved, so the later ones are
        // not tried. The EXPECT checks below let the loop go on.
        ASSERT_EQ(testing::answer_request(e.request).outcome, "SOLVED");
        std::vector<std::string> drawn = titles(fig_figures_for_request(dm_model(), e.request));
        EXPECT_FALSE(drawn.empty());
        // std::find compares std::string with const char* by text, not by address. The braces keep
        // the macro's own if/else apart from this if.
        if (e.title) { EXPECT_NE(std::find(drawn.begin(), drawn.end(), e.title), drawn.end()); }
    }
}

}  // namespace
}  // namespace wy::dm
