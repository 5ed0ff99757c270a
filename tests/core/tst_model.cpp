// The model without a service: date series and months, the lists' descriptions and groups, and the
// requests each set's lists and series output build.
#include "model/DateSeries.h"
#include "model/WebServiceInfo.h"
#include "model/WebServiceListInputGroup.h"
#include "model/YearMonth.h"
#include "net/WebServiceRequester.h"
#include "services/ServiceAddress.h"
#include "services/VezFilterLists.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"

#include <QtTest>

#include <memory>

namespace {

// A filter list with chosen parameters and fields, for the group's rules.
class TestList : public WebServiceListInputInfo {
public:
    // Accepted parameters and required fields are what a group looks at when it is asked for a
    // link, so each test list chooses them. The overrides below return short fixed texts that the
    // group's rules do not depend on.
    TestList(int32_t id, std::set<std::string> parameters, std::set<std::string> fields)
        : WebServiceListInputInfo(id) {
        m_requestParameters = std::move(parameters);
        m_requiredFields = std::move(fields);
        m_defaultParameters = {{"Codigo", "0"}};
    }
    std::string host() const override { return "http://h"; }
    std::string pathTemplate() const override { return "/p"; }
    std::string nameKey() const override { return "K"; }
    RequestKind requestKind() const override { return RequestKind::HttpGet; }
    std::string formNameKey() const override { return "F"; }
    std::string displayTemplate() const override { return "<Nome>"; }
    std::string allEntryKey() const override { return "A"; }
};

// Builds the address as text and cuts off the host, so that expected values do not depend on the
// base address. The host goes through the expansion as well, and cutting by its length works
// because it has no placeholder. `parameters` may be null, in which case placeholders stay as they
// are; a failed expansion gives "<not built>", which cannot be mistaken for a path.
std::string requestUrl(WebServiceInfo* info, const ParameterMap* parameters) {
    std::string url;
    if (!expandUrlTemplate(info->host() + info->pathTemplate(), parameters, url))
        return "<not built>";
    return url.substr(info->host().size());
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void dateSeries();
    void dateSeriesOrderAndReplacement();
    void dateTreeNodes();
    void monthText_data();
    void monthText();
    void monthCounting_data();
    void monthCounting();

    void descriptionBasics();
    void dropIncompleteRecords_data();
    void dropIncompleteRecords();

    void groupLinks();

    void filterGroups();
    void requestPaths_data();
    void requestPaths();
    void expandUrlTemplateEncodesValues_data();
    void expandUrlTemplateEncodesValues();

    void serviceAddress_data();
    void serviceAddress();
};

void TestModel::initTestCase() {
    // A loopback address, so a request sent by mistake would stay on this machine. flowSetDiffers
    // expects this very text from host().
    QVERIFY(setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9")));
}

// A date series keeps one value a day, the later one of a day twice; its resolution only gets finer.
void TestModel::dateSeries() {
    DateSeries series(Day);
    QVERIFY(series.isEmpty());
    QVERIFY(series.values().empty());
    QCOMPARE(series.levels(), 3);

    series.addValue(QDate(2012, 3, 1), 3.5);
    // The first date makes a year, a month and a day node; the root is not counted. The next day
    // shares year and month and adds one node, and a repeated date replaces the value without
    // adding any.
    QCOMPARE(series.nodeCount(), 3);
    QVERIFY(!series.isEmpty());
    series.addValue(QDate(2012, 3, 2), 0.0);
    QCOMPARE(series.nodeCount(), 4);
    series.addValue(QDate(2012, 3, 2), 7.0);
    QCOMPARE(series.nodeCount(), 4);
    QCOMPARE(series.values(), (std::map<QDate, double>{{QDate(2012, 3, 1), 3.5}, {QDate(2012, 3, 2), 7.0}}));

    // Coarser resolutions keep two levels; the resolution only ever gets finer.
    DateSeries monthly(Month);
    DateSeries yearly(Year);
    QCOMPARE(monthly.levels(), 2);
    QCOMPARE(yearly.levels(), 2);
    // From months to years is refused and leaves the series as it was; from months to days is
    // accepted and adds the third level.
    QVERIFY(!monthly.setResolution(Year));
    QVERIFY(monthly.setResolution(Day));
    QCOMPARE(monthly.levels(), 3);
}

// Values come out in date order whatever order they went in, and years of days are freed once.
void TestModel::dateSeriesOrderAndReplacement() {
    auto series = std::make_unique<DateSeries>(Day);
    // The dates are out of order and cross a year's end and a leap day. Each value is its date's
    // place in this list, so the loop below can tell whether values stayed with their dates.
    const QList<QDate> dates{QDate(2001, 1, 1), QDate(2000, 12, 31), QDate(2000, 2, 29), QDate(1999, 7, 4),
                             QDate(2000, 3, 1)};
    for (int i = 0; i < dates.size(); ++i)
        series->addValue(dates[i], i);
    const auto values = series->values();
    QCOMPARE(values.size(), std::size_t(5));
    QDate previous;
    for (const auto& [date, value] : values) {
        // The first turn has no earlier date, so an invalid `previous` passes. After that the
        // dates must rise strictly, which rules out duplicates too.
        QVERIFY(!previous.isValid() || previous < date);
        QCOMPARE(value, double(dates.indexOf(date)));
        previous = date;
    }
    // Several years of days: destruction walks every node once; scripts/test --sanitize finds a node
    // freed twice or never.
    for (QDate d(1990, 1, 1); d < QDate(1995, 1, 1); d = d.addDays(1))
        series->addValue(d, 1.0);
    // 1990 to 1994 are five years with one leap day, 1826 dates. None of them is among the five
    // added first, so the total is 1831.
    QCOMPARE(series->values().size(), std::size_t(5 * 365 + 1 + 5));
    // Destroys the tree inside the test, so that a fault in the destructor shows up here.
    series.reset();
}

// A node takes a child of a key once and lets go of it when the child is deleted.
void TestModel::dateTreeNodes() {
    DateTreeNode root(0, 0);
    // Allocated on the heap because a node frees the children it still holds.
    auto* child = new DateTreeNode(5, 1.5);
    QVERIFY(root.addChild(child));
    QVERIFY(!root.addChild(child));
    // Another node with a key already taken is refused and stays with the caller. It has to be, as
    // this one lives on the stack and must not be freed by the root.
    DateTreeNode twin(5, 0);
    QVERIFY(!root.addChild(&twin));
    QCOMPARE(root.find(5), child);
    QVERIFY(!root.isLeaf());
    // Deleting the child takes it out of the root's children; otherwise the root would free it
    // again at the end of the test.
    delete child; // leaves its parent on the way out
    QVERIFY(root.isLeaf());
    QCOMPARE(root.find(5), nullptr);
    // Removing a key that is not there gives null and is no error.
    QCOMPARE(root.removeChild(5), nullptr);
}

void TestModel::monthText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("first"); // invalid: not a month
    QTest::newRow("January") << QStringLiteral("01/2019") << QDate(2019, 1, 1);
    // The year is padded to four digits, so year 999 reads and writes as 0999.
    QTest::newRow("December") << QStringLiteral("12/0999") << QDate(999, 12, 1);
    QTest::newRow("month 0") << QStringLiteral("00/2019") << QDate();
    QTest::newRow("month 13") << QStringLiteral("13/2019") << QDate();
    QTest::newRow("one-digit month") << QStringLiteral("1/2019") << QDate();
    QTest::newRow("two-digit year") << QStringLiteral("01/19") << QDate();
    QTest::newRow("ISO") << QStringLiteral("2019-01") << QDate();
    // A pattern ending in $ would let this final newline through, so it is tested on its own.
    QTest::newRow("line end") << QStringLiteral("01/2019\n") << QDate();
    // Four characters long and readable as a number by toInt, so checking length and conversion
    // would not be enough to refuse it.
    QTest::newRow("sign") << QStringLiteral("01/+019") << QDate();
    QTest::newRow("empty") << QString() << QDate();
}

// The one reading of "MM/yyyy": strict, and written back as it was read.
void TestModel::monthText() {
    QFETCH(QString, text);
    QFETCH(QDate, first);
    const YearMonth month = YearMonth::fromText(text);
    QCOMPARE(month.isValid(), first.isValid());
    QCOMPARE(month.firstDay(), first);
    // An invalid month has no text or last day to compare, so its rows end here.
    if (!first.isValid())
        return;
    QCOMPARE(month.text(), text);
    // Worked out apart from the class, as the day before the next month's first: 1 January gives
    // 31 January.
    QCOMPARE(month.lastDay(), first.addMonths(1).addDays(-1));
    QCOMPARE(YearMonth::of(month.lastDay()), month);
}

void TestModel::monthCounting_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("to"); // empty: no month
    QTest::newRow("over a year's end") << QStringLiteral("11/2019") << 3 << QStringLiteral("02/2020");
    QTest::newRow("back over a year's end") << QStringLiteral("01/2020") << -1 << QStringLiteral("12/2019");
    QTest::newRow("a year back") << QStringLiteral("03/2020") << -12 << QStringLiteral("03/2019");
    QTest::newRow("none") << QStringLiteral("03/2020") << 0 << QStringLiteral("03/2020");
    QTest::newRow("before year 1") << QStringLiteral("06/0001") << -6 << QString();
    QTest::newRow("after 9999") << QStringLiteral("12/9999") << 1 << QString();
    QTest::newRow("from no month") << QString() << 1 << QString();
}

