#include "services/VezOutputs.h"
#include "net/XmlParser.h"

#include "services/ServiceAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <memory>

namespace {

const VezOutputValues rainfallOutput{"Chuvas", "Chuva", true, "OUTPUT_INFO_RAINFALL_NAME",
                                     "OUTPUT_INFO_RAINFALL_DESCRIPTION"};
const VezOutputValues flowOutput{"Vazoes", "Vazao", false, "OUTPUT_INFO_FLOW_NAME",
                                 "OUTPUT_INFO_FLOW_DESCRIPTION"};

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

// The days of one row, from its fields as `find` gives them (a pointer to the text, or null): none
// unless the row is of the level read and dated.
template <typename Find, typename Add>
void readRow(const VezOutputValues& values, const Find& find, const Add& add) {
    if (values.levelOneOnly) {
        const std::string_view* level = find(Level);
        if (!level || *level != "1")
            return;
    }
    QDate month;
    const std::string_view* date = find(Date);
    if (!date || !readRowDate(*date, month))
        return;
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
}

// Rows straight into days: only the fields readRow asks for are kept, the later of two of a name.
class VezSeriesRows final : public SeriesRowReader {
public:
    explicit VezSeriesRows(const VezOutputValues& values)
        : m_values(values)
        , m_prefix(values.dayFieldPrefix) {}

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
        readRow(m_values, find, [this](const QDate& date, double value) {
            const int32_t day = int32_t(date.toJulianDay());
            m_ordered = m_ordered && (m_days.empty() || m_days.back().day < day);
            m_days.push_back({day, value});
        });
    }
    void restart() override {
        m_days.clear();
        m_ordered = true;
    }
    std::vector<DayValue> takeDays() override {
        if (!m_ordered) {
            // As a series keeps one value per day: the later row's.
            std::stable_sort(m_days.begin(), m_days.end(),
                             [](const DayValue& a, const DayValue& b) { return a.day < b.day; });
            std::size_t kept = 0;
            for (std::size_t i = 0; i < m_days.size(); ++i) {
                if (kept > 0 && m_days[kept - 1].day == m_days[i].day)
                    m_days[kept - 1] = m_days[i];
                else
                    m_days[kept++] = m_days[i];
            }
            m_days.resize(kept);
        }
        m_ordered = true;
        return std::move(m_days);
    }

private:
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

    const VezOutputValues& m_values;
    const std::string_view m_prefix;
    std::vector<DayValue> m_days;
    bool m_ordered = true;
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
    , m_values(values) {
    m_parser = std::make_unique<XmlParser>(values.operation);
    m_requiredFields = {"Data"};
    if (values.levelOneOnly)
        m_requiredFields.insert("NivelConsistencia");
    m_inputFields = {{"INITIAL_DATE", "strDataInicial", Month}, {"FINAL_DATE", "strDataFinal", Month}};
    m_stationParameters = {{"iEstacao", "Codigo"}};
}

std::string VezSeriesOutput::host() const {
    return serviceBaseAddress();
}

std::string VezSeriesOutput::pathTemplate() const {
    return std::string("/nereoservices/vez.asmx/") + m_values.operation +
           "?iEstacao=<iEstacao>&strDataInicial=<strDataInicial>&strDataFinal=<strDataFinal>";
}

DateSeries* VezSeriesOutput::parseSeries(const RecordList& records) const {
    std::string names[34];
    for (int day = 1; day <= 31; ++day) {
        names[day] = m_values.dayFieldPrefix;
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
        readRow(m_values, find,
                [&series](const QDate& date, double value) { series->addValue(date, value); });
    }
    return series->isEmpty() ? nullptr : series.release();
}

std::unique_ptr<SeriesRowReader> VezSeriesOutput::seriesRowReader() const {
    return std::make_unique<VezSeriesRows>(m_values);
}

WsVezOutputRainfall::WsVezOutputRainfall(int32_t id)
    : VezSeriesOutput(id, rainfallOutput) {}

WsVezFlowOutputFlow::WsVezFlowOutputFlow(int32_t id)
    : VezSeriesOutput(id, flowOutput) {}
