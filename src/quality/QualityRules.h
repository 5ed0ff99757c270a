// Rules that flag suspicious days of a daily series, each flag with its rule and what was seen. The
// values are never changed: flags are findings, computed from the files on demand. One definition for
// the command line (orvalis-download check) and the views; the README states each rule.
#ifndef ORVALIS_QUALITYRULES_H
#define ORVALIS_QUALITYRULES_H

#include "model/DayValue.h"
#include "model/SeriesKind.h"
#include "quality/StationPlaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

// In the order of their names: a day's flags are listed in this order.
enum class QualityRule { Accumulated, Flat, Isolated, Limit, Negative, Spike };

inline constexpr QualityRule qualityRules[] = {QualityRule::Accumulated, QualityRule::Flat,
                                               QualityRule::Isolated,    QualityRule::Limit,
                                               QualityRule::Negative,    QualityRule::Spike};

// "negative", "limit", "flat", "spike", "accumulated", "isolated".
const char* qualityRuleName(QualityRule rule);
std::optional<QualityRule> qualityRuleFromName(const QString& name);
// Whether the rule is one for series of this kind (limit, accumulated and isolated: rainfall; spike:
// flow; negative and flat: both).
bool qualityRuleFits(QualityRule rule, SeriesKind kind);

// Everything a user may choose of the rules, with the command line's defaults.
struct QualitySettings {
    unsigned rules = (1u << std::size(qualityRules)) - 1; // a bit per rule, by its enum value
    double maxDaily = 500;                                // limit: above this, in mm
    std::optional<int> flatDays;                          // flat: runs from this long; else by kind
    double spikeFactor = 5;
    double isolatedMm = 50; // isolated: from this value, with all neighbours within isolatedKm at 0
    double isolatedKm = 30;

    bool uses(QualityRule rule) const { return rules & (1u << unsigned(rule)); }
    void setUsed(QualityRule rule, bool used);
    // Used, and one for this kind.
    bool checks(QualityRule rule, SeriesKind kind) const { return uses(rule) && qualityRuleFits(rule, kind); }
    // 3 for rainfall, 10 for flow, unless flatDays says.
    int flatDaysFor(SeriesKind kind) const;
};

// The least value a number setting takes, and whether it must be above it; finite numbers only.
struct NumberLimit {
    double lowest = 0;
    bool above = false;

    bool takes(double value) const {
        return std::isfinite(value) && (above ? value > lowest : value >= lowest);
    }
};

// The settings chosen by a number, as check's options --max-daily ... --isolated-km name them.
enum class QualityNumber { MaxDaily, FlatDays, SpikeFactor, IsolatedMm, IsolatedKm };

// The values check takes: --max-daily and --isolated-mm from 0, --flat-days from 2, --spike-factor
// above 1, --isolated-km above 0.
NumberLimit qualityNumberLimit(QualityNumber number);
// Sets the setting when check would take the value (a whole number of days for flat days); false,
// the settings unchanged, otherwise. The command line and the remembered settings go through here.
bool setQualityNumber(QualitySettings& settings, QualityNumber number, double value);

// One flagged day and rule, with what was seen (the fields its rule fills).
struct DayFlag {
    int32_t day = 0; // Julian day number
    double value = 0;
    QualityRule rule = QualityRule::Negative;
    // limit: the limit; spike: the factor; accumulated: the station's 99th percentile of values > 0;
    // isolated: the distance in km neighbours were looked for within.
    double threshold = 0;
    // spike: the values of the day before and the day after.
    double before = 0;
    double after = 0;
    // flat: the run's length and first day; accumulated: the missing days before.
    int days = 0;
    int32_t runStart = 0;
    // isolated: the neighbours within that distance that had a value, all 0, nearest first.
    QStringList neighbours;
};

// The flag's detail in a few words, as the command line writes it: "below 0", "above 500",
// "run of 4 days from 2001-03-02", "day before 2 and after 3: above 5 x 3", "after 4 missing days:
// above the 99th percentile 63.2", "3 neighbours within 30 km had 0: A B C".
QString qualityFlagDetail(const DayFlag& flag);

// Flags by day, then rule.
void sortFlags(std::vector<DayFlag>& flags);

// The rules that look at one series alone (all but isolated) over `values`, ascending, one per day
// as the reader gives them; sorted.
std::vector<DayFlag> stationFlags(const std::vector<DayValue>& values, SeriesKind kind,
                                  const QualitySettings& settings);

// What the isolated rule needs of one rainfall station: each day from `first` as 0 (no value), 1 (0)
// or 2 (above 0), and its days with at least isolatedMm; a small fraction of its values' memory.
struct RainDays {
    int32_t first = 0;
    std::vector<uint8_t> state;
    std::vector<DayValue> heavy;

    // 0 for days outside the series.
    uint8_t stateOn(int32_t day) const {
        const int64_t offset = int64_t(day) - first;
        return offset >= 0 && offset < int64_t(state.size()) ? state[size_t(offset)] : 0;
    }
};
RainDays rainDays(const std::vector<DayValue>& values, const QualitySettings& settings);

// A station of a run as the rules see it.
struct QualityStation {
    QString code;
    SeriesKind kind = SeriesKind::Rainfall;
    std::optional<GeoPlace> place;
};

// Adds the isolated flags to each station's `flags` (kept sorted), from every station's RainDays
// (`rain[i]` of stations[i]; empty for flow). Only rainfall stations with a place take part.
void addIsolatedFlags(std::vector<std::vector<DayFlag>>& flags, const std::vector<QualityStation>& stations,
                      const std::vector<RainDays>& rain, const QualitySettings& settings);

// The codes of the stations the isolated rule leaves out for want of a place (rainfall ones, when
// the rule is used), in the stations' order.
QStringList stationsWithoutPlace(const std::vector<QualityStation>& stations,
                                 const QualitySettings& settings);

// Every rule over series already in memory (`values[i]` of stations[i]), as orvalis-download check
// gives them: per station, sorted. For windows that hold the series.
std::vector<std::vector<DayFlag>> qualityFlags(const std::vector<QualityStation>& stations,
                                               const std::vector<const std::vector<DayValue>*>& values,
                                               const QualitySettings& settings);

// The CSV of the command line and the views' copies: "code,date,value,rule,detail".
QByteArray qualityCsvHeader();
// Appends a row per flag, each ending in "\n".
void appendQualityCsv(QByteArray& out, const QString& code, const std::vector<DayFlag>& flags);

#endif // ORVALIS_QUALITYRULES_H
