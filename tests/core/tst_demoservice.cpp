// The stand-in hydrological service over real loopback HTTP: answer shape, filters, series rows,
// the independent reading of its values, and every fault kind.
#include "support/TestService.h"

#include "DemoDocument.h"
#include "services/ServiceAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Months are counted as year * 12 + (month - 1), so the 5 stands for June and the index is 24317.
// The other month indexes in these tests follow the same rule.
const int kLastMonth = 2026 * 12 + 5; // June 2026: fixed, so that these tests do not age
const QString kBase = QStringLiteral("/nereoservices/vez.asmx/");

// Copies of what a test needs from a reply, so that the reply itself can be deleted before fetch
// returns.
struct Fetched {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;
    // Stays -1 when the answer has no Content-Length header, which keeps that case apart from a
    // declared length of 0.
    qint64 declaredLength = -1;
};

// Runs an event loop until the reply has finished, so tests can read as plain sequences. An empty
// optional means the time ran out; HTTP and network errors come back as a filled Fetched, and the
// caller has to check status and error itself.
std::optional<Fetched> fetch(QNetworkAccessManager& network, const QString& url, int timeoutMs = 20000) {
    QNetworkRequest request{QUrl(url)};
    // With redirects followed automatically, a test would see the final answer instead of the 302
    // and its Location header.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // The spy is connected before control returns to the event loop, so the finished signal cannot
    // slip past it.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(timeoutMs)) {
        reply->abort();
        reply->deleteLater();
        return std::nullopt;
    }
    Fetched f;
    // The attribute is missing when no response header arrived, and toInt() then gives 0.
    f.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    f.error = reply->error();
    f.body = reply->readAll();
    f.contentType = reply->rawHeader("Content-Type");
    f.location = reply->rawHeader("Location");
    if (reply->hasRawHeader("Content-Length")) {
        f.declaredLength = reply->rawHeader("Content-Length").toLongLong();
    }
    reply->deleteLater();
    return f;
}

using Row = QMap<QString, QString>;

// The answer as this test reads it, with its own reader rather than the program's parser.
struct Document {
    bool wellFormed = false;
    QString root;
    QString rootNamespace;
    QStringList schemaRowElements; // names of xs:element directly describing rows
    bool diffgram = false;
    bool newDataSet = false;
    QList<Row> rows;
    // These two lists are filled before the row's fields are read. When a row breaks off in the
    // middle they are one entry longer than rows, so index them together with rows on well-formed
    // answers.
    QStringList rowIds;
    QStringList rowOrders;
};

// Walks the stream once and sorts each start element by name and namespace. Schema elements carry
// the XML Schema namespace, while NewDataSet and the data rows must have none, so the description
// of a row is not mistaken for a row. A broken answer still returns the rows completed before the
// error.
Document readDocument(const QByteArray& body, const QString& rowTag) {
    static const QString xs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
    Document doc;
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = xml.name().toString();
        // The first start element is the root; it is recorded and not tested against the other
        // cases.
        if (doc.root.isEmpty()) {
            doc.root = name;
            doc.rootNamespace = xml.namespaceUri().toString();
        } else if (xml.namespaceUri() == xs && name == QLatin1String("element")) {
            const QString described = xml.attributes().value(QStringLiteral("name")).toString();
            if (described == rowTag) {
                doc.schemaRowElements << described;
            }
        } else if (name == QLatin1String("diffgram") && !xml.namespaceUri().isEmpty()) {
            doc.diffgram = true;
        } else if (name == QLatin1String("NewDataSet") && xml.namespaceUri().isEmpty()) {
            doc.newDataSet = true;
        } else if (name == rowTag && xml.namespaceUri().isEmpty()) {
            // The attributes are looked up by qualified name, prefix included, so an answer with
            // other prefixes for the same namespaces would give empty strings here.
            doc.rowIds << xml.attributes().value(QStringLiteral("diffgr:id")).toString();
            doc.rowOrders << xml.attributes().value(QStringLiteral("msdata:rowOrder")).toString();
            Row row;
            // Reads the row's children and stops at its end tag. readElementText moves past each
            // child's end tag, so the next call finds the next sibling; an empty element such as
            // <Chuva05 /> gives a key with an empty text.
            while (xml.readNextStartElement()) {
                const QString field = xml.name().toString();
                row[field] = xml.readElementText();
            }
            // A row cut off in the middle is dropped, so a truncated or reset answer counts just
            // its complete rows.
            if (xml.hasError()) {
                break;
            }
            doc.rows << row;
        }
    }
    // atEnd() is also true after an error, so the end of the loop alone does not tell a complete
    // document from a broken one.
    doc.wellFormed = !xml.hasError();
    return doc;
}

// The program's reading rules, applied to this test's reading of the answer: an empty day field is
// a day without a reading.
std::map<QDate, double> readDays(const Document& doc, DemoSeriesKind kind) {
    const bool rain = kind == DemoSeriesKind::Rainfall;
    std::map<QDate, double> values;
    for (const Row& row : doc.rows) {
        if (rain && row.value(QStringLiteral("NivelConsistencia")) != QLatin1String("1")) {
            continue;
        }
        const QString data = row.value(QStringLiteral("Data"));
        // For "2020-02-01 00:00:00" this takes 2020 and 02. A row without Data gives an invalid
        // date, whose daysInMonth() is 0, so the loop below adds nothing.
        const QDate month(data.left(4).toInt(), data.mid(5, 2).toInt(), 1);
        // Bounded by the real length of the month: February 2020 is read up to day 29, and fields
        // for days 30 and 31 would be ignored.
        for (int d = 1; d <= month.daysInMonth(); ++d) {
            // The day is padded to two digits, so day 7 of a rainfall row is read from Chuva07.
            const QString field = (rain ? QStringLiteral("Chuva") : QStringLiteral("Vazao")) +
                                  QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
            if (!row.value(field).isEmpty()) {
                values[QDate(month.year(), month.month(), d)] = row[field].toDouble();
            }
        }
    }
    return values;
}

