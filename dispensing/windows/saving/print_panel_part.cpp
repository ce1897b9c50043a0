// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/print_panel_part.h"

#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "db/database.h"
#include "db/typed_number.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/print_template_choice.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "dispensing/windows/saving/card_approvals.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/working_lines.h"
#include "reporting/amount_in_words.h"
#include "reporting/report_dispatch.h"
#include "reporting/windows/prescription_report_window.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace tarvan::dispensing {

namespace {

PrintPanelPart::PrintSink &printSink()
{
    static PrintPanelPart::PrintSink sink;
    return sink;
}

QString lineOrComboText(const QWidget *box)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    if (const auto *c = qobject_cast<const QComboBox *>(box))
        return c->currentText();
    return {};
}

// The payment letters the dispenser records before saving.
const QString LetterCardTerminal = QStringLiteral("$");
const QString LetterMobileTerminal = QStringLiteral("s");
const QString LetterCash = QStringLiteral("N");
const QString LetterDeposit = QStringLiteral("M");

} // namespace

void PrintPanelPart::setPrintSink(PrintSink sink)
{
    printSink() = std::move(sink);
}

PrintPanelPart::PrintPanelPart(TForm29 *window)
    : QObject(window), m_window(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("PrintPanelPart"));
    if (m_pages->Panel10->Edit337->text().isEmpty())
        m_pages->Panel10->Edit337->setText(QStringLiteral("0"));
    if (m_pages->Panel5->Button23->text().isEmpty())
        m_pages->Panel5->Button23->setText(QStringLiteral(u" چاپ نسخه Ctrl+P"));
    m_pages->Panel5->Button1->setToolTip(QStringLiteral("Ctrl+V"));
    if (m_pages->Panel5->Button40->text().isEmpty())
        m_pages->Panel5->Button40->setText(QStringLiteral("F4"));

    connect(m_pages->Panel5->Button1, &QPushButton::clicked, this, [this] { print(PrintKind::NewPrescription); });
    connect(m_pages->Panel5->Button23, &QPushButton::clicked, this, [this] { print(PrintKind::SavedPrescription); });
    connect(m_pages->Panel38->Button136, &QPushButton::clicked, this, [this] { print(PrintKind::TextOnly); });
    connect(m_pages->Panel38->Button162, &QPushButton::clicked, this, [this] { print(PrintKind::PatientCopy); });
    connect(m_pages->Panel38->Button141, &QPushButton::clicked, this, &PrintPanelPart::Button141Click);
    connect(m_pages->Panel38->Button41, &QPushButton::clicked, this, &PrintPanelPart::hidePanel);
    connect(m_pages->Panel5->Button39, &QPushButton::clicked, this, &PrintPanelPart::showPanel);
    connect(m_pages->Panel5->Button40, &QPushButton::clicked, this, &PrintPanelPart::showPanel);
    connect(m_pages->Panel38->Button98, &QPushButton::clicked, this, &PrintPanelPart::Button98Click);
    connect(m_pages->Panel38->Button138, &QPushButton::clicked, this, &PrintPanelPart::Button138Click);
    const std::pair<QPushButton *, QString> letters[] = {
        {m_pages->Panel38->Button152, LetterCardTerminal},
        {m_pages->Panel38->Button153, LetterMobileTerminal},
        {m_pages->Panel38->Button154, LetterCash},
        {m_pages->Panel38->Button155, LetterDeposit}};
    for (const auto &[button, letter] : letters)
        connect(button, &QPushButton::clicked, this, [this, letter] { m_pages->Panel38->Edit377->setText(letter); });

    // The radio interlocks: choosing the invoice moves to print, choosing the preview brings
    // back the prescription.
    // (Ticking the other button of a group is what unticks one.)
    connect(m_pages->Panel38->RadioButton3, &QRadioButton::clicked, this, [this] { m_pages->Panel38->RadioButton7->setChecked(true); });
    connect(m_pages->Panel38->RadioButton8, &QRadioButton::clicked, this, [this] { m_pages->Panel38->RadioButton4->setChecked(true); });
    for (QWidget *w : std::initializer_list<QWidget *>{m_pages->Panel38->RadioButton7, m_pages->Panel38->RadioButton8, m_pages->Panel38->CheckBox3,
                                                       m_pages->Panel38->CheckBox11, m_pages->Panel38->CheckBox16, m_pages->Panel38->CheckBox12})
        w->installEventFilter(this);

    // The panel goes when the focus leaves it for another control of the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        QWidget *panel = m_pages->Panel38;
        if (old && now && panel->isVisible() && panel->isAncestorOf(old) && !panel->isAncestorOf(now)
            && now->window() == m_window)
            hidePanel();
    });
}

