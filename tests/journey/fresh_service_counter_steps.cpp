// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_service_counter_steps.h"

#include "test_helpers.h"
#include "told_path.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tarvan::test::service_counter {

void savedAtCounter(ProgramRun &run, QWidget *&counter)
{
    QWidget *main = topWindow("TForm1");

    // Before anything is registered the button refuses, readably, and says where to go.
    QWidget *dentistButton = control(main, u"Button14"_s);
    JOURNEY_REACH(run, dentistButton, u"the main window's \"دندانپزشک\" cannot be reached"_s);
    QVERIFY(clickReaches(dentistButton));
    const QString refusal = toldContaining(run, u"اعتبارسنجي"_s);
    QVERIFY2(refusal.contains(u"نام دکتر دندانپزشک اعتبارسنجي نمي شود."_s), qPrintable(refusal));
    QVERIFY2(refusal.contains(u"«%1 %2»"_s.arg(ManagerName, ManagerLastName)), qPrintable(refusal));
    QVERIFY2(refusal.contains(u"«گروه کاري»"_s) && !refusal.contains(u"تماس بگيريد"_s), qPrintable(refusal));
    QVERIFY(!topWindow("TForm98") || !topWindow("TForm98")->isVisible());
    run.step(u"counter-refused"_s);

    // The staff list: the dentist with her council number; a patient admitted to her.
    if (!setAccessCodeByKeys(run, ClinicAccessCode))
        return;
    QWidget *r = openReceptionByClick(run);
    QVERIFY(r);
    if (!addStaffByKeys(run, r, ClinicAccessCode, {Dentist}, DentistGroup)
        || !admitByKeys(run, r, PersonalCode, VisitFee, 1, ManagerLastName))
        return;
    run.step(u"admitted"_s);
    QVERIFY(pressKey(Qt::Key_Escape));
    QTRY_VERIFY(!r->isVisible());
    QVERIFY(run.activate(main, u"the main window does not come back after the reception"_s));

    // The main window's "گروه کاري": her user and the dentist group shown, "ثبت" files her.
    QVERIFY(clickReaches(control(main, u"Button24"_s)));
    QWidget *browser = control(main, u"Panel4"_s);
    JOURNEY_REACH(run, browser, u"\"گروه کاري\" does not show the work-group browser"_s);
    QCOMPARE(box(main, "DBEdit8")->text(), ManagerName);
    QCOMPARE(box(main, "DBEdit12")->text(), DentistGroup);
    QWidget *file = control(main, u"Button35"_s);
    JOURNEY_REACH(run, file, u"the browser's \"ثبت\" cannot be reached"_s);
    QVERIFY(clickReaches(file));
    const QString filed = toldContaining(run, CouncilNumber);
    QVERIFY2(filed.contains(u"ثبت شد"_s) && filed.contains(DentistGroup), qPrintable(run.messages().texts().join(u" | "_s)));
    QTRY_COMPARE(rows(main, "DBGrid1"), 1);
    run.step(u"work-group-filed"_s);
    // Filing her twice is refused with the reason.
    QVERIFY(clickReaches(file));
    QVERIFY(!toldContaining(run, u"پيش از اين"_s).isEmpty());
    QCOMPARE(rows(main, "DBGrid1"), 1);
    QWidget *back = control(main, u"Button33"_s);
    QCOMPARE(qobject_cast<QPushButton *>(back)->text(), u"بازگشت"_s);
    QVERIFY(clickReaches(back));
    QTRY_VERIFY(!browser->isVisible());

    // The counter opens on her patient of today.
    QWidget *c = openFromMain(run, u"Button14"_s, u"دندانپزشک"_s, "TForm98");
    QVERIFY(c);
    auto *admissions = qobject_cast<QTableView *>(control(c, u"DBGrid11"_s));
    QVERIFY(run.check(admissions->model()->rowCount() == 1, u"the counter does not list the dentist's patient"_s));
    QCOMPARE(box(c, "Edit4")->text(), DentistGroup);
    run.step(u"counter-opened"_s);
    QVERIFY(clickRow(admissions, 0, true));
    QCOMPARE(box(c, "Edit9")->text(), PatientName);
    QCOMPARE(box(c, "Edit54")->text(), PatientLastName);

    // A line without a service says where the service comes from.
    QVERIFY(clickReaches(control(c, u"Button2"_s)));
    QTRY_VERIFY(run.messages().texts().contains(service_texts::NoServicePicked));

    // The price list starts empty: "ثبت نام کالا/خدمات" opens the list with its entry panel.
    QVERIFY(clickReaches(control(c, u"Button8"_s)));
    QWidget *entry = control(c, u"Panel7"_s);
    JOURNEY_REACH(run, entry, u"\"ثبت نام کالا/خدمات\" shows no entry panel"_s);
    QCOMPARE(rows(c, "DBGrid9"), 0);
    QCOMPARE(box(c, "DBEdit10")->text(), DentistGroup);
    QVERIFY(clickAndType(control(c, u"Edit37"_s), Service));
    QVERIFY(clickAndType(control(c, u"Edit38"_s), ServicePrice));
    run.step(u"service-typed"_s);
    QVERIFY(clickReaches(control(c, u"Button5"_s)));
    QTRY_VERIFY(run.messages().texts().contains(service_texts::priceRowSavedText(Service, DentistGroup)));
    QTRY_COMPARE(rows(c, "DBGrid9"), 1);
    QVERIFY(clickReaches(control(c, u"Button9"_s)));
    QTRY_VERIFY(!entry->isVisible());

    // The service picked by a double click, the quantity's Enter adds the line.
    auto *services = qobject_cast<QTableView *>(control(c, u"DBGrid9"_s));
    QVERIFY(clickRow(services, 0, true));
    QVERIFY(run.check(waitFocus(control(c, u"Edit5"_s)), u"picking a service does not go on to the quantity"_s));
    QCOMPARE(box(c, "DBEdit2")->text(), Service);
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(rows(c, "DBGrid2"), 1);
    QCOMPARE(box(c, "Edit1")->text(), ServicePrice);
    run.step(u"line-added"_s);

    // F1 saves it and says so; the patient's boxes, age and sex included, start clean.
    QVERIFY(pressKey(Qt::Key_F1));
    QTRY_VERIFY(!toldContaining(run, u"نسخه خدمات شماره"_s).isEmpty());
    const QString saved = toldContaining(run, u"نسخه خدمات شماره"_s);
    QVERIFY2(saved.contains(PatientName) && saved.contains(PatientLastName), qPrintable(saved));
    for (const char *name : {"Edit9", "Edit54", "Edit36", "Edit40"})
        QVERIFY2(box(c, name)->text().isEmpty(), name);
    run.step(u"saved"_s);
    counter = c;
}

} // namespace tarvan::test::service_counter
