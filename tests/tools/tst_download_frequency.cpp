// orvalis-download frequency over .srs files, run as users run it. The numbers themselves are
// checked against independent computations in tst_frequency; here the command's options, columns,
// rows and their order, the sets from the folder record and the exit statuses.
#include "FolderFixtures.h"
#include "SeriesFixtures.h"
#include "ToolProcess.h"
#include "frequency/FrequencyAnalysis.h"
#include "series/SeriesFileReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Daily lines from the 1st of January of `firstYear` for `years` years.
QByteArray dailyLines(int firstYear, int years, double base) {
    // The text depends only on the arguments, with no random part, so the same call gives the same
    // file on every run.
    QByteArray text;
    // Stepping by addDays takes in the leap days; 2001 with 12 years runs to 31/12/2012 and stops
    // when the year becomes 2013.
    for (QDate day(firstYear, 1, 1); day.year() < firstYear + years; day = day.addDays(1)) {
        const int year = day.year() - firstYear;
        // A yearly wave of ±20, a step per year and a one-day spike. The steps for years 0 to 3
        // are 0, 28, 56 and 7, and do not repeat within 11 years, so the yearly extremes differ.
        // The spike moves a day later each year: year 4 gets 60 more on day 44, year 5 none. With
        // base 30 the lowest value is about 10, so flow has no zeros; with base -10 the low season
        // is cut to 0.
        const double value = base + 20 * std::sin(day.dayOfYear() / 58.0) + 7 * ((year * 37) % 11) +
                             (day.dayOfYear() == 40 + year ? 15 * (year % 5) : 0);
        text += day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' +
                QByteArray::number(std::max(0.0, value), 'f', 1) + "\r\n";
    }
    return text;
}

using Run = ToolRun;

// Written out by hand so that a changed column shows up as a failure. The tests pick fields by
// position: 1 is series, 5 return_period, 8 lower, 9 upper and 11 note.
const QByteArray header =
    "code,series,distribution,n,zero_years,return_period,non_exceedance,quantile,lower,upper,ks,note\n";

} // namespace

// Two routes to the same table are compared byte for byte: the tool's output, and the rows that
// expected builds by calling the analysis directly with options set in code. Agreement shows that
// the command line was turned into the right options, files and set. Usage errors and unreadable
// files have tests of their own, driven by rows.
class TestDownloadFrequency : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void intervalsFollowTheSeed();
    void usageErrors_data();
    void usageErrors();
    void unreadableFilesAreNamed_data();
    void unreadableFilesAreNamed();

private:
    // Takes the arguments with the command name included, unlike the rows for unreadable files,
    // which leave it out.
    Run run(const QStringList& arguments);
    // The rows the core gives for these files as `kind`, with these options.
    QByteArray expected(const QStringList& files, SeriesKind kind, const FrequencyOptions& options);

    QString m_tool;
    // Holds the input files for the whole run and is the working directory, so the same relative
    // paths serve the tool and expected.
    QTemporaryDir m_folder;
};

void TestDownloadFrequency::initTestCase() {
    m_tool = qEnvironmentVariable("ORVALIS_DOWNLOAD");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_folder.isValid());
    QVERIFY(QDir::setCurrent(m_folder.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("river")));
    // rain.srs lies outside river and so has no record beside it. The second river file covers
    // only 2010 to 2014, to bring out the rows with a note in place of results. The dash in
    // bad.srs stands where a number should be.
    const std::pair<const char*, QByteArray> files[] = {{"rain.srs", dailyLines(2001, 12, -10)},
                                                        {"river/56990010.srs", dailyLines(2001, 12, 30)},
                                                        {"river/56990020.srs", dailyLines(2010, 5, 30)},
                                                        {"bad.srs", "01/01/2001\t-\r\n"}};
    for (const auto& [name, content] : files)
        QVERIFY(writeFileBytes(QString::fromLatin1(name), content));
    // Without this record the river files would count as rainfall, and the minima rows would be
    // refused.
    QVERIFY(writeFlowRecord(QStringLiteral("river"),
                            {QStringLiteral("56990010.srs"), QStringLiteral("56990020.srs")}));
}

Run TestDownloadFrequency::run(const QStringList& arguments) {
    return runDownloadTool(arguments);
}

