// The figures of a series on small series whose every number was worked out by hand.
#include "figures/SeriesFigures.h"
#include "series/SeriesFileReader.h"

#include <QtTest>

#include <cmath>

namespace {

// .srs lines for consecutive days from `first` (ISO); NaN leaves a day without a line.
QByteArray days(const char* first, std::initializer_list<double> values) {
    // Each value becomes a line of date, tab, number and newline. QByteArray::number keeps six
    // significant digits by default, so a longer value would reach the reader rounded.
    QByteArray text;
    QDate day = QDate::fromString(QString::fromLatin1(first), Qt::ISODate);
    for (const double value : values) {
        if (!std::isnan(value))
            text += day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' + QByteArray::number(value) +
                    '\n';
        // The date moves on for a skipped NaN too, which is what makes the gap: {1, gap, 2} from 1
        // June writes 1 June and 3 June.
        day = day.addDays(1);
    }
    return text;
}

// Writes one value on `count` consecutive days, the first included: 28 days from 2020-02-01 end on
// 28 February.
QByteArray repeated(const char* first, int count, double value) {
    QByteArray text;
    const QDate start = QDate::fromString(QString::fromLatin1(first), Qt::ISODate);
    for (int i = 0; i < count; ++i)
        text += start.addDays(i).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' +
                QByteArray::number(value) + '\n';
    return text;
}

const double gap = std::nan("");

} // namespace

// The tables carry these enums as columns, so addColumn and QFETCH need them known to Qt's
// meta-type system. The macro has to stand at global scope, ahead of its first use.
Q_DECLARE_METATYPE(FigureKind)
Q_DECLARE_METATYPE(SeriesKind)

class TestFigures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with the slot of the same name plus _data: that slot fills a table and
    // the test then runs once per row. Renaming one without the other separates them.
    void csv_data();
    void csv();
    void header_data();
    void header();
    void shortestNumber_data();
    void shortestNumber();
};

