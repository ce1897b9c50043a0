// SPDX-License-Identifier: GPL-3.0-or-later
// The paths a person repeats all day run their statements prepared once per connection: the
// second time, nothing is prepared again and every statement is one round trip. On
// PostgreSQL this is read off the wire itself, as the client library traces what it sends.
#include "catalogue/item_search.h"
#include "catalogue/item_search_model.h"
#include "clinic/admission_registration.h"
#include "clinic/triage_calls.h"
#include "db/database.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "insurers/coverage_decision.h"
#include "dispensing/item_strip_list.h"
#include "dispensing/item_strip_search.h"
#include "dispensing/line_amounts.h"
#include "dispensing/line_registration.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/prescription_save.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_posting.h"
#include "insurers/health_insurance_handoff.h"
#include "insurers/health_insurance_prescription.h"
#include "purchasing/registration.h"
#include "purchasing/transfer_registration.h"

#include "db_fixture.h"
#include "test_registry.h"

#include <QSqlDriver>
#include <QTest>

#include <libpq-fe.h>

#include <cstdio>
#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace prepared_once_test {

using namespace tarvan;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("WIRE OPERATOR");

// What the client library sends on the default connection while it lives, one message a
// line (PostgreSQL only; on SQLite it reads nothing).
class WireTrace
{
public:
    WireTrace()
    {
        const QVariant handle = db::Database::connection().driver()->handle();
        if (db::Database::dialect() != db::Dialect::PostgreSQL || !handle.isValid())
            return;
        m_connection = *static_cast<PGconn *const *>(handle.constData());
        m_file = std::tmpfile();
        PQtrace(m_connection, m_file);
        PQsetTraceFlags(m_connection, PQTRACE_SUPPRESS_TIMESTAMPS | PQTRACE_REGRESS_MODE);
    }
    ~WireTrace()
    {
        stop();
        if (m_file)
            std::fclose(m_file);
    }

    // The messages sent to the server.
    QStringList sent()
    {
        stop();
        QStringList out;
        if (!m_file)
            return out;
        std::rewind(m_file);
        char line[8192];
        while (std::fgets(line, sizeof line, m_file))
            if (line[0] == 'F')
                out << QString::fromUtf8(line).trimmed();
        return out;
    }

private:
    void stop()
    {
        if (m_connection) {
            PQuntrace(m_connection);
            std::fflush(m_file);
            m_connection = nullptr;
        }
    }

    PGconn *m_connection = nullptr;
    std::FILE *m_file = nullptr;
};

// A run of a path: what it sent, counted.
struct Sent {
    quint64 statements = 0;
    quint64 prepared = 0;
    QStringList wire;

