/*
 * Turns arbitrary bytes into input for the program's readers, writers and address builders and
 * tests a property of each result. A check returns nullptr when the property holds, and also when
 * the input is refused in a permitted way and leaves nothing to test; otherwise it returns a fixed
 * text saying what broke. The two series outputs are built once and shared by later inputs, and
 * checkFileText judges the text of a series for both the answer and the file checks. The table at
 * the end pairs each check with the name a runner looks it up by.
 */
#include "FuzzChecks.h"

#include "figures/SeriesFigures.h"
#include "model/CsvField.h"
#include "model/DateSeries.h"
#include "model/WebServiceInfo.h"
#include "net/Answer.h"
#include "net/WebServiceRequester.h"
#include "net/XmlParser.h"
#include "quality/StationPlaces.h"
#include "series/SeriesFileReader.h"
#include "series/SeriesFileWriter.h"
#include "services/ServiceAddress.h"
#include "services/VezOutputs.h"
#include "services/WebServiceSetVEZ.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The size is given explicitly, so NUL bytes inside the input stay in the string instead of ending
// it.
std::string bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at NULs into `count` parts; the last one takes the rest.
std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> result;
    std::string text = bytes(data, size);
    // Stops one part short of count, so later NULs stay in the last part: with count 3,
    // "a\0b\0c\0d" gives "a", "b" and "c\0d".
    while (result.size() + 1 < count) {
        const std::size_t cut = text.find('\0');
        if (cut == std::string::npos)
            break;
        result.push_back(text.substr(0, cut));
        text.erase(0, cut + 1);
    }
    result.push_back(text);
    // Missing parts become empty strings, so callers may index every part: with count 3, "a" gives
    // "a", "" and "".
    while (result.size() < count)
        result.emplace_back();
    return result;
}

// Built on the first call, not at load time, because the set expects an application object to
// exist by then. It is kept afterwards, so later inputs reuse it.
const WebServiceSetVEZ& rainfallSet() {
    static const WebServiceSetVEZ set(0);
    return set;
}

// Takes the first entry of the set's outputs, so the set must hold at least one.
WebServiceOutputInfo* rainfallOutput() {
    return rainfallSet().outputs().begin()->second;
}

WebServiceOutputInfo* flowOutput() {
    static const WebServiceSetVEZFlow set(1);
    return set.outputs().begin()->second;
}

// A series answer read straight into days against the records QXmlStreamReader gives for it.
const char* compareSeries(const WebServiceOutputInfo* output, const std::string& body) {
    // The output must have an XmlParser as its parser: parseWithStreamReader is called on it to
    // get the reference records.
    const auto* parser = dynamic_cast<const XmlParser*>(output->parser());
    bool wellFormed = false;
    RecordList records = parser->parseWithStreamReader(body, &wellFormed);
    const SeriesAnswer answer = readSeriesAnswer(output, body);
    // The verdicts are compared before any day is. A body that both sides refuse passes here,
    // since it has no days to compare.
    if (answer.readable() != wellFormed)
        return "a series answer read other than QXmlStreamReader reads it";
    if (!wellFormed)
        return nullptr;
    // The reference takes the route through records: incomplete ones are dropped first, then the
    // rest become a series whose days are compared with those read directly.
    dropIncompleteRecords(output, records);
    const std::unique_ptr<DateSeries> series(output->parseSeries(records));
    // No series counts as no days, so the direct reading must then have found none either.
    const std::vector<DayValue> expected = series ? seriesDays(*series) : std::vector<DayValue>();
    // Values are compared bit by bit: 0.0 and -0.0 differ, and a NaN equals one with the same
    // bits, neither of which == would give.
    const auto same = [](const DayValue& a, const DayValue& b) {
        return a.day == b.day && std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
    };
    if (!std::equal(answer.days.begin(), answer.days.end(), expected.begin(), expected.end(), same))
        return "days other than those of the records";
    // With days in the answer, the comparison above has shown that the series has days too, so it
    // is not null here.
    if (!answer.days.empty() && seriesFileContent(answer.days) != seriesFileContent(*series))
        return "a file other than the records'";
    return nullptr;
}

