// The requester against the stand-in service over loopback HTTP: the paths it asks, the values that
// arrive, failures, answers in any order, cancelling, and thousands of requests queued.
#include "support/TestService.h"

#include "net/WebServiceRequester.h"
#include "services/ServiceAddress.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"

#include <QtTest>

#include <memory>

namespace {

// Keeps what a requester told it, and owns the responses it is handed, as a page's listener does.
class RecordingListener : public WebServiceRequestListener {
public:
    // The info pointer is borrowed from the set that describes the service; the response is owned,
    // so it is freed with the listener.
    struct Finished {
        WebServiceInfo* info;
        std::unique_ptr<WebServiceResponse> response;
    };

    void onRequestStarted(WebServiceInfo* info) override { started.push_back(info); }
    // Delivery is the moment ownership passes: tests that expect an answer hand request() a bare
    // new response and it is freed here. Tests that expect a refusal or a cancel keep the response
    // in a unique_ptr of their own, since this call never comes.
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override {
        finished.push_back({info, std::unique_ptr<WebServiceResponse>(response)});
    }

    std::vector<WebServiceInfo*> started;
    std::vector<Finished> finished;
};

// The full set of parameters for both the rainfall and the flow series, months written MM/YYYY. A
// fault set on the same station code then decides how the service answers.
ParameterMap seriesParameters(const std::string& code) {
    return {{"iEstacao", code}, {"strDataInicial", "01/2000"}, {"strDataFinal", "03/2000"}};
}

} // namespace

// All tests share one service, started once, and one station code with day values. Each test makes
// its own requester and listener, so pending requests and recorded calls do not carry over; faults
// and the request log live in the service and are cleared by init().
class TestRequester : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void requestPaths_data();
    void requestPaths();
    void missingParameterSendsNothing();
    void otherKindIsRefused();
    void valuesArriveExactly_data();
    void valuesArriveExactly();
    void failures_data();
    void failures();
    void answersInAnyOrder();
    void cancelBeforeAnswer();
    void connectionRefused();
    void manyRequestsQueueWithoutTimingOut();
    void cancelThousandsAtOnce();

private:
    std::unique_ptr<TestService> m_service;
    WebServiceSetVEZ m_set{0};
    WebServiceSetVEZFlow m_flowSet{1};
    std::string m_station;
};

// Starts the shared service and takes the first rainfall station that has day values, so that a
// series request without a fault has something to answer. If a check fails here, Qt Test runs none
// of the test functions.
void TestRequester::initTestCase() {
    DemoServiceOptions options;
    options.stations = 60;
    m_service = std::make_unique<TestService>(options);
    QVERIFY(m_service->start());
    for (const DemoStation& station : m_service->data().stations()) {
        if (station.type == DemoStationType::Rainfall && !station.withoutDayValues) {
            m_station = station.code;
            break;
        }
    }
    QVERIFY(!m_station.empty());
}

// Qt Test calls this before each test function and again before each data row. Without it a stall
// set for m_station would reach the next row, and the tests that expect exactly one logged request
// would count earlier ones.
void TestRequester::init() {
    m_service->service().clearFaults();
    m_service->clearRequests();
}

// The id picks the description in requestPaths(): 0 is the station list, 7 and 8 are the rainfall
// and flow outputs, and the others are keys of listInputs(). Without a map, request() is given a
// null pointer.
void TestRequester::requestPaths_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withMap");
    QTest::addColumn<QByteArray>("target");
    const QByteArray base("/nereoservices/vez.asmx/");
    QTest::newRow("basins") << 1 << false << base + "Bacia?";
    QTest::newRow("sub-basins") << 2 << true << base + "SubBacia?iBacia=12";
    QTest::newRow("rivers") << 3 << true << base + "Rio?iSubBacia=34";
    QTest::newRow("states") << 4 << false << base + "Estado?";
    QTest::newRow("cities") << 5 << true << base + "Municipio?iEstado=35";
    // This path ends without a question mark, with or without a map, while Bacia and Estado keep
    // theirs with nothing after it. The map holds many more values than this description uses, and
    // none of them may show up in the target.
    QTest::newRow("entities") << 6 << false << base + "Entidade";
    QTest::newRow("entities with a map") << 6 << true << base + "Entidade";
    QTest::newRow("stations") << 0 << true
                              << base + "EstacaoLista?iBacia=12&iSubBacia=34&iEntidade=0&iRio=0&iEstado=35"
                                        "&iMunicipio=0&iTipo=2";
    // The slash in the dates is expected as it stands, not as %2F.
    QTest::newRow("rainfall") << 7 << true
                              << base + "Chuvas?iEstacao=123&strDataInicial=01/2012&strDataFinal=03/2012";
    QTest::newRow("flow") << 8 << true
                          << base + "Vazoes?iEstacao=123&strDataInicial=01/2012&strDataFinal=03/2012";
}

