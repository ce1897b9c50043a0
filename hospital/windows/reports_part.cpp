// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/reports_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/report_viewers.h"
#include "hospital/windows/sheet_list_part.h"

#include "db/database.h"
#include "insurers/prescription_reports.h"
#include "hospital/order_reports.h"
#include "hospital/sales_breakdowns.h"
#include "db/text_fold.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QSignalBlocker>

namespace tarvan::hospital {

namespace {

// The colour a range box takes when left (blue-green-red).
constexpr int RangeLeftColour = 16117479;

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : foldDigits(text))
        if (c.isDigit())
            digits += c;
    return digits;
}

// The choices whose buttons are ticked or selected.
ReportOptions checked(std::initializer_list<std::pair<QAbstractButton *, ReportOption>> buttons)
{
    ReportOptions options;
    for (const auto &[button, option] : buttons)
        if (button->isChecked())
            options << option;
    return options;
}

} // namespace

ReportsPart::ReportsPart(HospitalScreens &s, SheetListPart &list, QWidget *window,
                         std::function<void(QWidget *, bool)> switchPanel)
    : QObject(window), m_s(s), m_list(list), m_window(window), m_switchPanel(std::move(switchPanel))
{
    Ui::HospitalReportButtons &r = m_s.reports;
    connect(m_s.browser.Button18, &QPushButton::clicked, this, &ReportsPart::Button18Click);
    connect(r.Button17, &QPushButton::clicked, this, &ReportsPart::Button17Click);
    connect(r.Button75, &QPushButton::clicked, this, &ReportsPart::Button75Click);
    connect(r.Button80, &QPushButton::clicked, this, [this] { goodsList(true); });
    connect(r.Button81, &QPushButton::clicked, this, [this] { goodsList(false); });
    connect(r.Button82, &QPushButton::clicked, this, [this] { sheets(false); });
    connect(r.Button83, &QPushButton::clicked, this, [this] { sheets(true); });
    connect(r.Button84, &QPushButton::clicked, this, &ReportsPart::Button84Click);
    connect(r.Button85, &QPushButton::clicked, this, &ReportsPart::Button85Click);
    const auto breakdown = [this](Breakdown kind) {
        const Ui::HospitalReportButtons &p = m_s.reports;
        tellingErrors([&] {
            showReport(salesBreakdown(kind, digitsOf(p.MaskEdit15->text()), digitsOf(p.MaskEdit16->text()), stamp()));
        });
        p.MaskEdit15->setFocus();
    };
    connect(r.Button86, &QPushButton::clicked, this, [breakdown] { breakdown(Breakdown::ByCount); });
    connect(r.Button87, &QPushButton::clicked, this, [breakdown] { breakdown(Breakdown::ByPrice); });
    connect(r.Button88, &QPushButton::clicked, this, [breakdown] { breakdown(Breakdown::ByDocument); });
    const auto order = [this](const std::function<HospitalReport()> &run) {
        tellingErrors([&] { showReport(run()); });
    };
    connect(r.Button89, &QPushButton::clicked, this, [this, order] { order([this] { return warehouseRequest(stamp()); }); });
    connect(r.Button90, &QPushButton::clicked, this, [this, order] { order([this] { return purchaseOrder(stamp()); }); });
    connect(r.Button91, &QPushButton::clicked, this, [this, order] {
        QProgressBar *bar = m_s.reports.ProgressBar2;
        bar->setValue(0);
        bar->show();
        order([this, bar] {
            return purchaseOrderWithLastPurchase(stamp(), [bar](int position) {
                bar->setMaximum(std::max(bar->maximum(), position));
                bar->setValue(position);
            });
        });
        bar->hide();
    });
    // The hidden display dates follow the two boxes.
    connect(r.MaskEdit15, &QLineEdit::textChanged, this,
            [this] { m_s.reports.Edit153->setText(dispensing::slashedReportDate(digitsOf(m_s.reports.MaskEdit15->text()))); });
    connect(r.MaskEdit16, &QLineEdit::textChanged, this,
            [this] { m_s.reports.Edit155->setText(dispensing::slashedReportDate(digitsOf(m_s.reports.MaskEdit16->text()))); });
    for (QLineEdit *box : {r.MaskEdit10, r.MaskEdit11, r.MaskEdit15, r.MaskEdit16}) {
        paintBox(box, RangeLeftColour);
        windows::installEntryFocus(box);
    }
    for (QLineEdit *box : {r.MaskEdit10, r.MaskEdit11, r.MaskEdit15, r.MaskEdit16})
        box->installEventFilter(this);
    m_s.browser.Button18->installEventFilter(this);
}

