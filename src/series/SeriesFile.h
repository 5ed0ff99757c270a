// A ".srs" file: one line per day with a value, "dd/MM/yyyy", a tab, the value, CR LF, in date order.
// SeriesFileWriter writes it, SeriesFileReader reads it back.
#ifndef ORVALIS_SERIESFILE_H
#define ORVALIS_SERIESFILE_H

#include "model/DayValue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// A file as read.
struct SeriesFile {
    QString path;
    QString stationCode;          // the file's name without ".srs"
    std::vector<DayValue> values; // ascending, one per day
    // With SeriesFileTexts::Keep: the values as written, one after the other; value i is
    // texts.mid(textEnds[i - 1], textEnds[i] - textEnds[i - 1]) (from 0 for the first).
    QByteArray texts;
    std::vector<int32_t> textEnds;

    QByteArray text(size_t index) const;
};

#endif // ORVALIS_SERIESFILE_H
