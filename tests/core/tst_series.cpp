// A series from the service's rows (rainfall, flow and the level choices), the day values as read
// and written, and the .srs files written, their names and a failed write.
#include "series/SeriesFileWriter.h"
#include "services/VezOutputs.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using Values = std::map<QDate, double>;
// addColumn and QFETCH carry each column in a QVariant, which needs its type declared as a
// metatype first.
Q_DECLARE_METATYPE(RecordList)
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(LevelChoice)

namespace {

// Builds one row as the service would send it: days {{1, "3.5"}} with the default prefix become
// the field Chuva01 = "3.5". A null level leaves NivelConsistencia out altogether, which is not
// the same as an empty text. Day numbers are not checked against the month, so a case can ask for
// 30 February.
Record row(const char* date, const char* level, std::vector<std::pair<int, const char*>> days,
           const char* prefix = "Chuva") {
    Record record{{"Data", date}};
    if (level)
        record["NivelConsistencia"] = level;
    for (const auto& [day, text] : days) {
        // "Chuva" or "Vazao", two digits and the closing NUL take 8 of the 16 bytes; a longer
        // prefix would be cut by snprintf, not written past the end.
        char name[16];
        std::snprintf(name, sizeof name, "%s%02d", prefix, day);
        record[name] = text;
    }
    return record;
}

// Takes ownership of the series that parseSeries returns. A series that exists but holds no day
// would come out as an empty map, so it would not pass for a null one.
Values parsed(const WebServiceOutputInfo& output, const RecordList& records) {
    std::unique_ptr<DateSeries> series(output.parseSeries(records));
    return series ? series->values() : Values{{QDate(), -1.0}}; // a null series shows as one invalid date
}

// The same records handed to the output's row reader as rows, the way answers are read now; the
// levels of the days, in their order, as digits ("0" unknown).
Values readAsRows(const WebServiceOutputInfo& output, const RecordList& records,
                  LevelChoice choice = LevelChoice::SetDefault, QByteArray* levels = nullptr) {
    // The choice is fixed when the reader is made, before the first row. The rows then go in one
    // by one in the order of the records, which matters where a later row replaces days of an
    // earlier one.
    const std::unique_ptr<SeriesRowReader> reader = output.seriesRowReader(choice);
    std::vector<FieldText> fields;
    for (const Record& record : records) {
        // The vector is reused for each record; without the clear, the fields of earlier rows
        // would be handed over again with the next.
        fields.clear();
        for (const auto& [name, text] : record)
            fields.push_back({name, text});
        reader->row(fields);
    }
    Values values;
    std::vector<DayLevel> dayLevels;
    // The days and dayLevels run in parallel. emplace keeps the first value of a date, so a date
    // handed out twice would lose its second value here but still show an extra digit in levels.
    for (const DayValue& day : reader->takeDays(&dayLevels))
        values.emplace(day.date(), day.value);
    if (levels) {
        levels->clear();
        for (const DayLevel level : dayLevels)
            *levels += char('0' + level);
    }
    // No days at all become the same marker that parsed() gives for a null series, so one expected
    // column can serve both ways of reading.
    return values.empty() ? Values{{QDate(), -1.0}} : values;
}

// What a case expects when its records give no series. The invalid date cannot be mistaken for a
// day, as the other expected maps hold real dates.
const Values null{{QDate(), -1.0}};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data, and a slot
// without one just once. Every slot builds its own series and folders, so none depends on the
// order of the others.
class TestSeries : public QObject {
    Q_OBJECT

private slots:
    void readDayValue_data();
    void readDayValue();
    void readDayValueAsFromChars_data();
    void readDayValueAsFromChars();
    void rainfall_data();
    void rainfall();
    void flow_data();
    void flow();
    void levels_data();
    void levels();
    void formatValue_data();
    void formatValue();
    void formatValueAsPrintf();
    void writeFile();
    void fileDatesAcrossMonthEnds();
    void folderWithAndWithoutSlash();
    void hostileCodes_data();
    void hostileCodes();
    void failedWriteKeepsExistingFile();
};

// A number may be followed by other text, but it needs at least one digit. The value column counts
// only where isNumber is true; the 0.0 of the other rows is a filler.
void TestSeries::readDayValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal") << QByteArray("12.5") << true << 12.5;
    QTest::newRow("decimal comma") << QByteArray("12,5") << true << 12.5;
    QTest::newRow("integer") << QByteArray("0") << true << 0.0;
    QTest::newRow("leading white space") << QByteArray(" \t 3.25") << true << 3.25;
    QTest::newRow("trailing text stops the reading") << QByteArray("7.5mm") << true << 7.5;
    QTest::newRow("sign") << QByteArray("-3.25") << true << -3.25;
    QTest::newRow("plus sign") << QByteArray("+4") << true << 4.0;
    QTest::newRow("exponent") << QByteArray("1.5e3") << true << 1500.0;
    // An e with no digits after it is no exponent: the reading falls back to the 2 and takes the e
    // as trailing text, like the mm above.
    QTest::newRow("exponent without digits") << QByteArray("2e") << true << 2.0;
    QTest::newRow("fraction only") << QByteArray(".5") << true << 0.5;
    QTest::newRow("point only after digits") << QByteArray("5.") << true << 5.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
    QTest::newRow("blank") << QByteArray("   ") << false << 0.0;
    QTest::newRow("word") << QByteArray("abc") << false << 0.0;
    // from_chars accepts both "nan" and "inf", so a reader that passed its result on unchecked
    // would fail these two rows.
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
    QTest::newRow("hexadecimal reads as its leading zero") << QByteArray("0x1A") << true << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << false << 0.0;
}

