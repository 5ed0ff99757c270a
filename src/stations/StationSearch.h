// Finding stations the way a user types: by code or name, regardless of case and accents.
#ifndef ORVALIS_STATIONSEARCH_H
#define ORVALIS_STATIONSEARCH_H

#include "model/Record.h"

#include <QString>

// The text as the search compares it: accents dropped, case folded, spaces simplified.
QString searchForm(const QString& text);

// What a station is found by: its code and its name in search form, kept apart so that a search
// never matches across the two.
QString stationSearchText(const Record& station, const std::string& codeField, const std::string& nameField);

class StationSearch {
public:
    explicit StationSearch(const QString& typed)
        : m_needle(searchForm(typed)) {}

    // Nothing typed: every station matches.
    bool isEmpty() const { return m_needle.isEmpty(); }
    // searchText as made by stationSearchText.
    bool matches(const QString& searchText) const { return searchText.contains(m_needle); }

private:
    QString m_needle;
};

// The station's latitude and longitude in degrees; false when either is missing, not a number or
// out of range (never a place at 0,0 for a station without one).
bool stationPlace(const Record& station, const std::string& latitudeField, const std::string& longitudeField,
                  double& latitude, double& longitude);
// The station's altitude in metres; false when it is missing, not a number or beyond any place on
// land (below the Dead Sea's shore, above Everest).
bool stationAltitude(const Record& station, const std::string& altitudeField, double& metres);

#endif // ORVALIS_STATIONSEARCH_H
