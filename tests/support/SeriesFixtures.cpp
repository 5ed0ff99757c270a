#include "SeriesFixtures.h"

#include "series/SeriesFileReader.h"
#include "series/SeriesFileWriter.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

QString writeStandInSeries(const DemoData& data, const std::string& code, DemoSeriesKind kind, int years,
                           const QString& folder, const std::vector<std::pair<QDate, QDate>>& gaps) {
    // Counting back from 2025 makes the span end with 2024: 3 years run from 01/2022 to 12/2024.
    const auto values = data.expectedDailyValues(code, kind, QStringLiteral("01/%1").arg(2025 - years),
                                                 QStringLiteral("12/2024"));
    DateSeries series(Day);
    for (const auto& [date, value] : values) {
        const bool inGap = std::any_of(gaps.begin(), gaps.end(), [&](const auto& gap) {
            return date >= gap.first && date <= gap.second;
        });
        if (!inGap)
            series.addValue(date, value);
    }
    // Gaps that cover all the values leave the series empty, and then no file is written.
    if (series.isEmpty() || !writeSeriesFile({&series, code}, folder))
        return {};
    return seriesFilePath(folder, code);
}

QString writeAndReadStandInSeries(const DemoData& data, const std::string& code, DemoSeriesKind kind,
                                  int years, const QString& folder, SeriesFile& file) {
    const QString path = writeStandInSeries(data, code, kind, years, folder);
    SeriesReadError error;
    if (path.isEmpty() || !readSeriesFile(path, file, error))
        return {};
    return path;
}

QString writeFlaggedRainfall(const QString& folder, const QString& code, int years, bool flagged) {
    QRandomGenerator random(35);
    QByteArray content;
    for (QDate date(2025 - years, 1, 1); date.year() <= 2024; date = date.addDays(1)) {
        // The rain is drawn before the flags are looked at, so with the same seed the unflagged
        // days hold the same values whether `flagged` is on or off.
        double value = random.bounded(3) == 0 ? random.bounded(800) / 10.0 : 0.0;
        if (flagged) {
            const int month = date.month();
            const int day = date.day();
            if (month == 10 && day >= 1 && day <= 3)
                continue;
            if (month == 3 && day == 3)
                value = -1;
            else if (month == 6 && day == 10)
                value = 600;
            else if (month == 8 && day <= 5)
                value = 12.4;
            else if (month == 10 && day == 4)
                value = 700;
        }
        appendSeriesLine(content, date, formatSeriesValue(value));
    }
    const QString path = seriesFilePath(folder, code.toStdString());
    return writeSeriesBytes(path, content) ? path : QString();
}

std::string firstStandInStation(const DemoData& data, DemoStationType type) {
    for (const DemoStation& station : data.stations()) {
        if (station.type == type)
            return station.code;
    }
    return {};
}

DemoDataConfig standInHistory(int years) {
    DemoDataConfig config;
    config.years = years;
    // Months count on from year 0 with January as 0: 2024 * 12 + 11 = 24299.
    config.lastMonthIndex = 2024 * 12 + 11;
    return config;
}

QByteArray expectedSeriesFile(const std::map<QDate, double>& values) {
    QByteArray content;
    for (const auto& [date, value] : values) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", value);
        QByteArray text(number);
        const int e = text.indexOf('e');
        // Pads the exponent to three digits: "1e-05" has two after the sign, so one zero goes in
        // at e + 2 and gives "1e-005".
        if (e >= 0 && text.size() - e - 2 < 3)
            text.insert(e + 2, QByteArray(3 - (text.size() - e - 2), '0'));
        // One piece at a time: a builder expression reserves its exact size and copies the whole each line.
        content += date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        content += '\t';
        content += text;
        content += "\r\n";
    }
    return content;
}

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    // The marker keeps an unreadable file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
