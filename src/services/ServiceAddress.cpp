/*
 * Decides which base address the service classes send requests to. An address set in the running
 * process comes first, then one from the environment, then the build default. The first two pass
 * the same normalization, so neither ends in "/" and a path that starts with one can follow
 * directly. A mutex guards the override, which may be set at any time and counts from the next
 * read.
 */
#include "services/ServiceAddress.h"

#include <QUrl>

#include <cstdio>
#include <mutex>

namespace {

std::mutex addressMutex;
// Empty means no override, which works because setServiceBaseAddress refuses an address that
// normalizes to empty.
QString overriddenAddress;

QString addressFromEnvironment() {
    const QString text = qEnvironmentVariable("ORVALIS_SERVICE_URL");
    if (text.isEmpty())
        return {};
    const QString address = normalizedServiceAddress(text);
    if (address.isEmpty()) {
        std::fprintf(stderr, "ORVALIS_SERVICE_URL is not an http or https address; using %s\n",
                     defaultServiceBaseAddress().toLocal8Bit().constData());
    }
    return address;
}

} // namespace

QString defaultServiceBaseAddress() {
    return QStringLiteral(ORVALIS_DEFAULT_SERVICE_URL);
}

QString normalizedServiceAddress(const QString& text) {
    QString trimmed = text.trimmed();
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme();
    // A query or fragment is refused because a path put after it would become part of it. QUrl
    // gives the scheme in lower case, so "HTTP" passes too, though the text is returned as typed.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    return trimmed;
}

bool setServiceBaseAddress(const QString& address) {
    const QString normalized = normalizedServiceAddress(address);
    if (normalized.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(addressMutex);
    overriddenAddress = normalized;
    return true;
}

std::string serviceBaseAddress() {
    {
        std::lock_guard<std::mutex> lock(addressMutex);
        if (!overriddenAddress.isEmpty())
            return overriddenAddress.toStdString();
    }
    // Read once: the environment does not change under a running program.
    static const QString fromEnvironment = addressFromEnvironment();
    return (fromEnvironment.isEmpty() ? defaultServiceBaseAddress() : fromEnvironment).toStdString();
}