// The kind comes from the caller, not from the folder's record, so the tool's own reading of the
// record is put to the test. The header comes once, then the rows file by file in the order of the
// list.
QByteArray TestDownloadFrequency::expected(const QStringList& files, SeriesKind kind,
                                           const FrequencyOptions& options) {
    QByteArray rows = header;
    for (const QString& path : files) {
        SeriesFile series;
        SeriesReadError error;
        // A fixture that cannot be read makes the comparison fail with its path in the text,
        // rather than with a table that is merely short.
        if (!readSeriesFile(path, series, error))
            return "cannot read " + path.toUtf8();
        appendFrequencyCsv(rows, series.stationCode, frequencyAnalysis(series.values, kind, options),
                           options);
    }
    return rows;
}

void TestDownloadFrequency::rows_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("rainfall");    // the set the files are read as
    QTest::addColumn<QString>("options"); // "minima", "dist=a,b", "periods=T,T", "start=MM", "days=N"
    QTest::addColumn<int>("rows");
    const QString f = QStringLiteral("frequency");
    // Also the order in which the tool has to take the files when it is given only the folder.
    const QStringList river{QStringLiteral("river/56990010.srs"), QStringLiteral("river/56990020.srs")};
    // Rainfall by default: 5 distributions × 6 return periods.
    QTest::newRow("maxima") << QStringList{f, QStringLiteral("maxima"), QStringLiteral("rain.srs")}
                            << QStringList{QStringLiteral("rain.srs")} << 1 << QString() << 30;
    // In the order given, periods ascending.
    QTest::newRow("distributions and periods") << QStringList{f,
                                                              QStringLiteral("maxima"),
                                                              QStringLiteral("--dist"),
                                                              QStringLiteral("gev,gumbel"),
                                                              QStringLiteral("--return-periods"),
                                                              QStringLiteral("100,10,2.5"),
                                                              QStringLiteral("rain.srs")}
                                               << QStringList{QStringLiteral("rain.srs")} << 1
                                               << QStringLiteral("dist=gev,gumbel periods=2.5,10,100") << 6;
    // The folder's record says flow; its second file has 5 years: one row per distribution.
    QTest::newRow("minima of a folder") << QStringList{f, QStringLiteral("minima"), QStringLiteral("river")}
                                        << river << 0 << QStringLiteral("minima") << 24 + 4;
    // The first file gives 4 distributions × 6 return periods, the second one row per
    // distribution. Counted from October, 2010 to 2014 holds four whole years, October 2010 to
    // September 2014, which is below the 5 asked for.
    QTest::newRow("30-day minima, years from October")
        << QStringList{f,
                       QStringLiteral("minima"),
                       QStringLiteral("--days"),
                       QStringLiteral("30"),
                       QStringLiteral("--year-start"),
                       QStringLiteral("10"),
                       QStringLiteral("--min-years"),
                       QStringLiteral("5"),
                       QStringLiteral("river")}
        << river << 0 << QStringLiteral("minima days=30 start=10 years=5") << 24 + 4;
    // The file is named by itself, yet the record in its folder still makes it flow. Maxima have 5
    // distributions, so 5 × 6 gives 30 rows.
    QTest::newRow("maxima of flow") << QStringList{f, QStringLiteral("maxima"),
                                                   QStringLiteral("--min-coverage"), QStringLiteral("0.5"),
                                                   QStringLiteral("river/56990010.srs")}
                                    << QStringList{QStringLiteral("river/56990010.srs")} << 0
                                    << QStringLiteral("cover=0.5") << 30;
}

