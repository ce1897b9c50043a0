// SPDX-License-Identifier: GPL-3.0-or-later
// Eight workstations at once on the same twelve items, each running a random mix of sales,
// purchases, returns and transfers with their edits and deletions. Afterwards every item's
// every counter is its start plus the moves of the documents that stayed saved, every
// document kind's numbers are unique, no document is left without its rows or rows without
// their document, and no workstation met a deadlock or an error other than being told that
// another workstation changed or deleted the document first.
#include "db/stock_document_posting.h"
#include "db/stock_locations.h"
#include "db/tables.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_deletion.h"
#include "dispensing/prescription_save.h"
#include "document_steps.h"
#include "log_capture.h"
#include "purchasing/transfer_stock.h"
#include "purchasing_fixture.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace workstation_mix_test {

using namespace tarvan;
using namespace tarvan::test::documents;
using tarvan::test::DbFixture;

constexpr int Workstations = 8;
constexpr int Items = 12;
constexpr int StepsEach = 150;

// Exit codes of a workstation.
constexpr int Clean = 0;
constexpr int Failed = 1;
constexpr int Deadlocked = 3;

QString salePlan()
{
    return dispensing::coverage_texts::ArmedForcesPlans.at(0);
}

const QStringList &documentLocations()
{
    static const QStringList l{db::lineNameOf(db::Location::Store1), db::lineNameOf(db::Location::Store2),
                               db::lineNameOf(db::Location::Store3), db::lineNameOf(db::Location::Pharmacy)};
    return l;
}

// The transfer's places: the stores, the pharmacy and two sub-pharmacies.
QStringList transferPlaces()
{
    const QStringList all = purchasing::transferLocationNames();
    return all.mid(0, 6);
}

dispensing::PrescriptionHeader saleHeader()
{
    dispensing::PrescriptionHeader h;
    h.date = Today;
    h.time = QStringLiteral("10:20:30");
    h.compactDate = QStringLiteral("14021001");
    h.saleType = salePlan();
    h.firstName = QStringLiteral("ALI");
    h.familyName = QStringLiteral("REZAEI");
    h.serial = QStringLiteral("0012345679");
    h.goodsTotal = Rials(6000);
    h.organisationShare = Rials(4860);
    h.insuredShare = Rials(540);
    h.sharesTotal = Rials(5400);
    h.grandTotal = Rials(6000);
    h.discount = Rials(0);
    h.freePart = Rials(0);
    h.payable = Rials(600);
    return h;
}

void typeSaleLine(const QString &op, int radef, qint64 item, const QString &quantity)
{
    db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\", "
                            "\"MOSHAB\", \"NOEFRO\", \"OPRATO\") VALUES (?, ?, 'ITEM', ?, 1000, 2000, '-', '-', ?, ?)"),
             {radef, item, quantity, salePlan(), op});
}

QList<qint64> keysOf(const char *sql)
{
    QList<qint64> keys;
    QSqlQuery q = db::exec(QString::fromLatin1(sql));
    while (q.next())
        keys << q.value(0).toLongLong();
    return keys;
}

// One workstation's mix ("--child mixed-workstation <db> <items> <index>").
class Workstation
{
public:
    Workstation(const QList<qint64> &items, int index)
        : m_items(items), m_op(QStringLiteral("WS %1").arg(index)), m_random(7919u * quint32(index + 1))
    {
    }

    // Runs the steps; false when a step failed for another reason than another
    // workstation's change.
    bool run(int steps)
    {
        bool clean = true;
        for (int i = 0; i < steps; ++i) {
            clearWorkingRows();
            try {
                clean = step() && clean;
            } catch (const db::DbError &e) {
                if (changedElsewhere(e)) {
                    ++m_refused;
                } else {
                    qWarning("%s: %s", qPrintable(m_op), e.what());
                    clean = false;
                }
            }
        }
        clearWorkingRows();
        qInfo("%s: %d steps, %d refused for another workstation's change", qPrintable(m_op), steps, m_refused);
        return clean;
    }

private:
    qint64 item() { return m_items.at(int(m_random.bounded(Items))); }
    QString quantity() { return QString::number(1 + m_random.bounded(4)) + (m_random.bounded(2) ? QStringLiteral(".5") : QString()); }
    template <typename List>
    auto pick(const List &list) { return list.at(int(m_random.bounded(quint32(list.size())))); }

