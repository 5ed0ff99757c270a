#include "series/SeriesFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <unistd.h>

std::size_t utf8SequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char second = byte(at + 1);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

bool isUsableStationCode(const std::string& code) {
    if (code.empty() || code == "." || code == "..")
        return false;
    // A leading byte order mark is dropped when the name is made: "\uFEFF12" would be 12's file.
    if (code.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return false;
    // Bytes that are not UTF-8 would all become U+FFFD in the name, and two codes one file.
    for (std::size_t at = 0; at < code.size();) {
        const std::size_t length = utf8SequenceLength(code, at);
        if (length == 0)
            return false;
        at += length;
    }
    for (unsigned char c : code) {
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

QString seriesFilePath(const QString& folder, const std::string& stationCode) {
    if (!isUsableStationCode(stationCode))
        return {};
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QString::fromStdString(stationCode) + QStringLiteral(".srs");
}

namespace {

// A value that is the double nearest to a decimal of at most three places and six digits ("12.5",
// "0", "-3.25") printed as that decimal, which is what "%.6g" prints for it: rounding to six digits
// lands on the decimal itself, and its exponent is within "%g"'s fixed range. 0 for any other value.
std::size_t formatShortDecimal(char* out, double value) {
    static constexpr double powersOfTen[] = {1, 10, 100, 1000};
    static constexpr std::int64_t integerPowers[] = {1, 10, 100, 1000};
    for (int places = 0; places <= 3; ++places) {
        const double scaled = std::nearbyint(value * powersOfTen[places]);
        if (!(std::fabs(scaled) < 1e6) || scaled / powersOfTen[places] != value)
            continue;
        const auto digits = std::int64_t(std::fabs(scaled));
        char* end = out;
        if (std::signbit(value))
            *end++ = '-';
        end = std::to_chars(end, end + 8, digits / integerPowers[places]).ptr;
        std::int64_t fraction = digits % integerPowers[places];
        int shown = places;
        while (shown > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --shown;
        }
        if (shown > 0) {
            *end++ = '.';
            for (int i = shown - 1; i >= 0; --i, fraction /= 10)
                end[i] = char('0' + fraction % 10);
            end += shown;
        }
        return std::size_t(end - out);
    }
    return 0;
}

// "%g" with six digits into `out` (room for 32 bytes); returns its length.
std::size_t formatValue(char* out, double value) {
    if (const std::size_t length = formatShortDecimal(out, value))
        return length;
    // to_chars is printf's "%.6g" in the C locale, whatever locale the program runs in.
    char* end = std::to_chars(out, out + 32, value, std::chars_format::general, 6).ptr;
    char* exponent = std::find(out, end, 'e');
    if (exponent != end) {
        // Sign, then at least three digits: 1e+06 becomes 1e+006.
        const std::ptrdiff_t digits = end - exponent - 2;
        if (digits < 3) {
            std::memmove(exponent + 2 + (3 - digits), exponent + 2, std::size_t(digits));
            std::fill(exponent + 2, exponent + 2 + (3 - digits), '0');
            end += 3 - digits;
        }
    }
    return std::size_t(end - out);
}

char* twoDigits(char* out, int value) {
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
    return out + 2;
}

// From day `from` on, with printf's widths: years beyond four digits are no real data.
QByteArray seriesFileContentSlowly(QByteArray content, const std::vector<DayValue>& days, std::size_t from) {
    char line[96];
    for (std::size_t i = from; i < days.size(); ++i) {
        const QDate date = days[i].date();
        int length = std::snprintf(line, 64, "%02d/%02d/%04d\t", date.day(), date.month(), date.year());
        length += int(formatValue(line + length, days[i].value));
        content.append(line, length).append("\r\n");
    }
    return content;
}

} // namespace

QByteArray formatSeriesValue(double value) {
    char buffer[64];
    return QByteArray(buffer, int(formatValue(buffer, value)));
}

QByteArray seriesFileContent(const std::vector<DayValue>& days) {
    // "dd/MM/yyyy", a tab, at most 13 characters of value, CR LF.
    QByteArray content(int(days.size()) * 32 + 32, Qt::Uninitialized);
    char* out = content.data();
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    int32_t previous = 0;
    for (const DayValue& day : days) {
        // The next day of a month that surely goes on is counted on; any other day asks the calendar.
        if (&day != days.data() && day.day == previous + 1 && dayOfMonth < 28)
            ++dayOfMonth;
        else
            day.date().getDate(&year, &month, &dayOfMonth);
        previous = day.day;
        if (year < 1 || year > 9999) {
            content.truncate(int(out - content.constData()));
            return seriesFileContentSlowly(content, days, std::size_t(&day - days.data()));
        }
        out = twoDigits(out, dayOfMonth);
        *out++ = '/';
        out = twoDigits(out, month);
        *out++ = '/';
        out = twoDigits(twoDigits(out, year / 100 % 100), year % 100);
        *out++ = '\t';
        out += formatValue(out, day.value);
        *out++ = '\r';
        *out++ = '\n';
    }
    content.truncate(int(out - content.constData()));
    return content;
}

std::vector<DayValue> seriesDays(const DateSeries& series) {
    std::vector<DayValue> days;
    for (const auto& [date, value] : series.values())
        days.push_back({int32_t(date.toJulianDay()), value});
    return days;
}

void appendSeriesLine(QByteArray& content, const QDate& date, const QByteArray& valueText) {
    // "dd/MM/yyyy", without a format string parsed for every line.
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%02d/%02d/%04d", date.day(), date.month(), date.year());
    content += dateText;
    content += '\t';
    content += valueText;
    content += "\r\n";
}

QByteArray seriesFileContent(const DateSeries& series) {
    return seriesFileContent(seriesDays(series));
}

namespace {

// QSaveFile's own words for a file it won't open ("existing file ... is not writable") hide why:
// the system says it for the file, or else for its folder.
QString openFailure(const QString& path, const QSaveFile& file) {
    const QFileInfo info(path);
    for (const QString& candidate : {path, info.absolutePath()}) {
        if ((candidate == path && !info.exists()) ||
            ::access(QFile::encodeName(candidate).constData(), W_OK) == 0)
            continue;
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return file.errorString();
}

} // namespace

QString folderWriteProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists())
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    if (!info.isDir())
        return QString::fromLocal8Bit(std::strerror(ENOTDIR));
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // The mode bits are not all: the superuser passes them where the system still refuses a file.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".orvalis-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    return {};
}

bool writeSeriesFile(const DownloadedSeries& downloaded, const QString& folder, QString* reason) {
    if (!downloaded.series)
        return false;
    return writeSeriesFile(seriesDays(*downloaded.series), downloaded.stationCode, folder, reason);
}

bool writeSeriesFile(const std::vector<DayValue>& days, const std::string& stationCode, const QString& folder,
                     QString* reason) {
    const QString path = seriesFilePath(folder, stationCode);
    if (path.isEmpty())
        return false;
    return writeSeriesBytes(path, seriesFileContent(days), reason);
}

bool writeSeriesBytes(const QString& path, const QByteArray& content, QString* reason) {
    // A folder where the file should go would only show as a failed rename, with no words.
    if (QFileInfo(path).isDir()) {
        if (reason)
            *reason = QStringLiteral("a folder of that name is in the way");
        return false;
    }
    // Written beside the target and moved over it only when complete.
    QSaveFile file(path);
    // Unbuffered, so that a short write (full disk) shows in write()'s result: commit() does not
    // report an error met while flushing its buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (reason)
            *reason = openFailure(path, file);
        return false;
    }
    // An unfinished QSaveFile removes its temporary file and leaves the old file alone. A short write
    // says nothing; the next one gives the system's reason (a full disk).
    for (qint64 written = 0; written < content.size();) {
        const qint64 count = file.write(content.constData() + written, content.size() - written);
        if (count <= 0) {
            if (reason)
                *reason = file.errorString();
            return false;
        }
        written += count;
    }
    if (file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}