bool PrintPanelPart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_pages->Panel38->RadioButton7)
            m_pages->Panel38->RadioButton4->setChecked(true);
        else if (watched == m_pages->Panel38->RadioButton8)
            m_pages->Panel38->RadioButton3->setChecked(true);
    } else if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QCheckBox *>(watched))
            storeOption(box);
    }
    return QObject::eventFilter(watched, event);
}

void PrintPanelPart::storeOption(QCheckBox *box)
{
    QString column;
    if (box == m_pages->Panel38->CheckBox3)
        column = QStringLiteral("TADY");
    else if (box == m_pages->Panel38->CheckBox11)
        column = QStringLiteral("TMARJO");
    else if (box == m_pages->Panel38->CheckBox16)
        column = QStringLiteral("TAMAL");
    else if (box == m_pages->Panel38->CheckBox12)
        column = QStringLiteral("TTAK");
    else
        return;
    tellingErrors([&] { setWorkstationPrintOption(m_pages->Panel10->Edit338->text(), column, box->isChecked()); });
}

void PrintPanelPart::showPanel()
{
    m_pages->Panel38->setVisible(true);
    FocusWinControl(m_pages->Panel38->CheckBox3);
}

void PrintPanelPart::hidePanel()
{
    tarvan::dispensing::hidePanel(m_pages->Panel38);
}

PrintColumns PrintPanelPart::headerColumns(const QString &number, const QString &runningNumber,
                                           const QString &words) const
{
    PrintColumns c;
    const auto always = [&c](const char *column, const QString &value) { c.append({QLatin1String(column), value}); };
    const auto filled = [&c](const char *column, const QString &value) {
        if (!value.isEmpty())
            c.append({QLatin1String(column), value});
    };
    const tarvan::dispensing::DispensingPages &ui = *m_pages;
    always("TARIKS", ui.Panel2->Edit12->text());
    // The boxes printed only when they hold something, in the order of the print's columns.
    const std::pair<const char *, const QWidget *> filledBoxes[] = {
        {"SAATSA", ui.Panel2->Edit11}, {"NUMEOP", ui.Panel2->Edit8}, {"OPRATO", ui.Panel2->Edit8}, {"NOEFRO", ui.Panel2->Edit47},
        {"NUMEBK", ui.Panel17->Edit9}, {"NUMEBB", ui.Panel17->Edit54}, {"NUMBEM", ui.Panel17->MaskEdit18}, {"NUMSAF", ui.Panel17->MaskEdit19},
        {"TARIWW", ui.Panel17->MaskEdit33}, {"TARIAT", ui.Panel17->MaskEdit34}, {"AKHTEP", ui.Panel17->MaskEdit21}, {"NUNZAM", ui.Panel17->MaskEdit20},
        {"NUMEPZ", ui.Panel17->Edit43}, {"NUMEPB", ui.Panel17->Edit44}, {"TAKHAS", ui.Panel17->Edit45}, {"JAMBAH", ui.Panel4->Edit68},
        {"SAHMBE", ui.Panel4->MaskEdit2}, {"SAHMSA", ui.Panel4->MaskEdit1}, {"GHABEL", ui.Panel4->MaskEdit13}, {"AKHTEL", ui.Panel4->MaskEdit6},
        {"HAGHFA", ui.Panel4->MaskEdit12}, {"TARIW1", ui.Panel17->MaskEdit22}, {"TARIA1", ui.Panel17->MaskEdit23}, {"TAKHFI", ui.Panel4->MaskEdit7},
        {"JAMTOT", ui.Panel4->Edit17}, {"MAAZAD", ui.Panel4->Edit69}, {"TARIK1", ui.Panel2->Edit146}, {"JAMBEM", ui.Panel4->MaskEdit24}
    };
    for (const auto &[column, box] : filledBoxes)
        filled(column, lineOrComboText(box));
    always("NBE", Session::instance().pharmacyName());
    always("TARIKG", ui.Panel2->Edit12->text());
    always("JAFARS", words);
    always("username", Session::instance().userName());
    always("SHOMAR", number);
    always("SHONOS", runningNumber);
    return c;
}

