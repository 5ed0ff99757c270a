#include "services/VezOutputs.h"
#include "net/XmlParser.h"

#include "model/YearMonth.h"
#include "services/ServiceAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <memory>

namespace {

const VezOutputValues rainfallOutput{SeriesKind::Rainfall, "OUTPUT_INFO_RAINFALL_NAME",
                                     "OUTPUT_INFO_RAINFALL_DESCRIPTION"};
const VezOutputValues flowOutput{SeriesKind::Flow, "OUTPUT_INFO_FLOW_NAME", "OUTPUT_INFO_FLOW_DESCRIPTION"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t position) {
    while (position < text.size() && isDigit(text[position]))
        ++position;
    return position;
}

// Year, month and day from "yyyy-MM-dd..."; false unless those places hold digits.
bool readRowDate(std::string_view text, QDate& date) {
    static const int digitPlaces[] = {0, 1, 2, 3, 5, 6, 8, 9};
    if (text.size() < 10)
        return false;
    for (int place : digitPlaces) {
        if (!isDigit(text[std::size_t(place)]))
            return false;
    }
    const auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i)
            value = value * 10 + (text[std::size_t(i)] - '0');
        return value;
    };
    date = QDate(number(0, 4), number(5, 2), number(8, 2));
    return date.isValid();
}

// A day's value is mostly a few digits with one decimal ("12.5"). Up to 15 digits and no exponent,
// the digits as an integer and the power of ten are exact doubles, and their quotient is rounded
// once, to the double from_chars gives: no copy of the text, no general parser. Empty otherwise.
// `text` is [sign] digits [point or comma digits], with at least one digit.
std::optional<double> readShortDecimal(std::string_view text) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.' || c == ',') {
            afterPoint = true;
        } else if (isDigit(c)) {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + std::uint64_t(c - '0');
            fraction += afterPoint ? 1 : 0;
        }
    }
    const double value = double(digits) / powersOfTen[fraction];
    return text.front() == '-' ? -value : value;
}

// The fields a row is read for: the day fields 1 to 31, the date and the consistency level.
constexpr int Date = 32;
constexpr int Level = 33;

// Whether a row of that level is read for the choice.
bool readsLevel(const SeriesKindInfo& kind, LevelChoice choice, DayLevel level) {
    switch (choice) {
    case LevelChoice::SetDefault:
        return !kind.defaultLevelOneOnly || level == 1;
    case LevelChoice::Raw:
        return level == 1;
    case LevelChoice::Consisted:
        return level == 2;
    case LevelChoice::Best:
        return level != 0;
    }
    return false;
}

// The days of one row, from its fields as `find` gives them (a pointer to the text, or null): none
// unless the row is of a level read and dated. True, with the row's level and month, when it is.
template <typename Find, typename Add>
bool readRow(const SeriesKindInfo& kind, LevelChoice choice, const Find& find, DayLevel& level, QDate& month,
             const Add& add) {
    const std::string_view* levelText = find(Level);
    level = levelText ? rowLevel(*levelText) : 0;
    if (!readsLevel(kind, choice, level))
        return false;
    const std::string_view* date = find(Date);
    if (!date || !readRowDate(*date, month))
        return false;
    const int days = month.daysInMonth();
    // Days counted from the month's first: QDate(year, month, day) would redo the calendar per day.
    const qint64 first = month.toJulianDay() - (month.day() - 1);
    for (int day = 1; day <= days; ++day) {
        const std::string_view* text = find(day);
        // An empty or unreadable field is a day without a reading, not a zero.
        if (!text)
            continue;
        if (const std::optional<double> value = readDayValue(*text))
            add(QDate::fromJulianDay(first + day - 1), *value);
    }
    return true;
}

// Rows straight into days: only the fields readRow asks for are kept, the later of two of a name.
class VezSeriesRows final : public SeriesRowReader {
public:
    VezSeriesRows(const SeriesKindInfo& kind, LevelChoice choice)
        : m_kind(kind)
        , m_prefix(kind.dayFieldPrefix)
        , m_choice(choice) {}

