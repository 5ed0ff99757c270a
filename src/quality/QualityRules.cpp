/*
 * Checks daily values against a set of rules and records each hit as a flag with the numbers
 * needed to explain it. stationFlags applies the rules that need one station's days alone. The
 * isolated rule needs the neighbours as well: rainDays condenses each station's days, and
 * addIsolatedFlags compares them once all are there. qualityFlags runs both stages over values in
 * memory, the first in parallel. Days must be in ascending order throughout, since gaps, runs and
 * array positions are worked out from them. The CSV functions turn the finished flags into text.
 */
#include "quality/QualityRules.h"

#include "figures/SeriesFigures.h"
#include "model/CsvField.h"

#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString number(double value) {
    return QString::fromLatin1(shortestNumber(value));
}

QString isoDate(int32_t day) {
    QByteArray text;
    appendIsoDate(text, day);
    return QString::fromLatin1(text);
}

// Fills only what every rule has in common; the callers add their rule's own fields through
// flags.back() straight afterwards.
void addFlag(std::vector<DayFlag>& flags, const DayValue& day, QualityRule rule) {
    DayFlag flag;
    flag.day = day.day;
    flag.value = day.value;
    flag.rule = rule;
    flags.push_back(flag);
}

// Every day of each run of at least `length` consecutive days with one non-zero value.
void flagFlatRuns(std::vector<DayFlag>& flags, const std::vector<DayValue>& values, int length) {
    size_t start = 0;
    // Runs one step past the last value so that a run reaching the end is closed too; the size
    // check in goesOn comes first and keeps values[i] from being read there. With 5, 5, 5, 7 on
    // consecutive days and a length of 3, the run closes at i = 3 and the first three days are
    // flagged.
    for (size_t i = 1; i <= values.size(); ++i) {
        const bool goesOn = i < values.size() && values[i].day == values[i - 1].day + 1 &&
                            values[i].value == values[start].value;
        if (goesOn)
            continue;
        const size_t run = i - start;
        // Runs of 0 are exempt, as dry spells are ordinary. The floor of 1 keeps a negative length
        // from becoming a huge unsigned number.
        if (values[start].value != 0 && run >= size_t(std::max(1, length))) {
            for (size_t k = start; k < i; ++k) {
                addFlag(flags, values[k], QualityRule::Flat);
                flags.back().days = int(run);
                flags.back().runStart = values[start].day;
            }
        }
        start = i;
    }
}

// Judges a day only when the days right before and after it both have values, so the first and
// last day and those beside a gap are passed over. With a factor of 10 and neighbours 2 and 3, a
// value above 30 or below 0.2 is flagged.
void flagSpikes(std::vector<DayFlag>& flags, const std::vector<DayValue>& values, double factor) {
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        const int32_t day = values[i].day;
        if (values[i - 1].day != day - 1 || values[i + 1].day != day + 1)
            continue;
        const double a = values[i - 1].value;
        const double b = values[i + 1].value;
        const double value = values[i].value;
        const double larger = std::max(a, b);
        // If both neighbours were 0, any flow at all would exceed the factor times 0, so at least
        // one must be positive. The lower test needs both positive, since it divides the smaller
        // one.
        const bool above = larger > 0 && value > factor * larger;
        const bool below = a > 0 && b > 0 && value < std::min(a, b) / factor;
        if (!above && !below)
            continue;
        addFlag(flags, values[i], QualityRule::Spike);
        flags.back().before = a;
        flags.back().after = b;
        flags.back().threshold = factor;
    }
}

// Looks for a large amount right after a gap, which may be several days' rain read at once. The
// percentile is taken over the days with rain only; with dry days included it would be far lower
// in a dry climate.
void flagAccumulated(std::vector<DayFlag>& flags, const std::vector<DayValue>& values) {
    std::vector<double> rainy;
    for (const DayValue& day : values) {
        if (day.value > 0)
            rainy.push_back(day.value);
    }
    if (rainy.empty())
        return;
    std::sort(rainy.begin(), rainy.end());
    // h = (m - 1) x 0.99: the value stats duration gives as exceeded 1 % of the time.
    const double percentile = typeSevenQuantile(rainy, 0.99);
    for (size_t i = 1; i < values.size(); ++i) {
        // A difference of 3 means two missing days, the shortest gap that counts. From day 10 to
        // day 14 the difference is 4 and the flag records 3 missing days.
        const int32_t gap = values[i].day - values[i - 1].day;
        if (gap < 3 || !(values[i].value > percentile))
            continue;
        addFlag(flags, values[i], QualityRule::Accumulated);
        flags.back().days = int(gap - 1);
        flags.back().threshold = percentile;
    }
}

} // namespace

