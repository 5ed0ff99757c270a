// The quality rules, the stations' places, double-mass curves and Pettitt's test, each against
// cases worked out by hand from their definitions.
#include "model/CsvField.h"
#include "quality/DoubleMass.h"
#include "quality/QualityRules.h"
#include "quality/StationPlaces.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const int32_t firstDay = int32_t(QDate(2001, 1, 1).toJulianDay());

// "5 5 - 2" as days from 2001-01-01: a value a day, "-" for a missing day, "1..100" for the values
// 1 to 100 on as many days.
std::vector<DayValue> series(const QString& text) {
    std::vector<DayValue> values;
    int32_t day = firstDay;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("-")) {
            ++day;
        } else if (token.contains(QLatin1String(".."))) {
            const QStringList ends = token.split(QLatin1String(".."));
            for (int value = ends[0].toInt(); value <= ends[1].toInt(); ++value)
                values.push_back({day++, double(value)});
        } else {
            values.push_back({day++, token.toDouble()});
        }
    }
    return values;
}

// "0 flat,1 flat": each flag as its day (from 2001-01-01) and rule.
QString flagList(const std::vector<DayFlag>& flags) {
    QStringList items;
    for (const DayFlag& flag : flags)
        items << QStringLiteral("%1 %2")
                     .arg(flag.day - firstDay)
                     .arg(QLatin1String(qualityRuleName(flag.rule)));
    return items.join(QLatin1Char(','));
}

// A place `km` east of (0, 0) along the equator.
GeoPlace eastOfOrigin(double km) {
    return {0, km / (6371.0 * M_PI / 180)};
}

} // namespace

class TestQuality : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void isolated_data();
    void isolated();
    void csvRows();
    void places_data();
    void places();
    void references();
    void pettitt();
    void doubleMass_data();
    void doubleMass();
};

void TestQuality::rules_data() {
    QTest::addColumn<bool>("flow");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("detail"); // of the first flag, when given
    const auto row = [](bool flow, const char* name, const char* rules, const char* values, const char* flags,
                        const char* detail) {
        QTest::newRow(name) << flow << QString::fromLatin1(rules) << QString::fromLatin1(values)
                            << QString::fromLatin1(flags) << QString::fromLatin1(detail);
    };
    const auto rain = [&](const char* name, const char* rules, const char* values, const char* flags,
                          const char* detail = "") { row(false, name, rules, values, flags, detail); };
    const auto flow = [&](const char* name, const char* rules, const char* values, const char* flags,
                          const char* detail = "") { row(true, name, rules, values, flags, detail); };
    rain("negative", "negative", "1 -0.1 0", "1 negative", "below 0");
    flow("negative flow", "negative", "3 -2 3", "1 negative");
    rain("limit at 500", "limit", "500 499.9", "");
    rain("limit over 500", "limit", "500.1", "0 limit", "above 500");
    // Three days of one value make a run; two do not, nor a missing day between, nor zeros.
    rain("flat of 3", "flat", "1 2.5 2.5 2.5 1", "1 flat,2 flat,3 flat", "run of 3 days from 2001-01-02");
    rain("flat of 2", "flat", "2.5 2.5 1", "");
    rain("flat broken by a missing day", "flat", "2.5 2.5 - 2.5 2.5", "");
    rain("zero runs never flat", "flat", "0 0 0 0 0", "");
    rain("flat near equal", "flat", "2.5 2.5 2.50001", "");
    flow("flow flat of 9", "flat", "7 7 7 7 7 7 7 7 7", "");
    flow("flow flat of 10", "flat", "7 7 7 7 7 7 7 7 7 7 8",
         "0 flat,1 flat,2 flat,3 flat,4 flat,5 flat,6 flat,"
         "7 flat,8 flat,9 flat");
    // Spikes: 5 times the larger neighbour, or a fifth of the smaller.
    flow("spike at 5 x", "spike", "1 10 2", "");
    flow("spike over 5 x", "spike", "1 10.01 2", "1 spike", "day before 1 and after 2: above 5 x 2");
    flow("dip at a fifth", "spike", "5 1 10", "");
    flow("dip under a fifth", "spike", "5 0.99 10", "1 spike", "day before 5 and after 10: below 5 / 5");
    flow("dip with a dry neighbour", "spike", "0 0.01 10", "");
    flow("spike between zeros", "spike", "0 3 0", "");
    flow("spike beside a missing day", "spike", "1 - 100 1", "");
    rain("no spikes in rainfall", "spike", "1 100 1", "");
    // The 101 values 1..100 and X: the 99th percentile is x99 (h = 100 x 0.99 = 99), 100 when X is
    // above 100, 99.5 when X is 99.5.
    rain("accumulated over the percentile", "accumulated", "1..100 - - 100.5", "102 accumulated",
         "after 2 missing days: above the 99th percentile 100");
    rain("accumulated at the percentile", "accumulated", "1..100 - - 100", "");
    rain("accumulated under the percentile", "accumulated", "1..100 - - 99.5", "");
    rain("accumulated after one missing day", "accumulated", "1..100 - 100.5", "");
    rain("several rules on a day, by name", "", "-1 -1 -1 600",
         "0 flat,0 negative,1 flat,1 negative,2 flat,"
         "2 negative,3 limit");
    rain("rules of the other kind left out", "spike,limit", "1 600 1", "1 limit");
}

