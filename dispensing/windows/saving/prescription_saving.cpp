// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/prescription_saving.h"

#include "db/database.h"
#include "db/lost_answer.h"
#include "db/schema.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/windows/dispensing_texts.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "dispensing/windows/saving/print_panel_part.h"
#include "dispensing/windows/saving/all_lines_uninsured_dialog.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/lines/similar_drug_box.h"
#include "dispensing/windows/links/social_security_link.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "dispensing/windows/browser/browser_page.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvan::dispensing {

namespace {

QString cardApprovedWaiting(Rials amount)
{
    return QStringLiteral("پوز پرداخت کارتي %1 ريال را تاييد کرد؛ با ثبت نسخه (F1) اين پرداخت کارتي با آن ثبت مي شود.")
        .arg(amount.toString());
}

QString cardKept(Rials amount)
{
    return QStringLiteral("پرداخت کارتي %1 ريال با آن ثبت شد.").arg(amount.toString());
}

QString cardNotLost(Rials amount)
{
    return QStringLiteral("براي اين نسخه %1 ريال با کارت پرداخت شده است و هنوز ثبت نشده است؛ "
                          "نسخه را با F1 ثبت کنيد تا اين پرداخت از دست نرود.")
        .arg(amount.toString());
}

const QString NumberCaption = QStringLiteral(u"    شماره نسخه");
const QString PreviousNumberCaption = QStringLiteral(u" شماره نسخه قبل");

// The entry boxes a save empties for the next prescription.
QList<QWidget *> clearedAfterSave(const tarvan::dispensing::DispensingPages *ui)
{
    return {
        ui->Panel1->Edit1, ui->Panel1->Edit2, ui->Panel1->Edit3, ui->Panel1->Edit4, ui->Panel1->Edit5, ui->Panel1->Edit6, ui->Panel1->Edit7, ui->Panel1->Edit194, ui->Panel3->DBEdit1,
        ui->Panel3->DBEdit2, ui->Panel3->DBEdit3, ui->Panel3->DBEdit4, ui->Panel1->DBEdit10, ui->Panel3->MaskEdit3, ui->Panel3->Edit19, ui->Panel3->Edit20, ui->Panel3->Edit26,
        ui->Panel17->Edit9, ui->Panel17->Edit54, ui->Panel17->MaskEdit18, ui->Panel17->MaskEdit19, ui->Panel17->MaskEdit20, ui->Panel17->MaskEdit21, ui->Panel17->Edit43,
        ui->Panel17->Edit44, ui->Panel17->Edit45, ui->Panel17->Edit241, ui->Panel4->MaskEdit1, ui->Panel4->MaskEdit2, ui->Panel4->MaskEdit6, ui->Panel4->MaskEdit7,
        ui->Panel4->MaskEdit12, ui->Panel4->MaskEdit13, ui->Panel4->MaskEdit24, ui->Panel4->Edit17, ui->Panel4->Edit68, ui->Panel4->Edit69, ui->Panel4->Edit266,
        ui->Panel4->MaskEdit25, ui->Panel4->MaskEdit26, ui->Panel4->MaskEdit27, ui->Panel4->MaskEdit28, ui->Panel38->Edit377, ui->Panel7->Edit171, ui->Panel9->Edit254,
        ui->Panel9->Edit255, ui->Panel9->Edit256, ui->Panel1->Edit307, ui->Panel1->Edit310, ui->Panel7->Edit316, ui->Panel4->Edit325
    };
}

// The box a loaded value goes to, by the name the loader gives it.
QString boxText(const QObject *o)
{
    if (auto *e = qobject_cast<const QLineEdit *>(o))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(o))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(o))
        return l->text();
    return {};
}