bool isDigits(const QByteArray& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "%g" as the file writes it: -?d[.ddd][e(+|-)ddd]
bool isSeriesValue(const QByteArray& text) {
    // Traced for "-1.5e-007": the sign goes, the exponent "-007" has its four characters, and
    // "1.5" splits into digits on both sides of the point. "inf" and "nan" fail as non-digits, and
    // "1e+05" fails for its two-digit exponent.
    QByteArray rest = text.startsWith('-') ? text.mid(1) : text;
    const int e = rest.indexOf('e');
    if (e >= 0) {
        const QByteArray exponent = rest.mid(e + 1);
        if (exponent.size() != 4 || (exponent[0] != '+' && exponent[0] != '-') || !isDigits(exponent.mid(1)))
            return false;
        rest = rest.left(e);
    }
    // A point needs digits on both sides, so "5." and ".5" are refused.
    const int point = rest.indexOf('.');
    return point < 0 ? isDigits(rest) : isDigits(rest.left(point)) && isDigits(rest.mid(point + 1));
}

// The file's text of a series, checked line by line.
const char* checkFileText(const QByteArray& content, const DateSeries& series) {
    // Starts as an invalid date, which exempts the first line from the order test.
    QDate previous;
    int lines = 0;
    for (int at = 0; at < content.size();) {
        const int end = content.indexOf("\r\n", at);
        if (end < 0)
            return "a line without CR LF";
        const QByteArray line = content.mid(at, end - at);
        at = end + 2;
        ++lines;
        // In "05/01/2024\t1.5" the slashes stand at 2 and 5, the tab at 10 and the value from 11
        // on, so 12 is the shortest possible line. The length is tested first because the indexing
        // after it relies on it.
        if (line.size() < 12 || line[2] != '/' || line[5] != '/' || line[10] != '\t')
            return "a line that is not dd/MM/yyyy<TAB>value";
        const QDate date(line.mid(6, 4).toInt(), line.mid(3, 2).toInt(), line.left(2).toInt());
        // The digits are checked as well because toInt() also takes signs and blanks, so "+1"
        // would otherwise pass as a day. isValid() refuses dates such as 31/02.
        if (!isDigits(line.left(2)) || !isDigits(line.mid(3, 2)) || !isDigits(line.mid(6, 4)) ||
            !date.isValid())
            return "a date that is no day";
        if (previous.isValid() && date <= previous)
            return "dates not strictly increasing";
        previous = date;
        if (!isSeriesValue(line.mid(11)))
            return "a day without a finite value";
    }
    // Shape and order alone would not reveal a day left out, so the lines are counted against the
    // series. Empty content passes only for a series without values.
    if (lines != int(series.values().size()))
        return "not one line per day with a value";
    return nullptr;
}

} // namespace

const char* checkRecords(const std::uint8_t* data, std::size_t size) {
    const std::string body = bytes(data, size);
    const XmlParser parser("Chuvas");
    bool wellFormed = false;
    const RecordList records = parser.parse(body, &wellFormed);
    // Starts as the opposite of the first verdict, so a second parse that left the flag unset
    // would show up as a difference.
    bool again = !wellFormed;
    if (parser.parse(body, &again) != records || again != wellFormed)
        return "the same body read twice gives different records";
    // Adds up the bytes of field names and texts over all records; a total equal to the limit is
    // still accepted.
    std::size_t cost = 0;
    for (const Record& record : records) {
        for (const auto& [name, text] : record) {
            if (name.empty())
                return "a field without a name";
            cost += name.size() + text.size();
        }
    }
    if (cost > XmlParser::MaxRecordBytes)
        return "records beyond the parser's limit";
    return nullptr;
}

const char* checkRecordsDifferential(const std::uint8_t* data, std::size_t size) {
    const std::string body = bytes(data, size);
    for (const char* tag : {"Chuvas", "Bacia"}) {
        const XmlParser parser(tag);
        bool referenceWellFormed = false;
        const RecordList reference = parser.parseWithStreamReader(body, &referenceWellFormed);
        // Preset to the opposite of the reference verdict, so that parse() has to set it for the
        // two to agree.
        bool wellFormed = !referenceWellFormed;
        const RecordList records = parser.parse(body, &wellFormed);
        if (wellFormed != referenceWellFormed)
            return "a verdict other than QXmlStreamReader's";
        // Compared even when both readers call the body malformed, so whatever records they return
        // in that case must agree too.
        if (records != reference)
            return "records other than QXmlStreamReader's";
    }
    for (const WebServiceOutputInfo* output : {rainfallOutput(), flowOutput()}) {
        if (const char* broken = compareSeries(output, body))
            return broken;
    }
    return nullptr;
}

