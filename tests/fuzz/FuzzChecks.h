// One check per place where outside bytes enter the program. Each takes arbitrary bytes and tests a
// property of what the program makes of them; it returns nullptr when the property holds, otherwise
// what broke. libFuzzer targets (fuzz_*.cpp) and the normal suite (tst_fuzzcases) run the same checks.
#ifndef ORVALIS_FUZZCHECKS_H
#define ORVALIS_FUZZCHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzCheck = const char* (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    std::string name; // also the folder of its seeds and of the inputs it once failed on
    FuzzCheck check;
};

// An answer body into records: the same every time, within the parser's limits.
const char* checkRecords(const std::uint8_t* data, std::size_t size);
// An answer body read by the quick reader (with QXmlStreamReader where it gives up) against
// QXmlStreamReader alone: the same records and the same verdict on well-formedness, and the same
// series days and file text when read straight into days.
const char* checkRecordsDifferential(const std::uint8_t* data, std::size_t size);
// An answer into a daily series and its .srs text: every line "dd/MM/yyyy<TAB>value<CR><LF>",
// dates strictly increasing, every value a finite number.
const char* checkSeriesText(const std::uint8_t* data, std::size_t size);
// Two station codes (split at the first NUL) into file names: inside the folder, the name read back
// is the code, and different codes never share a file.
const char* checkFileName(const std::uint8_t* data, std::size_t size);
// Three parameter values (split at NULs) into a series request: the query the service receives
// decodes back to exactly those values.
const char* checkUrlTemplate(const std::uint8_t* data, std::size_t size);
// The service address a user types: accepted only as http(s) with a host, and stable once normalized.
const char* checkServiceAddress(const std::uint8_t* data, std::size_t size);
// A .srs file read back: what is accepted, written again, reads back the same.
const char* checkSeriesFileReader(const std::uint8_t* data, std::size_t size);

// A --places CSV: every place read is in range with a code, and the places written out again as a
// CSV (fields quoted as csvField quotes them) read back the same.
const char* checkPlacesCsv(const std::uint8_t* data, std::size_t size);

const std::vector<FuzzTarget>& fuzzTargets();

#endif // ORVALIS_FUZZCHECKS_H
