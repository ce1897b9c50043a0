// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/paradox_exchange.h"
#include "db/cp1256.h"
#include "db/database.h"
#include "db/schema.h"
#include "db_fixture.h"
#include "paradox_fixtures.h"
#include "platform/outside_file.h"
#include "db/text_fold.h"
#include "test_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
extern "C" {
#include <paradox.h>
}

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace paradox_exchange_test {

using namespace Qt::StringLiterals;
using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::test::DbFixture;

struct Field {
    QString name;
    char type;
    int length;
};

int lengthOf(char type, int alpha)
{
    switch (type) {
    case pxfAlpha: return alpha;
    case pxfShort: return 2;
    case pxfLong: return 4;
    default: return 8;
    }
}

void quiet(pxdoc_t *, int, const char *, void *) {}

// A table as the other installation keeps it: the columns given get their own types, the
// rest are texts of 40 characters.
void createTable(const QString &path, const QString &name, const QStringList &columns,
                 const QHash<QString, QPair<char, int>> &special, bool keyed = false)
{
    pxdoc_t *doc = PX_new();
    doc->errorhandler = quiet;
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * columns.size(), "fields"));
    for (int i = 0; i < columns.size(); ++i) {
        const auto kind = special.value(columns[i], qMakePair(char(pxfAlpha), 40));
        fields[i].px_fname = PX_strdup(doc, columns[i].toLatin1().constData());
        fields[i].px_ftype = kind.first;
        fields[i].px_flen = lengthOf(kind.first, kind.second);
        fields[i].px_fdc = 0;
    }
    QVERIFY(PX_create_file(doc, fields, int(columns.size()), QFile::encodeName(path).constData(),
                           keyed ? pxfFileTypIndexDB : pxfFileTypNonIndexDB)
            == 0);
    if (keyed)
        PX_set_value(doc, "numprimkeys", 1);
    PX_set_parameter(doc, "tablename", name.toLatin1().constData());
    PX_set_value(doc, "codepage", 1256);
    PX_close(doc);
    PX_delete(doc);
}

struct Table {
    int codePage = 0;
    QList<QVariantMap> rows;
};

Table readTable(const QString &path)
{
    Table t;
    pxdoc_t *doc = PX_new();
    doc->errorhandler = quiet;
    if (PX_open_file(doc, QFile::encodeName(path).constData()) != 0) {
        PX_delete(doc);
        return t;
    }
    t.codePage = doc->px_head->px_doscodepage;
    const int fields = PX_get_num_fields(doc);
    for (int r = 0; r < PX_get_num_records(doc); ++r) {
        pxval_t **values = PX_retrieve_record(doc, r);
        QVariantMap row;
        for (int i = 0; i < fields; ++i) {
            const QString name = QString::fromLatin1(PX_get_field(doc, i)->px_fname);
            const pxval_t *v = values[i];
            if (v->isnull)
                row.insert(name, QVariant());
            else if (v->type == pxfAlpha)
                row.insert(name, decodeCp1256(QByteArray(v->value.str.val, v->value.str.len)));
            else if (v->type == pxfNumber || v->type == pxfCurrency)
                row.insert(name, v->value.dval);
            else
                row.insert(name, qint64(v->value.lval));
        }
        t.rows << row;
    }
    PX_close(doc);
    PX_delete(doc);
    return t;
}

QByteArray digest(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        hash.addData(name.toUtf8());
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return hash.result();
}

void insertHeader(qint64 number, const QString &visit, const QString &plan, const QVariantMap &more = {})
{
    QVariantMap v = more;
    v.insert(u"NUMFA"_s, number);
    v.insert(u"SHOMAR"_s, number);
    v.insert(u"TARIWW"_s, visit);
    v.insert(u"NOEFRO"_s, plan);
    v.insert(u"JAMBAH"_s, 12345);
    QStringList names;
    QStringList marks;
    QVariantList params;
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        names << db::quoted(it.key());
        marks << u"?"_s;
        params << it.value();
    }
    db::exec(u"INSERT INTO \"C2\" (%1) VALUES (%2)"_s.arg(names.join(u","_s), marks.join(u","_s)), params);
}

void insertLine(qint64 number, const QString &name, const QString &quantity)
{
    db::exec(u"INSERT INTO \"C22\" (\"NUMFA\", \"NAME1\", \"NAMBER\", \"SALTOT\") VALUES (?, ?, ?, 100)"_s,
             {number, name, quantity});
}

