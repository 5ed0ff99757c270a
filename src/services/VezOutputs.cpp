#include "services/VezOutputs.h"
#include "net/XmlParser.h"

#include "services/ServiceAddress.h"

#include <cctype>
#include <charconv>
#include <memory>

namespace {

const VezOutputValues rainfallOutput{"Chuvas", "Chuva", true, "OUTPUT_INFO_RAINFALL_NAME",
                                     "OUTPUT_INFO_RAINFALL_DESCRIPTION"};
const VezOutputValues flowOutput{"Vazoes", "Vazao", false, "OUTPUT_INFO_FLOW_NAME",
                                 "OUTPUT_INFO_FLOW_DESCRIPTION"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(const std::string& text, std::size_t position) {
    while (position < text.size() && isDigit(text[position]))
        ++position;
    return position;
}

// Year, month and day from "yyyy-MM-dd..."; false unless those places hold digits.
bool readRowDate(const std::string& text, QDate& date) {
    static const int digitPlaces[] = {0, 1, 2, 3, 5, 6, 8, 9};
    if (text.size() < 10)
        return false;
    for (int place : digitPlaces) {
        if (!isDigit(text[std::size_t(place)]))
            return false;
    }
    const auto number = [&text](int from, int length) {
        return std::stoi(text.substr(std::size_t(from), std::size_t(length)));
    };
    date = QDate(number(0, 4), number(5, 2), number(8, 2));
    return date.isValid();
}

} // namespace

std::optional<double> readDayValue(const std::string& text) {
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
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    std::string number = text.substr(start, end - start);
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
    std::string dayFields[31];
    for (int day = 1; day <= 31; ++day) {
        dayFields[day - 1] = m_values.dayFieldPrefix;
        dayFields[day - 1] += char('0' + day / 10);
        dayFields[day - 1] += char('0' + day % 10);
    }

    auto series = std::make_unique<DateSeries>(Day);
    std::string text;
    for (const Record& record : records) {
        if (m_values.levelOneOnly && !(findValue(record, "NivelConsistencia", text) && text == "1"))
            continue;
        QDate month;
        if (!findValue(record, "Data", text) || !readRowDate(text, month))
            continue;
        const int days = month.daysInMonth();
        for (int day = 1; day <= days; ++day) {
            if (!findValue(record, dayFields[day - 1], text))
                continue;
            // An empty or unreadable field is a day without a reading, not a zero.
            if (const std::optional<double> value = readDayValue(text))
                series->addValue(QDate(month.year(), month.month(), day), *value);
        }
    }
    return series->isEmpty() ? nullptr : series.release();
}

WsVezOutputRainfall::WsVezOutputRainfall(int32_t id)
    : VezSeriesOutput(id, rainfallOutput) {}

WsVezFlowOutputFlow::WsVezFlowOutputFlow(int32_t id)
    : VezSeriesOutput(id, flowOutput) {}