// Months are given as MM/yyyy. The code and both months stay text, so leading zeros reach the
// service unchanged and the refusal tests can send values that are not numbers or months.
QString seriesPath(const QString& op, const QString& code, const QString& from, const QString& to) {
    return kBase + op + QStringLiteral("?iEstacao=%1&strDataInicial=%2&strDataFinal=%3").arg(code, from, to);
}

// Sends all seven parameters, with 0, meaning no restriction, for those the caller leaves out; a
// request without one of them is refused, as the iTipo case below shows. With {iRio: 10010000},
// the query has iRio=10010000 and the other six set to 0.
QString stationListPath(const QMap<QString, QString>& values) {
    QString path = kBase + QStringLiteral("EstacaoLista?");
    const char* names[] = {"iBacia", "iSubBacia", "iEntidade", "iRio", "iEstado", "iMunicipio", "iTipo"};
    for (const char* name : names) {
        path += QLatin1String(name) + QStringLiteral("=") +
                values.value(QLatin1String(name), QStringLiteral("0")) + QStringLiteral("&");
    }
    // The loop leaves one & after the last value.
    path.chop(1);
    return path;
}

} // namespace

// Most tests share one running service whose faults are bound to the codes 1001 to 1010, so a test
// that wants a plain answer must use another code. Tests that need different options, or a fault
// count starting from zero, start a service of their own. Qt Test runs each _data slot before the
// slot it belongs to and then repeats that slot once per row.
class TestDemoService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void operationsAnswerDataSets_data();
    void operationsAnswerDataSets();
    void unreadableRequestsAreRefused_data();
    void unreadableRequestsAreRefused();
    void stationListFilters_data();
    void stationListFilters();
    void firstBasinPathListsBothTypes();
    void everyFilterValueFindsStations();
    void seriesRowsPerMonthAndLevel();
    void noValuesAfterToday_data();
    void noValuesAfterToday();
    void independentReadingAgrees_data();
    void independentReadingAgrees();
    void seriesLookLikeMeasurements();
    void sameSeedSameBytes();
    void faults_data();
    void faults();
    void transientFailsThenSucceeds();
    void faultSharesAreStablePerCode();
    void listFaultsAndFixtures();
    void stallEndsWhenStopped();
    void recordsWhatItReceived();
    void executableAnswersAndStops();

private:
    DemoServiceOptions options() const;
    QString url(const QString& path) const { return m_service.baseUrl() + path; }

    TestService m_service;
    QNetworkAccessManager m_network;
};

// Fixes just the last month and leaves the other settings at their defaults. Tests add their own
// settings to this before starting a service.
DemoServiceOptions TestDemoService::options() const {
    DemoServiceOptions o;
    o.lastMonthIndex = kLastMonth;
    return o;
}

// Qt Test calls this before the other tests. The options are assigned as a whole first, because
// doing so after the faults were set would wipe them. The comparisons after start() check that the
// program's own service address and the environment variable both point at the test service.
void TestDemoService::initTestCase() {
    m_service.options() = options();
    m_service.options().faults = {{"1001", DemoFault::Http500},       {"1002", DemoFault::Http404},
                                  {"1003", DemoFault::Redirect},      {"1004", DemoFault::Reset},
                                  {"1005", DemoFault::Truncated},     {"1006", DemoFault::Malformed},
                                  {"1007", DemoFault::MissingFields}, {"1008", DemoFault::Empty},
                                  {"1009", DemoFault::NoValues},      {"1010", DemoFault::Transient}};
    QVERIFY(m_service.start());
    QCOMPARE(QString::fromStdString(serviceBaseAddress()), m_service.baseUrl());
    QCOMPARE(qEnvironmentVariable("ORVALIS_SERVICE_URL"), m_service.baseUrl());
}

// One row per operation. The fields column lists what must be present and not empty in every row
// of the answer; it is not the complete list of fields.
void TestDemoService::operationsAnswerDataSets_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("rowTag");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("Bacia") << kBase + QStringLiteral("Bacia?") << QStringLiteral("Bacia")
                           << QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome")};
    QTest::newRow("SubBacia") << kBase + QStringLiteral("SubBacia?iBacia=1") << QStringLiteral("SubBacia")
                              << QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome")};
    QTest::newRow("Rio") << kBase + QStringLiteral("Rio?iSubBacia=10") << QStringLiteral("Rio")
                         << QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                        QStringLiteral("Jurisdicao")};
    QTest::newRow("Estado") << kBase + QStringLiteral("Estado?") << QStringLiteral("Estado")
                            << QStringList{QStringLiteral("CodigoIBGE"), QStringLiteral("Nome"),
                                           QStringLiteral("Sigla")};
    QTest::newRow("Municipio") << kBase + QStringLiteral("Municipio?iEstado=35")
                               << QStringLiteral("Municipio")
                               << QStringList{QStringLiteral("CodigoIBGE"), QStringLiteral("Nome")};
    QTest::newRow("Entidade") << kBase + QStringLiteral("Entidade") << QStringLiteral("Entidade")
                              << QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                             QStringLiteral("Sigla")};
    // With an empty map every filter is 0, so this asks for the full station list.
    QTest::newRow("EstacaoLista") << stationListPath({}) << QStringLiteral("EstacaoLista")
                                  << QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome")};
    QTest::newRow("Chuvas") << seriesPath(QStringLiteral("Chuvas"), QStringLiteral("2345"),
                                          QStringLiteral("01/2020"), QStringLiteral("12/2020"))
                            << QStringLiteral("Chuvas")
                            << QStringList{QStringLiteral("Data"), QStringLiteral("NivelConsistencia"),
                                           QStringLiteral("EstacaoCodigo"), QStringLiteral("Total")};
    QTest::newRow("Vazoes") << seriesPath(QStringLiteral("Vazoes"), QStringLiteral("2345"),
                                          QStringLiteral("01/2020"), QStringLiteral("12/2020"))
                            << QStringLiteral("Vazoes")
                            << QStringList{QStringLiteral("Data"), QStringLiteral("NivelConsistencia"),
                                           QStringLiteral("Media")};
}