void TestQuality::rules() {
    QFETCH(bool, flow);
    QFETCH(QString, rules);
    QFETCH(QString, values);
    QFETCH(QString, flags);
    QFETCH(QString, detail);
    QualitySettings settings;
    if (!rules.isEmpty()) {
        settings.rules = 0;
        for (const QString& name : rules.split(QLatin1Char(',')))
            settings.setUsed(*qualityRuleFromName(name), true);
    }
    const std::vector<DayFlag> found =
        stationFlags(series(values), flow ? SeriesKind::Flow : SeriesKind::Rainfall, settings);
    QCOMPARE(flagList(found), flags);
    if (!detail.isEmpty())
        QCOMPARE(qualityFlagDetail(found.front()), detail);
}

void TestQuality::isolated_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("placed");
    // "KM:VALUE", "-" for no place, VALUE "-" for none; "KM:VALUE:CODE" for a code not the next letter
    QTest::addColumn<QString>("neighbours");
    QTest::addColumn<QString>("flagged"); // the detail, or empty
    const QString three = QStringLiteral("3 neighbours within 30 km had 0: B C D");
    QTest::newRow("three dry") << 50.0 << true << QStringLiteral("10:0 20:0 29:0") << three;
    QTest::newRow("under 50 mm") << 49.9 << true << QStringLiteral("10:0 20:0 29:0") << QString();
    QTest::newRow("one too far") << 80.0 << true << QStringLiteral("10:0 20:0 31:0") << QString();
    QTest::newRow("one with rain") << 80.0 << true << QStringLiteral("10:0 20:0 25:0 28:0.1") << QString();
    QTest::newRow("one without a value") << 80.0 << true << QStringLiteral("10:0 20:0 25:-") << QString();
    QTest::newRow("three of four with a value") << 80.0 << true << QStringLiteral("10:0 20:0 25:- 28:0")
                                                << QStringLiteral("3 neighbours within 30 km had 0: B C E");
    QTest::newRow("nearest first") << 80.0 << true << QStringLiteral("29:0 5:0 12:0")
                                   << QStringLiteral("3 neighbours within 30 km had 0: C D B");
    QTest::newRow("one without a place") << 80.0 << true << QStringLiteral("10:0 20:0 -:0") << QString();
    QTest::newRow("the station's file given twice")
        << 80.0 << true << QStringLiteral("0:80:A 10:0 20:0 29:0") << three;
    QTest::newRow("the station without a place")
        << 80.0 << false << QStringLiteral("10:0 20:0 29:0") << QString();
}

