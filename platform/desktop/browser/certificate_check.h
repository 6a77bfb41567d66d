#pragma once

#include <QList>
#include <QSslCertificate>
#include <QUrl>

namespace platform {

/// Whether a server's chain, its own certificate first, is valid for the host of `url` and leads to
/// an authority in the file that SSL_CERT_FILE names. The browser itself does not read that file.
bool IsTrustedByCertificateFile(const QList<QSslCertificate>& chain, const QUrl& url);

}  // namespace platform
