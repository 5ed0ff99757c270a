#include "DemoService.h"

#include "DemoDocument.h"

#include <QByteArray>
#include <QCache>

#include <httplib.h>
#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// The trailing slash matters: whatever follows this prefix is taken as the operation name, both
// when a request is recorded and when it is looked up.
const std::string kServicePath = "/nereoservices/vez.asmx/";
const char kXmlType[] = "text/xml; charset=utf-8";
// 512 << 10 is 524288 KiB, so the cached documents may hold about 512 MiB together.
const int kCacheKiB = 512 << 10;
// Idle keep-alive connections end after this; stop() waits for them at most that long.
const time_t kKeepAliveSeconds = 1;

// Read in both directions by the two name functions below. DemoFault::None has no row, so "none"
// is a name that can be printed but not parsed.
const std::pair<DemoFault, const char*> kFaultNames[] = {
    {DemoFault::Http500, "500"},
    {DemoFault::Http404, "404"},
    {DemoFault::Redirect, "redirect"},
    {DemoFault::Reset, "reset"},
    {DemoFault::Stall, "stall"},
    {DemoFault::Truncated, "truncated"},
    {DemoFault::Malformed, "malformed"},
    {DemoFault::MissingFields, "missing-fields"},
    {DemoFault::Empty, "empty"},
    {DemoFault::Transient, "transient"},
    {DemoFault::NoValues, "no-values"},
    {DemoFault::Busy, "busy"},
    {DemoFault::NoValues, "no-values"},
    {DemoFault::Endless, "endless"},
    {DemoFault::Huge, "huge"},
    {DemoFault::HugeAnnounced, "huge-announced"},
    {DemoFault::GzipBomb, "gzip-bomb"},
    {DemoFault::Deep, "deep"},
    {DemoFault::Laughs, "laughs"},
    {DemoFault::ExternalEntity, "external-entity"},
    {DemoFault::RedirectAway, "redirect-away"},
    {DemoFault::Trickle, "trickle"},
    {DemoFault::Utf16, "utf16"},
    {DemoFault::BadUtf8, "bad-utf8"},
    {DemoFault::Html, "html"},
};

// The parameters each operation needs; ASP.NET refuses a request without one of them.
const std::map<std::string, std::vector<std::string>>& operations() {
    // The order within each list counts: document() checks the parameters in this order, so the
    // first bad one decides the error text, and it appends them to the cache key in the same
    // order.
    static const std::map<std::string, std::vector<std::string>> ops{
        {"Bacia", {}},
        {"SubBacia", {"iBacia"}},
        {"Rio", {"iSubBacia"}},
        {"Estado", {}},
        {"Municipio", {"iEstado"}},
        {"Entidade", {}},
        {"EstacaoLista", {"iBacia", "iSubBacia", "iEntidade", "iRio", "iEstado", "iMunicipio", "iTipo"}},
        {"Chuvas", {"iEstacao", "strDataInicial", "strDataFinal"}},
        {"Vazoes", {"iEstacao", "strDataInicial", "strDataFinal"}},
    };
    return ops;
}

// A 64-bit hash whose result depends on the bytes alone, unlike std::hash, so a station falls into
// the same fault bucket in every run. Reading the bytes as unsigned char keeps values above 127
// from being sign-extended, and the multiplication wraps modulo 2^64 by design.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const unsigned char ch : text) {
        h = (h ^ ch) * 0x100000001b3ULL;
    }
    return h;
}

// Accepts a text only when all of it is a number: "-3" passes, while "12x", " 12", "+5", an empty
// text and a value beyond long long all give nullopt.
std::optional<long long> parseInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Covers text content and attributes in double quotes; a single quote passes unchanged, so the
// result does not belong in a single-quoted attribute.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        out += ch == '&'   ? "&amp;"
               : ch == '<' ? "&lt;"
               : ch == '>' ? "&gt;"
               : ch == '"' ? "&quot;"
                           : std::string(1, ch);
    }
    return out;
}

// How the body goes out: as it is (with its length), or streamed by one of the hostile kinds.
enum class Delivery { Whole, Stall, Endless, Unannounced, Announced, Trickle };

// What answer() decides and send() carries out. The body is shared so that a cached document can
// be sent without a copy, and it must be set, since send() dereferences it. sendBytes limits the
// transfer only under Delivery::Whole.
struct Answer {
    int status = 200;
    std::string contentType = kXmlType;
    std::shared_ptr<const std::string> body;
    std::size_t sendBytes = 0; // less than the body: the connection closes after these bytes
    Delivery delivery = Delivery::Whole;
    std::string location;
    std::string retryAfter;
    std::string contentEncoding;
};