void TestDemoService::operationsAnswerDataSets() {
    QFETCH(QString, path);
    QFETCH(QString, rowTag);
    QFETCH(QStringList, fields);
    const auto reply = fetch(m_network, url(path));
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QCOMPARE(reply->contentType, QByteArray("text/xml; charset=utf-8"));
    QVERIFY(reply->body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    const Document doc = readDocument(reply->body, rowTag);
    QVERIFY(doc.wellFormed);
    QCOMPARE(doc.root, QStringLiteral("DataSet"));
    QVERIFY(!doc.rootNamespace.isEmpty());
    // Exactly one schema element may carry the row's name; a missing or repeated description makes
    // the lists differ.
    QCOMPARE(doc.schemaRowElements, QStringList{rowTag});
    QVERIFY(doc.diffgram);
    QVERIFY(doc.newDataSet);
    QVERIFY(!doc.rows.isEmpty());
    for (int i = 0; i < doc.rows.size(); ++i) {
        // Ids count from 1 and row orders from 0: the first Bacia row must have the id Bacia1 and
        // the row order 0.
        QCOMPARE(doc.rowIds[i], rowTag + QString::number(i + 1));
        QCOMPARE(doc.rowOrders[i], QString::number(i));
        for (const QString& field : fields) {
            // The message names the field, since the line alone would not tell which one of the
            // list was empty.
            QVERIFY2(!doc.rows[i].value(field).isEmpty(), qPrintable(field));
        }
    }
}

// Two kinds of refusal: a path that names no known operation gets 404, while a known operation
// with a missing or unreadable parameter gets 500.
void TestDemoService::unreadableRequestsAreRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    // The operation is called Chuvas; the singular must not be accepted in its place.
    QTest::newRow("unknown operation") << kBase + QStringLiteral("Chuva?iEstacao=1") << 404;
    // The same operation without the leading /nereoservices part of the path.
    QTest::newRow("outside the service") << QStringLiteral("/vez.asmx/Bacia?") << 404;
    QTest::newRow("missing parameter") << kBase + QStringLiteral("SubBacia?") << 500;
    QTest::newRow("not a number") << kBase + QStringLiteral("Municipio?iEstado=SP") << 500;
    QTest::newRow("station list lacks iTipo")
        << kBase +
               QStringLiteral("EstacaoLista?iBacia=0&iSubBacia=0&iEntidade=0&iRio=0&iEstado=0&iMunicipio=0")
        << 500;
    QTest::newRow("day instead of month")
        << seriesPath(QStringLiteral("Chuvas"), QStringLiteral("1"), QStringLiteral("01/01/2020"),
                      QStringLiteral("12/2020"))
        << 500;
    QTest::newRow("month 13") << seriesPath(QStringLiteral("Vazoes"), QStringLiteral("1"),
                                            QStringLiteral("13/2020"), QStringLiteral("12/2020"))
                              << 500;
    QTest::newRow("station code with letters")
        << seriesPath(QStringLiteral("Chuvas"), QStringLiteral("12a"), QStringLiteral("01/2020"),
                      QStringLiteral("12/2020"))
        << 500;
}

void TestDemoService::unreadableRequestsAreRefused() {
    QFETCH(QString, path);
    QFETCH(int, status);
    const auto reply = fetch(m_network, url(path));
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    // A refusal must not carry a data set, or a reader that ignores the status could take it for
    // an empty result.
    QVERIFY(!reply->body.contains("<DataSet"));
}

// Each row pairs a request parameter with the element of a station row that holds the same value,
// because the two names differ: iRio, for example, is compared with RioCodigo.
void TestDemoService::stationListFilters_data() {
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("basin") << "iBacia"
                           << "1"
                           << "BaciaCodigo";
    QTest::newRow("sub-basin") << "iSubBacia"
                               << "61"
                               << "SubBaciaCodigo";
    QTest::newRow("river") << "iRio"
                           << "10010000"
                           << "RioCodigo";
    QTest::newRow("state") << "iEstado"
                           << "35"
                           << "EstadoCodigoIBGE";
    QTest::newRow("city") << "iMunicipio"
                          << "3550308"
                          << "MunicipioCodigoIBGE";
    QTest::newRow("entity") << "iEntidade"
                            << "40"
                            << "ResponsavelCodigo";
    QTest::newRow("flow") << "iTipo"
                          << "1"
                          << "TipoEstacao";
    QTest::newRow("rainfall") << "iTipo"
                              << "2"
                              << "TipoEstacao";
}

// The full list serves as the reference: stations whose field equals the value are counted there,
// and the filtered answer must have that many rows, each with the value. This catches a filter
// that drops matching stations as well as one that lets others through.
void TestDemoService::stationListFilters() {
    QFETCH(QString, parameter);
    QFETCH(QString, value);
    QFETCH(QString, field);
    const auto all = fetch(m_network, url(stationListPath({})));
    const auto some = fetch(m_network, url(stationListPath({{parameter, value}})));
    QVERIFY(all && some);
    const Document everything = readDocument(all->body, QStringLiteral("EstacaoLista"));
    const Document filtered = readDocument(some->body, QStringLiteral("EstacaoLista"));
    QCOMPARE(everything.rows.size(), int(m_service.data().stations().size()));
    QVERIFY(!filtered.rows.isEmpty());
    // Strictly fewer rows than the full list, so a service that ignores the parameter fails here.
    QVERIFY(filtered.rows.size() < everything.rows.size());
    int expected = 0;
    for (const Row& row : everything.rows) {
        // The comparison adds 1 for a match and 0 otherwise.
        expected += row.value(field) == value;
    }
    QCOMPARE(filtered.rows.size(), expected);
    for (const Row& row : filtered.rows) {
        QCOMPARE(row.value(field), value);
    }
}