class ParadoxExchangeTest : public QObject
{
    Q_OBJECT

    QString a1() const { return QDir(m_dir->path()).filePath(u"A1.DB"_s); }
    QString a2() const { return QDir(m_dir->path()).filePath(u"A2.DB"_s); }

    void createBoth(bool keyedLines = false)
    {
        createTable(a1(), u"A1"_s, paradoxHeaderColumns(),
                    {{u"NUMFA"_s, {char(pxfLong), 0}}, {u"SHOMAR"_s, {char(pxfLong), 0}},
                     {u"NUMSAF"_s, {char(pxfShort), 0}}, {u"JAMBAH"_s, {char(pxfNumber), 0}},
                     {u"NOEFRO"_s, {char(pxfAlpha), 60}}});
        createTable(a2(), u"A2"_s, paradoxLineColumns(),
                    {{u"NUMFA"_s, {char(pxfLong), 0}}, {u"NAMBER"_s, {char(pxfNumber), 0}}}, keyedLines);
    }

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void sendsAndReplaces()
    {
        DbFixture fixture;
        createBoth();
        QCOMPARE(paradoxHeaderColumns().size(), 28);
        QCOMPARE(paradoxLineColumns().size(), 29);
        insertHeader(7, u"14020131"_s, u"خدمات درماني -كاركنان دولت"_s, {{u"NUMSAF"_s, 3}});
        insertHeader(5, u"14020101"_s, u"شرکت نفت"_s);
        insertHeader(9, u"14020201"_s, u"x"_s); // after the range
        insertLine(7, u"ASPIRIN"_s, u"2.5"_s);
        insertLine(7, u"آموكسي"_s, u"1"_s);

        int calls = 0;
        ParadoxSend sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s, [&](int, int) { ++calls; });
        QVERIFY2(sent.sent, qPrintable(sent.message));
        QCOMPARE(sent.headers, 2);
        QCOMPARE(sent.lines, 2);
        QCOMPARE(calls, 2);

        Table headers = readTable(a1());
        QCOMPARE(headers.codePage, 1256);
        QCOMPARE(headers.rows.size(), 2);
        QCOMPARE(headers.rows[0].value(u"SHOMAR"_s).toLongLong(), 5); // visit-date order
        QCOMPARE(headers.rows[0].value(u"NOEFRO"_s).toString(), u"شرکت نفت"_s);
        QVERIFY(headers.rows[0].value(u"NUMSAF"_s).isNull());
        QCOMPARE(headers.rows[1].value(u"NOEFRO"_s).toString(), u"خدمات درماني -كاركنان دولت"_s);
        QCOMPARE(headers.rows[1].value(u"NUMSAF"_s).toLongLong(), 3);
        QCOMPARE(headers.rows[1].value(u"JAMBAH"_s).toDouble(), 12345.0);
        Table lines = readTable(a2());
        QCOMPARE(lines.rows.size(), 2);
        QCOMPARE(lines.rows[0].value(u"NUMFA"_s).toLongLong(), 7);
        QCOMPARE(lines.rows[0].value(u"NAMBER"_s).toDouble(), 2.5);
        QCOMPARE(lines.rows[1].value(u"NAME1"_s).toString(), u"آموكسي"_s);
        QCOMPARE(paradoxHeaderCount(m_dir->path()), 2);

