// Reading .srs files back, their statistics, the table of several files and the levels records.
#include "series/SeriesFileReader.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "series/SeriesStatistics.h"
#include "series/SeriesTable.h"

#include <QBuffer>
#include <QtTest>

#include <atomic>
#include <thread>

// Needed for the error and kind columns, which travel through QVariant.
Q_DECLARE_METATYPE(SeriesReadError::Kind)
Q_DECLARE_METATYPE(SeriesKind)

namespace {

// "yyyy-MM-dd=text" per value, joined by spaces: dates, values and texts at a glance.
QString describe(const SeriesFile& file) {
    QStringList parts;
    for (size_t i = 0; i < file.values.size(); ++i) {
        // The text is added in quotes only where it differs from what QString::number prints:
        // 1.5e+006 gives 1.5e+06"1.5e+006", while 3.5 stands alone.
        QString part = file.values[i].date().toString(Qt::ISODate) + QLatin1Char('=') +
                       QString::number(file.values[i].value);
        // A file read without its texts has no textEnds, and text(i) must not be asked for then.
        if (!file.textEnds.empty() &&
            QString::fromLatin1(file.text(i)) != QString::number(file.values[i].value))
            part += QLatin1Char('"') + QString::fromLatin1(file.text(i)) + QLatin1Char('"');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// A dash keeps a figure that does not exist apart from one that is 0.
QString optional(const std::optional<double>& value) {
    return value ? QString::number(*value) : QStringLiteral("-");
}

// One line for the whole series, then one per year.
QStringList describe(const SeriesStatistics& statistics) {
    // A series without a maximum shows -1 and an empty date. The missing share has five decimals:
    // 727 of 733 days is 0.99181.
    QStringList lines{
        QStringLiteral("%1..%2 days %3 with %4 missing %5 max %6 on %7")
            .arg(statistics.first.toString(Qt::ISODate), statistics.last.toString(Qt::ISODate))
            .arg(statistics.days)
            .arg(statistics.daysWithValue)
            .arg(statistics.missingShare, 0, 'f', 5)
            .arg(statistics.maximum ? statistics.maximum->value : -1)
            .arg(statistics.maximum ? statistics.maximum->date().toString(Qt::ISODate) : QString())};
    // Both forms of arg fill the lowest numbers still open, so the order of the calls must follow
    // the order of the placeholders.
    for (const YearStatistics& year : statistics.years) {
        lines << QStringLiteral("%1: days %2 with %3 missing %4 total %5 mean %6 min %7 max %8")
                     .arg(year.year)
                     .arg(year.days)
                     .arg(year.daysWithValue)
                     .arg(year.missingShare, 0, 'f', 5)
                     .arg(optional(year.total), optional(year.mean), optional(year.minimum),
                          optional(year.maximum));
    }
    return lines;
}

// Stores each date as its Julian day and keeps the order given. Nothing is sorted here, so a
// caller that needs days by date has to list them so.
std::vector<DayValue> days(std::initializer_list<std::pair<QDate, double>> values) {
    std::vector<DayValue> result;
    for (const auto& [date, value] : values)
        result.push_back({int32_t(date.toJulianDay()), value});
    return result;
}

// Across a leap year and a year without values; 10 comes twice, first on 29 February.
const std::vector<DayValue> handChecked = days({{QDate(2010, 12, 31), 5},
                                                {QDate(2012, 2, 28), 2},
                                                {QDate(2012, 2, 29), 10},
                                                {QDate(2012, 3, 1), 0},
                                                {QDate(2012, 12, 31), 4},
                                                {QDate(2013, 1, 1), 10}});

// Set in the copy of this test that levelsOnManyThreadsAtStart runs.
constexpr const char* levelsRaceVariable = "ORVALIS_TEST_LEVELS_RACE";

// Many threads write a levels record at once as the process's first dates: 0 when each has its
// dates, as downloads and updates write them on the pool right after the start.
int levelsRace() {
    // One span of days, first and last as Julian days, and its level; it should come out as the
    // line expected below.
    SeriesLevels levels;
    levels.append({int32_t(QDate(2013, 1, 1).toJulianDay()), int32_t(QDate(2022, 12, 31).toJulianDay()), 2});
    const QByteArray expected = "\n2013-01-01 2022-12-31 2\n";
    // Holds the threads back until all 16 have been started, so that they make their first call at
    // nearly the same moment.
    std::atomic<bool> go{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i)
        threads.emplace_back([&] {
            while (!go)
                std::this_thread::yield();
            // The threads share levels and expected and only read them; each makes its own text.
            // Just the end of the text is compared, so what stands before the span's line is not
            // checked here.
            if (!seriesLevelsContent("01/01/2013\t1\n", levels).endsWith(expected))
                ++wrong;
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    // Read after every thread is joined, so the count is final. It runs from 0 to 16 and becomes
    // the exit code of the process.
    return wrong;
}

} // namespace

class TestSeriesFiles : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void readFileErrors();
    void roundTrip();
    void statistics_data();
    void statistics();
    void guessKind();
    void table();
    void levelsOnManyThreadsAtStart();
};

// The values column is compared only where the error is None. Lines count from 1, and 0 means that
// the error belongs to no line.
void TestSeriesFiles::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("values");
    QTest::addColumn<SeriesReadError::Kind>("error");
    QTest::addColumn<int>("line");
    const auto good = SeriesReadError::None;
    const auto date = SeriesReadError::BadDate;
    const auto value = SeriesReadError::BadValue;
    const QString twoDays = QStringLiteral("2012-03-01=3.5 2012-03-02=0");

    QTest::newRow("as written: CR LF")
        << QByteArray("01/03/2012\t3.5\r\n02/03/2012\t0\r\n") << twoDays << good << 0;
    QTest::newRow("LF") << QByteArray("01/03/2012\t3.5\n02/03/2012\t0\n") << twoDays << good << 0;
    QTest::newRow("no last line end")
        << QByteArray("01/03/2012\t3.5\r\n02/03/2012\t0") << twoDays << good << 0;
    QTest::newRow("trailing blank line")
        << QByteArray("01/03/2012\t3.5\r\n02/03/2012\t0\r\n\r\n") << twoDays << good << 0;
    QTest::newRow("blank lines and spaces")
        << QByteArray("\n 01/03/2012  3.5 \n\t\n02/03/2012\t 0\t\n \n") << twoDays << good << 0;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "01/03/2012\t3.5\n02/03/2012\t0\n")
                                     << twoDays << good << 0;
    // Day and month may have one digit, but the year needs all four, as the two-digit case further
    // down shows.
    QTest::newRow("one-digit day and month")
        << QByteArray("1/3/2012\t3.5\n2/03/2012\t0\n") << twoDays << good << 0;
    // The values come out by date whatever the order of the lines.
    QTest::newRow("lines out of order")
        << QByteArray("02/03/2012\t0\n01/03/2012\t3.5\n") << twoDays << good << 0;
    QTest::newRow("29 February of a leap year")
        << QByteArray("29/02/2012\t1\n") << QStringLiteral("2012-02-29=1") << good << 0;
    QTest::newRow("exponent, negative, fraction")
        << QByteArray("31/12/1999\t1.5e+006\n01/01/2000\t-3.25\n02/01/2000\t2e-005\n03/01/2000\t.5\n")
        << QStringLiteral("1999-12-31=1.5e+06\"1.5e+006\" 2000-01-01=-3.25 2000-01-02=2e-05\"2e-005\" "
                          "2000-01-03=0.5\".5\"")
        << good << 0;

    // A file without any value is an error of its own and not an empty series.
    QTest::newRow("empty file") << QByteArray() << QString() << SeriesReadError::NoValues << 0;
    QTest::newRow("blank lines only")
        << QByteArray("\r\n \r\n") << QString() << SeriesReadError::NoValues << 0;
    QTest::newRow("no value") << QByteArray("01/03/2012\t\r\n") << QString() << value << 1;
    QTest::newRow("date alone") << QByteArray("01/03/2012") << QString() << value << 1;
    QTest::newRow("word") << QByteArray("01/03/2012\tabc\n") << QString() << value << 1;
    // Stricter than readDayValue for the service's texts, which takes "12,5" and stops quietly
    // before a unit: here the value has to be the whole rest of the line.
    QTest::newRow("decimal comma") << QByteArray("01/03/2012\t12,5\n") << QString() << value << 1;
    QTest::newRow("unit after the value") << QByteArray("01/03/2012\t12.5mm\n") << QString() << value << 1;
    QTest::newRow("two values") << QByteArray("01/03/2012\t1\t2\n") << QString() << value << 1;
    QTest::newRow("not a number") << QByteArray("01/03/2012\tnan\n") << QString() << value << 1;
    QTest::newRow("infinite") << QByteArray("01/03/2012\tinf\n") << QString() << value << 1;
    // The largest double is about 1.8e308. The text is refused and not read as infinity.
    QTest::newRow("too large for a double") << QByteArray("01/03/2012\t1e999\n") << QString() << value << 1;
    QTest::newRow("CR alone ends no line")
        << QByteArray("01/03/2012\t1\r02/03/2012\t2\r") << QString() << value << 1;
    QTest::newRow("no such day") << QByteArray("29/02/2013\t1\n") << QString() << date << 1;
    QTest::newRow("month 13") << QByteArray("01/13/2012\t1\n") << QString() << date << 1;
    QTest::newRow("ISO date") << QByteArray("2012-03-01\t1\n") << QString() << date << 1;
    QTest::newRow("two-digit year") << QByteArray("01/03/12\t1\n") << QString() << date << 1;
    // Without a blank after the year the line is refused, not split into 2012 and a value of 1.
    QTest::newRow("date glued to the value") << QByteArray("01/03/20121\n") << QString() << date << 1;
    // The length is given because the first byte is NUL, which would otherwise end the text before
    // it began.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3) << QString() << date << 1;
    QTest::newRow("bad line after good ones, blank lines counted")
        << QByteArray("01/03/2012\t1\r\n\r\n03/03/2012\t1\r\n3/3/2012 x\r\n") << QString() << value << 4;
    // The error names the later of the two lines, and they need not be next to each other.
    QTest::newRow("date given twice") << QByteArray("01/03/2012\t1\n02/03/2012\t1\n01/03/2012\t2\n")
                                      << QString() << SeriesReadError::DuplicateDate << 3;
}

void TestSeriesFiles::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, values);
    QFETCH(SeriesReadError::Kind, error);
    QFETCH(int, line);

    SeriesFile file;
    SeriesReadError failure;
    const bool ok = readSeriesBytes(bytes, file, failure, SeriesFileTexts::Keep);
    QCOMPARE(failure.kind, error);
    QCOMPARE(failure.line, line);
    QCOMPARE(ok, error == SeriesReadError::None);
    if (ok)
        QCOMPARE(describe(file), values);
    if (error == SeriesReadError::DuplicateDate)
        QCOMPARE(failure.otherLine, 1);

    // Without the texts, the same values.
    SeriesFile plain;
    // The outcome must not depend on keeping the texts. The number of values is compared for
    // refused input too.
    QCOMPARE(readSeriesBytes(bytes, plain, failure), ok);
    QCOMPARE(plain.values.size(), file.values.size());
    QVERIFY(plain.texts.isEmpty());
}