void TestDemoService::firstBasinPathListsBothTypes() {
    // The path GUI tests take: first basin, its first sub-basin, that one's first river.
    const auto basins = fetch(m_network, url(kBase + QStringLiteral("Bacia?")));
    QVERIFY(basins);
    // value(0) gives an empty row when the list is empty, so a failed step produces an empty code
    // instead of an access out of range.
    const QString basin =
        readDocument(basins->body, QStringLiteral("Bacia")).rows.value(0).value(QStringLiteral("Codigo"));
    const auto subBasins = fetch(m_network, url(kBase + QStringLiteral("SubBacia?iBacia=") + basin));
    QVERIFY(subBasins);
    const QString subBasin = readDocument(subBasins->body, QStringLiteral("SubBacia"))
                                 .rows.value(0)
                                 .value(QStringLiteral("Codigo"));
    const auto rivers = fetch(m_network, url(kBase + QStringLiteral("Rio?iSubBacia=") + subBasin));
    QVERIFY(rivers);
    const QString river =
        readDocument(rivers->body, QStringLiteral("Rio")).rows.value(0).value(QStringLiteral("Codigo"));
    QVERIFY(!river.isEmpty());
    // 1 is flow and 2 is rainfall, as in the filter table above.
    for (const QString& type : {QStringLiteral("1"), QStringLiteral("2")}) {
        const auto list = fetch(m_network, url(stationListPath({{QStringLiteral("iBacia"), basin},
                                                                {QStringLiteral("iSubBacia"), subBasin},
                                                                {QStringLiteral("iRio"), river},
                                                                {QStringLiteral("iTipo"), type}})));
        QVERIFY(list);
        QVERIFY2(readDocument(list->body, QStringLiteral("EstacaoLista")).rows.size() >= 3, qPrintable(type));
    }
}

// Asks the data directly, without HTTP, because it makes two queries for each basin, sub-basin,
// river, state, city and entity. Every single filter combined with either type must find a
// station, so that no such choice leads to an empty list.
void TestDemoService::everyFilterValueFindsStations() {
    const DemoData& data = m_service.data();
    for (const long long type : {1LL, 2LL}) {
        for (const DemoBasin& b : data.basins()) {
            // The values are positional and in the order stationListPath uses: basin, sub-basin,
            // entity, river, state, city, type. A 0 leaves that filter open.
            QVERIFY(!data.filterStations({b.code, 0, 0, 0, 0, 0, type}).empty());
        }
        for (const DemoSubBasin& s : data.subBasins()) {
            QVERIFY(!data.filterStations({0, s.code, 0, 0, 0, 0, type}).empty());
        }
        for (const DemoRiver& r : data.rivers()) {
            QVERIFY(!data.filterStations({0, 0, 0, r.code, 0, 0, type}).empty());
        }
        for (const DemoState& s : data.states()) {
            QVERIFY2(!data.filterStations({0, 0, 0, 0, s.ibge, 0, type}).empty(), s.sigla.c_str());
        }
        for (const DemoCity& c : data.cities()) {
            QVERIFY2(!data.filterStations({0, 0, 0, 0, 0, c.ibge, type}).empty(), c.name.c_str());
        }
        for (const DemoEntity& e : data.entities()) {
            QVERIFY2(!data.filterStations({0, 0, e.code, 0, 0, 0, type}).empty(), e.sigla.c_str());
        }
    }
    QCOMPARE(data.states().size(), std::size_t(27));
    QCOMPARE(data.stateByIbge(11)->sigla, std::string("RO"));
    QCOMPARE(data.stateByIbge(53)->name, std::string("Distrito Federal"));
}

// Checks which rows exist and in what order when the requested period reaches beyond the history
// at either end. Months outside the history must give no rows, rather than empty rows or an error.
void TestDemoService::seriesRowsPerMonthAndLevel() {
    // History: 07/1996 to 06/2026; level 2 up to 06/2024.
    const auto reply =
        fetch(m_network, url(seriesPath(QStringLiteral("Chuvas"), QStringLiteral("00160385"),
                                        QStringLiteral("01/2024"), QStringLiteral("12/2030"))));
    QVERIFY(reply);
    const Document doc = readDocument(reply->body, QStringLiteral("Chuvas"));
    QStringList seen;
    for (const Row& row : doc.rows) {
        // Condenses a row to month and level, such as 2024-01/1, so that one list comparison
        // covers presence, order and duplicates.
        seen << row.value(QStringLiteral("Data")).left(7) + QLatin1Char('/') +
                    row.value(QStringLiteral("NivelConsistencia"));
        QCOMPARE(row.value(QStringLiteral("Data")).mid(7), QStringLiteral("-01 00:00:00"));
        // The station was requested with leading zeros, but the rows carry its code without them.
        QCOMPARE(row.value(QStringLiteral("EstacaoCodigo")), QStringLiteral("160385"));
    }
    QStringList expected;
    // January 2024 to June 2026 is 12 + 12 + 6 = 30 months. Each has a level 1 row, and the first
    // six are followed directly by a level 2 row, so 36 entries are expected although the request
    // runs to 2030.
    for (int m = 1; m <= 30; ++m) {
        const QDate month = QDate(2024, 1, 1).addMonths(m - 1);
        expected << month.toString(QStringLiteral("yyyy-MM")) + QStringLiteral("/1");
        if (month <= QDate(2024, 6, 1)) {
            expected << month.toString(QStringLiteral("yyyy-MM")) + QStringLiteral("/2");
        }
    }
    QCOMPARE(seen, expected);

    const auto before =
        fetch(m_network, url(seriesPath(QStringLiteral("Vazoes"), QStringLiteral("1"),
                                        QStringLiteral("01/1900"), QStringLiteral("07/1996"))));
    QVERIFY(before);
    const Document old = readDocument(before->body, QStringLiteral("Vazoes"));
    // Of the period from 1900 on, just July 1996 lies in the history, and it has one row for each
    // level.
    QCOMPARE(old.rows.size(), 2);
    QCOMPARE(old.rows[0].value(QStringLiteral("Data")), QStringLiteral("1996-07-01 00:00:00"));
}

