// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a tagged file back as an XML reader would: the innermost elements in file order, each
// with its text, entities resolved. A file whose markup does not parse gives an error.
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamReader>

namespace tarvan::test {

using LeafElements = QList<QPair<QString, QString>>; // tag, text

inline LeafElements leafElements(const QString &text, QString *error)
{
    LeafElements out;
    QXmlStreamReader xml(text);
    QString current;
    QString value;
    bool leaf = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            current = xml.name().toString();
            value.clear();
            leaf = true;
            break;
        case QXmlStreamReader::Characters:
            if (leaf)
                value += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (leaf)
                out << qMakePair(current, value);
            leaf = false;
            break;
        default:
            break;
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return out;
}

inline QStringList valuesOf(const LeafElements &elements, const QString &tag)
{
    QStringList values;
    for (const auto &[name, text] : elements)
        if (name == tag)
            values << text;
    return values;
}

} // namespace tarvan::test
