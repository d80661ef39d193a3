/*
 * Makes a P-256 key and a certificate signed with that same key, and writes both as PEM files. If
 * both files are there already, they are left untouched; if either is missing, both are made anew,
 * since a key and a certificate from different runs would not fit together. Every failure that is
 * checked ends in an exception.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/server/game_server.h"

namespace zenth::server {
namespace {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* value) const { Free(value); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Freer<X509, X509_free>>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot make the certificate: ") + what);
}

void Extend(X509* certificate, int id, const char* value) {
  // The certificate stands as both issuer and subject, since it signs itself. The "hash" value
  // needs this context to reach the public key, so the key must be set before that extension is
  // added.
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
  Check(extension != nullptr, "extension");
  // The certificate takes a copy, so the extension is still ours to free.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

}  // namespace

void EnsureCertificate(const std::string& certificateFile, const std::string& keyFile) {
  if (std::filesystem::exists(certificateFile) && std::filesystem::exists(keyFile)) return;
  KeyPtr key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  CertPtr certificate(X509_new());
  // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
  X509_set_version(certificate.get(), 2);
  unsigned char serial[16];
  FILE* random = std::fopen("/dev/urandom", "rb");
  Check(random && std::fread(serial, 1, sizeof serial, random) == sizeof serial, "serial");
  std::fclose(random);
  // With the top bit clear, the number needs no extra zero byte in front to be read as positive.
  serial[0] &= 0x7f;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
  BN_free(number);
  // Valid from an hour ago, so that a client whose clock runs a little behind accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 10L * 365 * 24 * 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  // Each server's name is its own, so that a client trusting several finds the right one by name.
  std::string common = "zenth local server ";
  // Takes the low four bits of each of the first eight serial bytes: 0xa7 gives "7".
  for (int i = 0; i < 8; ++i) common += "0123456789abcdef"[serial[i] & 0xf];
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(common.c_str()), -1, -1,
                             0);
  X509_set_issuer_name(certificate.get(), name);
  Extend(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
  Extend(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  Extend(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  Extend(certificate.get(), NID_subject_key_identifier, "hash");
  // Signing comes last because the signature covers every field set above.
  Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

  std::filesystem::create_directories(std::filesystem::path(keyFile).parent_path());
  {
    // A newly created key file is thus open to its owner alone. The mask belongs to the whole
    // process, so it is put back before a check can throw.
    const mode_t old = umask(077);
    FILE* out = std::fopen(keyFile.c_str(), "wb");
    umask(old);
    Check(out != nullptr, "key file");
    const bool written = PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(out);
    Check(written, "key file");
  }
  FILE* out = std::fopen(certificateFile.c_str(), "wb");
  Check(out != nullptr, "certificate file");
  const bool written = PEM_write_X509(out, certificate.get()) == 1;
  std::fclose(out);
  Check(written, "certificate file");
}

}  // namespace zenth::server
