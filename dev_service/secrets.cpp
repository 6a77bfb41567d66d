#include "dev_service/secrets.h"

#include <array>
#include <memory>
#include <span>

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include "platform/base/file.h"
#include "platform/base/format.h"

namespace dev_service {
namespace {

using namespace platform;

void Check(bool succeeded) {
  if (!succeeded) throw InvalidOperationError("A cryptographic operation failed");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
  Check(object != nullptr);
  return {object, release};
}

std::string Hexadecimal(std::span<const unsigned char> bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += ToText(byte, "x2");
  return digits;
}

template <class Writer>
std::string PemText(Writer write) {
  const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free_all);
  Check(write(memory.get()));
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  return std::string(text, size);
}

void DescribeLocalhost(X509* certificate) {
  constexpr long kDay = 24 * 60 * 60;
  Check(X509_set_version(certificate, X509_VERSION_3));
  Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay));
  Check(X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * kDay));
  Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));

  // Browsers reject two certificates with one issuer and serial number, so each has its own name.
  const std::string name = "Tavo development service " + RandomToken();
  X509_NAME* subject = X509_get_subject_name(certificate);
  Check(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1,
                                   0));
  Check(X509_set_issuer_name(certificate, subject));

  // It is no authority: whoever trusts it trusts nothing else through it.
  for (const auto& [id, value] : {std::pair{NID_basic_constraints, "critical,CA:FALSE"},
                                  {NID_ext_key_usage, "serverAuth"},
                                  {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}}) {
    const auto extension =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    Check(X509_add_ext(certificate, extension.get(), -1));
  }
}

}  // namespace

std::string RandomToken() {
  std::array<unsigned char, 16> bytes;
  Check(RAND_bytes(bytes.data(), bytes.size()) == 1);
  return Hexadecimal(bytes);
}

std::string Digest(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  Check(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
  return Hexadecimal(digest);
}

Identity ObtainIdentity(const std::filesystem::path& folder) {
  Identity identity{folder / "certificate.pem", folder / "private-key.pem"};
  if (exists(identity.certificate) && exists(identity.privateKey)) return identity;

  create_directories(folder);
  const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  DescribeLocalhost(certificate.get());
  Check(X509_set_pubkey(certificate.get(), key.get()));
  Check(X509_sign(certificate.get(), key.get(), EVP_sha256()));

  const std::string keyText = PemText([&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  ReplaceFile(identity.privateKey, keyText, FileAccess::OwnerOnly);
  ReplaceFile(identity.certificate,
              PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
  return identity;
}

}  // namespace dev_service