// These names are both the rule column of the CSV and what qualityRuleFromName accepts, so
// renaming one changes output and input together.
const char* qualityRuleName(QualityRule rule) {
    switch (rule) {
    case QualityRule::Accumulated:
        return "accumulated";
    case QualityRule::Flat:
        return "flat";
    case QualityRule::Isolated:
        return "isolated";
    case QualityRule::Limit:
        return "limit";
    case QualityRule::Negative:
        return "negative";
    case QualityRule::Spike:
        break;
    }
    return "spike";
}

// Compares exactly, including case; an unknown name gives nothing and no fallback rule.
std::optional<QualityRule> qualityRuleFromName(const QString& name) {
    for (const QualityRule rule : qualityRules) {
        if (name == QLatin1String(qualityRuleName(rule)))
            return rule;
    }
    return std::nullopt;
}

bool qualityRuleFits(QualityRule rule, SeriesKind kind) {
    switch (rule) {
    case QualityRule::Negative:
    case QualityRule::Flat:
        return true;
    case QualityRule::Spike:
        return kind == SeriesKind::Flow;
    case QualityRule::Limit:
    case QualityRule::Accumulated:
    case QualityRule::Isolated:
        break;
    }
    return kind == SeriesKind::Rainfall;
}

// Each rule has the bit at its enum value, so switching one leaves the others as they are, and
// repeating the call changes nothing.
void QualitySettings::setUsed(QualityRule rule, bool used) {
    if (used)
        rules |= 1u << unsigned(rule);
    else
        rules &= ~(1u << unsigned(rule));
}

NumberLimit qualityNumberLimit(QualityNumber number) {
    switch (number) {
    case QualityNumber::FlatDays:
        return {2, false};
    case QualityNumber::SpikeFactor:
        return {1, true};
    case QualityNumber::IsolatedKm:
        return {0, true};
    case QualityNumber::MaxDaily:
    case QualityNumber::IsolatedMm:
        break;
    }
    return {0, false};
}

// A refused number leaves the settings untouched, because each check comes before its assignment.
// The flat days must also be whole and fit an int, so 2.5 is refused even though it is above the
// lower limit.
bool setQualityNumber(QualitySettings& settings, QualityNumber number, double value) {
    if (!qualityNumberLimit(number).takes(value))
        return false;
    switch (number) {
    case QualityNumber::MaxDaily:
        settings.maxDaily = value;
        break;
    case QualityNumber::FlatDays:
        // As the command line reads it: an int.
        if (value != std::floor(value) || value > std::numeric_limits<int>::max())
            return false;
        settings.flatDays = int(value);
        break;
    case QualityNumber::SpikeFactor:
        settings.spikeFactor = value;
        break;
    case QualityNumber::IsolatedMm:
        settings.isolatedMm = value;
        break;
    case QualityNumber::IsolatedKm:
        settings.isolatedKm = value;
        break;
    }
    return true;
}

// A number set by the user holds for both kinds; the kind matters only while none is set.
int QualitySettings::flatDaysFor(SeriesKind kind) const {
    return flatDays.value_or(kind == SeriesKind::Rainfall ? 3 : 10);
}