// Rows to stream without end: 64 KiB of a plausible series row.
const std::string& fillerRows() {
    // Built once, on first use, and shared by all streams. Only whole rows are appended, so the
    // text may run past 64 KiB by less than one row.
    static const std::string rows = [] {
        const std::string row =
            "    <Chuvas><EstacaoCodigo>1</EstacaoCodigo><Data>2000-01-01T00:00:00-03:00</Data>"
            "<Chuva01>1.5</Chuva01></Chuvas>\r\n";
        std::string text;
        while (text.size() < (std::size_t(64) << 10))
            text += row;
        return text;
    }();
    return rows;
}

// A gzip stream of 10 MiB that inflates to 10 GiB of zeros: one segment deflated with the window full of
// zeros inflates to 1 MiB whatever precedes it, so it is repeated; the trailer holds the real sum and size.
const std::string& gzipBomb() {
    static const std::string bomb = [] {
        const uInt mebibyte = 1u << 20;
        const int segments = 10 << 10;
        std::vector<unsigned char> zeros(mebibyte, 0);
        std::vector<unsigned char> out(mebibyte);
        z_stream z{};
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own format.
        deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        const auto deflateZeros = [&](int flush) {
            // Each call compresses the same buffer again. With Z_FINISH there is no new input, so
            // that call yields just the closing block and the 8-byte trailer.
            z.next_in = zeros.data();
            z.avail_in = flush == Z_FINISH ? 0 : mebibyte;
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            return std::string(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        };
        // The first piece also carries the gzip header, so it cannot be the one that is repeated.
        // Z_SYNC_FLUSH ends each piece on a byte boundary, which is what allows the pieces to be
        // joined as plain strings.
        const std::string first = deflateZeros(Z_SYNC_FLUSH);
        const std::string segment = deflateZeros(Z_SYNC_FLUSH);
        std::string end = deflateZeros(Z_FINISH);
        deflateEnd(&z);
        std::string text = first;
        text.reserve(first.size() + segment.size() * segments + end.size());
        // Starts at 1 because the first piece already stands for one of the 10240 segments. The
        // loop over the checksum below counts the same way.
        for (int i = 1; i < segments; ++i)
            text += segment;
        uLong crc = crc32(0, zeros.data(), mebibyte);
        // The checksum of one mebibyte of zeros. crc32_combine joins checksums of adjacent parts,
        // so the sum over 10 GiB comes out without reading 10 GiB.
        const uLong one = crc;
        for (int i = 1; i < segments; ++i)
            crc = crc32_combine(crc, one, mebibyte);
        // The trailer: CRC-32 and size modulo 2^32, little-endian.
        const std::uint64_t size = std::uint64_t(segments) * mebibyte;
        // zlib's own trailer covers only the two segments it saw, so it is overwritten. The size
        // is 10 * 2^30, which modulo 2^32 leaves 2^31, stored as the bytes 00 00 00 80.
        for (int i = 0; i < 4; ++i) {
            end[end.size() - 8 + i] = char((crc >> (8 * i)) & 0xff);
            end[end.size() - 4 + i] = char((size >> (8 * i)) & 0xff);
        }
        return text + end;
    }();
    return bomb;
}

// The document with `text` put in at the start of its middle row (or its middle without rows).
std::string withTextInMiddleRow(const DemoDocument& doc, const std::string& text) {
    // Works on a copy, because the document may be in the cache and shared with other answers.
    // With rows, the text goes in after the first line break found from the row's start, so the
    // row's opening line stays ahead of it.
    std::string body = doc.body;
    const std::size_t at =
        doc.middleRowEnd > doc.middleRowBegin ? body.find('\n', doc.middleRowBegin) + 1 : doc.middleRowBegin;
    body.insert(at, text);
    return body;
}

// The document with a DOCTYPE after its XML declaration.
std::string withDoctype(std::string body, const std::string& declarations) {
    // The 2 steps over "?>" itself. The body must start with an XML declaration, because XML
    // allows a DOCTYPE only after that and before the root element.
    const std::size_t at = body.find("?>") + 2;
    body.insert(at, "\r\n<!DOCTYPE DataSet [\r\n" + declarations + "]>");
    return body;
}

// Writes UTF-16 little-endian: the mark FF FE, then the low byte of each unit before the high one,
// so U+00E9 becomes E9 00. A character outside the basic plane is already two units in the QString
// and goes out as both.
std::string utf16WithByteOrderMark(const std::string& utf8) {
    const QString text = QString::fromUtf8(utf8.data(), int(utf8.size()));
    std::string out = "\xff\xfe";
    out.reserve(2 + std::size_t(text.size()) * 2);
    for (const QChar ch : text) {
        out += char(ch.unicode() & 0xff);
        out += char(ch.unicode() >> 8);
    }
    return out;
}

Answer textAnswer(int status, const char* type, std::string text) {
    Answer a;
    a.status = status;
    a.contentType = type;
    // The length must be read before the text is moved into the shared body; afterwards the
    // string's contents are unspecified.
    a.sendBytes = text.size();
    a.body = std::make_shared<const std::string>(std::move(text));
    return a;
}

// Serves both for real parameter errors and for simulated failures. The message may hold text from
// the request, which goes out unescaped as plain text.
Answer serverError(const std::string& message) {
    return textAnswer(500, "text/plain; charset=utf-8",
                      "System.InvalidOperationException: " + message +
                          "\r\n   at the service's request reader.\r\n");
}

} // namespace

