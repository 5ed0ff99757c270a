/*
 * Builds a demo catalogue of states, cities, basins, rivers and measuring stations, and makes up
 * daily rainfall and river flow series for the stations. The constructor settles the month range,
 * then fills the catalogue tables, then the stations, which draw on those tables. Stations come
 * from one running number sequence, while the series are computed on request from hashes of seed,
 * station number, date and a salt, so a value does not depend on the range asked for. A series
 * request goes from the code's number to a climate, then month by month through the rainfall or
 * flow generator, and last through revisions, the cut at the last day and level mixing. The
 * expected daily values are read from those same rows, with a rule that picks the level.
 */
#include "DemoData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

#include "DemoCatalogue.inc"

constexpr double kPi = 3.14159265358979323846;
constexpr int kFlowWindow = 45; // days a flood pulse still adds to the flow

// The SplitMix64 step. Each operation can be undone, so two different inputs never give the same
// output, and inputs one apart still look unrelated.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Sequential numbers for building the catalogue.
class Sequence {
public:
    // The state is a plain counter that next() mixes on each draw. Mixing the seed first puts
    // neighbouring seeds at distant starting points, so their sequences don't simply overlap
    // shifted by one.
    explicit Sequence(std::uint64_t seed)
        : m_state(mix(seed ^ 0x5eed)) {}
    std::uint64_t next() { return mix(m_state++); }
    // The top 53 bits fill a double's precision exactly, so the result lies in [0, 1) and never
    // reaches 1.
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    // n must not be zero, because it is the divisor; callers that pick from a list need a list
    // with entries.
    std::size_t below(std::size_t n) { return std::size_t(next() % n); }

private:
    std::uint64_t m_state;
};

// Days since 1970-01-01 of a civil date.
long long dayNumber(int year, int month, int day) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01 this gives year 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
    // 135080 - 719468 is 0.
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = unsigned(year - era * 400);
    const unsigned doy = (153 * unsigned(month + (month > 2 ? -3 : 9)) + 2) / 5 + unsigned(day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Writes the rounded text first and reads the value back from it, so number and text agree
// exactly: 12.345 with one decimal is stored as "12.3" and 12.3. One byte of the buffer is held
// back because to_chars adds no terminator.
void setText(DemoDay& day, double value, int decimals) {
    const auto end =
        std::to_chars(day.text, day.text + sizeof day.text - 1, value, std::chars_format::fixed, decimals);
    *end.ptr = '\0';
    std::from_chars(day.text, end.ptr, day.value);
    day.present = true;
}

// Fewer decimals as the flow grows: 9.8765 is written as 9.877, 123.4 as 123.40 and 1500 as
// 1500.0.
int flowDecimals(double value) {
    return value < 10 ? 3 : value < 1000 ? 2 : 1;
}

// Seasonal weight around 1: 1 + seasonality at the wet peak, 1 - seasonality half a year later.
double seasonalWeight(double monthPosition, int wetMonth, double seasonality) {
    // monthPosition counts from 0 for January and wetMonth from 1, hence the - 1. The cosine
    // repeats every 12, so negative positions, from days before 1970, work too.
    return 1 + seasonality * std::cos(2 * kPi * (monthPosition - (wetMonth - 1)) / 12);
}

// Goes through QString because accented letters take several bytes in UTF-8 and can't be
// upper-cased byte by byte.
std::string upperCase(const char* text) {
    return QString::fromUtf8(text).toUpper().toStdString();
}

// Takes the time of day from separate bits of h: hours run from 08 to 17, minutes and seconds from
// 0 to 59.
std::string timestamp(const QDate& date, std::uint64_t h) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(),
                  date.day(), int(8 + h % 10), int((h >> 8) % 60), int((h >> 16) % 60));
    return buffer;
}

} // namespace

DemoData::DemoData(const DemoDataConfig& config)
    : m_config(config) {
    m_config.years = std::clamp(m_config.years, 1, 200);
    m_config.stations = std::clamp(m_config.stations, 0, 100000);
    const QDate today = m_config.today.isValid() ? m_config.today : QDate::currentDate();
    // Months are handled as year * 12 + month - 1, so January 2024 is 24288 and December 2024 is
    // 24299; / 12 and % 12 take the index apart again.
    const int thisMonth = today.year() * 12 + today.month() - 1;
    // Zero or a negative index means the current month, and a future month is pulled back to it.
    m_lastMonth = m_config.lastMonthIndex > 0 ? std::min(m_config.lastMonthIndex, thisMonth) : thisMonth;
    // The current month ends today; an earlier last month is complete, so its last calendar day is
    // used.
    m_lastDay = m_lastMonth == thisMonth
                    ? today
                    : QDate(m_lastMonth / 12, m_lastMonth % 12 + 1, 1).addMonths(1).addDays(-1);
    // The + 1 makes both ends inclusive: one year ending at 24299 starts at 24288, which is twelve
    // months.
    m_firstMonth = m_lastMonth - m_config.years * 12 + 1;
    // The catalogue has to come first, since placing stations reads rivers, basins, cities and
    // entities.
    buildCatalogue();
    buildStations();
}

