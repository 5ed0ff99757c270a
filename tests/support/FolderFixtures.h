// A small folder of series files whose availability is known by heart, for the folder view's tests:
// a full station, a gap year, a year just under and one just over the share of missing days, a leap
// year exactly at a share, and a file that cannot be read.
#ifndef ORVALIS_FOLDERFIXTURES_H
#define ORVALIS_FOLDERFIXTURES_H

#include <QDate>
#include <QString>
#include <QStringList>

// Every value is day + month / 100 of its date (15 March: 15.03).
double fixtureValue(const QDate& date);

// Writes the folder (created when missing) and its orvalis-downloads.json. With 0.05 of missing days
// allowed, the complete years are:
//   02000001  "Full station"  2001-2004 every day                      2001 2002 2003 2004
//   02000002  "Gap station"   2001, 2003 every day, 2002 none          2001 2003
//   02000003                  2001-01-19 to 2002-12-31 (18 missing)    2001 2002
//   02000004                  2001 to 12-12 (19 missing), 2002         2002
//   02000005                  2003, 2004-01-01 to 07-01 (183 of 366)   2003 (2004 at 0.5)
//   02000009  unreadable: line 3 holds no value.
// Only the first two are in the record (the first with a place, -23.5, -46.625); `flowSecond`
// records the second as a flow series. A notes.txt is left beside them. False when anything could
// not be written.
bool writeFixtureFolder(const QString& folder, bool flowSecond = false);

// The readable files' names, in file-name order.
QStringList fixtureReadableFiles();

#endif // ORVALIS_FOLDERFIXTURES_H