void setBoxText(QObject *o, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(o)) {
        e->setText(value);
    } else if (auto *c = qobject_cast<QComboBox *>(o)) {
        if (c->isEditable()) {
            c->setEditText(value);
        } else {
            int i = c->findText(value);
            if (i < 0 && !value.isEmpty()) {
                c->addItem(value);
                i = c->count() - 1;
            }
            c->setCurrentIndex(i);
        }
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(value);
    }
}

bool stockKeeping()
{
    try {
        return stockKeepingOn();
    } catch (const db::DbError &) {
        return true;
    }
}

} // namespace

PrescriptionSaving::PrescriptionSaving(TForm29 *window)
    : QObject(window), m_window(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("PrescriptionSaving"));
}

QString PrescriptionSaving::text(const QWidget *box) const
{
    return boxText(box);
}

void PrescriptionSaving::setText(QWidget *box, const QString &value)
{
    setBoxText(box, value);
}

void PrescriptionSaving::closePrintPanel()
{
    if (QWidget *panel = m_pages->Panel38; panel && panel->isVisible())
        if (auto *print = m_window->part<PrintPanelPart>())
            print->hidePanel();
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel68, m_pages->Panel73, m_pages->Panel71})
        name->setVisible(false);
}

PrescriptionHeader PrescriptionSaving::readHeader(bool edit) const
{
    PrescriptionHeader h;
    h.date = text(edit ? m_pages->Panel2->Edit16 : m_pages->Panel2->Edit12);
    h.time = text(edit ? m_pages->Panel2->Edit22 : m_pages->Panel2->Edit11);
    h.savedBy = text(edit ? m_pages->Panel2->Edit25 : m_pages->Panel2->Edit8);
    h.compactDate = m_pages->Panel2->Edit146->text();
    h.saleType = m_pages->Panel2->Edit47->text();
    h.firstName = m_pages->Panel17->Edit9->text();
    h.familyName = m_pages->Panel17->Edit54->text();
    h.serial = m_pages->Panel17->MaskEdit18->text();
    h.page = m_pages->Panel17->MaskEdit19->text();
    h.visitCompact = m_pages->Panel17->MaskEdit33->text();
    h.validityCompact = m_pages->Panel17->MaskEdit34->text();
    h.visitSlashed = m_pages->Panel17->MaskEdit22->text();
    h.validitySlashed = m_pages->Panel17->MaskEdit23->text();
    h.optionalCode = m_pages->Panel17->MaskEdit21->text();
    h.councilPrefix = m_pages->Panel17->Edit241->text();
    h.councilNumber = m_pages->Panel17->MaskEdit20->text();
    h.doctorName = m_pages->Panel17->Edit43->text();
    h.doctorGroup = m_pages->Panel17->Edit44->text();
    h.specialty = m_pages->Panel17->Edit45->text();
    h.goodsTotal = AmountBox::typed(m_pages->Panel4->Edit68->text());
    h.organisationShare = AmountBox::typed(m_pages->Panel4->MaskEdit1->text());
    h.insuredShare = AmountBox::typed(m_pages->Panel4->MaskEdit2->text());
    h.sharesTotal = AmountBox::typed(m_pages->Panel4->MaskEdit24->text());
    h.priceDifference = AmountBox::typed(m_pages->Panel4->MaskEdit6->text());
    h.fee = AmountBox::typed(m_pages->Panel4->MaskEdit12->text());
    h.discount = AmountBox::typed(m_pages->Panel4->MaskEdit7->text());
    h.grandTotal = AmountBox::typed(m_pages->Panel4->Edit17->text());
    h.freePart = AmountBox::typed(m_pages->Panel4->Edit69->text());
    h.payable = AmountBox::typed(m_pages->Panel4->MaskEdit13->text());
    h.paymentLetter = m_pages->Panel38->Edit377->text();
    h.shift = text(edit ? m_pages->Panel9->Edit254 : m_pages->Panel7->Edit312);
    return h;
}