// Months counted by their index: consecutive months one apart, the years 1 to 9999 and no others.
void TestModel::monthCounting() {
    QFETCH(QString, from);
    QFETCH(int, months);
    QFETCH(QString, to);
    const YearMonth start = YearMonth::fromText(from);
    const YearMonth end = start.addMonths(months);
    QCOMPARE(end.text(), to);
    QCOMPARE(YearMonth::fromIndex(end.index()), end);
    if (end.isValid())
        QCOMPARE(end.index() - start.index(), months);
}

// A list's description: its default parameters, the parameters and fields it takes, exactly by name.
void TestModel::descriptionBasics() {
    const wsListInputInfoVEZRiver river(3);
    std::string value = "kept";
    // The river list accepts iSubBacia but has no default for it. The call then returns false and
    // leaves the output text alone, which the next line checks.
    QVERIFY(!river.defaultParameter("iSubBacia", value));
    QCOMPARE(value, std::string("kept"));
    QVERIFY(river.defaultParameter("Codigo", value));
    QCOMPARE(value, std::string("0"));
    QVERIFY(river.acceptsParameter("iSubBacia"));
    // Parameter and field names are matched with regard to case.
    QVERIFY(!river.acceptsParameter("isubbacia"));
    QVERIFY(river.requiresField("Jurisdicao"));
    QVERIFY(!river.requiresField("jurisdicao"));
    QCOMPARE(river.displayTemplate(), std::string("<Nome> [<Jurisdicao>]"));
    QVERIFY(river.parser());
}