void TestSeriesFiles::readFileErrors() {
    QTemporaryDir dir;
    SeriesFile file;
    SeriesReadError error;
    const QString missing = dir.filePath(QStringLiteral("02045012.srs"));
    QVERIFY(!readSeriesFile(missing, file, error));
    QCOMPARE(error.kind, SeriesReadError::CannotOpen);
    QCOMPARE(seriesReadErrorText(missing, error),
             missing + QStringLiteral(": cannot read: No such file or directory"));
    // A folder exists but cannot be read as a file, and this counts as not opened.
    QVERIFY(!readSeriesFile(dir.path(), file, error));
    QCOMPARE(error.kind, SeriesReadError::CannotOpen);

    QFile bad(dir.filePath(QStringLiteral("A-1.b.SRS")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("01/03/2012\t1\r\n02/03/2012\t?\r\n");
    bad.close();
    QVERIFY(!readSeriesFile(bad.fileName(), file, error));
    QCOMPARE(file.stationCode, QStringLiteral("A-1.b"));
    QCOMPARE(seriesReadErrorText(bad.fileName(), error),
             bad.fileName() + QStringLiteral(": line 2: the value is missing or not a number"));
}

void TestSeriesFiles::roundTrip() {
    QTemporaryDir dir;
    DateSeries series(Day);
    // Every value has at most six significant digits, so the written text holds it exactly.
    const std::map<QDate, double> values{{QDate(1999, 12, 31), 1.5e6},  {QDate(2000, 1, 1), 0},
                                         {QDate(2000, 1, 2), 12.5},     {QDate(2000, 2, 29), 0.25},
                                         {QDate(2000, 3, 1), -3.25},    {QDate(2000, 3, 5), 2e-5},
                                         {QDate(2001, 6, 30), 123.457}, {QDate(2024, 12, 31), 98765.4}};
    for (const auto& [date, value] : values)
        series.addValue(date, value);
    QVERIFY(writeSeriesFile({&series, "02045012"}, dir.path()));

    SeriesFile file;
    SeriesReadError error;
    QVERIFY(readSeriesFile(dir.filePath(QStringLiteral("02045012.srs")), file, error, SeriesFileTexts::Keep));
    QCOMPARE(file.stationCode, QStringLiteral("02045012"));
    std::map<QDate, double> read;
    for (size_t i = 0; i < file.values.size(); ++i) {
        read[file.values[i].date()] = file.values[i].value;
        // Writing the value that was read must give the very text it was read from, so a file read
        // and written again does not drift.
        QCOMPARE(file.text(i), formatSeriesValue(file.values[i].value));
    }
    // The maps are compared with ==, so each double must be exactly the one written and not merely
    // close to it.
    QCOMPARE(read, values);
}

void TestSeriesFiles::statistics_data() {
    QTest::addColumn<SeriesKind>("kind");
    // Invalid dates set no bounds, and the period then runs from the first day with a value to the
    // last.
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected");
    // 733 days from 31/12/2010 to 01/01/2013; 2012 has 366, 2011 none with a value.
    QTest::newRow("rainfall")
        << SeriesKind::Rainfall << QDate() << QDate()
        << QStringList{
               QStringLiteral("2010-12-31..2013-01-01 days 733 with 6 missing 0.99181 max 10 on 2012-02-29"),
               QStringLiteral("2010: days 1 with 1 missing 0.00000 total 5 mean - min - max -"),
               QStringLiteral("2011: days 365 with 0 missing 1.00000 total - mean - min - max -"),
               QStringLiteral("2012: days 366 with 4 missing 0.98907 total 16 mean - min - max -"),
               QStringLiteral("2013: days 1 with 1 missing 0.00000 total 10 mean - min - max -")};
    // Flow has mean, minimum and maximum where rainfall has a total. The mean is over the days
    // with a value: 2012 gives (2 + 10 + 0 + 4) / 4 = 4, not 16 / 366. Of the two days with 10,
    // the earlier one is named as the maximum.
    QTest::newRow("flow")
        << SeriesKind::Flow << QDate() << QDate()
        << QStringList{
               QStringLiteral("2010-12-31..2013-01-01 days 733 with 6 missing 0.99181 max 10 on 2012-02-29"),
               QStringLiteral("2010: days 1 with 1 missing 0.00000 total - mean 5 min 5 max 5"),
               QStringLiteral("2011: days 365 with 0 missing 1.00000 total - mean - min - max -"),
               QStringLiteral("2012: days 366 with 4 missing 0.98907 total - mean 4 min 0 max 10"),
               QStringLiteral("2013: days 1 with 1 missing 0.00000 total - mean 10 min 10 max 10")};
    // A period within the series leaves the values outside out; 2012-03-01 is its last day.
    QTest::newRow("period")
        << SeriesKind::Rainfall << QDate(2011, 7, 1) << QDate(2012, 3, 1)
        << QStringList{
               QStringLiteral("2011-07-01..2012-03-01 days 245 with 3 missing 0.98776 max 10 on 2012-02-29"),
               QStringLiteral("2011: days 184 with 0 missing 1.00000 total - mean - min - max -"),
               QStringLiteral("2012: days 61 with 3 missing 0.95082 total 12 mean - min - max -")};
}

// In the period case both ends count: 184 days from 1 July 2011 and 61 up to 1 March 2012 make
// 245. Three of them have values, so 242 / 245 = 0.98776 is missing, and the total is 2 + 10 + 0 =
// 12.
void TestSeriesFiles::statistics() {
    QFETCH(SeriesKind, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(seriesStatistics(handChecked, kind, from, to)), expected);
}

void TestSeriesFiles::guessKind() {
    QCOMPARE(guessSeriesKind(handChecked), SeriesKind::Flow); // one dry day in six
    // One dry day in four is enough for rainfall, where one in six above was not.
    QCOMPARE(guessSeriesKind(days({{QDate(2012, 1, 1), 0},
                                   {QDate(2012, 1, 2), 3},
                                   {QDate(2012, 1, 3), 1},
                                   {QDate(2012, 1, 4), 2}})),
             SeriesKind::Rainfall);
}

// The dates of the two files interleave, so every row of the table has one empty cell. Cells carry
// the text as read, "1.50" and not 1.5, which is why both files are read with Keep.
void TestSeriesFiles::table() {
    std::vector<SeriesFile> files(2);
    SeriesReadError error;
    QVERIFY(
        readSeriesBytes("02/03/2012\t1.50\n04/03/2012\t1.5e+006\n", files[0], error, SeriesFileTexts::Keep));
    QVERIFY(readSeriesBytes("01/03/2012\t0\n03/03/2012\t7\r\n", files[1], error, SeriesFileTexts::Keep));
    // The codes are set by hand because bytes alone have no file name to take them from. The
    // second holds a comma and quotes, so its heading must be quoted with the inner quotes
    // doubled.
    files[0].stationCode = QStringLiteral("02045012");
    files[1].stationCode = QStringLiteral("a,\"b\"");
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(writeSeriesTable(files, out));
    QCOMPARE(out.data(), QByteArray("date,02045012,\"a,\"\"b\"\"\"\n"
                                    "2012-03-01,,0\n"
                                    "2012-03-02,1.50,\n"
                                    "2012-03-03,,7\n"
                                    "2012-03-04,1.5e+006,\n"));
}

void TestSeriesFiles::levelsOnManyThreadsAtStart() {
    // The race is the start's only: each try a process of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in the copy given to the child and not in this process. The child finds it in main, runs
    // the race and leaves before any test, so it starts no children of its own.
    environment.insert(QString::fromLatin1(levelsRaceVariable), QStringLiteral("1"));
    // A race shows only on some runs, so one good try would prove little.
    for (int i = 0; i < 30; ++i) {
        QProcess race;
        race.setProcessEnvironment(environment);
        race.start(QCoreApplication::applicationFilePath(), QStringList());
        // False both when the child could not be started and when it hangs for 30 seconds.
        QVERIFY(race.waitForFinished(30000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        // The code is then the number of threads with a wrong text.
        QCOMPARE(race.exitStatus(), QProcess::NormalExit);
        QCOMPARE(race.exitCode(), 0);
    }
}

// Written out in place of the QTEST macro because the child has to be sent to the race before any
// test has used a date.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(levelsRaceVariable))
        return levelsRace();
    TestSeriesFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_seriesfiles.moc"
