#include "download/SeriesFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cstdio>

bool isUsableStationCode(const std::string& code) {
    if (code.empty() || code == "." || code == "..")
        return false;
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

QByteArray formatSeriesValue(double value) {
    // to_chars is printf's "%.6g" in the C locale, whatever locale the program runs in.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    QByteArray text(buffer, int(result.ptr - buffer));
    const int exponent = text.indexOf('e');
    if (exponent >= 0) {
        // Sign, then at least three digits: 1e+06 becomes 1e+006.
        const int digits = text.size() - exponent - 2;
        if (digits < 3)
            text.insert(exponent + 2, QByteArray(3 - digits, '0'));
    }
    return text;
}

QByteArray seriesFileContent(const DateSeries& series) {
    QByteArray content;
    char dateText[16];
    for (const auto& [date, value] : series.values()) {
        // "dd/MM/yyyy", without a format string parsed for every line.
        std::snprintf(dateText, sizeof dateText, "%02d/%02d/%04d", date.day(), date.month(), date.year());
        content += dateText;
        content += '\t';
        content += formatSeriesValue(value);
        content += "\r\n";
    }
    return content;
}

bool writeSeriesFile(const DownloadedSeries& downloaded, const QString& folder, QString* reason) {
    const QString path = seriesFilePath(folder, downloaded.stationCode);
    if (path.isEmpty() || !downloaded.series)
        return false;
    const auto fail = [reason](const QFileDevice& file) {
        if (reason) {
            // The system's words, as a clause after "cannot write PATH: ".
            *reason = file.errorString();
            if (!reason->isEmpty())
                (*reason)[0] = reason->at(0).toLower();
        }
        return false;
    };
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file);
    const QByteArray content = seriesFileContent(*downloaded.series);
    // An unfinished QSaveFile removes its temporary file and leaves the old file alone.
    if (file.write(content) != content.size())
        return fail(file);
    return file.commit() || fail(file);
}