// A text of the shape day values mostly have, [-]digits[.digits], is read to the very double
// from_chars gives.
const char* checkDecimal(const std::string& text) {
    // Only the whole shape is tested further: in "-12.5" the digits run from 1 to 3, then the
    // point and one more digit reach the end. Texts such as "-", ".5" or "1e3" return nullptr
    // untested.
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == digits)
        return nullptr;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
    }
    if (at != text.size())
        return nullptr;
    // The caller passes at most 24 bytes, so a number of this shape stays well within the range of
    // a double and from_chars gives a result.
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const std::optional<double> read = readDayValue(text);
    // Compared by bits, so "-0" has to be read as negative zero.
    if (!read || std::memcmp(&*read, &expected, sizeof expected) != 0)
        return "a day value other than from_chars'";
    return nullptr;
}

const char* checkSeriesText(const std::uint8_t* data, std::size_t size) {
    // One input serves two tests: its first 24 bytes as a single day value, then all of it as an
    // answer body.
    if (const char* broken = checkDecimal(bytes(data, std::min<std::size_t>(size, 24))))
        return broken;
    const Answer answer = readAnswer(rainfallOutput(), bytes(data, size));
    if (!answer.readable())
        return nullptr;
    const std::unique_ptr<DateSeries> series(rainfallOutput()->parseSeries(answer.records));
    if (!series)
        return nullptr;
    // The numbers are tested before the text, so a non-finite value is reported as such and not as
    // a badly written line.
    for (const auto& entry : series->values()) {
        if (!std::isfinite(entry.second))
            return "a series value that is not a finite number";
    }
    return checkFileText(seriesFileContent(*series), *series);
}

const char* checkFileName(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> codes = parts(data, size, 2);
    const QString folder = QStringLiteral("/data/series");
    QString paths[2];
    for (int i = 0; i < 2; ++i) {
        paths[i] = seriesFilePath(folder, codes[std::size_t(i)]);
        // An empty path means the code was refused, which is allowed.
        if (paths[i].isEmpty())
            continue;
        // cleanPath() would change a path holding ".." or a doubled slash. The slash added to the
        // folder keeps "/data/series2/x" from counting as inside "/data/series".
        if (QDir::cleanPath(paths[i]) != paths[i] || !paths[i].startsWith(folder + QLatin1Char('/')))
            return "a path outside the folder";
        const QString name = paths[i].mid(folder.size() + 1);
        if (name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".srs")))
            return "a name that is not one file in the folder";
        // For "/data/series/123.srs" the name is "123.srs", and dropping four characters leaves
        // "123". Comparing UTF-8 bytes means that a code altered by conversion to QString must
        // have been refused.
        if (name.chopped(4).toUtf8().toStdString() != codes[std::size_t(i)])
            return "a name that does not read back as its code";
    }
    if (!paths[0].isEmpty() && paths[0] == paths[1] && codes[0] != codes[1])
        return "two codes, one file";
    return nullptr;
}

const char* checkUrlTemplate(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> values = parts(data, size, 3);
    // The order matters: the pairs of the query are compared with these names by position.
    const std::vector<std::string> names{"iEstacao", "strDataInicial", "strDataFinal"};
    ParameterMap parameters;
    for (std::size_t i = 0; i < names.size(); ++i)
        parameters[names[i]] = values[i];
    WebServiceOutputInfo* output = rainfallOutput();
    std::string text;
    if (!expandUrlTemplate("http://127.0.0.1:8089" + output->pathTemplate(), &parameters, text))
        return "the template did not expand";
    // What goes on the wire, read back as the service reads a query ("+" is a space there).
    const QByteArray sent = QUrl(QString::fromStdString(text), QUrl::TolerantMode).toEncoded();
    // A raw '#' from a value would turn the rest of the query into a fragment, so none may remain.
    const int question = sent.indexOf('?');
    if (question < 0 || sent.contains('#'))
        return "the query is lost";
    // An unescaped '&' inside a value would show up here as an extra pair.
    const QList<QByteArray> pairs = sent.mid(question + 1).split('&');
    if (pairs.size() != int(names.size()))
        return "a value added or removed parameters";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QByteArray& pair = pairs[int(i)];
        const int equals = pair.indexOf('=');
        QByteArray value = pair.mid(equals + 1);
        // Must come before percent-decoding: a plus sent as "%2B" then survives as a plus, while a
        // raw '+' becomes a space and is reported as a changed value.
        value.replace('+', ' ');
        if (equals < 0 || pair.left(equals) != QByteArray::fromStdString(names[i]) ||
            QByteArray::fromPercentEncoding(value).toStdString() != values[i])
            return "a value that does not arrive as it was";
    }
    return nullptr;
}

