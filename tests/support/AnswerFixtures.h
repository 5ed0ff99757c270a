// Answer bodies shaped like the service's: a DataSet document with schema and diffgram wrapper.
#ifndef ORVALIS_ANSWERFIXTURES_H
#define ORVALIS_ANSWERFIXTURES_H

#include <QString>

#include <string>
#include <utility>
#include <vector>

using FixtureRow = std::vector<std::pair<std::string, std::string>>;

// One row element per entry, named rowTag, each field a child element (escaped text; an empty
// text is written as an empty element).
std::string dataSetAnswer(const std::string& rowTag, const std::vector<FixtureRow>& rows);

// A daily rainfall answer of years × 12 level-1 months (plus level-2 rows for half of them),
// about 80 fields a row, as a 30-year answer of the service looks.
std::string rainfallAnswer(int years, int firstYear = 1990);

// A station search's idea of equal text as the tests see it, apart from the program's own: the
// accents of Portuguese names dropped, and lower case.
QString foldedForSearch(const QString& text);

#endif // ORVALIS_ANSWERFIXTURES_H