// Records without a field the list needs are left out, the others kept in their order.
void TestModel::dropIncompleteRecords_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("kept");
    // Records 0..5: 1, 2 and 4 lack "Jurisdicao"; the river list needs Codigo, Jurisdicao, Nome.
    QTest::newRow("mixed, two incomplete in a row") << 0 << 6 << QList<int>{0, 3, 5};
    // Takes records 1 and 2, both incomplete, so the list ends up empty.
    QTest::newRow("all incomplete") << 1 << 2 << QList<int>{};
    QTest::newRow("none incomplete") << 5 << 1 << QList<int>{5};
}

void TestModel::dropIncompleteRecords() {
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QList<int>, kept);
    RecordList all;
    for (int i = 0; i < 6; ++i) {
        // "Extra" is required by nobody. It must survive, because whole records are compared at
        // the end and not just the fields the list needs.
        Record record{{"Codigo", std::to_string(i)}, {"Nome", "N"}, {"Extra", "x"}};
        if (i != 1 && i != 2 && i != 4)
            record["Jurisdicao"] = "J";
        all.push_back(record);
    }
    // Copies the slice from `first` up to but not including `first + count`; `all` stays whole as
    // the reference that `kept` indexes.
    RecordList records(all.begin() + first, all.begin() + first + count);
    // The call below needs its :: because the bare name would find this slot and not the free
    // function.
    const wsListInputInfoVEZRiver river(3);
    ::dropIncompleteRecords(&river, records);
    // Comparing the sizes first ends the test on a mismatch, so the loop cannot index past the end
    // of `records`.
    QCOMPARE(int(records.size()), kept.size());
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(records[std::size_t(i)], all[std::size_t(kept[i])]);

    // Nothing required: nothing removed.
    const TestList open(1, {}, {});
    RecordList untouched(all.begin(), all.end());
    ::dropIncompleteRecords(&open, untouched);
    QCOMPARE(untouched.size(), all.size());
}