void TestRequester::requestPaths() {
    QFETCH(int, id);
    QFETCH(bool, withMap);
    QFETCH(QByteArray, target);

    WebServiceInfo* info = nullptr;
    if (id == 0)
        info = m_set.listInfo();
    else if (id == 7)
        info = m_set.outputs().at(7);
    else if (id == 8)
        info = m_flowSet.outputs().at(8);
    else
        info = m_set.listInputs().at(id);
    // The defaults supply the station list's remaining parameters, such as iTipo=2 and the zeros
    // in its expected target.
    ParameterMap parameters = m_set.listInfo()->defaultParameters();
    parameters.insert({{"iBacia", "12"},
                       {"iSubBacia", "34"},
                       {"iEstado", "35"},
                       {"iEstacao", "123"},
                       {"strDataInicial", "01/2012"},
                       {"strDataFinal", "03/2012"}});
    // insert() leaves a key that is already there unchanged, so names that came with the defaults
    // would keep their default value. Assigning them replaces it.
    parameters["iBacia"] = "12";
    parameters["iSubBacia"] = "34";
    parameters["iEstado"] = "35";

    WebServiceRequester requester;
    RecordingListener listener;
    QVERIFY(requester.request(info, new WebServiceResponse, &listener, withMap ? &parameters : nullptr));
    QCOMPARE(listener.started, std::vector<WebServiceInfo*>{info}); // told before request() returned
    // The answer can only arrive while the event loop runs; QTRY_COMPARE runs it until the sizes
    // match or its time is up.
    QTRY_COMPARE(listener.finished.size(), std::size_t(1));
    QCOMPARE(listener.finished[0].info, info);
    QCOMPARE(listener.finished[0].response->statusCode, 200);
    QVERIFY(!listener.finished[0].response->body.empty());
    const auto requests = m_service->requests();
    QCOMPARE(requests.size(), std::size_t(1));
    // Compares the raw target, so order, separators and escaping all count, not just the decoded
    // values.
    QCOMPARE(QByteArray::fromStdString(requests[0].target), target);
}

// The rivers list needs iSubBacia, as its path in requestPaths_data() shows, and the map has only
// iBacia. request() must return false, and the response then stays with the caller, hence the
// unique_ptr.
void TestRequester::missingParameterSendsNothing() {
    WebServiceRequester requester;
    RecordingListener listener;
    auto response = std::make_unique<WebServiceResponse>();
    const ParameterMap parameters{{"iBacia", "12"}};
    QVERIFY(!requester.request(m_set.listInputs().at(3), response.get(), &listener, &parameters));
    // Gives a request sent by mistake time to reach the service's log; checking at once would pass
    // even then.
    QTest::qWait(100);
    QVERIFY(listener.started.empty());
    QVERIFY(listener.finished.empty());
    QCOMPARE(requester.pendingCount(), 0);
    QVERIFY(m_service->requests().empty());
}

// A description of a kind the requester cannot send: refused, not reported as sent.
class NotHttpStationList : public VezStationList {
public:
    NotHttpStationList()
        : VezStationList(0, "2") {}
    RequestKind requestKind() const override { return RequestKind(0); }
};

void TestRequester::otherKindIsRefused() {
    WebServiceRequester requester;
    RecordingListener listener;
    NotHttpStationList list;
    auto response = std::make_unique<WebServiceResponse>();
    // The parameters are complete, so the kind of the description is the only ground left for
    // refusing it.
    const ParameterMap parameters = m_set.listInfo()->defaultParameters();
    QVERIFY(!requester.request(&list, response.get(), &listener, &parameters));
    QTest::qWait(100);
    QVERIFY(listener.started.empty());
    QCOMPARE(requester.pendingCount(), 0);
    QVERIFY(m_service->requests().empty());
}

