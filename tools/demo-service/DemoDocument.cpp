#include "DemoDocument.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Invented namespace names: the program reads local names only.
const char kServiceNamespace[] = "http://example.invalid/nereo/";
// Bound to the msdata prefix twice, on the schema and on the diffgram, so both places have to use
// this same constant.
const char kDataNamespace[] = "urn:example-invalid:xml-msdata";
const char kDiffNamespace[] = "urn:example-invalid:xml-diffgram-v1";

// One element declaration of the inline schema. The name is an owned string because the day
// columns are put together at run time; the type is a pointer that is not owned, so it has to be a
// literal or outlive the column.
struct Column {
    std::string name;
    const char* type;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// Works in a single pass, so the ampersands it writes itself are not escaped again. UTF-8 text
// passes through unchanged, since the bytes of a multi-byte character never equal one of these
// ASCII characters. Quotes stay as they are, which is fine for element text but would not do for
// attribute values.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += ch;
        }
    }
}

std::string number(long long value) {
    return std::to_string(value);
}

// Uses to_chars because its output ignores the locale: the separator is a point on any machine.
// The value is rounded to the asked number of places, so -30.03459 with 4 gives "-30.0346". The
// whole text has to fit the 32 characters of the buffer.
std::string decimal(double value, int decimals) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, end.ptr);
}

// Takes 0 to 99 only, as 7 becomes "07" but a larger number would yield a first character that is
// no digit. The braces build the string from a list of two characters, not from a count and a
// character.
std::string twoDigits(int n) {
    return {char('0' + n / 10), char('0' + n % 10)};
}

// Appends one document front to back. The calls have to come in order: the constructor, then for
// each row beginRow, its fields and endRow, and finish once at the end. The number of rows written
// has to equal the count given to the constructor, which has already chosen the form of the
// diffgram element and the middle row from it.
class Writer {
public:
    Writer(std::string tag, const std::vector<Column>& columns, std::size_t rows, std::size_t bytesPerRow)
        : m_tag(std::move(tag))
        , m_rows(rows) {
        // An estimate that spares regrowing the string; a wrong one costs time or memory but not
        // correctness. A flow series has 80 columns, so 360 rows at 3100 bytes reserve 4096 + 6400
        // + 1116000 = 1126496 bytes.
        m_doc.body.reserve(4096 + columns.size() * 80 + rows * bytesPerRow);
        std::string& out = m_doc.body;
        out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<DataSet xmlns=\"";
        out += kServiceNamespace;
        out +=
            "\">\r\n  <xs:schema id=\"NewDataSet\" xmlns=\"\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:msdata=\"";
        out += kDataNamespace;
        out += "\">\r\n    <xs:element name=\"NewDataSet\" msdata:IsDataSet=\"true\" "
               "msdata:UseCurrentLocale=\"true\">\r\n      <xs:complexType>\r\n"
               "        <xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\r\n          <xs:element name=\"";
        out += m_tag;
        out += "\">\r\n            <xs:complexType>\r\n              <xs:sequence>\r\n";
        // The schema declares a sequence, so the columns are listed in the order in which the rows
        // write their fields. Each is optional, which lets a row leave some out.
        for (const Column& column : columns) {
            out += "                <xs:element name=\"";
            out += column.name;
            out += "\" type=\"";
            out += column.type;
            out += "\" minOccurs=\"0\" />\r\n";
        }
        out += "              </xs:sequence>\r\n            </xs:complexType>\r\n          </xs:element>\r\n"
               "        </xs:choice>\r\n      </xs:complexType>\r\n    </xs:element>\r\n  </xs:schema>\r\n"
               "  <diffgr:diffgram xmlns:msdata=\"";
        // The earlier msdata binding ended with the schema element, and the rows need the prefix
        // for their rowOrder attribute.
        out += kDataNamespace;
        out += "\" xmlns:diffgr=\"";
        out += kDiffNamespace;
        // Without rows the diffgram closes itself here and finish must not close it again. With
        // rows, the empty xmlns cancels the default namespace of the root, so that row and field
        // elements belong to no namespace.
        out += rows == 0 ? "\" />\r\n" : "\">\r\n    <NewDataSet xmlns=\"\">\r\n";
    }

