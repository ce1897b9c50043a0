// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_save.h"

#include "cashdesk/card_paid.h"
#include "cashdesk/cash_queue.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db/stock_document_posting.h"
#include "insurers/coverage_decision.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "log_capture.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prescription_save_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");
const QString Other = QStringLiteral("DOE JANE");

QString plan() { return coverage_texts::ArmedForcesPlans.at(0); }
QString returnPlan() { return save_texts::ReturnPrefix + QStringLiteral("100"); }

// An item with 5 in store 1, 10 in the pharmacy and 2 in sub-pharmacy 1.
qint64 stockedItem(const QString &name)
{
    return test::stockedItem(name, {.store1 = 5, .pharmacy = 10, .subPharmacy1 = 2});
}

struct Line {
    int radef = 1;
    qint64 item = 0;
    QString quantity;
    QString name1 = QStringLiteral("ITEM");
    QString articl = QStringLiteral("-");
    QString moshab = QStringLiteral("-");
    QString saleType = plan();
    QString form1 = QStringLiteral("-");
    QString doz1 = QStringLiteral(".");
    QString operatorKey = Operator;
    QString beforePharmacy; // a snapshot the line had from its registration
};

void addLine(const Line &l)
{
    db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAME3\", \"FORM\", \"DOZ\", \"FORM1\", \"DOZ1\", "
                            "\"NAMBER\", \"SALE\", \"SALTOT\", \"SATOTM\", \"ANTGAL\", \"SALE1\", \"SALE1T\", \"GROHKA\", "
                            "\"ARTICL\", \"SAHMSA\", \"SAHMBE\", \"AKHTEL\", \"MOSHAB\", \"NOEFRO\", \"OPRATO\", \"TARKEB\", "
                            "\"TAGHAZ\", \"SUPDRU\") "
                            "VALUES (?, ?, ?, 'PN', 'TAB', '10MG', ?, ?, ?, 1000, 2000, 0, 'G', 900, 1800, 'G1', ?, 1620, 180, 200, ?, ?, ?, '-', 3, ?)"),
             {l.radef, l.item, l.name1, l.form1, l.doz1, l.quantity, l.articl, l.moshab, l.saleType, l.operatorKey,
              l.beforePharmacy.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(l.beforePharmacy)});
}

PrescriptionHeader header()
{
    PrescriptionHeader h;
    h.date = QStringLiteral("1403/02/15");
    h.time = QStringLiteral("10:20:30");
    h.savedBy = Operator;
    h.compactDate = QStringLiteral("14030215");
    h.saleType = plan();
    h.firstName = QStringLiteral("ALI");
    h.familyName = QStringLiteral("REZAEI");
    h.serial = QStringLiteral("0012345679");
    h.page = QStringLiteral("4");
    h.visitCompact = QStringLiteral("14030214");
    h.validityCompact = QStringLiteral("14030231");
    h.visitSlashed = QStringLiteral("1403/02/14");
    h.validitySlashed = QStringLiteral("1403/02/31");
    h.optionalCode = QStringLiteral("77");
    h.councilPrefix = QStringLiteral("M-");
    h.councilNumber = QStringLiteral("12345");
    h.doctorName = QStringLiteral("DR X");
    h.doctorGroup = QStringLiteral("GP");
    h.specialty = QStringLiteral("GEN");
    h.goodsTotal = Rials(6000);
    h.organisationShare = Rials(4860);
    h.insuredShare = Rials(540);
    h.sharesTotal = Rials(5400);
    h.priceDifference = Rials(600);
    h.fee = Rials(15000);
    h.discount = Rials(0);
    h.grandTotal = Rials(21000);
    h.freePart = Rials(0);
    h.payable = Rials(1234567);
    h.shift = QStringLiteral("A");
    return h;
}

NewSaveRequest newSave(const PrescriptionHeader &h = header())
{
    NewSaveRequest r;
    r.operatorKey = Operator;
    r.header = h;
    return r;
}

QString text(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString) {
        if (const auto q = Quantity::fromVariant(v); q && v.toString().contains(QLatin1Char('.')))
            return q->toDisplayString();
    }
    return v.toString();
}

QList<QVariantMap> rows(const QString &sql, const QVariantList &params = {})
{
    QList<QVariantMap> result;
    QSqlQuery q = db::exec(sql, params);
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i).toUpper(), q.value(i));
        result << row;
    }
    return result;
}

// Compares the named columns of a row; expected "<null>" for NULL.
void expectColumns(const QVariantMap &row, const QList<std::pair<const char *, QString>> &expected)
{
    for (const auto &[column, value] : expected) {
        const QString actual = text(row.value(QString::fromLatin1(column)));
        if (actual != value)
            QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(QString::fromLatin1(column), actual, value)));
    }
}

QString counter(qint64 item, const char *column)
{
    return db::StockDocumentPosting().counters(item).value(QString::fromLatin1(column)).toDisplayString();
}

int count(const QString &table, const QString &where = QString(), const QVariantList &params = {})
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"%2").arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                      params)
        .toInt();
}

qint64 lastNumber()
{
    return db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"CCCCC\"")).toLongLong();
}

// A saved prescription of two lines of `item` (2 and 1) and one of `other` (4), ready for edit.
SaveResult savedPrescription(qint64 item, qint64 other, const QString &saleType = plan(), bool stock = true)
{
    addLine({1, item, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("-"), saleType,
             QStringLiteral("TWICE"), QStringLiteral("TRK1")});
    addLine({2, other, QStringLiteral("4"), QStringLiteral("B"), QStringLiteral("-"), QStringLiteral("-"), saleType});
    addLine({3, item, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("-"), saleType});
    PrescriptionHeader h = header();
    h.saleType = saleType;
    NewSaveRequest r = newSave(h);
    r.stockKeeping = stock;
    return saveNewPrescription(r);
}

EditSaveRequest editSave(const LoadResult &loaded, const QString &saleType, const QString &operatorKey = Other)
{
    EditSaveRequest r;
    r.operatorKey = operatorKey;
    r.editTime = QStringLiteral("18:00:00");
    r.editDate = QStringLiteral("1403/02/20");
    r.header = header();
    r.header.saleType = saleType;
    r.header.date = loaded.header.date;
    r.header.time = loaded.header.time;
    r.header.savedBy = loaded.header.savedBy;
    r.header.compactDate = loaded.header.compactDate.value_or(QString());
    r.header.paymentLetter = loaded.header.paymentLetter.value_or(QString());
    r.header.shift = loaded.header.shift;
    r.ticket = loaded.ticket;
    return r;
}

// The multi-workstation child: saves prescriptions of two lines over the same two items.
constexpr int Workstations = 8;
constexpr int PrescriptionsEach = 10;
constexpr int EditRounds = 8;

