#include "net/XmlParser.h"

#include "net/PlainXmlReader.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <vector>

namespace {

// UTF-8 of a piece of the reader's text, without an intermediate QString for the common ASCII case.
void appendUtf8(std::string& out, const QStringRef& text) {
    const QChar* data = text.unicode();
    const int size = text.size();
    const std::size_t start = out.size();
    out.resize(start + std::size_t(size));
    for (int i = 0; i < size; ++i) {
        const ushort c = data[i].unicode();
        if (c >= 0x80) {
            out.resize(start);
            out += text.toUtf8().toStdString();
            return;
        }
        out[start + std::size_t(i)] = char(c);
    }
}

// Field names repeat row after row in the same order; remembering the last row's names turns
// almost every name into one comparison instead of a conversion. A row of thousands of names is
// no real answer: past the cache's size, names are converted without being remembered.
class FieldNameCache {
public:
    const std::string& lookup(const QStringRef& name) {
        if (m_next < m_names.size() && m_names[m_next].first == name)
            return m_names[m_next++].second;
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i].first == name) {
                m_next = i + 1;
                return m_names[i].second;
            }
        }
        std::string utf8;
        appendUtf8(utf8, name);
        if (m_names.size() >= maxNames) {
            m_uncached = std::move(utf8);
            return m_uncached;
        }
        m_names.emplace_back(name.toString(), std::move(utf8));
        m_next = m_names.size();
        return m_names.back().second;
    }
    void startRow() { m_next = 0; }

private:
    static constexpr std::size_t maxNames = 256;
    std::vector<std::pair<QString, std::string>> m_names;
    std::size_t m_next = 0;
    std::string m_uncached;
};

// Reads a field's text as readElementText(ErrorOnUnexpectedElement) does: character data and
// entity text joined, comments and processing instructions skipped, a nested element an error.
bool readFieldText(QXmlStreamReader& reader, std::string& text) {
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            appendUtf8(text, reader.text());
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::StartElement:
            reader.raiseError(QStringLiteral("Expected character data."));
            return false;
        default:
            return false;
        }
    }
    return false;
}

} // namespace

XmlParser::XmlParser(const std::string& recordTag)
    : m_recordTag(recordTag)
    , m_recordTagText(QString::fromStdString(recordTag)) {}

RecordList XmlParser::parse(const std::string& body) const {
    return parse(body, nullptr);
}

namespace {

// Rows into records, as the stream reader makes them.
class RecordRows : public RowReader {
public:
    void row(const std::vector<FieldText>& fields) override {
        Record record;
        for (const FieldText& field : fields)
            record.insert_or_assign(std::string(field.name), std::string(field.text));
        records.push_back(std::move(record));
    }
    void restart() override { records.clear(); }

    RecordList records;
};

} // namespace

RecordList XmlParser::parse(const std::string& body, bool* wellFormed) const {
    RecordRows rows;
    if (readPlainXml(body, m_recordTag, rows)) {
        if (wellFormed)
            *wellFormed = true;
        return std::move(rows.records);
    }
    RecordList().swap(rows.records); // not held while the stream reader makes its own
    return parseWithStreamReader(body, wellFormed);
}

bool XmlParser::readRows(const std::string& body, RowReader& rows) const {
    if (readPlainXml(body, m_recordTag, rows))
        return true;
    rows.restart();
    bool wellFormed = false;
    const RecordList records = parseWithStreamReader(body, &wellFormed);
    std::vector<FieldText> fields;
    for (const Record& record : records) {
        fields.clear();
        for (const auto& [name, text] : record)
            fields.push_back({name, text});
        rows.row(fields);
    }
    return wellFormed;
}

RecordList XmlParser::parseWithStreamReader(const std::string& body, bool* wellFormed) const {
    RecordList records;
    // Through a device, the reader decodes the body piece by piece instead of all of it at once.
    const QByteArray bytes = QByteArray::fromRawData(body.data(), int(body.size()));
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);
    FieldNameCache names;
    int depth = 0;
    std::size_t cost = 0;

    // Token by token rather than readNextStartElement(), which reads on past the end of the
    // document and so marks every complete document as broken.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The service never sends a DTD; its entities could only expand or name local files.
        if (token == QXmlStreamReader::DTD) {
            reader.raiseError(QStringLiteral("Document type declarations are not accepted."));
            break;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The reader keeps every open element: a million of them would take gigabytes.
        if (++depth > MaxDepth) {
            reader.raiseError(QStringLiteral("Elements nested too deep."));
            break;
        }
        if (reader.name() != m_recordTagText)
            continue;

        // A row cut off by the end of the document or a reading error never enters the result.
        Record record;
        bool complete = false;
        names.startRow();
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement && reader.name() == m_recordTagText) {
                complete = true;
                break;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const std::string& name = names.lookup(reader.name());
            std::string text;
            if (!readFieldText(reader, text))
                break;
            cost += FieldCost + name.size() + text.size();
            if (cost > MaxRecordBytes)
                break;
            record[name] = std::move(text);
        }
        --depth; // the row's end, or the reading stopped
        cost += RecordCost;
        if (cost > MaxRecordBytes) {
            reader.raiseError(QStringLiteral("Answer too large."));
            RecordList().swap(records);
            break;
        }
        if (complete)
            records.push_back(std::move(record));
    }
    if (wellFormed)
        *wellFormed = !reader.hasError();
    return records;
}