// Expected rows are CSV text compared byte for byte, so number formatting is tested along with the
// numbers. Period rows hold code, start, end, days with a value, coverage to four decimals and a 0
// or 1 for complete, then the figures of the chosen kind.
void TestFigures::csv_data() {
    QTest::addColumn<FigureKind>("figure");
    QTest::addColumn<SeriesKind>("kind");
    QTest::addColumn<QString>("options"); // "start=MM cover=X from=Y to=Y percents=P,P"
    QTest::addColumn<QByteArray>("series");
    QTest::addColumn<QByteArray>("rows");
    const auto rain = SeriesKind::Rainfall;
    const auto flow = SeriesKind::Flow;

    // February of a leap year has 29 days; a dry day is not rainy.
    QByteArray february = repeated("2020-02-01", 28, 1.0) + days("2020-02-29", {0});
    // The zero on the 29th counts as a day with a value, giving 29/29 = 1.0000, but adds nothing
    // to the total of 28 or to the 28 rainy days.
    QTest::newRow("leap February") << FigureKind::Monthly << rain << QString() << february
                                   << QByteArray("s,2020-02-01,2020-02-29,29,1.0000,1,28,28\n");
    // The same 29 days against a year of 366 give 0.0792. The period is marked incomplete, yet its
    // total is still written.
    QTest::newRow("leap year") << FigureKind::Annual << rain << QString() << february
                               << QByteArray("s,2020-01-01,2020-12-31,29,0.0792,0,28,28\n");
    // A month without a value between two with one: empty figures, and coverage over whole months.
    QTest::newRow("empty month") << FigureKind::Monthly << rain << QString()
                                 << days("2021-01-31", {1}) + days("2021-03-01", {2.5})
                                 << QByteArray("s,2021-01-01,2021-01-31,1,0.0323,0,1,1\n"
                                               "s,2021-02-01,2021-02-28,0,0.0000,0,,\n"
                                               "s,2021-03-01,2021-03-31,1,0.0323,0,2.5,1\n");

    // Hydrological years from October: 2019 runs from 2019-10-01 to 2020-09-30 (366 days).
    const QByteArray october = days("2019-09-30", {100}) + days("2020-01-15", {3}) + days("2020-09-30", {7}) +
                               days("2020-10-01", {200});
    // The four values fall on both sides of two year boundaries: 30 September closes a year and 1
    // October opens the next. The middle year has 3 and 7, so mean 5 and coverage 2/366 = 0.0055.
    QTest::newRow("hydrological years") << FigureKind::Annual << flow << QStringLiteral("start=10") << october
                                        << QByteArray("s,2018-10-01,2019-09-30,1,0.0027,0,100,100,100\n"
                                                      "s,2019-10-01,2020-09-30,2,0.0055,0,5,3,7\n"
                                                      "s,2020-10-01,2021-09-30,1,0.0027,0,200,200,200\n");
    // from and to name the year in which a hydrological year starts, so to=2019 still takes in the
    // 7 of 30 September 2020.
    QTest::newRow("hydrological maxima from, to")
        << FigureKind::Maxima << flow << QStringLiteral("start=10 from=2019 to=2019") << october
        << QByteArray("s,2019-10-01,2020-09-30,2,0.0055,0,7,2020-09-30\n");
    // Without start the same series splits at 1 January: 2020 now holds 3, 7 and 200, mean 210/3 =
    // 70.
    QTest::newRow("calendar years") << FigureKind::Annual << flow << QString() << october
                                    << QByteArray("s,2019-01-01,2019-12-31,1,0.0027,0,100,100,100\n"
                                                  "s,2020-01-01,2020-12-31,3,0.0082,0,70,3,200\n");

    // 27 of April's 30 days are exactly 0.9; 26 are under it.
    QByteArray april27;
    for (int day = 1; day <= 27; ++day)
        april27 += days(qPrintable(QDate(2021, 4, day).toString(Qt::ISODate)), {double(day)});
    // Equality counts as complete. The values are the day numbers 1 to 27, so their mean is 14.
    QTest::newRow("coverage at threshold") << FigureKind::Monthly << flow << QString() << april27
                                           << QByteArray("s,2021-04-01,2021-04-30,27,0.9000,1,14,1,27\n");
    // Cuts at the start of the last line, so the text still ends with the newline of 26 April.
    const QByteArray april26 = april27.left(april27.lastIndexOf("27/04/2021"));
    QTest::newRow("coverage under threshold")
        << FigureKind::Monthly << flow << QString() << april26
        << QByteArray("s,2021-04-01,2021-04-30,26,0.8667,0,13.5,1,26\n");
    QTest::newRow("coverage at chosen threshold")
        << FigureKind::Monthly << rain << QStringLiteral("cover=0.5") << repeated("2021-04-01", 15, 2)
        << QByteArray("s,2021-04-01,2021-04-30,15,0.5000,1,30,15\n");
    QTest::newRow("coverage under chosen threshold")
        << FigureKind::Monthly << rain << QStringLiteral("cover=0.5") << repeated("2021-04-01", 14, 2)
        << QByteArray("s,2021-04-01,2021-04-30,14,0.4667,0,28,14\n");

    // The 1s before the missing 5 June are in no full window; 6 to 12 June is the first.
    // The lowest mean, 33/7, ends on 16 June.
    QTest::newRow("7 days across a gap")
        << FigureKind::Low7 << flow << QString()
        << days("2021-06-01", {1, 1, 1, 1, gap, 10, 9, 8, 7, 6, 5, 4, 3, 4, 5, 6, 7, 8, 9, 10})
        << QByteArray("s,2021-01-01,2021-12-31,19,0.0521,0,4.714285714285714,2021-06-16\n");
    // A window ending in January starts in December; 2020 holds no full window.
    QTest::newRow("7 days across the year's turn")
        << FigureKind::Low7 << flow << QString()
        << repeated("2020-12-28", 4, 1) + repeated("2021-01-01", 10, 2)
        << QByteArray("s,2020-01-01,2020-12-31,4,0.0109,0,,\n"
                      "s,2021-01-01,2021-12-31,10,0.0274,0,1.4285714285714286,2021-01-03\n");
    // Every window holds 1 to 7 in another order: all means are 4, the first window's end is named.
    QTest::newRow("7 days tied") << FigureKind::Low7 << flow << QString()
                                 << days("2022-01-01", {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7})
                                 << QByteArray("s,2022-01-01,2022-12-31,14,0.0384,0,4,2022-01-07\n");
    // Of two equal maxima the earlier date is named, 2 March and not 3 March.
    QTest::newRow("maximum tied") << FigureKind::Maxima << rain << QString()
                                  << days("2022-03-01", {5, 9, 9, 2})
                                  << QByteArray("s,2022-01-01,2022-12-31,4,0.0110,0,9,2022-03-02\n");

    // Duration: h = (n - 1)(1 - p/100), x[h] + (h - floor h)(x[h + 1] - x[h]).
    QTest::newRow("duration n = 1") << FigureKind::Duration << flow << QStringLiteral("percents=1,50,99")
                                    << days("2022-05-01", {5}) << QByteArray("s,1,1,5\ns,1,50,5\ns,1,99,5\n");
    // Sorted upwards the values are 1 and 3, so percent 0 gives the highest and 100 the lowest.
    // For 25, h = 1 * 0.75 and the result is 1 + 0.75 * 2 = 2.5.
    QTest::newRow("duration n = 2") << FigureKind::Duration << flow
                                    << QStringLiteral("percents=0,25,50,75,100") << days("2022-05-01", {3, 1})
                                    << QByteArray("s,2,0,3\ns,2,25,2.5\ns,2,50,2\ns,2,75,1.5\ns,2,100,1\n");
    // The gap is not counted, so n = 4 over 2, 2, 2, 8. For 25, h = 3 * 0.75 = 2.25, giving 2 +
    // 0.25 * 6 = 3.5. The long decimals are 7.1 and 7.55 after binary rounding. Rows keep the
    // order of the request, so 2.5 comes last.
    QTest::newRow("duration ties") << FigureKind::Duration << flow
                                   << QStringLiteral("percents=5,25,50,75,2.5")
                                   << days("2022-05-01", {2, 8, gap, 2, 2})
                                   << QByteArray("s,4,5,7.099999999999998\ns,4,25,3.5\ns,4,50,2\ns,4,75,2\n"
                                                 "s,4,2.5,7.549999999999999\n");
    // Duration pools the chosen years into one row per percent; here 3 and 7 are left, with a
    // median of 5.
    QTest::newRow("duration within from, to")
        << FigureKind::Duration << flow << QStringLiteral("start=10 from=2019 to=2019 percents=50") << october
        << QByteArray("s,2,50,5\n");
    // With no value in range the row is still written, with a count of 0 and an empty last field.
    QTest::newRow("duration without values")
        << FigureKind::Duration << flow << QStringLiteral("from=2030 percents=50") << october
        << QByteArray("s,0,50,\n");
    QTest::newRow("duration default percents")
        << FigureKind::Duration << rain << QString() << days("2022-05-01", {4})
        << QByteArray("s,1,1,4\ns,1,5,4\ns,1,10,4\ns,1,20,4\ns,1,30,4\ns,1,40,4\ns,1,50,4\ns,1,60,4\n"
                      "s,1,70,4\ns,1,80,4\ns,1,90,4\ns,1,95,4\ns,1,99,4\n");
}

