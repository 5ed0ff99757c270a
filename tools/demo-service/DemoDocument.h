// The stand-in service's answers, shaped like an ASP.NET web service's DataSet: XML declaration,
// a root element in the service's namespace, an inline schema of the row, and a diffgram whose
// NewDataSet holds one element per row, named like the operation's row tag.
#ifndef ORVALIS_DEMODOCUMENT_H
#define ORVALIS_DEMODOCUMENT_H

#include "DemoData.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>

// Missing: rows 3, 6, 9, ... (counting from 1) each lack one key field, taking the operation's key
// fields in turn (lists: the fields the program requires, e.g. Nome then Codigo for EstacaoLista;
// series: Data, then NivelConsistencia). Empty: a valid document without rows. NoDayValues: the rows
// keep their month and level but lose every day field and the totals.
enum class DemoRows { Normal, Missing, Empty, NoDayValues };

struct DemoDocument {
    std::string body;
    std::size_t rows = 0;
    // The bytes of the middle row (both at the middle of the body when there are no rows): where the
    // damaging faults cut or break the document.
    std::size_t middleRowBegin = 0;
    std::size_t middleRowEnd = 0;
};

// The list operations: Bacia, SubBacia (iBacia), Rio (iSubBacia), Estado, Municipio (iEstado), Entidade
// and EstacaoLista (seven filters). Parameters as integers, absent ones 0. `duplicates` are station
// codes that the station list names twice, `withoutPlace` ones it lists without Latitude and Longitude.
DemoDocument demoListDocument(const DemoData& data, const std::string& operation,
                              const std::map<std::string, long long>& parameters,
                              const std::set<std::string>& duplicates, DemoRows rows,
                              const std::set<std::string>& withoutPlace = {});

// Chuvas or Vazoes of one station over months given as indexes (year * 12 + month - 1).
DemoDocument demoSeriesDocument(const DemoData& data, DemoSeriesKind kind, const std::string& stationCode,
                                int firstMonthIndex, int lastMonthIndex, DemoRows rows);

#endif // ORVALIS_DEMODOCUMENT_H