void DemoData::buildCatalogue() {
    int code = 1;
    for (const StateRow& row : kStates) {
        m_states.push_back({code++, row.ibge, row.sigla, row.name, row.region, row.latitude, row.longitude});
    }
    code = 1;
    for (const CityRow& row : kCities) {
        // The leading two digits of the seven-digit city code are the state's code: 4314902 gives
        // 43.
        m_cities.push_back({code++, row.ibge, row.ibge / 100000, row.name});
    }
    int basinCode = 1;
    // Basin codes run from 1 without gaps in table order. Station building and climate() find a
    // basin at index code - 1, so the vector must not be reordered or thinned out.
    for (const BasinRow& basin : basinRows()) {
        m_basins.push_back(
            {basinCode, basin.name, basin.states, basin.annualRainMm, basin.wetMonth, basin.seasonality});
        // Sub-basins of basin 3 are numbered 30, 31 and so on. This leaves room for ten per basin;
        // an eleventh would take the next basin's first code.
        int subCode = basinCode * 10;
        for (const SubBasinRow& sub : basin.subBasins) {
            m_subBasins.push_back({subCode, basinCode, sub.name});
            // The river code starts with its sub-basin: the first two rivers of sub-basin 31 are
            // 31010000 and 31020000.
            int riverCode = subCode * 1000000 + 10000;
            for (const RiverRow& river : sub.rivers) {
                m_rivers.push_back(
                    {riverCode, subCode, basinCode, river.name, river.federal ? "Federal" : "Estadual"});
                riverCode += 10000;
            }
            ++subCode;
        }
        ++basinCode;
    }
    m_entities.assign(std::begin(kEntities), std::end(kEntities));
}