void TestSeries::readDayValue() {
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    // The leading :: reaches the free function; the bare name would find this slot, which hides it
    // inside the class.
    const std::optional<double> read = ::readDayValue(text.toStdString());
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

// The same double, bit for bit, as from_chars gives for the text (comma as point, no plus sign):
// short decimals are read without it.
void TestSeries::readDayValueAsFromChars_data() {
    QTest::addColumn<QByteArray>("text");
    // The texts sit around the limits of a short way of reading: 15 and 16 digits, leading zeros,
    // a negative zero. 9007199254740993 is 2^53 + 1, halfway between two doubles, and must round
    // to the even one, 9007199254740992.
    for (const char* text :
         {"0.1", "0.3", "2.675", "12.5", "0.0", "-0.0", "-0", "007.50", "72,9", "+1.1", "0.000000000000001",
          "999999999999999", "99999999999999.9", "123456789012345", "1234567890123456", "9007199254740993",
          "0.1234567890123456789", "1e-7", "3.3e2"})
        QTest::newRow(text) << QByteArray(text);
}

void TestSeries::readDayValueAsFromChars() {
    QFETCH(QByteArray, text);
    QByteArray plain = text;
    // from_chars knows neither a decimal comma nor a leading plus, so "72,9" is compared as "72.9"
    // and "+1.1" as "1.1".
    plain.replace(',', '.');
    if (plain.startsWith('+'))
        plain.remove(0, 1);
    double expected = 0;
    QVERIFY(std::from_chars(plain.constData(), plain.constData() + plain.size(), expected).ec == std::errc());
    const std::optional<double> read = ::readDayValue(text.toStdString());
    QVERIFY(read.has_value());
    // The bytes are compared because -0.0 == 0.0 holds and would hide a lost sign, and because
    // QCOMPARE takes doubles that are nearly equal as the same.
    QVERIFY2(std::memcmp(&*read, &expected, sizeof expected) == 0,
             qPrintable(QStringLiteral("%1 read as %2, not %3")
                            .arg(QString::fromLatin1(text))
                            .arg(*read, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

void TestSeries::rainfall_data() {
    QTest::addColumn<RecordList>("records");
    QTest::addColumn<Values>("expected");

    QTest::newRow("level 1 row") << RecordList{row("2012-03-01 00:00:00", "1", {{1, "3.5"}, {2, "0"}})}
                                 << Values{{QDate(2012, 3, 1), 3.5}, {QDate(2012, 3, 2), 0.0}};
    // Days past the month's end are dropped; they do not roll over into 1 and 2 March.
    QTest::newRow("leap February ignores days 30 and 31")
        << RecordList{row("2012-02-01", "1", {{29, "1"}, {30, "2"}, {31, "3"}})}
        << Values{{QDate(2012, 2, 29), 1.0}};
    QTest::newRow("common February ignores day 29")
        << RecordList{row("2013-02-01", "1", {{28, "1"}, {29, "2"}})} << Values{{QDate(2013, 2, 28), 1.0}};
    // Just the year and month of the date place the days: Chuva01 is 1 April although the row is
    // dated the 15th.
    QTest::newRow("day 15 in the date still covers the month")
        << RecordList{row("2012-04-15T00:00:00", "1", {{1, "1"}, {30, "2"}})}
        << Values{{QDate(2012, 4, 1), 1.0}, {QDate(2012, 4, 30), 2.0}};
    QTest::newRow("level 2 only gives nothing") << RecordList{row("2012-03-01", "2", {{1, "3"}})} << null;
    // The level is compared as text. As numbers, "01" and " 1" would both be 1 and let the rows
    // in.
    QTest::newRow("level must be exactly 1")
        << RecordList{row("2012-03-01", "01", {{1, "3"}}), row("2012-03-01", " 1", {{2, "3"}})} << null;
    // The level 2 row neither replaces day 1 nor fills the day 2 that level 1 lacks.
    QTest::newRow("level 2 does not mix into level 1")
        << RecordList{row("2012-03-01", "1", {{1, "1"}}), row("2012-03-01", "2", {{1, "9"}, {2, "9"}})}
        << Values{{QDate(2012, 3, 1), 1.0}};
    // Rows are laid over each other day by day: the second row has no day 1, so the 1 stays, while
    // its day 2 turns the 2 into 5.
    QTest::newRow("later level 1 row wins, others kept")
        << RecordList{row("2012-03-01", "1", {{1, "1"}, {2, "2"}}), row("2012-03-01", "1", {{2, "5"}})}
        << Values{{QDate(2012, 3, 1), 1.0}, {QDate(2012, 3, 2), 5.0}};
    QTest::newRow("no day field at all gives null") << RecordList{row("2012-03-01", "1", {})} << null;
    QTest::newRow("no records gives null") << RecordList{} << null;
    // A missing day is absent from the series and not stored as 0, which would read as a dry day.
    QTest::newRow("empty and unreadable days are missing, comma is a point")
        << RecordList{row("2012-03-01", "1", {{1, ""}, {2, "x"}, {3, "12,5"}, {4, "nan"}})}
        << Values{{QDate(2012, 3, 3), 12.5}};
    QTest::newRow("only empty days gives null")
        << RecordList{row("2012-03-01", "1", {{1, ""}, {2, " "}})} << null;
    // The date must be a real one in the form yyyy-MM-dd: 30 February is refused although its day
    // would not be used. A bad row does not stop the reading, so the May row at the end still
    // counts.
    QTest::newRow("bad dates skip their row only")
        << RecordList{row("2012-02-30", "1", {{1, "1"}}), row("2012-3-1", "1", {{1, "2"}}),
                      row("20120301", "1", {{1, "3"}}),   row("abcd-03-01", "1", {{1, "4"}}),
                      row("2012-00-01", "1", {{1, "5"}}), row("2012-05-01", "1", {{1, "6"}})}
        << Values{{QDate(2012, 5, 1), 6.0}};
    // The later month comes first in the records. The maps are ordered by date, so this checks
    // which days are read and not the order they are handed out in.
    QTest::newRow("rows across a year boundary")
        << RecordList{row("2013-01-01", "1", {{1, "2"}}), row("2012-12-01", "1", {{31, "1"}})}
        << Values{{QDate(2012, 12, 31), 1.0}, {QDate(2013, 1, 1), 2.0}};
}

// Both ways of reading, the whole records at once and row by row, must give the same series for
// the same answer.
void TestSeries::rainfall() {
    QFETCH(RecordList, records);
    QFETCH(Values, expected);
    QCOMPARE(parsed(WsVezOutputRainfall(7), records), expected);
    QCOMPARE(readAsRows(WsVezOutputRainfall(7), records), expected);
}

void TestSeries::flow_data() {
    QTest::addColumn<RecordList>("records");
    QTest::addColumn<Values>("expected");
    // Level 1 has three days and level 2 the last two of them, so the result shows which row came
    // last and that a day held by one row alone survives.
    const Record level1 = row("2010-06-01", "1", {{1, "10.5"}, {2, "11"}, {3, "12"}}, "Vazao");
    const Record level2 = row("2010-06-01", "2", {{2, "21"}, {3, "22"}}, "Vazao");
    QTest::newRow("level 2 after level 1 overlays")
        << RecordList{level1, level2}
        << Values{{QDate(2010, 6, 1), 10.5}, {QDate(2010, 6, 2), 21.0}, {QDate(2010, 6, 3), 22.0}};
    // The level 1 row covers all three days, so coming last it leaves nothing of level 2.
    QTest::newRow("level 1 after level 2 overlays")
        << RecordList{level2, level1}
        << Values{{QDate(2010, 6, 1), 10.5}, {QDate(2010, 6, 2), 11.0}, {QDate(2010, 6, 3), 12.0}};
    // Flow reads a row by default whatever its level, even with no level field; the rainfall
    // default takes rows of level "1" alone.
    QTest::newRow("row without level is read")
        << RecordList{row("2010-07-01", nullptr, {{4, "1.25"}}, "Vazao")}
        << Values{{QDate(2010, 7, 4), 1.25}};
    // The row is built with the default prefix, so its day is in Chuva04, a field the flow output
    // does not look for.
    QTest::newRow("rainfall fields are not flow fields")
        << RecordList{row("2010-07-01", "1", {{4, "1"}})} << null;
}

void TestSeries::flow() {
    QFETCH(RecordList, records);
    QFETCH(Values, expected);
    QCOMPARE(parsed(WsVezFlowOutputFlow(8), records), expected);
    QCOMPARE(readAsRows(WsVezFlowOutputFlow(8), records), expected);
}

// One answer for both sets: June has a raw and a consisted row, the consisted one without day 1 (the
// operator removed it); July only a consisted row, August only a raw one; September rows whose level
// is no level. Each order of the rows gives the same series, in each choice but the set's default.
void TestSeries::levels_data() {
    QTest::addColumn<bool>("flow");
    QTest::addColumn<LevelChoice>("choice");
    QTest::addColumn<bool>("consistedFirst");
    QTest::addColumn<Values>("expected");
    QTest::addColumn<QByteArray>("levels");

    // The September days are in none of these three maps: the levels "01", " 1", "3" and a missing
    // one count as neither raw nor consisted once a choice is made.
    const Values raw{{QDate(2010, 6, 1), 10.0},
                     {QDate(2010, 6, 2), 11.0},
                     {QDate(2010, 6, 3), 12.0},
                     {QDate(2010, 8, 1), 41.0}};
    const Values consisted{{QDate(2010, 6, 2), 21.0}, {QDate(2010, 6, 3), 22.0}, {QDate(2010, 7, 1), 31.0}};
    // The best level is chosen by month and not by day. 1 June has a raw 10 but is left out, since
    // June has a consisted row and that row lacks the day. August has no consisted row, so its raw
    // 41 stays, and the levels read 2221.
    const Values best{{QDate(2010, 6, 2), 21.0},
                      {QDate(2010, 6, 3), 22.0},
                      {QDate(2010, 7, 1), 31.0},
                      {QDate(2010, 8, 1), 41.0}};
    // Two sets, two orders of June's rows and three choices make 12 cases; the defaults follow on
    // their own because there the sets differ.
    for (const bool flow : {false, true}) {
        for (const bool consistedFirst : {false, true}) {
            const QByteArray name = QByteArray(flow ? "flow" : "rainfall") +
                                    (consistedFirst ? ", level 2 first: " : ", level 1 first: ");
            QTest::newRow(QByteArray(name + "raw").constData())
                << flow << LevelChoice::Raw << consistedFirst << raw << QByteArray("1111");
            QTest::newRow(QByteArray(name + "consisted").constData())
                << flow << LevelChoice::Consisted << consistedFirst << consisted << QByteArray("222");
            QTest::newRow(QByteArray(name + "best").constData())
                << flow << LevelChoice::Best << consistedFirst << best << QByteArray("2221");
        }
    }
    // For rainfall the default gives what Raw gives, so the level 2 row coming first changes
    // nothing.
    QTest::newRow("rainfall default: level 1 rows")
        << false << LevelChoice::SetDefault << true << raw << QByteArray("1111");
    // Every row in answer order, the later one's day winning; September's rows are read too.
    QTest::newRow("flow default, level 1 first")
        << true << LevelChoice::SetDefault << false
        << Values{{QDate(2010, 6, 1), 10.0}, {QDate(2010, 6, 2), 21.0}, {QDate(2010, 6, 3), 22.0},
                  {QDate(2010, 7, 1), 31.0}, {QDate(2010, 8, 1), 41.0}, {QDate(2010, 9, 1), 51.0},
                  {QDate(2010, 9, 2), 52.0}, {QDate(2010, 9, 3), 53.0}, {QDate(2010, 9, 4), 54.0}}
        << QByteArray("122210000");
    // June's raw row now comes last and covers all three days, hence 111. July adds a 2 and August
    // a 1, and the four September days are 0, the one with level text "3" among them.
    QTest::newRow("flow default, level 2 first")
        << true << LevelChoice::SetDefault << true
        << Values{{QDate(2010, 6, 1), 10.0}, {QDate(2010, 6, 2), 11.0}, {QDate(2010, 6, 3), 12.0},
                  {QDate(2010, 7, 1), 31.0}, {QDate(2010, 8, 1), 41.0}, {QDate(2010, 9, 1), 51.0},
                  {QDate(2010, 9, 2), 52.0}, {QDate(2010, 9, 3), 53.0}, {QDate(2010, 9, 4), 54.0}}
        << QByteArray("111210000");
}

void TestSeries::levels() {
    QFETCH(bool, flow);
    QFETCH(LevelChoice, choice);
    QFETCH(bool, consistedFirst);
    QFETCH(Values, expected);
    QFETCH(QByteArray, levels);
    const char* prefix = flow ? "Vazao" : "Chuva";
    const Record juneRaw = row("2010-06-01", "1", {{1, "10"}, {2, "11"}, {3, "12"}}, prefix);
    const Record juneConsisted = row("2010-06-01", "2", {{2, "21"}, {3, "22"}}, prefix);
    // Only June's two rows change places. The rows added below share no day with each other or
    // with June, so their order cannot change a value.
    RecordList records =
        consistedFirst ? RecordList{juneConsisted, juneRaw} : RecordList{juneRaw, juneConsisted};
    records.push_back(row("2010-07-01", "2", {{1, "31"}}, prefix));
    records.push_back(row("2010-08-01", "1", {{1, "41"}}, prefix));
    records.push_back(row("2010-09-01", "01", {{1, "51"}}, prefix));
    records.push_back(row("2010-09-01", " 1", {{2, "52"}}, prefix));
    records.push_back(row("2010-09-01", "3", {{3, "53"}}, prefix));
    records.push_back(row("2010-09-01", nullptr, {{4, "54"}}, prefix));
    const WsVezOutputRainfall rainfall(7);
    const WsVezFlowOutputFlow flowOutput(8);
    // The two outputs are different classes, so the conditional needs one side cast to their base
    // to have a common type. It binds a reference to one of the locals above, with no copy made.
    const WebServiceOutputInfo& output =
        flow ? static_cast<const WebServiceOutputInfo&>(flowOutput) : rainfall;
    QByteArray read;
    QCOMPARE(readAsRows(output, records, choice, &read), expected);
    QCOMPARE(read, levels);
    // parseSeries takes no choice of level, so it can be compared with the set's default alone.
    // dropIncompleteRecords changes the list it is given, hence the copy. The flow series expected
    // afterwards still holds the 54 of the row without a level.
    if (choice == LevelChoice::SetDefault) {
        RecordList complete = records;
        dropIncompleteRecords(&output, complete);
        QCOMPARE(parsed(output, complete), expected);
    }
}

// Six significant digits, so 123.4567 ends as 123.457. 999999 still fits them and stays plain,
// while 1e6 needs a seventh digit and turns to an exponent. Towards zero the change comes between
// 0.0001 and 2e-5. An exponent has at least three digits: 1e+006, but 1e+100 as it is.
void TestSeries::formatValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("0") << 0.0 << QByteArray("0");
    QTest::newRow("12.5") << 12.5 << QByteArray("12.5");
    QTest::newRow("0.25") << 0.25 << QByteArray("0.25");
    QTest::newRow("123.4567") << 123.4567 << QByteArray("123.457");
    QTest::newRow("98.76543") << 98.76543 << QByteArray("98.7654");
    QTest::newRow("1e6") << 1e6 << QByteArray("1e+006");
    QTest::newRow("1.5e6") << 1.5e6 << QByteArray("1.5e+006");
    QTest::newRow("999999") << 999999.0 << QByteArray("999999");
    QTest::newRow("2e-5") << 2e-5 << QByteArray("2e-005");
    QTest::newRow("0.0001") << 0.0001 << QByteArray("0.0001");
    QTest::newRow("-3.25") << -3.25 << QByteArray("-3.25");
    QTest::newRow("1e100") << 1e100 << QByteArray("1e+100");
    QTest::newRow("1e-300") << 1e-300 << QByteArray("1e-300");
}

void TestSeries::formatValue() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(formatSeriesValue(value), text);
}

// Every decimal of up to three places near zero, and a spread of larger ones, as printf's "%.6g" in
// the C locale prints them, which to_chars does whatever the locale.
void TestSeries::formatValueAsPrintf() {
    // Each value is divided from a whole number and not summed in steps of 0.1, so it is the
    // double nearest to its decimal and carries no gathered rounding error.
    std::vector<double> values;
    for (int tenths = -20000; tenths <= 20000; ++tenths)
        values.push_back(tenths / 10.0);
    for (int thousandths = -3000; thousandths <= 3000; ++thousandths)
        values.push_back(thousandths / 1000.0);
    // Values at the edges of rounding: 999999.4 stays 999999 at six digits, while 999999.5 rounds
    // up to a million and so changes to 1e+006. -0.0 must keep its sign.
    for (double value : {99999.95, 999999.4, 999999.5, 123456.7, 0.0005, 0.00049, 1.0000001, 2.675, -0.0,
                         1e-3, 99999.99, 9999.999, 999.9995, 0.1 + 0.2, 1.0 / 3.0})
        values.push_back(value);
    // Whole multiples of 7919 divided by powers of two up to 2^39 give long binary fractions and
    // both kinds of exponent: i = 39 is about 5.6e-7 and i = 1960 is 15521240.
    for (int i = 1; i < 2000; ++i)
        values.push_back(std::ldexp(double(i) * 7919.0, -(i % 40)));
    for (double value : values) {
        char printed[64];
        const char* end =
            std::to_chars(printed, printed + sizeof printed, value, std::chars_format::general, 6).ptr;
        // to_chars writes no closing NUL, so the length has to come from its end pointer.
        QByteArray expected(printed, int(end - printed));
        const int exponent = expected.indexOf('e');
        // The size less the position of the e, less 2 for the e and its sign, is the number of
        // exponent digits. "1e+06" has 5 - 1 - 2 = 2, so one 0 goes in after the sign and gives
        // "1e+006".
        if (exponent >= 0 && expected.size() - exponent - 2 < 3) // the file writes three exponent digits
            expected.insert(exponent + 2, QByteArray(3 - (expected.size() - exponent - 2), '0'));
        QVERIFY2(formatSeriesValue(value) == expected,
                 qPrintable(
                     QStringLiteral("%1: %2, not %3")
                         .arg(value, 0, 'g', 17)
                         .arg(QString::fromLatin1(formatSeriesValue(value)), QString::fromLatin1(expected))));
    }
}

void TestSeries::writeFile() {
    QTemporaryDir dir;
    DateSeries series(Day);
    // The days are added from the latest to the earliest, but the file must list them by date.
    series.addValue(QDate(2012, 3, 2), 0.0);
    series.addValue(QDate(2012, 3, 1), 3.5);
    series.addValue(QDate(2011, 12, 31), 1.5e6);
    QVERIFY(writeSeriesFile({&series, "02045012"}, dir.path()));
    QFile file(dir.filePath(QStringLiteral("02045012.srs")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file was opened without QIODevice::Text, so the CR LF line ends are compared as the
    // bytes on disk.
    QCOMPARE(file.readAll(), QByteArray("31/12/2011\t1.5e+006\r\n01/03/2012\t3.5\r\n02/03/2012\t0\r\n"));
    // The station's file must be the one visible file in the folder, with no working copy left
    // beside it under another name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("02045012.srs")});

    // A second download replaces the first.
    DateSeries single(Day);
    // One short line against the three before: if the old file were written over without being
    // cut, its tail would still follow.
    single.addValue(QDate(2020, 1, 1), 0.0);
    QVERIFY(writeSeriesFile({&single, "02045012"}, dir.path()));
    file.seek(0);
    // Opened afresh by name: if the writer puts a new file in the old one's place, the handle
    // opened earlier still reads the old contents.
    QFile again(file.fileName());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("01/01/2020\t0\r\n"));
}

// Days in a row over every kind of month end (30, 31, a leap February and a common one, a year's end),
// with a gap in the middle of a month: each line's date is the day's.
void TestSeries::fileDatesAcrossMonthEnds() {
    std::vector<DayValue> days;
    QByteArray expected;
    // Adds the same days to the input and to the expected text. The dates of the text come from
    // QDate, so they are a check on the writer's own that does not rest on it.
    const auto add = [&](const QDate& first, const QDate& last) {
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            days.push_back({int32_t(date.toJulianDay()), 1.0});
            expected += date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + "\t1\r\n";
        }
    };
    // The first run passes 30 November, 31 December, 31 January and 29 February 2012. After 16
    // days left out in March, the second goes on past 28 February 2013. A writer that merely
    // counted on from the last line would be wrong after the gap.
    add(QDate(2011, 11, 20), QDate(2012, 3, 10));
    add(QDate(2012, 3, 27), QDate(2013, 3, 5));
    QCOMPARE(seriesFileContent(days), expected);
}

// The path gets exactly one slash between folder and name. It is only put together here; nothing
// is written to that folder.
void TestSeries::folderWithAndWithoutSlash() {
    QCOMPARE(seriesFilePath(QStringLiteral("/data/out"), "123"), QStringLiteral("/data/out/123.srs"));
    QCOMPARE(seriesFilePath(QStringLiteral("/data/out/"), "123"), QStringLiteral("/data/out/123.srs"));
}

// The code becomes a file name, so one that could name another folder, that holds control
// characters or that is no valid UTF-8 must be refused.
void TestSeries::hostileCodes_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("dot") << QByteArray(".");
    QTest::newRow("dot dot") << QByteArray("..");
    QTest::newRow("parent path") << QByteArray("../evil");
    QTest::newRow("absolute") << QByteArray("/tmp/evil");
    QTest::newRow("backslash") << QByteArray("a\\b");
    QTest::newRow("colon") << QByteArray("C:x");
    QTest::newRow("newline") << QByteArray("12\n34");
    // The length is given because a plain char pointer would end at the NUL and test just "12".
    // The literal is in two parts because "\034" would be read as a single octal escape.
    QTest::newRow("NUL") << QByteArray("12\0"
                                       "34",
                                       5);
    QTest::newRow("DEL") << QByteArray("12\x7f");
    // Not UTF-8: "good\xffA" and "good\xfeA" would both be named with U+FFFD and share one file.
    QTest::newRow("byte FF") << QByteArray("good\xff"
                                           "A");
    // The literal is split because A is a hexadecimal digit and would be taken into the escape.
    QTest::newRow("byte FE") << QByteArray("good\xfe"
                                           "A");
    QTest::newRow("lone continuation byte") << QByteArray("12\x80");
    QTest::newRow("cut sequence") << QByteArray("12\xc3");
    // C0 AF is a slash spelled in two bytes, which strict UTF-8 forbids but a lax decoder would
    // turn into a path separator.
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                  "b");
    // These three bytes spell U+D800, half of a UTF-16 pair, which UTF-8 does not allow on its
    // own.
    QTest::newRow("surrogate") << QByteArray("a\xed\xa0\x80");
    QTest::newRow("byte order mark first") << QByteArray("\xef\xbb\xbf"
                                                         "12");
}

void TestSeries::hostileCodes() {
    QFETCH(QByteArray, code);
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("out")));
    // The folder lies within a parent of its own, so that a file written through "../evil" would
    // show in the parent's listing below.
    const QString folder = parent.filePath(QStringLiteral("out"));
    DateSeries series(Day);
    series.addValue(QDate(2012, 1, 1), 1.0);
    // Both the check and the writer have to refuse the code: the writer must not count on its
    // caller having asked first.
    QVERIFY(!isUsableStationCode(code.toStdString()));
    QVERIFY(!writeSeriesFile({&series, code.toStdString()}, folder));
    QVERIFY(QDir(folder).isEmpty());
    QCOMPARE(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("out")});
    // Near misses that must stay usable: dots followed by a letter, a space and a complete
    // two-byte character, and a byte order mark that is not at the start.
    QVERIFY(isUsableStationCode("..a") && isUsableStationCode("A 1-\xc3\xa7") &&
            isUsableStationCode("12\xef\xbb\xbf"));
}

void TestSeries::failedWriteKeepsExistingFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("77.srs"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old\r\n");
    existing.close();

    DateSeries series(Day);
    // 366 lines of 14 bytes, as in "01/01/2000\t1\r\n", make 5124 bytes, well over the limit set
    // below.
    for (QDate d(2000, 1, 1); d < QDate(2001, 1, 1); d = d.addDays(1))
        series.addValue(d, 1.0);

    // A full disk: the process may write no file longer than 1000 bytes.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the writer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. The hard one stays, since an ordinary process could not raise
    // it again afterwards.
    small.rlim_cur = 1000;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked once the limit and the handler are back: a failing QVERIFY
    // leaves the slot at once, and the rest of the run would go on under the small limit.
    const bool written = writeSeriesFile({&series, "77"}, dir.path());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);

    // A folder that does not exist is a failed write too.
    QVERIFY(!writeSeriesFile({&series, "78"}, dir.filePath(QStringLiteral("missing"))));
    if (::geteuid() != 0) { // root writes into read-only folders
        // The folder can still be listed and entered, but no entry can be added or renamed in it.
        // Write permission comes back afterwards so that QTemporaryDir can remove its contents.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QVERIFY(!writeSeriesFile({&series, "77"}, dir.path()));
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // After the failed writes the old bytes must be whole, neither cut nor mixed with new ones.
    // Hidden files are listed as well, so that a leftover working copy with a dot in front would
    // be seen.
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("old\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("77.srs")});
}

QTEST_GUILESS_MAIN(TestSeries)
#include "tst_series.moc"
