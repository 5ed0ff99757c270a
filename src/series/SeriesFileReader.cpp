#include "series/SeriesFileReader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numeric>

namespace {

// CR counts as blank, which is how CR LF files lose their CR when a line is trimmed. LF does not,
// so lines must be cut before they get here.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// One or two digits, then `separator`; the number, or -1.
int readSmallNumber(const char*& p, const char* end, char separator) {
    int number = 0;
    int digits = 0;
    // Takes up to three digits, so that a number too long is seen and refused below instead of
    // being cut to two. p has moved even when the result is -1.
    while (p < end && *p >= '0' && *p <= '9' && digits < 3) {
        number = number * 10 + (*p - '0');
        ++p;
        ++digits;
    }
    if (digits == 0 || digits > 2 || p == end || *p != separator)
        return -1;
    ++p;
    return number;
}

// The Julian day of a date of years 1 to 9999, or -1 when there is no such day; as QDate counts
// them, without its calendar machinery: this runs once a line.
int64_t julianDay(int year, int month, int day) {
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // The month's range is tested before it indexes monthDays.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return -1;
    // Counts years from March, so that the leap day falls at the end: January and February become
    // months 10 and 11 of the year before. For 01/01/2000, a = 1, y = 6799 and m = 10, which gives
    // 2451545.
    const int a = (14 - month) / 12;
    const int64_t y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// "dd/MM/yyyy" (one-digit day and month too, as spreadsheets write them) as written, whether or not
// there is such a day; false when the text is not of that form.
bool readDateFields(const char*& p, const char* end, int& year, int& month, int& day) {
    day = readSmallNumber(p, end, '/');
    month = day < 0 ? -1 : readSmallNumber(p, end, '/');
    if (month < 0 || end - p < 4)
        return false;
    year = 0;
    for (int i = 0; i < 4; ++i, ++p) {
        if (*p < '0' || *p > '9')
            return false;
        year = year * 10 + (*p - '0');
    }
    return p == end || isBlank(*p);
}

// The same as a Julian day, or -1.
int64_t readDate(const char*& p, const char* end) {
    int year = 0;
    int month = 0;
    int day = 0;
    return readDateFields(p, end, year, month, day) ? julianDay(year, month, day) : -1;
}

// The date a line with a bad date starts with when it is written as one but there is no such day
// ("29/02/2023"); empty otherwise.
QString impossibleDate(const char* p, const char* end) {
    while (p < end && isBlank(*p))
        ++p;
    const char* const start = p;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!readDateFields(p, end, year, month, day))
        return {};
    return QString::fromLatin1(start, int(p - start));
}

} // namespace

SeriesLine readSeriesLine(const char* p, const char* end) {
    SeriesLine line;
    while (p < end && isBlank(*p))
        ++p;
    while (end > p && isBlank(end[-1]))
        --end;
    if (p == end)
        return line;
    const int64_t day = readDate(p, end);
    if (day < 0) {
        line.kind = SeriesLine::BadDate;
        return line;
    }
    // Set before the value is looked at, so a BadValue line still carries its day.
    line.day = int32_t(day);
    while (p < end && isBlank(*p))
        ++p;
    const auto parsed = std::from_chars(p, end, line.value, std::chars_format::general);
    // The number must take up the whole rest of the line: "12,5" stops at the comma and is a
    // BadValue. from_chars also accepts "inf" and "nan", hence the test for a finite value.
    if (p == end || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(line.value)) {
        line.kind = SeriesLine::BadValue;
        return line;
    }
    line.kind = SeriesLine::Value;
    // Points into the caller's bytes, so it holds only as long as they do.
    line.text = p;
    line.textLength = int(end - p);
    return line;
}

