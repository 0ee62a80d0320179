#pragma once
// The Cryptography topic: each capability's body (named by its key, taking its
// inputs in declaration order) and its check (named check_<key>; its return
// type says how it gives its verdict, see frame/check.hpp). The table of the
// topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> cryptography_procedures();

// Classical ciphers: letters A-Z only, the result in capitals.
PyValueResult caesar_cipher(const PyValue& message, const PyValue& shift, const PyValue& mode);
PyValueResult check_caesar_cipher(const PyValue& inputs, const PyValue& outputs);
PyValueResult affine_cipher(const PyValue& message, const PyValue& a, const PyValue& b, const PyValue& mode);
PyValueResult check_affine_cipher(const PyValue& inputs, const PyValue& outputs);
PyValueResult vigenere_cipher(const PyValue& message, const PyValue& key, const PyValue& mode);
PyValueResult check_vigenere_cipher(const PyValue& inputs, const PyValue& outputs);

// RSA
// Also called by rsa_decrypt_pq, which reads its "n" and "d" entries.
PyValueResult rsa_keygen(const PyValue& p, const PyValue& q, const PyValue& e);
PyValueResult check_rsa_keygen(const PyValue& inputs, const PyValue& outputs);
PyValueResult rsa_encrypt(const PyValue& m, const PyValue& e, const PyValue& n);
PyValueResult check_rsa_encrypt(const PyValue& inputs, const PyValue& outputs);
PyValueResult rsa_decrypt(const PyValue& c, const PyValue& d, const PyValue& n);
PyValueResult check_rsa_decrypt(const PyValue& inputs, const PyValue& outputs);
PyValueResult rsa_decrypt_pq(const PyValue& c, const PyValue& p, const PyValue& q, const PyValue& e);
PyValueResult check_rsa_decrypt_pq(const PyValue& inputs, const PyValue& outputs);

// Discrete-logarithm systems
PyValueResult diffie_hellman(const PyValue& p, const PyValue& g, const PyValue& a, const PyValue& b);
PyValueResult check_diffie_hellman(const PyValue& inputs, const PyValue& outputs);
PyValueResult elgamal_encrypt(const PyValue& p, const PyValue& g, const PyValue& x, const PyValue& k,
                              const PyValue& m);
PyValueResult check_elgamal_encrypt(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