// Each value holds characters that mean something in a URL or must be escaped there. For example,
// 100%25 sent unescaped would be decoded to 100%, and 1#2 would be cut at the hash.
void TestRequester::valuesArriveExactly_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("ampersand and equals") << QByteArray("1&iTipo=9");
    QTest::newRow("hash") << QByteArray("1#2");
    QTest::newRow("question mark") << QByteArray("1?x=2");
    QTest::newRow("percent") << QByteArray("100%25");
    QTest::newRow("space and plus") << QByteArray("a b+c");
    QTest::newRow("non-ASCII") << QByteArray("S\xc3\xa3o Jo\xc3\xa3o");
    QTest::newRow("slash") << QByteArray("01/2012");
}

void TestRequester::valuesArriveExactly() {
    QFETCH(QByteArray, value);
    ParameterMap parameters = m_set.listInfo()->defaultParameters();
    parameters["iBacia"] = value.toStdString();
    WebServiceRequester requester;
    RecordingListener listener;
    QVERIFY(requester.request(m_set.listInfo(), new WebServiceResponse, &listener, &parameters));
    QTRY_COMPARE(listener.finished.size(), std::size_t(1));
    const auto requests = m_service->requests();
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(QByteArray::fromStdString(requests[0].parameter("iBacia")), value);
    // With the value 1&iTipo=9, a bare ampersand would end iBacia at 1 and add a second iTipo. The
    // single iTipo of 2 and the total of seven, the number of names in the station list's path,
    // rule that out.
    QCOMPARE(requests[0].parameters.count("iTipo"), std::size_t(1));
    QCOMPARE(requests[0].parameter("iTipo"), std::string("2"));
    QCOMPARE(requests[0].parameters.size(), std::size_t(7));
}

// The expected statusCode is 0 for 404 and 500, whose number appears only in the failure's text,
// while a redirect keeps its 302 and its body. Only the 500, network and timeout rows count as
// transient.
void TestRequester::failures_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("statusCode");
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("hasBody");
    QTest::addColumn<bool>("transient");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("404") << int(DemoFault::Http404) << 0 << int(FailureCause::HttpStatus) << false << false
                         << QByteArray("HTTP 404");
    QTest::newRow("500") << int(DemoFault::Http500) << 0 << int(FailureCause::HttpStatus) << false << true
                         << QByteArray("HTTP 500");
    QTest::newRow("redirect kept, not followed")
        << int(DemoFault::Redirect) << 302 << int(FailureCause::HttpStatus) << true << false
        << QByteArray("HTTP 302");
    QTest::newRow("connection reset") << int(DemoFault::Reset) << 0 << int(FailureCause::Network) << false
                                      << true << QByteArray("network error");
    QTest::newRow("stall ends by timeout")
        << int(DemoFault::Stall) << 0 << int(FailureCause::Timeout) << false << true << QByteArray("timeout");
    // A body that ends early is still delivered as a 200 with no failure cause, so whoever reads
    // the body has to cope with a cut one.
    QTest::newRow("truncated body is an answer")
        << int(DemoFault::Truncated) << 200 << int(FailureCause::None) << true << false << QByteArray();
    QTest::newRow("trickle is a stall") << int(DemoFault::Trickle) << 0 << int(FailureCause::Timeout) << false
                                        << true << QByteArray("timeout");
    QTest::newRow("endless chunked body") << int(DemoFault::Endless) << 0 << int(FailureCause::TooLarge)
                                          << false << false << QByteArray("answer too large");
    QTest::newRow("endless body without a length") << int(DemoFault::Huge) << 0 << int(FailureCause::TooLarge)
                                                   << false << false << QByteArray("answer too large");
    QTest::newRow("too large, announced") << int(DemoFault::HugeAnnounced) << 0 << int(FailureCause::TooLarge)
                                          << false << false << QByteArray("answer too large");
    QTest::newRow("compressed though not asked")
        << int(DemoFault::GzipBomb) << 0 << int(FailureCause::Unreadable) << false << false
        << QByteArray("unreadable answer (compressed: gzip)");
    QTest::newRow("redirect to another host")
        << int(DemoFault::RedirectAway) << 302 << int(FailureCause::HttpStatus) << true << false
        << QByteArray("HTTP 302");
}