void DemoData::buildStations() {
    // All station draws share this one sequence, so adding, removing or moving a draw changes
    // every station made after it.
    Sequence seq(m_config.seed);
    std::set<std::string> codes;
    std::set<std::string> names;
    std::map<std::pair<int, int>, int> cityUse; // (type, city ibge) -> stations
    const std::size_t wanted = std::size_t(m_config.stations);

    auto citiesOf = [this](const DemoBasin& basin) {
        std::vector<const DemoCity*> cities;
        for (const DemoCity& city : m_cities) {
            if (std::find(basin.stateIbge.begin(), basin.stateIbge.end(), city.stateIbge) !=
                basin.stateIbge.end()) {
                cities.push_back(&city);
            }
        }
        return cities;
    };
    auto basinOf = [this](int code) -> const DemoBasin& { return m_basins[std::size_t(code - 1)]; };

    auto add = [&](const DemoRiver& river, DemoStationType type, const DemoCity& city, int entity) {
        // Dereferenced unchecked, so each city's state must be in the state table.
        const DemoState& state = *stateByIbge(city.stateIbge);
        DemoStation s;
        s.type = type;
        s.basinCode = river.basinCode;
        s.subBasinCode = river.subBasinCode;
        s.riverCode = river.code;
        s.stateIbge = city.stateIbge;
        s.cityIbge = city.ibge;
        s.entityCode = entity;
        // Scatters the station up to 2 degrees of latitude and 2.5 of longitude around the state's
        // position, rounded to four decimals.
        s.latitude = std::round((state.latitude + (seq.unit() - 0.5) * 4) * 10000) / 10000;
        s.longitude = std::round((state.longitude + (seq.unit() - 0.5) * 5) * 10000) / 10000;
        // Multiplying two draws crowds the results towards low ground, within 5 to 1104.
        s.altitude = int(5 + seq.unit() * seq.unit() * 1100);
        // The exponent is drawn evenly, so small and large areas are equally common per power of
        // ten, from about 31 to 316,000 km². Rainfall stations get 0, which climate() treats as
        // unknown.
        s.drainageAreaKm2 = type == DemoStationType::Flow ? int(std::pow(10.0, 1.5 + 4 * seq.unit())) : 0;
        char code[16];
        // Draws again until the code is new. Both kinds have eight digits, but flow codes start
        // with 1 to 9 and rainfall codes with 0, so the two kinds can't collide, even as numbers.
        do {
            if (type == DemoStationType::Flow) {
                // Basin and sub-basin give the first two digits: basin 3 with sub-basin 31 gives
                // 31, and basin 10 wraps round to a leading 1.
                const int prefix = ((river.basinCode - 1) % 9 + 1) * 10 + (river.subBasinCode % 10);
                std::snprintf(code, sizeof code, "%02d%04d%02d", prefix, int(seq.below(10000)),
                              seq.unit() < 0.7 ? 0 : int(seq.below(20)) * 5);
            } else {
                // Whole degrees of the position form the middle: latitude -30.03 and longitude
                // -51.23 give 03051 plus three drawn digits.
                std::snprintf(code, sizeof code, "0%02d%02d%03d", int(std::fabs(s.latitude)) % 100,
                              int(std::fabs(s.longitude)) % 100, int(seq.below(1000)));
            }
        } while (!codes.insert(code).second);
        s.code = code;
        std::string name;
        if (seq.unit() < 0.4) {
            name = upperCase(city.name.c_str());
        } else {
            const char* prefix = type == DemoStationType::Flow
                                     ? kFlowPrefixes[seq.below(std::size(kFlowPrefixes))]
                                     : kRainPrefixes[seq.below(std::size(kRainPrefixes))];
            name = std::string(prefix) + " " + kPlaceNames[seq.below(std::size(kPlaceNames))];
        }
        const char* suffixes[] = {"", " II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"};
        std::size_t n = 0;
        // Tries the plain name, then II up to X, until one is unused. When all ten are taken, the
        // X name is used again, so only the code identifies a station.
        while (!names.insert(name + suffixes[n]).second && n + 1 < std::size(suffixes)) {
            ++n;
        }
        s.name = name + suffixes[n];
        m_stations.push_back(s);
        ++cityUse[{int(type), city.ibge}];
    };

    // Picks at random among the cities with the fewest stations of this type, which spreads
    // stations evenly. The list must not be empty. Looking up an unseen city adds a count of 0,
    // which changes nothing.
    auto leastUsedCity = [&](const std::vector<const DemoCity*>& cities, DemoStationType type) {
        int best = -1;
        std::vector<const DemoCity*> candidates;
        for (const DemoCity* city : cities) {
            const int used = cityUse[{int(type), city->ibge}];
            if (best < 0 || used < best) {
                best = used;
                candidates.clear();
            }
            if (used == best) {
                candidates.push_back(city);
            }
        }
        return candidates[seq.below(candidates.size())];
    };

    // Every river gets a station of each type (the very first river three of each), then every
    // city one of each type, then the rest falls anywhere; so every filter finds stations.
    for (std::size_t r = 0; r < m_rivers.size(); ++r) {
        const DemoRiver& river = m_rivers[r];
        const auto cities = citiesOf(basinOf(river.basinCode));
        for (int i = 0; i < (r == 0 ? 3 : 1); ++i) {
            for (DemoStationType type : {DemoStationType::Rainfall, DemoStationType::Flow}) {
                // Each type walks through all entities along the rivers.
                const std::size_t entity =
                    (r + std::size_t(i) + (type == DemoStationType::Flow)) % m_entities.size();
                // Checked before every station, so a small configured number cuts the coverage
                // short: with 2, only the first river gets one rainfall and one flow station.
                if (m_stations.size() < wanted) {
                    add(river, type, *leastUsedCity(cities, type), m_entities[entity].code);
                }
            }
        }
    }
    // Collects the rivers whose basin covers the city's state. One is picked below without a check
    // for an empty list, so each such state must belong to a basin that has rivers.
    for (const DemoCity& city : m_cities) {
        std::vector<const DemoRiver*> rivers;
        for (const DemoRiver& river : m_rivers) {
            const auto& states = basinOf(river.basinCode).stateIbge;
            if (std::find(states.begin(), states.end(), city.stateIbge) != states.end()) {
                rivers.push_back(&river);
            }
        }
        for (DemoStationType type : {DemoStationType::Rainfall, DemoStationType::Flow}) {
            // Cities already served in the river pass are skipped for that type.
            if (m_stations.size() < wanted && cityUse[{int(type), city.ibge}] == 0) {
                add(*rivers[seq.below(rivers.size())], type, city,
                    m_entities[seq.below(m_entities.size())].code);
            }
        }
    }
    while (m_stations.size() < wanted) {
        const DemoRiver& river = m_rivers[seq.below(m_rivers.size())];
        const auto cities = citiesOf(basinOf(river.basinCode));
        const DemoStationType type = seq.unit() < 0.55 ? DemoStationType::Rainfall : DemoStationType::Flow;
        add(river, type, *cities[seq.below(cities.size())], m_entities[seq.below(m_entities.size())].code);
    }

    // The three fixed stations come on top of the configured number, so even a setting of 0 yields
    // three stations.
    const DemoRiver& lastRiver = m_rivers.back();
    const DemoCity& portoAlegre = *cityByIbge(4314902);
    auto fixture = [&](const char* code, const char* name, DemoStationType type, bool withoutValues) {
        // The braces fill the fields by position, so this list must follow the order in which
        // DemoStation declares them.
        DemoStation s{code,
                      name,
                      type,
                      lastRiver.basinCode,
                      lastRiver.subBasinCode,
                      lastRiver.code,
                      portoAlegre.stateIbge,
                      portoAlegre.ibge,
                      m_entities.back().code,
                      -30.0331,
                      -51.23,
                      10,
                      type == DemoStationType::Flow ? 1250 : 0,
                      withoutValues};
        m_stations.push_back(s);
    };
    fixture(kDemoFixtureRainfallWithoutValues, "POSTO SEM LEITURAS", DemoStationType::Rainfall, true);
    fixture(kDemoFixtureFlowWithoutValues, "RÉGUA SEM LEITURAS", DemoStationType::Flow, true);
    // The name holds angle brackets, an ampersand and both kinds of quote, characters that need
    // escaping in markup.
    fixture(kDemoFixtureEscapedName, "PONTE <VELHA> & SÍTIO D'ÁGUA \"NOVO\"", DemoStationType::Rainfall,
            false);

    // Sorting must come before indexing, because both maps store positions in the vector; a later
    // insertion or sort would leave them pointing at other stations.
    std::sort(m_stations.begin(), m_stations.end(),
              [](const DemoStation& a, const DemoStation& b) { return a.code < b.code; });
    for (std::size_t i = 0; i < m_stations.size(); ++i) {
        m_stationIndex[m_stations[i].code] = i;
        // Keyed by numeric value, so a code is found here with or without its leading zero. The
        // unchecked dereference requires every station code to be 1 to 18 digits.
        m_stationByNumber[*stationNumber(m_stations[i].code)] = i;
    }
}