void TestFigures::csv() {
    QFETCH(FigureKind, figure);
    QFETCH(SeriesKind, kind);
    QFETCH(QString, options);
    QFETCH(QByteArray, series);
    QFETCH(QByteArray, rows);

    FigureOptions figureOptions;
    // Skipping empty parts lets an empty options text pass with no turn of the loop, so the
    // defaults of FigureOptions stand. A new option needs its own branch below, since a name
    // without one changes nothing.
    for (const QString& option : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = option.section(QLatin1Char('='), 0, 0);
        const QString value = option.section(QLatin1Char('='), 1);
        if (name == QLatin1String("start"))
            figureOptions.yearStartMonth = value.toInt();
        else if (name == QLatin1String("cover"))
            figureOptions.minimumCoverage = value.toDouble();
        else if (name == QLatin1String("from"))
            figureOptions.fromYear = value.toInt();
        else if (name == QLatin1String("to"))
            figureOptions.toYear = value.toInt();
        else if (name == QLatin1String("percents")) {
            // The default list is not empty, so without clearing it the row's percents would be
            // added after the defaults.
            figureOptions.percents.clear();
            for (const QString& percent : value.split(QLatin1Char(',')))
                figureOptions.percents.push_back(percent.toDouble());
        }
    }
    SeriesFile file;
    SeriesReadError error;
    QVERIFY(readSeriesBytes(series, file, error));
    QByteArray out;
    // Appends data rows without a header line, which is why `out` starts empty and the header has
    // a test of its own.
    appendFiguresCsv(out, figure, QStringLiteral("s"), file.values, kind, figureOptions);
    QCOMPARE(out, rows);
}