namespace {

// The progress panel covers the window while a save runs and goes when it ends, whatever
// the outcome.
class SaveProgress
{
public:
    explicit SaveProgress(tarvan::dispensing::DispensingPages *ui) : m_pages(ui)
    {
        m_pages->Panel30->ProgressBar1->setValue(10);
        m_pages->Panel30->show();
        m_pages->Panel30->repaint();
    }
    ~SaveProgress() { m_pages->Panel30->hide(); }
    void step(int value)
    {
        m_pages->Panel30->ProgressBar1->setValue(value);
        m_pages->Panel30->ProgressBar1->repaint();
    }

private:
    tarvan::dispensing::DispensingPages *m_pages;
};

} // namespace

void PrescriptionSaving::saveNew()
{
    closePrintPanel();
    if (m_pages->Panel4->MaskEdit13->text().isEmpty())
        m_pages->Panel4->MaskEdit13->setText(QStringLiteral("0"));

    NewSaveRequest request;
    request.operatorKey = m_pages->Panel2->Edit8->text();
    request.header = readHeader(false);
    request.stockKeeping = stockKeeping();
    request.cardApproval = m_cardApproval;
    SaveProgress progress(m_window->pages());
    const db::LostAnswerWatch lostAnswer;
    const SaveResult result = saveNewPrescription(request);
    progress.step(result.outcome == SaveOutcome::Saved ? 90 : 0);
    switch (result.outcome) {
    case SaveOutcome::NegativePayable:
        if (auto *cap = m_pages->Panel4->CheckBox13)
            cap->setChecked(false);
        Form106()->showFor(m_window);
        return;
    case SaveOutcome::NoInsuredLines:
        Form85()->showFor(m_window);
        return;
    case SaveOutcome::Refused:
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    case SaveOutcome::Saved:
        break;
    }
    m_cardApproval.reset();
    m_pages->Panel2->Edit18->setText(QString::number(result.number));
    m_pages->Panel4->Edit263->setText(result.previousSale);
    // The print of the working lines reads the number while it runs.
    m_pages->Panel10->Edit337->setText(QString::number(result.number));
    if (auto *printOnSave = m_pages->Panel38->CheckBox12; printOnSave && printOnSave->isChecked())
        if (auto *print = m_window->part<PrintPanelPart>())
            print->print(PrintPanelPart::PrintKind::NewPrescription);
    m_pages->Panel10->Edit337->setText(QStringLiteral("0"));

    if (auto *print = m_window->part<PrintPanelPart>())
        print->rememberNewSave(result.number);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel1, m_pages->Panel3, m_pages->Panel4, m_pages->Panel17->Panel18, m_pages->Panel17->Panel19, m_pages->Panel17->Panel20})
        name->setEnabled(false);
    m_pages->Panel2->setEnabled(true);
    m_pages->Panel5->Button3->setVisible(false);
    m_pages->Panel5->Button6->setVisible(false);
    m_pages->Panel3->Button4->setEnabled(false);
    clearEntryBoxes(false);
    for (QCheckBox *box : {m_pages->Panel2->CheckBox19, m_pages->Panel17->CheckBox33})
        box->setChecked(false);
    m_pages->Panel17->MaskEdit10->setText(QString());
    m_pages->Panel17->Edit245->setText(QString());
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel2->Edit16, m_pages->Panel2->Edit22, m_pages->Panel2->Edit25, m_pages->Panel3->Button31})
        name->setVisible(false);
    afterSaveCommon();
    // The saved lines left the working table: the grid shows the next prescription's, none yet.
    if (auto *lines = m_window->part<LineEntry>())
        lines->refreshLines();
    FocusWinControl(m_pages->Panel2->Edit47);
    FocusWinControl(m_pages->Panel2->Edit214);
    prepareNextDates();
    if (auto *social = m_window->part<SocialSecurityLink>())
        social->newSaveDone();
    // A save says nothing when all went well; one whose answer the connection lost says that
    // it was saved after all, so that nobody types the prescription again. One that kept a
    // card payment says so, and what is left to collect or give back.
    if (!result.cardApproved.isZero()) {
        const QString saved = lostAnswer.told(save_texts::newSaved(result.number)) + QLatin1Char(' ')
            + cardKept(result.cardApproved);
        if (result.cardBalance.isEmpty())
            Messages::tell(saved, Messages::Icon::Information);
        else
            Messages::tell(saved + QLatin1Char('\n') + result.cardBalance, Messages::Icon::Warning);
    } else if (lostAnswer.happened()) {
        Messages::tell(lostAnswer.told(save_texts::newSaved(result.number)), Messages::Icon::Information);
    }
}

