// Costs of the Modular arithmetic and Cryptography capabilities through the
// engine's JSON entry with the real model: every worked example, and the heavy
// cases (a discrete logarithm and a primitive root near 10^12, a multiplicative
// order at the largest modulus, whose check factors an order near 10^15 by
// trial division).
#include <benchmark/benchmark.h>

#include <string>

#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace {

const std::string kWorkedExamples[] = {
    R"({"key":"mod_reduce","inputs":{"a":17,"m":5}})",
    R"({"key":"mod_pow","inputs":{"base":3,"exponent":200,"modulus":13}})",
    R"({"key":"mod_inverse","inputs":{"a":3,"m":11}})",
    R"({"key":"multiplicative_order","inputs":{"a":2,"n":7}})",
    R"({"key":"linear_congruence","inputs":{"a":3,"b":4,"m":7}})",
    R"({"key":"crt","inputs":{"residues":"2, 3, 2","moduli":"3, 5, 7"}})",
    R"({"key":"discrete_log","inputs":{"base":3,"target":13,"modulus":17}})",
    R"({"key":"primitive_root","inputs":{"p":23}})",
    R"({"key":"diffie_hellman","inputs":{"p":23,"g":5,"a":6,"b":15}})",
    R"({"key":"elgamal_encrypt","inputs":{"p":23,"g":5,"x":6,"k":3,"m":10}})",
    R"({"key":"rsa_keygen","inputs":{"p":61,"q":53,"e":17}})",
    R"({"key":"rsa_encrypt","inputs":{"m":65,"e":17,"n":3233}})",
    R"({"key":"rsa_decrypt","inputs":{"c":2790,"d":2753,"n":3233}})",
    R"({"key":"rsa_decrypt_pq","inputs":{"c":2790,"p":61,"q":53,"e":17}})",
    R"({"key":"caesar_cipher","inputs":{"message":"HELLO WORLD","shift":3,"mode":"encrypt"}})",
    R"({"key":"affine_cipher","inputs":{"message":"AFFINE CIPHER","a":5,"b":8,"mode":"encrypt"}})",
    R"({"key":"vigenere_cipher","inputs":{"message":"ATTACK AT DAWN","key":"LEMON","mode":"encrypt"}})",
};

const std::string kHeavy[] = {
    // 2 is a primitive root of the prime 999999999989: the answer is near 10^12.
    R"({"key":"discrete_log","inputs":{"base":2,"target":499999999995,"modulus":999999999989}})",
    R"({"key":"primitive_root","inputs":{"p":999999999989}})",
    // 10^12 - 11 answers 2 at once; 999999999959 - 1 = 2 · 499999999979 tries more candidates.
    R"({"key":"primitive_root","inputs":{"p":999999999959}})",
    // The safe prime 999999999994883 = 2q + 1 below 10^15, with 2 a primitive root: the check
    // factors the order 2q by trial division up to sqrt(q) ≈ 2.2 · 10^7.
    R"({"key":"multiplicative_order","inputs":{"a":2,"n":999999999994883}})",
    R"({"key":"multiplicative_order","inputs":{"a":3,"n":1000000000000000}})",
    // The safe prime 999999999959 = 2 · 499999999979 + 1 with the primitive root 7, and the
    // exponent p - 2: the giant steps run to the end of the table.
    R"({"key":"discrete_log","inputs":{"base":7,"target":428571428554,"modulus":999999999959}})",
};

void run(benchmark::State& state, const std::string& request) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    for (auto _ : state) benchmark::DoNotOptimize(wy::engine_compute_json(pack, request));
    state.SetLabel(request.substr(8, request.find('"', 8) - 8));
}

void BM_WorkedExample(benchmark::State& state) { run(state, kWorkedExamples[state.range(0)]); }
BENCHMARK(BM_WorkedExample)->DenseRange(0, 16)->Unit(benchmark::kMicrosecond);

void BM_Heavy(benchmark::State& state) { run(state, kHeavy[state.range(0)]); }
BENCHMARK(BM_Heavy)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
