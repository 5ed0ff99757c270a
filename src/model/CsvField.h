// One field of a CSV line, quoted as RFC 4180 needs: the reports, tables and exports all write
// their fields through here.
#ifndef ORVALIS_CSVFIELD_H
#define ORVALIS_CSVFIELD_H

#include <QString>
#include <QStringList>

// The text as it stands, or between double quotes with its quotes doubled when it holds a comma, a
// quote or a line break.
QString csvField(const QString& text);

// The fields of one CSV line as csvField writes them (and spreadsheets do): quoted fields lose
// their quotes and have doubled quotes made single. A line break within quotes is not joined.
QStringList csvLineFields(const QString& line);

#endif // ORVALIS_CSVFIELD_H
