// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_registration.h"
#include "insurers/health_insurance_rules.h"
#include "insurers/health_insurance_search.h"
#include "insurers/health_insurance_work.h"
#include "insurers/windows/health_insurance_flags.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_registration_part.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_developer_panel.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "platform/shell_open.h"
#include "platform/shown_path.h"
#include "shell/messages.h"
#include "shell/windows/date_box.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_fetch.h"
#include "ui_health_insurance_registration.h"
#include "ui_health_insurance_window.h"

#include <QStandardItemModel>
#include <QUrl>

using namespace tarvan::health_insurance;

namespace tarvan::insurers {

namespace {

const QString CodeReactivated = QStringLiteral(u"فعال سازي مجدد کد اصالت با موفقيت انجام شد");
const QString CodeNotReactivated = QStringLiteral(u"فعال سازي مجدد کد اصالت انجام نشد");
const QString NoRowChosen = QStringLiteral(u"نسخه اي از ليست انتخاب نشده است");
// The path stands on a line of its own: inside the Persian sentence a right-to-left box would
// break it at its first separator.
const QString PdfNotOpened =
    QStringLiteral(u"فايل PDF نسخه در اين مسير نوشته شد، ولي برنامه اي براي نمايش آن پيدا نشد:\n%1");
const QString NothingDelivered = QStringLiteral(u"سرويس در اين بازه تاريخ نسخه اي براي اين داروخانه نيافت");
const QString PdfSaved = QStringLiteral("Print : Pdf file saved to: ");
const QString DeleteAnswer = QStringLiteral("_message : ");
// The dates the developer panel's list asks for.
const QString DeveloperFrom = QStringLiteral("13980705");
const QString DeveloperTo = QStringLiteral("13990710");

void appendLines(QPlainTextEdit *memo, const QStringList &lines)
{
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

} // namespace

HealthRegistrationPart::HealthRegistrationPart(TForm131 *window, Ui::TForm131 *ui, Ui::HealthInsuranceFetch *fetch,
                                               HealthLinesPart *lines)
    : QObject(window), m_window(window), m_ui(ui), m_fetch(fetch),
      m_registration(std::make_unique<Ui::HealthInsuranceRegistration>()), m_lines(lines)
{
    placeControls();
    connectControls();
}

HealthRegistrationPart::~HealthRegistrationPart() = default;

QString HealthRegistrationPart::operatorKey() const
{
    return m_window->operatorKey();
}

void HealthRegistrationPart::placeControls()
{
    auto *holder = new QWidget(m_window);
    m_registration->setupUi(holder);
    // Each control goes to the panel it belongs to.
    // Beside the sequence and tracking code, so that the panel fits above the line editor.
    m_fetch->ResultLayout->addWidget(m_registration->ResultExtras, 0, 2, m_fetch->ResultLayout->rowCount(), 1);
    m_ui->Panel14Layout->addWidget(m_registration->ListContents);
    m_ui->Panel12Layout->addWidget(m_registration->Button20);
    m_ui->Panel13Layout->addWidget(m_registration->Button86);
    // The developer panel keeps its size: these buttons take the width their cell has and
    // show their whole caption as a tip.
    for (QPushButton *b : {m_registration->Button69, m_registration->Button45, m_registration->ListDeveloperButton}) {
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
        b->setMinimumWidth(60);
        b->setToolTip(b->text());
    }
    m_ui->DeveloperButtons->addWidget(m_registration->Button69, 3, 1);
    m_ui->DeveloperButtons->addWidget(m_registration->Button45, 3, 2);
    m_ui->FlagsRow->addWidget(m_registration->ListDeveloperButton, 1);
    delete holder;

    m_delivered = new QStandardItemModel(this);
    m_delivered->setColumnCount(int(deliveredListTitles().size()));
    m_delivered->setHorizontalHeaderLabels(deliveredListTitles());
    m_registration->DBGrid5->setModel(m_delivered);
}

void HealthRegistrationPart::connectControls()
{
    connect(m_ui->Button56, &QPushButton::clicked, this, &HealthRegistrationPart::Button56Click);
    connect(m_ui->Button44, &QPushButton::clicked, this, &HealthRegistrationPart::Button44Click);
    connect(m_registration->ContinueButton, &QPushButton::clicked, this, [this] { m_ui->Panel6->hide(); });
    connect(m_registration->Button53, &QPushButton::clicked, this, &HealthRegistrationPart::Button53Click);
    connect(m_registration->Button86, &QPushButton::clicked, this, &HealthRegistrationPart::Button86Click);
    connect(m_registration->Button20, &QPushButton::clicked, this, &HealthRegistrationPart::Button20Click);
    connect(m_registration->Button52, &QPushButton::clicked, this, &HealthRegistrationPart::Button52Click);
    connect(m_registration->Button58, &QPushButton::clicked, this, &HealthRegistrationPart::Button58Click);
    connect(m_registration->Button54, &QPushButton::clicked, this, &HealthRegistrationPart::Button54Click);
    connect(m_registration->Button38, &QPushButton::clicked, this, &HealthRegistrationPart::Button38Click);
    connect(m_registration->DeleteButton, &QPushButton::clicked, this, &HealthRegistrationPart::DeleteClick);
    // The service takes its dates as eight digits; a person types and reads them as dates.
    tarvan::windows::installDateBox(m_registration->Edit50);
    tarvan::windows::installDateBox(m_registration->Edit49);
    connect(m_registration->Edit50, &QLineEdit::returnPressed, this,
            [this] { m_registration->Edit49->setFocus(Qt::OtherFocusReason); });
    // The developer buttons ask for the right first; the operations themselves do not.
    HealthDeveloperPanel *developer = m_window->developer();
    developer->guard(m_registration->Button69, this, [this] { Button69Click(); });
    developer->guard(m_registration->Button45, this, [this] { Button53Click(); });
    developer->guard(m_registration->ListDeveloperButton, this, [this] { ListDeveloperClick(); });
}

// --- registrations ---------------------------------------------------------------------

void HealthRegistrationPart::registerByF1()
{
    if (!m_ui->Button44->isHidden()) {
        m_ui->Button44->setFocus(Qt::OtherFocusReason);
        Button44Click();
    }
    if (m_window->isVisible() && m_ui->Panel6->isHidden() && !m_ui->Button56->isHidden()) {
        m_ui->Button56->setFocus(Qt::OtherFocusReason);
        Button56Click();
    }
}

void HealthRegistrationPart::Button56Click()
{
    Prepared<TDeliveredPrescriptions> items;
    if (!tellingErrors([&] { items = deliveredItems(operatorKey(), RegistrationKind::Electronic); }))
        return;
    if (items.refused()) {
        Messages::tell(items.refusal, Messages::Icon::Error);
        return;
    }
    TDeliverPrescriptionByPrintCodeResult answer;
    const QString printCode = foldDigits(m_ui->Edit70->text());
    const CallResult r = healthInsuranceClient().confirmDeliver(printCode, items.value, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok) {
        Messages::tell(r.error, Messages::Icon::Error);
        return;
    }
    appendLines(m_ui->Memo1, electronicRegistrationLog(answer));
    // The messages of every registration since the window's start stay in the panel.
    appendLines(m_registration->Memo7, registrationMessageLines(answer));
    m_ui->Edit69->setText(QString::number(answer.sequenceNumber));
    m_fetch->Edit19->setText(QString::number(answer.sequenceNumber));
    m_registration->Edit48->setText(answer.checkCode);
    m_fetch->Edit26->setText(m_ui->Edit70->text());
    m_registration->Label55->clear();
    m_ui->Panel6->show();
    m_registration->ContinueButton->setFocus(Qt::OtherFocusReason);
}

void HealthRegistrationPart::Button69Click()
{
    Prepared<TDeliveredPrescriptions> items;
    if (!tellingErrors([&] { items = deliveredItems(operatorKey(), RegistrationKind::Developer); }))
        return;
    if (items.refused()) {
        m_ui->Label35->setText(items.refusal);
        return;
    }
    TDeliverPrescriptionByPrintCodeResult answer;
    const CallResult r = healthInsuranceClient().deliverByPrintCode(foldDigits(m_ui->Edit70->text()), items.value,
                                                                    flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    if (r.ok)
        appendLines(m_ui->Memo1, developerRegistrationLog(answer));
}

void HealthRegistrationPart::Button44Click()
{
    Prepared<TDeliveredPrescriptions> items;
    if (!tellingErrors([&] { items = deliveredItems(operatorKey(), RegistrationKind::Paper); }))
        return;
    if (items.refused()) {
        Messages::tell(items.refusal, Messages::Icon::Error);
        return;
    }
    TDeliveredPrescriptionResult answer;
    const CallResult r = healthInsuranceClient().confirmDeliverPaper(foldDigits(m_ui->Edit68->text()).trimmed(),
                                                                     items.value, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    m_registration->Label55->setText(r.error);
    // A refusal opens no result panel: F1 would hand over a prescription never registered.
    if (!r.ok) {
        Messages::tell(r.error, Messages::Icon::Error);
        return;
    }
    m_ui->Memo1->clear();
    appendLines(m_ui->Memo1, paperRegistrationLog(answer));
    const QString tracking = QString::number(answer.trackingCode);
    m_ui->Edit70->setText(tracking);
    m_fetch->Edit26->setText(tracking);
    m_ui->Edit69->setText(QString::number(answer.sequenceNumber));
    m_fetch->Edit19->setText(QString::number(answer.sequenceNumber));
    m_registration->Edit48->setText(answer.checkCode);
    m_registration->Memo7->setPlainText(answer.message);
    m_ui->Panel6->show();
    m_registration->ContinueButton->setFocus(Qt::OtherFocusReason);
}

// --- the paper Samad code ----------------------------------------------------------------

void HealthRegistrationPart::aGeneratePaperSamadCode(const QString &partnerType)
{
    // The previous prescription's code must not serve this one's checks and registration.
    m_ui->Edit68->clear();
    m_ui->Label77->clear();
    const Prepared<TGeneratePaperSamadCode> request =
        paperSamadCodeRequest(foldDigits(m_ui->Edit29->text()), serviceDate(m_ui->Edit28->text()), partnerType,
                              foldDigits(m_ui->Edit61->text()));
    if (request.refused()) {
        m_ui->Label35->setText(request.refusal);
        m_ui->Edit58->setText(QStringLiteral("1"));
        return;
    }
    TGeneratePaperSamadCodeResult answer;
    const CallResult r = healthInsuranceClient().paperSamadCode(request.value, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok) {
        m_ui->Edit58->setText(QStringLiteral("1"));
        return;
    }
    m_ui->Memo1->clear();
    appendLines(m_ui->Memo1, paperSamadCodeLog(answer));
    m_ui->Label77->setText(answer.message);
    m_ui->Edit68->setText(answer.samadCode);
}

// --- reactivation of a unit code ---------------------------------------------------------

void HealthRegistrationPart::Button86Click()
{
    const QModelIndex current = m_window->checksUi()->DBGrid4->currentIndex();
    const qint64 line = m_lines->currentKey();
    if (!current.isValid() || line == 0)
        return;
    const qint64 unitCode = m_window->checksUi()->DBGrid4->model()->index(current.row(), 0).data(Qt::UserRole).toLongLong();
    Prepared<Reactivation> request;
    if (!tellingErrors([&] { request = reactivationRequest(operatorKey(), line, unitCode); }))
        return;
    if (request.refused()) {
        Messages::tell(request.refusal, Messages::Icon::Error);
        return;
    }
    TReactiveSubscriptionByUidResult answer;
    const CallResult r = healthInsuranceClient().reactivateUid(request.value.checkCode, request.value.count,
                                                               request.value.uid, flagsOf(m_ui), answer);
    m_ui->Memo1->clear();
    m_ui->Label35->setText(r.error);
    if (!r.ok || answer.status != 1) {
        Messages::tell(r.error.isEmpty() ? CodeNotReactivated : r.error, Messages::Icon::Error);
        return;
    }
    Messages::tell(CodeReactivated);
    if (tellingErrors([&] { deleteUnitCode(operatorKey(), unitCode); }))
        m_window->checks()->showUnitCodes();
}

// --- the list of delivered prescriptions -----------------------------------------------

void HealthRegistrationPart::showDeliveredList()
{
    m_deliveredRows.clear();
    tellingErrors([&] { m_deliveredRows = readDeliveredList(operatorKey()); });
    m_delivered->setRowCount(0);
    for (const DeliveredRow &row : std::as_const(m_deliveredRows)) {
        QList<QStandardItem *> items;
        for (const QString &cell : cellsOf(row))
            items << new QStandardItem(cell);
        m_delivered->appendRow(items);
    }
    if (!m_deliveredRows.isEmpty())
        m_registration->DBGrid5->setCurrentIndex(m_delivered->index(0, 0));
}

void HealthRegistrationPart::Button20Click()
{
    tellingErrors([&] { deleteDeliveredList(operatorKey()); });
    showDeliveredList();
    m_ui->Panel14->show();
    m_registration->Edit50->setFocus(Qt::OtherFocusReason);
}

void HealthRegistrationPart::Button52Click()
{
    const Prepared<std::pair<qint32, qint32>> range =
        deliveredListRange(foldDigits(m_registration->Edit51->text()), foldDigits(m_registration->Edit52->text()));
    if (range.refused()) {
        Messages::tell(range.refusal, Messages::Icon::Error);
        return;
    }
    m_ui->Button23->setFocus(Qt::OtherFocusReason);
    m_window->sessions()->Button23Click();
    m_ui->Button12->setFocus(Qt::OtherFocusReason);
    m_window->sessions()->Button12Click();
    TFetchSamadCodeListForDeliveredPrescriptionResult answer;
    const CallResult r = healthInsuranceClient().deliveredList(
        foldDigits(m_registration->Edit47->text()).trimmed(), serviceDate(m_registration->Edit50->text()),
        serviceDate(m_registration->Edit49->text()), range.value.first, range.value.second, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    // A refused fetch leaves the operator's list empty, as a fetch begins by emptying it.
    tellingErrors([&] {
        if (r.ok)
            replaceDeliveredList(operatorKey(), answer);
        else
            deleteDeliveredList(operatorKey());
    });
    showDeliveredList();
    if (r.ok && answer.entries.isEmpty())
        Messages::tell(NothingDelivered, Messages::Icon::Information);
    m_registration->DBGrid5->setFocus(Qt::OtherFocusReason);
}

void HealthRegistrationPart::ListDeveloperClick()
{
    const Prepared<std::pair<qint32, qint32>> range =
        deliveredListRange(foldDigits(m_registration->Edit51->text()), foldDigits(m_registration->Edit52->text()));
    if (range.refused()) {
        m_ui->Label35->setText(range.refusal);
        return;
    }
    TFetchSamadCodeListForDeliveredPrescriptionResult answer;
    const CallResult r = healthInsuranceClient().deliveredList(foldDigits(m_registration->Edit47->text()).trimmed(),
                                                               DeveloperFrom, DeveloperTo, range.value.first,
                                                               range.value.second, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    m_ui->Memo1->clear();
    if (r.ok)
        appendLines(m_ui->Memo1, deliveredListLog(answer));
}

void HealthRegistrationPart::switchToElectronicRoad(bool electronic)
{
    m_ui->Button56->setVisible(electronic);
    m_ui->Button57->setVisible(electronic);
    m_window->checksUi()->Button65->setVisible(electronic);
    m_window->checksUi()->Button68->setVisible(electronic);
    m_ui->Button44->setVisible(!electronic);
    m_window->checksUi()->Button36->setVisible(!electronic);
    m_window->checksUi()->Button6->setVisible(!electronic);
}

void HealthRegistrationPart::Button58Click()
{
    const int at = m_registration->DBGrid5->currentIndex().row();
    if (at < 0 || at >= m_deliveredRows.size()) {
        Messages::tell(NoRowChosen);
        return;
    }
    const DeliveredRow row = m_deliveredRows.at(at);
    const ViewedState state = viewedState(row.state);
    if (state == ViewedState::Prescribed) {
        // Not delivered yet: the dispenser fetches it by its print code.
        switchToElectronicRoad(true);
        m_ui->Edit27->setText(row.nationalCode);
        m_ui->Edit70->setText(row.trackingCode.trimmed());
        m_ui->Panel14->hide();
        return;
    }
    TFetchPrescriptionDeliveredByCheckCodeResult answer;
    const CallResult r =
        healthInsuranceClient().deliveredPrescription(row.checkCode.trimmed(), flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    // A refused view leaves the lines and the road as they were.
    if (!r.ok) {
        m_ui->Panel14->hide();
        return;
    }
    if (!tellingErrors([&] { replaceWithDeliveredLines(operatorKey(), answer); }))
        return;
    m_listState.viewReplacedLines();
    if (state == ViewedState::Registered) {
        switchToElectronicRoad(false);
    } else if (state == ViewedState::Delivered) {
        m_ui->Button56->hide();
        m_ui->Button44->hide();
        m_ui->Button57->hide();
    }
    appendLines(m_ui->Memo1, deliveredViewLog(answer));
    m_ui->Edit27->setText(row.nationalCode);
    m_ui->Edit28->setText(shownDate(answer.prescriptionDate));
    m_ui->Edit68->setText(answer.samadCode);
    m_ui->Edit70->setText(row.trackingCode);
    m_ui->Edit29->setText(QString::number(answer.medicalCouncilNumber));
    m_ui->Edit40->setText(answer.prescriberName);
    m_ui->Label70->setText(answer.partnerText);
    m_lines->reload();
    m_ui->Panel14->hide();
}

void HealthRegistrationPart::Button38Click()
{
    if (m_listState.closingDeletesLines()) {
        tellingErrors([&] { deleteHealthLines(operatorKey()); });
        m_lines->reload();
    }
    m_listState.forget();
    m_ui->Panel14->hide();
}

void HealthRegistrationPart::DeleteClick()
{
    const int at = m_registration->DBGrid5->currentIndex().row();
    if (at < 0 || at >= m_deliveredRows.size()) {
        Messages::tell(NoRowChosen);
        return;
    }
    QString text;
    const CallResult r = healthInsuranceClient().deleteDelivered(m_deliveredRows.at(at).checkCode.trimmed(),
                                                                 flagsOf(m_ui), text);
    m_ui->Memo1->clear();
    m_ui->Memo1->appendPlainText(DeleteAnswer + text);
    m_ui->Label35->setText(r.error);
    // The service's answer, whatever it is; the list stays as it was.
    Messages::tell(text.isEmpty() ? r.error : text, r.ok ? Messages::Icon::Information : Messages::Icon::Error);
}

// --- PDF prints ------------------------------------------------------------------------

void HealthRegistrationPart::printDelivered(const QString &checkCode)
{
    m_ui->Memo1->clear();
    QString file;
    const CallResult r = healthInsuranceClient().printDelivered(checkCode, flagsOf(m_ui), file);
    m_ui->Label35->setText(r.error);
    if (!r.ok)
        return;
    m_ui->Memo1->appendPlainText(PdfSaved + file);
    // Only a PDF the service saved into its folder is handed to the desktop to open.
    const Prepared<QString> pdf = pdfToOpen(file, pdfFolder());
    if (pdf.refused()) {
        Messages::tell(pdf.refusal, Messages::Icon::Warning);
        return;
    }
    // Without a viewer the person still learns where the document is.
    if (!shellOpen(QUrl::fromLocalFile(pdf.value)))
        Messages::tell(PdfNotOpened.arg(shownPath(pdf.value)), Messages::Icon::Information);
}

void HealthRegistrationPart::Button53Click()
{
    printDelivered(m_registration->Edit48->text().trimmed());
}

void HealthRegistrationPart::Button54Click()
{
    const int at = m_registration->DBGrid5->currentIndex().row();
    if (at < 0 || at >= m_deliveredRows.size()) {
        Messages::tell(NoRowChosen);
        return;
    }
    printDelivered(m_deliveredRows.at(at).checkCode.trimmed());
}

void HealthRegistrationPart::F4Key()
{
    // One print a key: the registered prescription's PDF.
    m_registration->Button53->setFocus(Qt::OtherFocusReason);
    Button53Click();
}

} // namespace tarvan::insurers