void TestQuality::isolated() {
    QFETCH(double, value);
    QFETCH(bool, placed);
    QFETCH(QString, neighbours);
    QFETCH(QString, flagged);
    std::vector<QualityStation> stations{{QStringLiteral("A"), SeriesKind::Rainfall, std::nullopt}};
    if (placed)
        stations[0].place = eastOfOrigin(0);
    std::vector<std::vector<DayValue>> values{{{firstDay, value}}};
    char code = 'B';
    for (const QString& neighbour : neighbours.split(QLatin1Char(' '))) {
        const QStringList fields = neighbour.split(QLatin1Char(':'));
        QualityStation station{fields.size() > 2 ? fields[2] : QString(QLatin1Char(code++)),
                               SeriesKind::Rainfall, std::nullopt};
        if (fields[0] != QLatin1String("-"))
            station.place = eastOfOrigin(fields[0].toDouble());
        stations.push_back(station);
        // A value on the day before, so that a missing value that day is a gap, not the series' end.
        values.push_back({{firstDay - 1, 0}});
        if (fields[1] != QLatin1String("-"))
            values.back().push_back({firstDay, fields[1].toDouble()});
    }
    std::vector<const std::vector<DayValue>*> pointers;
    for (const std::vector<DayValue>& series : values)
        pointers.push_back(&series);
    QualitySettings settings;
    settings.rules = 0;
    settings.setUsed(QualityRule::Isolated, true);
    const std::vector<std::vector<DayFlag>> flags = qualityFlags(stations, pointers, settings);
    QCOMPARE(flags[0].size(), size_t(flagged.isEmpty() ? 0 : 1));
    if (!flagged.isEmpty())
        QCOMPARE(qualityFlagDetail(flags[0][0]), flagged);
    QStringList expectedWithout;
    for (const QualityStation& station : stations) {
        if (!station.place)
            expectedWithout << station.code;
    }
    QCOMPARE(stationsWithoutPlace(stations, settings), expectedWithout);
}

void TestQuality::csvRows() {
    QualitySettings settings;
    QByteArray out = qualityCsvHeader();
    appendQualityCsv(out, QStringLiteral("0201,5"),
                     stationFlags(series(QStringLiteral("-0.5 7 7 7")), SeriesKind::Rainfall, settings));
    QCOMPARE(out, QByteArray("code,date,value,rule,detail\n"
                             "\"0201,5\",2001-01-01,-0.5,negative,below 0\n"
                             "\"0201,5\",2001-01-02,7,flat,run of 3 days from 2001-01-02\n"
                             "\"0201,5\",2001-01-03,7,flat,run of 3 days from 2001-01-02\n"
                             "\"0201,5\",2001-01-04,7,flat,run of 3 days from 2001-01-02\n"));
}

void TestQuality::places_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("found"); // "CODE LATITUDE LONGITUDE;..."
    QTest::addColumn<int>("skipped");
    QTest::newRow("any order, other columns")
        << QByteArray("name,longitude,code,latitude\r\n"
                      "\"Rio, Alto\",-51.5,02051000,-29.25\r\n"
                      "x,-50,02051001,-30\r\n")
        << true << QStringLiteral("02051000 -29.25 -51.5;02051001 -30 -50") << 0;
    QTest::newRow("bad rows left out") << QByteArray("code,latitude,longitude\n1,91,0\n2,abc,0\n3,-10\n,1,1\n"
                                                     "4,1,2\n")
                                       << true << QStringLiteral("4 1 2") << 4;
    QTest::newRow("a column missing") << QByteArray("code,lat,longitude\n1,2,3\n") << false << QString() << 0;
    QTest::newRow("empty") << QByteArray() << false << QString() << 0;
}