// Matches the exact text, unlike the lookup by number. The pointer leads into m_stations and is
// null for an unlisted code.
const DemoStation* DemoData::station(const std::string& code) const {
    const auto it = m_stationIndex.find(code);
    return it == m_stationIndex.end() ? nullptr : &m_stations[it->second];
}

const DemoState* DemoData::stateByIbge(int ibge) const {
    for (const DemoState& state : m_states) {
        if (state.ibge == ibge) {
            return &state;
        }
    }
    return nullptr;
}

const DemoCity* DemoData::cityByIbge(int ibge) const {
    for (const DemoCity& city : m_cities) {
        if (city.ibge == ibge) {
            return &city;
        }
    }
    return nullptr;
}

const DemoRiver* DemoData::river(int code) const {
    for (const DemoRiver& river : m_rivers) {
        if (river.code == code) {
            return &river;
        }
    }
    return nullptr;
}

const DemoEntity* DemoData::entity(int code) const {
    for (const DemoEntity& entity : m_entities) {
        if (entity.code == code) {
            return &entity;
        }
    }
    return nullptr;
}

// A zero field leaves that criterion out, and the others must all match. Results keep the order of
// m_stations, by code, and point into it.
std::vector<const DemoStation*> DemoData::filterStations(const DemoStationFilter& f) const {
    std::vector<const DemoStation*> result;
    for (const DemoStation& s : m_stations) {
        if ((f.basin == 0 || f.basin == s.basinCode) && (f.subBasin == 0 || f.subBasin == s.subBasinCode) &&
            (f.entity == 0 || f.entity == s.entityCode) && (f.river == 0 || f.river == s.riverCode) &&
            (f.state == 0 || f.state == s.stateIbge) && (f.city == 0 || f.city == s.cityIbge) &&
            (f.type == 0 || f.type == int(s.type))) {
            result.push_back(&s);
        }
    }
    return result;
}

