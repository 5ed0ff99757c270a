/*
 * Runs one list request inside the event loop and prints its entries, with the exit status passed
 * through QCoreApplication::exit(). The constructor settles which list to ask for and which fields
 * to print, start() hands that to the ListFetch, and answered() prints the records or the problem.
 * Stations can be filtered by name and written as text, CSV or GeoJSON; other lists are code and
 * text lines.
 */
#include "ListRequest.h"

#include "Output.h"
#include "model/Record.h"
#include "model/WebServiceInfo.h"
#include "model/WebServiceSet.h"
#include "net/Answer.h"
#include "services/WebServiceSetRegistry.h"
#include "stations/StationExport.h"
#include "stations/StationSearch.h"

#include <QCoreApplication>
#include <QTimer>

int ListRequest::run(const Options& options) {
    const WebServiceSetRegistry registry;
    // The request keeps a pointer to a list of this set, so registry and request both stay in this
    // frame until exec() returns.
    const WebServiceSet* set = registry.setOf(options.common.kind());
    ListRequest request(options, *set);
    // Started from the event loop, so that a request that ends at once can still end it.
    QTimer::singleShot(0, &request, &ListRequest::start);
    return QCoreApplication::exec();
}

ListRequest::ListRequest(const Options& options, const WebServiceSet& set)
    : m_name(options.name)
    , m_format(options.format)
    , m_fetch(options.common) {
    // No list kind means the station list. Its default parameters are laid down first, so that
    // those given override them one by one.
    if (!options.listKind) {
        WebServiceListInfo* stations = set.listInfo();
        m_info = stations;
        m_parameters = stations->defaultParameters();
        for (const auto& given : options.parameters)
            m_parameters[given.first] = given.second;
        // The field a series output takes the station's code from.
        WebServiceOutputInfo* output = set.outputs().begin()->second;
        findValue(output->stationParameters(), output->stationParameter(), m_codeField);
        m_textTemplate = "<Nome>";
        m_nameField = stations->nameField();
        m_latitudeField = stations->latitudeField();
        m_longitudeField = stations->longitudeField();
        m_what = QStringLiteral("the station list");
        return;
    }
    for (const auto& [id, list] : set.listInputs()) {
        const auto* filterList = dynamic_cast<const VezFilterList*>(list);
        if (filterList && filterList->kind() == *options.listKind)
            m_info = list;
    }
    m_parameters = options.parameters;
    // An entry's code is its first required field ("Codigo", or "CodigoIBGE" for places).
    m_codeField = vezFilterListValues(*options.listKind).requiredFields.front();
    m_textTemplate = static_cast<WebServiceListInputInfo*>(m_info)->displayTemplate();
    m_what = QStringLiteral("the list");
}

void ListRequest::start() {
    m_fetch.start(m_info, m_parameters, m_what,
                  [this](const RecordList& records, const QString& problem) { answered(records, problem); });
}

void ListRequest::answered(const RecordList& records, const QString& problem) {
    if (!problem.isEmpty()) {
        printError(problem);
        QCoreApplication::exit(1);
        return;
    }
    // Only the station branch of the constructor sets m_nameField, so a name field here marks a
    // station list.
    if (!m_nameField.empty()) {
        printStations(records);
        QCoreApplication::exit(0);
        return;
    }
    for (const Record& record : records) {
        // Declared inside the loop so that a record without the field cannot show the value of the
        // one before.
        std::string code;
        std::string text;
        findValue(record, m_codeField, code);
        expandRecordTemplate(m_textTemplate, record, text);
        printLine(stdout, printable(code) + QLatin1Char('\t') + printable(text));
    }
    QCoreApplication::exit(0);
}

void ListRequest::printStations(const RecordList& records) {
    const StationSearch search(m_name);
    // Points into records instead of copying, so the list is good only while records lives.
    std::vector<const Record*> stations;
    for (const Record& record : records) {
        if (search.isEmpty() || search.matches(stationSearchText(record, m_codeField, m_nameField)))
            stations.push_back(&record);
    }
    QByteArray out;
    if (m_format == StationFormat::Csv) {
        out = stationsCsv(stations);
    } else if (m_format == StationFormat::GeoJson) {
        out = stationsGeoJson(stations, m_latitudeField, m_longitudeField);
    } else {
        // Text goes out line by line and returns here; the other two formats build one block for
        // the write below.
        for (const Record* record : stations) {
            std::string code;
            std::string text;
            findValue(*record, m_codeField, code);
            expandRecordTemplate(m_textTemplate, *record, text);
            printLine(stdout, printable(code) + QLatin1Char('\t') + printable(text));
        }
        return;
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
}