cashdesk::CardApproval cardApprovalNow(Rials amount, bool standIn)
{
    const Session &s = Session::instance();
    cashdesk::CardApproval approval;
    approval.amount = amount;
    approval.standIn = standIn;
    approval.date = s.persianDate();
    approval.time = s.now().time().toString(QStringLiteral("hh:mm:ss"));
    approval.firstName = s.firstName();
    approval.familyName = s.familyName();
    return approval;
}

void PrescriptionSaving::cardApproved(Rials amount, bool standIn)
{
    cashdesk::CardApproval approval = cardApprovalNow(amount, standIn);
    // A second approval before the save took money too: both are kept.
    if (m_cardApproval) {
        approval.amount += m_cardApproval->amount;
        approval.standIn = approval.standIn || m_cardApproval->standIn;
    }
    m_cardApproval = approval;
    Messages::tell(cardApprovedWaiting(approval.amount), Messages::Icon::Information);
}

// The boxes both saves empty (the new save also the birth date and the running number).
void PrescriptionSaving::clearEntryBoxes(bool afterEdit)
{
    for (QWidget *name : clearedAfterSave(m_pages))
        setText(name, QString());
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel17->DBEdit42, m_pages->Panel17->DBEdit43, m_pages->Panel17->DBEdit45, m_pages->Panel17->Edit210, m_pages->Panel17->DBEdit47, m_pages->Panel5->Button12, m_pages->Panel5->Button14})
        name->setVisible(false);
    m_pages->Panel5->Button9->setVisible(true);
    if (afterEdit) {
        m_pages->Panel2->Edit47->setText(QString());
        m_pages->Panel68->setEnabled(false);
        m_pages->Panel5->Button23->setVisible(false);
        m_pages->Panel5->Button39->setVisible(false);
    }
}

void PrescriptionSaving::afterSaveCommon()
{
    m_pages->Panel7->Edit29->setText(QStringLiteral("0"));
    m_pages->Panel7->Edit30->setText(QStringLiteral("0"));
    m_pages->Panel5->Button9->setEnabled(true);
    m_pages->Panel2->Button26->setEnabled(true);
    m_pages->Panel5->Button30->setEnabled(false);
    m_pages->Panel3->Button31->setVisible(false);
    placeSimilarDrugBox(m_window);
}

void PrescriptionSaving::prepareNextDates()
{
    m_pages->Panel2->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    m_pages->Panel7->Edit288->setText(text(m_pages->Panel17->ComboBox2) + text(m_pages->Panel17->ComboBox3) + text(m_pages->Panel17->ComboBox4));
    const QString date = m_pages->Panel2->Edit12->text();
    if (const auto d = splitPrescriptionDate(date)) {
        m_pages->Panel2->MaskEdit5->setText(d->prescriptionDate);
        m_pages->Panel2->Edit146->setText(d->compact);
        m_pages->Panel8->ui()->Edit28->setText(d->year);
        setText(m_pages->Panel17->ComboBox2, d->visitYear);
        setText(m_pages->Panel17->ComboBox3, d->visitMonth);
        setText(m_pages->Panel17->ComboBox4, d->visitDay);
        m_pages->Panel17->MaskEdit33->setText(d->visit.compact);
        m_pages->Panel17->MaskEdit22->setText(d->visit.slashed);
        // The validity date ends with the real last day of the month.
        setText(m_pages->Panel17->ComboBox5, d->validityYear);
        setText(m_pages->Panel17->ComboBox6, d->validityMonth);
        setText(m_pages->Panel17->ComboBox7, d->validityDay);
        m_pages->Panel17->MaskEdit34->setText(d->validity.compact);
        m_pages->Panel17->MaskEdit23->setText(d->validity.slashed);
    }
    m_pages->Panel7->Edit313->setText(QStringLiteral("-"));
}

