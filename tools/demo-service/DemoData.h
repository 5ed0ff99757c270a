// The stand-in service's world: basins, rivers, states, cities, operators and stations, and the
// monthly series rows it serves. Everything follows from the seed, so equal options give equal bytes.
//
// Fixture stations, present in every catalogue besides the generated ones (all on the last river of
// the last basin, in Porto Alegre, operated by the last entity):
//   99999901  rainfall, its series has rows (Data, NivelConsistencia) but no day fields
//   99999902  flow, the same for flow
//   99999903  rainfall with ordinary data; its name holds characters that XML has to escape
//
// Series codes: any code made of digits (up to 18) has a series, listed or not, of both kinds; codes
// are read as integers, so "01548000" and "1548000" name the same station. Other codes are refused.
#ifndef ORVALIS_DEMODATA_H
#define ORVALIS_DEMODATA_H

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DemoBasin {
    int code;
    std::string name;
    std::vector<int> stateIbge; // states the basin drains
    double annualRainMm;
    int wetMonth;       // month of the rainy season's peak
    double seasonality; // 0: rain all year round, 1: a strong dry season
};

struct DemoSubBasin {
    int code;
    int basinCode;
    std::string name;
};

struct DemoRiver {
    int code;
    int subBasinCode;
    int basinCode;
    std::string name;
    std::string jurisdiction; // "Federal" or "Estadual"
};

struct DemoState {
    int code; // the service's own numbering, not the IBGE code
    int ibge;
    std::string sigla;
    std::string name;
    std::string region;
    double latitude;
    double longitude;
};

struct DemoCity {
    int code; // the service's own numbering
    int ibge;
    int stateIbge;
    std::string name;
};

struct DemoEntity {
    int code;
    std::string sigla;
    std::string name;
};

enum class DemoStationType { Flow = 1, Rainfall = 2 };

struct DemoStation {
    std::string code; // 8 digits
    std::string name;
    DemoStationType type;
    int basinCode;
    int subBasinCode;
    int riverCode;
    int stateIbge;
    int cityIbge;
    int entityCode;
    double latitude;
    double longitude;
    int altitude;
    int drainageAreaKm2; // flow stations only, else 0
    bool withoutDayValues = false;
};

enum class DemoSeriesKind { Rainfall, Flow };

struct DemoDay {
    bool present = false;
    char status = '0'; // 0 no reading, 1 real, 2 estimated, 3 doubtful
    double value = 0;  // exactly the number the text says
    char text[16] = {};
};

// One row of a series answer: one month at one consistency level.
struct DemoSeriesRow {
    int year = 0;
    int month = 0;
    int level = 1;
    int daysInMonth = 0;
    bool withDays = true; // false for the fixtures without day values
    std::array<DemoDay, 31> days;
    std::string insertedAt; // "yyyy-MM-dd HH:mm:ss"
};

struct DemoDataConfig {
    std::uint64_t seed = 1;
    int stations = 500;
    int years = 30;
    // Last month of the history as year * 12 + month - 1; 0 means the current month.
    int lastMonthIndex = 0;
    // Days without a reading as empty elements instead of no element at all.
    bool emptyDayElements = false;
    // No day after this one has a value, as no real service can have one; invalid means today.
    QDate today;
    // Edition of the data, as a service revises what it published: from 1 on, some 3% of the days
    // with a value are served with another value and 1% not at all, picked by a hash of station,
    // day and edition. 0 serves the original.
    int revision = 0;
    // Consisted months served as a service may send them: some with the level 2 row before the
    // level 1 row, some with the level 2 row only, and consisted rows lacking a few days the raw
    // row has (removed by the operator), picked by a hash of station and month or day.
    bool mixedLevels = false;
};

// Which rows a reader takes a series from (the program's level choices).
enum class DemoLevelRule { ProgramDefault, Raw, Consisted, Best };

// The filter of the station list; 0 means no filter.
struct DemoStationFilter {
    long long basin = 0;
    long long subBasin = 0;
    long long entity = 0;
    long long river = 0;
    long long state = 0;
    long long city = 0;
    long long type = 0;
};

constexpr const char* kDemoFixtureRainfallWithoutValues = "99999901";
constexpr const char* kDemoFixtureFlowWithoutValues = "99999902";
constexpr const char* kDemoFixtureEscapedName = "99999903";