QString ReportsPart::reportCode() const
{
    return m_s.reports.Edit150->text();
}

bool ReportsPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalReportButtons &r = m_s.reports;
    // An empty date box entered or clicked anywhere takes the typing from its first digit:
    // the mask would otherwise leave the cursor where the click fell, past the blanks.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)
        && (watched == r.MaskEdit10 || watched == r.MaskEdit11 || watched == r.MaskEdit15 || watched == r.MaskEdit16)) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (digitsOf(box->text()).isEmpty())
            QMetaObject::invokeMethod(box, [box] { box->setCursorPosition(0); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == r.MaskEdit10 && windows::isEnter(key)) {
            r.MaskEdit11->setFocus();
            return true;
        }
        if (watched == r.MaskEdit15 && windows::isEnter(key)) {
            r.MaskEdit16->setFocus();
            return true;
        }
        if (watched == m_s.browser.Button18 && key->key() == Qt::Key_Escape) {
            m_s.browser.Button19->setFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

ReportStamp ReportsPart::stamp() const
{
    const Session &session = Session::instance();
    // A workstation without a pharmacy name still prints: the header rows take an empty text.
    const auto text = [](const QString &t) { return t.isNull() ? QStringLiteral("") : t; };
    return ReportStamp{text(session.operatorKey()), text(session.pharmacyName()), text(m_s.entry.Edit12->text())};
}

void ReportsPart::Button18Click()
{
    Ui::HospitalReportButtons &r = m_s.reports;
    r.Edit150->clear();
    r.Panel13->show();
    for (QPushButton *b : {r.Button80, r.Button83, r.Button81, r.Button82})
        b->setEnabled(true);
    const std::optional<PostedSheet> current = m_list.currentSheet();
    // A ward prescription has no operating-room lists; any other sheet no prescription lists.
    const bool ward = current && current->kind == QLatin1String("A");
    const QList<QPushButton *> off =
        ward ? QList<QPushButton *>{r.Button80, r.Button83} : QList<QPushButton *>{r.Button81, r.Button82};
    for (QPushButton *b : off)
        b->setEnabled(false);
    r.Edit114->setText(QString::number(feeSum(m_list.rows()).value()));
    m_list.selectRow(int(m_list.rows().size()) - 1);
    r.Button75->setFocus();
}

void ReportsPart::Button17Click()
{
    Ui::HospitalReportButtons &r = m_s.reports;
    r.Panel13->hide();
    for (QPushButton *b : {r.Button80, r.Button83, r.Button81, r.Button82})
        b->setEnabled(true);
    m_s.browser.Button10->setFocus();
}

void ReportsPart::Button75Click()
{
    Ui::HospitalReportButtons &r = m_s.reports;
    const Ui::HospitalBrowserScreen &b = m_s.browser;
    const DateRange range =
        goodsRequestRange(digitsOf(b.MaskEdit37->text()), digitsOf(b.MaskEdit38->text()), b.MaskEdit41->text());
    const std::optional<PostedSheet> current = m_list.currentSheet();
    reporting::ReportData data;
    if (!tellingErrors([&] {
        data = goodsRequestReport(m_list.rows(), range,
                                  {current ? current->place : QString(), b.Edit116->text(), b.ComboBox9->currentText()},
                                  stamp());
    }))
        return;
    {
        // The side-list filter is emptied without listing again.
        const QSignalBlocker quiet(b.ComboBox9);
        b.ComboBox9->setEditText(QString());
    }
    const ReportOptions options = checked({{r.CheckBox6, ReportOption::Detailed}, {r.CheckBox7, ReportOption::InRials}});
    m_switchPanel(b.Panel14, false);
    if (r.RadioButton3->isChecked())
        Form62()->showChoice(options, data);
    else
        Form59()->showChoice(options, data);
}

void ReportsPart::goodsList(bool operatingRoom)
{
    Ui::HospitalReportButtons &r = m_s.reports;
    GoodsListChoice choice;
    choice.operatingRoom = operatingRoom;
    choice.outsideCoverage = r.RadioButton12->isChecked();
    choice.kindList = m_s.browser.ComboBox11->currentText();
    reporting::ReportData data;
    if (!tellingErrors([&] { data = goodsListsReport(m_list.rows(), choice, feeSum(m_list.rows()), stamp()); }))
        return;
    Form65()->showChoice(checked({{r.RadioButton9, ReportOption::GoodsListEnglish},
                                {r.RadioButton10, ReportOption::GoodsListPersian},
                                {r.RadioButton11, ReportOption::Covered},
                                {r.RadioButton12, ReportOption::NotCovered}}), data);
}

void ReportsPart::sheets(bool sheetsReport)
{
    Ui::HospitalReportButtons &r = m_s.reports;
    reporting::ReportData data;
    if (!tellingErrors([&] {
        data = hospital::sheetsReport(m_list.rows(), sheetsReport, m_s.browser.Edit116->text(),
                                      m_s.browser.Edit117->text(), stamp());
    }))
        return;
    Form66()->showChoice(checked({{r.RadioButton16, ReportOption::SheetsEnglish}, {r.RadioButton17, ReportOption::SheetsPersian}}), data);
}

void ReportsPart::clearKindFilter()
{
    // Emptied, the box lists the sheets of every kind again with the other filters as they are.
    m_s.browser.Edit116->clear();
}

void ReportsPart::Button84Click()
{
    Ui::HospitalReportButtons &r = m_s.reports;
    clearKindFilter();
    r.Edit150->setText(QStringLiteral("R"));
    m_list.sortByDateAndTime();
    PatientBill bill;
    if (!tellingErrors([&] { bill = patientBill(m_list.rows(), m_list.currentSheet(), stamp()); }))
        return;
    if (bill.refused) {
        // One patient's sheets only: the case-record filter is where the list is narrowed.
        m_switchPanel(m_s.browser.Panel14, false);
        m_s.browser.Edit15->setFocus();
        return;
    }
    r.Edit160->setText(bill.words);
    showCodedReport(bill.data);
}

void ReportsPart::Button85Click()
{
    Ui::HospitalReportButtons &r = m_s.reports;
    clearKindFilter();
    r.Edit150->setText(QStringLiteral("s"));
    // The boxes keep their mask's slashes and blanks, as the stored dates are compared.
    const QString from = r.MaskEdit10->displayText();
    const QString to = r.MaskEdit11->displayText();
    if (!isReportRangeDate(from) || !isReportRangeDate(to)) {
        r.Edit150->clear();
        Messages::tell(badRangeMessage(), Messages::Icon::Warning);
        r.MaskEdit10->setFocus();
        return;
    }
    reporting::ReportData data;
    if (!tellingErrors([&] { data = dischargedPatients(from, to, stamp()); }))
        return;
    showCodedReport(data);
}

void ReportsPart::showReport(const HospitalReport &report)
{
    Ui::HospitalReportButtons &r = m_s.reports;
    switch (report.outcome) {
    case HospitalReport::Outcome::NoRange:
        r.MaskEdit15->setFocus();
        return;
    case HospitalReport::Outcome::Refused:
        Messages::tell(report.message, Messages::Icon::Warning);
        return;
    case HospitalReport::Outcome::NoViewer:
        // Written, with nothing to show: the code waits for the next showing.
        r.Edit150->setText(report.code);
        return;
    case HospitalReport::Outcome::Shown:
        r.Edit150->setText(report.code);
        showCodedReport(report.data);
        return;
    }
}

void ReportsPart::showCodedReport(const reporting::ReportData &data)
{
    Ui::HospitalReportButtons &r = m_s.reports;
    const QString code = r.Edit150->text();
    r.Edit150->clear();
    Form67()->showChoice(checked({{r.RadioButton13, ReportOption::OrdersEnglish},
                                {r.RadioButton14, ReportOption::OrdersPersian},
                                {r.RadioButton18, ReportOption::SalesEnglish},
                                {r.RadioButton19, ReportOption::SalesPersian}}), data, code);
}

} // namespace tarvan::hospital