// Accepts digits only: from_chars takes no blanks or plus sign, refuses a minus for unsigned
// types, and the end check rejects trailing text. Eighteen digits always fit in 64 bits. Leading
// zeros vanish, so "02345001" becomes 2345001.
std::optional<std::uint64_t> DemoData::stationNumber(const std::string& code) {
    if (code.empty() || code.size() > 18) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    const auto end = std::from_chars(code.data(), code.data() + code.size(), number);
    if (end.ec != std::errc() || end.ptr != code.data() + code.size()) {
        return std::nullopt;
    }
    return number;
}

// Reads one or two month digits, a slash and exactly four year characters into a month index:
// "3/2024" gives 2024 * 12 + 2 = 24290.
std::optional<int> DemoData::parseMonth(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash > 2 || text.size() - slash - 1 != 4) {
        return std::nullopt;
    }
    int month = 0;
    int year = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto m = std::from_chars(begin, begin + slash, month);
    const auto y = std::from_chars(begin + slash + 1, end, year);
    // A failed parse leaves its pointer at the start of the field, so the pointer checks catch it
    // along with stray characters. The range checks catch negative numbers.
    if (m.ptr != begin + slash || y.ptr != end || month < 1 || month > 12 || year < 1) {
        return std::nullopt;
    }
    return year * 12 + month - 1;
}

// month must be 1 to 12, as it indexes the table. 2000 counts as a leap year, 1900 does not.
int DemoData::daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Chains the arguments one after another, so their order matters. No state is kept, so a day's
// value can be computed without those before it; the letters passed by callers keep draws for the
// same day apart.
std::uint64_t DemoData::hash(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) const {
    return mix(mix(mix(mix(m_config.seed ^ a) ^ b) ^ c) ^ d);
}

double DemoData::unit(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) const {
    return double(hash(a, b, c, d) >> 11) * 0x1.0p-53;
}

// Works for numbers outside the catalogue too: their basin is picked by the hash, so an unlisted
// code still gets a steady climate.
DemoData::Climate DemoData::climate(std::uint64_t number) const {
    const std::uint64_t key = hash(number, 0xc11);
    const auto listed = m_stationByNumber.find(number);
    const DemoStation* station = listed == m_stationByNumber.end() ? nullptr : &m_stations[listed->second];
    const DemoBasin& basin =
        station ? m_basins[std::size_t(station->basinCode - 1)] : m_basins[key % m_basins.size()];
    Climate c;
    c.key = key;
    c.annualRainMm = basin.annualRainMm * (0.8 + 0.4 * unit(key, 1));
    c.wetMonth = basin.wetMonth;
    c.seasonality = basin.seasonality;
    // Without a known area, one between 100 and 100,000 km² is drawn, so flow can also be made for
    // rainfall stations and unlisted codes.
    const double area = station && station->drainageAreaKm2 > 0 ? station->drainageAreaKm2
                                                                : std::pow(10.0, 2 + 3 * unit(key, 2));
    const double runoffMm = c.annualRainMm * (0.25 + 0.25 * unit(key, 3));
    // One millimetre on 1 km² is 1000 m³ and a year has 31,557,600 seconds, hence the divisor.
    // 1000 km² with 500 mm of runoff gives about 15.8 m³/s.
    c.meanFlow = area * runoffMm / 31557.6;
    c.recession = 0.80 + 0.12 * unit(key, 4);
    return c;
}

