#pragma once
// A small XML writer for the store's files: elements with attributes only,
// written as UTF-8. Attribute values are escaped so that any text a reader
// accepted reads back unchanged (line breaks and tabs as character
// references). Callers never store characters that XML cannot hold (see
// isXmlText). The whole document goes to the output in one piece by
// writeEndDocument.

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace DrovikXml {

class XmlWriter
{
public:
    XmlWriter(QByteArray *out, std::size_t sizeHint);

    void writeStartDocument();
    void writeEndDocument();
    void writeStartElement(const char *name);
    void writeAttribute(const char *name, const QString &value);
    void writeAttribute(const char *name, int value);
    void writeEndElement();

private:
    void startAttribute(const char *name);
    void indent();

    QByteArray &m_out;
    std::string m_text;
    struct Open {
        const char *name;
        bool hasChildren;
    };
    std::vector<Open> m_open; // element names are string literals
    bool m_startTagOpen = false;
};

} // namespace DrovikXml
