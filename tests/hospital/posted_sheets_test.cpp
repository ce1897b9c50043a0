// SPDX-License-Identifier: GPL-3.0-or-later
// Posted hospital sheets without the window: the browser's combined filter, sort, sum and
// review copy; the edit load and save; the deletion into the archive; and workstations
// racing each other over one sheet.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/posted_sheets.h"
#include "hospital/sheet_changes.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_posting.h"
#include "shell/audit_reports.h"
#include "sheet_fixture.h"
#include "test_registry.h"

#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace posted_sheets_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test::sheets;
using tarvan::test::DbFixture;

const QString Sub2 = QStringLiteral(u"داروخانه فرعي2");
const QString Sub3 = QStringLiteral(u"داروخانه فرعي3");
const QString ReturnKind = QStringLiteral(u"مرجوعي");
const QString Normal = QStringLiteral(u"عادي");

// A header written as the browser finds it; every other column keeps its default.
void header(qint64 numfa, const QVariantMap &columns)
{
    QStringList names{QStringLiteral("\"NUMFA\""), QStringLiteral("\"SHOMAR\"")};
    QVariantList values{numfa, QString::number(numfa)};
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << db::quoted(it.key());
        values << it.value();
    }
    db::exec(QStringLiteral("INSERT INTO \"AA2\" (%1) VALUES (%2)")
                 .arg(names.join(QStringLiteral(", ")), QStringList(values.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
             values);
}

QList<qint64> numbers(const QList<PostedSheet> &sheets)
{
    QList<qint64> out;
    for (const PostedSheet &s : sheets)
        out << s.number;
    return out;
}

QString headerValue(qint64 numfa, const char *column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM \"AA2\" WHERE \"NUMFA\" = ?").arg(db::quoted(QLatin1String(column))), {numfa})
        .toString();
}

// Posts a sheet of the given lines (item, quantity, location) for the stay.
qint64 post(qint64 stay, const QList<std::tuple<qint64, const char *, QString>> &lines, const QString &lineKind = QString(),
            const QString &kind = QStringLiteral("A"), const QString &op = Me)
{
    for (const auto &[code, quantity, location] : lines) {
        NewSheetLine l = line(code, quantity, kind == QStringLiteral("C") ? 0 : stay, location);
        l.operatorKey = op;
        l.lineKind = lineKind;
        l.sheetKind = kind;
        l.stockKeeping = true;
        const AddResult added = addSheetLine(l);
        if (added.outcome != AddOutcome::Added)
            qFatal("line not added");
    }
    SheetPostRequest r = request(kind == QStringLiteral("C") ? 0 : stay, kind);
    r.operatorKey = op;
    r.lineKind = lineKind;
    r.notes = QStringLiteral("note");
    const SheetPostResult posted = postHospitalSheet(r);
    if (posted.outcome != PostOutcome::Posted)
        qFatal("sheet not posted");
    return posted.number;
}

// The save of a loaded sheet as the entry screen holds it.
SheetEditSave saveOf(const SheetEditLoad &loaded, const QString &op = Me)
{
    SheetEditSave s;
    s.operatorKey = op;
    s.number = loaded.header.number;
    s.loadedVersion = loaded.header.rowVersion;
    s.date = loaded.header.date;
    s.time = loaded.header.time;
    s.bed = loaded.header.bed;
    s.notes = loaded.header.notes;
    s.goods = loaded.header.goods;
    s.payable = loaded.header.payable;
    s.difference = loaded.header.difference;
    s.fee = loaded.header.fee;
    s.editTime = QStringLiteral("11:30:00");
    s.editDate = QStringLiteral("1403/05/03");
    return s;
}

SheetDeleteRequest deletionOf(const PostedSheet &listed, const QString &op = QStringLiteral("Deleter Ali"))
{
    SheetDeleteRequest d;
    d.operatorKey = op;
    d.number = listed.number;
    d.listedVersion = listed.rowVersion;
    d.time = QStringLiteral("12:00:00");
    d.date = QStringLiteral("1403/05/04");
    return d;
}

// Every table an edit or a deletion may touch, as text.
QStringList everything()
{
    QStringList out;
    for (const char *sql : {"SELECT \"COD1\", \"SUPDRU\", \"DR1\", \"DR2\", \"DR3\", \"DRTOTA\", \"STODRU\", \"SUPPLY\" FROM \"D\" ORDER BY \"COD1\"",
                            "SELECT \"NUMFA\", \"TARIKS\", \"GHABEL\", \"TOZHAT\", \"VRAISH\", \"ROWVER\", \"TT\" FROM \"AA2\" ORDER BY \"NUMFA\"",
                            "SELECT \"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\", \"1DR2\" FROM \"AA22\" ORDER BY \"NUMFA\", \"RADEF\"",
                            "SELECT \"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\" FROM \"hospital_AA\" ORDER BY \"PRIMAR\"",
                            "SELECT \"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\" FROM \"hospital_AAA\" ORDER BY \"PRIMAR\"",
                            "SELECT COUNT(*) FROM \"ZAA2\""}) {
        QSqlQuery q = db::exec(QString::fromUtf8(sql));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
            out << row.join(QLatin1Char('|'));
        }
        out << QStringLiteral("--");
    }
    return out;
}

