// Reads ".srs" files back: the files the program writes and what a user may have made of them in an
// editor (LF or CR LF, blank lines, no final line end). A line that is not a date and a value is an
// error with its line number; it never turns into a value.
#ifndef ORVALIS_SERIESFILEREADER_H
#define ORVALIS_SERIESFILEREADER_H

#include "series/SeriesFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>

enum class SeriesFileTexts { Drop, Keep };

struct SeriesReadError {
    enum Kind {
        None,
        CannotOpen, // detail: the system's reason
        TooLarge,
        BadDate,       // line: the line; the date is not dd/MM/yyyy, or detail: the date of no such day
        BadValue,      // line: the value is missing or not a finite number
        DuplicateDate, // line: the later line; otherLine: the first one with that date
        NoValues,      // the file holds no line with a value
    };
    Kind kind = None;
    int line = 0;
    int otherLine = 0;
    QString detail;
};

// One line of a file, without its line end; blanks around the date and the value are ignored.
struct SeriesLine {
    enum Kind { Blank, Value, BadDate, BadValue };
    Kind kind = Blank;
    int32_t day = 0; // Julian day; with BadValue too
    double value = 0;
    const char* text = nullptr; // the value as written
    int textLength = 0;
};

SeriesLine readSeriesLine(const char* begin, const char* end);

// Lines read for their days only, their values checked as the reader checks them but not converted:
// for lines copied as they are.
struct SeriesLinesSkim {
    int days = 0;
    QDate first; // the first and last day, when days > 0
    QDate last;
    int daysUpTo = 0; // of `days`, those up to the day given
};

// False when a line is neither blank nor a day and a value, or the days are not strictly ascending.
bool skimSeriesLines(const char* begin, const char* end, const QDate& countUpTo, SeriesLinesSkim& skim);

// A file larger than this is refused rather than read into memory (a century of days is ~6 MB).
constexpr qint64 maximumSeriesFileSize = 256 * 1024 * 1024;

// The station code a file stands for: its name without the ".srs" ending.
QString stationCodeOfSeriesFile(const QString& path);

// Reads the file into `file`; false with `error` set when it cannot be opened or a line cannot be read.
bool readSeriesFile(const QString& path, SeriesFile& file, SeriesReadError& error,
                    SeriesFileTexts texts = SeriesFileTexts::Drop);
// The same over bytes already in memory (path and station code are left alone).
bool readSeriesBytes(const QByteArray& bytes, SeriesFile& file, SeriesReadError& error,
                     SeriesFileTexts texts = SeriesFileTexts::Drop);

// The date a line starts with, read as the reader reads it ("dd/MM/yyyy", or with a one-digit day or
// month as spreadsheets write them; blanks around it); invalid when the line starts with no date.
QDate seriesLineDate(const QByteArray& line);

// "PATH: line N: reason" in English, for the command line.
QString seriesReadErrorText(const QString& path, const SeriesReadError& error);

#endif // ORVALIS_SERIESFILEREADER_H