int savePrescriptions(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 a = args.at(2).toLongLong();
        const qint64 b = args.at(3).toLongLong();
        // Each workstation has its own operator and so its own working lines.
        const QString key = QStringLiteral("WS %1").arg(QCoreApplication::applicationPid());
        for (int i = 0; i < PrescriptionsEach; ++i) {
            addLine({1, a, QStringLiteral("1.5"), QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                     QStringLiteral("-"), QStringLiteral("."), key});
            addLine({2, b, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                     QStringLiteral("-"), QStringLiteral("."), key});
            NewSaveRequest r = newSave();
            r.operatorKey = key;
            const SaveResult s = saveNewPrescription(r);
            if (s.outcome != SaveOutcome::Saved) {
                qWarning("save failed: %s", qPrintable(s.message));
                return 2;
            }
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("save-prescriptions", savePrescriptions)

// The multi-workstation child of edits: each round saves a prescription and at once loads it
// for edit and saves it again, while the other workstations do the same. An edit load that
// fails instead of waiting its turn ends the child with 3.
int editPrescriptions(const QStringList &args)
{
    try {
        test::connectChild(args);
        const qint64 a = args.at(2).toLongLong();
        const qint64 b = args.at(3).toLongLong();
        const QString key = QStringLiteral("WS %1").arg(QCoreApplication::applicationPid());
        for (int i = 0; i < EditRounds; ++i) {
            addLine({1, a, QStringLiteral("1.5"), QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                     QStringLiteral("-"), QStringLiteral("."), key});
            addLine({2, b, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                     QStringLiteral("-"), QStringLiteral("."), key});
            NewSaveRequest r = newSave();
            r.operatorKey = key;
            const SaveResult saved = saveNewPrescription(r);
            if (saved.outcome != SaveOutcome::Saved) {
                qWarning("save failed: %s", qPrintable(saved.message));
                return 2;
            }
            LoadResult loaded;
            try {
                loaded = loadForEdit(key, saved.number);
            } catch (const db::DbError &e) {
                qWarning("edit load failed: %s", e.what());
                return 3;
            }
            if (loaded.outcome != LoadResult::Outcome::Loaded)
                return 4;
            const SaveResult edited = saveEditedPrescription(editSave(loaded, plan(), key));
            if (edited.outcome != SaveOutcome::Saved) {
                qWarning("edit save failed: %s", qPrintable(edited.message));
                return 5;
            }
        }
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("edit-prescriptions", editPrescriptions)

class PrescriptionSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void newSaveWritesHeaderLinesAndStock_data() { test::addEngineRows(); }
    void newSaveWritesHeaderLinesAndStock()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        addLine({1, a, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                 QStringLiteral("TWICE"), QStringLiteral("TRK")});
        addLine({2, a, QStringLiteral("1"), QStringLiteral("-")}); // a line named "-" is dropped
        addLine({3, b, QStringLiteral("3"), QStringLiteral("B"), QStringLiteral("-"), coverage_texts::SimilarDrug, plan(),
                 QStringLiteral("-"), QStringLiteral("."), Operator, QStringLiteral("99")});
        addLine({4, a, QStringLiteral("1.5"), QStringLiteral("A2")}); // the same item again
        addLine({1, b, QStringLiteral("7"), QStringLiteral("THEIRS"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                 QStringLiteral("-"), QStringLiteral("."), Other});

        const SaveResult r = saveNewPrescription(newSave());
        QCOMPARE(r.outcome, SaveOutcome::Saved);
        QCOMPARE(r.number, qint64(1));
        QCOMPARE(r.droppedLines, 1);
        QCOMPARE(r.previousSale, QStringLiteral("1,234,567"));
        QCOMPARE(lastNumber(), qint64(1));

        const auto headers = rows(QStringLiteral("SELECT * FROM \"C2\""));
        QCOMPARE(headers.size(), 1);
        expectColumns(headers.first(), {
            {"NUMFA", "1"}, {"SHOMAR", "1"}, {"TARIKS", "1403/02/15"}, {"SAATSA", "10:20:30"}, {"NUMEOP", Operator},
            {"NUMEOV", "<null>"}, {"SAATSV", "<null>"}, {"TARIKV", "<null>"}, {"VRAISH", "<null>"},
            {"TARIK1", "14030215"}, {"NOEFRO", plan()}, {"NUMEBK", "ALI"}, {"NUMEBB", "REZAEI"},
            {"NUMBEM", "0012345679"}, {"NUMSAF", "4"}, {"TARIWW", "14030214"}, {"TARIAT", "14030231"},
            {"TARIW1", "1403/02/14"}, {"TARIA1", "1403/02/31"}, {"AKHTEP", "77"}, {"NUNZAM", "M-12345"},
            {"NUMEPZ", "DR X"}, {"NUMEPB", "GP"}, {"TAKHAS", "GEN"}, {"JAMBAH", "6000"}, {"SAHMSA", "4860"},
            {"SAHMBE", "540"}, {"JAMBEM", "5400"}, {"AKHTEL", "600"}, {"HAGHFA", "15000"}, {"TAKHFI", "0"},
            {"JAMTOT", "21000"}, {"MAAZAD", "0"}, {"GHABEL", "1234567"}, {"DRYFT", "-"}, {"SEFR1", "A"},
            {"DASTMO", "<null>"}, {"AAS", "<null>"}, {"SANDOGOPRATOR", "<null>"}, {"OPRATO", "<null>"},
            {"SHSAFE", "<null>"}, {"KASRMOJODI", "1"},
        });

        const auto saved = rows(QStringLiteral("SELECT * FROM \"C22\" ORDER BY \"RADEF\""));
        QCOMPARE(saved.size(), 3);
        const QList<std::pair<const char *, QString>> common{
            {"NUMFA", "1"}, {"TARIKH", "1403/02/15"}, {"SAAT", "10:20:30"}, {"TARIK1", "14030215"},
            {"NUMEBK", "ALI"}, {"NUMEBB", "REZAEI"}, {"NAME3", "PN"}, {"FORM", "TAB"}, {"DOZ", "10MG"},
            {"SALE", "1000"}, {"SALTOT", "2000"}, {"SATOTM", "0"}, {"SALE1", "900"}, {"SALE1T", "1800"},
            {"GROHKA", "G1"}, {"SAHMSA", "1620"}, {"SAHMBE", "180"}, {"AKHTEL", "200"}, {"ANTGAL", "G"},
            {"TARKEB", "-"}, {"TAGHAZ", "3"}, {"NOEFRO", plan()}, {"OPRATO", "<null>"},
        };
        for (const QVariantMap &row : saved)
            expectColumns(row, common);
        // Lines numbered 1..3 after the drop; the second line of A starts where the first left it.
        expectColumns(saved.at(0), {{"RADEF", "1"}, {"COD1", QString::number(a)}, {"NAME1", "A"}, {"NAMBER", "2"},
                                    {"FORM1", "TWICE"}, {"DOZ1", "TRK"}, {"ARTICL", "-"}, {"MOSHAB", "-"},
                                    {"SUPSTO", "5"}, {"SUPDRU", "10"}, {"STODRU", "15"}, {"DRTOTA", "2"}, {"SUPPLY", "17"},
                                    {"1SUPSTO", "5"}, {"1SUPDRU", "8"}, {"1STODRU", "13"}, {"1DRTOTA", "2"}, {"1SUPPLY", "15"}});
        expectColumns(saved.at(1), {{"RADEF", "2"}, {"COD1", QString::number(b)}, {"MOSHAB", coverage_texts::SimilarDrug},
                                    {"SUPSTO", "5"}, {"SUPDRU", "10"}, {"STODRU", "15"}, {"DRTOTA", "2"}, {"SUPPLY", "17"},
                                    {"1SUPSTO", "<null>"}, {"1SUPDRU", "<null>"}, {"1SUPPLY", "<null>"}});
        expectColumns(saved.at(2), {{"RADEF", "3"}, {"NAME1", "A2"}, {"NAMBER", "1.50"},
                                    {"SUPDRU", "8"}, {"SUPPLY", "15"}, {"1SUPDRU", "6.50"}, {"1STODRU", "11.50"},
                                    {"1SUPPLY", "13.50"}});

        // D: A lost 3.5 from the pharmacy only; B (similar drug) kept its stock.
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("6.50"));
        QCOMPARE(counter(a, "SUPSTO"), QStringLiteral("5"));
        QCOMPARE(counter(a, "DRTOTA"), QStringLiteral("2"));
        QCOMPARE(counter(a, "SUPPLY"), QStringLiteral("13.50"));
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("10"));
        // Only this operator's working lines went.
        QCOMPARE(count(QStringLiteral("C"), QStringLiteral("\"OPRATO\" = ?"), {Operator}), 0);
        QCOMPARE(count(QStringLiteral("C"), QStringLiteral("\"OPRATO\" = ?"), {Other}), 1);

        // The next save draws the next number.
        addLine({1, a, QStringLiteral("1")});
        PrescriptionHeader h = header();
        h.paymentLetter = QStringLiteral("$");
        h.councilPrefix.clear();
        h.payable = Rials(999);
        h.shift.clear();
        h.page.clear();
        const SaveResult second = saveNewPrescription(newSave(h));
        QCOMPARE(second.number, qint64(2));
        QCOMPARE(second.previousSale, QStringLiteral("999"));
        expectColumns(rows(QStringLiteral("SELECT * FROM \"C2\" WHERE \"NUMFA\" = 2")).first(),
                      {{"DRYFT", "$"}, {"NUNZAM", "12345"}, {"SEFR1", "<null>"}, {"NUMSAF", "<null>"}});
    }

    // Direction and switch: a return adds to the pharmacy, the switch off moves nothing (the
    // lines keep what they held), "NIS" still moves on a new save.
    void stockDirectionAndSwitch_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<bool>("stockKeeping");
        QTest::addColumn<QString>("pharmacyAfter");
        QTest::addColumn<QString>("lineAfter");
        QTest::addColumn<QString>("lineBefore");
        QTest::newRow("sale") << plan() << true << "7" << "7" << "10";
        QTest::newRow("return") << returnPlan() << true << "13" << "13" << "10";
        QTest::newRow("NIS") << QStringLiteral("NIS") << true << "7" << "7" << "10";
        QTest::newRow("switch off") << plan() << false << "10" << "<null>" << "99";
        QTest::newRow("short return-like name") << save_texts::ReturnPrefix.left(5) << true << "7" << "7" << "10";
    }
    void stockDirectionAndSwitch()
    {
        QFETCH(QString, saleType);
        QFETCH(bool, stockKeeping);
        DbFixture fixture;
        const qint64 a = stockedItem(QStringLiteral("A"));
        Line l{1, a, QStringLiteral("3"), QStringLiteral("A"), coverage_texts::NonInsured};
        l.saleType = saleType;
        l.beforePharmacy = QStringLiteral("99");
        l.articl = QStringLiteral("-");
        addLine(l);
        PrescriptionHeader h = header();
        h.saleType = saleType;
        NewSaveRequest r = newSave(h);
        r.stockKeeping = stockKeeping;
        const SaveResult s = saveNewPrescription(r);
        QCOMPARE(s.outcome, SaveOutcome::Saved);
        QTEST(counter(a, "SUPDRU"), "pharmacyAfter");
        QCOMPARE(counter(a, "SUPSTO"), QStringLiteral("5"));
        QCOMPARE(counter(a, "DRTOTA"), QStringLiteral("2"));
        const QVariantMap line = rows(QStringLiteral("SELECT * FROM \"C22\"")).first();
        QTEST(text(line.value("1SUPDRU")), "lineAfter");
        QTEST(text(line.value("SUPDRU")), "lineBefore");
        QCOMPARE(text(rows(QStringLiteral("SELECT * FROM \"C2\"")).first().value("KASRMOJODI")),
                 stockKeeping ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void refusalsWriteNothing_data() { test::addEngineRows(); }
    void refusalsWriteNothing()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const auto untouched = [&](int workingLines) {
            QCOMPARE(count(QStringLiteral("C2")), 0);
            QCOMPARE(count(QStringLiteral("C22")), 0);
            QCOMPARE(lastNumber(), qint64(0));
            QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("10"));
            QCOMPARE(count(QStringLiteral("C"), QStringLiteral("\"OPRATO\" = ?"), {Operator}), workingLines);
        };
        addLine({1, a, QStringLiteral("2"), QStringLiteral("A")});
        addLine({2, a, QStringLiteral("1"), QStringLiteral("-")});

        PrescriptionHeader h = header();
        h.payable = Rials(-1);
        SaveResult r = saveNewPrescription(newSave(h));
        QCOMPARE(r.outcome, SaveOutcome::NegativePayable);
        QCOMPARE(r.message, save_texts::NegativePayable);
        untouched(2);

        h.payable = AmountBox::typed(QStringLiteral("12a"));
        r = saveNewPrescription(newSave(h));
        QCOMPARE(r.outcome, SaveOutcome::Refused);
        QCOMPARE(r.message, QStringLiteral(u"«12a» در «قابل پرداخت» عدد صحيح نيست؛ آن را درست کنيد."));
        untouched(2);

        // A bad number in another box stops before stock or number move; the "-" line is gone.
        h = header();
        h.fee = AmountBox::typed(QStringLiteral("1.5"));
        r = saveNewPrescription(newSave(h));
        QCOMPARE(r.outcome, SaveOutcome::Refused);
        QCOMPARE(r.message, notAWholeNumberMessage(QStringLiteral(u"حق فني"), QStringLiteral("1.5")));
        untouched(1);

        // An item missing from D refuses the whole save, also when an earlier line is fine.
        addLine({2, a + 100, QStringLiteral("1"), QStringLiteral("GONE")});
        r = saveNewPrescription(newSave());
        QCOMPARE(r.outcome, SaveOutcome::Refused);
        QVERIFY2(r.message.contains(QString::number(a + 100)), qPrintable(r.message));
        untouched(2);
    }

    void insurerPrescriptionNeedsAnInsuredLine()
    {
        DbFixture fixture;
        const qint64 a = stockedItem(QStringLiteral("A"));
        // No lines at all.
        QCOMPARE(saveNewPrescription(newSave()).outcome, SaveOutcome::NoInsuredLines);
        addLine({1, a, QStringLiteral("1"), QStringLiteral("A"), coverage_texts::NonInsured});
        addLine({2, a, QStringLiteral("1"), QStringLiteral("-")});
        const SaveResult r = saveNewPrescription(newSave());
        QCOMPARE(r.outcome, SaveOutcome::NoInsuredLines);
        QCOMPARE(r.droppedLines, 1);
        QCOMPARE(count(QStringLiteral("C")), 1);
        QCOMPARE(count(QStringLiteral("C2")), 0);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("10"));

        // The same lines under an uninsured or a return sale type are saved.
        for (const QString &saleType : {QStringLiteral("OTC"), returnPlan()}) {
            addLine({1, a, QStringLiteral("1"), QStringLiteral("A"), coverage_texts::NonInsured});
            PrescriptionHeader h = header();
            h.saleType = saleType;
            QCOMPARE(saveNewPrescription(newSave(h)).outcome, SaveOutcome::Saved);
        }
    }

    // A failure after stock moved and the number was drawn leaves everything as it was.
    void failureMidSaveRollsBack_data() { test::addEngineRows(); }
    void failureMidSaveRollsBack()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        if (fixture.engine() == test::Engine::SQLite) {
            db::exec(QStringLiteral("CREATE TRIGGER fail_lines BEFORE INSERT ON \"C22\" BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        } else {
            db::exec(QStringLiteral("CREATE FUNCTION fail_lines() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disk full'; END $$ LANGUAGE plpgsql"));
            db::exec(QStringLiteral("CREATE TRIGGER fail_lines BEFORE INSERT ON \"C22\" FOR EACH ROW EXECUTE FUNCTION fail_lines()"));
        }
        addLine({1, a, QStringLiteral("2"), QStringLiteral("A")});
        const SaveResult r = saveNewPrescription(newSave());
        QCOMPARE(r.outcome, SaveOutcome::Refused);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("10"));
        QCOMPARE(counter(a, "SUPPLY"), QStringLiteral("17"));
        QCOMPARE(lastNumber(), qint64(0));
        QCOMPARE(count(QStringLiteral("C2")), 0);
        const auto working = rows(QStringLiteral("SELECT * FROM \"C\""));
        QCOMPARE(working.size(), 1);
        QCOMPARE(text(working.first().value("1SUPDRU")), QStringLiteral("<null>")); // its snapshot too
    }

    // An imported database's counter table may hold no row: the save makes it and numbers
    // the prescription 1, header and lines alike.
    void counterWithoutItsRow_data() { test::addEngineRows(); }
    void counterWithoutItsRow()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        db::exec(QStringLiteral("DELETE FROM \"CCCCC\""));
        addLine({1, a, QStringLiteral("2"), QStringLiteral("A")});
        const SaveResult r = saveNewPrescription(newSave());
        QCOMPARE(r.outcome, SaveOutcome::Saved);
        QCOMPARE(r.number, qint64(1));
        QCOMPARE(count(QStringLiteral("CCCCC")), 1);
        QCOMPARE(lastNumber(), qint64(1));
        QCOMPARE(count(QStringLiteral("C2"), QStringLiteral("\"NUMFA\" = 1 AND \"SHOMAR\" = 1")), 1);
        QCOMPARE(count(QStringLiteral("C22"), QStringLiteral("\"NUMFA\" = 1")), 1);
        QCOMPARE(count(QStringLiteral("C")), 0);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("8"));
    }

    void previousSaleText_data()
    {
        QTest::addColumn<QString>("payable");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three digits") << "999" << "999";
        QTest::newRow("four") << "1234" << "1,234";
        QTest::newRow("seven") << "1234567" << "1,234,567";
        QTest::newRow("eight") << "12345678" << "12,345,678";
        QTest::newRow("nine") << "123456789" << "123456789";
        QTest::newRow("negative") << "-123456" << "-123,456";
    }
    void previousSaleText()
    {
        QFETCH(QString, payable);
        QTEST(dispensing::previousSaleText(payable), "shown");
    }

    void editLoadCopiesLinesAndHeader_data() { test::addEngineRows(); }
    void editLoadCopiesLinesAndHeader()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        test::addPlan({.name = plan(),
                       .feePayer = QStringLiteral("PAY"),
                       .contractCode = QStringLiteral("CB"),
                       .insurerNumber = QStringLiteral("NB"),
                       .limit = QStringLiteral("500")});
        QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved);
        // Gaps in the saved numbering: the working lines are 1..n, the edit copy keeps them.
        db::exec(QStringLiteral("UPDATE \"C22\" SET \"RADEF\" = \"RADEF\" * 3 - 2"));

        addLine({1, a, QStringLiteral("1"), QStringLiteral("UNSAVED")});
        LoadResult refused = loadForEdit(Operator, 1);
        QCOMPARE(refused.outcome, LoadResult::Outcome::Refused);
        QVERIFY(!refused.message.isEmpty());
        QCOMPARE(count(QStringLiteral("C")), 1);
        QCOMPARE(count(QStringLiteral("CC")), 0);
        db::exec(QStringLiteral("DELETE FROM \"C\""));

        QCOMPARE(loadForEdit(Operator, 99).outcome, LoadResult::Outcome::NotFound);
        const LoadResult loaded = loadForEdit(Operator, 1);
        QCOMPARE(loaded.outcome, LoadResult::Outcome::Loaded);
        QCOMPARE(loaded.lines, 3);
        const auto working = rows(QStringLiteral("SELECT * FROM \"C\" ORDER BY \"RADEF\""));
        const auto copy = rows(QStringLiteral("SELECT * FROM \"CC\" ORDER BY \"RADEF\""));
        QCOMPARE(working.size(), 3);
        QCOMPARE(copy.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(working.at(i).value("RADEF").toInt(), i + 1);
            QCOMPARE(copy.at(i).value("RADEF").toInt(), 3 * i + 1);
            QCOMPARE(working.at(i).value("OPRATO").toString(), Operator);
            expectColumns(working.at(i), {{"TAGHAZ", "3"}, {"SALE1T", "1800"}, {"NOEFRO", plan()}});
        }
        expectColumns(working.at(0), {{"FORM1", "TWICE"}, {"DOZ1", "TRK1"}, {"NAMBER", "2"}, {"SUPDRU", "10"}, {"1SUPDRU", "8"}});

        const LoadedPrescription &h = loaded.header;
        QCOMPARE(h.saleType, plan());
        QCOMPARE(h.runningNumber, QStringLiteral("1"));
        QCOMPARE(h.date, QStringLiteral("1403/02/15"));
        QCOMPARE(h.time, QStringLiteral("10:20:30"));
        QCOMPARE(h.savedBy, Operator);
        QCOMPARE(h.compactDate.value_or(QString()), QStringLiteral("14030215"));
        QCOMPARE(h.councilNumber, QStringLiteral("M-12345"));
        QCOMPARE(h.payable, std::optional<Rials>(1234567));
        QCOMPARE(h.paymentLetter.value_or(QString()), QStringLiteral("-"));
        QCOMPARE(h.shift, QStringLiteral("A"));
        QCOMPARE(h.visitYear + h.visitMonth + h.visitDay, QStringLiteral("14030214"));
        QCOMPARE(h.validityMonth, QStringLiteral("02"));
        QCOMPARE(h.validityDay, QStringLiteral("31"));
        QCOMPARE(h.contractCode, QStringLiteral("CB"));
        QCOMPARE(h.feePayer.value_or(QString()), QStringLiteral("PAY"));
        QVERIFY(h.planLimits);
        QCOMPARE((*h.planLimits)[0], std::optional<Rials>(500));
        QCOMPARE(h.trackingCode.value_or(QString()), QStringLiteral("."));
        QVERIFY(!h.visitDate);
        QCOMPARE(loaded.ticket.number, qint64(1));

        // Review appends the lines without the requested quantity and shows the slashed visit date.
        abandonEdit(Operator);
        QCOMPARE(count(QStringLiteral("C")) + count(QStringLiteral("CC")), 0);
        const LoadResult review = loadForReview(Operator, 1);
        QCOMPARE(review.header.visitDate.value_or(QString()), QStringLiteral("1403/02/14"));
        QVERIFY(!review.header.paymentLetter);
        QCOMPARE(text(rows(QStringLiteral("SELECT * FROM \"C\"")).first().value("TAGHAZ")), QStringLiteral("<null>"));
        QCOMPARE(count(QStringLiteral("CC")), 0);
    }

    void editSaveReplacesLinesAndSettlesStock_data() { test::addEngineRows(); }
    void editSaveReplacesLinesAndSettlesStock()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        const qint64 c = stockedItem(QStringLiteral("C"));
        QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved); // A: 10 - 3 = 7, B: 10 - 4 = 6
        const qint64 key = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"C2\"")).toLongLong();
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"SANDOGOPRATOR\" = 'CASHIER', \"SHSAFE\" = 12, \"aas\" = 'x'"));

        const LoadResult loaded = loadForEdit(Other, 1);
        QCOMPARE(loaded.outcome, LoadResult::Outcome::Loaded);
        // During the edit: A's first line from 2 to 3, B's line deleted, C added with its own text.
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = 3, \"FORM1\" = 'NEW' WHERE \"RADEF\" = 1"));
        db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"COD1\" = ?"), {b});
        addLine({4, c, QStringLiteral("5"), QStringLiteral("C"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                 QStringLiteral("-"), QStringLiteral("TRK9"), Other});
        // The cash box takes the payment meanwhile.
        db::exec(QStringLiteral("UPDATE \"C2\" SET \"DRYFT\" = '$'"));

        EditSaveRequest r = editSave(loaded, plan());
        r.header.payable = Rials(5000);
        r.header.paymentLetter = QStringLiteral("N");
        r.header.shift.clear();
        const SaveResult s = saveEditedPrescription(r);
        QCOMPARE(s.outcome, SaveOutcome::Saved);
        QCOMPARE(s.number, qint64(1));

        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("6")); // one more taken
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("10")); // given back
        QCOMPARE(counter(c, "SUPDRU"), QStringLiteral("5"));
        QCOMPARE(counter(a, "SUPPLY"), QStringLiteral("13"));
        QCOMPARE(lastNumber(), qint64(1));

        const auto headers = rows(QStringLiteral("SELECT * FROM \"C2\""));
        QCOMPARE(headers.size(), 1);
        expectColumns(headers.first(), {
            {"PRIMAR", QString::number(key)}, {"NUMFA", "1"}, {"SHOMAR", "1"}, {"TARIKS", "1403/02/15"},
            {"SAATSA", "10:20:30"}, {"NUMEOP", Operator}, {"NUMEOV", Other}, {"SAATSV", "18:00:00"},
            {"TARIKV", "1403/02/20"}, {"VRAISH", save_texts::Edited}, {"TARIK1", "14030215"}, {"GHABEL", "5000"},
            {"DRYFT", "$"}, {"SEFR1", ""}, {"SANDOGOPRATOR", "CASHIER"}, {"SHSAFE", "12"}, {"AAS", "x"},
            {"KASRMOJODI", "1"},
        });
        const auto saved = rows(QStringLiteral("SELECT * FROM \"C22\" ORDER BY \"RADEF\""));
        QCOMPARE(saved.size(), 3);
        // Each line's before and after are the stock around the edit's own move: the first
        // line takes one more, the unchanged third line moves nothing.
        expectColumns(saved.at(0), {{"RADEF", "1"}, {"COD1", QString::number(a)}, {"NAMBER", "3"}, {"FORM1", "NEW"},
                                    {"DOZ1", "TRK1"}, {"SUPDRU", "7"}, {"1SUPDRU", "6"}, {"TARIKH", "1403/02/15"},
                                    {"SAAT", "10:20:30"}});
        expectColumns(saved.at(1), {{"RADEF", "3"}, {"COD1", QString::number(a)}, {"SUPDRU", "6"}, {"1SUPDRU", "6"}});
        expectColumns(saved.at(2), {{"RADEF", "4"}, {"COD1", QString::number(c)}, {"FORM1", "-"}, {"DOZ1", "TRK9"},
                                    {"1SUPDRU", "5"}});
        QCOMPARE(count(QStringLiteral("C")) + count(QStringLiteral("CC")), 0);

        // An edit saved elsewhere after this load: a second save of the old load is refused.
        const SaveResult stale = saveEditedPrescription(r);
        QCOMPARE(stale.outcome, SaveOutcome::Refused);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("6"));
    }

    // What the old save took comes back in its own direction; what it never took never comes back.
    void editSaveGivesBackWhatWasTaken_data()
    {
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<bool>("savedWithStock");
        QTest::addColumn<QString>("editedAs");
        QTest::addColumn<bool>("editedWithStock");
        QTest::addColumn<QString>("pharmacyAfterSave");
        QTest::addColumn<QString>("pharmacyAfterEdit");
        QTest::addColumn<QString>("lineAfter");
        // A: 10 in the pharmacy; the prescription has 2 + 1 of it. Each line moves by what the
        // edit changes (its new take less what its old self took), so the first line's
        // "after" is the stock its own move left: an unchanged line moves nothing; an edit
        // that moves nothing still gives back what the old save took.
        QTest::newRow("unchanged") << plan() << true << plan() << true << "7" << "7" << "7";
        QTest::newRow("return to sale") << returnPlan() << true << plan() << true << "13" << "7" << "9";
        QTest::newRow("sale to return") << plan() << true << returnPlan() << true << "7" << "13" << "11";
        QTest::newRow("saved with switch off") << plan() << false << plan() << true << "10" << "7" << "8";
        QTest::newRow("edited with switch off") << plan() << true << plan() << false << "7" << "10" << "<null>";
        QTest::newRow("edited as NIS") << plan() << true << QStringLiteral("NIS") << true << "7" << "10" << "<null>";
        QTest::newRow("NIS saved, edited as sale") << QStringLiteral("NIS") << true << plan() << true << "7" << "7" << "7";
    }
    void editSaveGivesBackWhatWasTaken()
    {
        QFETCH(QString, savedAs);
        QFETCH(bool, savedWithStock);
        QFETCH(QString, editedAs);
        QFETCH(bool, editedWithStock);
        DbFixture fixture;
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 0, \"STODRU\" = 5, \"SUPPLY\" = 7 WHERE \"COD1\" = ?"), {b});
        // B is a similar-drug line: it never moves stock either way.
        QCOMPARE(savedPrescription(a, b, savedAs, savedWithStock).outcome, SaveOutcome::Saved);
        db::exec(QStringLiteral("UPDATE \"C22\" SET \"MOSHAB\" = ? WHERE \"COD1\" = ?"), {coverage_texts::SimilarDrug, b});
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 0, \"STODRU\" = 5, \"SUPPLY\" = 7 WHERE \"COD1\" = ?"), {b});
        QTEST(counter(a, "SUPDRU"), "pharmacyAfterSave");

        const LoadResult loaded = loadForEdit(Other, 1);
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NOEFRO\" = ?"), {editedAs});
        EditSaveRequest r = editSave(loaded, editedAs);
        r.stockKeeping = editedWithStock;
        const SaveResult s = saveEditedPrescription(r);
        QCOMPARE(s.outcome, SaveOutcome::Saved);
        QTEST(counter(a, "SUPDRU"), "pharmacyAfterEdit");
        QCOMPARE(counter(a, "SUPSTO"), QStringLiteral("5"));
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("0"));
        QTEST(text(rows(QStringLiteral("SELECT * FROM \"C22\" ORDER BY \"RADEF\"")).first().value("1SUPDRU")), "lineAfter");
        QCOMPARE(text(rows(QStringLiteral("SELECT * FROM \"C2\"")).first().value("KASRMOJODI")),
                 s.stockMoved ? QStringLiteral("1") : QStringLiteral("0"));

        // A second edit without changes leaves D where it was.
        const QString before = counter(a, "SUPDRU");
        const LoadResult again = loadForEdit(Other, 1);
        EditSaveRequest unchanged = editSave(again, editedAs);
        unchanged.stockKeeping = editedWithStock;
        QCOMPARE(saveEditedPrescription(unchanged).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(a, "SUPDRU"), before);
    }

    // The movement card reads each saved line's stock before and after. After an edit they
    // must be the stock around that edit's own move: X from 1 to 4 takes 3 (47 - 1 = 46 ->
    // 43), Y unchanged moves nothing (86 -> 86), Z from 4 to 1 gives 3 back, and a line of
    // X added in the edit takes from what the first line left.
    void editLineSnapshotsAreTheEditsOwnMoves_data() { test::addEngineRows(); }
    void editLineSnapshotsAreTheEditsOwnMoves()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 x = test::stockedItem(QStringLiteral("X"), {.pharmacy = 47});
        const qint64 y = test::stockedItem(QStringLiteral("Y"), {.pharmacy = 88});
        const qint64 z = test::stockedItem(QStringLiteral("Z"), {.pharmacy = 20});
        addLine({1, x, QStringLiteral("1"), QStringLiteral("X")});
        addLine({2, y, QStringLiteral("2"), QStringLiteral("Y")});
        addLine({3, z, QStringLiteral("4"), QStringLiteral("Z")});
        QCOMPARE(saveNewPrescription(newSave()).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(x, "SUPDRU"), QStringLiteral("46"));
        QCOMPARE(counter(y, "SUPDRU"), QStringLiteral("86"));
        QCOMPARE(counter(z, "SUPDRU"), QStringLiteral("16"));

        const LoadResult loaded = loadForEdit(Other, 1);
        QCOMPARE(loaded.outcome, LoadResult::Outcome::Loaded);
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = 4 WHERE \"COD1\" = ?"), {x});
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = 1 WHERE \"COD1\" = ?"), {z});
        addLine({4, x, QStringLiteral("2"), QStringLiteral("X"), QStringLiteral("-"), QStringLiteral("-"), plan(),
                 QStringLiteral("-"), QStringLiteral("."), Other});
        QCOMPARE(saveEditedPrescription(editSave(loaded, plan())).outcome, SaveOutcome::Saved);

        QCOMPARE(counter(x, "SUPDRU"), QStringLiteral("41"));
        QCOMPARE(counter(y, "SUPDRU"), QStringLiteral("86"));
        QCOMPARE(counter(z, "SUPDRU"), QStringLiteral("19"));
        const auto saved = rows(QStringLiteral("SELECT * FROM \"C22\" ORDER BY \"RADEF\""));
        QCOMPARE(saved.size(), 4);
        expectColumns(saved.at(0), {{"COD1", QString::number(x)}, {"SUPDRU", "46"}, {"1SUPDRU", "43"},
                                    {"SUPPLY", "46"}, {"1SUPPLY", "43"}});
        expectColumns(saved.at(1), {{"COD1", QString::number(y)}, {"SUPDRU", "86"}, {"1SUPDRU", "86"},
                                    {"SUPPLY", "86"}, {"1SUPPLY", "86"}});
        expectColumns(saved.at(2), {{"COD1", QString::number(z)}, {"SUPDRU", "16"}, {"1SUPDRU", "19"}});
        expectColumns(saved.at(3), {{"COD1", QString::number(x)}, {"SUPDRU", "43"}, {"1SUPDRU", "41"}});
    }

    // One operator edit-saves twice within one clock second while another workstation holds
    // an older load: who saved and when repeat exactly, yet the older load must be refused,
    // or its save would give back its stale copy of the lines instead of what was taken.
    void staleLoadRefusedAfterTwoEditsInOneSecond_data() { test::addEngineRows(); }
    void staleLoadRefusedAfterTwoEditsInOneSecond()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved); // A: 10 - 3 = 7

        QCOMPARE(saveEditedPrescription(editSave(loadForEdit(Operator, 1), plan(), Operator)).outcome, SaveOutcome::Saved);
        const LoadResult stale = loadForEdit(Other, 1);
        QCOMPARE(stale.outcome, LoadResult::Outcome::Loaded);

        // Same operator, same date, same second: the first line of A from 2 to 5.
        const LoadResult current = loadForEdit(Operator, 1);
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = 5 WHERE \"OPRATO\" = ? AND \"RADEF\" = 1"), {Operator});
        QCOMPARE(saveEditedPrescription(editSave(current, plan(), Operator)).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("4"));

        const SaveResult refused = saveEditedPrescription(editSave(stale, plan(), Other));
        QCOMPARE(refused.outcome, SaveOutcome::Refused);
        QCOMPARE(refused.message, QStringLiteral("اين نسخه در ايستگاه ديگري ويرايش شده است؛ آن را دوباره باز کنيد."));
        // Nothing moved: stock, saved lines and the other workstation's working lines stay.
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("4"));
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("6"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT SUM(\"NAMBER\") FROM \"C22\" WHERE \"COD1\" = ?"), {a}).toDouble(), 6.0);
        expectColumns(rows(QStringLiteral("SELECT * FROM \"C2\"")).first(), {{"NUMEOV", Operator}, {"ROWVER", "3"}});
        QCOMPARE(count(QStringLiteral("C"), QStringLiteral("\"OPRATO\" = ?"), {Other}), 3);
        QCOMPARE(count(QStringLiteral("CC"), QStringLiteral("\"OPRATO\" = ?"), {Other}), 3);

        // Loaded again, the other workstation's save goes through.
        abandonEdit(Other);
        QCOMPARE(saveEditedPrescription(editSave(loadForEdit(Other, 1), plan(), Other)).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("4"));
    }

    // A correction that changes the sale type leaves the lines with the old one; the next
    // edit save must give back in the direction the previous save took, the header's.
    void correctionOfSaleTypeGivesBackByHeader_data() { test::addEngineRows(); }
    void correctionOfSaleTypeGivesBackByHeader()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved); // sold: A 10 - 3 = 7
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("7"));

        // Corrected to a return: the lines keep the sale's type.
        QCOMPARE(saveEditedPrescription(editSave(loadForEdit(Other, 1), returnPlan())).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("13"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C22\" WHERE \"NOEFRO\" = ?"), {plan()}).toInt(), 3);

        // Saved again as the return it now is: nothing changes.
        QCOMPARE(saveEditedPrescription(editSave(loadForEdit(Other, 1), returnPlan())).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("13"));
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("14"));

        // And back to a sale.
        QCOMPARE(saveEditedPrescription(editSave(loadForEdit(Other, 1), plan())).outcome, SaveOutcome::Saved);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("7"));
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("6"));
    }

    // A card payment paid what the terminal approved: an edit that changes the payable keeps
    // that amount, says what is left to collect or to give back, and the sale stays marked
    // paid by card only while the payment covers it.
    void editOfACardPaidSaleKeepsTheApprovedAmount_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<qint64>("firstEdit");
        QTest::addColumn<qint64>("secondEdit"); // 0: none
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("note");
        QTest::addColumn<qint64>("leftToCharge");
        QList<std::pair<const char *, int>> engines{{"sqlite", int(test::Engine::SQLite)}};
        if (DbFixture::postgresAvailable())
            engines.append({"postgresql", int(test::Engine::PostgreSQL)});
        for (const auto &[name, engine] : engines) {
            QTest::addRow("%s: raised", name) << engine << qint64(1300000) << qint64(0) << QStringLiteral("-")
                                    << QStringLiteral("65433 ريال باقي مانده است") << qint64(65433);
            QTest::addRow("%s: lowered", name) << engine << qint64(1200000) << qint64(0) << QStringLiteral("N")
                                     << QStringLiteral("34567 ريال بايد به بيمار پس داده شود") << qint64(-34567);
            QTest::addRow("%s: unchanged", name) << engine << qint64(1234567) << qint64(0) << QStringLiteral("N") << QString() << qint64(0);
            QTest::addRow("%s: raised, then back", name) << engine << qint64(1300000) << qint64(1234567) << QStringLiteral("N") << QString()
                                               << qint64(0);
        }
    }

    void editOfACardPaidSaleKeepsTheApprovedAmount()
    {
        QFETCH(qint64, firstEdit);
        QFETCH(qint64, secondEdit);
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved);
        const cashdesk::CashierStamp stamp{QStringLiteral("1403/02/15"), QStringLiteral("11:00:00"),
                                           QStringLiteral("علي"), QStringLiteral("رضايي")};
        QVERIFY(cashdesk::markSale(1, QStringLiteral("-"), cashdesk::Marking::NonCash, stamp));
        QCOMPARE(cashdesk::cardPaid(1), Rials(1234567));

        SaveResult s;
        for (qint64 payable : {firstEdit, secondEdit}) {
            if (payable == 0)
                continue;
            EditSaveRequest r = editSave(loadForEdit(Other, 1), plan());
            r.header.payable = Rials(payable);
            s = saveEditedPrescription(r);
            QCOMPARE(s.outcome, SaveOutcome::Saved);
        }
        QCOMPARE(cashdesk::cardPaid(1), Rials(1234567));
        QTEST(db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\"")).toString(), "letter");
        QFETCH(QString, note);
        if (note.isEmpty())
            QVERIFY2(s.cardBalance.isEmpty(), qPrintable(s.cardBalance));
        else
            QVERIFY2(s.cardBalance.contains(QStringLiteral("1234567 ريال با کارت")) && s.cardBalance.contains(note),
                     qPrintable(s.cardBalance));
        // The cash box charges the card only what is left.
        QFETCH(qint64, leftToCharge);
        QCOMPARE(cashdesk::payableSum({1}, false), Rials(leftToCharge));
    }

    // A card payment the terminal approved before the save is money already taken: the save
    // keeps exactly the approved amount with the sale and stamps it as the cash box would; the
    // sale counts as paid by card while the approval covers its payable, whatever letter the
    // payment-kind box held, and goes to the cash box's queue for the rest otherwise.
    void cardApprovalBeforeTheSaveIsKeptWithTheSale_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("edit");      // approved while a saved prescription was being edited
        QTest::addColumn<QString>("typed");  // the payment-kind box
        QTest::addColumn<qint64>("approved");
        QTest::addColumn<bool>("standIn");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("note");
        QList<std::pair<const char *, int>> engines{{"sqlite", int(test::Engine::SQLite)}};
        if (DbFixture::postgresAvailable())
            engines.append({"postgresql", int(test::Engine::PostgreSQL)});
        for (const auto &[name, engine] : engines) {
            QTest::addRow("%s: new, covered", name) << engine << false << QString() << qint64(1234567) << false
                                                    << QStringLiteral("N") << QString();
            QTest::addRow("%s: new, card letter typed, stand-in", name)
                << engine << false << QStringLiteral("$") << qint64(1234567) << true << QStringLiteral("N") << QString();
            QTest::addRow("%s: new, short", name) << engine << false << QString() << qint64(1000000) << false
                                                  << QStringLiteral("-") << QStringLiteral("234567 ريال باقي مانده است");
            QTest::addRow("%s: new, over", name) << engine << false << QString() << qint64(1300000) << false
                                                 << QStringLiteral("N")
                                                 << QStringLiteral("65433 ريال بايد به بيمار پس داده شود");
            QTest::addRow("%s: edit, covered", name) << engine << true << QString() << qint64(1234567) << false
                                                     << QStringLiteral("N") << QString();
            QTest::addRow("%s: edit, short", name) << engine << true << QString() << qint64(1000000) << true
                                                   << QStringLiteral("-") << QStringLiteral("234567 ريال باقي مانده است");
        }
    }

    void cardApprovalBeforeTheSaveIsKeptWithTheSale()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(qint64, approved);
        QFETCH(bool, standIn);
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        const cashdesk::CardApproval approval{Rials(approved), standIn, QStringLiteral("1403/02/16"),
                                              QStringLiteral("09:15:00"), QStringLiteral("مريم"), QStringLiteral("احمدي")};
        SaveResult s;
        if (edit) {
            QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved);
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\"")).toString(), QStringLiteral("-"));
            EditSaveRequest r = editSave(loadForEdit(Other, 1), plan());
            r.header.paymentLetter = typed;
            r.cardApproval = approval;
            s = saveEditedPrescription(r);
        } else {
            addLine({1, a, QStringLiteral("2")});
            addLine({2, b, QStringLiteral("1")});
            NewSaveRequest r = newSave();
            r.header.paymentLetter = typed;
            r.cardApproval = approval;
            s = saveNewPrescription(r);
        }
        QCOMPARE(s.outcome, SaveOutcome::Saved);
        QCOMPARE(s.cardApproved, Rials(approved));
        QFETCH(QString, note);
        if (note.isEmpty())
            QVERIFY2(s.cardBalance.isEmpty(), qPrintable(s.cardBalance));
        else
            QVERIFY2(s.cardBalance.contains(note), qPrintable(s.cardBalance));

        QCOMPARE(cashdesk::cardPaid(s.number), Rials(approved));
        const QVariantMap sale = rows(QStringLiteral("SELECT \"DRYFT\", \"SANDOGTAREKH\", \"SANDOGSAAT\", \"SANDOGOPRATOR\", "
                                                     "\"SANDOGSAATEND\" FROM \"C2\" WHERE \"NUMFA\" = ?"),
                                      {s.number})
                                     .value(0);
        QTEST(sale.value(QStringLiteral("DRYFT")).toString(), "letter");
        QCOMPARE(sale.value(QStringLiteral("SANDOGTAREKH")).toString(), approval.date);
        QCOMPARE(sale.value(QStringLiteral("SANDOGSAAT")).toString(), approval.time);
        QCOMPARE(sale.value(QStringLiteral("SANDOGOPRATOR")).toString(), approval.firstName);
        QCOMPARE(sale.value(QStringLiteral("SANDOGSAATEND")).toString(), approval.familyName);
        QCOMPARE(cashdesk::standInApprovals().contains(s.number), standIn);
        // The cash box charges only what the approval left.
        QCOMPARE(cashdesk::payableSum({s.number}, false), Rials(1234567 - approved));
    }

    // Charged from the browser, the approval is kept with the saved prescription at once.
    void cardApprovalOfASavedPrescription_data() { test::addEngineRows(); }
    void cardApprovalOfASavedPrescription()
    {
        DbFixture fixture(test::engineFromData());
        QCOMPARE(savedPrescription(stockedItem(QStringLiteral("A")), stockedItem(QStringLiteral("B"))).outcome,
                 SaveOutcome::Saved);
        const cashdesk::CardApproval part{Rials(1000000), false, QStringLiteral("1403/02/16"), QStringLiteral("09:15:00"),
                                          QStringLiteral("مريم"), QStringLiteral("احمدي")};
        auto kept = cashdesk::keepApprovalOfSavedSale(1, part);
        QVERIFY(kept && !kept->paidInFull());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\"")).toString(), QStringLiteral("-"));
        cashdesk::CardApproval rest = part;
        rest.amount = Rials(234567);
        kept = cashdesk::keepApprovalOfSavedSale(1, rest);
        QVERIFY(kept && kept->paidInFull());
        QCOMPARE(cashdesk::cardPaid(1), Rials(1234567));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\"")).toString(), QStringLiteral("N"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"SANDOGOPRATOR\" FROM \"C2\"")).toString(), QStringLiteral("مريم"));
        // A sale gone meanwhile keeps nothing.
        QVERIFY(!cashdesk::keepApprovalOfSavedSale(99, part));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"cashdesk_card_paid\" WHERE \"NUMFA\" = 99")).toInt(), 0);
    }

    void editSaveRefusals()
    {
        DbFixture fixture;
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        QCOMPARE(savedPrescription(a, b).outcome, SaveOutcome::Saved);
        const LoadResult loaded = loadForEdit(Other, 1);
        EditSaveRequest r = editSave(loaded, plan());
        r.header.payable = Rials(-5);
        QCOMPARE(saveEditedPrescription(r).outcome, SaveOutcome::NegativePayable);
        // An item that left the item master in between refuses the whole edit.
        r.header.payable = Rials(5);
        Line gone{9, a + 50, QStringLiteral("1"), QStringLiteral("GONE")};
        gone.operatorKey = Other;
        addLine(gone);
        SaveResult s = saveEditedPrescription(r);
        QCOMPARE(s.outcome, SaveOutcome::Refused);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("7"));
        QCOMPARE(count(QStringLiteral("C22")), 3);
        QCOMPARE(count(QStringLiteral("CC")), 3);
        // The prescription deleted elsewhere meanwhile.
        db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"RADEF\" = 9"));
        db::exec(QStringLiteral("DELETE FROM \"C2\""));
        s = saveEditedPrescription(r);
        QCOMPARE(s.outcome, SaveOutcome::Refused);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("7"));
        QCOMPARE(count(QStringLiteral("C")), 3);
    }

    void workstationsSaveAtOnce_data() { test::addEngineRows(); }
    void workstationsSaveAtOnce()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        const QList<int> codes = test::runChildren(
            QStringLiteral("save-prescriptions"), fixture.childArguments() + QStringList{QString::number(a), QString::number(b)},
            Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        const int saved = Workstations * PrescriptionsEach;
        QCOMPARE(count(QStringLiteral("C2")), saved);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(DISTINCT \"NUMFA\") FROM \"C2\"")).toInt(), saved);
        QCOMPARE(db::scalar(QStringLiteral("SELECT MAX(\"NUMFA\") FROM \"C2\"")).toInt(), saved);
        QCOMPARE(count(QStringLiteral("C22")), 2 * saved);
        QCOMPARE(counter(a, "SUPDRU"), (Quantity::fromUnits(10) - Quantity::fromHundredths(150 * saved)).toDisplayString());
        QCOMPARE(counter(b, "SUPDRU"), QString::number(10 - 2 * saved));
        QCOMPARE(counter(b, "SUPPLY"), QString::number(17 - 2 * saved));
        QCOMPARE(count(QStringLiteral("C")), 0);
    }

    // Edit loads while other workstations save: each waits its turn, none fails at once.
    void editLoadsWhileOthersSave_data() { test::addEngineRows(); }
    void editLoadsWhileOthersSave()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        const QList<int> codes = test::runChildren(
            QStringLiteral("edit-prescriptions"), fixture.childArguments() + QStringList{QString::number(a), QString::number(b)},
            Workstations);
        QCOMPARE(codes, QList<int>(Workstations, 0));
        const int saved = Workstations * EditRounds;
        QCOMPARE(count(QStringLiteral("C2")), saved);
        QCOMPARE(count(QStringLiteral("C2"), QStringLiteral("\"ROWVER\" = 2")), saved);
        QCOMPARE(count(QStringLiteral("C22")), 2 * saved);
        QCOMPARE(counter(a, "SUPDRU"), (Quantity::fromUnits(10) - Quantity::fromHundredths(150 * saved)).toDisplayString());
        QCOMPARE(counter(b, "SUPPLY"), QString::number(17 - 2 * saved));
        QCOMPARE(count(QStringLiteral("C")) + count(QStringLiteral("CC")), 0);
    }

    // A save the database refuses tells the user in Persian which document was not saved;
    // the statement and the driver's words go to the log only.
    void failedSaveTellsUserInPersian_data() { test::addEngineRows(); }
    void failedSaveTellsUserInPersian()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 a = stockedItem(QStringLiteral("A"));
        addLine({1, a, QStringLiteral("2")});
        db::exec(QStringLiteral("DROP TABLE \"C22\""));
        test::LogCapture log("tarvan.db");
        const SaveResult r = saveNewPrescription(newSave());
        QCOMPARE(r.outcome, SaveOutcome::Refused);
        QVERIFY2(r.message.startsWith(QStringLiteral("نسخه ثبت نشد")), qPrintable(r.message));
        QVERIFY2(!r.message.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(r.message));
        QVERIFY(log.all().contains(QStringLiteral("INSERT INTO \"C22\"")));
        QVERIFY(!log.all().contains(Operator)); // a bound value
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("10"));
        QCOMPARE(count(QStringLiteral("C2")), 0);
        QCOMPARE(count(QStringLiteral("C")), 1);
    }

    // The server drops the connection in the middle of a save: nothing is saved, the user is
    // asked to press save again, the working lines stay, and the second press saves.
    void saveAgainAfterConnectionDroppedMidSave()
    {
        if (!DbFixture::postgresAvailable())
            QSKIP("needs a PostgreSQL server (TARVAN_TEST_PG)");
        DbFixture fixture(test::Engine::PostgreSQL);
        const qint64 a = stockedItem(QStringLiteral("A"));
        const qint64 b = stockedItem(QStringLiteral("B"));
        // The first line insert of a save ends its own session, once.
        db::exec(QStringLiteral("CREATE SEQUENCE drop_once"));
        db::exec(QStringLiteral("CREATE FUNCTION drop_session() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                "IF nextval('drop_once') = 1 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
                                "RETURN NULL; END $$"));
        db::exec(QStringLiteral("CREATE TRIGGER drop_session BEFORE INSERT ON \"C22\" "
                                "FOR EACH STATEMENT EXECUTE FUNCTION drop_session()"));
        addLine({1, a, QStringLiteral("2")});
        addLine({2, b, QStringLiteral("1")});

        const SaveResult lost = saveNewPrescription(newSave());
        QCOMPARE(lost.outcome, SaveOutcome::Refused);
        QVERIFY2(lost.message.contains(QStringLiteral("دوباره دکمه ثبت را بزنيد")), qPrintable(lost.message));
        QVERIFY(lost.message.startsWith(QStringLiteral("ارتباط با بانک اطلاعاتي قطع شد")));
        QCOMPARE(count(QStringLiteral("C2")), 0);
        QCOMPARE(count(QStringLiteral("C"), QStringLiteral("\"OPRATO\" = ?"), {Operator}), 2);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("10"));

        const SaveResult again = saveNewPrescription(newSave());
        QCOMPARE(again.outcome, SaveOutcome::Saved);
        QCOMPARE(again.number, qint64(1));
        QCOMPARE(count(QStringLiteral("C22")), 2);
        QCOMPARE(counter(a, "SUPDRU"), QStringLiteral("8"));
        QCOMPARE(counter(b, "SUPDRU"), QStringLiteral("9"));
    }
};

TARVAN_TEST(PrescriptionSaveTest)

} // namespace prescription_save_test
} // namespace

#include "prescription_save_test.moc"