const char* checkServiceAddress(const std::uint8_t* data, std::size_t size) {
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString address = normalizedServiceAddress(typed);
    if (address.isEmpty())
        return nullptr;
    // Parsed strictly, so QUrl does not quietly repair an address that normalizing left malformed.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return "an address accepted that is no http(s) address with a host";
    if (url.hasQuery() || url.hasFragment() || address.endsWith(QLatin1Char('/')))
        return "an address accepted with a query, fragment or final slash";
    if (normalizedServiceAddress(address) != address)
        return "a normalized address that changes when normalized again";
    return nullptr;
}

const char* checkSeriesFileReader(const std::uint8_t* data, std::size_t size) {
    SeriesFile file;
    SeriesReadError error;
    const bool read =
        readSeriesBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)), file, error);
    // What the skim of lines kept as they are takes, the reader takes too, with the same days.
    const QDate middle = read ? file.values[file.values.size() / 2].date() : QDate();
    // The skim also counts the days up to the middle one: with 5 values the middle is index 2, so
    // daysUpTo must be 3.
    SeriesLinesSkim skim;
    const char* text = reinterpret_cast<const char*>(data);
    if (skimSeriesLines(text, text + size, middle, skim)) {
        // The one disagreement allowed is a text without days, which the skim may take while the
        // reader refuses it with NoValues.
        if (!read && (error.kind != SeriesReadError::NoValues || skim.days != 0))
            return "lines skimmed that the reader refuses";
        if (read &&
            (skim.days != int(file.values.size()) || skim.first != file.values.front().date() ||
             skim.last != file.values.back().date() || skim.daysUpTo != int(file.values.size() / 2 + 1)))
            return "lines skimmed to other days than the reader reads";
    }
    if (!read)
        return nullptr;
    DateSeries series(Day);
    // Zero stands for "no day yet", so the first value is not tested for order.
    int previous = 0;
    for (const DayValue& value : file.values) {
        if (!std::isfinite(value.value))
            return "a value read that is not a finite number";
        if (previous != 0 && value.day <= previous)
            return "days read out of order";
        previous = value.day;
        series.addValue(value.date(), value.value);
    }
    const QByteArray written = seriesFileContent(series);
    if (const char* broken = checkFileText(written, series))
        return broken;
    // Written again, a file reads back to the very same text.
    SeriesFile again;
    if (!readSeriesBytes(written, again, error))
        return "a written file that does not read back";
    DateSeries reread(Day);
    for (const DayValue& value : again.values)
        reread.addValue(value.date(), value.value);
    // The written text is compared, not the doubles, because the written form is what must stay
    // stable. The count also shows values lost between the first reading and the second.
    if (again.values.size() != file.values.size() || seriesFileContent(reread) != written)
        return "a file that changes when read and written again";
    return nullptr;
}

const char* checkPlacesCsv(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    std::map<QString, GeoPlace> places;
    QString problem;
    QStringList skipped;
    if (!readPlacesCsvBytes(bytes, QStringLiteral("places.csv"), places, problem, skipped))
        return problem.isEmpty() ? "a list refused without saying why" : nullptr;
    // The rows below must follow this column order.
    QByteArray again = "longitude,code,latitude\n";
    for (const auto& [code, place] : places) {
        if (code.isEmpty() || code != code.trimmed())
            return "a code read empty or with blanks around it";
        if (!validPlace(place.latitude, place.longitude))
            return "a place read out of range";
        // The numbers have to be written without loss, as they are compared exactly after reading
        // back.
        again += shortestNumber(place.longitude) + ',' + csvField(code).toUtf8() + ',' +
                 shortestNumber(place.latitude) + '\n';
    }
    std::map<QString, GeoPlace> back;
    QStringList skippedAgain;
    // Equal sizes, together with finding every code below, mean that the second list has no extra
    // places.
    if (!readPlacesCsvBytes(again, QStringLiteral("again.csv"), back, problem, skippedAgain) ||
        !skippedAgain.isEmpty() || back.size() != places.size())
        return "the places written out again do not read back";
    for (const auto& [code, place] : places) {
        const auto found = back.find(code);
        if (found == back.end() || found->second.latitude != place.latitude ||
            found->second.longitude != place.longitude)
            return "a place written out again reads back otherwise";
    }
    return nullptr;
}

const std::vector<FuzzTarget>& fuzzTargets() {
// FuzzTargets.inc is expanded inside the initializer, each FUZZ_TARGET entry giving one element:
// #name makes the name a string and check becomes the function pointer. The macro is undefined
// again right after.
#define FUZZ_TARGET(name, check) {#name, check},
    static const std::vector<FuzzTarget> targets{
#include "FuzzTargets.inc"
    };
#undef FUZZ_TARGET
    return targets;
}
