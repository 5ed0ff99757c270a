// Finding stations by code or name, their place, and the station list as CSV and GeoJSON.
#include "model/Record.h"
#include "stations/StationExport.h"
#include "stations/StationSearch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Checks free functions and a small search class on hand-made records, with no state kept between
// tests. The searched text is built from a station's code and name. The exports take pointers to
// records, so each test holds its fixture in a local variable for as long as they are used.
class TestStations : public QObject {
    Q_OBJECT

private slots:
    void searchIgnoresCaseAndAccents_data();
    void searchIgnoresCaseAndAccents();
    void placeNeedsTwoValidNumbers_data();
    void placeNeedsTwoValidNumbers();
    void csvHasEveryFieldAndQuotes();
    void geoJsonHasPointsOrNull();
    void emptyListsAreStillDocuments();

private:
    // A station without coordinates, one with a name that needs quoting, one out of range.
    RecordList fixture() const;
};

// Each row gives what the user typed, one station's code and name, and whether that station should
// be found.
void TestStations::searchIgnoresCaseAndAccents_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain letters find the accented name") << "sao"
                                                          << "01" << QString::fromUtf8("São Paulo") << true;
    QTest::newRow("cedilla") << "goncalves"
                             << "02" << QString::fromUtf8("Gonçalves Dias") << true;
    // Accents are dropped on the typed side as well, so "SÃO" finds "SAO JOAO".
    QTest::newRow("accents typed, none in the name") << QString::fromUtf8("SÃO") << "03"
                                                     << "SAO JOAO" << true;
    QTest::newRow("upper case name") << "poco da"
                                     << "04" << QString::fromUtf8("POÇO DA PEDRA") << true;
    QTest::newRow("code prefix") << "0234"
                                 << "02345001"
                                 << "X" << true;
    // "4500" is the fourth to seventh digit of 02345001: a match may begin anywhere in the code.
    QTest::newRow("code middle") << "4500"
                                 << "02345001"
                                 << "X" << true;
    // Outer spaces go and inner runs shrink to one, which turns the typed text into "bom jesus".
    QTest::newRow("spaces around and doubled") << "  bom   jesus "
                                               << "05"
                                               << "BOM JESUS" << true;
    // The typed words are looked for as one phrase in their order, not one by one.
    QTest::newRow("other word") << "paulo sao"
                                << "01" << QString::fromUtf8("São Paulo") << false;
    // Gluing "01" and "São Paulo" together would contain "1sao", so the search text has to keep
    // code and name apart.
    QTest::newRow("not across code and name") << "1sao"
                                              << "01" << QString::fromUtf8("São Paulo") << false;
    QTest::newRow("nothing typed finds all") << ""
                                             << "01"
                                             << "A" << true;
}

void TestStations::searchIgnoresCaseAndAccents() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, found);
    // Records hold UTF-8 text, which is what toStdString() produces from the accented names.
    const Record station{{"Codigo", code.toStdString()}, {"Nome", name.toStdString()}};
    const StationSearch search(typed);
    // An empty search is settled by isEmpty() before matches() is called, so "finds all" is a rule
    // for the caller to apply in the same way.
    QCOMPARE(search.isEmpty() || search.matches(stationSearchText(station, "Codigo", "Nome")), found);
}

void TestStations::placeNeedsTwoValidNumbers_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<bool>("valid");
    QTest::newRow("both") << "-23.55"
                          << "-46.63" << true;
    QTest::newRow("with spaces") << " -23.55 "
                                 << "-46.63" << true;
    // The limits themselves are valid: -90 to 90 for latitude, -180 to 180 for longitude.
    QTest::newRow("edges") << "-90"
                           << "180" << true;
    QTest::newRow("empty latitude") << ""
                                    << "-46.63" << false;
    QTest::newRow("not a number") << "abc"
                                  << "-46.63" << false;
    // Qt's number conversion accepts "nan" and "inf", so converting without an error is not
    // enough. A nan also slips through a test such as "below -90 or above 90", because both
    // comparisons are false.
    QTest::newRow("nan") << "nan"
                         << "-46.63" << false;
    QTest::newRow("infinite") << "inf"
                              << "-46.63" << false;
    QTest::newRow("latitude out of range") << "91"
                                           << "0" << false;
    QTest::newRow("longitude out of range") << "0"
                                            << "-180.5" << false;
    // The decimal sign is a point whatever the user's locale, so "-23,55" is not a number here.
    QTest::newRow("decimal comma") << "-23,55"
                                   << "-46.63" << false;
}

void TestStations::placeNeedsTwoValidNumbers() {
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(bool, valid);
    const Record station{{"Latitude", latitude.toStdString()}, {"Longitude", longitude.toStdString()}};
    double lat = 1;
    double lon = 1;
    QCOMPARE(stationPlace(station, "Latitude", "Longitude", lat, lon), valid);
    // A field that is absent altogether is refused like an empty one, even beside a good
    // longitude.
    QVERIFY(!stationPlace(Record{{"Longitude", "1"}}, "Latitude", "Longitude", lat, lon));
}

