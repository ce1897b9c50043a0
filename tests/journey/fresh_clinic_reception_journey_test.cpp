// SPDX-License-Identifier: GPL-3.0-or-later
// A new clinic's reception from a fresh database in site mode, through the windows only: the
// staff list, locked by a management access code nobody has set, says where the code is set;
// the manager sets it under F7, F4, unlocks the list with it and types in a work group, a
// nurse and a doctor; the doctor chosen by a double click stands in the entry strip with the
// keyboard on the amount; a patient admitted with F1 is confirmed with queue number 1; the fee
// panel's receipt and the admission's fees are printed and read back: the amounts and words
// whole, and the manager's names, given at the first start, each under its own heading.
#include "dispensing/reception_texts.h"
#include "fresh_clinic_steps.h"
#include "printed_headings.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "told_path.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace fresh_clinic_reception_journey_test {

using namespace tarvan;
using namespace tarvan::test;

const StaffEntry Nurse{QStringLiteral(u"پرستاري"), QString(), QStringLiteral(u"احمدي"), QStringLiteral(u"زهرا"),
                       QStringLiteral("5150")};
const StaffEntry Doctor{QStringLiteral(u"عمومي"), DoctorTariff, DoctorLastName, DoctorName, DoctorCode};

void freshClinicReception(Engine engine)
{
    const auto started = startAsFirstManager(engine, QStringLiteral("fresh-reception-%1").arg(engine == Engine::SQLite ? "sqlite" : "postgresql"),
                                             {{QStringLiteral("site/siteMode"), true}});
    if (!started)
        return;
    ProgramRun &run = *started;

    // The staff list of a new clinic: locked, and it says where its code is set.
    QWidget *r = openReceptionByClick(run);
    QVERIFY(r);
    run.step(QStringLiteral("reception-opened"));
    QVERIFY(pressKey(Qt::Key_F2));
    auto *hint = qobject_cast<QLabel *>(control(r, QStringLiteral("StaffHint")));
    JOURNEY_REACH(run, hint, QStringLiteral("the staff list says nothing of how it is unlocked"));
    QVERIFY2(hint->text().contains(reception_texts::AccessCodeNotSet), qPrintable(hint->text()));
    run.step(QStringLiteral("staff-list-locked"));
    QVERIFY(clickAndType(control(r, QStringLiteral("Edit21")), QStringLiteral("1234")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_VERIFY(run.messages().texts().contains(reception_texts::AccessCodeNotSet));
    QVERIFY(!reachable(control(r, QStringLiteral("DBNavigator2Insert"))));
    QVERIFY(clickReaches(control(r, QStringLiteral("Button3"))));
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());

    // F7, F4: the code; then the list unlocked with it and filled.
    if (!setAccessCodeByKeys(run, ClinicAccessCode))
        return;
    r = openReceptionByClick(run);
    QVERIFY(r);
    if (!addStaffByKeys(run, r, ClinicAccessCode, {Nurse, Doctor}))
        return;

    // The doctor chosen by a double click: the strip shows the doctor, the amount is typed next.
    QVERIFY(pressKey(Qt::Key_F2));
    auto *staff = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid3")));
    QTRY_COMPARE(staff->model()->rowCount(), 2);
    int doctorRow = -1;
    for (int row = 0; row < 2; ++row)
        if (staff->model()->index(row, 3).data().toString() == DoctorLastName)
            doctorRow = row;
    QVERIFY(clickCell(staff, doctorRow, 3, true));
    QTRY_VERIFY(!reachable(staff));
    QCOMPARE(box(r, "Edit23")->text(), DoctorLastName);
    QCOMPARE(box(r, "Edit13")->text(), DoctorName);
    QVERIFY(run.check(waitFocus(control(r, QStringLiteral("Edit15"))), QStringLiteral("the amount does not take the keyboard")));
    QCOMPARE(box(r, "Edit15")->selectedText(), QStringLiteral("0"));
    QVERIFY(box(r, "Edit23")->palette().color(QPalette::Base) != QApplication::palette().color(QPalette::Base));
    run.step(QStringLiteral("doctor-chosen"));

    // The admission, confirmed with the doctor's first queue number of the day.
    if (!admitByKeys(run, r, DoctorCode, DoctorTariff, 1))
        return;
    auto *list = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid4")));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("1"));
    QVERIFY(box(r, "Edit23")->text().isEmpty());
    run.step(QStringLiteral("admitted"));

    // The fee panel's receipt, printed: with no printer it is a PDF, whose text is read back.
    QVERIFY(pressKey(Qt::Key_F7));
    auto *fees = qobject_cast<QTableView *>(control(r, QStringLiteral("DBGrid7")));
    JOURNEY_REACH(run, fees, QStringLiteral("F7 does not show the fee rows"));
    QTRY_COMPARE(fees->model()->rowCount(), 1);
    QVERIFY(clickRow(fees, 0));
    run.step(QStringLiteral("fee-panel"));
    const int told = int(run.messages().texts().size());
    QVERIFY(pressKey(Qt::Key_F5));
    QTRY_VERIFY(run.messages().texts().size() > told);
    const QString pdf = pathToldIn(run.messages().texts().last());
    QVERIFY2(!pdf.isEmpty(), qPrintable(run.messages().texts().last()));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
    // The PDF keeps the letters in their joined shapes and the direction marks: read as typed.
    const QString printed = programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                .normalized(QString::NormalizationForm_KC)
                                .remove(QRegularExpression(QStringLiteral("\\p{Cf}")));
    const QStringList lines = printed.split(QLatin1Char('\n'));
    // The first session's operator: the names the manager gave at the first start.
    for (const QString &whole : {DoctorTariff, WorkGroup.split(QLatin1Char(' ')).first(),
                                 WorkGroup.split(QLatin1Char(' ')).last(), QStringLiteral(u"داروخانه"), ManagerName,
                                 ManagerLastName})
        QVERIFY2(printed.contains(whole), qPrintable(whole + QStringLiteral(" is not whole in:\n") + printed));
    // No line holds a piece of the amount alone.
    for (const QString &line : lines)
        QVERIFY2(line.trimmed().isEmpty() || !DoctorTariff.startsWith(line.trimmed()) || line.trimmed() == DoctorTariff,
                 qPrintable(QStringLiteral("a broken amount: ") + line));
    // Each of the operator's names under its own heading.
    const QStringList headings{QStringLiteral(u"نام متصدي"), QStringLiteral(u"نام خانوادگي متصدي")};
    const QList<PrintedWord> receipt = printedWords(pdf);
    QVERIFY(run.check(headingsOf(receipt, ManagerName, headings) == QStringList{headings.at(0)}
                          && headingsOf(receipt, ManagerLastName, headings) == QStringList{headings.at(1)},
                      QStringLiteral("the receipt prints the operator's names under the wrong headings:\n") + printed));
    QFile::remove(pdf);
    run.step(QStringLiteral("receipt-printed"));

    // The admission's fees ("بهاء خدمات پذيرش", F8): the same names under the same headings.
    const int toldBeforeFees = int(run.messages().texts().size());
    QVERIFY(pressKey(Qt::Key_F8));
    QTRY_VERIFY(run.messages().texts().size() > toldBeforeFees);
    const QString feesPdf = pathToldIn(run.messages().texts().last());
    QVERIFY2(feesPdf.endsWith(QStringLiteral(".pdf")), qPrintable(run.messages().texts().last()));
    const QList<PrintedWord> feeList = printedWords(feesPdf);
    QVERIFY(run.check(headingsOf(feeList, ManagerName, headings) == QStringList{headings.at(0)}
                          && headingsOf(feeList, ManagerLastName, headings) == QStringList{headings.at(1)},
                      QStringLiteral("the admission's fees print the operator's names under the wrong headings:\n")
                          + programOutput(QStringLiteral("pdftotext"), {feesPdf, QStringLiteral("-")})));
    QFile::remove(feesPdf);
    run.step(QStringLiteral("admission-fees-printed"));
    QVERIFY2(run.offences().isEmpty(), qPrintable(run.offences().join(QLatin1Char('\n'))));
}

class FreshClinicReceptionJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicAdmitsItsFirstPatient() { fresh_clinic_reception_journey_test::freshClinicReception(Engine::SQLite); }
};

class FreshClinicReceptionPostgresJourney : public QObject
{
    Q_OBJECT

private slots:
    void newClinicAdmitsItsFirstPatient()
    {
        if (!journeyPostgresNamed())
            return;
        fresh_clinic_reception_journey_test::freshClinicReception(Engine::PostgreSQL);
    }
};

TARVAN_TEST(FreshClinicReceptionJourney)
TARVAN_TEST(FreshClinicReceptionPostgresJourney)

} // namespace fresh_clinic_reception_journey_test
} // namespace

#include "fresh_clinic_reception_journey_test.moc"
