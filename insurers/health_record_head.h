// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription head of the health-record window: the rules behind its small operations,
// the quick codes its hand-off types into the dispensing window, and the local archive of
// heads (ANFOLANZA444) and their lines (ANFOLANZA44).
#include <QList>
#include <QMap>
#include <QSqlQueryModel>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::health {

// The dispensing window's quick codes for the head's insurer and fund code, in the order
// they are typed; none when the pair has no plan here.
QStringList quickCodes(const QString &insurerCode, const QString &fundCode);

// The gender code of a gender text, or nothing for a text that is none of the three.
std::optional<QString> genderCode(const QString &genderText);

// The dispensing date's first ten characters with a leading zero of month and day blanked
// ("1399/05/07" gives "1399/ 5/ 7").
QString blankedDate(const QString &date);

// The archived head's columns, in the table's order (HID last).
QStringList archivedHeadColumns();

// A head as boxes hold it: column name to text.
using HeadTexts = QMap<QString, QString>;

// Archives the head and the operator's work rows as its lines, in one transaction; the lines
// carry the new head's key. Returns that key.
qint64 archiveHead(const HeadTexts &head, const QString &operatorKey);
// The archived head of a key (every column of archivedHeadColumns()).
HeadTexts archivedHead(qint64 headId);
// Appends the head's lines to the operator's work rows, keeping their row numbers; returns
// how many.
int reviewArchivedLines(qint64 headId, const QString &operatorKey);

// The archived heads whose first and family names start with the typed texts.
class ArchivedHeadsModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void search(const QString &firstName, const QString &familyName);
    std::optional<qint64> headIdAt(int row) const;
};

// The lines of one archived head.
class ArchivedLinesModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void show(std::optional<qint64> headId);
};

// One of the thirteen national code lists, opened by its name (the name the list box shows).
class CodeListModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    // False, with the list emptied, for a name that is not one of the lists.
    bool open(const QString &listName);
    QString listName() const { return m_name; }
    void close();
    struct Entry {
        QString code, text;
    };
    std::optional<Entry> entryAt(int row) const;

private:
    QString m_name;
};

} // namespace tarvan::health