// The three settings have to lead to the same last month, June 2024, because the test fixes
// today's date. 0 stands for no month asked for.
void TestDemoService::noValuesAfterToday_data() {
    QTest::addColumn<int>("lastMonthIndex");
    QTest::newRow("history up to this month") << 0;
    QTest::newRow("history asked to end this month") << 2024 * 12 + 5;
    QTest::newRow("history asked to end in the future") << 2030 * 12 + 11;
}

// A real service has no value for a day still to come: the history ends today, whatever month
// it was asked to end with.
void TestDemoService::noValuesAfterToday() {
    QFETCH(int, lastMonthIndex);
    DemoDataConfig config;
    config.stations = 50;
    config.years = 3;
    config.lastMonthIndex = lastMonthIndex;
    // A fixed date inside a month: days 1 to 13 of June 2024 may have values and day 14 is the
    // first that must not.
    config.today = QDate(2024, 6, 13);
    const DemoData data(config);
    QCOMPARE(data.lastMonthIndex(), 2024 * 12 + 5);
    for (const DemoSeriesKind kind : {DemoSeriesKind::Rainfall, DemoSeriesKind::Flow}) {
        const DemoStationType type =
            kind == DemoSeriesKind::Rainfall ? DemoStationType::Rainfall : DemoStationType::Flow;
        DemoStationFilter filter;
        filter.type = int(type);
        const std::string code = data.filterStations(filter).at(0)->code;
        // Asks far past the end on purpose. The last key of the ordered map is the latest day with
        // a value, which is what the next checks compare with today.
        const std::map<QDate, double> values =
            data.expectedDailyValues(code, kind, QStringLiteral("05/2024"), QStringLiteral("12/2030"));
        QVERIFY(!values.empty());
        QVERIFY2(values.rbegin()->first <= config.today, qPrintable(values.rbegin()->first.toString()));
        QVERIFY(values.lower_bound(QDate(2024, 6, 1)) != values.end()); // this month up to today
        // The request covers June 2024 to December 2030, but a row for any month other than June
        // 2024 fails the comparison below.
        for (const DemoSeriesRow& row : data.seriesRows(code, kind, 2024 * 12 + 5, 2030 * 12 + 11)) {
            QCOMPARE(row.year * 12 + row.month - 1, 2024 * 12 + 5);
            // Days count from 1 and the array from 0, so this looks at entries 13 to 29 for June.
            for (int day = 14; day <= row.daysInMonth; ++day)
                QVERIFY(!row.days[std::size_t(day - 1)].present);
        }
    }
}

// Covers both series kinds, each with missing days left out and with missing days written as empty
// elements, and a station that has rows but no day values. The kind is stored as an int and cast
// back in the test.
void TestDemoService::independentReadingAgrees_data() {
    QTest::addColumn<bool>("emptyDays");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("rainfall") << false << "00160385" << int(DemoSeriesKind::Rainfall) << "02/2020"
                              << "03/2025";
    QTest::newRow("flow") << false << "10010005" << int(DemoSeriesKind::Flow) << "11/2019"
                          << "06/2026";
    QTest::newRow("rainfall, empty days") << true << "4321" << int(DemoSeriesKind::Rainfall) << "01/2023"
                                          << "12/2023";
    QTest::newRow("flow, empty days") << true << "4321" << int(DemoSeriesKind::Flow) << "01/2023"
                                      << "12/2023";
    QTest::newRow("no day values") << false << kDemoFixtureRainfallWithoutValues
                                   << int(DemoSeriesKind::Rainfall) << "01/2020"
                                   << "12/2020";
}

// Fetches a series over HTTP, reads it with this file's own reader and compares the result with
// the values the service says it should hold. Agreement means that the written answer and the
// expected values follow the same reading rules, without relying on the program's parser.
void TestDemoService::independentReadingAgrees() {
    QFETCH(bool, emptyDays);
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Each data row gets its own service because the way empty days are written is a service
    // option.
    TestService service(options());
    service.options().emptyDayElements = emptyDays;
    QVERIFY(service.start());
    const auto seriesKind = DemoSeriesKind(kind);
    const QString op =
        seriesKind == DemoSeriesKind::Rainfall ? QStringLiteral("Chuvas") : QStringLiteral("Vazoes");
    const auto reply = fetch(m_network, service.baseUrl() + seriesPath(op, code, from, to));
    QVERIFY(reply);
    const Document doc = readDocument(reply->body, op);
    QVERIFY(doc.wellFormed);
    QVERIFY(!doc.rows.isEmpty());
    const auto expected = service.expectedDailyValues(code, seriesKind, from, to);
    QCOMPARE(readDays(doc, seriesKind), expected);
    // This fixture has no day values, so the checks below on how days are written do not apply to
    // it. The rows themselves were already required above.
    if (code == QLatin1String(kDemoFixtureRainfallWithoutValues)) {
        QVERIFY(expected.empty());
        return;
    }
    QCOMPARE(reply->body.contains(op == QLatin1String("Chuvas") ? "<Chuva" : "<Vazao"), true);
    // Two digits must follow the name, so the pattern matches an empty day element and not the row
    // elements Chuvas and Vazoes.
    static const QRegularExpression emptyDay(QStringLiteral("<(Chuva|Vazao)\\d\\d />"));
    // Must hold in both directions: empty day elements appear when the option is set and are
    // absent when it is not.
    QCOMPARE(QString::fromUtf8(reply->body).contains(emptyDay), emptyDays);
    // If both levels held equal values, the comparison above would pass whichever level won. At
    // least one difference is needed for it to prove the order.
    if (seriesKind == DemoSeriesKind::Flow && !emptyDays) {
        // Level 2 rows come after level 1 and win where both have the day.
        int differing = 0;
        // A level 2 row directly follows the level 1 row of its month, so each one is compared
        // with its predecessor. Day 10 serves as the sample because every month has it.
        for (int i = 0; i + 1 < doc.rows.size(); ++i) {
            if (doc.rows[i + 1].value(QStringLiteral("NivelConsistencia")) == QLatin1String("2")) {
                differing += doc.rows[i].value(QStringLiteral("Vazao10")) !=
                             doc.rows[i + 1].value(QStringLiteral("Vazao10"));
            }
        }
        QVERIFY(differing > 0);
    }
}