    void clearWorkingRows()
    {
        for (const char *t : {"C", "CC", "FA", "FAA", "BA", "BAA", "M", "MM"})
            db::exec(QStringLiteral("DELETE FROM \"%1\" WHERE \"OPRATO\" = ?").arg(QString::fromLatin1(t)), {m_op});
    }

    bool step()
    {
        const Kind kinds[] = {Kind::Purchase, Kind::Return, Kind::Transfer};
        switch (m_random.bounded(4)) {
        case 0: return sale();
        default: break;
        }
        const Kind kind = kinds[m_random.bounded(3)];
        switch (m_random.bounded(4)) {
        case 0: return edit(kind);
        case 1: return remove(kind);
        default: return document(kind);
        }
    }

    bool document(Kind kind)
    {
        const int rows = 1 + int(m_random.bounded(3));
        for (int r = 1; r <= rows; ++r) {
            if (kind == Kind::Transfer) {
                QStringList places = transferPlaces();
                const QString from = pick(places);
                places.removeAll(from);
                typeRow(kind, m_op, r, item(), quantity(), from, pick(places));
            } else {
                typeRow(kind, m_op, r, item(), quantity(), pick(documentLocations()));
            }
        }
        if (registerTyped(kind, m_op) != 0)
            return true;
        qWarning("%s: nothing registered", qPrintable(m_op));
        return false;
    }

    // The newest few documents of the kind: workstations often meet on the same one.
    QList<qint64> saved(Kind kind)
    {
        const QList<qint64> keys = keysOf(kind == Kind::Purchase ? "SELECT \"NUMFA\" FROM \"FA2\" ORDER BY \"NUMFA\""
                                          : kind == Kind::Return ? "SELECT \"NUMFA\" FROM \"BA2\" ORDER BY \"NUMFA\""
                                                                 : "SELECT \"NUMFA\" FROM \"M2\" ORDER BY \"NUMFA\"");
        return keys.mid(qMax<qsizetype>(0, keys.size() - 4));
    }

    // A moment at the window between loading a document and saving it.
    void think() { QThread::msleep(m_random.bounded(20)); }

    bool edit(Kind kind)
    {
        const QList<qint64> keys = saved(kind);
        if (keys.isEmpty())
            return true;
        const qint64 key = pick(keys);
        const qint64 version = loadForEdit(kind, key, m_op);
        const int rows = db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"OPRATO\" = ?")
                                        .arg(db::quoted(workingTableOf(kind))),
                                    {m_op})
                             .toInt();
        if (rows == 0)
            return true;
        setQuantity(kind, m_op, 1 + int(m_random.bounded(quint32(rows))), quantity());
        think();
        saveEdit(kind, key, version, m_op);
        return true;
    }

    bool remove(Kind kind)
    {
        const QList<qint64> keys = saved(kind);
        if (keys.isEmpty())
            return true;
        const qint64 key = pick(keys);
        const std::optional<qint64> listed = listedVersion(kind, key);
        if (!listed)
            return true; // gone since the list was read
        deleteListed(kind, key, *listed, m_op);
        return true;
    }

    bool sale()
    {
        QList<qint64> numbers = keysOf("SELECT \"NUMFA\" FROM \"C2\" ORDER BY \"NUMFA\"");
        numbers = numbers.mid(qMax<qsizetype>(0, numbers.size() - 4));
        const quint32 what = numbers.isEmpty() ? 0 : m_random.bounded(4);
        if (what <= 1) {
            const int lines = 1 + int(m_random.bounded(3));
            for (int l = 1; l <= lines; ++l)
                typeSaleLine(m_op, l, item(), quantity());
            dispensing::NewSaveRequest r;
            r.operatorKey = m_op;
            r.header = saleHeader();
            r.header.savedBy = m_op;
            return saleSaved(dispensing::saveNewPrescription(r));
        }
        const qint64 number = pick(numbers);
        if (what == 2) {
            const dispensing::LoadResult loaded = dispensing::loadForEdit(m_op, number);
            if (loaded.outcome == dispensing::LoadResult::Outcome::NotFound)
                return true; // deleted since the list was read
            if (loaded.outcome != dispensing::LoadResult::Outcome::Loaded)
                return refusedForAnother(loaded.message);
            db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = ? WHERE \"OPRATO\" = ? AND \"RADEF\" = 1"),
                     {quantity(), m_op});
            think();
            dispensing::EditSaveRequest r;
            r.operatorKey = m_op;
            r.editTime = QStringLiteral("11:00:00");
            r.editDate = Today;
            r.header = saleHeader();
            r.header.date = loaded.header.date;
            r.header.time = loaded.header.time;
            r.header.savedBy = loaded.header.savedBy;
            r.header.compactDate = loaded.header.compactDate.value_or(QString());
            r.header.paymentLetter = loaded.header.paymentLetter.value_or(QString());
            r.ticket = loaded.ticket;
            return saleSaved(dispensing::saveEditedPrescription(r));
        }
        dispensing::DeletionRequest d;
        d.number = number;
        d.operatorKey = m_op;
        d.operatorName = m_op;
        d.today = Today;
        d.time = QStringLiteral("12:00:00");
        const dispensing::DeletionResult deleted = dispensing::deletePrescription(d);
        return deleted.deleted || refusedForAnother(deleted.message);
    }

    bool saleSaved(const dispensing::SaveResult &r)
    {
        return r.outcome == dispensing::SaveOutcome::Saved || refusedForAnother(r.message);
    }

    bool refusedForAnother(const QString &message)
    {
        if (message.contains(QStringLiteral("ايستگاه ديگري"))) {
            ++m_refused;
            return true;
        }
        qWarning("%s: %s", qPrintable(m_op), qPrintable(message));
        return false;
    }

    QList<qint64> m_items;
    QString m_op;
    QRandomGenerator m_random;
    int m_refused = 0;
};