// Builds the text from the flag alone, without the settings or the series, so a rule must have
// stored its threshold and context when it raised the flag.
QString qualityFlagDetail(const DayFlag& flag) {
    switch (flag.rule) {
    case QualityRule::Negative:
        return QStringLiteral("below 0");
    case QualityRule::Limit:
        return QStringLiteral("above %1").arg(number(flag.threshold));
    case QualityRule::Flat:
        return QStringLiteral("run of %1 days from %2").arg(flag.days).arg(isoDate(flag.runStart));
    case QualityRule::Spike:
        // The flag does not store which side was hit; with a factor of at least 1, only an upward
        // spike exceeds both neighbours. A value of 40 between 2 and 3 at factor 10 reads as above
        // 10 x 3.
        if (flag.value > std::max(flag.before, flag.after))
            return QStringLiteral("day before %1 and after %2: above %3 x %4")
                .arg(number(flag.before), number(flag.after), number(flag.threshold),
                     number(std::max(flag.before, flag.after)));
        return QStringLiteral("day before %1 and after %2: below %3 / %4")
            .arg(number(flag.before), number(flag.after), number(std::min(flag.before, flag.after)),
                 number(flag.threshold));
    case QualityRule::Accumulated:
        return QStringLiteral("after %1 missing days: above the 99th percentile %2")
            .arg(flag.days)
            .arg(number(flag.threshold));
    case QualityRule::Isolated:
        break;
    }
    // The codes are filled in last, in one call with the distance, so a percent sign in a code is
    // not taken for another placeholder.
    return QStringLiteral("%1 neighbours within %2 km had 0: %3")
        .arg(flag.neighbours.size())
        .arg(number(flag.threshold), flag.neighbours.join(QLatin1Char(' ')));
}

// Rules on the same day follow the order of their enum values, which makes the output independent
// of the order in which the rules ran.
void sortFlags(std::vector<DayFlag>& flags) {
    std::stable_sort(flags.begin(), flags.end(), [](const DayFlag& a, const DayFlag& b) {
        return a.day != b.day ? a.day < b.day : int(a.rule) < int(b.rule);
    });
}

// A day can get several flags, one per rule it breaks. The rules run one after another over the
// whole series, so their flags must be sorted by day at the end. The isolated rule is absent here
// because it needs other stations.
std::vector<DayFlag> stationFlags(const std::vector<DayValue>& values, SeriesKind kind,
                                  const QualitySettings& settings) {
    std::vector<DayFlag> flags;
    for (const DayValue& day : values) {
        if (settings.checks(QualityRule::Negative, kind) && day.value < 0)
            addFlag(flags, day, QualityRule::Negative);
        if (settings.checks(QualityRule::Limit, kind) && day.value > settings.maxDaily) {
            addFlag(flags, day, QualityRule::Limit);
            flags.back().threshold = settings.maxDaily;
        }
    }
    if (settings.checks(QualityRule::Flat, kind))
        flagFlatRuns(flags, values, settings.flatDaysFor(kind));
    if (settings.checks(QualityRule::Spike, kind))
        flagSpikes(flags, values, settings.spikeFactor);
    if (settings.checks(QualityRule::Accumulated, kind))
        flagAccumulated(flags, values);
    sortFlags(flags);
    return flags;
}

// Gives each day from the first to the last a state: 0 for no value, 1 for a value of exactly 0, 2
// for any other. Values 0, 5 and 0 on days 100, 101 and 104 give 1, 2, 0, 0, 1. The array is sized
// from the first and last entry, so a day outside that span would be written out of bounds.
RainDays rainDays(const std::vector<DayValue>& values, const QualitySettings& settings) {
    RainDays rain;
    if (values.empty())
        return rain;
    rain.first = values.front().day;
    rain.state.assign(size_t(values.back().day - rain.first + 1), 0);
    for (const DayValue& day : values) {
        rain.state[size_t(day.day - rain.first)] = day.value == 0 ? 1 : 2;
        // The limit itself counts as heavy. Only these days are tested by addIsolatedFlags, so the
        // neighbours need not be searched for every day.
        if (day.value >= settings.isolatedMm)
            rain.heavy.push_back(day);
    }
    return rain;
}