class DemoData {
public:
    explicit DemoData(const DemoDataConfig& config = {});

    const DemoDataConfig& config() const { return m_config; }
    const std::vector<DemoBasin>& basins() const { return m_basins; }
    const std::vector<DemoSubBasin>& subBasins() const { return m_subBasins; }
    const std::vector<DemoRiver>& rivers() const { return m_rivers; }
    const std::vector<DemoState>& states() const { return m_states; }
    const std::vector<DemoCity>& cities() const { return m_cities; }
    const std::vector<DemoEntity>& entities() const { return m_entities; }
    // Ordered by code, fixtures included.
    const std::vector<DemoStation>& stations() const { return m_stations; }

    const DemoStation* station(const std::string& code) const;
    const DemoState* stateByIbge(int ibge) const;
    const DemoCity* cityByIbge(int ibge) const;
    const DemoRiver* river(int code) const;
    const DemoEntity* entity(int code) const;
    std::vector<const DemoStation*> filterStations(const DemoStationFilter& filter) const;

    // History window, as month indexes (year * 12 + month - 1).
    int firstMonthIndex() const { return m_firstMonth; }
    int lastMonthIndex() const { return m_lastMonth; }
    // Months older than this have level 2 rows too.
    int lastConsistedMonthIndex() const { return m_lastMonth - 24; }

    // The rows served for that station and months (clipped to the history), in answer order:
    // months ascending, and within a month level 1 before level 2.
    std::vector<DemoSeriesRow> seriesRows(const std::string& code, DemoSeriesKind kind, int firstMonthIndex,
                                          int lastMonthIndex) const;

    // What a reader following the program's rules takes from that answer: by default rainfall from
    // level 1 rows only, flow from every row in answer order with later rows replacing earlier ones;
    // raw from level 1 rows, consisted from level 2 rows, best per month from the level 2 row when
    // there is one. Days without a reading are absent, also when written as empty elements
    // (emptyDayElements). Months as "MM/yyyy", as the service takes them; an unreadable month gives
    // an empty map. `levels`, when given, gets the level each day's value came from.
    std::map<QDate, double> expectedDailyValues(const std::string& code, DemoSeriesKind kind,
                                                const QString& firstMonth, const QString& lastMonth,
                                                DemoLevelRule rule = DemoLevelRule::ProgramDefault,
                                                std::map<QDate, int>* levels = nullptr) const;

    // The station number of a series code, if the service accepts the code.
    static std::optional<std::uint64_t> stationNumber(const std::string& code);
    // "MM/yyyy" (also "M/yyyy") as a month index.
    static std::optional<int> parseMonth(const std::string& text);
    static int daysInMonth(int year, int month);

private:
    struct Climate {
        double annualRainMm;
        int wetMonth;
        double seasonality;
        double meanFlow;
        double recession;
        std::uint64_t key;
    };

    void buildCatalogue();
    void buildStations();
    Climate climate(std::uint64_t number) const;
    void rainfallMonth(const Climate& climate, int monthIndex, DemoSeriesRow& level1,
                       DemoSeriesRow* level2) const;
    void flowMonth(const Climate& climate, int monthIndex, DemoSeriesRow& level1,
                   DemoSeriesRow* level2) const;
    void revise(const Climate& climate, DemoSeriesKind kind, DemoSeriesRow& row) const;
    std::uint64_t hash(std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0, std::uint64_t d = 0) const;
    double unit(std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0, std::uint64_t d = 0) const;

    DemoDataConfig m_config;
    int m_firstMonth = 0;
    int m_lastMonth = 0;
    QDate m_lastDay; // the last day that can have a value
    std::vector<DemoBasin> m_basins;
    std::vector<DemoSubBasin> m_subBasins;
    std::vector<DemoRiver> m_rivers;
    std::vector<DemoState> m_states;
    std::vector<DemoCity> m_cities;
    std::vector<DemoEntity> m_entities;
    std::vector<DemoStation> m_stations;
    std::map<std::string, std::size_t> m_stationIndex;
    std::map<std::uint64_t, std::size_t> m_stationByNumber;
};

#endif // ORVALIS_DEMODATA_H
