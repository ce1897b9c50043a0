// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts a save keeps only as far as their columns hold: each is cut as db::cutSavedText cuts
// it, and the boxes whose text lost its end are noted, so that the user is told after the save
// instead of finding the end missing later.
#include <QString>
#include <QStringList>

namespace tarvan::clinic {

class ShortenedTexts
{
public:
    // The text as `table`.`column` stores it; `box` names the box in what the user is told
    // when the text had to be cut.
    QString keep(const QString &table, const QString &column, const QString &typed, const QString &box);
    const QStringList &boxes() const { return m_boxes; }

private:
    QStringList m_boxes;
};

// What the user is told after a save that cut the texts of these boxes; empty when none was.
QString shortenedMessage(const QStringList &boxes);

} // namespace tarvan::clinic