// Turns the row's short option text into the options the core takes, then compares the tool's
// table with the one built from them.
void TestDownloadFrequency::rows() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(int, rainfall);
    QFETCH(QString, options);
    QFETCH(int, rows);
    // What a row does not mention keeps the default of the struct, so the tool's defaults are
    // compared with these as well.
    FrequencyOptions frequencyOptions;
    // In "dist=gev,gumbel periods=2.5,10,100" the first piece has the value "gev,gumbel"; a word
    // without "=", such as minima, has an empty one. Distribution keys in the rows must be known
    // ones, since the lookup result is dereferenced.
    for (const QString& option : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString value = option.section(QLatin1Char('='), 1);
        if (option == QLatin1String("minima"))
            frequencyOptions.series = FrequencySeries::Minima;
        else if (option.startsWith(QLatin1String("dist=")))
            for (const QString& key : value.split(QLatin1Char(',')))
                frequencyOptions.distributions.push_back(*distributionFromKey(key));
        else if (option.startsWith(QLatin1String("periods="))) {
            // The list starts out with the default periods, so they are dropped before the row's
            // own are added.
            frequencyOptions.returnPeriods.clear();
            for (const QString& period : value.split(QLatin1Char(',')))
                frequencyOptions.returnPeriods.push_back(period.toDouble());
        } else if (option.startsWith(QLatin1String("start=")))
            frequencyOptions.yearStartMonth = value.toInt();
        else if (option.startsWith(QLatin1String("days=")))
            frequencyOptions.days = value.toInt();
        else if (option.startsWith(QLatin1String("years=")))
            frequencyOptions.minimumYears = value.toInt();
        else if (option.startsWith(QLatin1String("cover=")))
            frequencyOptions.minimumCoverage = value.toDouble();
    }
    const Run result = run(arguments);
    // Compared before the exit status, so that a failing run shows its message and not just a
    // number.
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // The count is fixed by hand in the row, because the comparison below would still pass if the
    // tool and the core lost the same rows.
    QCOMPARE(result.out.count('\n'), 1 + rows);
    QCOMPARE(result.out,
             expected(files, rainfall ? SeriesKind::Rainfall : SeriesKind::Flow, frequencyOptions));
    // Every row has the twelve columns; without --ci, lower and upper are empty.
    const QList<QByteArray> lines = result.out.split('\n');
    // Skips the header and the empty piece after the last newline: 30 rows give 31 newlines and 32
    // pieces, of which 1 to 30 are checked.
    for (int i = 1; i < lines.size() - 1; ++i) {
        const QList<QByteArray> fields = lines[i].split(',');
        // Splitting at plain commas also means that a note may not contain one.
        QCOMPARE(fields.size(), 12);
        QCOMPARE(fields[1], frequencySeriesName(frequencyOptions));
        QVERIFY(fields[8].isEmpty() && fields[9].isEmpty());
        // A row has either a return period or a note, never both and never neither.
        QCOMPARE(fields[5].isEmpty(), !fields[11].isEmpty());
    }
}

// The same seed must give the same bytes twice, another seed different ones, and the first output
// must match the core's. Together these show that --seed reaches the resampling and that nothing
// else varies it.
void TestDownloadFrequency::intervalsFollowTheSeed() {
    const QStringList arguments{QStringLiteral("frequency"),
                                QStringLiteral("minima"),
                                QStringLiteral("--ci"),
                                QStringLiteral("0.8"),
                                QStringLiteral("--bootstrap"),
                                QStringLiteral("200"),
                                QStringLiteral("river/56990010.srs")};
    const Run first = run(arguments + QStringList{QStringLiteral("--seed"), QStringLiteral("7")});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(run(arguments + QStringList{QStringLiteral("--seed"), QStringLiteral("7")}).out, first.out);
    const Run other = run(arguments + QStringList{QStringLiteral("--seed"), QStringLiteral("8")});
    QCOMPARE(other.exitCode, 0);
    // Without this a tool that ignored --seed and used a fixed one would pass the repeat above.
    QVERIFY(other.out != first.out);
    // Set to the same values as the arguments of the first run; a difference in one of them would
    // change the table.
    FrequencyOptions options;
    options.series = FrequencySeries::Minima;
    options.confidence = 0.8;
    options.samples = 200;
    options.seed = 7;
    QCOMPARE(first.out, expected({QStringLiteral("river/56990010.srs")}, SeriesKind::Flow, options));
    // Piece 0 is the header, so this is the first row with results. The limits are empty without
    // --ci; here both must be filled, the lower one strictly below the upper.
    const QList<QByteArray> fields = first.out.split('\n')[1].split(',');
    QVERIFY(!fields[8].isEmpty() && !fields[9].isEmpty());
    QVERIFY(fields[8].toDouble() < fields[9].toDouble());
}

