#include "net/PlainXmlReader.h"

#include "net/XmlParser.h"

#include <cstring>

namespace {

// What each byte is to the reader, looked up once instead of compared many times: the hot loops run
// over the fields' names, their short texts and the white space between them.
enum ByteClass : unsigned char {
    Space = 1,
    NameStart = 2,
    NameChar = 4,
    // Passed over in character data as it is: plain ASCII with no meaning in text. "<", "&" and "]"
    // ("]]>") need a look, other control bytes and DEL make the reader give up (the stream reader
    // judges them), bytes above 0x7f are UTF-8 sequences to check.
    PlainText = 8,
    // Text within a field, where a carriage return ends the quick path (the stream reader would
    // normalise it).
    PlainFieldText = 16,
};

struct ByteClasses {
    unsigned char of[256] = {};
    constexpr ByteClasses() {
        for (int c = 0x20; c < 0x7f; ++c)
            of[c] = PlainText | PlainFieldText;
        for (const char c : {'\t', '\n'})
            of[int(c)] = PlainText | PlainFieldText;
        of[int('\r')] = PlainText;
        for (const char c : {'<', '&', ']'})
            of[int(c)] = 0;
        for (const char c : {' ', '\t', '\n', '\r'})
            of[int(c)] |= Space;
        for (int c = 'a'; c <= 'z'; ++c) {
            of[c] |= NameStart | NameChar;
            of[c - 'a' + 'A'] |= NameStart | NameChar;
        }
        of[int('_')] |= NameStart | NameChar;
        for (int c = '0'; c <= '9'; ++c)
            of[c] |= NameChar;
        of[int('.')] |= NameChar;
        of[int('-')] |= NameChar;
    }
};
constexpr ByteClasses byteClasses;

inline bool is(char c, unsigned char byteClass) {
    return (byteClasses.of[static_cast<unsigned char>(c)] & byteClass) != 0;
}

// Bytes below 0x80 that may stand in text as they are. Other control bytes, and DEL, make the
// reader give up; the stream reader judges them.
bool isPlainByte(unsigned char c) {
    return (c >= 0x20 && c < 0x7f) || c == '\t' || c == '\n' || c == '\r';
}

bool isSpace(char c) {
    return is(c, Space);
}

bool isNameStart(char c) {
    return is(c, NameStart);
}

bool isNameChar(char c) {
    return is(c, NameChar);
}

// Length of the UTF-8 sequence at p, for the characters taken as they are: none of the C1 controls,
// surrogates or noncharacters. 0 for anything else.
std::size_t plainSequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    const auto continuation = [&](std::size_t count) {
        if (std::size_t(end - p) <= count)
            return false;
        for (std::size_t i = 1; i <= count; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
        }
        return true;
    };
    if (lead >= 0xc2 && lead <= 0xdf) {
        if (!continuation(1) || (lead == 0xc2 && p[1] < 0xa0))
            return 0;
        return 2;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        if (!continuation(2))
            return 0;
        const unsigned code = (unsigned(lead & 0x0f) << 12) | (unsigned(p[1] & 0x3f) << 6) | (p[2] & 0x3f);
        if (code < 0x800 || (code >= 0xd800 && code <= 0xdfff) || (code >= 0xfdd0 && code <= 0xfdef) ||
            code >= 0xfffe)
            return 0;
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (!continuation(3))
            return 0;
        const unsigned code = (unsigned(lead & 0x07) << 18) | (unsigned(p[1] & 0x3f) << 12) |
                              (unsigned(p[2] & 0x3f) << 6) | (p[3] & 0x3f);
        if (code < 0x10000 || code > 0x10ffff || (code & 0xfffe) == 0xfffe)
            return 0;
        return 4;
    }
    return 0;
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
        out += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    } else {
        out += char(0xf0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
        out += char(0x80 | (code & 0x3f));
    }
}

struct Name {
    std::string_view qualified;
    std::string_view local;
};

// A field's text built in the row's buffer, because references or comments made it differ from the
// bytes; placed in its view once the row is read, as the buffer may move while it grows.
struct BufferedText {
    std::size_t field;
    std::size_t begin;
    std::size_t size;
};

class Reader {
public:
    Reader(const std::string& body, const std::string& recordTag, RowReader& rows)
        : m_p(body.data())
        , m_end(body.data() + body.size())
        , m_tag(recordTag)
        , m_rows(rows) {}