void PrescriptionSaving::saveEdit()
{
    closePrintPanel();
    // The visit and validity dates as the boxes hold them now.
    const QString visit = text(m_pages->Panel17->ComboBox2) + text(m_pages->Panel17->ComboBox3) + text(m_pages->Panel17->ComboBox4);
    const QString validity = text(m_pages->Panel17->ComboBox5) + text(m_pages->Panel17->ComboBox6) + text(m_pages->Panel17->ComboBox7);
    const auto slashed = [](const QString &d) { return d.mid(0, 4) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('/') + d.mid(6, 2); };

    EditSaveRequest request;
    request.operatorKey = m_pages->Panel2->Edit8->text();
    request.editTime = m_pages->Panel2->Edit11->text();
    request.editDate = m_pages->Panel2->Edit12->text();
    request.ticket = m_ticket;
    request.stockKeeping = stockKeeping();
    request.header = readHeader(true);
    request.header.visitCompact = visit;
    request.header.visitSlashed = slashed(visit);
    request.header.validityCompact = validity;
    request.header.validitySlashed = slashed(validity);
    request.cardApproval = m_cardApproval;
    SaveProgress progress(m_window->pages());
    const db::LostAnswerWatch lostAnswer;
    const SaveResult result = saveEditedPrescription(request);
    progress.step(result.outcome == SaveOutcome::Saved ? 90 : 0);
    if (result.outcome == SaveOutcome::NegativePayable) {
        Form106()->showFor(m_window);
        return;
    }
    m_pages->Panel17->MaskEdit33->setText(visit);
    m_pages->Panel17->MaskEdit22->setText(request.header.visitSlashed);
    m_pages->Panel17->MaskEdit34->setText(validity);
    m_pages->Panel17->MaskEdit23->setText(request.header.validitySlashed);
    if (result.outcome != SaveOutcome::Saved) {
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    }
    m_cardApproval.reset();
    m_editing = false;
    m_ticket = {};
    m_lastEditSaved = result.number;
    clearEntryBoxes(true);
    afterSaveCommon();
    m_pages->Panel2->Edit18->setText(QString());
    showBrowserView();
    m_pages->Panel5->Button14->setVisible(true);
    emit backToBrowser(result.number);
    QString saved = lostAnswer.told(save_texts::editSaved(result.number));
    if (!result.cardApproved.isZero())
        saved += QLatin1Char(' ') + cardKept(result.cardApproved);
    if (result.cardBalance.isEmpty())
        Messages::tell(saved, Messages::Icon::Information);
    else
        Messages::tell(saved + QLatin1Char('\n') + result.cardBalance, Messages::Icon::Warning);
}

void PrescriptionSaving::printFromBrowser(qint64 current)
{
    if (current == 0)
        return;
    if (current != m_lastEditSaved) {
        Messages::tell(save_texts::PrintFromBrowser, Messages::Icon::Information);
        return;
    }
    // Printed as F8 and Ctrl+P would print it: loaded for review, whose print reads the
    // loaded header and lines, then the browser again.
    if (!loadForReview(current))
        return;
    if (auto *print = m_window->part<PrintPanelPart>())
        print->print(PrintPanelPart::PrintKind::SavedPrescription);
    leaveSavedPrescription();
}