void PrintPanelPart::rememberNewSave(qint64 number)
{
    NewSave s;
    s.number = number;
    s.payableText = m_pages->Panel4->MaskEdit13->text();
    s.saleType = m_pages->Panel2->Edit47->text();
    s.header = headerColumns(QString::number(number), QString(), QString());
    s.totals = totalsColumns();
    m_newSave = s;
}

PrintColumns PrintPanelPart::totalsColumns() const
{
    PrintColumns c{{QStringLiteral("HAGHFA"), lineOrComboText(m_pages->Panel4->MaskEdit12)},
                   {QStringLiteral("GHABEL"), lineOrComboText(m_pages->Panel4->MaskEdit13)},
                   {QStringLiteral("SAHMBE"), lineOrComboText(m_pages->Panel4->MaskEdit2)}};
    if (!m_pages->Panel2->Edit8->text().isEmpty())
        c.append({QStringLiteral("OPRATO"), m_pages->Panel2->Edit8->text()});
    c.append({QStringLiteral("TARIKS"), lineOrComboText(m_pages->Panel4->MaskEdit1)});
    return c;
}

void PrintPanelPart::print(PrintKind kind)
{
    // Ctrl+Q prints the text alone: both copies off and the text on for this print, then
    // the three boxes as the dispenser left them however the print ends, also where the
    // text print or the viewer unticked one.
    struct Restore {
        QList<std::pair<QCheckBox *, bool>> boxes;
        ~Restore()
        {
            for (const auto &[box, state] : boxes)
                box->setChecked(state);
        }
    } restore;
    if (kind == PrintKind::TextOnly) {
        for (const auto &[box, wanted] : {std::pair{m_pages->Panel38->CheckBox3, false}, std::pair{m_pages->Panel38->CheckBox11, false},
                                          std::pair{m_pages->Panel38->CheckBox16, true}}) {
            restore.boxes.append({box, box->isChecked()});
            box->setChecked(wanted);
        }
    }
    if (kind == PrintKind::NewPrescription)
        m_window->repaint();

    // Right after a new save its boxes are empty: the print is the saved prescription's.
    const std::optional<NewSave> saved = kind == PrintKind::NewPrescription
                                                 && m_pages->Panel4->MaskEdit13->text().trimmed().isEmpty()
                                             ? m_newSave
                                             : std::nullopt;
    const QString payableText = saved ? saved->payableText : m_pages->Panel4->MaskEdit13->text();
    const PrintPayable payable = readPrintPayable(payableText);
    switch (payable.state) {
    case PrintPayable::State::Negative:
        Form106()->showFor(m_window);
        return;
    case PrintPayable::State::Empty:
    case PrintPayable::State::NotNumber:
        Messages::tell(unreadablePayableMessage(payableText), Messages::Icon::Warning);
        return;
    case PrintPayable::State::Ok:
        break;
    }

    Session &session = Session::instance();
    const auto stampTimeAndVisit = [this, &session] {
        m_pages->Panel2->Edit11->setText(session.now().time().toString(QStringLiteral("hh:mm:ss")));
        m_pages->Panel7->Edit288->setText(lineOrComboText(m_pages->Panel17->ComboBox2) + lineOrComboText(m_pages->Panel17->ComboBox3)
                               + lineOrComboText(m_pages->Panel17->ComboBox4));
    };
    stampTimeAndVisit();
    const QString saleType = saved ? saved->saleType : m_pages->Panel2->Edit47->text();
    const QString words = reporting::amountInWords(payable.rials);
    const QString operatorKey = m_pages->Panel2->Edit8->text();
    const QString number = saved ? QString::number(saved->number)
                           : kind == PrintKind::SavedPrescription ? m_pages->Panel8->ui()->DBEdit63->text()
                                                                  : m_pages->Panel10->Edit337->text();

    QList<QVariantMap> lines;
    if (!tellingErrors([&] {
        const std::optional<qint64> shownRunning = parseWholeNumber(m_pages->Panel17->Edit245->text());
        qint64 running = shownRunning ? *shownRunning : savedPrescriptionsOfDay(m_pages->Panel7->Edit288->text(), saleType);
        ++running;
        PrintColumns header = headerColumns(number, QString::number(running), words);
        if (saved) {
            // The saved boxes, with this print's own running number and words.
            const PrintColumns now = header;
            header = saved->header;
            for (auto &[column, value] : header)
                for (const auto &[nowColumn, nowValue] : now)
                    if (column == nowColumn
                        && (column == QLatin1String("SHONOS") || column == QLatin1String("JAFARS")))
                        value = nowValue;
        }
        stagePrintRows(operatorKey, header, saved ? saved->totals : totalsColumns());
        m_pages->Panel17->Edit245->setText(QString::number(running));
        // While the F1 save prints, its working lines are already the saved lines.
        const qint64 savedNumber = kind == PrintKind::SavedPrescription ? 0 : number.toLongLong();
        lines = savedNumber > 0 ? savedPrintLines(savedNumber) : workingPrintLines(operatorKey);
    }))
        return;
    m_lastOperator = operatorKey;
    m_lastLines = lines;
    m_hasLines = true;

    if (kind != PrintKind::PatientCopy && m_pages->Panel38->CheckBox16->isChecked())
        Button98Click();
    stampTimeAndVisit();

    reporting::ReportData data;
    if (!tellingErrors([&] { data = printData(operatorKey, lines); }))
        return;
    if (kind == PrintKind::PatientCopy) {
        printTemplate(patientCopyTemplate(), data);
        return;
    }

    TemplateChoiceInput in;
    in.printMode = m_pages->Panel38->RadioButton4->isChecked() && m_pages->Panel38->RadioButton7->isChecked();
    in.contractCopy = m_pages->Panel38->CheckBox3->isChecked();
    in.patientCopy = m_pages->Panel38->CheckBox11->isChecked();
    in.oldBooklet = m_pages->Panel38->CheckBox14->isChecked();
    in.code = m_pages->Panel2->Edit249->text();
    in.file = m_pages->Panel2->Edit251->text();
    in.payer = m_pages->Panel4->Edit281->text();
    in.saleType = saleType;
    in.nonInsuredLines = nonInsuredCount(lines);
    in.savedPrescription = kind == PrintKind::SavedPrescription;
    const TemplateChoice choice = chooseTemplates(in);
    if (!choice.error.isEmpty()) {
        Messages::tell(choice.error, Messages::Icon::Warning);
        return;
    }
    for (const QString &name : choice.templates)
        if (!printTemplate(name, data))
            return;

    const bool preview = m_pages->Panel38->RadioButton3->isChecked(), invoice = m_pages->Panel38->RadioButton8->isChecked();
    if (preview != invoice)
        handToViewer(data);
}