    // Round trips: each simple query, and each run of a statement (its Sync).
    int roundTrips() const
    {
        int n = 0;
        for (const QString &m : wire)
            n += m.contains(QLatin1String("\tQuery\t")) || m.contains(QLatin1String("\tSync")) ? 1 : 0;
        return n;
    }
    // Statements the server was asked to keep: a named parse, or a PREPARE sent as text (with
    // its DEALLOCATE).
    QStringList preparations() const
    {
        QStringList out;
        for (const QString &m : wire)
            if ((m.contains(QLatin1String("\tParse\t")) && !m.contains(QLatin1String("\tParse\t \"\"")))
                || m.contains(QLatin1String("\"PREPARE ")) || m.contains(QLatin1String("\"DEALLOCATE ")))
                out << m.left(160);
        return out;
    }
    // Statements whose values are spelled into their text: anything sent as a simple query
    // but the transaction's own words, its id asked with BEGIN among them (a driver's EXECUTE
    // with its values among them).
    QStringList spelledOut() const
    {
        static const QStringList control{QStringLiteral("BEGIN"), QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK")};
        QStringList out;
        for (const QString &m : wire) {
            const qsizetype at = m.indexOf(QLatin1String("\tQuery\t \""));
            if (at < 0)
                continue;
            const QString text = m.mid(at + 9).chopped(1).trimmed();
            if (!control.contains(text.section(QLatin1Char(' '), 0, 0).toUpper()) && text != db::Transaction::PostgresBegin)
                out << m.left(200);
        }
        return out;
    }
    // Statements parsed and planned again at each run: the server's unnamed statement.
    QStringList plannedAtEachRun() const
    {
        QStringList out;
        for (const QString &m : wire)
            if (m.contains(QLatin1String("\tParse\t \"\"")))
                out << m.left(200);
        return out;
    }
};

Sent runTraced(const std::function<void()> &path)
{
    const quint64 statements = db::statementsRun();
    const quint64 prepared = db::statementsPrepared();
    WireTrace trace;
    path();
    return {db::statementsRun() - statements, db::statementsPrepared() - prepared, trace.sent()};
}

// ---- the paths -------------------------------------------------------------------------------

qint64 anItem(int n)
{
    return test::insertItem(QStringLiteral("PARACETAMOL %1").arg(n));
}

void catalogueFirstPage()
{
    catalogue::SearchBoxes boxes;
    boxes.name1 = QStringLiteral("PARA");
    catalogue::SearchPageModel model;
    model.setSearch(catalogue::combinedSearch(boxes));
    if (model.rowCount() == 0)
        qFatal("no item listed");
}

void stripFirstPage()
{
    dispensing::StripBoxes boxes;
    boxes.name1 = QStringLiteral("PARA");
    // The window's in-use filter is always filled.
    boxes.usable = QStringLiteral(u"دارد");
    dispensing::ItemStripList list([](const QString &) { return std::optional<QString>(); });
    dispensing::brandNameSearch(boxes, [&](const catalogue::Search &search) {
        list.show(search);
        return list.rowCount() > 0;
    });
    if (list.rowCount() == 0)
        qFatal("no item listed");
}

void eprescriptionImport()
{
    health_insurance::TFetchPrescriptionInfoByPrintCodeResult answer;
    for (int i = 1; i <= 3; ++i) {
        health_insurance::SubscriptionInfo item;
        item.serviceGenericCode = QString::number(10000 + i);
        item.serviceFullName = QStringLiteral("ITEM %1").arg(i);
        item.numberOfRequest = 2;
        item.consumption = QStringLiteral("Q8H");
        answer.subscriptionInfos << item;
    }
    insurers::replaceWithFetchedLines(Operator, answer);
    insurers::handOffLines(Operator, QStringLiteral("TRACK-1"));
}

void clinicAdmission()
{
    clinic::AdmissionEntry e;
    e.lastName = QStringLiteral(u"کريمي");
    e.date = QStringLiteral("1403/10/30");
    e.time = QStringLiteral("11:00:00");
    e.receptionist = QStringLiteral(u"احمدي علي");
    e.doctorFirstName = QStringLiteral(u"علي");
    e.doctorLastName = QStringLiteral(u"رضايي");
    e.specialty = QStringLiteral(u"عمومي");
    e.amount = QStringLiteral("5000");
    e.planName = QStringLiteral(u"آزاد");
    if (clinic::registerAdmission(e, [] { return QStringLiteral("11:00:05"); }).outcome != clinic::Registration::Registered)
        qFatal("admission refused");
}

qint64 openStay()
{
    test::insertRow(QStringLiteral("A"), {{QStringLiteral("R"), QStringLiteral("1")},
                                          {QStringLiteral("N"), QStringLiteral("F")},
                                          {QStringLiteral("NK"), QStringLiteral("N")},
                                          {QStringLiteral("TT"), QString::fromUtf8(hospital::markers::EmptyText)}});
    return db::scalar(QStringLiteral("SELECT MAX(\"COD\") FROM \"A\"")).toLongLong();
}

void typeSheetLines(qint64 stay)
{
    for (int line = 1; line <= 3; ++line)
        test::insertRow(QStringLiteral("hospital_AA"),
                        {{QStringLiteral("OPRATO"), Operator}, {QStringLiteral("RADEF"), line},
                         {QStringLiteral("COD1"), line}, {QStringLiteral("NAME1"), QStringLiteral("ITEM")},
                         {QStringLiteral("NAMBER"), 2}, {QStringLiteral("SALE"), 1000}, {QStringLiteral("SALTOT"), 2000},
                         {QStringLiteral("ANTGAL"), QStringLiteral(u"داروخانه")},
                         {QStringLiteral("COD"), QString::number(stay)}, {QStringLiteral("NBKHSH"), QStringLiteral("W")}});
}

void hospitalSheet(qint64 stay)
{
    hospital::SheetPostRequest r;
    r.operatorKey = Operator;
    r.sheetKind = QStringLiteral("A");
    r.place = QStringLiteral("W");
    r.stay = stay;
    r.date = QStringLiteral("1403/02/15");
    r.time = QStringLiteral("10:00:00");
    r.goods = r.payable = Rials(6000);
    const hospital::SheetPostResult posted = hospital::postHospitalSheet(r);
    if (posted.outcome != hospital::PostOutcome::Posted)
        qFatal("sheet not posted: %s", qPrintable(posted.message));
}

// Ten rows of a purchase or of a transfer typed by the operator, half of them to the pharmacy
// and half to the first store.
void typeDocumentRows(bool transfer)
{
    for (int row = 1; row <= 10; ++row) {
        const QString here = row % 2 ? QStringLiteral(u"داروخانه") : QStringLiteral(u"انبار1");
        const QString there = row % 2 ? QStringLiteral(u"انبار1") : QStringLiteral(u"داروخانه");
        QVariantMap values{{QStringLiteral("OPRATO"), Operator}, {QStringLiteral("RADEF"), row},
                           {QStringLiteral("COD1"), (row - 1) % 3 + 1}, {QStringLiteral("NAME1"), QStringLiteral("ITEM")},
                           {QStringLiteral("NAMBER"), QStringLiteral("2")}, {QStringLiteral("ANTGAL"), here}};
        if (transfer) {
            values.insert(QStringLiteral("1ANTGA"), there);
        } else {
            values.insert(QStringLiteral("BUYUNI"), 1000);
            values.insert(QStringLiteral("BUYTOT"), 2000);
            values.insert(QStringLiteral("SALEUNI"), 1200);
            values.insert(QStringLiteral("DATAAN"), row % 2 ? QStringLiteral("14050101") : QString());
        }
        test::insertRow(transfer ? QStringLiteral("M") : QStringLiteral("FA"), values);
    }
}

void purchase()
{
    purchasing::DocumentBoxes boxes;
    boxes.operatorKey = Operator;
    boxes.supplier = QStringLiteral(u"پخش البرز");
    boxes.referenceNumber = QStringLiteral("X-1");
    boxes.date = QStringLiteral("1403/08/15");
    boxes.date8 = QStringLiteral("14030815");
    boxes.time = QStringLiteral("10:00:00");
    boxes.goods = boxes.grand = QStringLiteral("20000");
    if (!purchasing::registerDocument(purchasing::Family::Purchase, boxes).registered)
        qFatal("purchase not registered");
}

void transfer()
{
    if (!purchasing::registerTransfer({Operator, QString(), QStringLiteral("1403/08/15"), QStringLiteral("14030815"),
                                       QStringLiteral("10:00:00"), QString()})
             .registered)
        qFatal("transfer not registered");
}

void daysList(const QString &day)
{
    dispensing::PrescriptionList list;
    if (list.listDay(day) == 0)
        qFatal("no prescription listed");
}

void triageSearch()
{
    clinic::triage::CallFilter filter;
    filter.fromDate = QStringLiteral("1402/03/01");
    filter.toDate = QStringLiteral("1402/03/31");
    filter.lastName = QStringLiteral("K");
    clinic::triage::searchCalls(filter);
}

dispensing::LineRequest lineOf(qint64 item)
{
    dispensing::LineAmountsInput in;
    in.quantity = Quantity::fromUnits(1);
    in.saleType = dispensing::coverage_texts::ArmedForcesPlans.at(0);
    in.coverageState = QStringLiteral("-");
    in.unitPrice = in.secondPrice = in.salePrice = Rials(1000);
    in.organisationPercent = Quantity::fromUnits(90);
    dispensing::LineRequest r;
    r.operatorKey = Operator;
    r.itemKey = item;
    r.quantity = in.quantity;
    r.saleType = in.saleType;
    r.coverageState = in.coverageState;
    r.salePrice = in.salePrice;
    r.amounts = dispensing::computeLineAmounts(in);
    r.repeatAllowed = QStringLiteral("T");
    return r;
}

void scanAndSave(qint64 item)
{
    dispensing::TotalsRequest totals;
    totals.operatorKey = Operator;
    totals.saleType = dispensing::coverage_texts::ArmedForcesPlans.at(0);
    for (int line = 0; line < 2; ++line)
        if (dispensing::registerLine(lineOf(item), totals).outcome != dispensing::RegistrationOutcome::Registered)
            qFatal("line not registered");
    dispensing::NewSaveRequest save;
    save.operatorKey = Operator;
    save.header.saleType = totals.saleType;
    save.header.payable = Rials(2000);
    if (dispensing::saveNewPrescription(save).outcome != dispensing::SaveOutcome::Saved)
        qFatal("prescription not saved");
}

class PreparedOnceTest : public QObject
{
    Q_OBJECT
private slots:
    void secondRunPreparesNothing_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("path");
        QList<test::Engine> engines{test::Engine::SQLite};
        if (DbFixture::postgresAvailable())
            engines << test::Engine::PostgreSQL;
        for (const test::Engine engine : engines)
            for (const char *path : {"catalogue first page", "strip first page", "e-prescription import",
                                     "clinic admission", "hospital sheet", "triage search", "scan and save",
                                     "purchase", "transfer", "day's list"})
                QTest::addRow("%s %s", engine == test::Engine::SQLite ? "SQLite" : "PostgreSQL", path)
                    << int(engine) << QString::fromLatin1(path);
    }
    // Each path runs once to prepare what it needs; its second run prepares nothing, on the
    // wire no statement is prepared and none is parsed under a name, and each statement it
    // sends is one round trip.
    void secondRunPreparesNothing()
    {
        QFETCH(int, engine);
        QFETCH(QString, path);
        DbFixture fixture{test::Engine(engine)};
        for (int n = 1; n <= 3; ++n)
            anItem(n);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"SUPDRU\" = 100, \"STODRU\" = 100, \"SUPPLY\" = 100"));
        std::function<void()> before = [] {};
        std::function<void()> run;
        if (path == QLatin1String("catalogue first page")) {
            run = catalogueFirstPage;
        } else if (path == QLatin1String("strip first page")) {
            run = stripFirstPage;
        } else if (path == QLatin1String("e-prescription import")) {
            run = eprescriptionImport;
        } else if (path == QLatin1String("clinic admission")) {
            run = clinicAdmission;
        } else if (path == QLatin1String("hospital sheet")) {
            const qint64 stay = openStay();
            before = [stay] { typeSheetLines(stay); };
            run = [stay] { hospitalSheet(stay); };
        } else if (path == QLatin1String("triage search")) {
            run = triageSearch;
        } else if (path == QLatin1String("purchase") || path == QLatin1String("transfer")) {
            const bool isTransfer = path == QLatin1String("transfer");
            before = [isTransfer] { typeDocumentRows(isTransfer); };
            run = isTransfer ? transfer : purchase;
        } else if (path == QLatin1String("day's list")) {
            scanAndSave(1);
            const QString day = QStringLiteral("1403/08/15");
            db::exec(QStringLiteral("UPDATE \"C2\" SET \"TARIKS\" = ?"), {day});
            run = [day] { daysList(day); };
        } else {
            run = [] { scanAndSave(1); };
        }
        before();
        run();
        before();
        const Sent second = runTraced(run);
        QCOMPARE(second.prepared, quint64(0));
        if (fixture.engine() == test::Engine::PostgreSQL) {
            QVERIFY2(second.preparations().isEmpty(), qPrintable(second.preparations().join(u'\n')));
            // Every statement goes with its values bound, none spelled into its text.
            QVERIFY2(second.spelledOut().isEmpty(), qPrintable(second.spelledOut().join(u'\n')));
            // Only the import's delete of the operator's old lines is planned for its values,
            // and it is: a plan kept from a near-empty table went on reading every page the
            // deleted lines left behind.
            const QStringList planned = second.plannedAtEachRun();
            QVERIFY2(planned.size() == (path == QLatin1String("e-prescription import") ? 1 : 0),
                     qPrintable(planned.join(u'\n')));
            QVERIFY2(second.roundTrips() == int(second.statements),
                     qPrintable(QStringLiteral("%1 round trips for %2 statements:\n%3")
                                    .arg(second.roundTrips())
                                    .arg(second.statements)
                                    .arg(second.wire.join(u'\n').left(4000))));
        }
    }
};

TARVAN_TEST(PreparedOnceTest)

} // namespace prepared_once_test
} // namespace

#include "prepared_once_test.moc"