// The records have different fields on purpose: RioNome is in the second alone, which in turn
// lacks both coordinates. The latitude 95 is a proper number but lies past 90.
RecordList TestStations::fixture() const {
    return {
        {{"Codigo", "02345001"}, {"Nome", "BOM JESUS"}, {"Latitude", "-23.5"}, {"Longitude", "-46.25"}},
        {{"Codigo", "02345002"}, {"Nome", "PONTE \"VELHA\", SÍTIO\nNOVO"}, {"RioNome", "Rio Tietê"}},
        {{"Codigo", "02345003"}, {"Nome", "LONGE"}, {"Latitude", "95"}, {"Longitude", "-46"}},
    };
}

void TestStations::csvHasEveryFieldAndQuotes() {
    const RecordList stations = fixture();
    // The header is the union of the fields of all three records, sorted by name. A field that a
    // station lacks becomes an empty cell, hence the three commas after 02345002. Its name holds
    // quotes, a comma and a line break, so it is quoted as a whole with the inner quotes doubled.
    // The latitude 95 is written as it stands.
    const QByteArray csv = stationsCsv({&stations[0], &stations[1], &stations[2]});
    QCOMPARE(csv, QByteArray("Codigo,Latitude,Longitude,Nome,RioNome\n"
                             "02345001,-23.5,-46.25,BOM JESUS,\n"
                             "02345002,,,\"PONTE \"\"VELHA\"\", SÍTIO\nNOVO\",Rio Tietê\n"
                             "02345003,95,-46,LONGE,\n"));
}

void TestStations::geoJsonHasPointsOrNull() {
    const RecordList stations = fixture();
    QJsonParseError error;
    // The answer is parsed back instead of compared as text, which leaves member order and spacing
    // free.
    const QJsonDocument document = QJsonDocument::fromJson(
        stationsGeoJson({&stations[0], &stations[1], &stations[2]}, "Latitude", "Longitude"), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject collection = document.object();
    QCOMPARE(collection.value(QStringLiteral("type")).toString(), QStringLiteral("FeatureCollection"));
    const QJsonArray features = collection.value(QStringLiteral("features")).toArray();
    QCOMPARE(features.size(), 3);
    const QJsonObject first = features[0].toObject();
    QCOMPARE(first.value(QStringLiteral("type")).toString(), QStringLiteral("Feature"));
    QCOMPARE(first.value(QStringLiteral("geometry")).toObject().value(QStringLiteral("type")).toString(),
             QStringLiteral("Point"));
    const QJsonArray point =
        first.value(QStringLiteral("geometry")).toObject().value(QStringLiteral("coordinates")).toArray();
    QCOMPARE(point.size(), 2);
    // Coordinates must be JSON numbers, while the same values under properties stay strings.
    QVERIFY(point[0].isDouble() && point[1].isDouble());
    QCOMPARE(point[0].toDouble(), -46.25); // longitude first
    QCOMPARE(point[1].toDouble(), -23.5);
    // Every field a string, the coordinates too.
    QCOMPARE(
        first.value(QStringLiteral("properties")).toObject().value(QStringLiteral("Latitude")).toString(),
        QStringLiteral("-23.5"));
    const QJsonObject second = features[1].toObject();
    // For a member that is missing, value() gives undefined and isNull() is false, so this asks
    // for a geometry written out as null.
    QVERIFY(second.value(QStringLiteral("geometry")).isNull());
    // The quotes and the line break come back through JSON escaping, without the doubling that CSV
    // uses.
    QCOMPARE(second.value(QStringLiteral("properties")).toObject().value(QStringLiteral("Nome")).toString(),
             QString::fromUtf8("PONTE \"VELHA\", SÍTIO\nNOVO"));
    QVERIFY(
        features[2].toObject().value(QStringLiteral("geometry")).isNull()); // out of range counts as missing
}

void TestStations::emptyListsAreStillDocuments() {
    // With no stations there are no fields either: what remains is an empty header and its line
    // end.
    QCOMPARE(stationsCsv({}), QByteArray("\n"));
    // If the text failed to parse, the object would be empty and the next comparison would fail.
    const QJsonObject collection =
        QJsonDocument::fromJson(stationsGeoJson({}, "Latitude", "Longitude")).object();
    QCOMPARE(collection.value(QStringLiteral("type")).toString(), QStringLiteral("FeatureCollection"));
    // True for an array of no elements, false if the member were missing.
    QVERIFY(collection.value(QStringLiteral("features")).isArray());
}

QTEST_GUILESS_MAIN(TestStations)
#include "tst_stations.moc"
