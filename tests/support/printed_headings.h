// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printed page read back word by word with the place of each word (pdftotext -bbox), so
// that a test can say under which heading a name or a number was printed: the heading above
// it in a table, or the nearest heading beside it on its line (a table's heading cell, or the
// title a line of "title: value" pairs puts next to its value).
#include "test_helpers.h"

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <limits>
#include <optional>

namespace tarvan::test {

struct PrintedWord {
    QString text; // as typed: joined letter shapes undone, without direction marks
    QRectF box;
    int page = 0;
};

inline QString printedAsTyped(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("[\\p{Cf}\\s]"));
    return text.normalized(QString::NormalizationForm_KC).remove(marks);
}

inline QList<PrintedWord> printedWords(const QString &pdf)
{
    QList<PrintedWord> words;
    QXmlStreamReader xml(programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QPointF from(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF to(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            const QString text = printedAsTyped(xml.readElementText());
            if (!text.isEmpty())
                words << PrintedWord{text, QRectF(from, to), page};
        }
    }
    return words;
}

namespace printed_detail {

inline bool sameLine(const QRectF &a, const QRectF &b)
{
    const double overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return overlap > 0.5 * std::min(a.height(), b.height());
}

inline double gap(const QRectF &a, const QRectF &b)
{
    return std::max(a.left(), b.left()) - std::min(a.right(), b.right());
}

// The place of a text printed as one or more words side by side on one line, read in either
// direction; nothing when it is not printed so.
inline std::optional<PrintedWord> phrase(const QList<PrintedWord> &words, const QString &text, int skip = 0)
{
    const QString wanted = printedAsTyped(text);
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString joined, reversed;
        QRectF box;
        for (qsizetype j = i; j < words.size(); ++j) {
            if (words.at(j).page != words.at(i).page || !sameLine(words.at(j).box, words.at(i).box))
                break;
            // The words of one phrase stand a blank apart, not a cell's border and padding.
            if (j > i && gap(words.at(j - 1).box, words.at(j).box) > 0.45 * words.at(i).box.height())
                break;
            joined += words.at(j).text;
            reversed.prepend(words.at(j).text);
            box = box.isNull() ? words.at(j).box : box.united(words.at(j).box);
            if (joined == wanted || reversed == wanted) {
                if (skip-- > 0)
                    break;
                return PrintedWord{wanted, box, words.at(i).page};
            }
            if (!wanted.contains(words.at(j).text))
                break;
        }
    }
    return std::nullopt;
}

} // namespace printed_detail

// The heading among `headings` that one print of `value` stands under: the nearest heading
// straight above it (overlapping it across) or beside it on its line; empty when no heading
// stands so.
inline QString headingOver(const QList<PrintedWord> &words, const PrintedWord &v, const QStringList &headings)
{
    QString best;
    double nearest = std::numeric_limits<double>::max();
    for (const QString &heading : headings) {
        for (int n = 0;; ++n) {
            const std::optional<PrintedWord> h = printed_detail::phrase(words, heading, n);
            if (!h)
                break;
            if (h->page != v.page)
                continue;
            std::optional<double> distance;
            if (printed_detail::sameLine(h->box, v.box)) {
                distance = printed_detail::gap(h->box, v.box);
            } else if (h->box.bottom() <= v.box.top() + 1 && h->box.left() < v.box.right()
                       && v.box.left() < h->box.right()) {
                distance = v.box.top() - h->box.bottom();
            }
            if (distance && *distance >= -1 && *distance < nearest) {
                nearest = *distance;
                best = heading;
            }
        }
    }
    return best;
}

// The headings among `headings` that the prints of `value` stand under, each once, in the
// order of the prints; a print under none of them (a name in a page's title line) adds
// nothing. A value printed only under its own heading gives exactly that heading.
inline QStringList headingsOf(const QList<PrintedWord> &words, const QString &value, const QStringList &headings)
{
    QStringList found;
    for (int n = 0;; ++n) {
        const std::optional<PrintedWord> v = printed_detail::phrase(words, value, n);
        if (!v)
            break;
        const QString h = headingOver(words, *v, headings);
        if (!h.isEmpty() && !found.contains(h))
            found << h;
    }
    return found;
}

} // namespace tarvan::test
