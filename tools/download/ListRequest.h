// "lists" and "stations": one request, one line per entry on stdout.
#ifndef ORVALIS_DOWNLOAD_LISTREQUEST_H
#define ORVALIS_DOWNLOAD_LISTREQUEST_H

#include "Command.h"
#include "ListFetch.h"
#include "services/VezFilterLists.h"

#include <QObject>

#include <optional>

class WebServiceSet;

enum class StationFormat { Text, Csv, GeoJson };

class ListRequest : public QObject {
public:
    struct Options {
        CommonOptions common;
        std::optional<VezFilterListKind> listKind; // none for the station list
        ParameterMap parameters;                   // request parameter name to value, from the filters
        QString name;                              // stations: the search text
        StationFormat format = StationFormat::Text;
    };

    // Runs the request in the event loop; the exit status.
    static int run(const Options& options);

    ListRequest(const Options& options, const WebServiceSet& set);

    // Sends the request and, once answered, prints the entries and ends the event loop with the exit
    // status: 0 when the list was printed, 1 when it could not be had.
    void start();

private:
    void answered(const RecordList& records, const QString& problem);
    // The stations that the search keeps, in the chosen format.
    void printStations(const RecordList& records);

    WebServiceInfo* m_info = nullptr;
    ParameterMap m_parameters;
    std::string m_codeField;
    std::string m_textTemplate; // a display template over the entry's fields
    QString m_what;             // for messages
    QString m_name;             // stations: the search text
    StationFormat m_format;
    std::string m_nameField; // set for the station list only
    std::string m_latitudeField;
    std::string m_longitudeField;
    ListFetch m_fetch;
};

#endif // ORVALIS_DOWNLOAD_LISTREQUEST_H