void setWorkingQuantity(const QString &op, qint64 code, const char *quantity)
{
    db::exec(QStringLiteral("UPDATE \"hospital_AA\" SET \"NAMBER\" = ? WHERE \"OPRATO\" = ? AND \"COD1\" = ?"),
             {qty(quantity).toSqlValue(), op, code});
}

// A workstation deleting the sheet it listed. Arguments: the sheet, its listed version.
int deleteListed(const QStringList &args)
{
    try {
        test::connectChild(args);
        const std::optional<PostedSheet> listed = readPostedSheet(args.value(args.size() - 3).toLongLong());
        if (!listed)
            return 5;
        PostedSheet asListed = *listed;
        asListed.rowVersion = args.value(args.size() - 2).toLongLong();
        const SheetChangeResult r = deletePostedSheet(deletionOf(asListed, QStringLiteral("op ") + args.last()));
        db::Database::close();
        return r.done() ? 0 : 4;
    } catch (const std::exception &e) {
        qWarning("delete failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("delete-listed", deleteListed)

// A workstation that loaded the sheet before saves it with 9 units of its item.
// Arguments: the sheet, its loaded version, the item.
int saveLoaded(const QStringList &args)
{
    try {
        test::connectChild(args);
        const QString op = QStringLiteral("op ") + args.last();
        const qint64 item = args.value(args.size() - 2).toLongLong();
        setWorkingQuantity(op, item, "9");
        SheetEditLoad loaded;
        loaded.header = *readPostedSheet(args.value(args.size() - 4).toLongLong());
        loaded.header.rowVersion = args.value(args.size() - 3).toLongLong();
        const SheetChangeResult r = saveSheetEdit(saveOf(loaded, op));
        db::Database::close();
        return r.done() ? 0 : (r.outcome == SheetChangeOutcome::ChangedElsewhere ? 4 : 3);
    } catch (const std::exception &e) {
        qWarning("save failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("save-loaded", saveLoaded)

// The first workstation edits the sheet over and over, setting its quantity to 1, 2, 3...;
// the others post sheets of the same item. Arguments: the stay, the sheet, the item, the
// rounds.
int editOrPost(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 stay = args.value(args.size() - 5).toLongLong();
        const qint64 sheet = args.value(args.size() - 4).toLongLong();
        const qint64 item = args.value(args.size() - 3).toLongLong();
        const int rounds = args.value(args.size() - 2).toInt();
        const QString op = QStringLiteral("op ") + args.last();
        for (int i = 1; i <= rounds; ++i) {
            if (args.last() == QLatin1String("0")) {
                const SheetEditLoad loaded = loadSheetForEdit(op, sheet);
                setWorkingQuantity(op, item, QByteArray::number(i).constData());
                if (!saveSheetEdit(saveOf(loaded, op)).done())
                    return 3;
            } else {
                post(stay, {{item, "1", QStringLiteral(u"داروخانه")}}, QString(), QStringLiteral("A"), op);
            }
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("edit or post failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("edit-or-post", editOrPost)

class HospitalPostedSheetsTest : public QObject
{
    Q_OBJECT

    // The browser's fixture: file numbers, names with "%", "_" and a quote, dates across a
    // year, discharged sheets and a return.
    void browserFixture()
    {
        const QString dash = QStringLiteral("-");
        const QString group = QStringLiteral(u"تک نسخه اي");
        header(1, {{"P", "12"}, {"NK", "Ahmadi"}, {"N", "x_y"}, {"NUMEOP", "O'Brien"}, {"TARIKS", "1403/01/01"},
                   {"TARIK1", "14030101"}, {"SAATSA", "08:00:00"}, {"LEISTJ", "1"}, {"TT", dash}, {"MARJOO", Normal},
                   {"TAKNOS", Normal}, {"GHABEL", 2000000000LL}});
        header(2, {{"P", "120"}, {"NK", "Ahmadian"}, {"N", "xay"}, {"NUMEOP", "OXBrien"}, {"TARIKS", "1403/03/15"},
                   {"TARIK1", "14030315"}, {"SAATSA", "10:00:00"}, {"LEISTJ", "10"}, {"TT", dash}, {"MARJOO", Normal},
                   {"TAKNOS", Normal}, {"GHABEL", 2000000000LL}});
        header(3, {{"P", "1207"}, {"NK", "Bahrami"}, {"TARIKS", "1403/06/31"}, {"TARIK1", "14030631"},
                   {"SAATSA", "23:59:59"}, {"LEISTJ", "15"}, {"TT", "1403/07/01"}, {"MARJOO", Normal}, {"TAKNOS", Normal},
                   {"GHABEL", 500LL}});
        header(4, {{"P", "212"}, {"NK", "a%b"}, {"TARIKS", "1403/07/01"}, {"TARIK1", "14030701"}, {"SAATSA", "09:00:00"},
                   {"LEISTJ", "2"}, {"TT", dash}, {"MARJOO", Normal}, {"TAKNOS", Normal}});
        header(5, {{"P", "13"}, {"NK", ""}, {"TARIKS", "1403/01/01"}, {"TARIK1", "14030101"}, {"SAATSA", "12:00:00"},
                   {"LEISTJ", QStringLiteral(u"غيرجانبي")}, {"TT", dash}, {"MARJOO", ReturnKind}, {"TAKNOS", Normal}});
        header(6, {{"P", ""}, {"NK", "abc"}, {"TARIKS", "1403/01/01"}, {"TARIK1", "14030101"}, {"SAATSA", "13:00:00"},
                   {"LEISTJ", "3"}, {"TT", "1403/02/01"}, {"MARJOO", Normal}, {"TAKNOS", group}});
    }

private slots:
    void filter_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("listed");
        const QList<std::tuple<const char *, QString, QString, QList<qint64>>> cases{
            {"file number is a prefix", "P", "12", {1, 2, 3}},
            {"Persian digits", "P", QStringLiteral(u"۱۲"), {1, 2, 3}},
            {"side list 1 takes 10 to 15", "LEISTJ", "1", {1, 2, 3}},
            {"empty boxes list every sheet", "P", "", {1, 2, 3, 4, 5, 6}},
            {"without case", "NK", "ahm", {1, 2}},
            {"percent is itself", "NK", "a%", {4}},
            {"underscore is itself", "N", "x_", {1}},
            {"quote is itself", "NUMEOP", "O'", {1}},
            {"from-date completed to its day", "day", "14030101", {1, 5, 6}},
            {"hours without both dates", "hours", "", {1, 2, 3, 4, 5, 6}},
            {"dates without hours", "dates", "", {1, 2, 3, 4, 5, 6}},
            {"half year", "half", "", {1, 2, 3, 5, 6}},
            {"to-date before from-date", "backwards", "", {}},
            {"after opening", "opening", "", {1}},
            {"opening without the discharge box", "opening-all", "", {1, 6}},
            {"opening with a group", "opening-group", QStringLiteral(u"تک"), {6}},
            {"opening with a prescription number", "opening-number", "6", {6}},
        };
        for (int engine : {0, 1}) {
            if (engine == 1 && !DbFixture::postgresAvailable())
                continue;
            for (const auto &[name, box, text, listed] : cases)
                QTest::newRow(QStringLiteral("%1 %2").arg(engine ? QStringLiteral("pg") : QStringLiteral("sqlite"),
                                                         QString::fromLatin1(name)).toUtf8().constData())
                    << engine << box << text << listed;
        }
    }
    // The combined filter, as a table of cases on both engines.
    void filter()
    {
        QFETCH(int, engine);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, listed);
        DbFixture fixture(engine ? test::Engine::PostgreSQL : test::Engine::SQLite);
        browserFixture();
        SheetFilter f;
        const auto opening = [&f] {
            f.date = QStringLiteral("1403/01/01");
            f.discharge = QStringLiteral("-");
            f.lineKind = Normal;
        };
        if (box == QLatin1String("P")) f.caseRecord = text;
        else if (box == QLatin1String("LEISTJ")) f.sideList = text;
        else if (box == QLatin1String("NK")) f.familyName = text;
        else if (box == QLatin1String("N")) f.firstName = text;
        else if (box == QLatin1String("NUMEOP")) f.registeredBy = text;
        else if (box == QLatin1String("day")) {
            f.fromDate = f.toDate = text;
            f.fromTime = QStringLiteral("00:00:00");
            f.toTime = QStringLiteral("23:59:59");
        } else if (box == QLatin1String("hours")) {
            f.fromTime = QStringLiteral("09:00:00");
            f.toTime = QStringLiteral("10:00:00");
        } else if (box == QLatin1String("dates")) {
            f.fromDate = QStringLiteral("14030101");
            f.toDate = QStringLiteral("14030101");
        } else if (box == QLatin1String("half")) {
            f.fromDate = QStringLiteral("14030101");
            f.toDate = QStringLiteral("14030631");
            f.fromTime = QStringLiteral("00:00:00");
            f.toTime = QStringLiteral("23:59:59");
        } else if (box == QLatin1String("backwards")) {
            f.fromDate = QStringLiteral("14030631");
            f.toDate = QStringLiteral("14030101");
            f.fromTime = QStringLiteral("00:00:00");
            f.toTime = QStringLiteral("23:59:59");
        } else if (box == QLatin1String("opening")) {
            opening();
        } else if (box == QLatin1String("opening-all")) {
            opening();
            f.discharge.clear();
        } else if (box == QLatin1String("opening-group")) {
            opening();
            f.discharge.clear();
            f.group = text;
        } else if (box == QLatin1String("opening-number")) {
            opening();
            f.discharge.clear();
            f.shomar = text;
        }
        QCOMPARE(numbers(filterPostedSheets(f)), listed);
    }

    // "S" sorts the listed rows, numbers as numbers; the sum is 64-bit and 0 when empty.
    void sortAndSum()
    {
        DbFixture fixture;
        browserFixture();
        QList<PostedSheet> all = filterPostedSheets({});
        sortPostedSheets(all, SheetSort::FamilyName);
        const QList<qint64> byName = numbers(all);
        QCOMPARE(byName.first(), 5LL); // the empty name
        QVERIFY(byName.indexOf(1) < byName.indexOf(2)); // Ahmadi, Ahmadian
        QVERIFY(byName.indexOf(2) < byName.indexOf(3)); // Bahrami
        sortPostedSheets(all, SheetSort::CaseRecord);
        QCOMPARE(numbers(all), (QList<qint64>{6, 1, 5, 2, 4, 3}));
        QCOMPARE(sumOfPayables({}).toString(), QStringLiteral("0"));
        QCOMPARE(sumOfPayables(all).toString(), QStringLiteral("4000000500"));
        QCOMPARE(numbers(postedSheetsDischarged(QStringLiteral("-"))), (QList<qint64>{1, 5, 2, 4}));
    }

    // Review copies the five lines in line order and posts nothing; the return empties it.
    void review_data() { test::addEngineRows(); }
    void review()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        QList<std::tuple<qint64, const char *, QString>> lines;
        for (int i = 0; i < 5; ++i)
            lines.append({item(QStringLiteral("I%1").arg(i)), "1", i == 4 ? Sub3 : Sub2});
        const qint64 sheet = post(stay, lines);
        const QStringList before = everything();
        // Lines left by an earlier screen are not mixed in.
        db::exec(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\") VALUES (?, 1, 1)"), {Me});
        QCOMPARE(copySheetForReview(Me, sheet), Sub3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {Me}).toLongLong(), 5LL);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"COD1\" FROM \"hospital_AA\" ORDER BY \"PRIMAR\""));
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), i);
            QCOMPARE(q.value(1).toLongLong(), std::get<0>(lines.at(i - 1)));
        }
        dropWorkingAndEditCopy(Me);
        QCOMPARE(everything(), before);
    }

    // Edits on a fixture: the counters, ordinary and return, with and without stock keeping.
    void editStock_data() { test::addEngineRows(); }
    void editStock()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{"DR2", 20}, {"DRTOTA", 20}, {"SUPPLY", 20}, {"SUPDRU", 0}});
        const qint64 b = item(QStringLiteral("Beta"), {{"SUPDRU", 10}, {"STODRU", 10}, {"SUPPLY", 10}});
        const qint64 sheet = post(stay, {{a, "5", Sub2}, {b, "3", QStringLiteral(u"داروخانه")}});
        QCOMPARE(number(itemValue(a, "DR2")), QStringLiteral("15"));

        // 5 edited to 7 lowers DR2 by 2; Beta's line removed during the edit comes back whole.
        SheetEditLoad loaded = loadSheetForEdit(Me, sheet);
        QVERIFY(loaded.result.done());
        QCOMPARE(loaded.lastLocation, QStringLiteral(u"داروخانه"));
        QCOMPARE(loaded.lines, 2);
        setWorkingQuantity(Me, a, "7");
        db::exec(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {b});
        QVERIFY(saveSheetEdit(saveOf(loaded)).done());
        const char *expected[][2] = {{"DR2", "13"}, {"DRTOTA", "13"}, {"SUPPLY", "13"}, {"STODRU", "0"}};
        for (const auto &[column, value] : expected)
            QCOMPARE(number(itemValue(a, column)), QString::fromLatin1(value));
        QCOMPARE(number(itemValue(b, "SUPDRU")), QStringLiteral("10"));
        QCOMPARE(number(itemValue(b, "SUPPLY")), QStringLiteral("10"));
        // The new line's snapshot: before it was taken, and after.
        QCOMPARE(number(db::scalar(QStringLiteral("SELECT \"DR2\" FROM \"AA22\" WHERE \"NUMFA\" = ?"), {sheet})), QStringLiteral("15"));
        QCOMPARE(number(db::scalar(QStringLiteral("SELECT \"1DR2\" FROM \"AA22\" WHERE \"NUMFA\" = ?"), {sheet})), QStringLiteral("8"));
        QCOMPARE(count("hospital_AA") + count("hospital_AAA"), 0LL);

        // The same edit of a return raises DR2 by 2.
        const qint64 back = post(stay, {{a, "5", Sub2}}, ReturnKind);
        QCOMPARE(number(itemValue(a, "DR2")), QStringLiteral("18"));
        loaded = loadSheetForEdit(Me, back);
        setWorkingQuantity(Me, a, "7");
        QVERIFY(saveSheetEdit(saveOf(loaded)).done());
        QCOMPARE(number(itemValue(a, "DR2")), QStringLiteral("20"));
        QCOMPARE(number(itemValue(a, "SUPPLY")), QStringLiteral("20"));
        QCOMPARE(headerValue(back, "MARJOO"), ReturnKind);

        // Stock keeping off: header and lines rewritten, D untouched, no snapshot stored.
        loaded = loadSheetForEdit(Me, back);
        setWorkingQuantity(Me, a, "1");
        SheetEditSave off = saveOf(loaded);
        off.stockKeeping = false;
        QVERIFY(saveSheetEdit(off).done());
        QCOMPARE(number(itemValue(a, "DR2")), QStringLiteral("20"));
        QCOMPARE(number(db::scalar(QStringLiteral("SELECT \"NAMBER\" FROM \"AA22\" WHERE \"NUMFA\" = ?"), {back})), QStringLiteral("1"));
        QCOMPARE(number(db::scalar(QStringLiteral("SELECT \"1DR2\" FROM \"AA22\" WHERE \"NUMFA\" = ?"), {back})), QStringLiteral("null"));

        // Saved with no line: amounts 0, all the old stock back.
        loaded = loadSheetForEdit(Me, sheet);
        db::exec(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"), {Me});
        SheetEditSave empty = saveOf(loaded);
        empty.goods = empty.payable = empty.difference = Rials();
        empty.fee.reset();
        QVERIFY(saveSheetEdit(empty).done());
        QCOMPARE(number(itemValue(a, "DR2")), QStringLiteral("27"));
        QCOMPARE(headerValue(sheet, "GHABEL"), QStringLiteral("0"));
        QCOMPARE(headerValue(sheet, "JAMBAH"), QStringLiteral("0"));
        QCOMPARE(headerValue(sheet, "HAGHFA"), QStringLiteral("0"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA22\" WHERE \"NUMFA\" = ?"), {sheet}).toLongLong(), 0LL);
    }

    // What the rewritten header and lines hold.
    void editRewrite_data() { test::addEngineRows(); }
    void editRewrite()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"));
        const qint64 b = item(QStringLiteral("Beta"));
        const qint64 c = item(QStringLiteral("Gamma"));
        const qint64 sheet = post(stay, {{a, "1", Sub2}, {b, "1", Sub2}, {c, "1", Sub2}});
        const QString poster = headerValue(sheet, "NUMEOP");
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"MAHASE\" = 'marked', \"MARJOO\" = '-' WHERE \"NUMFA\" = ?"), {sheet});

        SheetEditLoad loaded = loadSheetForEdit(Me, sheet);
        db::exec(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"COD1\" = ?"), {a});
        SheetEditSave save = saveOf(loaded);
        save.date = QStringLiteral(u"۱۴۰۳/۰۵/۰۱");
        save.notes.clear();
        save.bed = QStringLiteral("12");
        QVERIFY(saveSheetEdit(save).done());
        QCOMPARE(headerValue(sheet, "SHOMAR"), QString::number(sheet));
        QCOMPARE(headerValue(sheet, "TARIKS"), QStringLiteral("1403/05/01"));
        QCOMPARE(headerValue(sheet, "TARIK1"), QStringLiteral("14030501"));
        QCOMPARE(headerValue(sheet, "TOZHAT"), QString());
        QCOMPARE(headerValue(sheet, "T"), QStringLiteral("12"));
        QCOMPARE(headerValue(sheet, "MARJOO"), Normal);
        QCOMPARE(headerValue(sheet, "MAHASE"), QStringLiteral("marked"));
        QCOMPARE(headerValue(sheet, "NUMEOP"), poster);
        QCOMPARE(headerValue(sheet, "TT"), QStringLiteral("-"));
        QCOMPARE(headerValue(sheet, "VRAISH"), QStringLiteral(u"ويرايش"));
        QCOMPARE(headerValue(sheet, "NUMEOV"), Me);
        QCOMPARE(headerValue(sheet, "SAATSV"), QStringLiteral("11:30:00"));
        QCOMPARE(headerValue(sheet, "TARIKV"), QStringLiteral("1403/05/03"));
        QCOMPARE(headerValue(sheet, "ROWVER"), QStringLiteral("2"));
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"COD1\", \"TARIKH\", \"TARIK1\", \"T\", \"STAR\" FROM \"AA22\" "
                                              "WHERE \"NUMFA\" = ? ORDER BY \"RADEF\""), {sheet});
        for (const qint64 code : {b, c}) {
            QVERIFY(q.next());
            QCOMPARE(q.value(1).toLongLong(), code);
            QCOMPARE(q.value(0).toInt(), code == b ? 1 : 2);
            QCOMPARE(q.value(2).toString(), QStringLiteral("1403/05/01"));
            QCOMPARE(q.value(3).toString(), QStringLiteral("14030501"));
            QCOMPARE(q.value(4).toString(), QStringLiteral("12"));
            QCOMPARE(q.value(5).toString(), QStringLiteral("*"));
        }
        QVERIFY(!q.next());

        // A second edit by another operator overwrites the stamp.
        loaded = loadSheetForEdit(QStringLiteral("Other Op"), sheet);
        SheetEditSave again = saveOf(loaded, QStringLiteral("Other Op"));
        again.editTime = QStringLiteral("15:00:00");
        QVERIFY(saveSheetEdit(again).done());
        QCOMPARE(headerValue(sheet, "NUMEOV"), QStringLiteral("Other Op"));
        QCOMPARE(headerValue(sheet, "SAATSV"), QStringLiteral("15:00:00"));

        // A consumables sheet keeps its empty discharge date and the fixed values on its lines.
        const qint64 consumables = post(0, {{a, "1", Sub2}}, QString(), QStringLiteral("C"));
        loaded = loadSheetForEdit(Me, consumables);
        QVERIFY(saveSheetEdit(saveOf(loaded)).done());
        QCOMPARE(headerValue(consumables, "TT"), QStringLiteral("0000/00/00"));
        QSqlQuery line = db::exec(QStringLiteral("SELECT \"COD\", \"R\", \"NK\", \"TB\", \"SB\", \"NBKHSH\" FROM \"AA22\" WHERE \"NUMFA\" = ?"),
                                  {consumables});
        QVERIFY(line.next());
        QCOMPARE((QStringList{line.value(0).toString(), line.value(1).toString(), line.value(2).toString(),
                              line.value(3).toString(), line.value(4).toString(), line.value(5).toString()}),
                 (QStringList{"0", "0", "-", "0000/00/00", "00/00/00", "-"}));
    }

    // Guards: nothing loaded, a copy left by a crash, the sheet gone, discharged or saved
    // elsewhere, a bad date, a missing item, a failure after the stock moved.
    void editGuards_data() { test::addEngineRows(); }
    void editGuards()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{"DR2", 20}});
        const qint64 sheet = post(stay, {{a, "5", Sub2}});
        // Left by a crash: working lines and an edit copy.
        for (const char *table : {"hospital_AA", "hospital_AAA"})
            db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\", \"ANTGAL\") VALUES (?, 1, ?, 4, ?)")
                         .arg(db::quoted(QLatin1String(table))),
                     {Me, a, Sub2});
        QStringList before = everything();
        SheetEditSave nothing;
        nothing.operatorKey = Me;
        nothing.date = QStringLiteral("1403/05/02");
        QCOMPARE(saveSheetEdit(nothing).outcome, SheetChangeOutcome::NotLoaded);
        QCOMPARE(everything(), before);

        // The load starts from an empty copy: the crash's rows are not given back.
        SheetEditLoad loaded = loadSheetForEdit(Me, sheet);
        QCOMPARE(count("hospital_AAA"), 1LL);
        QVERIFY(saveSheetEdit(saveOf(loaded)).done());
        QCOMPARE(number(itemValue(a, "DR2")), QStringLiteral("15"));

        loaded = loadSheetForEdit(Me, sheet);
        setWorkingQuantity(Me, a, "2");
        before = everything();
        SheetEditSave bad = saveOf(loaded);
        bad.date = QStringLiteral("1403/13/01");
        QCOMPARE(saveSheetEdit(bad).outcome, SheetChangeOutcome::BadDate);
        setAfterStockMoveHook([] { throw db::DbError(QStringLiteral("injected")); });
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveSheetEdit(saveOf(loaded)));
        setAfterStockMoveHook({});
        QCOMPARE(everything(), before);

        db::exec(QStringLiteral("INSERT INTO \"hospital_AA\" (\"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\") VALUES (?, 2, 999999, 1)"), {Me});
        QCOMPARE(saveSheetEdit(saveOf(loaded)).outcome, SheetChangeOutcome::ItemMissing);
        db::exec(QStringLiteral("DELETE FROM \"hospital_AA\" WHERE \"COD1\" = 999999"));
        QCOMPARE(everything(), before);

        // Saved by another workstation since the load.
        SheetEditLoad stale = loaded;
        stale.header.rowVersion -= 1;
        QCOMPARE(saveSheetEdit(saveOf(stale)).outcome, SheetChangeOutcome::ChangedElsewhere);
        QCOMPARE(everything(), before);
        // Discharged elsewhere.
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"TT\" = '1403/05/09' WHERE \"NUMFA\" = ?"), {sheet});
        before = everything();
        QCOMPARE(saveSheetEdit(saveOf(loaded)).outcome, SheetChangeOutcome::NotOpen);
        QCOMPARE(loadSheetForEdit(Me, sheet).result.outcome, SheetChangeOutcome::NotOpen);
        QCOMPARE(everything(), before);
        // Deleted elsewhere.
        db::exec(QStringLiteral("DELETE FROM \"AA2\" WHERE \"NUMFA\" = ?"), {sheet});
        before = everything();
        QCOMPARE(saveSheetEdit(saveOf(loaded)).outcome, SheetChangeOutcome::Gone);
        QCOMPARE(loadSheetForEdit(Me, sheet).result.outcome, SheetChangeOutcome::Gone);
        QCOMPARE(everything(), before);
    }

    // Deletion: the stock back by the sheet's kind, the archive row, the refusals.
    void deletion_data() { test::addEngineRows(); }
    void deletion()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{"SUPDRU", 4}, {"STO1", 6}, {"SUPSTO", 6}, {"STODRU", 10}, {"SUPPLY", 10}});
        const qint64 sheet = post(stay, {{a, "5", Sub3}});
        QCOMPARE(number(itemValue(a, "DR3")), QStringLiteral("-5"));
        std::optional<PostedSheet> listed = readPostedSheet(sheet);
        // Changed elsewhere after it was listed, without a new version: the stay's correction.
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"NK\" = 'Corrected' WHERE \"NUMFA\" = ?"), {sheet});
        QVERIFY(deletePostedSheet(deletionOf(*listed)).done());
        const char *expected[][2] = {{"DR3", "0"}, {"DRTOTA", "0"}, {"SUPPLY", "10"}, {"SUPDRU", "4"}, {"SUPSTO", "6"},
                                     {"STODRU", "10"}};
        for (const auto &[column, value] : expected)
            QCOMPARE(number(itemValue(a, column)), QString::fromLatin1(value));
        QCOMPARE(count("AA22"), 0LL);
        QCOMPARE(count("AA2"), 0LL);

        // The archive row, column by column.
        QSqlQuery z = db::exec(QStringLiteral("SELECT \"SHOMAR\", \"TARIKS\", \"TARIK1\", \"SAATSA\", \"NUMEOP\", \"NBKHSH\", "
                                              "\"NB\", \"COD\", \"NK\", \"N\", \"P\", \"R\", \"TB\", \"TT\", \"SB\", \"GHABEL\", "
                                              "\"HAGHFA\", \"JAMBAH\", \"TOZHAT\", \"BB\", \"RNOSHK\", \"LEISTJ\", \"MARJOO\", "
                                              "\"TAKNOS\", \"OPRATO\", \"SAATSV\", \"TARIKV\" FROM \"ZAA2\""));
        QVERIFY(z.next());
        QStringList row;
        for (int i = 0; i < 27; ++i)
            row << z.value(i).toString();
        QCOMPARE(row, (QStringList{QString::number(sheet), "1403/05/02", "14030502", "10:15:00", Me, Ward, "SS",
                                   QString::number(stay), "Corrected", QStringLiteral(u"علي"), "120", "301", "1403/02/10",
                                   "", "10:00:00", "2000", "0", "2000", "note", "A", "1",
                                   QStringLiteral(u"غيرجانبي"), Normal, Normal, "Deleter Ali", "12:00:00", "1403/05/04"}));
        QVERIFY(!z.next());
        const QList<QVariantMap> audit = auditRows(QStringLiteral("A"));
        QCOMPARE(audit.size(), 1);
        QCOMPARE(audit.first().value(QStringLiteral("SHOMAR")).toString(), QString::number(sheet));

        // A return is taken off again, below zero; a consumables sheet keeps its empty date.
        post(stay, {{a, "5", Sub3}});
        const qint64 back = post(stay, {{a, "5", Sub3}}, ReturnKind);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"DR3\" = 2 WHERE \"COD1\" = ?"), {a});
        QVERIFY(deletePostedSheet(deletionOf(*readPostedSheet(back))).done());
        QCOMPARE(number(itemValue(a, "DR3")), QStringLiteral("-3"));
        QCOMPARE(number(itemValue(a, "DRTOTA")), QStringLiteral("-3"));
        const qint64 consumables = post(0, {{a, "1", Sub3}}, QString(), QStringLiteral("C"));
        QVERIFY(deletePostedSheet(deletionOf(*readPostedSheet(consumables))).done());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TT\" FROM \"ZAA2\" WHERE \"SHOMAR\" = ?"), {QString::number(consumables)}).toString(),
                 QStringLiteral("0000/00/00"));
        QCOMPARE(number(itemValue(a, "DR3")), QStringLiteral("-3"));

        // Stock keeping off: the sheet goes, D stays.
        const qint64 quiet = post(stay, {{a, "1", Sub3}});
        SheetDeleteRequest off = deletionOf(*readPostedSheet(quiet));
        off.stockKeeping = false;
        QVERIFY(deletePostedSheet(off).done());
        QCOMPARE(number(itemValue(a, "DR3")), QStringLiteral("-4"));
    }

    void deletionRefusals_data() { test::addEngineRows(); }
    void deletionRefusals()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"));
        const qint64 sheet = post(stay, {{a, "5", Sub3}});
        const PostedSheet listed = *readPostedSheet(sheet);
        QStringList before = everything();
        setAfterStockMoveHook([] { throw db::DbError(QStringLiteral("injected")); });
        QVERIFY_THROWS_EXCEPTION(db::DbError, deletePostedSheet(deletionOf(listed)));
        setAfterStockMoveHook({});
        QCOMPARE(everything(), before);

        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD1\", \"NAMBER\") VALUES (?, 2, 999999, 1)"), {sheet});
        before = everything();
        QCOMPARE(deletePostedSheet(deletionOf(listed)).outcome, SheetChangeOutcome::ItemMissing);
        QCOMPARE(everything(), before);
        db::exec(QStringLiteral("DELETE FROM \"AA22\" WHERE \"COD1\" = 999999"));

        // Edited elsewhere since it was listed.
        const SheetEditLoad loaded = loadSheetForEdit(QStringLiteral("Other"), sheet);
        QVERIFY(saveSheetEdit(saveOf(loaded, QStringLiteral("Other"))).done());
        before = everything();
        QCOMPARE(deletePostedSheet(deletionOf(listed)).outcome, SheetChangeOutcome::ChangedElsewhere);
        QCOMPARE(everything(), before);

        // Discharged: refused, nothing written.
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"TT\" = '1403/05/09' WHERE \"NUMFA\" = ?"), {sheet});
        before = everything();
        QCOMPARE(deletePostedSheet(deletionOf(*readPostedSheet(sheet))).outcome, SheetChangeOutcome::NotOpen);
        QCOMPARE(everything(), before);
    }

    // Workstations racing over one sheet.
    void concurrency_data() { test::addEngineRows(); }
    void concurrency()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Alpha"), {{"SUPDRU", 100}, {"STODRU", 100}, {"SUPPLY", 100}});
        const qint64 b = item(QStringLiteral("Beta"), {{"DR2", 50}, {"DRTOTA", 50}, {"SUPPLY", 50}});

        // Three deleting one sheet: its stock comes back once, one archive row.
        const qint64 sheet = post(stay, {{b, "5", Sub2}});
        const QString version = headerValue(sheet, "ROWVER");
        QList<int> codes = test::runChildren(QStringLiteral("delete-listed"),
                                             fixture.childArguments() << QString::number(sheet) << version, 3);
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes.first(), 0);
        QCOMPARE(codes.count(0), 1);
        QCOMPARE(count("ZAA2"), 1LL);
        QCOMPARE(number(itemValue(b, "DR2")), QStringLiteral("50"));

        // Two that loaded one sheet save it at once: one goes through, the other is refused.
        const qint64 edited = post(stay, {{b, "5", Sub2}});
        for (const char *op : {"op 0", "op 1"})
            QVERIFY(loadSheetForEdit(QString::fromLatin1(op), edited).result.done());
        codes = test::runChildren(QStringLiteral("save-loaded"), fixture.childArguments() << QString::number(edited)
                                      << headerValue(edited, "ROWVER") << QString::number(b),
                                  2);
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int>{0, 4}));
        QCOMPARE(headerValue(edited, "ROWVER"), QStringLiteral("2"));
        QCOMPARE(number(itemValue(b, "DR2")), QStringLiteral("41"));

        // Edits racing postings of the same item lose no move.
        const qint64 raced = post(stay, {{a, "1", QStringLiteral(u"داروخانه")}});
        QCOMPARE(test::runChildren(QStringLiteral("edit-or-post"), fixture.childArguments() << QString::number(stay)
                                       << QString::number(raced) << QString::number(a) << QStringLiteral("5"),
                                   3),
                 (QList<int>{0, 0, 0}));
        // 100, minus the ten postings of 1, minus the edited sheet's final 5.
        QCOMPARE(number(itemValue(a, "SUPDRU")), QStringLiteral("85"));
    }
};

TARVAN_TEST(HospitalPostedSheetsTest)

} // namespace posted_sheets_test
} // namespace

#include "posted_sheets_test.moc"
