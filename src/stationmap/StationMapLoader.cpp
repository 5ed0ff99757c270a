/*
 * Finds the map plugin, checks it and asks its factory for a map. Plugins built into the program
 * are tried first, then orvalis_map.so in the folders of stationMapPluginFolders(). The version is
 * read from the plugin's metadata before instance() loads the library, so none of a mismatched
 * plugin's code runs. The outcome travels in StationMapLoad: no file found leaves installed false
 * and failure empty, while a plugin that was found but turned down sets both.
 */
#include "stationmap/StationMapLoader.h"

#include "stationmap/StationMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace {

const QString pluginName = QStringLiteral("orvalis_map");

// The plugin that was loaded stays loaded: its widgets live in it.
QPluginLoader& loader() {
    // Kept through a pointer that is never deleted, so no destructor runs for it at exit.
    static QPluginLoader* instance = new QPluginLoader;
    return *instance;
}

// The first folder that has the file wins; later ones are not tried, even if that plugin is then
// turned down.
QString pluginFile() {
    for (const QString& folder : stationMapPluginFolders()) {
        const QFileInfo file(QDir(folder).filePath(pluginName + QStringLiteral(".so")));
        if (file.exists())
            return file.absoluteFilePath();
    }
    return {};
}

StationMapFactory* factory(StationMapLoad& load) {
    for (QObject* instance : QPluginLoader::staticInstances()) {
        if (auto* found = qobject_cast<StationMapFactory*>(instance)) {
            load.installed = true;
            return found;
        }
    }
    QPluginLoader& plugin = loader();
    // Once loaded, the plugin keeps its file name and the folders are not searched again. After a
    // failed attempt the next call searches afresh.
    if (!plugin.isLoaded()) {
        const QString file = pluginFile();
        if (file.isEmpty())
            return nullptr;
        plugin.setFileName(file);
    }
    load.installed = true;
    // Another version's interfaces may differ: it is not loaded at all.
    const QString version = plugin.metaData()
                                .value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("version"))
                                .toString();
    if (version != QLatin1String(ORVALIS_VERSION)) {
        load.failure = version.isEmpty()
                           ? plugin.errorString()
                           : QStringLiteral("%1 is of version %2, the program of %3")
                                 .arg(plugin.fileName(), version, QStringLiteral(ORVALIS_VERSION));
        return nullptr;
    }
    QObject* instance = plugin.instance();
    auto* found = qobject_cast<StationMapFactory*>(instance);
    if (!found)
        load.failure = instance ? QStringLiteral("%1 is not the station map").arg(plugin.fileName())
                                : plugin.errorString();
    return found;
}

} // namespace

QStringList stationMapPluginFolders() {
    const QString chosen = qEnvironmentVariable("ORVALIS_MAP_PLUGIN_DIR");
    if (!chosen.isEmpty())
        return {chosen};
    QStringList folders;
    // applicationDirPath() needs the application object; without one, only the configured folder
    // is searched.
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        folders << programFolder + QStringLiteral("/plugins")
                << QDir::cleanPath(programFolder + QStringLiteral("/" ORVALIS_PLUGIN_DIR_FROM_PROGRAM));
    }
    folders << QStringLiteral(ORVALIS_PLUGIN_DIR);
    // Compares plain strings, which is why the path containing ".." was cleaned above.
    folders.removeDuplicates();
    return folders;
}

StationMapLoad createStationMap(QWidget* parent) {
    StationMapLoad load;
    if (StationMapFactory* found = factory(load))
        load.map = found->createStationMap(parent, load.failure);
    return load;
}