// The comparison is exact and case-sensitive. An unknown name gives nullopt, so the caller can
// tell a typing error from a fault.
std::optional<DemoFault> demoFaultFromName(const std::string& name) {
    for (const auto& [fault, text] : kFaultNames) {
        if (name == text) {
            return fault;
        }
    }
    return std::nullopt;
}

std::string demoFaultName(DemoFault fault) {
    for (const auto& [kind, text] : kFaultNames) {
        if (kind == fault) {
            return text;
        }
    }
    return "none";
}

// An absent parameter and an empty one look the same here. document() searches the map itself
// because it has to refuse the absent one.
std::string DemoRequest::parameter(const std::string& name) const {
    const auto it = parameters.find(name);
    return it == parameters.end() ? std::string() : it->second;
}

class DemoService::Impl {
public:
    explicit Impl(const DemoServiceOptions& options)
        : options(options)
        , data(DemoDataConfig{options.seed, options.stations, options.years, options.lastMonthIndex,
                              options.emptyDayElements, QDate(), options.revision, options.mixedLevels}) {}

    void handle(const httplib::Request& req, httplib::Response& res);
    Answer answer(const DemoRequest& request, DemoFault& fault);
    std::shared_ptr<const DemoDocument> document(const std::string& op, const DemoRequest& request,
                                                 DemoRows rows, std::string& error);
    DemoFault faultOf(const std::string& key, bool byShare) const;
    bool waitFor(std::chrono::milliseconds duration);
    void send(httplib::Response& res, const Answer& answer);

    DemoServiceOptions options;
    DemoData data;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> listening{false};
    // Set by the server thread when the accept loop has returned. start() uses it to stop waiting
    // for a loop that ended at once, and isRunning() to notice one that ended later.
    std::atomic<bool> finished{false};
    int port = 0;

    mutable std::mutex mutex; // guards everything below
    std::condition_variable wake;
    bool stopping = false;
    // Failures already served, keyed like the faults: "op:" plus the operation, or the station
    // code. clearFaults() empties it; setFault() and a restart leave the counts as they are.
    std::map<std::string, int> transientCounts;
    std::vector<DemoRequest> requests;
    // Answers by request, least recently used dropped first; costs in KiB.
    QCache<QByteArray, std::shared_ptr<const DemoDocument>> cache{kCacheKiB};
};

// Returns true when the whole duration has passed and false as soon as the service is stopping,
// also when it was stopping before the call. The mutex is released during the wait, so a stalled
// answer does not block other requests.
bool DemoService::Impl::waitFor(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(mutex);
    return !wake.wait_for(lock, duration, [this] { return stopping; });
}

// Does not lock: the caller must hold the mutex, and locking here as well would deadlock because
// std::mutex is not recursive. A fault set for the key itself wins over the shares.
DemoFault DemoService::Impl::faultOf(const std::string& key, bool byShare) const {
    const auto it = options.faults.find(key);
    if (it != options.faults.end()) {
        return it->second;
    }
    if (byShare) {
        // Gives a value from 0.00 to 99.99 in steps of 0.01, fixed for each key. The shares are
        // laid end to end in the order they were added: with 5 percent of one fault and then 10 of
        // another, a bucket of 7.25 passes the first limit of 5 and falls under the second of 15.
        // Shares beyond a total of 100 are not reached.
        const double bucket = double(fnv1a(key) % 10000) / 100.0;
        double upTo = 0;
        for (const auto& [fault, percent] : options.faultShares) {
            upTo += percent;
            if (bucket < upTo) {
                return fault;
            }
        }
    }
    return DemoFault::None;
}

