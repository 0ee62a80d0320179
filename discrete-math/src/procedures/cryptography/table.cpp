// The Cryptography topic's procedures, in the catalog's order.
#include "procedures/cryptography/cryptography.hpp"

namespace wy::dm {

namespace {

// Input names follow the body's parameter order, which need not be the order its check uses:
// rsa_decrypt_pq takes c, p, q, e, while check_rsa_decrypt_pq looks them up by name as p, q, e, c.
const ProcedureRow kProcedures[] = {
    {"caesar_cipher", {"message", "shift", "mode"}, body<caesar_cipher>, check_caesar_cipher},
    {"affine_cipher", {"message", "a", "b", "mode"}, body<affine_cipher>, check_affine_cipher},
    {"vigenere_cipher", {"message", "key", "mode"}, body<vigenere_cipher>, check_vigenere_cipher},
    {"rsa_keygen", {"p", "q", "e"}, body<rsa_keygen>, check_rsa_keygen},
    {"rsa_encrypt", {"m", "e", "n"}, body<rsa_encrypt>, check_rsa_encrypt},
    {"rsa_decrypt", {"c", "d", "n"}, body<rsa_decrypt>, check_rsa_decrypt},
    {"rsa_decrypt_pq", {"c", "p", "q", "e"}, body<rsa_decrypt_pq>, check_rsa_decrypt_pq},
    {"diffie_hellman", {"p", "g", "a", "b"}, body<diffie_hellman>, check_diffie_hellman},
    {"elgamal_encrypt", {"p", "g", "x", "k", "m"}, body<elgamal_encrypt>, check_elgamal_encrypt},
};

}  // namespace

// The span views a namespace-scope array, so it stays valid after the call and its length follows
// the rows.
std::span<const ProcedureRow> cryptography_procedures() { return kProcedures; }

}  // namespace wy::dm
