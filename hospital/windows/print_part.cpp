// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/print_part.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/patient_strip_part.h"
#include "hospital/windows/report_viewers.h"
#include "hospital/windows/sheet_list_part.h"

#include "db/database.h"
#include "hospital/invoice_print.h"
#include "hospital/stays.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"

#include <QApplication>
#include <QEvent>

namespace tarvan::hospital {

PrintPart::PrintPart(HospitalScreens &s, SheetListPart &list, PatientStripPart &strip, QWidget *window)
    : QObject(window), m_s(s), m_list(list), m_strip(strip), m_window(window)
{
    connect(m_s.entry.Button1, &QPushButton::clicked, this, &PrintPart::Button1Click);
    connect(m_s.entry.Button78, &QPushButton::clicked, this, &PrintPart::Button78Click);
    // Leaving the panel for another control of the window hides it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        QWidget *panel = m_s.entry.Panel16;
        if (old && now && panel->isVisible() && panel->isAncestorOf(old) && !panel->isAncestorOf(now)
            && now->window() == m_window)
            panel->hide();
    });
    m_s.entry.Panel16->installEventFilter(this);
}

bool PrintPart::eventFilter(QObject *watched, QEvent *event)
{
    // The panel hidden with the keyboard inside gives it back to the button that opened it;
    // left to itself the keyboard would walk on into the item search's start-field box,
    // whose entry clears the automatic print just chosen.
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (watched == e.Panel16 && event->type() == QEvent::Hide && e.Panel16->isAncestorOf(QApplication::focusWidget())) {
        if (!e.Button5->isHidden())
            e.Button5->setFocus();
        else if (!e.Button76->isHidden())
            e.Button76->setFocus();
        else
            m_window->setFocus();
    }
    return QObject::eventFilter(watched, event);
}

void PrintPart::Button1Click()
{
    const Ui::HospitalEntryScreen &e = m_s.entry;
    InvoiceHeader h;
    tellingErrors([&] {
        if (const std::optional<StayRow> stay = m_strip.chosenStay() ? readStay(m_strip.chosenStay()) : std::nullopt) {
            h.familyName = stay->familyName;
            h.firstName = stay->firstName;
            h.fileNumber = stay->fileNumber;
            h.caseRecord = stay->caseRecord;
        }
        h.sheetNumber = e.Edit63->text();
        h.place = e.Edit29->text();
        h.date = e.Edit12->text();
        h.goods = e.Edit68->text();
        h.payable = e.Edit17->text();
        h.fee = e.MaskEdit12->text();
        h.pharmacy = Session::instance().pharmacyName();
        output(invoicePrint(h, Session::instance().operatorKey()));
    });
}

void PrintPart::Button78Click()
{
    const std::optional<PostedSheet> sheet = m_list.currentSheet();
    if (!sheet)
        return;
    tellingErrors([&] {
        output(invoicePrint(postedInvoiceHeader(*sheet, Session::instance().pharmacyName()),
                            Session::instance().operatorKey()));
    });
}

void PrintPart::sheetPosted(qint64 number)
{
    if (!m_s.printOptions.CheckBox1->isChecked())
        return;
    tellingErrors([&] {
        if (const auto data =
                postedInvoicePrint(number, Session::instance().operatorKey(), Session::instance().pharmacyName()))
            output(*data);
    });
}

void PrintPart::output(const reporting::ReportData &data)
{
    const Ui::HospitalPrintOptions &o = m_s.printOptions;
    const bool text = o.RadioButton8->isChecked();
    ReportOptions language;
    if (o.InvoiceEnglish->isChecked())
        language << ReportOption::InvoiceEnglish;
    if (o.RadioButton2->isChecked()) {
        m_lastPdf.clear();
        printChoiceDirect(text ? QStringLiteral("TForm64") : QStringLiteral("TForm63"), language, data, &m_lastPdf);
        return;
    }
    if (text)
        Form64()->showChoice(language, data);
    else
        Form63()->showChoice(language, data);
}

} // namespace tarvan::hospital