namespace {

// The line from p, read; p moves past its line end.
SeriesLine readNextLine(const char*& p, const char* end) {
    const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    if (!lineEnd)
        lineEnd = end;
    const SeriesLine line = readSeriesLine(p, lineEnd);
    // The last line may lack a line end; p then stops at end instead of one past it.
    p = lineEnd == end ? end : lineEnd + 1;
    return line;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Days in the order of the calendar without it: year, month and day in bits of their own.
int32_t dayKey(int year, int month, int day) {
    // Five bits hold the day and four the month, so comparing keys compares dates. 15/03/2001
    // gives 2001 * 512 + 3 * 32 + 15 = 1024623.
    return (year << 9) | (month << 5) | day;
}

// An invalid date gives 0, below the key of any day from year 1 on.
int32_t dayKey(const QDate& date) {
    return date.isValid() ? dayKey(date.year(), date.month(), date.day()) : 0;
}

QDate dateOfKey(int32_t key) {
    return QDate(key >> 9, (key >> 5) & 15, key & 31);
}

// A line as the program writes it, "dd/MM/yyyy", a tab, a decimal of up to 15 digits, CR LF or LF,
// from p; its day's key and p past its line end, or 0 for any other line (which is not to say
// wrong: the reader takes more).
int32_t readPlainLine(const char*& p, const char* end) {
    // Twelve bytes are the date, the tab and one character of value, so the fixed positions below
    // can be read without further checks. p stays where it is on every return of 0, and the caller
    // can read the same line again.
    if (end - p < 12 || p[2] != '/' || p[5] != '/' || p[10] != '\t')
        return 0;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(p[i]))
            return 0;
    }
    const int day = (p[0] - '0') * 10 + (p[1] - '0');
    const int month = (p[3] - '0') * 10 + (p[4] - '0');
    const int year = (p[6] - '0') * 1000 + (p[7] - '0') * 100 + (p[8] - '0') * 10 + (p[9] - '0');
    // Every month has 28 days, so QDate is asked only about days 29 to 31.
    if (day < 1 || month < 1 || month > 12 || year < 1 || (day > 28 && !QDate::isValid(year, month, day)))
        return 0;
    const char* q = p + 11;
    if (q < end && *q == '-')
        ++q;
    int digits = 0;
    for (; q < end && isDigit(*q); ++q)
        ++digits;
    if (q < end && *q == '.' && digits > 0) {
        ++q;
        const int whole = digits;
        for (; q < end && isDigit(*q); ++q)
            ++digits;
        // A point with no digit after it, as in "12.", is left for the full reader to judge.
        if (digits == whole)
            return 0;
    }
    // Up to 15 digits without an exponent are surely a finite double, so the value needs no
    // conversion to be accepted.
    if (digits == 0 || digits > 15)
        return 0;
    if (q < end && *q == '\r')
        ++q;
    if (q < end && *q != '\n')
        return 0;
    p = q == end ? end : q + 1;
    return dayKey(year, month, day);
}

} // namespace