    void beginRow() {
        std::string& out = m_doc.body;
        // Noted before anything of the row is appended, so the offset points at the row's
        // indentation. The middle is the row at half the count, rounded down: index 2 for 5 rows
        // and also for 4.
        if (m_index == m_rows / 2) {
            m_doc.middleRowBegin = out.size();
        }
        out += "      <";
        out += m_tag;
        out += " diffgr:id=\"";
        out += m_tag;
        // The id counts from 1 while rowOrder counts from 0, so the first row of a river list is
        // Rio1 with order 0.
        out += std::to_string(m_index + 1);
        out += "\" msdata:rowOrder=\"";
        out += std::to_string(m_index);
        out += "\">\r\n";
    }

    // Only the text is escaped. The name goes out as given and has to be a valid element name
    // already.
    void field(std::string_view name, std::string_view text) {
        std::string& out = m_doc.body;
        out += "        <";
        out += name;
        out += '>';
        appendEscaped(out, text);
        out += "</";
        out += name;
        out += ">\r\n";
    }

    // Writes an element that is there but holds nothing, which a reader has to treat differently
    // from text such as "0".
    void emptyField(std::string_view name) {
        std::string& out = m_doc.body;
        out += "        <";
        out += name;
        out += " />\r\n";
    }

    void endRow() {
        std::string& out = m_doc.body;
        out += "      </";
        out += m_tag;
        out += ">\r\n";
        // Has to run before the index moves on, so that it matches the same row as the test in
        // beginRow. The end offset lies just past the row's line break, making begin and end a
        // half-open byte range.
        if (m_index == m_rows / 2) {
            m_doc.middleRowEnd = out.size();
        }
        ++m_index;
    }

    DemoDocument finish() {
        std::string& out = m_doc.body;
        // Matches the choice made in the constructor: the self-closed diffgram of an empty answer
        // has no end tags to add.
        if (m_rows > 0) {
            out += "    </NewDataSet>\r\n  </diffgr:diffgram>\r\n";
        }
        out += "</DataSet>";
        m_doc.rows = m_index;
        if (m_rows == 0) {
            // With no row to point at, both offsets get the start of the line that holds the
            // middle of the document, giving an empty range that still falls on a line boundary.
            const std::size_t lineStart = out.rfind('\n', out.size() / 2);
            m_doc.middleRowBegin = m_doc.middleRowEnd = lineStart == std::string::npos ? 0 : lineStart + 1;
        }
        // The explicit move is needed because a member is not moved on return by itself. It leaves
        // the writer without its document, so nothing may be called on it afterwards.
        return std::move(m_doc);
    }

    // Missing rows: which key field row `index` leaves out, or null.
    static const char* missingField(DemoRows rows, std::size_t index, const std::vector<const char*>& keys) {
        // Every third row loses one field and the keys take turns. With the keys Data and
        // NivelConsistencia, row index 2 lacks Data, index 5 lacks NivelConsistencia and index 8
        // lacks Data again; the other rows stay whole.
        if (rows != DemoRows::Missing || index % 3 != 2 || keys.empty()) {
            return nullptr;
        }
        return keys[(index / 3) % keys.size()];
    }

private:
    std::string m_tag;
    std::size_t m_rows;
    std::size_t m_index = 0;
    DemoDocument m_doc;
};

// Accents folded away, so that names sort as a reader expects.
std::string sortKey(const std::string& name) {
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // next step removes the marks: "Águas" becomes "aguas" once lowered. Compared as raw UTF-8
    // bytes, it would sort after every name starting with a plain letter.
    QString folded = QString::fromUtf8(name.c_str()).normalized(QString::NormalizationForm_D);
    folded.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return folded.toLower().toStdString();
}