// Fills level 1 and, if l2 is given, derives level 2 from it. l1.daysInMonth must already be set,
// as it bounds the loop and divides the monthly mean.
void DemoData::rainfallMonth(const Climate& c, int monthIndex, DemoSeriesRow& l1, DemoSeriesRow* l2) const {
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const double w = seasonalWeight(month - 1, c.wetMonth, c.seasonality);
    // At the wet peak w equals 1 + seasonality, so half the days are wet; the chance falls towards
    // the dry season.
    const double wetChance = std::clamp(0.08 + 0.42 * w / (1 + c.seasonality), 0.01, 0.8);
    const double monthMean = c.annualRainMm / 12 * w * (0.7 + 0.6 * unit(c.key, 'Y', year)) *
                             (0.6 + 0.8 * unit(c.key, 'M', monthIndex));
    // Spreads the month's rain over its expected wet days: 150 mm, a chance of 0.5 and 30 days
    // give 10 mm per wet day.
    const double wetMean = monthMean / (wetChance * l1.daysInMonth);
    // A Weibull amount of shape 0.75, scaled to mean 1: many small falls and a few downpours.
    auto amount = [&](std::uint64_t salt, long long day) {
        // The draw can be 0, whose logarithm is infinite; the floor keeps the amount finite.
        const double u = std::max(unit(c.key, salt, std::uint64_t(day)), 1e-12);
        return std::max(0.1, wetMean * std::pow(-std::log(u), 1 / 0.75) / 1.1906);
    };
    const long long first = dayNumber(year, month, 1);
    for (int d = 0; d < l1.daysInMonth; ++d) {
        const long long day = first + d;
        DemoDay& one = l1.days[std::size_t(d)];
        // Decided even when the level 1 reading goes missing, because a level 2 fill for that day
        // uses the same answer.
        const bool wet = unit(c.key, 'R', std::uint64_t(day)) < wetChance;
        if (unit(c.key, 'm', std::uint64_t(day)) >= 0.025) {
            setText(one, wet ? amount('A', day) : 0.0, 1);
            one.status = '1';
        }
        if (!l2) {
            continue;
        }
        DemoDay& two = l2->days[std::size_t(d)];
        if (one.present) {
            // About 4% of the readings are corrected in level 2 to between 0.5 and 1.5 times their
            // value and get status 2; the rest are copied unchanged.
            if (unit(c.key, 'c', std::uint64_t(day)) < 0.04) {
                setText(two, one.value * (0.5 + unit(c.key, 'C', std::uint64_t(day))), 1);
                two.status = '2';
            } else {
                two = one;
            }
        } else if (unit(c.key, 'f', std::uint64_t(day)) < 0.6) {
            // Six in ten missing days are filled, with an amount drawn under its own salt. The
            // others stay missing in both levels.
            setText(two, wet ? amount('B', day) : 0.0, 1);
            two.status = '2';
        }
    }
}

void DemoData::flowMonth(const Climate& c, int monthIndex, DemoSeriesRow& l1, DemoSeriesRow* l2) const {
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const long long first = dayNumber(year, month, 1);
    // Starts 44 days before the month, so that the first day can look back over the full window.
    // With 31 days that makes 75 entries, within the array.
    const long long start = first - kFlowWindow + 1;
    // Uses the same salt as the yearly factor in rainfallMonth, so a station's wet years are also
    // its years of high flow.
    auto yearFactor = [&](int y) { return 0.7 + 0.6 * unit(c.key, 'Y', std::uint64_t(y)); };
    // Flood pulses of the days that still reach this month.
    double pulses[kFlowWindow + 31];
    // Each pulse depends only on its own day, so adjacent months recompute identical pulses and
    // the flow carries on across the month boundary without a jump.
    for (long long t = start; t < first + l1.daysInMonth; ++t) {
        const double monthPosition = std::fmod(double(t) / 30.436875, 12.0);
        const double w = seasonalWeight(monthPosition, c.wetMonth, c.seasonality);
        const double chance = std::clamp(0.04 + 0.2 * w / (1 + c.seasonality), 0.005, 0.4);
        const double u = unit(c.key, 'E', std::uint64_t(t));
        double pulse = 0;
        if (u < chance) {
            const double size = std::max(unit(c.key, 'P', std::uint64_t(t)), 1e-12);
            pulse =
                c.meanFlow * 0.35 * std::pow(-std::log(size), 1.3) * w * yearFactor(1970 + int(t / 365.2425));
        }
        pulses[t - start] = pulse;
    }
    // One factor between 0.96 and 1.04 for the whole month, so level 2 is shifted evenly rather
    // than made noisy.
    const double revision = 1 + 0.08 * (unit(c.key, 'v', std::uint64_t(monthIndex)) - 0.5);
    for (int d = 0; d < l1.daysInMonth; ++d) {
        const long long t = first + d;
        // Taking off half a year puts each yearly factor at mid-year. Between two midpoints the
        // factor is interpolated, so 1 January 2000 gets about the mean of 1999 and 2000 instead
        // of a step.
        const double years = double(t) / 365.2425 + 1970 - 0.5;
        const int y0 = int(std::floor(years));
        const double slow = yearFactor(y0) + (yearFactor(y0 + 1) - yearFactor(y0)) * (years - y0);
        const double monthPosition = std::fmod(double(t) / 30.436875, 12.0);
        // The slow part of the flow peaks a month and a half after the rain: at position wetMonth
        // + 0.5, against wetMonth - 1 in seasonalWeight.
        double flow = c.meanFlow * 0.5 * slow *
                      (1 + 0.8 * c.seasonality * std::cos(2 * kPi * (monthPosition - c.wetMonth - 0.5) / 12));
        double weight = 0.4;
        for (int j = 0; j < kFlowWindow; ++j) {
            flow += pulses[t - j - start] * weight;
            // A pulse counts 0.4 on its own day, 1.0 on the next and then decays: with a recession
            // of 0.9 the weights run 0.4, 1.0, 0.9, 0.81.
            weight = j == 0 ? 1.0 : weight * c.recession;
        }
        DemoDay& one = l1.days[std::size_t(d)];
        if (unit(c.key, 'm', std::uint64_t(t)) >= 0.02) {
            setText(one, flow, flowDecimals(flow));
            one.status = '1';
        }
        if (!l2) {
            continue;
        }
        DemoDay& two = l2->days[std::size_t(d)];
        const double consisted = flow * revision;
        // Level 2 drops about 1% of the days present in level 1 and fills about 70% of the missing
        // ones, which get status 2.
        if (one.present ? unit(c.key, 'n', std::uint64_t(t)) >= 0.01
                        : unit(c.key, 'f', std::uint64_t(t)) < 0.7) {
            setText(two, consisted, flowDecimals(consisted));
            two.status = one.present ? '1' : '2';
        }
    }
}

