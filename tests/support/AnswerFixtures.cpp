/*
 * Builds XML answers as strings in memory, so that tests can parse them without a service.
 * rainfallAnswer() generates rows of name and text pairs and hands them to dataSetAnswer(), which
 * wraps them in the schema and diffgram envelope. The generated values come from a fixed seed, so
 * equal arguments give equal bytes. foldedForSearch() stands apart and only normalizes text for
 * comparisons.
 */
#include "AnswerFixtures.h"

#include <QDate>
#include <QString>

#include <cstdio>

namespace {

// Turns &, <, > and double quotes into entities, so "A & B" becomes "A &amp; B". Only field texts
// pass through here; tags and field names are written as given and must be valid XML names.
std::string escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

} // namespace

std::string dataSetAnswer(const std::string& rowTag, const std::vector<FixtureRow>& rows) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<DataTable xmlns=\"http://example.invalid/nereo/\">\r\n"
        "  <xs:schema id=\"NewDataSet\" xmlns=\"\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\">\r\n"
        "    <xs:element name=\"NewDataSet\" msdata:IsDataSet=\"true\"><xs:complexType>"
        "<xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\"><xs:element name=\"" +
        rowTag +
        "\"><xs:complexType><xs:sequence><xs:element name=\"Codigo\" type=\"xs:string\""
        " minOccurs=\"0\" /></xs:sequence></xs:complexType></xs:element></xs:choice>"
        "</xs:complexType></xs:element>\r\n  </xs:schema>\r\n"
        "  <diffgr:diffgram xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\""
        " xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">\r\n"
        "    <NewDataSet xmlns=\"\">\r\n";
    // Row ids count from 1 and rowOrder from 0, so the first Chuvas row has id Chuvas1 and order
    // 0. With no rows the envelope is still complete.
    int order = 0;
    for (const FixtureRow& row : rows) {
        xml += "      <" + rowTag + " diffgr:id=\"" + rowTag + std::to_string(order + 1) +
               "\" msdata:rowOrder=\"" + std::to_string(order) + "\">\r\n";
        for (const auto& [name, text] : row) {
            if (text.empty())
                xml += "        <" + name + " />\r\n";
            else
                xml += "        <" + name + ">" + escaped(text) + "</" + name + ">\r\n";
        }
        xml += "      </" + rowTag + ">\r\n";
        ++order;
    }
    xml += "    </NewDataSet>\r\n  </diffgr:diffgram>\r\n</DataTable>";
    return xml;
}

// Each month yields two rows, so one year gives 24. Maxima, Total and the other summary fields are
// constants and do not follow from the day values.
std::string rainfallAnswer(int years, int firstYear) {
    std::vector<FixtureRow> rows;
    unsigned seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps around by definition, which keeps the sequence repeatable. The
        // results range from 0 to 32767.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int year = firstYear; year < firstYear + years; ++year) {
        for (int month = 1; month <= 12; ++month) {
            char date[32];
            std::snprintf(date, sizeof date, "%04d-%02d-01 00:00:00", year, month);
            FixtureRow row{{"EstacaoCodigo", "2045012"}, {"NivelConsistencia", "1"}, {"Data", date},
                           {"TipoMedicaoChuvas", "1"},   {"Maxima", "42.7"},         {"Total", "123.4"},
                           {"DiaMaxima", "17"},          {"NumDiasDeChuva", "9"},    {"MaximaStatus", "1"},
                           {"TotalStatus", "1"}};
            const int days = QDate(year, month, 1).daysInMonth();
            for (int day = 1; day <= 31; ++day) {
                char name[24];
                std::snprintf(name, sizeof name, "Chuva%02d", day);
                std::string value;
                // Days past the end of the month stay empty, as does about one real day in twenty.
                // The short circuit draws no number for days that do not exist.
                if (day <= days && next() % 20 != 0) {
                    const unsigned r = next();
                    char text[16];
                    // Two thirds of the values are dry days. For example, r = 1204 is not
                    // divisible by 3 and gives 0.0, while r = 1203 gives 303 / 10, or 30.3.
                    std::snprintf(text, sizeof text, "%.1f", r % 3 ? 0.0 : (r % 900) / 10.0);
                    value = text;
                }
                row.emplace_back(name, value);
                std::snprintf(name, sizeof name, "Chuva%02dStatus", day);
                row.emplace_back(name, "1");
            }
            row.emplace_back("DataIns", "2011-06-28 10:12:03");
            rows.push_back(row);
            // Index 1 is NivelConsistencia, so the field order above matters. The row pushed
            // before is a copy and keeps level 1.
            row[1].second = "2"; // the consolidated copy of the same month
            rows.push_back(row);
        }
    }
    return dataSetAnswer("Chuvas", rows);
}

QString foldedForSearch(const QString& text) {
    static const QString from = QString::fromUtf8("áàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ");
    static const QString to = QStringLiteral("aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUC");
    QString result = text;
    // The two tables pair up by position and must stay equally long. "São" becomes "Sao" here and
    // "sao" on return.
    for (int i = 0; i < from.size(); ++i)
        result.replace(from[i], to[i]);
    return result.toLower();
}