        // A second send of the range leaves one copy; nothing else stays in the folder.
        sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY(sent.sent);
        QCOMPARE(readTable(a1()).rows.size(), 2);
        QCOMPARE(readTable(a2()).rows.size(), 2);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{u"A1.DB"_s, u"A2.DB"_s}));
    }

    void refusalsLeaveTheTables()
    {
        DbFixture fixture;
        QString error;
        QCOMPARE(paradoxHeaderCount(m_dir->path(), &error), -1);
        QVERIFY(!error.isEmpty());
        ParadoxSend sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY(!sent.sent);
        QVERIFY(sent.message.contains(u"A1"_s)); // no tables

        createBoth();
        insertHeader(5, u"14020101"_s, u"شرکت نفت"_s);
        QVERIFY(sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s).sent);
        const QByteArray before = digest(m_dir->path());

        // An empty range says so and changes nothing.
        sent = sendToParadox(m_dir->path(), u"13990101"_s, u"13990131"_s);
        QVERIFY(!sent.sent);
        QVERIFY(!sent.message.isEmpty());
        QCOMPARE(digest(m_dir->path()), before);

        // A value that does not fit its field names the prescription and the column.
        insertHeader(6, u"14020102"_s, u"x"_s, {{u"NUMSAF"_s, 70000}});
        sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY(!sent.sent);
        QVERIFY2(sent.message.contains(u"NUMSAF"_s) && sent.message.contains(u"6"_s), qPrintable(sent.message));
        QCOMPARE(digest(m_dir->path()), before);

        // A character the file's code page has no byte for.
        db::exec(u"UPDATE \"C2\" SET \"NUMSAF\" = 1, \"NOEFRO\" = ? WHERE \"SHOMAR\" = 6"_s, {u"\u4e2d"_s});
        sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY(!sent.sent);
        QVERIFY(sent.message.contains(u"NOEFRO"_s));
        QCOMPARE(digest(m_dir->path()), before);
    }

    // Tables the other installation left that the library cannot be trusted with: a sound
    // one with a timestamp field (the library keeps that value where others keep a pointer)
    // and a damaged one that the library loops on for ever. The count answers or refuses in
    // Persian naming the file, the send refuses, and the program goes on.
    void hostileTablesFromOutside()
    {
        DbFixture fixture;
        createBoth();
        insertHeader(5, u"14020101"_s, u"x"_s);
        test::createTimestampTable(a1(), 41);
        QCOMPARE(paradoxHeaderNumbers(m_dir->path()), QStringList{u"41"_s});
        ParadoxSend sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY(!sent.sent);
        QVERIFY2(sent.message.contains(u"STAMP"_s), qPrintable(sent.message));

        {
            QFile damaged(a1());
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(test::damagedParadoxTable());
        }
        const QByteArray before = digest(m_dir->path());
        const int wait = outside::setReaderWaitMilliseconds(3000);
        int ticks = 0;
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] { ++ticks; });
        clock.start(10);
        QElapsedTimer took;
        took.start();
        QString error;
        QCOMPARE(paradoxHeaderCount(m_dir->path(), &error), -1);
        QVERIFY2(error.contains(a1()), qPrintable(error));
        sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        clock.stop();
        outside::setReaderWaitMilliseconds(wait);
        QVERIFY(!sent.sent);
        QVERIFY2(sent.message.contains(a1()), qPrintable(sent.message));
        QVERIFY(took.elapsed() < 15'000);
        QVERIFY(ticks > 0);
        QCOMPARE(digest(m_dir->path()), before);

        // The program goes on: a sound table in its place is sent to.
        QFile::remove(a1());
        createBoth();
        sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY2(sent.sent, qPrintable(sent.message));
        QCOMPARE(paradoxHeaderCount(m_dir->path()), 1);
    }

    // What the send writes reads back, through the reader, as the values stored: markup,
    // quotes and Persian letters as they are; NUL and control characters folded away.
    void hostileValuesReadBack()
    {
        DbFixture fixture;
        createBoth();
        const QStringList kinds{u"<b>\"&amp;'</b>"_s, u"نفت ی ك"_s, QStringLiteral("a\u0000b\tc\u0001"),
                                u"1</SN><PP>9</PP>"_s};
        for (int i = 0; i < kinds.size(); ++i)
            insertHeader(10 + i, u"14020101"_s, kinds.at(i));
        const ParadoxSend sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY2(sent.sent, qPrintable(sent.message));
        const outside::Reading r = outside::readOutsideFile({outside::Format::Paradox, a1(), u"A1"_s, 0});
        QVERIFY2(r.ok(), qPrintable(r.message));
        const int type = r.table.column(u"NOEFRO"_s);
        const int number = r.table.column(u"SHOMAR"_s);
        QCOMPARE(r.table.rows.size(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i) {
            QCOMPARE(r.table.rows.at(i).at(number), QString::number(10 + i));
            QCOMPARE(r.table.rows.at(i).at(type), foldInput(kinds.at(i)));
        }
    }

    void keyedTableRefused()
    {
        DbFixture fixture;
        createBoth(true);
        insertHeader(5, u"14020101"_s, u"x"_s);
        const QByteArray before = digest(m_dir->path());
        const ParadoxSend sent = sendToParadox(m_dir->path(), u"14020101"_s, u"14020131"_s);
        QVERIFY(!sent.sent);
        QVERIFY(sent.message.contains(u"A2"_s));
        QCOMPARE(digest(m_dir->path()), before);
    }
};

TARVAN_TEST(ParadoxExchangeTest)

} // namespace paradox_exchange_test
} // namespace

#include "paradox_exchange_test.moc"