// Guards the plausibility of the generated numbers with wide limits rather than exact values. A
// change to the generator may shift single days, but not the share of gaps, the share of dry days
// or the size of the answer beyond these bounds.
void TestDemoService::seriesLookLikeMeasurements() {
    const DemoData& data = m_service.data();
    const auto rain = data.expectedDailyValues("00160385", DemoSeriesKind::Rainfall,
                                               QStringLiteral("07/1996"), QStringLiteral("06/2026"));
    // The end date is the day after the last one, so 30 June 2026 is counted: 30 * 365 days plus 7
    // leap days make 10957.
    const int days = int(QDate(1996, 7, 1).daysTo(QDate(2026, 7, 1)));
    int dry = 0;
    double largest = 0;
    for (const auto& [day, value] : rain) {
        QVERIFY(value >= 0);
        dry += value == 0;
        largest = std::max(largest, value);
    }
    // Days without a reading are absent from the map, so its size gives the share of gaps. The
    // limits allow between 55 and 547 missing days out of 10957.
    const double missing = 1 - double(rain.size()) / days;
    QVERIFY2(missing > 0.005 && missing < 0.05, qPrintable(QString::number(missing)));
    // Counted against the days that have a reading, not against the whole period.
    QVERIFY(double(dry) / rain.size() > 0.3);
    QVERIFY(largest > 40);
    const auto flow = data.expectedDailyValues("10010005", DemoSeriesKind::Flow, QStringLiteral("07/1996"),
                                               QStringLiteral("06/2026"));
    // Flow may miss just under 3 percent of the days: at least 10629 of the 10957 must have a
    // value.
    QVERIFY(flow.size() > std::size_t(days * 0.97));
    for (const auto& [day, value] : flow) {
        QVERIFY(value > 0);
    }
    // A realistic 30-year daily rainfall answer: about 700 rows of about 80 fields, some 2 MB.
    const DemoDocument doc =
        demoSeriesDocument(data, DemoSeriesKind::Rainfall, "00160385", 0, kLastMonth, DemoRows::Normal);
    // 30 years give 360 months at level 1. Level 2 stops 24 months earlier, which leaves 336 and
    // makes 696 rows together.
    QCOMPARE(doc.rows, std::size_t(360 + 336));
    QVERIFY(doc.body.size() > 1800000 && doc.body.size() < 2600000);
}

void TestDemoService::sameSeedSameBytes() {
    // Builds a fresh data set on every call and joins a flow series of 41 months with the full
    // station list, so one comparison covers both kinds of document. Equal seeds must agree byte
    // by byte between separately built sets, and another seed must change the result.
    auto body = [](std::uint64_t seed, int stations) {
        DemoDataConfig config{seed, stations, 30, kLastMonth, false, QDate()};
        const DemoData data(config);
        return demoSeriesDocument(data, DemoSeriesKind::Flow, "2345", kLastMonth - 40, kLastMonth,
                                  DemoRows::Normal)
                   .body +
               demoListDocument(data, "EstacaoLista", {}, {}, DemoRows::Normal).body;
    };
    QCOMPARE(body(7, 100), body(7, 100));
    QVERIFY(body(7, 100) != body(8, 100));
}

// The codes match the faults set in initTestCase; 1000 has none and serves as the reference. A
// full answer has 24 rows, 12 months at two levels. The wellFormed column counts just for status
// 200, since the other bodies are not data sets.
void TestDemoService::faults_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("networkError");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<int>("rows"); // -1: some, but fewer than the full answer's
    QTest::newRow("none") << "1000" << 200 << false << true << 24;
    QTest::newRow("500") << "1001" << 500 << true << false << 0;
    QTest::newRow("404") << "1002" << 404 << true << false << 0;
    // Not a network error, because fetch leaves redirects to the caller and the 302 is then an
    // ordinary finished reply.
    QTest::newRow("redirect") << "1003" << 302 << false << false << 0;
    // The status line arrives before the connection breaks, so the status is 200 and the network
    // error alone reveals the fault at HTTP level.
    QTest::newRow("reset") << "1004" << 200 << true << false << -1;
    QTest::newRow("truncated") << "1005" << 200 << false << false << -1;
    QTest::newRow("malformed") << "1006" << 200 << false << false << -1;
    QTest::newRow("missing-fields") << "1007" << 200 << false << true << 24;
    QTest::newRow("empty") << "1008" << 200 << false << true << 0;
    QTest::newRow("no-values") << "1009" << 200 << false << true << 24;
}