    bool document() {
        if (startsWith("<?xml") && m_end - m_p > 5 && isSpace(m_p[5]) && !declaration())
            return false;
        if (!misc() || !at('<') || !element(1) || !misc())
            return false;
        return m_p == m_end;
    }

private:
    bool startsWith(const char* text) const {
        const std::size_t size = std::strlen(text);
        return std::size_t(m_end - m_p) >= size && std::memcmp(m_p, text, size) == 0;
    }
    bool at(char c) const { return m_p != m_end && *m_p == c; }
    bool skipSpace() {
        const char* start = m_p;
        while (m_p != m_end && isSpace(*m_p))
            ++m_p;
        return m_p != start;
    }

    // <?xml version="1.0" [encoding="utf-8"] [standalone="yes|no"] ?>, nothing else.
    bool declaration() {
        m_p += 5;
        std::string_view value;
        if (!skipSpace() || !pseudoAttribute("version", value) || value != "1.0")
            return false;
        bool space = skipSpace();
        if (space && startsWith("encoding")) {
            if (!pseudoAttribute("encoding", value) || value.size() != 5 || (value[0] | 0x20) != 'u' ||
                (value[1] | 0x20) != 't' || (value[2] | 0x20) != 'f' || value[3] != '-' || value[4] != '8')
                return false;
            space = skipSpace();
        }
        if (space && startsWith("standalone")) {
            if (!pseudoAttribute("standalone", value) || (value != "yes" && value != "no"))
                return false;
            skipSpace();
        }
        if (!startsWith("?>"))
            return false;
        m_p += 2;
        return true;
    }
    // After an attribute's name: "=" and the opening quote, white space around "=".
    bool valueStart(char& quote) {
        skipSpace();
        if (!at('='))
            return false;
        ++m_p;
        skipSpace();
        if (!at('"') && !at('\''))
            return false;
        quote = *m_p++;
        return true;
    }
    bool pseudoAttribute(const char* name, std::string_view& value) {
        if (!startsWith(name))
            return false;
        m_p += std::strlen(name);
        char quote = 0;
        if (!valueStart(quote))
            return false;
        const char* start = m_p;
        while (m_p != m_end && *m_p != quote) {
            if (!isNameChar(*m_p))
                return false;
            ++m_p;
        }
        if (m_p == m_end)
            return false;
        value = std::string_view(start, std::size_t(m_p - start));
        ++m_p;
        return true;
    }

    // White space and comments around the document element.
    bool misc() {
        for (;;) {
            skipSpace();
            if (!startsWith("<!--"))
                return true;
            if (!comment())
                return false;
        }
    }