void DemoData::revise(const Climate& c, DemoSeriesKind kind, DemoSeriesRow& row) const {
    const long long first = dayNumber(row.year, row.month, 1);
    for (int d = 0; d < row.daysInMonth; ++d) {
        DemoDay& day = row.days[std::size_t(d)];
        if (!day.present) {
            continue;
        }
        // The draw depends on day and revision number but not on level, so both levels are hit on
        // the same days, and another revision number picks other days.
        const double u = unit(c.key, 'r', std::uint64_t(first + d), std::uint64_t(m_config.revision));
        if (u < 0.01) {
            day = DemoDay();
        } else if (u < 0.04) {
            // About 3% of the days change, and the added 0.5 makes even a zero differ: 10.0
            // becomes 11.5 and 0.0 becomes 0.5.
            const double value = day.value * 1.1 + 0.5;
            setText(day, value, kind == DemoSeriesKind::Rainfall ? 1 : flowDecimals(value));
        }
    }
}

// Returns up to two rows per month, months ascending, with the range clipped to the generated
// months. A code that isn't a number, or a range outside them, gives an empty list; an unlisted
// number still gives data.
std::vector<DemoSeriesRow> DemoData::seriesRows(const std::string& code, DemoSeriesKind kind,
                                                int firstMonthIndex, int lastMonthIndex) const {
    std::vector<DemoSeriesRow> rows;
    const auto number = stationNumber(code);
    if (!number) {
        return rows;
    }
    const int from = std::max(firstMonthIndex, m_firstMonth);
    const int to = std::min(lastMonthIndex, m_lastMonth);
    if (from > to) {
        return rows;
    }
    const auto listed = m_stationByNumber.find(*number);
    // Stations marked as having no day values still get their rows, only with withDays false. The
    // day array is filled regardless, so readers must check the flag first.
    const bool withDays = listed == m_stationByNumber.end() || !m_stations[listed->second].withoutDayValues;
    const Climate c = climate(*number);
    // The 28th exists in every month. It caps both insertion dates, so no row is stamped later
    // than the last month.
    const QDate lastDay(m_lastMonth / 12, m_lastMonth % 12 + 1, 28);
    rows.reserve(std::size_t(to - from + 1) * 2);
    for (int mi = from; mi <= to; ++mi) {
        const int year = mi / 12;
        const int month = mi % 12 + 1;
        const bool consisted = mi <= lastConsistedMonthIndex();
        DemoSeriesRow one;
        one.year = year;
        one.month = month;
        one.daysInMonth = daysInMonth(year, month);
        one.withDays = withDays;
        const std::uint64_t h = hash(c.key, 'I', std::uint64_t(mi));
        one.insertedAt =
            timestamp(std::min(QDate(year, month, 1).addMonths(1).addDays(qint64(h % 35)), lastDay), h);
        // Copied before the days are generated, so level 2 shares only the month's header fields.
        DemoSeriesRow two = one;
        two.level = 2;
        // Level 2 is dated from 1 March two years on plus up to 199 days: a row for May 2010 falls
        // in 2012 unless capped. Shifting h gives it another time of day.
        two.insertedAt =
            timestamp(std::min(QDate(year + 2, 3, 1).addDays(qint64((h >> 20) % 200)), lastDay), h >> 7);
        if (kind == DemoSeriesKind::Rainfall) {
            rainfallMonth(c, mi, one, consisted ? &two : nullptr);
        } else {
            flowMonth(c, mi, one, consisted ? &two : nullptr);
        }
        if (m_config.revision > 0) {
            revise(c, kind, one);
            if (consisted) {
                revise(c, kind, two);
            }
        }
        // The current month ends today.
        if (year == m_lastDay.year() && month == m_lastDay.month()) {
            // d counts from 0, so this starts on the day after m_lastDay: if that is the 10th,
            // index 10 is the 11th. It runs after revise(), and in a completed month it clears
            // nothing.
            for (int d = m_lastDay.day(); d < one.daysInMonth; ++d) {
                one.days[std::size_t(d)] = DemoDay{};
                two.days[std::size_t(d)] = DemoDay{};
            }
        }
        if (consisted && m_config.mixedLevels) {
            // Opens gaps in level 2 on about 5% of the days that level 1 has, so neither level is
            // sure to hold every day of the other.
            for (int d = 0; d < two.daysInMonth; ++d) {
                if (one.days[std::size_t(d)].present &&
                    unit(c.key, 'x', std::uint64_t(mi), std::uint64_t(d)) < 0.05) {
                    two.days[std::size_t(d)] = DemoDay{};
                }
            }
            // Two cases in six put level 2 before level 1, one drops level 1 altogether, and three
            // keep the usual order. The continue statements move to the next month and so skip the
            // pushes below.
            switch (hash(c.key, 'L', std::uint64_t(mi)) % 6) {
            case 0:
            case 1:
                rows.push_back(std::move(two));
                rows.push_back(std::move(one));
                continue;
            case 2:
                rows.push_back(std::move(two));
                continue;
            default:
                break;
            }
        }
        rows.push_back(std::move(one));
        if (consisted) {
            rows.push_back(std::move(two));
        }
    }
    return rows;
}