int mixedWorkstation(const QStringList &args)
{
    try {
        test::connectChild(args);
        Session::instance().signIn(QStringLiteral("1"), QStringLiteral("WS"), args.last(), QStringLiteral("ws"),
                                   QStringLiteral("1"));
        QList<qint64> items;
        for (const QString &code : args.at(2).split(QLatin1Char(',')))
            items << code.toLongLong();
        test::LogCapture log("tarvan.db");
        const bool clean = Workstation(items, args.last().toInt()).run(StepsEach);
        db::Database::close();
        if (log.all().contains(QStringLiteral("deadlock"), Qt::CaseInsensitive))
            return Deadlocked;
        return clean ? Clean : Failed;
    } catch (const std::exception &e) {
        qWarning("workstation failed: %s", e.what());
        return Failed;
    }
}
TARVAN_CHILD("mixed-workstation", mixedWorkstation)

// What the documents that stayed saved moved, by item and location counter.
using Moves = QHash<qint64, QHash<QString, Quantity>>;

void addMoves(Moves &moves, const QString &sql, int sign, bool twoPlaces = false)
{
    QSqlQuery q = db::exec(sql);
    while (q.next()) {
        const qint64 code = q.value(0).toLongLong();
        const Quantity quantity = Quantity::fromVariant(q.value(1)).value_or(Quantity());
        const auto place = [&](const QString &name, int direction) {
            const auto location = twoPlaces ? purchasing::transferLocation(name) : db::locationFromRowText(name);
            if (location)
                moves[code][db::counterColumn(*location)] += direction < 0 ? -quantity : quantity;
        };
        place(q.value(2).toString(), sign);
        if (twoPlaces)
            place(q.value(3).toString(), -sign);
    }
}

int count(const QString &sql)
{
    return db::scalar(sql).toInt();
}