// Flags a heavy day when no neighbour had rain and at least three dry entries were found.
// Neighbours at 0, 0, 0 and missing flag the day; 0, 0 and missing do not. `flags` needs a list
// per station, and `rain` must be complete before the call, since any station may be looked up as
// a neighbour.
void addIsolatedFlags(std::vector<std::vector<DayFlag>>& flags, const std::vector<QualityStation>& stations,
                      const std::vector<RainDays>& rain, const QualitySettings& settings) {
    if (!settings.uses(QualityRule::Isolated))
        return;
    std::vector<std::optional<GeoPlace>> places(stations.size());
    for (size_t i = 0; i < stations.size(); ++i) {
        // A station without an entry in `rain` gets no place here, so it is neither tested nor
        // found as a neighbour and the lookups below stay in range.
        if (stations[i].kind == SeriesKind::Rainfall && i < rain.size())
            places[i] = stations[i].place;
    }
    const std::vector<std::vector<Neighbour>> neighbours = neighboursWithin(places, settings.isolatedKm);
    for (size_t i = 0; i < stations.size(); ++i) {
        // Fewer than three neighbours can never give three dry ones, so the days need not be
        // looked at.
        if (!places[i] || neighbours[i].size() < 3)
            continue;
        bool added = false;
        for (const DayValue& day : rain[i].heavy) {
            QStringList dry;
            bool rained = false;
            for (const Neighbour& neighbour : neighbours[i]) {
                // A file given twice is still one station, not its own neighbour.
                if (stations[neighbour.index].code == stations[i].code)
                    continue;
                const uint8_t state = rain[neighbour.index].stateOn(day.day);
                // One neighbour with rain settles the day, so the rest are not asked. State 0
                // matches neither test: a missing value speaks neither for nor against the rain.
                if (state == 2) {
                    rained = true;
                    break;
                }
                if (state == 1)
                    dry << stations[neighbour.index].code;
            }
            if (rained || dry.size() < 3)
                continue;
            addFlag(flags[i], day, QualityRule::Isolated);
            flags[i].back().threshold = settings.isolatedKm;
            flags[i].back().neighbours = dry;
            added = true;
        }
        // The new flags were appended behind the sorted ones from stationFlags, so only lists that
        // grew need sorting again.
        if (added)
            sortFlags(flags[i]);
    }
}

// Names the rainfall stations that addIsolatedFlags cannot judge or use as neighbours; with the
// rule off there is nothing to report.
QStringList stationsWithoutPlace(const std::vector<QualityStation>& stations,
                                 const QualitySettings& settings) {
    QStringList codes;
    if (!settings.uses(QualityRule::Isolated))
        return codes;
    for (const QualityStation& station : stations) {
        if (station.kind == SeriesKind::Rainfall && !station.place)
            codes << station.code;
    }
    return codes;
}

// `values` holds one non-null pointer per station, in the same order. Each task writes only its
// own slots, and blockingMap returns after the last task, so the isolated rule then sees every
// station's rain.
std::vector<std::vector<DayFlag>> qualityFlags(const std::vector<QualityStation>& stations,
                                               const std::vector<const std::vector<DayValue>*>& values,
                                               const QualitySettings& settings) {
    std::vector<size_t> indices(stations.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    std::vector<std::vector<DayFlag>> flags(stations.size());
    std::vector<RainDays> rain(stations.size());
    // A single station has no neighbours, so its rain days are not worth building.
    const bool isolated = settings.uses(QualityRule::Isolated) && stations.size() > 1;
    QtConcurrent::blockingMap(indices, [&](size_t i) {
        flags[i] = stationFlags(*values[i], stations[i].kind, settings);
        if (isolated && stations[i].kind == SeriesKind::Rainfall)
            rain[i] = rainDays(*values[i], settings);
    });
    if (isolated)
        addIsolatedFlags(flags, stations, rain, settings);
    return flags;
}

QByteArray qualityCsvHeader() {
    return "code,date,value,rule,detail\n";
}

// Appends rows only, so the caller writes the header once and then calls this for each station. A
// station without flags adds nothing.
void appendQualityCsv(QByteArray& out, const QString& code, const std::vector<DayFlag>& flags) {
    const QByteArray codeField = figuresCsvCode(code);
    for (const DayFlag& flag : flags) {
        out += codeField;
        out += ',';
        appendIsoDate(out, flag.day);
        out += ',';
        appendShortestNumber(out, flag.value);
        out += ',';
        out += qualityRuleName(flag.rule);
        out += ',';
        // The detail of an isolated flag contains station codes, so it is passed through csvField
        // like other free text.
        out += csvField(qualityFlagDetail(flag)).toUtf8();
        out += '\n';
    }
}