// Gives an empty map if either month can't be parsed. levels may be null; otherwise entries are
// added to it without clearing it first.
std::map<QDate, double> DemoData::expectedDailyValues(const std::string& code, DemoSeriesKind kind,
                                                      const QString& firstMonth, const QString& lastMonth,
                                                      DemoLevelRule rule,
                                                      std::map<QDate, int>* levels) const {
    std::map<QDate, double> values;
    const auto from = parseMonth(firstMonth.toStdString());
    const auto to = parseMonth(lastMonth.toStdString());
    if (!from || !to) {
        return values;
    }
    const std::vector<DemoSeriesRow> rows = seriesRows(code, kind, *from, *to);
    // Gathered in a pass of its own, because a month's level 2 row may come after its level 1 row.
    std::set<int> consistedMonths;
    for (const DemoSeriesRow& row : rows) {
        if (row.level == 2) {
            consistedMonths.insert(row.year * 12 + row.month - 1);
        }
    }
    const auto taken = [&](const DemoSeriesRow& row) {
        switch (rule) {
        case DemoLevelRule::ProgramDefault:
            // For flow both levels pass, so a day can be seen twice and the order of the rows
            // decides which value remains.
            return kind == DemoSeriesKind::Flow || row.level == 1;
        case DemoLevelRule::Raw:
            return row.level == 1;
        case DemoLevelRule::Consisted:
            return row.level == 2;
        case DemoLevelRule::Best:
            // Chosen per month, not per day: if a level 2 row exists, its gaps stay gaps even
            // where level 1 has a reading.
            return row.level == (consistedMonths.count(row.year * 12 + row.month - 1) ? 2 : 1);
        }
        return false;
    };
    for (const DemoSeriesRow& row : rows) {
        if (!taken(row) || !row.withDays) {
            continue;
        }
        for (int d = 0; d < row.daysInMonth; ++d) {
            const DemoDay& day = row.days[std::size_t(d)];
            if (day.present) {
                // A later row overwrites an earlier one, but only on days it has; elsewhere the
                // earlier value and its level remain.
                values[QDate(row.year, row.month, d + 1)] = day.value;
                if (levels) {
                    (*levels)[QDate(row.year, row.month, d + 1)] = row.level;
                }
            }
        }
    }
    return values;
}