void PrescriptionSaving::showBrowserView()
{
    m_pages->Panel1->setEnabled(true);
    m_pages->Panel8->setVisible(true);
    m_pages->Panel4->setEnabled(false);
    m_window->setWindowTitle(texts::searchTitle());
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel2->Edit8, m_pages->Panel2->Edit11, m_pages->Panel2->Edit12})
        name->setVisible(true);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel2->Edit25, m_pages->Panel2->Edit22, m_pages->Panel2->Edit16, m_pages->Panel5->Button1, m_pages->Panel5->Button6, m_pages->Panel5->Button7, m_pages->Panel5->Button12, m_pages->Panel5->Button23})
        name->setVisible(false);
    m_pages->Panel2->Button22->setEnabled(true);
    m_pages->Panel2->Button26->setEnabled(true);
    m_pages->Panel7->Edit340->setText(QString());
    m_pages->Panel68->setVisible(false);
    FocusWinControl(m_pages->Panel8->ui()->Edit15);
}

void PrescriptionSaving::leaveSavedPrescription()
{
    // An approved card payment is money taken for the prescription being edited: leaving
    // without its save would lose it.
    if (m_editing && m_cardApproval) {
        Messages::tell(cardNotLost(m_cardApproval->amount), Messages::Icon::Warning);
        return;
    }
    m_reviewed.reset();
    m_pages->Panel71->setVisible(false);
    m_pages->Panel5->Button106->setEnabled(true);
    m_pages->Panel2->Label259->setVisible(false);
    m_pages->Panel2->Label8->setText(PreviousNumberCaption);
    const QString key = m_pages->Panel2->Edit8->text();
    if (!tellingErrors([&] { abandonEdit(key); }, Messages::Icon::Warning))
        return;
    m_editing = false;
    m_ticket = {};
    clearEntryBoxes(true);
    m_pages->Panel2->Edit18->setText(QString());
    m_pages->Panel2->Edit214->setEnabled(true);
    m_pages->Panel3->Button31->setVisible(true);
    showBrowserView();
    m_pages->Panel5->Button14->setVisible(true);
    emit backToBrowser(0);
}

