// One CSV field, for every CSV the program writes.
#ifndef ORVALIS_CSV_H
#define ORVALIS_CSV_H

#include <QString>

// The text as it is, or quoted (quotes doubled) when it holds a comma, a quote or a line end.
QString csvField(const QString& text);

#endif // ORVALIS_CSV_H