// Checks first what the faults have in common: status, network error, well-formedness and row
// count. The branches on the data tag then check what sets each one apart, so a renamed data row
// would skip its branch without failing.
void TestDemoService::faults() {
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(bool, networkError);
    QFETCH(bool, wellFormed);
    QFETCH(int, rows);
    const QString path =
        seriesPath(QStringLiteral("Chuvas"), code, QStringLiteral("01/2020"), QStringLiteral("12/2020"));
    const auto reply = fetch(m_network, url(path));
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    QCOMPARE(reply->error != QNetworkReply::NoError, networkError);
    const Document doc = readDocument(reply->body, QStringLiteral("Chuvas"));
    if (status == 200) {
        QCOMPARE(doc.wellFormed, wellFormed);
    }
    if (rows >= 0) {
        QCOMPARE(doc.rows.size(), rows);
    } else {
        // Some complete rows must come before the damage, otherwise the case would not exercise a
        // partly readable answer.
        QVERIFY(doc.rows.size() > 0 && doc.rows.size() < 24);
    }
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    if (name == QLatin1String("redirect")) {
        // The target is the requested address itself, so a client that follows it gets the same
        // redirect again.
        QCOMPARE(reply->location, url(path).toUtf8());
        QVERIFY(reply->body.contains("<a href="));
    } else if (name == QLatin1String("reset")) {
        // Fewer bytes arrived than were declared, which is how an HTTP client notices the broken
        // connection.
        QVERIFY(reply->body.size() < reply->declaredLength);
    } else if (name == QLatin1String("truncated")) {
        // Here the declared length fits the shortened body, so HTTP reports no error and just the
        // missing end of the XML gives the fault away.
        QCOMPARE(reply->body.size(), reply->declaredLength);
        QVERIFY(!reply->body.endsWith("</DataSet>"));
    } else if (name == QLatin1String("malformed")) {
        // The closing tag is present, so looking at the end of the body would not find this fault;
        // the damage lies further up.
        QVERIFY(reply->body.endsWith("</DataSet>"));
    } else if (name == QLatin1String("missing-fields")) {
        for (int i = 0; i < doc.rows.size(); ++i) {
            // Every third row lacks one field, and the field alternates: rows 2, 8, 14 and 20 have
            // no Data, rows 5, 11, 17 and 23 have no NivelConsistencia. The other 16 rows keep
            // both.
            const bool noData = !doc.rows[i].contains(QStringLiteral("Data"));
            const bool noLevel = !doc.rows[i].contains(QStringLiteral("NivelConsistencia"));
            QCOMPARE(noData, i % 3 == 2 && (i / 3) % 2 == 0);
            QCOMPARE(noLevel, i % 3 == 2 && (i / 3) % 2 == 1);
        }
    } else if (name == QLatin1String("no-values")) {
        QVERIFY(!reply->body.contains("<Chuva01>"));
        // The expected values have to take the fault into account too, or tests that compare
        // against them would wait for readings the answer does not hold.
        QVERIFY(m_service
                    .expectedDailyValues(code, DemoSeriesKind::Rainfall, QStringLiteral("01/2020"),
                                         QStringLiteral("12/2020"))
                    .empty());
    }
}

// Uses its own service so that the count of failures starts from zero and the limit of 2 affects
// no other test.
void TestDemoService::transientFailsThenSucceeds() {
    TestService service(options());
    service.options().transientFailures = 2;
    service.options().faults["77"] = DemoFault::Transient;
    QVERIFY(service.start());
    const QString path = seriesPath(QStringLiteral("Vazoes"), QStringLiteral("77"), QStringLiteral("01/2020"),
                                    QStringLiteral("02/2020"));
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        const auto reply = fetch(m_network, service.baseUrl() + path);
        QVERIFY(reply);
        statuses << reply->status;
    }
    // The first two requests fail and the later ones succeed; the fourth shows that the fault does
    // not come back after a success.
    QCOMPARE(statuses, (QList<int>{500, 500, 200, 200}));
    // Another code with the same fault has its own count.
    service.service().setFault("78", DemoFault::Transient);
    // The fault for 78 is set while the service is running. Its first request must fail although
    // 77 has already used up its failures.
    QCOMPARE(
        fetch(m_network, service.baseUrl() + seriesPath(QStringLiteral("Vazoes"), QStringLiteral("78"),
                                                        QStringLiteral("01/2020"), QStringLiteral("02/2020")))
            ->status,
        500);
}

// A share gives a fault to a percentage of the codes. The counts come from faultFor, without
// requests, and a few real requests then confirm that the service acts on the same decision.
void TestDemoService::faultSharesAreStablePerCode() {
    DemoService service(options());
    service.setFaultShare(DemoFault::Http500, 30);
    service.setFaultShare(DemoFault::Truncated, 10);
    QVERIFY(service.start());
    int failed = 0;
    int truncated = 0;
    for (int code = 1; code <= 2000; ++code) {
        const DemoFault fault = service.faultFor(std::to_string(code));
        failed += fault == DemoFault::Http500;
        truncated += fault == DemoFault::Truncated;
    }
    // 30 percent of 2000 codes is 600 and 10 percent is 200. The limits leave room because the
    // share is met approximately, not exactly.
    QVERIFY2(failed > 500 && failed < 700, qPrintable(QString::number(failed)));
    QVERIFY2(truncated > 130 && truncated < 270, qPrintable(QString::number(truncated)));
    for (int code = 1; code <= 10; ++code) {
        const QString path = seriesPath(QStringLiteral("Chuvas"), QString::number(code),
                                        QStringLiteral("01/2020"), QStringLiteral("01/2020"));
        const auto reply = fetch(m_network, QString::fromStdString(service.baseUrl()) + path);
        QVERIFY(reply);
        // Compared in both directions: a code with the fault must answer 500 and a code without it
        // must not. Truncated answers have status 200 and so count as not failed here.
        QCOMPARE(reply->status == 500, service.faultFor(std::to_string(code)) == DemoFault::Http500);
    }
}

