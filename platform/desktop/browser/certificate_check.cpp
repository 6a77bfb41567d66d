#include "platform/desktop/browser/certificate_check.h"

#include <memory>

#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace platform {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> ToX509(const QSslCertificate& certificate) {
  const QByteArray bytes = certificate.toDer();
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
  return {d2i_X509(nullptr, &begin, bytes.size()), X509_free};
}

bool RequireHost(X509_VERIFY_PARAM* rules, const QByteArray& host) {
  // To OpenSSL an empty name means any name.
  if (host.isEmpty()) return false;
  return X509_VERIFY_PARAM_set1_ip_asc(rules, host.constData()) == 1 ||
         X509_VERIFY_PARAM_set1_host(rules, host.constData(), host.size()) == 1;
}

}  // namespace

bool IsTrustedByCertificateFile(const QList<QSslCertificate>& chain, const QUrl& url) {
  const Owned<X509_STORE> authorities(X509_STORE_new(), X509_STORE_free);
  const QByteArray file = qgetenv("SSL_CERT_FILE");
  if (chain.isEmpty() || !authorities ||
      X509_STORE_load_file(authorities.get(), file.constData()) != 1) {
    return false;
  }

  const Owned<STACK_OF(X509)> presented(
      sk_X509_new_null(), [](STACK_OF(X509) * all) { sk_X509_pop_free(all, X509_free); });
  for (const QSslCertificate& certificate : chain) {
    const Owned<X509> parsed = ToX509(certificate);
    if (!parsed || X509_add_cert(presented.get(), parsed.get(), X509_ADD_FLAG_UP_REF) != 1) {
      return false;
    }
  }

  const Owned<X509_STORE_CTX> check(X509_STORE_CTX_new(), X509_STORE_CTX_free);
  return check &&
         X509_STORE_CTX_init(check.get(), authorities.get(), sk_X509_value(presented.get(), 0),
                             presented.get()) == 1 &&
         X509_STORE_CTX_set_purpose(check.get(), X509_PURPOSE_SSL_SERVER) == 1 &&
         RequireHost(X509_STORE_CTX_get0_param(check.get()),
                     url.host(QUrl::EncodeUnicode).toUtf8()) &&
         X509_verify_cert(check.get()) == 1;
}

}  // namespace platform