// A group links its lists only where one side knows the field and parameter, never in a cycle.
void TestModel::groupLinks() {
    // Each list accepts one parameter of its own, and the third requires no field. That lets the
    // links below be refused or allowed for one reason at a time.
    TestList a(1, {"pA"}, {"Codigo"});
    TestList b(2, {"pB"}, {"Codigo"});
    TestList c(3, {"pC"}, {});
    // The group works with pointers to these lists. They are declared before it and so are
    // destroyed after it.
    WebServiceListInputGroup group("T", {&a, &b, &c}, true);
    QCOMPARE(group.members().size(), std::size_t(3));

    QVERIFY(!group.link(1, "Codigo", 9, "pB")); // not a member
    QVERIFY(!group.link(3, "Nome", 1, "none")); // neither side knows the names
    // The first link to hold. With the two from list 2 to list 3 it forms the chain 1, 2, 3 that
    // the later refusals rely on.
    QVERIFY(group.link(1, "Codigo", 2, "pB"));
    QVERIFY(!group.link(2, "Codigo", 1, "pA"));   // two-list cycle
    QVERIFY(group.link(2, "Other", 3, "pC"));     // only the target accepts the parameter
    QVERIFY(group.link(2, "Codigo", 3, "other")); // only the source requires the field
    QVERIFY(!group.link(3, "x", 1, "y"));
    // List 1 accepts pA, so the names alone would allow this link. It is refused because it would
    // close the chain from 1 through 2 to 3.
    QVERIFY(!group.link(3, "x", 1, "pA")); // three-list cycle
    // Still empty after three refused links to list 1, so a refusal leaves nothing behind.
    QVERIFY(group.predecessors(1).empty());

    // Two links may join the same pair of lists and are kept in the order they were added, while
    // successors and predecessors name the other list once.
    QCOMPARE(group.linksBetween(2, 3).size(), std::size_t(2));
    QCOMPARE(group.linksBetween(2, 3)[1]->toParameter, std::string("other"));
    QVERIFY(group.linksBetween(3, 2).empty());
    QCOMPARE(group.successors(2), std::set<int32_t>{3});
    QCOMPARE(group.predecessors(3), std::set<int32_t>{2});
    QVERIFY(group.successors(3).empty());
    // An id that is not in the group gives an empty set and no error.
    QVERIFY(group.successors(42).empty());

    // Exports are not checked against the members: 7 is none of the lists here. Several may share
    // an id, and they keep their order.
    QVERIFY(group.exportParameter(7, "p", "f"));
    QVERIFY(group.exportParameter(7, "q", "g"));
    QCOMPARE(group.exports().at(7).size(), std::size_t(2));
    QCOMPARE(group.exports().at(7)[1].parameter, std::string("q"));
}