// A list before it is written: the element name of its rows, the schema columns, the fields that
// the missing-field mode may drop, in turn, and the rows themselves in output order.
struct Answer {
    const char* tag;
    std::vector<Column> columns;
    std::vector<const char*> keys;
    std::vector<Fields> rows;
};

// Collects the rows of one list operation. The operation has to be one of the names compared
// below, since only those branches set the tag and the columns. Duplicates and withoutPlace hold
// station codes and matter to the station list alone.
Answer listAnswer(const DemoData& data, const std::string& op, const std::map<std::string, long long>& p,
                  const std::set<std::string>& duplicates, const std::set<std::string>& withoutPlace) {
    // An absent parameter reads as 0, which means "no filter" everywhere below, so leaving one out
    // and sending 0 give the same list.
    auto param = [&p](const char* name) {
        const auto it = p.find(name);
        return it == p.end() ? 0LL : it->second;
    };
    Answer a;
    if (op == "Bacia") {
        a = {"Bacia",
             {{"Codigo", "xs:int"}, {"Nome", "xs:string"}, {"Sigla", "xs:string"}},
             {"Nome", "Codigo"},
             {}};
        for (const DemoBasin& b : data.basins()) {
            a.rows.push_back(
                {{"Codigo", number(b.code)}, {"Nome", b.name}, {"Sigla", "B" + twoDigits(b.code)}});
        }
    } else if (op == "SubBacia") {
        a = {"SubBacia",
             {{"Codigo", "xs:int"}, {"Nome", "xs:string"}, {"BaciaCodigo", "xs:int"}},
             {"Nome", "Codigo"},
             {}};
        for (const DemoSubBasin& s : data.subBasins()) {
            if (param("iBacia") == 0 || param("iBacia") == s.basinCode) {
                a.rows.push_back(
                    {{"Codigo", number(s.code)}, {"Nome", s.name}, {"BaciaCodigo", number(s.basinCode)}});
            }
        }
    } else if (op == "Rio") {
        a = {"Rio",
             {{"Codigo", "xs:int"},
              {"Nome", "xs:string"},
              {"Jurisdicao", "xs:string"},
              {"SubBaciaCodigo", "xs:int"},
              {"BaciaCodigo", "xs:int"}},
             {"Jurisdicao", "Nome", "Codigo"},
             {}};
        for (const DemoRiver& r : data.rivers()) {
            // Rivers are narrowed by sub-basin only; a basin parameter does not change this list.
            if (param("iSubBacia") == 0 || param("iSubBacia") == r.subBasinCode) {
                a.rows.push_back({{"Codigo", number(r.code)},
                                  {"Nome", r.name},
                                  {"Jurisdicao", r.jurisdiction},
                                  {"SubBaciaCodigo", number(r.subBasinCode)},
                                  {"BaciaCodigo", number(r.basinCode)}});
            }
        }
    } else if (op == "Estado") {
        a = {"Estado",
             {{"Codigo", "xs:int"},
              {"Sigla", "xs:string"},
              {"Nome", "xs:string"},
              {"CodigoIBGE", "xs:int"},
              {"Regiao", "xs:string"}},
             {"CodigoIBGE", "Sigla", "Nome"},
             {}};
        for (const DemoState& s : data.states()) {
            a.rows.push_back({{"Codigo", number(s.code)},
                              {"Sigla", s.sigla},
                              {"Nome", s.name},
                              {"CodigoIBGE", number(s.ibge)},
                              {"Regiao", s.region}});
        }
    } else if (op == "Municipio") {
        a = {"Municipio",
             {{"Codigo", "xs:int"},
              {"Nome", "xs:string"},
              {"CodigoIBGE", "xs:int"},
              {"EstadoCodigoIBGE", "xs:int"}},
             {"CodigoIBGE", "Nome"},
             {}};
        std::vector<const DemoCity*> cities;
        for (const DemoCity& c : data.cities()) {
            // The state parameter is compared with the IBGE code, not with the service's own state
            // number that the state list gives as Codigo.
            if (param("iEstado") == 0 || param("iEstado") == c.stateIbge) {
                cities.push_back(&c);
            }
        }
        // Stable, so cities whose folded names are equal keep their catalogue order and equal
        // options still give equal bytes.
        std::stable_sort(cities.begin(), cities.end(), [](const DemoCity* x, const DemoCity* y) {
            return sortKey(x->name) < sortKey(y->name);
        });
        for (const DemoCity* c : cities) {
            a.rows.push_back({{"Codigo", number(c->code)},
                              {"Nome", c->name},
                              {"CodigoIBGE", number(c->ibge)},
                              {"EstadoCodigoIBGE", number(c->stateIbge)}});
        }
    } else if (op == "Entidade") {
        a = {"Entidade",
             {{"Codigo", "xs:int"}, {"Sigla", "xs:string"}, {"Nome", "xs:string"}},
             {"Sigla", "Nome", "Codigo"},
             {}};
        for (const DemoEntity& e : data.entities()) {
            a.rows.push_back({{"Codigo", number(e.code)}, {"Sigla", e.sigla}, {"Nome", e.name}});
        }
    } else if (op == "EstacaoLista") {
        a = {"EstacaoLista",
             {{"Codigo", "xs:string"},
              {"Nome", "xs:string"},
              {"TipoEstacao", "xs:int"},
              {"BaciaCodigo", "xs:int"},
              {"SubBaciaCodigo", "xs:int"},
              {"RioCodigo", "xs:int"},
              {"RioNome", "xs:string"},
              {"EstadoCodigoIBGE", "xs:int"},
              {"EstadoSigla", "xs:string"},
              {"MunicipioCodigoIBGE", "xs:int"},
              {"MunicipioNome", "xs:string"},
              {"ResponsavelCodigo", "xs:int"},
              {"ResponsavelSigla", "xs:string"},
              {"Latitude", "xs:decimal"},
              {"Longitude", "xs:decimal"},
              {"Altitude", "xs:decimal"},
              {"AreaDrenagem", "xs:decimal"},
              {"Operando", "xs:int"}},
             {"Nome", "Codigo"},
             {}};
        // Filled by position, so the order has to follow the members of DemoStationFilter: basin,
        // sub-basin, entity, river, state, city, type. All are of the same type, and the compiler
        // would not notice two of them swapped.
        const DemoStationFilter filter{param("iBacia"), param("iSubBacia"), param("iEntidade"),
                                       param("iRio"),   param("iEstado"),   param("iMunicipio"),
                                       param("iTipo")};
        for (const DemoStation* s : data.filterStations(filter)) {
            // The lookups here and the state lookup below are used without a null test, so a
            // station's codes have to name entries of the same catalogue.
            const DemoRiver* river = data.river(s->riverCode);
            const DemoCity* city = data.cityByIbge(s->cityIbge);
            const DemoEntity* entity = data.entity(s->entityCode);
            Fields row{{"Codigo", s->code},
                       {"Nome", s->name},
                       {"TipoEstacao", number(int(s->type))},
                       {"BaciaCodigo", number(s->basinCode)},
                       {"SubBaciaCodigo", number(s->subBasinCode)},
                       {"RioCodigo", number(s->riverCode)},
                       {"RioNome", river->name},
                       {"EstadoCodigoIBGE", number(s->stateIbge)},
                       {"EstadoSigla", data.stateByIbge(s->stateIbge)->sigla},
                       {"MunicipioCodigoIBGE", number(s->cityIbge)},
                       {"MunicipioNome", city->name},
                       {"ResponsavelCodigo", number(s->entityCode)},
                       {"ResponsavelSigla", entity->sigla},
                       {"Latitude", decimal(s->latitude, 4)},
                       {"Longitude", decimal(s->longitude, 4)},
                       {"Altitude", number(s->altitude)}};
            // An area of 0 marks a station that has none, such as a rainfall station; the element
            // is then left out instead of claiming an area of zero.
            if (s->drainageAreaKm2 > 0) {
                row.emplace_back("AreaDrenagem", number(s->drainageAreaKm2));
            }
            row.emplace_back("Operando", "1");
            // Both coordinates go together, and before the row is copied, so a duplicated station
            // lacks them in both copies.
            if (withoutPlace.count(s->code) != 0) {
                row.erase(std::remove_if(row.begin(), row.end(),
                                         [](const auto& field) {
                                             return field.first == "Latitude" || field.first == "Longitude";
                                         }),
                          row.end());
            }
            a.rows.push_back(row);
            // The copy follows its original directly and counts as a row of its own. In the
            // missing-field mode it therefore has its own index: with the original at index 1, the
            // copy at index 2 loses its Nome while the original keeps it.
            if (duplicates.count(s->code) != 0) {
                a.rows.push_back(row);
            }
        }
    }
    return a;
}

