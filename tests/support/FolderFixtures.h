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

// A folder for the quality rules and the double-mass curves (rainfall, 2001 to 2012, every day
// 1 + (Julian day mod 5) / 10 mm, times a station's factor), each station with a place in the
// record, `east` km along the equator:
//   03000001  "Moved gauge"  factor 1 to 2006, 4/3 from 2007   0 km
//             -1 on 2003-03-03 (negative), 2 from 2005-05-05 to 07 (flat)
//   03000002  "Near"         factor 0.8                        20 km
//   03000003  "Farther"      factor 1.2                        45 km
//   03000004  "Far away"     factor 1, nothing in 2010         900 km
// 03000004 has a flat run of three days too, from 2008-08-08, and 600 on 2004-04-04 (limit).
bool writeQualityFixtureFolder(const QString& folder);

// A folder where the isolated rule fires once (rainfall, 2001, every day 1 + (Julian day mod 5) / 10
// mm, places in the record along the equator): on 2001-06-15, 50 mm at 04000001 (0 km) and 0 at
// 04000002, 04000003 and 04000004 (10, 20 and 29 km).
bool writeIsolatedFixtureFolder(const QString& folder);

// Degrees of longitude for `km` along the equator (a sphere of 6371.0 km).
double eastDegrees(double km);

// Writes `folder`'s record naming each of these files a flow series of the station its first eight
// characters are; false when it cannot.
bool writeFlowRecord(const QString& folder, const QStringList& files);

// The readable files' names, in file-name order.
QStringList fixtureReadableFiles();

#endif // ORVALIS_FOLDERFIXTURES_H