class WorkstationMixTest : public QObject
{
    Q_OBJECT
private slots:
    void eightWorkstations_data() { test::addEngineRows(); }
    void eightWorkstations()
    {
        DbFixture fixture(test::engineFromData());
        const QStringList counters = db::stockCounterColumns();
        const QStringList locationCounters = counters.mid(0, 11);
        QList<qint64> items;
        QStringList codes;
        for (int i = 0; i < Items; ++i) {
            QVariantMap columns{{QStringLiteral("NAME1"), QStringLiteral("ITEM %1").arg(i)}};
            for (const char *c : {"STO1", "STO2", "STO3", "SUPDRU"})
                columns.insert(QString::fromLatin1(c), 1000);
            for (int d = 1; d <= 7; ++d)
                columns.insert(QStringLiteral("DR%1").arg(d), 100);
            columns.insert(QStringLiteral("SUPSTO"), 3000);
            columns.insert(QStringLiteral("STODRU"), 4000);
            columns.insert(QStringLiteral("DRTOTA"), 700);
            columns.insert(QStringLiteral("SUPPLY"), 4700);
            items << test::lookupItem(columns);
            codes << QString::number(items.last());
        }
        QHash<qint64, db::StockCounters> start;
        for (qint64 code : items)
            start.insert(code, db::StockDocumentPosting().counters(code));

        QElapsedTimer clock;
        clock.start();
        const QList<int> exits = test::runChildren(QStringLiteral("mixed-workstation"),
                                                   fixture.childArguments() + QStringList{codes.join(QLatin1Char(','))},
                                                   Workstations, 180000);
        qInfo("%d workstations, %d steps each: %lld ms", Workstations, StepsEach, clock.elapsed());
        QCOMPARE(exits, QList<int>(Workstations, Clean));

        // Every document kind's numbers are its own.
        for (const char *sql : {"SELECT COUNT(*) - COUNT(DISTINCT \"NUMFA\") FROM \"FA2\"",
                                "SELECT COUNT(*) - COUNT(DISTINCT \"SHOMAR\") FROM \"BA2\"",
                                "SELECT COUNT(*) - COUNT(DISTINCT \"NUMFA\") FROM \"M2\"",
                                "SELECT COUNT(*) - COUNT(DISTINCT \"NUMFA\") FROM \"C2\""})
            QCOMPARE(count(QString::fromLatin1(sql)), 0);
        // No header without its rows, no rows without their header, no rows left typed.
        for (const auto &[header, rows] : {std::pair{"FA2", "FA2-2"}, {"BA2", "BA2-2"}, {"M2", "M22"}, {"C2", "C22"}}) {
            const QString h = QString::fromLatin1(header), r = QString::fromLatin1(rows);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 x WHERE NOT EXISTS (SELECT 1 FROM %2 y WHERE y.\"NUMFA\" = x.\"NUMFA\")")
                               .arg(db::quoted(h), db::quoted(r))),
                     0);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 y WHERE NOT EXISTS (SELECT 1 FROM %2 x WHERE x.\"NUMFA\" = y.\"NUMFA\")")
                               .arg(db::quoted(r), db::quoted(h))),
                     0);
        }
        for (const char *t : {"C", "CC", "FA", "FAA", "BA", "BAA", "M", "MM"})
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(t))), 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM \"FA2\"")) > 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")) > 0);

        // Every counter: its start plus the moves of what stayed saved.
        Moves moves;
        addMoves(moves, QStringLiteral("SELECT r.\"COD1\", r.\"NAMBER\", r.\"ANTGAL\" FROM \"FA2-2\" r JOIN \"FA2\" h "
                                       "ON h.\"NUMFA\" = r.\"NUMFA\" WHERE h.\"STOCKMOVED\" = 1"),
                 +1);
        addMoves(moves, QStringLiteral("SELECT r.\"COD1\", r.\"NAMBER\", r.\"ANTGAL\" FROM \"BA2-2\" r"), -1);
        addMoves(moves, QStringLiteral("SELECT r.\"COD1\", r.\"NAMBER\", r.\"ANTGAL\", r.\"1ANTGA\" FROM \"M22\" r"), -1, true);
        addMoves(moves, QStringLiteral("SELECT r.\"COD1\", r.\"NAMBER\", '%1' FROM \"C22\" r JOIN \"C2\" h ON h.\"NUMFA\" = r.\"NUMFA\" "
                                       "WHERE h.\"KASRMOJODI\" = 1")
                            .arg(db::lineNameOf(db::Location::Pharmacy)),
                 -1);
        for (qint64 code : items) {
            db::StockCounters expected;
            for (const QString &c : locationCounters)
                expected.set(*db::counterNamed(c), start.value(code).value(c) + moves.value(code).value(c));
            expected = purchasing::recomputeStockTotals(expected);
            const db::StockCounters now = db::StockDocumentPosting().counters(code);
            for (const QString &c : counters)
                QVERIFY2(now.value(c) == expected.value(c),
                         qPrintable(QStringLiteral("item %1 %2: %3, expected %4")
                                        .arg(code)
                                        .arg(c, now.value(c).toDisplayString(), expected.value(c).toDisplayString())));
        }
    }
};

TARVAN_TEST(WorkstationMixTest)

} // namespace workstation_mix_test
} // namespace

#include "workstation_mix_test.moc"