// Covers the faults and special stations of the list operations. Faults are keyed by operation
// here, with the prefix op:, instead of by station code.
void TestDemoService::listFaultsAndFixtures() {
    TestService service(options());
    service.options().faults["op:Bacia"] = DemoFault::Http500;
    service.options().faults["op:EstacaoLista"] = DemoFault::MissingFields;
    service.options().duplicateStations = {"00160385"};
    service.options().stationsWithoutPlace = {"00160385"};
    QVERIFY(service.start());
    QCOMPARE(fetch(m_network, service.baseUrl() + kBase + QStringLiteral("Bacia?"))->status, 500);
    // A neighbouring operation must be unaffected by the fault set for Bacia.
    QCOMPARE(fetch(m_network, service.baseUrl() + kBase + QStringLiteral("SubBacia?iBacia=1"))->status, 200);
    const auto list =
        fetch(m_network,
              service.baseUrl() + stationListPath({{QStringLiteral("iRio"), QStringLiteral("10010000")}}));
    QVERIFY(list);
    const Document doc = readDocument(list->body, QStringLiteral("EstacaoLista"));
    // Rows 2 and 5 are the first to lack a field, so six rows are needed for both cases to occur.
    QVERIFY(doc.rows.size() >= 6);
    QStringList codes;
    for (int i = 0; i < doc.rows.size(); ++i) {
        // The same pattern as in the series test: row 2 has no Nome, row 5 has no Codigo, row 8
        // again no Nome.
        QCOMPARE(doc.rows[i].contains(QStringLiteral("Nome")), !(i % 3 == 2 && (i / 3) % 2 == 0));
        QCOMPARE(doc.rows[i].contains(QStringLiteral("Codigo")), !(i % 3 == 2 && (i / 3) % 2 == 1));
        const QString code = doc.rows[i].value(QStringLiteral("Codigo"));
        codes << code;
        // A station listed without a place has neither coordinate; the others keep both.
        if (!code.isEmpty()) {
            const bool placed = code != QLatin1String("00160385");
            QCOMPARE(doc.rows[i].contains(QStringLiteral("Latitude")), placed);
            QCOMPARE(doc.rows[i].contains(QStringLiteral("Longitude")), placed);
        }
    }
    // The station set as a duplicate must be listed twice. A row that lost its Codigo adds an
    // empty string to the list, so neither of the two may be such a row.
    QCOMPARE(codes.count(QStringLiteral("00160385")), 2);

    // The fixtures are listed, the escaped name reads back as written.
    const auto all =
        fetch(m_network, url(stationListPath({{QStringLiteral("iMunicipio"), QStringLiteral("4314902")}})));
    QVERIFY(all);
    QMap<QString, QString> names;
    for (const Row& row : readDocument(all->body, QStringLiteral("EstacaoLista")).rows) {
        names[row.value(QStringLiteral("Codigo"))] = row.value(QStringLiteral("Nome"));
    }
    QVERIFY(names.contains(QLatin1String(kDemoFixtureRainfallWithoutValues)));
    QVERIFY(names.contains(QLatin1String(kDemoFixtureFlowWithoutValues)));
    // The name holds the characters that XML has to escape, and accented letters as well, so it
    // fails if escaping or the UTF-8 encoding goes wrong.
    QCOMPARE(names.value(QLatin1String(kDemoFixtureEscapedName)),
             QString::fromUtf8("PONTE <VELHA> & SÍTIO D'ÁGUA \"NOVO\""));
}

// Sends the request without fetch, which would block until the reply finishes, because the test
// has to look at the reply while it is still open.
void TestDemoService::stallEndsWhenStopped() {
    DemoService service(options());
    service.setFault("55", DemoFault::Stall);
    QVERIFY(service.start());
    QNetworkRequest request{QUrl(QString::fromStdString(service.baseUrl()) +
                                 seriesPath(QStringLiteral("Chuvas"), QStringLiteral("55"),
                                            QStringLiteral("01/2020"), QStringLiteral("12/2020")))};
    QNetworkReply* reply = m_network.get(request);
    // Once the service has recorded the request, silence on the client side can no longer mean
    // that the request is still on its way.
    QTRY_VERIFY_WITH_TIMEOUT(service.receivedRequests().size() == 1, 10000);
    // Leaves time for an unwanted answer to arrive; checked at once, the reply would look stalled
    // in any case.
    QTest::qWait(300);
    QVERIFY(!reply->isFinished());
    QCOMPARE(reply->bytesAvailable(), 0);
    // Stopping must end the held connection, so that the waiting client finishes with an error
    // instead of hanging until its own timeout.
    service.stop();
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QVERIFY(reply->error() != QNetworkReply::NoError);
    reply->deleteLater();
}

// Earlier tests have used the shared service, so its record is cleared first; otherwise the count
// of one below would depend on which tests ran before.
void TestDemoService::recordsWhatItReceived() {
    m_service.clearRequests();
    const QString path = kBase + QStringLiteral("Municipio?iEstado=35&extra=a%20b%2Fc");
    QVERIFY(fetch(m_network, url(path)));
    const auto received = m_service.requestsFor("Municipio");
    QCOMPARE(received.size(), std::size_t(1));
    // The target is kept exactly as sent, while parameter() returns decoded text: a%20b%2Fc stays
    // in the target and is read as "a b/c".
    QCOMPARE(QString::fromStdString(received[0].target), path);
    QCOMPARE(received[0].method, std::string("GET"));
    QCOMPARE(received[0].parameter("iEstado"), std::string("35"));
    QCOMPARE(received[0].parameter("extra"), std::string("a b/c"));
    // The additional parameter is recorded but does not make the request fail.
    QCOMPARE(received[0].status, 200);
}

// Runs the service as a separate program to cover its command line, its log output and its
// stopping. It is skipped when the environment does not name an executable.
void TestDemoService::executableAnswersAndStops() {
    if (DemoServiceProcess::executable().isEmpty()) {
        QSKIP("ORVALIS_DEMO_SERVICE is not set");
    }
    // On the command line a fault is written as kind=key, with the same op: prefix as in the
    // options.
    DemoServiceProcess process({QStringLiteral("--stations"), QStringLiteral("50"), QStringLiteral("--fault"),
                                QStringLiteral("404=op:Entidade")});
    QVERIFY(process.start());
    QVERIFY(process.port() > 0);
    const auto states = fetch(m_network, process.baseUrl() + kBase + QStringLiteral("Estado?"));
    QVERIFY(states);
    QCOMPARE(readDocument(states->body, QStringLiteral("Estado")).rows.size(), 27);
    QCOMPARE(fetch(m_network, process.baseUrl() + kBase + QStringLiteral("Entidade"))->status, 404);
    // The log line comes through the other process's output and may arrive after the HTTP answer,
    // so it is polled for rather than read once.
    QTRY_VERIFY(process.output().contains("GET /nereoservices/vez.asmx/Entidade 404"));
    QVERIFY(process.stop());
}

// Provides an application object without a GUI, which is enough for the event loop that the
// network classes need. The moc include below is required because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_GUILESS_MAIN(TestDemoService)
#include "tst_demoservice.moc"