void TestQuality::places() {
    QFETCH(QByteArray, csv);
    QFETCH(bool, readable);
    QFETCH(QString, found);
    QFETCH(int, skipped);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("places.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();
    std::map<QString, GeoPlace> places;
    QString problem;
    QStringList skippedLines;
    QCOMPARE(readPlacesCsv(path, places, problem, skippedLines), readable);
    QCOMPARE(problem.isEmpty(), readable);
    QCOMPARE(skippedLines.size(), skipped);
    QStringList items;
    for (const auto& [code, place] : places)
        items << QStringLiteral("%1 %2 %3").arg(code).arg(place.latitude).arg(place.longitude);
    QCOMPARE(items.join(QLatin1Char(';')), found);
    QCOMPARE(
        csvLineFields(QStringLiteral("a,\"b \"\"c\"\", d\",,e")),
        QStringList({QStringLiteral("a"), QStringLiteral("b \"c\", d"), QString(), QStringLiteral("e")}));
}

void TestQuality::references() {
    // One degree of longitude on the equator: R x pi / 180 km.
    QCOMPARE(distanceKm({0, 0}, {0, 1}), 111.19492664455873);
    QCOMPARE(distanceKm({-30, -51}, {-30, -51}), 0.0);
    // A at the origin; B 50 km, C 20 km, D 80 km and E 120 km east; F (flow) 10 km; G without a place.
    std::vector<DoubleMassStation> stations;
    for (const auto& [code, km] : std::initializer_list<std::pair<const char*, double>>{
             {"A", 0}, {"B", 50}, {"C", 20}, {"D", 80}, {"E", 120}}) {
        stations.push_back({QString::fromLatin1(code), SeriesKind::Rainfall, eastOfOrigin(km), {}});
    }
    stations.push_back({QStringLiteral("F"), SeriesKind::Flow, eastOfOrigin(10), {}});
    stations.push_back({QStringLiteral("G"), SeriesKind::Rainfall, std::nullopt, {}});
    // A's file given twice: one station, never its own reference.
    stations.push_back({QStringLiteral("A"), SeriesKind::Rainfall, eastOfOrigin(0), {}});
    const auto codes = [&](const std::vector<size_t>& indices) {
        QStringList list;
        for (const size_t index : indices)
            list << stations[index].code;
        return list.join(QLatin1Char(' '));
    };
    DoubleMassSettings settings;
    QCOMPARE(codes(doubleMassReferences(stations, 0, settings)), QStringLiteral("C B D"));
    settings.nearest = 2;
    QCOMPARE(codes(doubleMassReferences(stations, 0, settings)), QStringLiteral("C B"));
    settings.nearest = 5;
    settings.withinKm = 150;
    QCOMPARE(codes(doubleMassReferences(stations, 0, settings)), QStringLiteral("C B D E"));
    QCOMPARE(codes(doubleMassReferences(stations, 6, settings)), QString());
    QCOMPARE(codes(doubleMassReferences(stations, 5, settings)), QString());
    // All at once, the neighbours found once, give the same.
    const std::vector<std::vector<size_t>> all = allDoubleMassReferences(stations, settings);
    for (size_t i = 0; i < stations.size(); ++i)
        QCOMPARE(codes(all[i]), codes(doubleMassReferences(stations, i, settings)));
    // Chosen: in the order given, the station itself left out.
    settings.references = QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("G")};
    QCOMPARE(codes(doubleMassReferences(stations, 0, settings)), QStringLiteral("E G"));
    QCOMPARE(codes(allDoubleMassReferences(stations, settings)[1]), QStringLiteral("E A G"));
}