    // At "<!--"; the text is checked, not kept.
    bool comment() {
        m_p += 4;
        while (m_p != m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '-' && m_end - m_p > 1 && m_p[1] == '-') {
                if (m_end - m_p < 3 || m_p[2] != '>')
                    return false;
                m_p += 3;
                return true;
            }
            if (!plainChar())
                return false;
        }
        return false;
    }

    // One character of text at m_p, passed over; false for one the reader does not take.
    bool plainChar() {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c < 0x80) {
            if (!isPlainByte(c))
                return false;
            ++m_p;
            return true;
        }
        const std::size_t length = plainSequence(reinterpret_cast<const unsigned char*>(m_p),
                                                 reinterpret_cast<const unsigned char*>(m_end));
        m_p += length;
        return length != 0;
    }

    bool name(Name& result) {
        const char* start = m_p;
        const char* colon = nullptr;
        if (m_p == m_end || !isNameStart(*m_p))
            return false;
        for (;;) {
            while (m_p != m_end && isNameChar(*m_p))
                ++m_p;
            if (!at(':'))
                break;
            if (colon)
                return false;
            colon = m_p++;
            if (m_p == m_end || !isNameStart(*m_p))
                return false;
        }
        // A name that goes on with a character beyond ASCII is the stream reader's to judge.
        if (m_p != m_end && static_cast<unsigned char>(*m_p) >= 0x80)
            return false;
        result.qualified = std::string_view(start, std::size_t(m_p - start));
        result.local = colon ? std::string_view(colon + 1, std::size_t(m_p - colon - 1)) : result.qualified;
        return true;
    }

    // After a start tag's name: its attributes (checked, not kept) up to ">" or "/>".
    bool attributes(bool& empty) {
        if (at('>')) { // most tags: none
            ++m_p;
            empty = false;
            return true;
        }
        m_attributeNames.clear();
        for (;;) {
            const bool space = skipSpace();
            if (at('>')) {
                ++m_p;
                empty = false;
                return true;
            }
            if (startsWith("/>")) {
                m_p += 2;
                empty = true;
                return true;
            }
            Name attribute;
            // Each name is compared with those before it: a tag of thousands is no real answer's.
            if (!space || m_attributeNames.size() >= 32 || !name(attribute))
                return false;
            for (const std::string_view& seen : m_attributeNames) {
                if (seen == attribute.qualified)
                    return false;
            }
            m_attributeNames.push_back(attribute.qualified);
            char quote = 0;
            if (!valueStart(quote))
                return false;
            while (m_p != m_end && *m_p != quote) {
                if (*m_p == '<')
                    return false;
                if (*m_p == '&') {
                    if (!reference(nullptr))
                        return false;
                } else if (!plainChar()) {
                    return false;
                }
            }
            if (m_p == m_end)
                return false;
            ++m_p;
        }
    }

    // At "&": one of the five predefined entities or a character reference, its text appended to
    // `text` when given. Other entities are undeclared here: the stream reader reports them.
    bool reference(std::string* text) {
        static const struct {
            const char* name;
            char character;
        } predefined[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
        for (const auto& entity : predefined) {
            if (startsWith(entity.name)) {
                m_p += std::strlen(entity.name);
                if (text)
                    *text += entity.character;
                return true;
            }
        }
        if (!startsWith("&#"))
            return false;
        m_p += 2;
        const bool hex = at('x');
        if (hex)
            ++m_p;
        unsigned code = 0;
        int digits = 0;
        for (; m_p != m_end && *m_p != ';'; ++m_p, ++digits) {
            const char c = *m_p;
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                digit = (c | 0x20) - 'a' + 10;
            else
                return false;
            if (digits >= 7)
                return false;
            code = code * (hex ? 16 : 10) + unsigned(digit);
        }
        if (m_p == m_end || digits == 0)
            return false;
        ++m_p;
        const bool plain = code == '\t' || code == '\n' || (code >= 0x20 && code < 0x7f) ||
                           (code >= 0xa0 && code < 0xd800) || (code >= 0xe000 && code < 0xfdd0) ||
                           (code > 0xfdef && code < 0xfffe) ||
                           (code >= 0x10000 && code <= 0x10ffff && (code & 0xfffe) != 0xfffe);
        if (!plain)
            return false;
        if (text)
            appendUtf8(*text, code);
        return true;
    }

    // Character data up to the next "<" or the end, checked and passed over.
    bool skipText() {
        while (m_p != m_end) {
            while (is(*m_p, PlainText)) {
                if (++m_p == m_end)
                    return true;
            }
            const char c = *m_p;
            if (c == '<')
                return true;
            if (c == '&') {
                if (!reference(nullptr))
                    return false;
            } else if (c == ']' && startsWith("]]>")) {
                return false;
            } else if (!plainChar()) {
                return false;
            }
        }
        return true;
    }

    // At "</": the end tag of `open`.
    bool endTag(const Name& open) {
        m_p += 2;
        const std::size_t size = open.qualified.size();
        if (std::size_t(m_end - m_p) < size || std::memcmp(m_p, open.qualified.data(), size) != 0)
            return false;
        m_p += size;
        if (m_p != m_end && (isNameChar(*m_p) || *m_p == ':' || static_cast<unsigned char>(*m_p) >= 0x80))
            return false;
        skipSpace();
        if (!at('>'))
            return false;
        ++m_p;
        return true;
    }

    // What follows "<" in content, comments passed over; m_p stays on the "<" of a start or end tag.
    enum class Markup { Start, End, GiveUp };
    Markup markup() {
        for (;;) {
            if (m_end - m_p < 2)
                return Markup::GiveUp;
            if (m_p[1] == '/')
                return Markup::End;
            if (m_p[1] != '!' && m_p[1] != '?')
                return Markup::Start;
            if (!startsWith("<!--") || !comment())
                return Markup::GiveUp;
            if (!skipText() || m_p == m_end)
                return Markup::GiveUp;
        }
    }

    // At "<" of an element outside any row.
    bool element(int depth) {
        if (depth > XmlParser::MaxDepth)
            return false;
        ++m_p;
        Name open;
        bool empty = false;
        if (!name(open) || !attributes(empty))
            return false;
        if (open.local == m_tag)
            return row(open, empty);
        if (empty)
            return true;
        for (;;) {
            if (!skipText() || m_p == m_end)
                return false;
            switch (markup()) {
            case Markup::End:
                return endTag(open);
            case Markup::GiveUp:
                return false;
            case Markup::Start:
                if (!element(depth + 1))
                    return false;
                break;
            }
        }
    }

    // After a row's start tag.
    bool row(const Name& open, bool empty) {
        m_views.clear();
        m_buffered.clear();
        m_buffer.clear();
        while (!empty) {
            if (!skipText() || m_p == m_end)
                return false;
            const Markup next = markup();
            if (next == Markup::GiveUp)
                return false;
            if (next == Markup::End) {
                if (!endTag(open))
                    return false;
                break;
            }
            if (!field())
                return false;
        }
        m_cost += XmlParser::RecordCost;
        if (m_cost > XmlParser::MaxRecordBytes)
            return false;
        for (const BufferedText& text : m_buffered)
            m_views[text.field].text = std::string_view(m_buffer.data() + text.begin, text.size);
        m_rows.row(m_views);
        return true;
    }

    // At "<" of a field inside a row.
    bool field() {
        ++m_p;
        Name open;
        bool empty = false;
        if (!name(open) || !attributes(empty))
            return false;
        // Filled in place: a view built aside and copied in costs a stalled load per field.
        FieldText& view = m_views.emplace_back();
        view.name = open.local;
        std::size_t size = 0;
        if (!empty && !fieldText(size))
            return false;
        m_cost += XmlParser::FieldCost + view.name.size() + size;
        if (m_cost > XmlParser::MaxRecordBytes)
            return false;
        return empty || endTag(open);
    }

    // A field's text up to its end tag ("</" left for the caller), its size in `size`. Plain text stays
    // in the body and goes in the row's last view; references and comments build it in the buffer.
    bool fieldText(std::size_t& size) {
        const char* start = m_p;
        for (;;) {
            while (m_p != m_end && is(*m_p, PlainFieldText))
                ++m_p;
            const char c = m_p == m_end ? '\0' : *m_p;
            if (c == '<' || c == '&' || c == '\r' || (c == ']' && startsWith("]]>")) || m_p == m_end)
                break;
            if (!plainChar())
                return false;
        }
        if (m_p == m_end || *m_p == '\r' || *m_p == ']')
            return false;
        size = std::size_t(m_p - start);
        if (*m_p == '<' && m_end - m_p > 1 && m_p[1] == '/') {
            m_views.back().text = std::string_view(start, size);
            return true;
        }
        // Pieces: the text so far, then references, more text and comments, in the buffer.
        const std::size_t begin = m_buffer.size();
        m_buffer.append(start, size);
        while (m_p != m_end) {
            const char c = *m_p;
            if (c == '<') {
                if (m_end - m_p > 1 && m_p[1] == '/') {
                    size = m_buffer.size() - begin;
                    m_buffered.push_back({m_views.size() - 1, begin, size});
                    return true;
                }
                if (!startsWith("<!--") || !comment())
                    return false; // a nested element, CDATA or a processing instruction
            } else if (c == '&') {
                if (!reference(&m_buffer))
                    return false;
            } else if (c == '\r' || (c == ']' && startsWith("]]>"))) {
                return false;
            } else {
                const char* from = m_p;
                if (!plainChar())
                    return false;
                m_buffer.append(from, std::size_t(m_p - from));
            }
        }
        return false;
    }

    const char* m_p;
    const char* const m_end;
    const std::string& m_tag;
    RowReader& m_rows;
    std::size_t m_cost = 0; // as XmlParser counts it
    std::vector<std::string_view> m_attributeNames;
    std::vector<FieldText> m_views; // the row's fields
    std::vector<BufferedText> m_buffered;
    std::string m_buffer;
};

} // namespace

bool readPlainXml(const std::string& body, const std::string& recordTag, RowReader& rows) {
    Reader reader(body, recordTag, rows);
    return reader.document();
}