// Returns null with `error` filled when a parameter is absent or cannot be read. Otherwise the
// document comes from the cache or is built and then stored there.
std::shared_ptr<const DemoDocument> DemoService::Impl::document(const std::string& op,
                                                                const DemoRequest& request, DemoRows rows,
                                                                std::string& error) {
    // The row variant is part of the key, so a document with missing fields is not handed out as a
    // normal one. A normal Rio request with iSubBacia=7 gets the key "Rio#0&iSubBacia=7".
    std::string key = op + '#' + std::to_string(int(rows));
    std::map<std::string, long long> numbers;
    int firstMonth = 0;
    int lastMonth = 0;
    const bool series = op == "Chuvas" || op == "Vazoes";
    for (const std::string& name : operations().at(op)) {
        const auto found = request.parameters.find(name);
        if (found == request.parameters.end()) {
            error = "Missing parameter: " + name + ".";
            return nullptr;
        }
        const std::string& text = found->second;
        if (name == "iEstacao") {
            if (!DemoData::stationNumber(text)) {
                error = "Cannot convert " + text + " to System.Int32.";
                return nullptr;
            }
            key += "&" + std::to_string(*DemoData::stationNumber(text));
        } else if (name == "strDataInicial" || name == "strDataFinal") {
            const auto month = DemoData::parseMonth(text);
            if (!month) {
                error = "String was not recognized as a valid DateTime: " + text + ".";
                return nullptr;
            }
            (name == "strDataInicial" ? firstMonth : lastMonth) = *month;
        } else {
            const auto value = parseInteger(text);
            if (!value) {
                error = "Cannot convert " + text + " to System.Int32.";
                return nullptr;
            }
            numbers[name] = *value;
            key += "&" + name + "=" + std::to_string(*value);
        }
    }
    if (series) {
        // Months outside the history give nothing, so equal answers share one entry.
        firstMonth = std::max(firstMonth, data.firstMonthIndex());
        lastMonth = std::min(lastMonth, data.lastMonthIndex());
        if (firstMonth > lastMonth) {
            // One fixed empty range, last before first, stands for all requests outside the
            // history. If the history starts in January 2000 (index 24000), a request for the year
            // 1990 (23880 to 23891) is clamped to 24000 to 23891 and then becomes 1 to 0.
            firstMonth = 1;
            lastMonth = 0;
        }
        key += "&" + std::to_string(firstMonth) + "-" + std::to_string(lastMonth);
    }
    const QByteArray cacheKey = QByteArray::fromStdString(key);
    {
        // Even a lookup needs the lock, since QCache::object() also changes the order of use. The
        // lock ends before the document is built, so a long series does not hold up other
        // requests.
        std::lock_guard<std::mutex> lock(mutex);
        if (const auto* cached = cache.object(cacheKey)) {
            return *cached;
        }
    }
    auto doc = std::make_shared<const DemoDocument>(
        series ? demoSeriesDocument(data, op == "Chuvas" ? DemoSeriesKind::Rainfall : DemoSeriesKind::Flow,
                                    request.parameter("iEstacao"), firstMonth, lastMonth, rows)
               : demoListDocument(data, op, numbers, options.duplicateStations, rows,
                                  options.stationsWithoutPlace));
    std::lock_guard<std::mutex> lock(mutex);
    // Another thread may have built the same document meanwhile; the entry it stored is kept.
    if (!cache.contains(cacheKey)) {
        // QCache takes ownership of the pointer and may delete it at once if the cost is over the
        // limit, which is why the function returns its own `doc`. The 1 added covers the part cut
        // off by the shift: 3000 bytes cost 3 KiB, and a tiny body costs 1 rather than 0.
        cache.insert(cacheKey, new std::shared_ptr<const DemoDocument>(doc), int(doc->body.size() >> 10) + 1);
    }
    return doc;
}

