// The XML answers read into records, from small documents and from one shaped as the service's,
// and the display templates filled from a record.
#include "AnswerFixtures.h"

#include "model/Record.h"
#include "net/XmlParser.h"

#include <QtTest>

// Checks how XmlParser turns XML bodies into records and how expandRecordTemplate fills a text
// from one record. Rows in the _data functions carry the input and the expected result, and the
// function of the same name without _data runs once per row. Each body goes through both parse and
// parseWithStreamReader, which must agree on the records and on whether the body was read to its
// end. The two declarations let QVariant hold these types, which the RecordList column of the
// parse table depends on.
Q_DECLARE_METATYPE(RecordList)
Q_DECLARE_METATYPE(Record)

class TestXmlParser : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void serviceShapedAnswer();
    void expandRecordTemplate_data();
    void expandRecordTemplate();
};

// The last column is false whenever reading stops early, but that does not always mean no records.
// After a truncation or a mismatched tag, the rows completed before it are kept. Declared
// entities, bytes that are not UTF-8 and the record memory limit give an empty list, even when a
// full row came first.
void TestXmlParser::parse_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<RecordList>("expected");
    QTest::addColumn<bool>("wellFormed");

    const Record a{{"Codigo", "1"}, {"Nome", "A"}};
    QTest::newRow("two rows in a wrapper")
        << QByteArray(
               "<r><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia><Bacia><Codigo>2</Codigo></Bacia></r>")
        << RecordList{a, {{"Codigo", "2"}}} << true;
    // The Codigo holding 9 lies outside a Bacia element, so it must not reach any record.
    QTest::newRow("rows deep, other elements first")
        << QByteArray("<a><x><Codigo>9</Codigo></x><b><c><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia></"
                      "c></b></a>")
        << RecordList{a} << true;
    QTest::newRow("prefixed names use the local name")
        << QByteArray("<a xmlns:p='urn:p'><p:Bacia><p:Codigo>1</p:Codigo><Nome>A</Nome></p:Bacia></a>")
        << RecordList{a} << true;
    QTest::newRow("default namespace")
        << QByteArray("<a xmlns='urn:x'><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia></a>") << RecordList{a}
        << true;
    // Both spellings of an empty element count as a row, so the result is two empty records rather
    // than none.
    QTest::newRow("row without fields")
        << QByteArray("<a><Bacia/><Bacia></Bacia></a>") << RecordList{{}, {}} << true;
    QTest::newRow("same field twice, later wins")
        << QByteArray("<a><Bacia><Codigo>0</Codigo><Codigo>1</Codigo><Nome>A</Nome></Bacia></a>")
        << RecordList{a} << true;
    // Text is not trimmed, and an empty field is present with an empty value, which differs from a
    // field that is missing.
    QTest::newRow("spaces kept, empty fields")
        << QByteArray("<a><Bacia><Nome>  A b </Nome><Codigo/><Sigla></Sigla></Bacia></a>")
        << RecordList{{{"Nome", "  A b "}, {"Codigo", ""}, {"Sigla", ""}}} << true;
    // The field's text is joined from pieces on either side of comments and CDATA. Attributes are
    // ignored, and &#233; becomes the two UTF-8 bytes c3 a9.
    QTest::newRow("comments, CDATA, entities, attributes")
        << QByteArray("<a><Bacia id='1'><!-- c --><Codigo>1</Codigo><Nome a='b'>S&amp;o "
                      "<![CDATA[<x>]]>&#233;"
                      "<!-- c --></Nome></Bacia></a>")
        << RecordList{{{"Codigo", "1"}, {"Nome", "S&o <x>\xc3\xa9"}}} << true;
    QTest::newRow("declaration, references and comments in a field")
        << QByteArray(
               "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\r\n<!-- c -->"
               "<a x=\"&lt;&#65;\"><Bacia><Codigo>&#x31;</Codigo><Nome>&quot;A<!-- b -->&apos;&gt;</Nome>"
               "</Bacia></a >\n<!-- end -->")
        << RecordList{{{"Codigo", "1"}, {"Nome", "\"A'>"}}} << true;
    // XML turns a literal CR LF or a lone CR into LF, but a CR written as &#13; stays. Hence two
    // LFs and one final CR.
    QTest::newRow("line ends in a field") << QByteArray("<a><Bacia><Nome>A\r\nB\rC&#13;</Nome></Bacia></a>")
                                          << RecordList{{{"Nome", "A\nB\nC\r"}}} << true;
    // XML allows one document element. The row before the second one is kept, but the body is
    // reported as not well formed.
    QTest::newRow("a second document element")
        << QByteArray("<a><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia></a><a/>") << RecordList{a} << false;
    // The error is in the row's own start tag, so the row never begins and there is no record.
    QTest::newRow("an attribute twice")
        << QByteArray("<a><Bacia x='1' x='2'><Codigo>1</Codigo></Bacia></a>") << RecordList{} << false;
    // Builds 5000 distinct names, x0 to x4999. A repeated name would make the body malformed, so
    // the number in each name matters.
    QByteArray attributes;
    for (int i = 0; i < 5000; ++i)
        attributes += " x" + QByteArray::number(i) + "='1'";
    QTest::newRow("thousands of attributes") << "<a><Bacia" + attributes + "><Codigo>1</Codigo></Bacia></a>"
                                             << RecordList{{{"Codigo", "1"}}} << true;
    // XML predefines only amp, lt, gt, quot and apos; nbsp comes from HTML and needs a
    // declaration.
    QTest::newRow("an undeclared entity")
        << QByteArray("<a><Bacia><Nome>&nbsp;</Nome></Bacia></a>") << RecordList{} << false;
    QTest::newRow("UTF-8 text") << QByteArray("<a><Bacia><Nome>Paran\xc3\xa1</Nome></Bacia></a>")
                                << RecordList{{{"Nome", "Paran\xc3\xa1"}}} << true;
    // A body without the wanted element is still read to its end, so an empty list comes with true
    // here, unlike the empty body below.
    QTest::newRow("no record tag") << QByteArray("<a><Rio><Codigo>1</Codigo></Rio></a>") << RecordList{}
                                   << true;
    QTest::newRow("empty body") << QByteArray() << RecordList{} << false;
    QTest::newRow("not XML") << QByteArray("Internal Server Error") << RecordList{} << false;
    // The second row has a complete Codigo but no end tag, so the whole row is dropped rather than
    // returned half filled.
    QTest::newRow("truncated inside the second row")
        << QByteArray("<a><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia><Bacia><Codigo>2</Codigo><No")
        << RecordList{a} << false;
    QTest::newRow("truncated inside a field")
        << QByteArray("<a><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia><Bacia><Codigo>2</Codigo><Nome>B")
        << RecordList{a} << false;
    // The end tag Nome does not match Codigo. Reading stops there, so the sound third row is not
    // returned either.
    QTest::newRow("malformed after the first row")
        << QByteArray("<a><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia><Bacia><Codigo>2</Nome></Bacia>"
                      "<Bacia><Codigo>3</Codigo></Bacia></a>")
        << RecordList{a} << false;
    // This body is well-formed XML, yet the flag is false: a field may hold only text, and an
    // element inside one ends the reading.
    QTest::newRow("nested element in a field stops reading")
        << QByteArray("<a><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia><Bacia><Nome><b>B</b></Nome></Bacia>"
                      "<Bacia><Codigo>3</Codigo></Bacia></a>")
        << RecordList{a} << false;
    // MaxDepth - 1 wrappers plus the row element make exactly MaxDepth levels. The fields one
    // level further down must still be read.
    const QByteArray row("<Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia>");
    QTest::newRow("nesting at the limit") << QByteArray("<a>").repeated(XmlParser::MaxDepth - 1) + row +
                                                 QByteArray("</a>").repeated(XmlParser::MaxDepth - 1)
                                          << RecordList{a} << true;
    QTest::newRow("nesting past the limit stops reading")
        << row + QByteArray("<a>").repeated(XmlParser::MaxDepth) + row +
               QByteArray("</a>").repeated(XmlParser::MaxDepth)
        << RecordList{a} << false;
    // None of the elements is closed, so the body is incomplete. A reader that called itself for
    // each level would need a million nested calls here.
    QTest::newRow("a million open elements") << QByteArray("<a>").repeated(1000000) << RecordList{} << false;
    // Empty rows cost memory without bytes: a body of them stops at the records' limit, and gives nothing.
    QTest::newRow("millions of empty rows")
        << "<a>" + row + QByteArray("<Bacia/>").repeated(int(XmlParser::MaxRecordBytes / 80)) + "</a>"
        << RecordList{} << false;
    // Each entity repeats the one before ten times: l is 10 characters, l2 100, l3 1000, l4 10000
    // and l5 100000. Nothing is returned, not even the complete first row.
    QTest::newRow("billion laughs")
        << QByteArray(
               "<!DOCTYPE a [<!ENTITY l \"llllllllll\"><!ENTITY l2 \"&l;&l;&l;&l;&l;&l;&l;&l;&l;&l;\">"
               "<!ENTITY l3 \"&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;\">"
               "<!ENTITY l4 \"&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;\">"
               "<!ENTITY l5 \"&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;\">]>"
               "<a><Bacia><Codigo>1</Codigo><Nome>A</Nome></Bacia><Bacia><Nome>&l5;</Nome></Bacia></a>")
        << RecordList{} << false;
    // The entity names a local file. The expected empty list means that no content of that file
    // can appear in a record.
    QTest::newRow("external entity") << QByteArray("<!DOCTYPE a [<!ENTITY f SYSTEM \"file:///etc/passwd\">]>"
                                                   "<a><Bacia><Codigo>1</Codigo><Nome>&f;</Nome></Bacia></a>")
                                     << RecordList{} << false;
    // The bytes ff and fe never occur in UTF-8. The complete row in front of them is dropped as
    // well.
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("<a>") + row + "<Bacia><Nome>\xff\xfe</Nome></Bacia></a>" << RecordList{} << false;
    // QString stores 16-bit units, so its size is doubled below to get bytes. The units are in the
    // machine's own byte order, which agrees with the mark ff fe on a little-endian machine.
    const QString utf16 =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?><a><Bacia><Codigo>1</Codigo>"
                       "<Nome>A</Nome></Bacia></a>");
    QTest::newRow("UTF-16 with a byte order mark")
        << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2)
        << RecordList{a} << true;
}