void TestQuality::pettitt() {
    // By hand, U_t = U_(t-1) + sum over j of sgn(x_j - x_t) on 1 2 1 5 6 5: U = 4, 5, 9, 7, 2, so K = 9
    // at t = 3 and p = 2 exp(-6 x 81 / (6^3 + 6^2)) = 0.2907114024676932 (Python's math.exp).
    const PettittTest test = pettittTest({1, 2, 1, 5, 6, 5});
    QCOMPARE(test.k, int64_t(9));
    QCOMPARE(test.t, size_t(3));
    QCOMPARE(test.p, 0.2907114024676932);
    // 2 1 3 1: U = -1, 1, -2, so K = 2 at t = 3. 1 2 1: U = 1, -1, a tie of |U|: the first t. A
    // constant series: every U is 0, t = 1, K = 0, p = 1.
    QCOMPARE(pettittTest({2, 1, 3, 1}).k, int64_t(2));
    QCOMPARE(pettittTest({2, 1, 3, 1}).t, size_t(3));
    QCOMPARE(pettittTest({1, 2, 1}).k, int64_t(1));
    QCOMPARE(pettittTest({1, 2, 1}).t, size_t(1));
    const PettittTest flat = pettittTest({4, 4, 4, 4});
    QCOMPARE(flat.k, int64_t(0));
    QCOMPARE(flat.t, size_t(1));
    QCOMPARE(flat.p, 1.0);
}

void TestQuality::doubleMass_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<QByteArray>("curve");  // its first rows
    QTest::addColumn<QByteArray>("breaks"); // the row of --breaks
    QTest::addColumn<double>("one");        // R1's and R2's values each year
    QTest::addColumn<double>("two");
    // The station at the references' mean up to 2006, then half again as much: U_6 = 6 x 6 = 36 = K,
    // p = 2 exp(-6 x 36^2 / (12^3 + 12^2)) = 0.03140780113025614; the break in 2007.
    QTest::newRow("break") << 12 << QByteArray("S,2001,100,100,100,100\nS,2002,100,100,200,200\n")
                           << QByteArray("S,R1 R2,12,2007,36,0.03140780113025614,1,1,1.5,\n") << 90.0
                           << 110.0;
    QTest::newRow("9 years") << 9 << QByteArray("S,2001,100,100,100,100\n")
                             << QByteArray("S,R1 R2,9,,,,,,,fewer than 10 common years\n") << 90.0 << 110.0;
    // References all dry: no ratio in any year, so no test.
    QTest::newRow("reference mean 0")
        << 12 << QByteArray("S,2001,100,0,100,0\n")
        << QByteArray("S,R1 R2,12,,,,,,,reference mean 0 in 2001\n") << 0.0 << 0.0;
}

void TestQuality::doubleMass() {
    QFETCH(int, years);
    QFETCH(QByteArray, curve);
    QFETCH(QByteArray, breaks);
    QFETCH(double, one);
    QFETCH(double, two);
    // R1 and R2 have `one` and `two` (90 and 110: mean 100) every year, R1 also 2000, which S lacks; R2
    // lacks 2013.
    DoubleMassStation station{QStringLiteral("S"), SeriesKind::Rainfall, std::nullopt, {}};
    DoubleMassStation first{QStringLiteral("R1"), SeriesKind::Rainfall, std::nullopt, {{2000, one}}};
    DoubleMassStation second{QStringLiteral("R2"), SeriesKind::Rainfall, std::nullopt, {}};
    for (int year = 2001; year <= 2013; ++year) {
        station.years[year] = year - 2001 < years / 2 ? 100 : 150;
        first.years[year] = one;
        if (year < 2001 + years)
            second.years[year] = two;
    }
    const DoubleMassCurve made = doubleMassCurve(station, {&first, &second});
    QCOMPARE(made.rows.size(), size_t(years));
    QByteArray out;
    appendDoubleMassCsv(out, made);
    QVERIFY2(out.startsWith(curve), out.constData());
    QByteArray row;
    appendDoubleMassBreakCsv(row, made, doubleMassBreak(made));
    QCOMPARE(row, breaks);
    row.clear();
    const DoubleMassCurve alone = doubleMassCurve(station, {});
    appendDoubleMassBreakCsv(row, alone, doubleMassBreak(alone));
    QCOMPARE(row, QByteArray("S,,0,,,,,,,no reference\n"));
}

QTEST_GUILESS_MAIN(TestQuality)
#include "tst_quality.moc"