// `fault` receives the fault that was applied, for the log and the record. It is written only once
// the operation is known, and goes back to None when the parameters are refused, because the error
// is then a genuine one.
Answer DemoService::Impl::answer(const DemoRequest& request, DemoFault& fault) {
    const std::string& op = request.operation;
    if (request.path.compare(0, kServicePath.size(), kServicePath) != 0 || operations().count(op) == 0) {
        return textAnswer(404, "text/html; charset=utf-8",
                          "<html><head><title>Not Found</title></head><body><h1>404 - Not Found</h1>"
                          "<p>The operation is unknown.</p></body></html>\r\n");
    }
    const bool series = op == "Chuvas" || op == "Vazoes";
    // A fault on the whole operation takes precedence. Only series requests without one fall back
    // to the station, and only there do the percentage shares count. faultKey ends up naming the
    // level that was used, so the transient failures are counted per operation or per station
    // accordingly.
    std::string faultKey = "op:" + op;
    {
        std::lock_guard<std::mutex> lock(mutex);
        fault = faultOf(faultKey, false);
        if (fault == DemoFault::None && series) {
            faultKey = request.parameter("iEstacao");
            fault = faultOf(faultKey, true);
        }
    }
    // These faults change the document's contents rather than its delivery: they select a row
    // variant here and are later sent whole. NoValues has no effect on a list operation.
    DemoRows rows = DemoRows::Normal;
    if (fault == DemoFault::MissingFields) {
        rows = DemoRows::Missing;
    } else if (fault == DemoFault::Empty) {
        rows = DemoRows::Empty;
    } else if (fault == DemoFault::NoValues && series) {
        rows = DemoRows::NoDayValues;
    }
    std::string error;
    // Built before the fault is applied, so a request with bad parameters gets its parameter error
    // even where a fault is set.
    const std::shared_ptr<const DemoDocument> doc = document(op, request, rows, error);
    if (!doc) {
        fault = DemoFault::None;
        return serverError(error);
    }
    if (fault == DemoFault::Transient || fault == DemoFault::Busy) {
        std::lock_guard<std::mutex> lock(mutex);
        // Compares the count before raising it: with transientFailures at 2, the first and second
        // requests fail and the third gets the full document. Busy differs from Transient in its
        // status 503 and a Retry-After of one second.
        if (transientCounts[faultKey]++ < options.transientFailures) {
            Answer busy = serverError("The data source is busy; try again.");
            if (fault == DemoFault::Busy) {
                busy.status = 503;
                busy.retryAfter = "1";
            }
            return busy;
        }
    }
    switch (fault) {
    case DemoFault::Http500:
        return serverError("The data source did not answer.");
    case DemoFault::Http404:
        return textAnswer(
            404, "text/html; charset=utf-8",
            "<html><head><title>Not Found</title></head><body><h1>404 - Not Found</h1></body></html>\r\n");
    case DemoFault::Redirect: {
        Answer a = textAnswer(302, "text/html; charset=utf-8", {});
        // Points back at the same target on this server, so a client that follows it meets the
        // same fault again while it is set. The address holds the query string, so its ampersands
        // are escaped before it goes into the page.
        a.location = "http://127.0.0.1:" + std::to_string(port) + request.target;
        a.body = std::make_shared<const std::string>(
            "<html><head><title>Object moved</title></head><body>\r\n"
            "<h2>Object moved to <a href=\"" +
            escapeHtml(a.location) + "\">here</a>.</h2>\r\n</body></html>\r\n");
        a.sendBytes = a.body->size();
        return a;
    }
    case DemoFault::RedirectAway: {
        Answer a = textAnswer(302, "text/html; charset=utf-8", "<html><body>Moved.</body></html>\r\n");
        a.location = "http://127.0.0.2:" + std::to_string(port) + request.target;
        return a;
    }
    case DemoFault::Html:
        return textAnswer(
            200, "text/html; charset=utf-8",
            "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Sign in</title></head>\r\n"
            "<body><p>Sign in to use this network.<br><form><input name=user></form></body></html>\r\n");
    case DemoFault::Deep: {
        // A million elements opened and none closed, about 3 MB of text. It is put together once,
        // and each answer gets a copy.
        static const std::string deep = [] {
            std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<DataSet>";
            for (int i = 0; i < 1000000; ++i)
                text += "<a>";
            return text;
        }();
        return textAnswer(200, kXmlType, deep);
    }
    case DemoFault::GzipBomb: {
        Answer a = textAnswer(200, kXmlType, {});
        // The deleter does nothing because the string is a static that outlives the answers; this
        // avoids copying 10 MiB for each request.
        a.body = std::shared_ptr<const std::string>(&gzipBomb(), [](const std::string*) {});
        a.sendBytes = a.body->size();
        a.contentEncoding = "gzip";
        return a;
    }
    case DemoFault::Laughs: {
        std::string entities = "  <!ENTITY lol \"lol\">\r\n";
        // Each level refers ten times to the one below, and the lowest entity has no number, hence
        // the special case for 1. Expanded in full, lol9 would be 10^9 times "lol", or 3 * 10^9
        // characters, from a document that stays small.
        for (int i = 1; i <= 9; ++i) {
            std::string value;
            for (int j = 0; j < 10; ++j)
                value += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
            entities += "  <!ENTITY lol" + std::to_string(i) + " \"" + value + "\">\r\n";
        }
        return textAnswer(
            200, kXmlType,
            withDoctype(withTextInMiddleRow(*doc, "        <Observacao>&lol9;</Observacao>\r\n"), entities));
    }
    case DemoFault::ExternalEntity:
        return textAnswer(
            200, kXmlType,
            withDoctype(withTextInMiddleRow(*doc, "        <Observacao>&local;</Observacao>\r\n"),
                        "  <!ENTITY local SYSTEM \"file://" + options.externalEntityFile + "\">\r\n"));
    case DemoFault::BadUtf8:
        // The bytes FF and FE occur nowhere in valid UTF-8, so the text contradicts the encoding
        // that the document declares.
        return textAnswer(
            200, kXmlType,
            withTextInMiddleRow(*doc, "        <Observacao>leitura \xff\xfe revista</Observacao>\r\n"));
    case DemoFault::Utf16: {
        std::string body = doc->body;
        const std::size_t declared = body.find("encoding=\"utf-8\"");
        // The declaration has to name the encoding the bytes will really have. 16 is the length of
        // encoding="utf-8" with its quotes.
        if (declared != std::string::npos)
            body.replace(declared, 16, "encoding=\"utf-16\"");
        return textAnswer(200, "text/xml; charset=utf-16", utf16WithByteOrderMark(body));
    }
    default:
        break;
    }
    Answer a;
    // Shares the cached document's bytes without copying them.
    a.body = std::shared_ptr<const std::string>(doc, &doc->body);
    a.sendBytes = doc->body.size();
    // Halfway through the middle row: for a row from 1000 to 1400 the cut is at 1200. Without rows
    // both ends are equal and the cut is at the middle of the body.
    const std::size_t cut = doc->middleRowBegin + (doc->middleRowEnd - doc->middleRowBegin) / 2;
    if (fault == DemoFault::Truncated) {
        // The body itself is shortened, so the announced length matches and the transfer looks
        // complete although the XML breaks off. Reset keeps the full body and its length but
        // closes the connection at the same point.
        a.body = std::make_shared<const std::string>(doc->body.substr(0, cut));
        a.sendBytes = cut;
    } else if (fault == DemoFault::Reset) {
        a.sendBytes = cut;
    } else if (fault == DemoFault::Stall) {
        a.delivery = Delivery::Stall;
    } else if (fault == DemoFault::Endless) {
        a.delivery = Delivery::Endless;
    } else if (fault == DemoFault::Huge) {
        a.delivery = Delivery::Unannounced;
    } else if (fault == DemoFault::HugeAnnounced) {
        a.delivery = Delivery::Announced;
    } else if (fault == DemoFault::Trickle) {
        a.delivery = Delivery::Trickle;
    } else if (fault == DemoFault::Malformed) {
        // Puts an element with a mismatched closing tag inside the middle row, so the rows before
        // it are well-formed and a streaming reader may already have taken them. The copy protects
        // the cached document.
        std::string broken = doc->body;
        const std::size_t at = doc->middleRowEnd > doc->middleRowBegin
                                   ? broken.find('\n', doc->middleRowBegin) + 1
                                   : doc->middleRowBegin;
        broken.insert(at, "        <Observacao>leitura revista</Observacoes>\r\n");
        a.body = std::make_shared<const std::string>(std::move(broken));
        a.sendBytes = a.body->size();
    }
    return a;
}