void TestXmlParser::parse() {
    QFETCH(QByteArray, body);
    QFETCH(RecordList, expected);
    QFETCH(bool, wellFormed);
    // The name given here is the element that counts as a row; the bodies in the table are written
    // for it.
    const XmlParser parser("Bacia");
    const RecordList records = parser.parse(body.toStdString());
    QCOMPARE(records, expected);
    // Starts as the opposite of the expected value, so a call that left the flag untouched would
    // fail the next comparison.
    bool complete = !wellFormed;
    QCOMPARE(parser.parse(body.toStdString(), &complete), expected);
    QCOMPARE(complete, wellFormed);
    // Whichever reader took the body, QXmlStreamReader alone reads it the same.
    complete = !wellFormed;
    QCOMPARE(parser.parseWithStreamReader(body.toStdString(), &complete), expected);
    QCOMPARE(complete, wellFormed);
    // The parser keeps no state between calls.
    QCOMPARE(parser.parse(body.toStdString()), expected);
}

void TestXmlParser::serviceShapedAnswer() {
    const std::string body =
        dataSetAnswer("Rio", {{{"Codigo", "10"}, {"Nome", "Rio Doce"}, {"Jurisdicao", "Federal"}},
                              {{"Codigo", "11"}, {"Nome", "Rio <Pardo> & Cia"}, {"Jurisdicao", ""}}});
    const RecordList records = XmlParser("Rio").parse(body);
    // Must come before the indexed reads: on a wrong size QCOMPARE returns, so records[0] and
    // records[1] are not reached.
    QCOMPARE(records.size(), std::size_t(2));
    QCOMPARE(records[0], (Record{{"Codigo", "10"}, {"Nome", "Rio Doce"}, {"Jurisdicao", "Federal"}}));
    // The angle brackets and the ampersand in the value must come back as plain characters, not as
    // markup or entities.
    QCOMPARE(records[1].at("Nome"), std::string("Rio <Pardo> & Cia"));
    // at() throws for a missing key, so this also shows that the empty field is present in the
    // record.
    QCOMPARE(records[1].at("Jurisdicao"), std::string());

    const RecordList rainfall = XmlParser("Chuvas").parse(rainfallAnswer(2));
    // The argument 2 gives 48 rows, so 24 for each unit, and the first row is checked to hold 73
    // fields.
    QCOMPARE(rainfall.size(), std::size_t(48));
    QCOMPARE(rainfall.front().at("Data"), std::string("1990-01-01 00:00:00"));
    QCOMPARE(rainfall.front().size(), std::size_t(73));
}

