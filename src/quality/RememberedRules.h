// The quality rules' settings as the user last chose them (under the folder view's Rules...),
// remembered between runs for every window that flags days, and check's options that give the same.
#ifndef ORVALIS_REMEMBEREDRULES_H
#define ORVALIS_REMEMBEREDRULES_H

#include "quality/QualityRules.h"

#include <QString>
#include <QStringList>

// The command line's defaults where nothing (usable) is remembered.
QualitySettings rememberedQualitySettings();
void rememberQualitySettings(const QualitySettings& settings);
// The CSV of places for the stations a folder's record does not place; empty for none.
QString rememberedPlacesFile();
void rememberPlacesFile(const QString& path);

// orvalis-download check's options for these settings and places (empty for none), those that
// differ from its defaults only: "--max-daily 1.3 --places /data/places.csv".
QStringList qualityCheckOptions(const QualitySettings& settings, const QString& placesFile);

#endif // ORVALIS_REMEMBEREDRULES_H