// How the rainfall set's filter lists hand their choices on: which list narrows which, by which
// field and parameter, and which fields a station and a series row must have.
void TestModel::filterGroups() {
    const WebServiceSetVEZ set(0);
    const auto groups = set.groups();
    QCOMPARE(groups.size(), std::size_t(3));
    QCOMPARE(groups[0]->members().size(), std::size_t(3));
    QCOMPARE(groups[1]->members().size(), std::size_t(2));
    QCOMPARE(groups[2]->members().size(), std::size_t(1));
    for (auto* group : groups)
        QVERIFY(group->isCheckable());
    QCOMPARE(groups[0]->successors(1), std::set<int32_t>{2});
    QCOMPARE(groups[0]->successors(2), std::set<int32_t>{3});
    QCOMPARE(groups[1]->successors(4), std::set<int32_t>{5});
    QCOMPARE(groups[1]->linksBetween(4, 5)[0]->fromField, std::string("CodigoIBGE"));
    QVERIFY(groups[2]->successors(6).empty());
    // Groups point at the set's own lists.
    QCOMPARE(groups[1]->members().at(5), set.listInputs().at(5));

    const auto exports = groups[1]->exports();
    QCOMPARE(exports.at(4)[0].parameter, std::string("iEstado"));
    QCOMPARE(exports.at(4)[0].field, std::string("CodigoIBGE"));
    QCOMPARE(exports.at(5)[0].parameter, std::string("iMunicipio"));
    QCOMPARE(groups[0]->exports().at(3)[0].parameter, std::string("iRio"));
    QCOMPARE(groups[2]->exports().at(6)[0].parameter, std::string("iEntidade"));

    QCOMPARE(set.listInfo()->requiredFieldNames(), (std::set<std::string>{"Codigo", "Nome"}));
    QCOMPARE(set.outputs().begin()->second->requiredFieldNames(),
             (std::set<std::string>{"Data", "NivelConsistencia"}));
    const WebServiceSetVEZFlow flow(1);
    QCOMPARE(flow.outputs().begin()->second->requiredFieldNames(), std::set<std::string>{"Data"});
}

void TestModel::requestPaths_data() {
    QTest::addColumn<bool>("flow");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("withMap");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray path("/nereoservices/vez.asmx/");
    for (const bool flow : {false, true}) {
        const QByteArray set = flow ? "flow: " : "rainfall: ";
        const auto row = [&](const char* list, bool withMap, const QByteArray& expected) {
            QTest::newRow(QByteArray(set + list + (withMap ? "" : ", no map")).constData())
                << flow << QByteArray(list) << withMap << path + expected;
        };
        row("basins", false, "Bacia?");
        row("sub-basins", true, "SubBacia?iBacia=12");
        row("sub-basins", false, "SubBacia?iBacia=<iBacia>");
        row("rivers", true, "Rio?iSubBacia=34");
        row("states", false, "Estado?");
        row("cities", true, "Municipio?iEstado=35");
        row("entities", false, "Entidade");
        // The station type is the one thing the sets' station lists ask differently.
        row("stations", true,
            QByteArray("EstacaoLista?iBacia=12&iSubBacia=34&iEntidade=0&iRio=0&iEstado=35&iMunicipio=3550308"
                       "&iTipo=") +
                (flow ? "1" : "2"));
        row("series", true,
            (flow ? "Vazoes" : "Chuvas") +
                QByteArray("?iEstacao=123&strDataInicial=01/2012&strDataFinal=03/2012"));
    }
    QTest::newRow("rainfall: rivers, a parameter missing")
        << false << QByteArray("rivers") << true << QByteArray("<not built>");
}

// The request each list and the series output of each set sends, from the filters chosen (and the
// list's own defaults) at the service's address.
void TestModel::requestPaths() {
    QFETCH(bool, flow);
    QFETCH(QByteArray, list);
    QFETCH(bool, withMap);
    QFETCH(QByteArray, expected);
    const WebServiceSetVEZ rainfallSet(0);
    const WebServiceSetVEZFlow flowSet(1);
    const WebServiceSet& set = flow ? static_cast<const WebServiceSet&>(flowSet) : rainfallSet;
    static const char* const filterLists[] = {"basins", "sub-basins", "rivers",
                                              "states", "cities",     "entities"};
    WebServiceInfo* info = list == "stations" ? static_cast<WebServiceInfo*>(set.listInfo())
                           : list == "series" ? set.outputs().begin()->second
                                              : nullptr;
    for (int id = 1; id <= 6; ++id) {
        if (list == filterLists[id - 1])
            info = set.listInputs().at(id);
    }
    QVERIFY(info);
    QCOMPARE(info->host(), std::string("http://127.0.0.1:9"));
    ParameterMap parameters = info->defaultParameters();
    for (const auto& [name, value] : ParameterMap{{"iBacia", "12"},
                                                  {"iSubBacia", "34"},
                                                  {"iEstado", "35"},
                                                  {"iMunicipio", "3550308"},
                                                  {"iEstacao", "123"},
                                                  {"strDataInicial", "01/2012"},
                                                  {"strDataFinal", "03/2012"}})
        parameters[name] = value;
    if (expected == "<not built>")
        parameters.erase("iSubBacia");
    QCOMPARE(QByteArray::fromStdString(requestUrl(info, withMap ? &parameters : nullptr)), expected);
}

