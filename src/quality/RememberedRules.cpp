/*
 * Moves the rules' numbers between QualitySettings and the user settings, and turns the same
 * settings into options for check. The numbers are kept as a map of doubles in one group; the
 * places file has a key of its own outside that group. Both ways use the keys below, so a key
 * changed in one place loses what was remembered under it.
 */
#include "quality/RememberedRules.h"

#include "settings/UserSettings.h"

#include <map>
#include <utility>

namespace {

const QString Group = QStringLiteral("quality_rules");
const QString MaxDaily = QStringLiteral("max_daily");
const QString FlatDays = QStringLiteral("flat_days");
const QString SpikeFactor = QStringLiteral("spike_factor");
const QString IsolatedMm = QStringLiteral("isolated_mm");
const QString IsolatedKm = QStringLiteral("isolated_km");
const QString PlacesFile = QStringLiteral("quality_places");

} // namespace

// Starts from the defaults and overwrites only what is found and accepted. The `rules` bits are
// not among the numbers, so the result has every rule on.
QualitySettings rememberedQualitySettings() {
    QualitySettings settings;
    const std::map<QString, double> numbers = UserSettings().numbers(Group);
    // Only values the command line would take; others leave the default.
    for (const auto& [key, number] :
         {std::pair{MaxDaily, QualityNumber::MaxDaily}, std::pair{FlatDays, QualityNumber::FlatDays},
          std::pair{SpikeFactor, QualityNumber::SpikeFactor},
          std::pair{IsolatedMm, QualityNumber::IsolatedMm},
          std::pair{IsolatedKm, QualityNumber::IsolatedKm}}) {
        const auto found = numbers.find(key);
        if (found != numbers.end())
            setQualityNumber(settings, number, found->second);
    }
    return settings;
}

void rememberQualitySettings(const QualitySettings& settings) {
    std::map<QString, double> numbers{{MaxDaily, settings.maxDaily},
                                      {SpikeFactor, settings.spikeFactor},
                                      {IsolatedMm, settings.isolatedMm},
                                      {IsolatedKm, settings.isolatedKm}};
    // Without this key the optional reads back empty, and the run length stays by kind: 3 days for
    // rainfall, 10 for flow.
    if (settings.flatDays)
        numbers[FlatDays] = *settings.flatDays;
    UserSettings().setNumbers(Group, numbers);
}

QString rememberedPlacesFile() {
    return UserSettings().keptFile(PlacesFile);
}

void rememberPlacesFile(const QString& path) {
    UserSettings().setKeptFile(PlacesFile, path);
}

QStringList qualityCheckOptions(const QualitySettings& settings, const QString& placesFile) {
    const QualitySettings defaults;
    QStringList options;
    if (settings.rules != defaults.rules) {
        QStringList names;
        // Names follow the order of qualityRules: with only spike off, the value is
        // "accumulated,flat,isolated,limit,negative".
        for (const QualityRule rule : qualityRules) {
            if (settings.uses(rule))
                names << QString::fromLatin1(qualityRuleName(rule));
        }
        options << QStringLiteral("--rules") << names.join(QLatin1Char(','));
    }
    if (!placesFile.isEmpty())
        options << QStringLiteral("--places") << placesFile;
    // An exact comparison is enough, since an untouched setting holds the very same double.
    // Fifteen digits write 1.3 as "1.3", without the binary remainder that 17 would show.
    const auto number = [&](const char* option, double value, double standard) {
        if (value != standard)
            options << QString::fromLatin1(option) << QString::number(value, 'g', 15);
    };
    number("--max-daily", settings.maxDaily, defaults.maxDaily);
    // Written whenever set, even at 3 or 10: either is the default for one kind only.
    if (settings.flatDays)
        options << QStringLiteral("--flat-days") << QString::number(*settings.flatDays);
    number("--spike-factor", settings.spikeFactor, defaults.spikeFactor);
    number("--isolated-mm", settings.isolatedMm, defaults.isolatedMm);
    number("--isolated-km", settings.isolatedKm, defaults.isolatedKm);
    return options;
}
