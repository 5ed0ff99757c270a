// The series outputs: daily rainfall ("Chuvas") and daily flow ("Vazoes").
#ifndef ORVALIS_VEZOUTPUTS_H
#define ORVALIS_VEZOUTPUTS_H

#include "model/WebServiceInfo.h"

#include <optional>
#include <string>
#include <string_view>

struct VezOutputValues {
    SeriesKind kind;
    const char* nameKey;
    const char* descriptionKey;
};

class VezSeriesOutput : public WebServiceOutputInfo {
public:
    VezSeriesOutput(int32_t id, const VezOutputValues& values);

    std::string host() const override;
    std::string pathTemplate() const override;
    std::string nameKey() const override { return m_values.nameKey; }
    RequestKind requestKind() const override { return RequestKind::HttpGet; }
    DateSeries* parseSeries(const RecordList& records) const override;
    std::unique_ptr<SeriesRowReader> seriesRowReader(LevelChoice choice) const override;
    std::string stationParameter() const override { return "iEstacao"; }
    std::string descriptionKey() const override { return m_values.descriptionKey; }
    std::optional<SeriesKind> seriesKind() const override { return m_values.kind; }

private:
    const VezOutputValues& m_values;
    const SeriesKindInfo& m_kind;
};

class WsVezOutputRainfall final : public VezSeriesOutput {
public:
    explicit WsVezOutputRainfall(int32_t id);
};

class WsVezFlowOutputFlow final : public VezSeriesOutput {
public:
    explicit WsVezFlowOutputFlow(int32_t id);
};

// A day field's value: a decimal number after leading white space ("." or "," as decimal point,
// optional sign and exponent). Anything else (empty, "nan", "inf", hexadecimal) is a missing day.
std::optional<double> readDayValue(std::string_view text);

#endif // ORVALIS_VEZOUTPUTS_H