void TestFigures::header_data() {
    QTest::addColumn<FigureKind>("figure");
    QTest::addColumn<SeriesKind>("kind");
    QTest::addColumn<QByteArray>("header");
    const QByteArray period = "code,start,end,days,coverage,complete,";
    QTest::newRow("monthly rainfall")
        << FigureKind::Monthly << SeriesKind::Rainfall << period + "total,rainy_days\n";
    QTest::newRow("annual flow") << FigureKind::Annual << SeriesKind::Flow
                                 << period + "mean,minimum,maximum\n";
    QTest::newRow("maxima") << FigureKind::Maxima << SeriesKind::Rainfall << period + "maximum,date\n";
    QTest::newRow("low7") << FigureKind::Low7 << SeriesKind::Flow << period + "minimum_7day_mean,date\n";
    // Duration has no periods, so it does not share the prefix of the other figures.
    QTest::newRow("duration") << FigureKind::Duration << SeriesKind::Flow
                              << QByteArray("code,days,percent,value\n");
}

void TestFigures::header() {
    QFETCH(FigureKind, figure);
    QFETCH(SeriesKind, kind);
    QFETCH(QByteArray, header);
    QCOMPARE(figuresCsvHeader(figure, kind), header);
}

void TestFigures::shortestNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("tenth") << 0.1 << QByteArray("0.1");
    // The sum is a different double from 0.3, and it takes 17 digits to tell them apart.
    QTest::newRow("sum") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("whole") << 1500.0 << QByteArray("1500");
    QTest::newRow("large") << 1e21 << QByteArray("1e+21");
    QTest::newRow("small") << 1.5e-7 << QByteArray("1.5e-07");
    QTest::newRow("negative") << -2.25 << QByteArray("-2.25");
    // With an exponent where that is shorter, fixed on a tie.
    QTest::newRow("ten thousandth") << 0.0001 << QByteArray("1e-04");
    // 1e+05 has five characters against six for 100000. For ten thousand both forms have five, so
    // the fixed one is used.
    QTest::newRow("hundred thousand") << 100000.0 << QByteArray("1e+05");
    QTest::newRow("ten thousand") << 10000.0 << QByteArray("10000");
}

void TestFigures::shortestNumber() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    // The leading :: picks the free function; the bare name would find this slot.
    QCOMPARE(::shortestNumber(value), text);
    // QCOMPARE allows doubles a small relative difference, so the exact digits are settled by the
    // text comparison above.
    QCOMPARE(text.toDouble(), value);
}

QTEST_GUILESS_MAIN(TestFigures)
#include "tst_figures.moc"