// Only prepares the response: httplib calls the providers after handle() has returned. They
// therefore hold the body's shared pointer by value and must not refer to `answer`, which is gone
// by then.
void DemoService::Impl::send(httplib::Response& res, const Answer& answer) {
    res.status = answer.status;
    if (!answer.location.empty()) {
        res.set_header("Location", answer.location);
    }
    if (!answer.retryAfter.empty()) {
        res.set_header("Retry-After", answer.retryAfter);
    }
    if (!answer.contentEncoding.empty()) {
        res.set_header("Content-Encoding", answer.contentEncoding);
    }
    res.set_header("Cache-Control", "private, max-age=0");
    const std::shared_ptr<const std::string> body = answer.body;
    const std::size_t sendBytes = answer.sendBytes;
    // Endless bodies start like the answer and go on with rows until the client gives up.
    const auto endless = [body](std::size_t offset, httplib::DataSink& sink) {
        const std::string& rows = fillerRows();
        return offset == 0 ? sink.write(body->data(), body->size() / 2)
                           : sink.write(rows.data(), rows.size());
    };
    switch (answer.delivery) {
    case Delivery::Stall:
        // The headers go out with the true length, but no byte of the body follows. After the
        // wait, returning false closes the connection; stop() cuts the wait short.
        res.set_content_provider(body->size(), answer.contentType,
                                 [this](std::size_t, std::size_t, httplib::DataSink&) {
                                     waitFor(std::chrono::seconds(options.stallSeconds));
                                     return false;
                                 });
        return;
    case Delivery::Endless:
        res.set_chunked_content_provider(answer.contentType, endless);
        return;
    // Without a length or chunks, the client can recognise the end of the body only by the
    // connection closing.
    case Delivery::Unannounced:
        res.set_content_provider(answer.contentType, endless);
        return;
    case Delivery::Announced:
        // Announces 1 GiB (2^30 bytes), so the client can refuse the answer by its length before
        // reading the body.
        res.set_content_provider(std::size_t(1) << 30, answer.contentType,
                                 [endless](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     return endless(offset, sink);
                                 });
        return;
    case Delivery::Trickle:
        res.set_chunked_content_provider(answer.contentType,
                                         [this, body](std::size_t offset, httplib::DataSink& sink) {
                                             // Waits a second before each byte, so a body of 3000
                                             // bytes takes 50 minutes. Data keeps arriving, which
                                             // means a timeout on idle time alone does not end the
                                             // transfer.
                                             if (offset >= body->size() || !waitFor(std::chrono::seconds(1)))
                                                 return false;
                                             return sink.write(body->data() + offset, 1);
                                         });
        return;
    case Delivery::Whole:
        break;
    }
    // A content provider with a known length: sent as it is, never compressed on the way.
    res.set_content_provider(
        body->size(), answer.contentType,
        [body, sendBytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // The library asks again until the announced length is reached. For a complete answer
            // that happens when sendBytes equals the body's size; for a shorter one the next call
            // arrives here and breaks off.
            if (offset >= sendBytes) {
                return false; // closes the connection mid-answer
            }
            sink.write(body->data() + offset, std::min(length, sendBytes - offset));
            return true;
        });
}