bool skimSeriesLines(const char* p, const char* end, const QDate& countUpTo, SeriesLinesSkim& skim) {
    skim = {};
    if (end - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    // With an invalid countUpTo this is 0, and daysUpTo stays 0.
    const int32_t countKey = dayKey(countUpTo);
    int32_t first = 0;
    int32_t previous = 0;
    while (p < end) {
        int32_t key = readPlainLine(p, end);
        if (key == 0) {
            const SeriesLine line = readNextLine(p, end);
            if (line.kind == SeriesLine::Blank)
                continue;
            if (line.kind != SeriesLine::Value)
                return false;
            // The full reader gives a Julian day; it becomes a key so that both kinds of line
            // compare alike.
            key = dayKey(QDate::fromJulianDay(line.day));
        }
        // Repeated and earlier days both end the skim; nothing is sorted here. previous starts at
        // 0, so the first day passes. After false, skim may hold counts of the lines before, with
        // first and last unset.
        if (key <= previous)
            return false;
        if (skim.days++ == 0)
            first = key;
        if (key <= countKey)
            ++skim.daysUpTo;
        previous = key;
    }
    if (skim.days > 0) {
        skim.first = dateOfKey(first);
        skim.last = dateOfKey(previous);
    }
    return true;
}

QDate seriesLineDate(const QByteArray& line) {
    const char* p = line.constData();
    const char* end = p + line.size();
    while (p < end && isBlank(*p))
        ++p;
    // What follows the date is not examined, so a line with a bad value still gives its date.
    const int64_t day = readDate(p, end);
    return day < 0 ? QDate() : QDate::fromJulianDay(day);
}

QByteArray SeriesFile::text(size_t index) const {
    // With texts dropped textEnds is empty, and every index gives an empty text.
    if (index >= textEnds.size())
        return {};
    // Each text begins where the one before ends: "12.5" and "0" are kept as "12.50" with ends 4
    // and 5, so text(1) is the one byte from 4.
    const int32_t begin = index == 0 ? 0 : textEnds[index - 1];
    return texts.mid(begin, textEnds[index] - begin);
}

QString stationCodeOfSeriesFile(const QString& path) {
    QString name = QFileInfo(path).fileName();
    // The ending is taken off in any case, ".SRS" too; a name with another ending stays whole.
    if (name.endsWith(QLatin1String(".srs"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

bool readSeriesBytes(const QByteArray& bytes, SeriesFile& file, SeriesReadError& error,
                     SeriesFileTexts texts) {
    error = {};
    file.values.clear();
    file.texts.clear();
    file.textEnds.clear();
    const bool keepTexts = texts == SeriesFileTexts::Keep;
    // Files are a line per day, about 16 bytes each.
    file.values.reserve(size_t(bytes.size() / 16 + 1));
    std::vector<int> lines; // of each value, to name both lines of a repeated date
    bool ascending = true;

    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte order mark left by an editor
        p += 3;
    int lineNumber = 0;
    while (p < end) {
        ++lineNumber;
        const char* const lineStart = p;
        const SeriesLine line = readNextLine(p, end);
        if (line.kind == SeriesLine::Blank)
            continue;
        if (line.kind != SeriesLine::Value) {
            error = {line.kind == SeriesLine::BadDate ? SeriesReadError::BadDate : SeriesReadError::BadValue,
                     lineNumber, 0,
                     line.kind == SeriesLine::BadDate
                         ? impossibleDate(lineStart, p > lineStart && p[-1] == '\n' ? p - 1 : p)
                         : QString()};
            return false;
        }
        if (!file.values.empty() && line.day <= file.values.back().day)
            ascending = false;
        file.values.push_back({line.day, line.value});
        lines.push_back(lineNumber);
        if (keepTexts) {
            file.texts.append(line.text, line.textLength);
            file.textEnds.push_back(file.texts.size());
        }
    }
    if (file.values.empty()) {
        error = {SeriesReadError::NoValues, 0, 0, {}};
        return false;
    }
    if (ascending)
        return true;

    // Lines out of date order are put in order; a date given twice is an error.
    std::vector<size_t> order(file.values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return file.values[a].day < file.values[b].day; });
    int repeated = 0;
    int first = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        if (file.values[order[i]].day == file.values[order[i - 1]].day &&
            (!repeated || lines[order[i]] < repeated)) {
            repeated = lines[order[i]];
            first = lines[order[i - 1]];
        }
    }
    if (repeated) {
        error = {SeriesReadError::DuplicateDate, repeated, first, {}};
        return false;
    }
    std::vector<DayValue> values(order.size());
    QByteArray orderedTexts;
    std::vector<int32_t> textEnds;
    for (size_t i = 0; i < order.size(); ++i) {
        values[i] = file.values[order[i]];
        if (keepTexts) {
            orderedTexts += file.text(order[i]);
            textEnds.push_back(orderedTexts.size());
        }
    }
    file.values = std::move(values);
    file.texts = orderedTexts;
    file.textEnds = std::move(textEnds);
    return true;
}

bool readSeriesFile(const QString& path, SeriesFile& file, SeriesReadError& error, SeriesFileTexts texts) {
    file.path = path;
    file.stationCode = stationCodeOfSeriesFile(path);
    file.values.clear();
    QFile device(path);
    if (QFileInfo(path).isDir() || !device.open(QIODevice::ReadOnly)) {
        error = {SeriesReadError::CannotOpen, 0, 0,
                 QFileInfo(path).isDir() ? QStringLiteral("is a folder") : device.errorString()};
        return false;
    }
    if (device.size() > maximumSeriesFileSize) {
        error = {SeriesReadError::TooLarge, 0, 0, {}};
        return false;
    }
    // Read with a limit, for devices that do not know their size or grow; a buffer of the largest
    // size allowed would cost far more than reading a file of the usual size.
    QByteArray bytes(int(std::min(device.size(), maximumSeriesFileSize) + 1), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The buffer grows to one byte past the limit at most; filling that byte proves the
            // file too large.
            if (filled > maximumSeriesFileSize)
                break;
            bytes.resize(int(std::min(filled * 2 + 65536, maximumSeriesFileSize + 1)));
        }
        const qint64 read = device.read(bytes.data() + filled, bytes.size() - filled);
        // Stops at the end of the file and on a failed read alike; device.error() tells them apart
        // below.
        if (read <= 0)
            break;
        filled += read;
    }
    bytes.resize(int(filled));
    if (bytes.size() > maximumSeriesFileSize) {
        error = {SeriesReadError::TooLarge, 0, 0, {}};
        return false;
    }
    if (device.error() != QFileDevice::NoError) {
        error = {SeriesReadError::CannotOpen, 0, 0, device.errorString()};
        return false;
    }
    return readSeriesBytes(bytes, file, error, texts);
}

QString seriesReadErrorText(const QString& path, const SeriesReadError& error) {
    // One arg call: a path holding "%2" stays as it is.
    const QString line = QStringLiteral("%1: line %2: ").arg(path, QString::number(error.line));
    switch (error.kind) {
    case SeriesReadError::None:
        break;
    case SeriesReadError::CannotOpen:
        return QStringLiteral("%1: cannot read: %2").arg(path, error.detail);
    case SeriesReadError::TooLarge:
        return QStringLiteral("%1: larger than %2 MiB, not a series file")
            .arg(path, QString::number(maximumSeriesFileSize / (1024 * 1024)));
    case SeriesReadError::BadDate:
        if (!error.detail.isEmpty())
            return line + QStringLiteral("%1 is not a date").arg(error.detail);
        return line + QStringLiteral("no date dd/MM/yyyy at the start");
    case SeriesReadError::BadValue:
        return line + QStringLiteral("the value is missing or not a number");
    case SeriesReadError::DuplicateDate:
        return line + QStringLiteral("the date of line %1 again").arg(error.otherLine);
    case SeriesReadError::NoValues:
        return QStringLiteral("%1: no dated values").arg(path);
    }
    return path;
}