void PrescriptionSaving::fillBoxes(const LoadResult &loaded)
{
    const LoadedPrescription &h = loaded.header;
    // The order counts: the doctor boxes look the doctor up again as they change, and the
    // saved date gives the compact date; later boxes have the last word.
    const auto put = [](QWidget *box, const QString &value) { setBoxText(box, value); };
    const auto putIf = [](QWidget *box, const std::optional<QString> &value) {
        if (value)
            setBoxText(box, *value);
    };
    const auto putAmount = [](QWidget *box, std::optional<Rials> value) { setBoxText(box, amountText(value)); };
    put(m_pages->Panel17->ComboBox2, h.visitYear);
    put(m_pages->Panel17->ComboBox3, h.visitMonth);
    put(m_pages->Panel17->ComboBox4, h.visitDay);
    put(m_pages->Panel17->ComboBox5, h.validityYear);
    put(m_pages->Panel17->ComboBox6, h.validityMonth);
    put(m_pages->Panel17->ComboBox7, h.validityDay);
    putIf(m_pages->Panel2->Edit146, h.compactDate);
    put(m_pages->Panel2->Edit16, h.date);
    putAmount(m_pages->Panel4->Edit17, h.grandTotal);
    put(m_pages->Panel2->Edit18, h.runningNumber);
    put(m_pages->Panel2->Edit22, h.time);
    put(m_pages->Panel2->Edit249, h.contractCode);
    put(m_pages->Panel2->Edit25, h.savedBy);
    put(m_pages->Panel2->Edit251, h.insurerNumber);
    put(m_pages->Panel9->Edit254, h.shift);
    putIf(m_pages->Panel7->Edit373, h.trackingCode);
    putIf(m_pages->Panel38->Edit377, h.paymentLetter);
    put(m_pages->Panel17->Edit43, h.doctorName);
    put(m_pages->Panel17->Edit44, h.doctorGroup);
    put(m_pages->Panel17->Edit45, h.specialty);
    put(m_pages->Panel2->Edit47, h.saleType);
    put(m_pages->Panel17->Edit54, h.familyName);
    putIf(m_pages->Panel2->Edit63, h.feePayer);
    putAmount(m_pages->Panel4->Edit68, h.goodsSum);
    putAmount(m_pages->Panel4->Edit69, h.freePart);
    put(m_pages->Panel17->Edit9, h.firstName);
    putAmount(m_pages->Panel4->MaskEdit1, h.organisationShare);
    putAmount(m_pages->Panel4->MaskEdit12, h.fee);
    putAmount(m_pages->Panel4->MaskEdit13, h.payable);
    put(m_pages->Panel17->MaskEdit18, h.insuranceSerial);
    put(m_pages->Panel17->MaskEdit19, h.page);
    putAmount(m_pages->Panel4->MaskEdit2, h.insuredShare);
    put(m_pages->Panel17->MaskEdit20, h.councilNumber);
    put(m_pages->Panel17->MaskEdit21, h.optionalCode);
    putIf(m_pages->Panel17->MaskEdit22, h.visitDate);
    putAmount(m_pages->Panel4->MaskEdit24, h.sharesTotal);
    if (h.planLimits) {
        QWidget *const limitBoxes[] = {m_pages->Panel4->MaskEdit25, m_pages->Panel4->MaskEdit26, m_pages->Panel4->MaskEdit27, m_pages->Panel4->MaskEdit28};
        for (int i = 0; i < 4; ++i)
            putAmount(limitBoxes[i], (*h.planLimits)[i]);
    }
    putAmount(m_pages->Panel4->MaskEdit6, h.priceDifference);
    putAmount(m_pages->Panel4->MaskEdit7, h.discount);
    m_pages->Panel2->Label8->setText(NumberCaption);
}

void PrescriptionSaving::focusSearchStart()
{
    QWidget *barcodePanel = m_pages->Panel1->Panel13;
    auto *brand = m_pages->Panel1->CheckBox5;
    auto *persian = m_pages->Panel1->CheckBox6;
    if (barcodePanel && barcodePanel->isVisible())
        FocusWinControl(m_pages->Panel1->Edit194);
    else if (brand && brand->isChecked())
        FocusWinControl(m_pages->Panel1->Edit2);
    else if (persian && persian->isChecked())
        FocusWinControl(m_pages->Panel1->Edit6);
    else
        FocusWinControl(m_pages->Panel1->Edit7);
}

