#include "mapplugin/StationMapPlugin.h"

#include "mapplugin/StationMapWidget.h"
#include "stationmap/WebEngineStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWebEngineProfile>

namespace {

// Marble's widget makes QtWebEngine views (its pop-ups, kept shut here) on the default profile,
// which would keep a browser's files under the user's data folder: they go to the cache folder.
void keepBrowserFilesInCache() {
    static bool done = false;
    if (done)
        return;
    done = true;
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    profile->setPersistentStoragePath(cache + QStringLiteral("/QtWebEngine"));
    profile->setCachePath(cache + QStringLiteral("/QtWebEngine"));
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
}

} // namespace

StationMap* StationMapPlugin::createStationMap(QWidget* parent, QString& failure) {
    const QString problem = webEngineStartProblem();
    if (!problem.isEmpty()) {
        failure = problem;
        return nullptr;
    }
    keepBrowserFilesInCache();
    return new StationMapWidget(parent);
}