// A placeholder is a field name between < and >. Where ok is false, the expected text is the one
// the output held before the call.
void TestXmlParser::expandRecordTemplate_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("two fields") << QByteArray("<Nome> (<Codigo>)") << true << QByteArray("A (1)");
    QTest::newRow("brackets around") << QByteArray("<Nome> [<Jurisdicao>]") << true
                                     << QByteArray("A [Federal]");
    QTest::newRow("no placeholder") << QByteArray("plain") << true << QByteArray("plain");
    QTest::newRow("empty template") << QByteArray() << true << QByteArray();
    // The record holds an empty value for y. That counts as found and adds nothing, so the result
    // is X- and the call succeeds.
    QTest::newRow("one-letter name") << QByteArray("<x>-<y>") << true << QByteArray("X-");
    // An empty name is not an error in itself: the test record has a field with an empty key,
    // whose value E is put in.
    QTest::newRow("empty name looked up as it stands") << QByteArray("<>|") << true << QByteArray("E|");
    // Nome comes first and could be filled, but the missing Sigla fails the call and no partial
    // text may reach the output.
    QTest::newRow("missing field") << QByteArray("<Nome> (<Sigla>)") << false << QByteArray("before");
    QTest::newRow("open without close") << QByteArray("<Nome> (<Codigo") << false << QByteArray("before");
    // Only < opens a placeholder; a > outside one is copied as ordinary text.
    QTest::newRow("a lone >") << QByteArray("a > b <Nome>") << true << QByteArray("a > b A");
}

void TestXmlParser::expandRecordTemplate() {
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, expected);
    const Record record{{"Codigo", "1"}, {"Nome", "A"}, {"Jurisdicao", "Federal"},
                        {"x", "X"},      {"y", ""},     {"", "E"}};
    // The starting text tests both outcomes: success must replace it, giving A (1) and not beforeA
    // (1), and failure must leave it as it is.
    std::string output = "before";
    // The leading :: is needed because the test method of the same name hides the free function
    // inside the class.
    QCOMPARE(::expandRecordTemplate(text.toStdString(), record, output), ok);
    QCOMPARE(QByteArray::fromStdString(output), expected);
}

QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xmlparser.moc"