// Runs on the library's pool threads, several at a time. A request interrupted by stop() during
// the latency gets a 503 and is not recorded.
void DemoService::Impl::handle(const httplib::Request& req, httplib::Response& res) {
    const auto started = std::chrono::steady_clock::now();
    if (options.latencyMs > 0 && !waitFor(std::chrono::milliseconds(options.latencyMs))) {
        res.status = 503;
        return;
    }
    DemoRequest request;
    request.method = req.method;
    request.target = req.target;
    request.path = req.path;
    if (req.path.compare(0, kServicePath.size(), kServicePath) == 0) {
        request.operation = req.path.substr(kServicePath.size());
    }
    request.parameters.insert(req.params.begin(), req.params.end());
    // Passes the request's own fault field as the output, so the fault applied ends up in the
    // record and the log.
    const Answer a = answer(request, request.fault);
    request.status = a.status;
    send(res, a);
    if (options.logRequests) {
        // Measures up to the prepared response, including the latency but not the sending of the
        // body. The byte count in the log is likewise the planned one, not what the client
        // received.
        const auto ms =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                .count() /
            1000.0;
        const std::string fault =
            request.fault == DemoFault::None ? "" : " fault=" + demoFaultName(request.fault);
        // Keeps lines from different threads apart. The lock must end with this block, because the
        // same mutex is taken again below.
        std::lock_guard<std::mutex> lock(mutex);
        std::printf("%s %s %d %zu %.1fms%s\n", req.method.c_str(), req.target.c_str(), a.status, a.sendBytes,
                    ms, fault.c_str());
        std::fflush(stdout);
    }
    std::lock_guard<std::mutex> lock(mutex);
    // Happens before httplib writes the response, so a client that has its answer can rely on the
    // request being in the list.
    requests.push_back(std::move(request));
}

DemoService::DemoService(const DemoServiceOptions& options)
    : d(std::make_unique<Impl>(options)) {}

// Joins the server thread first; destroying a std::thread that is still joinable would end the
// program.
DemoService::~DemoService() {
    stop();
}