// A value goes into a request percent-encoded, so that it cannot add parameters of its own.
void TestModel::expandUrlTemplateEncodesValues_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("plain") << QByteArray("12") << QByteArray("12");
    // The slash stays as it is, because months are sent as MM/yyyy.
    QTest::newRow("month") << QByteArray("01/2012") << QByteArray("01/2012");
    QTest::newRow("unreserved") << QByteArray("a-b.c_d~e") << QByteArray("a-b.c_d~e");
    // Unencoded, this value would end its own parameter and add an iTipo to the request.
    QTest::newRow("ampersand and equals") << QByteArray("1&iTipo=9") << QByteArray("1%26iTipo%3D9");
    QTest::newRow("hash and question mark") << QByteArray("1#x?y") << QByteArray("1%23x%3Fy");
    QTest::newRow("percent and space") << QByteArray("50% a") << QByteArray("50%25%20a");
    // Encoding goes byte by byte over the UTF-8 text, so one accented letter becomes two escapes.
    QTest::newRow("non-ASCII") << QByteArray("S\xc3\xa3o") << QByteArray("S%C3%A3o");
    // A value that looks like a placeholder is encoded and not expanded a second time.
    QTest::newRow("angle brackets") << QByteArray("<iTipo>") << QByteArray("%3CiTipo%3E");
}

void TestModel::expandUrlTemplateEncodesValues() {
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, sent);
    const ParameterMap parameters{{"v", value.toStdString()}};
    // Text already in the output is replaced, not added to, when the expansion succeeds.
    std::string output = "unchanged";
    QVERIFY(expandUrlTemplate("/x?a=<v>&b=1", &parameters, output));
    QCOMPARE(QByteArray::fromStdString(output), "/x?a=" + sent + "&b=1");
    // An unclosed placeholder and a name missing from the map both fail. The last comparison shows
    // that neither touched the output, so a caller never sees half an address.
    QVERIFY(!expandUrlTemplate("/x?a=<v", &parameters, output));
    QVERIFY(!expandUrlTemplate("/x?a=<w>", &parameters, output));
    QCOMPARE(QByteArray::fromStdString(output), "/x?a=" + sent + "&b=1");
}

// The service's address: http or https with a host, no query; a trailing slash is dropped.
void TestModel::serviceAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1:8089")
                          << QStringLiteral("http://127.0.0.1:8089");
    // Path templates begin with a slash, so one left at the end of the base address would be
    // doubled. A path in front of it is kept, as in the next row.
    QTest::newRow("trailing slash") << QStringLiteral("https://example.invalid/")
                                    << QStringLiteral("https://example.invalid");
    QTest::newRow("with a path") << QStringLiteral("http://h:1/prefix/")
                                 << QStringLiteral("http://h:1/prefix");
    QTest::newRow("ftp") << QStringLiteral("ftp://h") << QString();
    QTest::newRow("file") << QStringLiteral("file:///etc") << QString();
    QTest::newRow("no host") << QStringLiteral("http://") << QString();
    // The request path is appended to the base address, so after a query it would become part of
    // that query.
    QTest::newRow("query") << QStringLiteral("http://h/?a=1") << QString();
    QTest::newRow("not a URL") << QStringLiteral("hello") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestModel::serviceAddress() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(normalizedServiceAddress(text), expected);
    // Remembered because a refused address must leave the one in use unchanged.
    const std::string before = serviceBaseAddress();
    QCOMPARE(setServiceBaseAddress(text), !expected.isEmpty());
    QCOMPARE(serviceBaseAddress(), expected.isEmpty() ? before : expected.toStdString());
    // Puts back the address from initTestCase, so that the next row and any test added later start
    // from the same one.
    setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
