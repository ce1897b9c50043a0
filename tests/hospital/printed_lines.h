// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printed report read back: the lines of its PDF's text as pdftotext gives them, each
// without its blanks. Arabic letters come out in their presentation forms, runs of either
// direction between direction marks, and a short bold word often with blanks between its
// glyphs; undone here, a word printed whole stands in one line, and a word broken across
// lines in none.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace tarvan::test {

inline QStringList printedLines(const QString &pdfText)
{
    QString text = pdfText.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    text.remove(marks);
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line.remove(blanks);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The words of `expected` that no printed line holds whole.
inline QStringList brokenWords(const QStringList &lines, const QStringList &expected)
{
    QStringList broken;
    for (const QString &word : expected)
        if (std::none_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(word); }))
            broken << word;
    return broken;
}

} // namespace tarvan::test