    void row(const std::vector<FieldText>& fields) override {
        std::string_view texts[34];
        unsigned long long present = 0;
        for (const FieldText& field : fields) {
            const int slot = slotOf(field.name);
            if (slot >= 0) {
                texts[slot] = field.text;
                present |= 1ull << slot;
            }
        }
        const auto find = [&](int slot) { return present & (1ull << slot) ? &texts[slot] : nullptr; };
        DayLevel level = 0;
        QDate month;
        const bool read =
            readRow(m_kind, m_choice, find, level, month, [this](const QDate& date, double value) {
                const int32_t day = int32_t(date.toJulianDay());
                m_ordered = m_ordered && (m_days.empty() || m_days.back().day < day);
                m_days.push_back({day, value});
            });
        m_levels.resize(m_days.size(), level);
        // A consisted month is taken whole from its level 2 rows, also when they hold no day.
        if (read && m_choice == LevelChoice::Best) {
            if (level == 2)
                m_consistedMonths.push_back(YearMonth::of(month).index());
            m_levelsRead |= 1u << level;
        }
    }
    void restart() override {
        m_days.clear();
        m_levels.clear();
        m_consistedMonths.clear();
        m_ordered = true;
        m_levelsRead = 0;
    }
    std::vector<DayValue> takeDays(std::vector<DayLevel>* levels) override {
        if (m_levelsRead == 6)
            keepOneLevelPerMonth();
        if (!m_ordered)
            sortKeepingLater();
        m_ordered = true;
        m_levelsRead = 0;
        m_consistedMonths.clear();
        if (levels)
            *levels = std::move(m_levels);
        m_levels.clear();
        return std::move(m_days);
    }

private:
    // Of a month with a level 2 row, the level 2 days only; of another, its level 1 days.
    void keepOneLevelPerMonth() {
        std::sort(m_consistedMonths.begin(), m_consistedMonths.end());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_days.size(); ++i) {
            const bool consisted = std::binary_search(m_consistedMonths.begin(), m_consistedMonths.end(),
                                                      YearMonth::of(m_days[i].date()).index());
            if (m_levels[i] != (consisted ? 2 : 1))
                continue;
            m_days[kept] = m_days[i];
            m_levels[kept++] = m_levels[i];
        }
        m_days.resize(kept);
        m_levels.resize(kept);
    }

    // As a series keeps one value per day: the later row's.
    void sortKeepingLater() {
        std::vector<std::size_t> order(m_days.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return m_days[a].day < m_days[b].day; });
        std::vector<DayValue> days;
        std::vector<DayLevel> levels;
        days.reserve(order.size());
        levels.reserve(order.size());
        for (const std::size_t i : order) {
            if (!days.empty() && days.back().day == m_days[i].day) {
                days.back() = m_days[i];
                levels.back() = m_levels[i];
            } else {
                days.push_back(m_days[i]);
                levels.push_back(m_levels[i]);
            }
        }
        m_days = std::move(days);
        m_levels = std::move(levels);
    }

    int slotOf(std::string_view name) const {
        if (name.size() == m_prefix.size() + 2 && name.compare(0, m_prefix.size(), m_prefix) == 0) {
            const char tens = name[m_prefix.size()];
            const char ones = name[m_prefix.size() + 1];
            if (!isDigit(tens) || !isDigit(ones))
                return -1;
            const int day = (tens - '0') * 10 + (ones - '0');
            return day >= 1 && day <= 31 ? day : -1;
        }
        if (name == "Data")
            return Date;
        if (name == "NivelConsistencia")
            return Level;
        return -1;
    }

    const SeriesKindInfo& m_kind;
    const std::string_view m_prefix;
    const LevelChoice m_choice;
    std::vector<DayValue> m_days;
    std::vector<DayLevel> m_levels;     // of each of m_days
    std::vector<int> m_consistedMonths; // months with a level 2 row (best only)
    bool m_ordered = true;
    unsigned m_levelsRead = 0; // best: bit 1 when a level 1 row was read, bit 2 for level 2
};

} // namespace

std::optional<double> readDayValue(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t position = start;
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        ++position;
    const std::size_t integerEnd = skipDigits(text, position);
    std::size_t end = integerEnd;
    bool anyDigit = integerEnd > position;
    if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return std::nullopt;
    const std::size_t mantissaEnd = end;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    if (end == mantissaEnd) {
        if (const std::optional<double> value = readShortDecimal(text.substr(start, end - start)))
            return value;
    }
    std::string number(text.substr(start, end - start));
    for (char& c : number) {
        if (c == ',')
            c = '.';
    }
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

VezSeriesOutput::VezSeriesOutput(int32_t id, const VezOutputValues& values)
    : WebServiceOutputInfo(id)
    , m_values(values)
    , m_kind(seriesKindInfo(values.kind)) {
    m_parser = std::make_unique<XmlParser>(m_kind.operation);
    m_requiredFields = {"Data"};
    if (m_kind.defaultLevelOneOnly)
        m_requiredFields.insert("NivelConsistencia");
    m_inputFields = {{"INITIAL_DATE", "strDataInicial", Month}, {"FINAL_DATE", "strDataFinal", Month}};
    m_stationParameters = {{"iEstacao", "Codigo"}};
}

std::string VezSeriesOutput::host() const {
    return serviceBaseAddress();
}

std::string VezSeriesOutput::pathTemplate() const {
    return std::string("/nereoservices/vez.asmx/") + m_kind.operation +
           "?iEstacao=<iEstacao>&strDataInicial=<strDataInicial>&strDataFinal=<strDataFinal>";
}

DateSeries* VezSeriesOutput::parseSeries(const RecordList& records) const {
    std::string names[34];
    for (int day = 1; day <= 31; ++day) {
        names[day] = m_kind.dayFieldPrefix;
        names[day] += char('0' + day / 10);
        names[day] += char('0' + day % 10);
    }
    names[Date] = "Data";
    names[Level] = "NivelConsistencia";

    auto series = std::make_unique<DateSeries>(Day);
    std::string_view text;
    for (const Record& record : records) {
        const auto find = [&](int slot) -> const std::string_view* {
            const auto found = record.find(names[slot]);
            if (found == record.end())
                return nullptr;
            text = found->second;
            return &text;
        };
        DayLevel level = 0;
        QDate month;
        readRow(m_kind, LevelChoice::SetDefault, find, level, month,
                [&series](const QDate& date, double value) { series->addValue(date, value); });
    }
    return series->isEmpty() ? nullptr : series.release();
}

std::unique_ptr<SeriesRowReader> VezSeriesOutput::seriesRowReader(LevelChoice choice) const {
    return std::make_unique<VezSeriesRows>(m_kind, choice);
}

WsVezOutputRainfall::WsVezOutputRainfall(int32_t id)
    : VezSeriesOutput(id, rainfallOutput) {}

WsVezFlowOutputFlow::WsVezFlowOutputFlow(int32_t id)
    : VezSeriesOutput(id, flowOutput) {}