// Monthly summary over the days that have a reading. The extremes and their days mean something
// only when present is above 0; days count from 1, and 0 stands for none.
struct MonthStats {
    int present = 0;
    int wetDays = 0;
    double total = 0;
    double maximum = 0;
    double minimum = 0;
    int dayOfMaximum = 0;
    int dayOfMinimum = 0;
    bool complete = true;
};

// Ties go to the earliest day, since only a strictly larger or smaller value replaces an extreme.
// Readings of 0, 12.4 and 12.4 on days 1 to 3 and none later give a maximum of 12.4 on day 2, a
// minimum of 0 on day 1, a total of 24.8 and 2 wet days, and the month is not complete.
MonthStats stats(const DemoSeriesRow& row) {
    MonthStats s;
    for (int d = 0; d < row.daysInMonth; ++d) {
        const DemoDay& day = row.days[std::size_t(d)];
        if (!day.present) {
            s.complete = false;
            continue;
        }
        // The first reading sets both extremes whatever its value. Without this test the initial 0
        // would remain the minimum of a river that never runs dry.
        if (s.present == 0 || day.value > s.maximum) {
            s.maximum = day.value;
            s.dayOfMaximum = d + 1;
        }
        if (s.present == 0 || day.value < s.minimum) {
            s.minimum = day.value;
            s.dayOfMinimum = d + 1;
        }
        s.total += day.value;
        s.wetDays += day.value > 0;
        ++s.present;
        // One estimated or doubtful day is enough to make the month incomplete, just as a missing
        // day is.
        s.complete = s.complete && day.status == '1';
    }
    return s;
}