// Returns true at once if a server already exists, and false if the port cannot be bound. On
// success the accept loop is already running when it returns.
bool DemoService::start() {
    if (d->server) {
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = false;
    }
    d->server = std::make_unique<httplib::Server>();
    httplib::Server& server = *d->server;
    const std::size_t threads = std::size_t(std::max(2, d->options.threads));
    // The library takes ownership of the pool. A connection occupies one pool thread for as long
    // as it stays open, so this number also limits how many clients are served at the same time.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Not the library's SO_REUSEPORT: a second service on a taken port must fail, not share it.
    socket_t listening = INVALID_SOCKET;
    // The callback runs during the bind below, while the local variable still exists. It keeps the
    // socket's handle for the listen call further down.
    server.set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = sock;
    });
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(100000);
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    // Matches any path, so unknown ones also reach answer() for their 404 and are recorded.
    server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { d->handle(req, res); });
    // Port 0 lets the system pick a free port; both branches give -1 when binding fails.
    const int port = d->options.port == 0
                         ? server.bind_to_any_port("127.0.0.1")
                         : (server.bind_to_port("127.0.0.1", d->options.port) ? d->options.port : -1);
    if (port <= 0) {
        d->server.reset();
        return false;
    }
    // The library listens with a queue of 5; bursts of new connections need a longer one.
    ::listen(listening, SOMAXCONN);
    d->port = port;
    // Must be cleared before the thread starts; after a restart the old value would look like a
    // loop that had already ended.
    d->finished = false;
    d->thread = std::thread([this] {
        d->server->listen_after_bind();
        d->finished = true;
    });
    // stop() only reaches a server whose accept loop runs.
    while (!server.is_running() && !d->finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !d->finished;
}

// The order matters: the flag is set under the lock so that no waiting handler misses the wake-up,
// and the handlers are woken before the join, which otherwise would last until their stalls ran
// out. Dropping the server at the end lets start() create a new one.
void DemoService::stop() {
    if (!d->server) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    d->server->stop();
    d->thread.join();
    d->server.reset();
}

bool DemoService::isRunning() const {
    return d->server && !d->finished;
}

// 0 before the first successful start; after stop() it still gives the last port used.
int DemoService::port() const {
    return d->port;
}

std::string DemoService::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(d->port);
}

const DemoData& DemoService::data() const {
    return d->data;
}

const DemoServiceOptions& DemoService::options() const {
    return d->options;
}

// None removes the entry instead of storing it, so a station can still be hit by a percentage
// share afterwards.
void DemoService::setFault(const std::string& key, DemoFault fault) {
    std::lock_guard<std::mutex> lock(d->mutex);
    if (fault == DemoFault::None) {
        d->options.faults.erase(key);
    } else {
        d->options.faults[key] = fault;
    }
}

// Adds to the end of the list, and calls accumulate: 5 and then 10 percent cover the buckets from
// 0 to 5 and from 5 to 15. Adding at the end leaves the stations already chosen by earlier shares
// unchanged.
void DemoService::setFaultShare(DemoFault fault, double percent) {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->options.faultShares.emplace_back(fault, percent);
}

// Also resets the counters, so a transient fault set again fails from its first request. The cache
// can stay, since its keys separate the row variants.
void DemoService::clearFaults() {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->options.faults.clear();
    d->options.faultShares.clear();
    d->transientCounts.clear();
}

// Answers for the station alone; a fault set on the whole operation is not considered, though it
// would take precedence in a real request.
DemoFault DemoService::faultFor(const std::string& stationCode) const {
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->faultOf(stationCode, true);
}

// Returns a copy made under the lock, so the caller can go through it while requests keep
// arriving.
std::vector<DemoRequest> DemoService::receivedRequests() const {
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

void DemoService::clearReceivedRequests() {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->requests.clear();
}

std::map<QDate, double> DemoService::expectedDailyValues(const std::string& stationCode, DemoSeriesKind kind,
                                                         const QString& firstMonth, const QString& lastMonth,
                                                         DemoLevelRule rule,
                                                         std::map<QDate, int>* levels) const {
    // Empty and NoValues leave nothing to collect, so the result is empty and `levels` stays
    // untouched. Other faults do not change the expectation. faultFor() releases the lock before
    // the values are computed.
    const DemoFault fault = faultFor(stationCode);
    if (fault == DemoFault::Empty || fault == DemoFault::NoValues) {
        return {};
    }
    return d->data.expectedDailyValues(stationCode, kind, firstMonth, lastMonth, rule, levels);
}