void TestRequester::failures() {
    QFETCH(int, fault);
    QFETCH(int, statusCode);
    QFETCH(int, cause);
    QFETCH(bool, hasBody);
    QFETCH(bool, transient);
    QFETCH(QByteArray, reason);
    // The fault is tied to the station code, so it acts on the request below because that asks for
    // the same station.
    m_service->service().setFault(m_station, DemoFault(fault));

    WebServiceRequester requester;
    requester.setTransferTimeout(1500);
    RecordingListener listener;
    const ParameterMap parameters = seriesParameters(m_station);
    QVERIFY(requester.request(m_set.outputs().at(7), new WebServiceResponse, &listener, &parameters));
    // The wait is longer than QTRY_COMPARE's usual 5 s, leaving ample room beyond the 1.5 s
    // transfer timeout.
    QTRY_COMPARE_WITH_TIMEOUT(listener.finished.size(), std::size_t(1), 10000);
    const WebServiceResponse& response = *listener.finished[0].response;
    QCOMPARE(response.statusCode, statusCode);
    QCOMPARE(int(response.failure.cause), cause);
    QCOMPARE(!response.body.empty(), hasBody);
    QCOMPARE(response.failure.isTransient(), transient);
    QVERIFY(QByteArray::fromStdString(response.failure.describe()).startsWith(reason));
    QCOMPARE(requester.pendingCount(), 0);
    // This count is static, shared by all requesters, so bytes left counted after an aborted body
    // would outlive this one.
    QCOMPARE(WebServiceRequester::bodyBytesInFlight(), 0);
}

void TestRequester::answersInAnyOrder() {
    // The first request stalls until its timeout; the second is answered long before.
    m_service->service().setFault(m_station, DemoFault::Stall);
    // A flow station, so the stall set on the rainfall station cannot touch the second request.
    std::string other;
    for (const DemoStation& station : m_service->data().stations()) {
        if (station.type == DemoStationType::Flow && !station.withoutDayValues) {
            other = station.code;
            break;
        }
    }
    WebServiceRequester requester;
    requester.setTransferTimeout(1500);
    RecordingListener first;
    RecordingListener second;
    // Kept as bare pointers only to check below that each listener gets back the very object its
    // request was given; the listeners own them once delivered.
    auto* slowResponse = new WebServiceResponse;
    auto* quickResponse = new WebServiceResponse;
    const ParameterMap slow = seriesParameters(m_station);
    const ParameterMap quick = seriesParameters(other);
    QVERIFY(requester.request(m_set.outputs().at(7), slowResponse, &first, &slow));
    QVERIFY(requester.request(m_flowSet.outputs().at(8), quickResponse, &second, &quick));
    QTRY_COMPARE(second.finished.size(), std::size_t(1));
    QVERIFY(first.finished.empty());
    QCOMPARE(second.finished[0].info, m_flowSet.outputs().at(8));
    QCOMPARE(second.finished[0].response.get(), quickResponse);
    QCOMPARE(second.finished[0].response->statusCode, 200);
    QTRY_COMPARE_WITH_TIMEOUT(first.finished.size(), std::size_t(1), 10000);
    QCOMPARE(first.finished[0].info, m_set.outputs().at(7));
    QCOMPARE(first.finished[0].response.get(), slowResponse);
    QCOMPARE(first.finished[0].response->failure.cause, FailureCause::Timeout);
}