// The order here mirrors the order in which demoSeriesDocument writes its fields; a field added or
// moved in one place has to follow in the other.
std::vector<Column> seriesColumns(DemoSeriesKind kind) {
    const bool rain = kind == DemoSeriesKind::Rainfall;
    std::vector<Column> columns{
        {"EstacaoCodigo", "xs:int"}, {"NivelConsistencia", "xs:int"}, {"Data", "xs:string"}};
    if (rain) {
        columns.insert(columns.end(), {{"TipoMedicaoChuvas", "xs:int"},
                                       {"Maxima", "xs:decimal"},
                                       {"Total", "xs:decimal"},
                                       {"DiaMaxima", "xs:int"},
                                       {"NumDiasDeChuva", "xs:int"},
                                       {"MaximaStatus", "xs:int"},
                                       {"TotalStatus", "xs:int"},
                                       {"NumDiasDeChuvaStatus", "xs:int"}});
    } else {
        columns.insert(columns.end(), {{"MediaDiaria", "xs:int"},
                                       {"MetodoObtencaoVazoes", "xs:int"},
                                       {"Maxima", "xs:decimal"},
                                       {"Minima", "xs:decimal"},
                                       {"Media", "xs:decimal"},
                                       {"DiaMaxima", "xs:int"},
                                       {"DiaMinima", "xs:int"},
                                       {"MaximaStatus", "xs:int"},
                                       {"MinimaStatus", "xs:int"},
                                       {"MediaStatus", "xs:int"}});
    }
    const std::string day = rain ? "Chuva" : "Vazao";
    // All 31 days are declared whatever months the answer holds, because one schema serves every
    // row. The values come first as a block, then the statuses.
    for (int d = 1; d <= 31; ++d) {
        columns.push_back({day + twoDigits(d), "xs:decimal"});
    }
    for (int d = 1; d <= 31; ++d) {
        columns.push_back({day + twoDigits(d) + "Status", "xs:int"});
    }
    columns.insert(columns.end(), {{"DataIns", "xs:string"},
                                   {"Importado", "xs:int"},
                                   {"Temporario", "xs:int"},
                                   {"Removido", "xs:int"},
                                   {"ImportadoRepetido", "xs:int"}});
    return columns;
}

} // namespace

