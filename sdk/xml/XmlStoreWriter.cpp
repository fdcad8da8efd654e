/*
 * Builds an XML document in a string, using a stack of open elements to close and indent them. A
 * start tag is left without its closing bracket until a child starts or the element ends, which
 * decides between ">" and "/>". Attributes must therefore be written directly after
 * writeStartElement, before any child.
 */
#include "XmlStoreWriter.h"

namespace DrovikXml {

namespace {

// Encodes one code point as one to four bytes of UTF-8; U+20AC takes the third branch and becomes
// E2 82 AC.
void appendCodePoint(std::string &out, uint c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

void appendEscaped(std::string &out, const QString &value)
{
    const QChar *text = value.constData();
    const int length = value.size();
    for (int i = 0; i < length; ++i) {
        const ushort c = text[i].unicode();
        switch (c) {
        case '&': out.append("&amp;", 5); break;
        case '<': out.append("&lt;", 4); break;
        case '>': out.append("&gt;", 4); break;
        case '"': out.append("&quot;", 6); break;
        // An XML parser turns raw line breaks and tabs in an attribute into spaces, so they are
        // written as references.
        case '\n': out.append("&#10;", 5); break;
        case '\r': out.append("&#13;", 5); break;
        case '\t': out.append("&#9;", 4); break;
        default:
            if (c < 0x80) {
                out.push_back(char(c));
            } else if (QChar::isHighSurrogate(c) && i + 1 < length && text[i + 1].isLowSurrogate()) {
                // Two UTF-16 units make one code point here, and the extra step keeps the low half
                // from being written again.
                appendCodePoint(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
                ++i;
            } else {
                appendCodePoint(out, c);
            }
        }
    }
}

void appendNumber(std::string &out, int value)
{
    // Filled from the end; the longest value, -2147483648, needs 11 characters. Negating as
    // unsigned avoids overflow for that value, and the do loop makes 0 give one digit.
    char digits[12];
    int at = sizeof digits;
    unsigned int magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[--at] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits[--at] = '-';
    out.append(digits + at, sizeof digits - std::size_t(at));
}

} // namespace

// The output array must outlive the writer, which keeps a reference to it.
XmlWriter::XmlWriter(QByteArray *out, std::size_t sizeHint) : m_out(*out)
{
    m_text.reserve(sizeHint);
    m_open.reserve(8);
}

void XmlWriter::writeStartDocument()
{
    m_text.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void XmlWriter::writeEndDocument()
{
    while (!m_open.empty())
        writeEndElement();
    m_text.push_back('\n');
    m_out = QByteArray(m_text.data(), int(m_text.size()));
}

// Called before an element is pushed and after it is popped, so its start and end tags get the
// same depth.
void XmlWriter::indent()
{
    m_text.push_back('\n');
    m_text.append(m_open.size(), ' ');
}

void XmlWriter::writeStartElement(const char *name)
{
    if (m_startTagOpen) {
        m_text.push_back('>');
        m_startTagOpen = false;
    }
    if (!m_open.empty())
        m_open.back().hasChildren = true;
    indent();
    m_text.push_back('<');
    m_text.append(name);
    m_open.push_back({name, false});
    m_startTagOpen = true;
}

void XmlWriter::startAttribute(const char *name)
{
    m_text.push_back(' ');
    m_text.append(name);
    m_text.append("=\"", 2);
}

void XmlWriter::writeAttribute(const char *name, const QString &value)
{
    startAttribute(name);
    appendEscaped(m_text, value);
    m_text.push_back('"');
}

void XmlWriter::writeAttribute(const char *name, int value)
{
    startAttribute(name);
    appendNumber(m_text, value);
    m_text.push_back('"');
}

void XmlWriter::writeEndElement()
{
    if (m_open.empty())
        return;
    const Open element = m_open.back();
    m_open.pop_back();
    // A tag still open here belongs to this element, because starting a child would have closed
    // it.
    if (m_startTagOpen) {
        m_text.append("/>", 2);
        m_startTagOpen = false;
        return;
    }
    if (element.hasChildren)
        indent();
    m_text.append("</", 2);
    m_text.append(element.name);
    m_text.push_back('>');
}

} // namespace DrovikXml