bool PrescriptionSaving::loadForEdit(qint64 number)
{
    // Also reached without the browser's edit button, which the rights rule may disable.
    if (!editLoadAllowed(managementCodeOnly(), Session::instance().jobCode())) {
        Messages::tell(editRefusedMessage(), Messages::Icon::Warning);
        return false;
    }
    LoadResult loaded;
    if (!tellingErrors([&] { loaded = dispensing::loadForEdit(m_pages->Panel2->Edit8->text(), number); }, Messages::Icon::Warning))
        return false;
    if (loaded.outcome == LoadResult::Outcome::Refused) {
        Messages::tell(loaded.message, Messages::Icon::Warning);
        return false;
    }
    if (loaded.outcome != LoadResult::Outcome::Loaded)
        return false;
    m_ticket = loaded.ticket;
    m_editing = true;
    m_reviewed.reset();

    m_pages->Panel8->setVisible(false);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel1, m_pages->Panel2, m_pages->Panel3, m_pages->Panel4, m_pages->Panel5})
        name->setEnabled(true);
    fillBoxes(loaded);
    m_window->setWindowTitle(texts::editTitle());
    m_pages->Panel5->Button14->setVisible(true);
    m_pages->Panel5->Button12->setVisible(true);
    m_pages->Panel5->Button12->setEnabled(true);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel5->Button3, m_pages->Panel5->Button2, m_pages->Panel5->Button9})
        name->setVisible(false);
    m_pages->Panel5->Button6->setVisible(true);
    m_pages->Panel5->Button6->setEnabled(true);
    m_pages->Panel5->Button23->setVisible(true);
    m_pages->Panel5->Button39->setVisible(true);
    m_pages->Panel2->Edit214->setEnabled(false);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel2->Edit8, m_pages->Panel2->Edit11, m_pages->Panel2->Edit12})
        name->setVisible(false);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel2->Edit25, m_pages->Panel2->Edit22, m_pages->Panel2->Edit16})
        name->setVisible(true);

    const QString saleType = m_pages->Panel2->Edit47->text();
    const QStringList &uninsured = coverage_texts::UninsuredSaleTypes;
    m_pages->Panel17->Panel20->setEnabled(true);
    if (saleType == uninsured.at(0) || saleType == uninsured.at(1)) {
        m_pages->Panel17->Panel33->setVisible(true);
        m_pages->Panel17->Panel42->setVisible(true);
    } else if (saleType == uninsured.at(2) || saleType == uninsured.at(3)) {
        m_pages->Panel17->Panel19->setEnabled(true);
        m_pages->Panel17->Panel33->setVisible(true);
        m_pages->Panel17->Panel42->setVisible(false);
    } else {
        m_pages->Panel17->Panel19->setEnabled(true);
        m_pages->Panel17->Panel18->setEnabled(true);
        m_pages->Panel17->Panel33->setVisible(false);
        m_pages->Panel17->Panel42->setVisible(false);
    }
    focusSearchStart();
    m_pages->Panel2->CheckBox19->setEnabled(false);
    m_pages->Panel2->Button26->setEnabled(false);
    return true;
}

bool PrescriptionSaving::loadForReview(qint64 number)
{
    LoadResult loaded;
    if (!tellingErrors([&] {
        loaded = dispensing::loadForReview(m_pages->Panel2->Edit8->text(), number);
    }, Messages::Icon::Warning))
        return false;
    if (loaded.outcome != LoadResult::Outcome::Loaded)
        return false;
    m_editing = false;
    m_reviewed = ReviewedPrescription{number, loaded.header.runningNumber.isEmpty() ? QString::number(number) : loaded.header.runningNumber};
    m_pages->Panel5->Button106->setEnabled(false);
    m_pages->Panel2->Label259->setVisible(true);
    m_pages->Panel8->setVisible(false);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel1, m_pages->Panel2, m_pages->Panel3})
        name->setEnabled(false);
    m_pages->Panel4->setEnabled(true);
    fillBoxes(loaded);
    m_window->setWindowTitle(texts::reviewTitle());
    m_pages->Panel5->Button6->setVisible(false);
    m_pages->Panel5->Button6->setEnabled(false);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel5->Button8, m_pages->Panel5->Button3, m_pages->Panel5->Button12, m_pages->Panel5->Button9, m_pages->Panel5->Button2, m_pages->Panel5->Button7})
        name->setVisible(false);
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel5->Button14, m_pages->Panel5->Button23, m_pages->Panel5->Button39})
        name->setVisible(true);
    FocusWinControl(m_pages->Panel5->Button14);
    const QString saleType = m_pages->Panel2->Edit47->text();
    const QStringList &uninsured = coverage_texts::UninsuredSaleTypes;
    const bool counterSale = saleType == uninsured.at(0) || saleType == uninsured.at(1);
    const bool freeSale = saleType == uninsured.at(2) || saleType == uninsured.at(3);
    m_pages->Panel17->Panel33->setVisible(counterSale || freeSale);
    m_pages->Panel17->Panel42->setVisible(counterSale);
    return true;
}

void installPrescriptionSaving(TForm29 *window)
{
    new PrescriptionSaving(window);
}

} // namespace tarvan::dispensing