bool PrintPanelPart::printTemplate(const QString &name, const reporting::ReportData &data)
{
    QString error;
    const auto report = reporting::renderReport(QStringLiteral("C\\") + name, data, &error);
    if (!report) {
        Messages::tell(error, Messages::Icon::Error);
        return false;
    }
    if (printSink())
        printSink()(*report);
    else
        reporting::printReportDirect(*report);
    return true;
}

void PrintPanelPart::handToViewer(const reporting::ReportData &data)
{
    reporting::ReportRequest request;
    request.viewer = reporting::Viewer::Prescription;
    request.caller = QStringLiteral("TForm29");
    request.selector = QStringLiteral("Panel38");
    const std::pair<QAbstractButton *, const char *> states[] = {
        {m_pages->Panel38->RadioButton3, "RadioButton3"}, {m_pages->Panel38->RadioButton4, "RadioButton4"},
        {m_pages->Panel38->RadioButton7, "RadioButton7"}, {m_pages->Panel38->RadioButton8, "RadioButton8"},
        {m_pages->Panel38->RadioButton1, "RadioButton1"}, {m_pages->Panel38->RadioButton2, "RadioButton2"}};
    for (const auto &[control, name] : states)
        if (control->isChecked())
            request.options.insert(QLatin1String(name));
    if (m_window->isOnScreen(m_pages->Panel5->Button1))
        request.options.insert(QStringLiteral("Button1"));
    if (m_window->isOnScreen(m_pages->Panel5->Button23))
        request.options.insert(QStringLiteral("Button23"));
    Form69()->showRequest(request, data);
    m_pages->Panel38->CheckBox11->setChecked(false);
}

