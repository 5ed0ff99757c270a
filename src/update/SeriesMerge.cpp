#include "update/SeriesMerge.h"

#include "download/SeriesFile.h"
#include "series/SeriesFileReader.h"

#include <QFileInfo>

#include <algorithm>

namespace {

StationOutcome failed(StationOutcome outcome, const QString& detail) {
    outcome.kind = StationOutcome::Kind::Failed;
    outcome.failure = Failure::of(FailureCause::CannotWrite, detail.toStdString());
    return outcome;
}

} // namespace

StationOutcome mergeSeriesFile(const std::vector<DayValue>& answer, const QString& path, const QDate& first,
                               const QDate& last, StationOutcome outcome) {
    std::vector<std::pair<QDate, QByteArray>> fresh;
    for (const DayValue& day : answer) {
        const QDate date = day.date();
        if (date >= first && date <= last)
            fresh.emplace_back(date, formatSeriesValue(day.value));
    }
    if (fresh.empty()) {
        outcome.kind = StationOutcome::Kind::NoData;
        return outcome;
    }

    SeriesFile file;
    SeriesReadError error;
    if (QFileInfo::exists(path) && !readSeriesFile(path, file, error, SeriesFileTexts::Keep) &&
        error.kind != SeriesReadError::NoValues)
        return failed(outcome, seriesReadErrorText(path, error) + QStringLiteral(" (left as it was)"));

    const int32_t firstDay = int32_t(first.toJulianDay());
    const int32_t lastDay = int32_t(last.toJulianDay());
    QByteArray content;
    content.reserve(int(file.values.size() + fresh.size()) * 20);
    int days = 0;
    QDate firstWritten;
    QDate lastWritten;
    const auto line = [&](const QDate& date, const QByteArray& text) {
        appendSeriesLine(content, date, text);
        if (days++ == 0)
            firstWritten = date;
        lastWritten = date;
    };
    outcome.added = outcome.revised = outcome.removed = 0;
    std::size_t old = 0;
    const std::size_t oldCount = file.values.size();
    for (; old < oldCount && file.values[old].day < firstDay; ++old)
        line(file.values[old].date(), file.text(old));
    for (const auto& [date, text] : fresh) {
        const int32_t day = int32_t(date.toJulianDay());
        for (; old < oldCount && file.values[old].day < day; ++old)
            ++outcome.removed;
        if (old < oldCount && file.values[old].day == day) {
            if (file.text(old) != text)
                ++outcome.revised;
            ++old;
        } else {
            ++outcome.added;
        }
        line(date, text);
    }
    for (; old < oldCount && file.values[old].day <= lastDay; ++old)
        ++outcome.removed;
    for (; old < oldCount; ++old)
        line(file.values[old].date(), file.text(old));

    outcome.kind = StationOutcome::Kind::Saved;
    outcome.path = path;
    outcome.daysWithValue = days;
    outcome.first = firstWritten;
    outcome.last = lastWritten;
    if (outcome.added == 0 && outcome.revised == 0 && outcome.removed == 0)
        return outcome;
    QString reason;
    if (!writeSeriesBytes(path, content, &reason))
        return failed(outcome, reason.isEmpty() ? path : path + QStringLiteral(": ") + reason);
    return outcome;
}