void TestRequester::cancelBeforeAnswer() {
    m_service->service().setFault(m_station, DemoFault::Stall);
    auto requester = std::make_unique<WebServiceRequester>();
    RecordingListener listener;
    auto onWire = std::make_unique<WebServiceResponse>();
    auto queued = std::make_unique<WebServiceResponse>();
    const ParameterMap parameters = seriesParameters(m_station);
    QVERIFY(requester->request(m_set.outputs().at(7), onWire.get(), &listener, &parameters));
    // Waits until the service has logged the request, so that cancelAll() meets one already sent
    // and not one still queued.
    QTRY_COMPARE(m_service->requests().size(), std::size_t(1));
    requester->cancelAll();
    QCOMPARE(requester->pendingCount(), 0);
    QTest::qWait(200);
    QVERIFY(listener.finished.empty());

    // A requester destroyed with requests in flight tells nobody either.
    QVERIFY(requester->request(m_set.outputs().at(7), queued.get(), &listener, &parameters));
    // Destroyed explicitly while both responses are alive: as locals declared later, they would
    // otherwise be freed before the requester that holds pointers to them.
    requester.reset();
    QTest::qWait(200);
    QVERIFY(listener.finished.empty());
    QCOMPARE(onWire->statusCode, 0);
}

void TestRequester::connectionRefused() {
    const std::string address = serviceBaseAddress();
    QVERIFY(setServiceBaseAddress(QStringLiteral("http://127.0.0.1:1")));
    WebServiceRequester requester;
    RecordingListener listener;
    QVERIFY(requester.request(m_set.listInputs().at(1), new WebServiceResponse, &listener, nullptr));
    // The address is shared by the whole program, so it is put back before the wait, which would
    // leave the function on failure. The refused connection expected below also shows that
    // request() had already taken the address.
    setServiceBaseAddress(QString::fromStdString(address));
    QTRY_COMPARE(listener.finished.size(), std::size_t(1));
    const WebServiceResponse& response = *listener.finished[0].response;
    QCOMPARE(response.statusCode, 0);
    QVERIFY(response.body.empty());
    QCOMPARE(response.failure.networkError, QNetworkReply::ConnectionRefusedError);
    QVERIFY(QByteArray::fromStdString(response.failure.describe()).startsWith("network error"));
}

void TestRequester::manyRequestsQueueWithoutTimingOut() {
    // 500 answers of 20 ms each over 6 connections take well over the 1 s timeout: only requests
    // that wait outside the network layer survive it.
    TestService slow([] {
        DemoServiceOptions options;
        options.stations = 60;
        options.latencyMs = 20;
        return options;
    }());
    QVERIFY(slow.start());
    WebServiceRequester requester;
    requester.setTransferTimeout(1000);
    RecordingListener listener;
    const ParameterMap parameters = seriesParameters(m_station);
    for (int i = 0; i < 500; ++i)
        QVERIFY(requester.request(m_set.outputs().at(7), new WebServiceResponse, &listener, &parameters));
    // All 500 are reported as started before the event loop has run, so started means accepted,
    // not sent.
    QCOMPARE(listener.started.size(), std::size_t(500));
    QCOMPARE(requester.pendingCount(), 500);
    QTRY_COMPARE_WITH_TIMEOUT(listener.finished.size(), std::size_t(500), 60000);
    for (const auto& finished : listener.finished)
        QCOMPARE(finished.response->statusCode, 200);
    QCOMPARE(requester.pendingCount(), 0);
}

void TestRequester::cancelThousandsAtOnce() {
    WebServiceRequester requester;
    RecordingListener listener;
    std::vector<std::unique_ptr<WebServiceResponse>> responses;
    const ParameterMap parameters = seriesParameters(m_station);
    for (int i = 0; i < 5000; ++i) {
        responses.push_back(std::make_unique<WebServiceResponse>());
        QVERIFY(requester.request(m_set.outputs().at(7), responses.back().get(), &listener, &parameters));
    }
    // No event loop has run since the first request, so none can have finished and the count is
    // exact.
    QCOMPARE(requester.pendingCount(), 5000);
    requester.cancelAll();
    QCOMPARE(requester.pendingCount(), 0);
    QTest::qWait(300);
    QVERIFY(listener.finished.empty());
    // Requests beyond the parallel limit must be dropped from the queue, not sent as slots come
    // free; only those already handed to the network may still reach the service.
    QVERIFY(m_service->requests().size() <= std::size_t(WebServiceRequester::MaxParallelRequests));
}

QTEST_GUILESS_MAIN(TestRequester)
#include "tst_requester.moc"