void PrintPanelPart::Button98Click()
{
    reporting::ReportData data;
    if (!tellingErrors([&] {
        const QString operatorKey = m_hasLines ? m_lastOperator : m_pages->Panel2->Edit8->text();
        data = printData(operatorKey, m_hasLines ? m_lastLines : workingPrintLines(operatorKey));
    }))
        return;
    printTemplate(m_pages->Panel38->RadioButton1->isChecked() ? QStringLiteral("B-EN1") : QStringLiteral("B-F1"), data);
    if (Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("N")))
        m_pages->Panel38->CheckBox16->setChecked(false);
}

void PrintPanelPart::Button141Click()
{
    QString amount = m_pages->Panel4->MaskEdit13->text();
    // An approval is kept with what was charged: the prescription being worked on by its
    // save, a saved one at once.
    CardApprovals *saving = m_cardApprovals;
    TfrmPosInterface::Approved approved = [part = QPointer<PrintPanelPart>(this), saving](Rials paid, bool standIn) {
        if (part && saving)
            saving->cardApproved(paid, standIn);
    };
    if (!amount.isEmpty() && saving && saving->reviewed()) {
        // A saved prescription shown for review is charged for itself.
        approved = [reviewed = *saving->reviewed()](Rials paid, bool standIn) {
            keepApprovalOfSaved(reviewed.number, reviewed.runningNumber, paid, standIn);
        };
    } else if (amount.isEmpty()) {
        // A saved prescription is charged from the browser by the payable of its row.
        BrowserPage *browser = m_pages->Panel8;
        const int row = browser->ui()->DBGrid3->currentIndex().row();
        if (row >= 0 && row < browser->list()->rowCount()) {
            amount = browser->list()->valueAt(row, QStringLiteral("GHABEL"));
            const qint64 numfa = browser->list()->valueAt(row, QStringLiteral("NUMFA")).toLongLong();
            const QString number = browser->list()->valueAt(row, QStringLiteral("SHOMAR"));
            approved = [numfa, number](Rials paid, bool standIn) { keepApprovalOfSaved(numfa, number, paid, standIn); };
        }
    }
    if (TfrmPosInterface *terminal = frmPosInterface())
        terminal->openFromDispensing(amount, std::move(approved));
}

void PrintPanelPart::keepApprovalOfSaved(qint64 numfa, const QString &number, Rials paid, bool standIn)
{
    std::optional<cashdesk::CardBalance> kept;
    if (!tellingErrors([&] { kept = cashdesk::keepApprovalOfSavedSale(numfa, cardApprovalNow(paid, standIn)); }))
        return;
    if (!kept) {
        Messages::tell(QStringLiteral("پوز پرداخت کارتي %1 ريال را تاييد کرد، اما نسخه شماره %2 ديگر ثبت نيست؛ "
                                      "پرداخت با هيچ نسخه اي ثبت نشد. رسيد پوز را نگه داريد.")
                           .arg(paid.toString(), number),
                       Messages::Icon::Warning);
        return;
    }
    const QString said = QStringLiteral("پرداخت کارتي %1 ريال با نسخه شماره %2 ثبت شد.").arg(paid.toString(), number);
    const QString note = cashdesk::cardBalanceNote(*kept);
    if (note.isEmpty())
        Messages::tell(said, Messages::Icon::Information);
    else
        Messages::tell(said + QLatin1Char('\n') + note, Messages::Icon::Warning);
}

void PrintPanelPart::Button138Click()
{
    if (TForm142 *settings = Form142())
        settings->ShowForComputer(m_pages->Panel10->Edit338->text());
}

void installPrintPanel(TForm29 *window)
{
    new PrintPanelPart(window);
}

} // namespace tarvan::dispensing
