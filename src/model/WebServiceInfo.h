// Descriptions of the service calls: where a request goes, what it takes and what its answer must hold.
#ifndef ORVALIS_WEBSERVICEINFO_H
#define ORVALIS_WEBSERVICEINFO_H

#include "model/DataParser.h"
#include "model/DateSeries.h"
#include "model/DayValue.h"
#include "model/Record.h"
#include "model/SeriesKind.h"
#include "model/SeriesLevel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// How a description's request is sent; the service takes HTTP GET only.
enum class RequestKind : int32_t { HttpGet = 1 };

class WebServiceInfo {
public:
    explicit WebServiceInfo(int32_t id);
    virtual ~WebServiceInfo();
    WebServiceInfo(const WebServiceInfo&) = delete;
    WebServiceInfo& operator=(const WebServiceInfo&) = delete;

    virtual std::string host() const = 0;
    virtual std::string pathTemplate() const = 0;
    virtual std::string nameKey() const = 0;
    virtual RequestKind requestKind() const = 0;

    int32_t id() const { return m_id; }
    bool defaultParameter(const std::string& name, std::string& value) const;
    ParameterMap defaultParameters() const { return m_defaultParameters; }
    std::set<std::string> requestParameterNames() const { return m_requestParameters; }
    std::set<std::string> requiredFieldNames() const { return m_requiredFields; }
    bool acceptsParameter(const std::string& name) const { return m_requestParameters.count(name) > 0; }
    bool requiresField(const std::string& name) const { return m_requiredFields.count(name) > 0; }
    DataParser* parser() const { return m_parser.get(); }

protected:
    int32_t m_id;
    ParameterMap m_defaultParameters;
    std::set<std::string> m_requestParameters;
    std::set<std::string> m_requiredFields;
    std::unique_ptr<DataParser> m_parser;
};

// A filter list: the source of one combo box of a filter group.
class WebServiceListInputInfo : public WebServiceInfo {
public:
    using WebServiceInfo::WebServiceInfo;
    virtual std::string formNameKey() const = 0;
    virtual std::string displayTemplate() const = 0;
    // The text of the list's first entry, "all", when the list has one: it agrees with the list's
    // noun (in Portuguese, "todas" sub-basins but "todos" rivers).
    virtual std::string allEntryKey() const = 0;
};

// A station field the service may send beside the required ones: an optional column of the table.
struct StationDetail {
    enum class Kind { Text, Number, Latitude, Longitude, Altitude }; // altitude: metres above sea level
    std::string field;
    std::string captionKey; // translated under the set's context
    Kind kind = Kind::Text;
};

// The station list that the filters narrow down.
class WebServiceListInfo : public WebServiceInfo {
public:
    using WebServiceInfo::WebServiceInfo;
    std::map<std::string, std::string> columnCaptions() const { return m_columnCaptions; }
    const std::vector<StationDetail>& details() const { return m_details; }
    // The fields a station is found by when the user searches.
    const std::string& codeField() const { return m_codeField; }
    const std::string& nameField() const { return m_nameField; }
    // The fields holding a station's place and altitude, or empty texts when the list has none.
    std::string latitudeField() const;
    std::string longitudeField() const;
    std::string altitudeField() const;

protected:
    std::map<std::string, std::string> m_columnCaptions; // field name to caption key
    std::vector<StationDetail> m_details;
    std::string m_codeField;
    std::string m_nameField;
};

struct WebServiceInputField {
    std::string captionKey;
    std::string parameter;
    int32_t kind; // a DateResolution
};

// The days of a series read row by row: what parseSeries gives for the same rows as records, once
// those lacking a required field are dropped.
class SeriesRowReader : public RowReader {
public:
    // The days with a value, ascending, one per day (of a day given twice, the later row's value),
    // and when asked the level each value came from, one per day.
    virtual std::vector<DayValue> takeDays(std::vector<DayLevel>* levels = nullptr) = 0;
};

// A series output, requested per station and month range.
class WebServiceOutputInfo : public WebServiceInfo {
public:
    using WebServiceInfo::WebServiceInfo;

    // A new series owned by the caller, or null when the records hold no value.
    virtual DateSeries* parseSeries(const RecordList& records) const = 0;
    // Reads the series without a record per row, from the rows of the levels chosen; null when only
    // parseSeries knows how (it reads the set's default).
    virtual std::unique_ptr<SeriesRowReader> seriesRowReader(LevelChoice = LevelChoice::SetDefault) const {
        return nullptr;
    }
    virtual std::string stationParameter() const = 0;
    virtual std::string descriptionKey() const = 0;
    // What its series hold; none for an output of unknown kind (the view then tells from the values).
    virtual std::optional<SeriesKind> seriesKind() const { return std::nullopt; }

    const std::vector<WebServiceInputField>& inputFields() const { return m_inputFields; }
    const std::map<std::string, std::string>& stationParameters() const { return m_stationParameters; }

protected:
    std::vector<WebServiceInputField> m_inputFields;
    std::map<std::string, std::string> m_stationParameters; // parameter name to station record field
};

// Removes, in place and keeping the order, every record that lacks a required field.
void dropIncompleteRecords(const WebServiceInfo* description, RecordList& records);

#endif // ORVALIS_WEBSERVICEINFO_H
