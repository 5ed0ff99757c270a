// A quick reader for answers in the plain shape the service sends: UTF-8, ASCII names, no DTD, no
// CDATA or processing instructions. It reads a body only when QXmlStreamReader would read the same
// body to its end without an error and give the same rows; on anything else it gives up, and the
// body is read by the stream reader.
#ifndef ORVALIS_PLAINXMLREADER_H
#define ORVALIS_PLAINXMLREADER_H

#include "model/DataParser.h"

#include <string>

// True when the body was read whole: every complete row went to `rows`, and the body is a
// well-formed document within XmlParser's limits. False when it gave up (rows may have been handed
// on before that).
bool readPlainXml(const std::string& body, const std::string& recordTag, RowReader& rows);

#endif // ORVALIS_PLAINXMLREADER_H
