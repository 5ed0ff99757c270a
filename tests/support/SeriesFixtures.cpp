#include "SeriesFixtures.h"

#include "download/SeriesFile.h"

QString writeStandInSeries(const DemoData& data, const std::string& code, DemoSeriesKind kind, int years,
                           const QString& folder, const std::vector<std::pair<QDate, QDate>>& gaps) {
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
    if (series.isEmpty() || !writeSeriesFile({&series, code}, folder))
        return {};
    return seriesFilePath(folder, code);
}

DemoDataConfig standInHistory(int years) {
    DemoDataConfig config;
    config.years = years;
    config.lastMonthIndex = 2024 * 12 + 11;
    return config;
}