DemoDocument demoListDocument(const DemoData& data, const std::string& operation,
                              const std::map<std::string, long long>& parameters,
                              const std::set<std::string>& duplicates, DemoRows rows,
                              const std::set<std::string>& withoutPlace) {
    Answer a = listAnswer(data, operation, parameters, duplicates, withoutPlace);
    // Cleared only after the list was built, so an empty answer still carries the tag and the
    // schema of its operation.
    if (rows == DemoRows::Empty) {
        a.rows.clear();
    }
    Writer writer(a.tag, a.columns, a.rows.size(), 600);
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const char* missing = Writer::missingField(rows, i, a.keys);
        writer.beginRow();
        for (const auto& [name, value] : a.rows[i]) {
            // Compares contents, not pointers, as name is a string. The null test comes first
            // because most rows leave nothing out.
            if (!missing || name != missing) {
                writer.field(name, value);
            }
        }
        writer.endRow();
    }
    return writer.finish();
}

DemoDocument demoSeriesDocument(const DemoData& data, DemoSeriesKind kind, const std::string& stationCode,
                                int firstMonthIndex, int lastMonthIndex, DemoRows rows) {
    const bool rain = kind == DemoSeriesKind::Rainfall;
    std::vector<DemoSeriesRow> series;
    // A series left empty here yields the same document shape as a request whose months all lie
    // outside the history: the schema and a self-closed diffgram.
    if (rows != DemoRows::Empty) {
        series = data.seriesRows(stationCode, kind, firstMonthIndex, lastMonthIndex);
    }
    // The code goes out as an integer, so "01548000" is answered as 1548000. A code that
    // stationNumber refuses appears as 0.
    const std::string code = std::to_string(DemoData::stationNumber(stationCode).value_or(0));
    const bool emptyDays = data.config().emptyDayElements;
    const std::string dayName = rain ? "Chuva" : "Vazao";
    const std::vector<const char*> keys{"Data", "NivelConsistencia"};
    // Both names are templates whose two zeros are overwritten in place for each day, which avoids
    // building a new string for every cell. For "Chuva" the digits sit at positions 5 and 6,
    // giving Chuva07 and Chuva07Status.
    std::string statusName = dayName + "00Status";
    std::string valueName = dayName + "00";

    Writer writer(rain ? "Chuvas" : "Vazoes", seriesColumns(kind), series.size(), 3100);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const DemoSeriesRow& row = series[i];
        const char* missing = Writer::missingField(rows, i, keys);
        // Day fields disappear either for a fixture row or for the whole answer when the mode asks
        // for it; the row itself, with its date and level, is still written.
        const bool withDays = row.withDays && rows != DemoRows::NoDayValues;
        writer.beginRow();
        writer.field("EstacaoCodigo", code);
        if (!missing || std::string_view(missing) != "NivelConsistencia") {
            writer.field("NivelConsistencia", row.level == 1 ? "1" : "2");
        }
        if (!missing || std::string_view(missing) != "Data") {
            // A row stands for a month, dated on its first day: March 2019 gives "2019-03-01
            // 00:00:00".
            writer.field("Data", std::to_string(row.year) + "-" + twoDigits(row.month) + "-01 00:00:00");
        }
        const MonthStats s = stats(row);
        // The summary is derived from the days, so it is left out together with them. This also
        // guards the flow branch, where a month without readings would mean dividing by zero and
        // indexing before the first day.
        const bool withStats = withDays && s.present > 0;
        const char* statsStatus = s.complete ? "1" : "2";
        if (rain) {
            writer.field("TipoMedicaoChuvas", "1");
            if (withStats) {
                writer.field("Maxima", decimal(s.maximum, 1));
                writer.field("Total", decimal(s.total, 1));
                writer.field("DiaMaxima", number(s.dayOfMaximum));
                writer.field("NumDiasDeChuva", number(s.wetDays));
                writer.field("MaximaStatus", statsStatus);
                writer.field("TotalStatus", statsStatus);
                writer.field("NumDiasDeChuvaStatus", statsStatus);
            }
        } else {
            writer.field("MediaDiaria", "1");
            writer.field("MetodoObtencaoVazoes", "1");
            if (withStats) {
                const double mean = s.total / s.present;
                // Takes the day's own text instead of formatting the number again, so the extreme
                // matches the day field character for character. Days count from 1 and the array
                // from 0.
                writer.field("Maxima", row.days[std::size_t(s.dayOfMaximum - 1)].text);
                writer.field("Minima", row.days[std::size_t(s.dayOfMinimum - 1)].text);
                // Fewer decimals as the flow grows: 7.1234 gives "7.123", 48.126 gives "48.13" and
                // 1520.44 gives "1520.4". The mean covers only the days with a reading.
                writer.field("Media", decimal(mean, mean < 10 ? 3 : mean < 1000 ? 2 : 1));
                writer.field("DiaMaxima", number(s.dayOfMaximum));
                writer.field("DiaMinima", number(s.dayOfMinimum));
                writer.field("MaximaStatus", statsStatus);
                writer.field("MinimaStatus", statsStatus);
                writer.field("MediaStatus", statsStatus);
            }
        }
        if (withDays) {
            // Runs to 31 even in shorter months, so with empty day elements switched on April also
            // gets an empty field for day 31. Otherwise a day without a reading writes nothing.
            for (int d = 1; d <= 31; ++d) {
                valueName[dayName.size()] = char('0' + d / 10);
                valueName[dayName.size() + 1] = char('0' + d % 10);
                const DemoDay& day = row.days[std::size_t(d - 1)];
                if (d <= row.daysInMonth && day.present) {
                    writer.field(valueName, day.text);
                } else if (emptyDays) {
                    writer.emptyField(valueName);
                }
            }
            // Unlike the values, statuses stop at the real end of the month, and they are written
            // for days without a reading too: April has 30 of them however many values it has.
            for (int d = 1; d <= row.daysInMonth; ++d) {
                statusName[dayName.size()] = char('0' + d / 10);
                statusName[dayName.size() + 1] = char('0' + d % 10);
                // The status is a single character with no terminator after it, so the view needs
                // its length of 1 spelled out.
                writer.field(statusName, std::string_view(&row.days[std::size_t(d - 1)].status, 1));
            }
        }
        writer.field("DataIns", row.insertedAt);
        writer.field("Importado", "0");
        writer.field("Temporario", "0");
        writer.field("Removido", "0");
        writer.field("ImportadoRepetido", "0");
        writer.endRow();
    }
    return writer.finish();
}