// A row has one thing wrong and is otherwise complete, so that the message expected is the one
// that comes up.
void TestDownloadFrequency::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("reason");
    const QString rain = QStringLiteral("rain.srs");
    // Adds the command name in front of the arguments. The reason leaves out the program's name,
    // which the test puts before it.
    const auto row = [](const char* name, QStringList arguments, const char* reason) {
        QTest::newRow(name) << (QStringList{QStringLiteral("frequency")} + arguments) << QByteArray(reason);
    };
    row("no series", {}, "frequency needs a series");
    row("unknown series", {QStringLiteral("means"), rain}, "frequency series are maxima and minima");
    row("no files", {QStringLiteral("maxima")}, "frequency maxima needs .srs files");
    // No record lies beside rain.srs, so it is taken as rainfall.
    row("minima of rainfall", {QStringLiteral("minima"), rain},
        "minima are for flow series; rain.srs is rainfall");
    // The river files are flow and weibull is accepted for minima, which leaves gumbel as the only
    // cause.
    row("gumbel for minima",
        {QStringLiteral("minima"), QStringLiteral("--dist"), QStringLiteral("weibull,gumbel"),
         QStringLiteral("river")},
        "gumbel is for maxima, not minima");
    row("unknown distribution",
        {QStringLiteral("maxima"), QStringLiteral("--dist"), QStringLiteral("normal"), rain},
        "--dist takes gumbel, gev, lognormal, pearson3, logpearson3 and weibull, not 'normal'");
    row("days of maxima", {QStringLiteral("maxima"), QStringLiteral("--days"), QStringLiteral("3"), rain},
        "only frequency minima takes --days");
    // A return period T stands for the probability 1 − 1/T: 10 gives 0.9, but 1 gives 0, where
    // there is no useful quantile. One such value refuses the list, though 10 is fine.
    row("a return period of 1",
        {QStringLiteral("maxima"), QStringLiteral("--return-periods"), QStringLiteral("1,10"), rain},
        "--return-periods takes years above 1");
    // The bounds themselves are excluded: an interval at level 1 would have to hold every possible
    // value.
    row("a level of 1", {QStringLiteral("maxima"), QStringLiteral("--ci"), QStringLiteral("1"), rain},
        "--ci takes a level between 0 and 1");
    row("bootstrap without ci",
        {QStringLiteral("maxima"), QStringLiteral("--bootstrap"), QStringLiteral("10"), rain},
        "--bootstrap goes with --ci");
    row("option of another command",
        {QStringLiteral("maxima"), QStringLiteral("--percent"), QStringLiteral("5"), rain},
        "frequency does not take --percent");
}

// Standard output must be empty, so that a table sent to a file is not begun before the arguments
// are found wrong.
void TestDownloadFrequency::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, reason);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    // Only the beginning and the end are fixed; the wording between them may change without
    // touching the rows.
    QVERIFY2(result.err.startsWith("orvalis-download: " + reason) &&
                 result.err.endsWith("for more information.\n"),
             result.err.constData());
}

void TestDownloadFrequency::unreadableFilesAreNamed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("readable");
    QTest::addColumn<int>("rainfall");
    QTest::addColumn<QByteArray>("err");
    const QByteArray none = "orvalis-download: none.srs: cannot read: No such file or directory\n";
    // The good file stands between two bad ones, which shows that the tool goes on after the first
    // failure and reports in the order given.
    QTest::newRow("maxima") << QStringList{QStringLiteral("maxima"), QStringLiteral("none.srs"),
                                           QStringLiteral("rain.srs"), QStringLiteral("bad.srs")}
                            << QStringList{QStringLiteral("rain.srs")} << 1
                            << none + "orvalis-download: bad.srs: line 1: the value is missing or not a "
                                      "number\n";
    // A file that is not there is no rainfall to refuse minima of.
    QTest::newRow("minima, a file missing")
        << QStringList{QStringLiteral("minima"), QStringLiteral("river/56990010.srs"),
                       QStringLiteral("none.srs")}
        << QStringList{QStringLiteral("river/56990010.srs")} << 0 << none;
}

// Failure is partial here: status 1 and the errors on one stream, the full rows of the readable
// files on the other.
void TestDownloadFrequency::unreadableFilesAreNamed() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, readable);
    QFETCH(int, rainfall);
    QFETCH(QByteArray, err);
    FrequencyOptions options;
    // The first argument is the series name, since the command name is added only when the tool is
    // run.
    options.series =
        arguments.front() == QLatin1String("minima") ? FrequencySeries::Minima : FrequencySeries::Maxima;
    const Run result = run(QStringList{QStringLiteral("frequency")} + arguments);
    QCOMPARE(result.exitCode, 1);
    // Built from the readable files alone, so a leftover row for a bad file would fail the
    // comparison.
    QCOMPARE(result.out, expected(readable, rainfall ? SeriesKind::Rainfall : SeriesKind::Flow, options));
    QCOMPARE(result.err, err);
}

// The include below has to stay after the class, because the code generated for its Q_OBJECT needs
// the full declaration.
QTEST_GUILESS_MAIN(TestDownloadFrequency)
#include "tst_download_frequency.moc"
