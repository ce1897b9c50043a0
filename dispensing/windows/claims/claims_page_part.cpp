// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/claims/prescription_control_window.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/prescription_browser.h"
#include "insurers/claim_file.h"
#include "insurers/claim_lists.h"
#include "platform/shown_path.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_offers.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "ui_browser_page.h"
#include "ui_claims_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_prescription_control_window.h"

#include "shell/windows/file_chooser.h"
#include <QGridLayout>
#include <QPushButton>
#include <QDir>
#include <QSaveFile>
#include <QTimer>

namespace tarvan::dispensing {

namespace {

ClaimFileChooser &fileChooser()
{
    static ClaimFileChooser chooser;
    return chooser;
}

QString chooseClaimFile(QWidget *parent, const QString &proposedName)
{
    if (fileChooser())
        return fileChooser()(parent, proposedName);
    return ::tarvan::windows::chooseFileToSave(parent, QStringLiteral("ثبت فايل گزارش بيمه"), proposedName);
}

class ClaimsPagePart : public QObject
{
public:
    explicit ClaimsPagePart(TForm29 *window)
        : QObject(window)
        , m_window(window)
        , m_page(new ClaimsPage(window->pages()->Panel36))
    {
        tarvan::dispensing::DispensingPages *ui = window->pages();
        ui->Panel36Layout->setContentsMargins(0, 0, 0, 0);
        ui->Panel36Layout->addWidget(m_page, 0, 0);
        connect(ui->Panel8->ui()->Button18, &QPushButton::clicked, this, [this] { open(); });
        connect(m_page, &ClaimsPage::left, this, [this] { leave(); });
        Ui::ClaimsPage *p = m_page->ui();
        connect(p->Button38, &QPushButton::clicked, this, [this] { writeClaimFile(); });
        connect(p->Button47, &QPushButton::clicked, this, [this] { printList(insurers::ClaimListKind::Insurer); });
        connect(p->Button95, &QPushButton::clicked, this, [this] { printList(insurers::ClaimListKind::OilCompany); });
        connect(p->Button96, &QPushButton::clicked, this, [this] { printList(insurers::ClaimListKind::Contract); });
        connect(p->Button127, &QPushButton::clicked, this, [this] { openControlWindow(); });
        TForm135 *control = Form135();
        connect(control, &TForm135::backToPage, this, [this] { m_window->activateWindow(); });
        connect(control, &TForm135::backToDispensing, this, [this] {
            m_window->activateWindow();
            m_page->ui()->Button37->click();
            m_window->pages()->Panel8->ui()->Button10->click();
        });
        connect(control, &TForm135::editRequested, this, [this](qint64 number) { editFromControl(number); });
        // An edit opened from the control window goes back to it when saved or abandoned.
        // The saves empty the mark just before they hand the prescription back.
        connect(ui->Panel7->Edit340, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_markSet && text.isEmpty()) {
                m_handBackDue = true;
                QTimer::singleShot(0, this, [this] { m_handBackDue = false; });
            }
            m_markSet = text == QStringLiteral("a");
        });
        if (auto *saves = window->part<PrescriptionSaving>())
            connect(saves, &PrescriptionSaving::backToBrowser, this, [this] {
                if (m_handBackDue) {
                    m_handBackDue = false;
                    handBackToControl();
                }
            });
    }

private:
    void open()
    {
        Ui::ClaimsPage *ui = m_page->ui();
        // The strip follows the oil-company site; a health-centre site keeps only the transfer.
        ui->Panel58->setVisible(windows::mainWindowOffersOilCompany());
        if (windows::mainWindowOffersHealthCentre()) {
            ui->Panel58->show();
            for (QWidget *b : {ui->Button95, ui->Button96, ui->Button108, ui->Button109, ui->Button116})
                b->hide();
        }
        // The browser stays under the page; hidden, its controls take no focus meanwhile.
        m_window->pages()->Panel8->hide();
        m_window->pages()->Panel36->show();
        m_page->open(windows::mainWindowPharmacyName());
    }

    void leave()
    {
        m_window->pages()->Panel36->hide();
        m_window->pages()->Panel8->show();
    }

    void writeClaimFile()
    {
        Ui::ClaimsPage *ui = m_page->ui();
        if (!m_page->checkRequiredInputs())
            return;
        ui->Edit378->setText(insurers::twinPlanName(ui->Edit172->text()));
        insurers::ClaimFileRequest request;
        request.plan = m_page->plan();
        request.selection = m_page->selection();
        request.veteranFee = ui->CheckBox38->isChecked();
        request.councilNumber = ui->Edit375->text();
        request.decimalSeparator = insurers::claimDecimalSeparator();
        insurers::ClaimFile file;
        ui->ProgressBar2->setValue(100);
        ui->ProgressBar2->show();
        try {
            file = insurers::buildClaimFile(request, [ui](int done, int) {
                ui->ProgressBar2->setValue(qMin(100 + done * 10, ui->ProgressBar2->maximum()));
            });
        } catch (const db::DbError &e) {
            file.error = e.persianMessage();
        }
        ui->ProgressBar2->setValue(30000);
        ui->ProgressBar2->hide();
        if (file.ok()) {
            ui->Edit177->setText(QString::number(file.prescriptions));
            const QString path = chooseClaimFile(m_window, request.plan.fileName + QStringLiteral(".TXT"));
            if (!path.isEmpty()) {
                QSaveFile out(path);
                if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() || !out.commit())
                    Messages::tell(QStringLiteral("فايل گزارش بيمه نوشته نشد: ") + out.errorString(), Messages::Icon::Warning);
                else
                    Messages::tell(QStringLiteral(u"فايل گزارش بيمه با %1 نسخه در %2 ثبت شد.")
                                       .arg(file.prescriptions)
                                       .arg(shownPath(path)),
                                   Messages::Icon::Information);
            }
        } else {
            Messages::tell(file.error, Messages::Icon::Warning);
        }
        ui->Memo1->clear();
        m_page->clearMarks();
        ui->Edit375->clear();
    }

    void printList(insurers::ClaimListKind kind)
    {
        Ui::ClaimsPage *ui = m_page->ui();
        if (!m_page->checkRequiredInputs())
            return;
        const bool insurer = kind == insurers::ClaimListKind::Insurer;
        if (insurer)
            ui->Edit378->setText(insurers::twinPlanName(ui->Edit172->text()));
        insurers::ClaimListRequest request;
        request.kind = kind;
        request.selection = m_page->selection();
        request.operatorKey = Session::instance().operatorKey();
        request.periodStart = ui->Edit195->text();
        request.periodEnd = ui->Edit196->text();
        request.today = m_window->pages()->Panel2->Edit12->text();
        request.pharmacyName = windows::mainWindowPharmacyName();
        reporting::ReportData data;
        if (!tellingErrors([&] { data = insurers::writeClaimList(request); }, Messages::Icon::Warning))
            return;
        ui->Edit177->setText(QString::number(data.rows.size()));
        QString code;
        if (insurer)
            code = insurers::insurerListCode(ui->Edit198->text(), ui->CheckBox38->isChecked());
        else
            code = kind == insurers::ClaimListKind::OilCompany ? QStringLiteral("BN2") : QStringLiteral("BN1");
        ui->Edit197->setText(code);
        if (insurer)
            ui->Edit323->clear();
        reporting::ReportRequest report{reporting::Viewer::Main, QStringLiteral("TForm29"), QStringLiteral("Edit197"), code, {}};
        // Each ticked mark asks for the report option named after it.
        const std::pair<QCheckBox *, QLatin1String> marks[] = {{ui->CheckBox22, QLatin1String("CheckBox22")},
                                                                {ui->CheckBox23, QLatin1String("CheckBox23")},
                                                                {ui->CheckBox24, QLatin1String("CheckBox24")}};
        for (const auto &[mark, option] : marks)
            if (mark->isChecked())
                report.options.insert(option);
        if (Form70()->showRequest(report, data))
            windows::bringToFront(Form70());
        ui->Edit197->clear();
        if (insurer)
            m_page->clearMarks();
    }

    void openControlWindow()
    {
        Ui::ClaimsPage *ui = m_page->ui();
        if (!m_page->checkRequiredInputs())
            return;
        ui->Edit378->setText(insurers::twinPlanName(ui->Edit172->text()));
        Form135()->openOn(m_window, m_page->selection());
        m_page->clearMarks();
    }

    void editFromControl(qint64 number)
    {
        BrowserPage *browser = m_window->pages()->Panel8;
        browser->ui()->MaskEdit8->setText(QString::number(number));
        browser->showPrescription(number);
        const bool found = browser->currentNumber() == number;
        if (found && !editLoadAllowed(managementCodeOnly(), Session::instance().jobCode())) {
            // The browser's rights rule holds here too; the control window stays.
            browser->hide();
            Messages::tell(editRefusedMessage(), Messages::Icon::Warning);
            return;
        }
        Form135()->close();
        m_window->activateWindow();
        m_page->ui()->Button37->click();
        if (!found) {
            // Deleted meanwhile: back on the page and a rebuilt list.
            browser->ui()->Button18->click();
            m_page->ui()->Button127->click();
            return;
        }
        // The browser's edit load, as its edit button runs it.
        auto *saves = m_window->part<PrescriptionSaving>();
        if (saves && saves->loadForEdit(number)) {
            if (auto *rows = m_window->part<WorkingLineEdits>())
                rows->reloadLines();
            m_editNumber = number;
            m_window->pages()->Panel7->Edit340->setText(QStringLiteral("a"));
        }
    }

    void handBackToControl()
    {
        Ui::TForm135 *control = Form135()->ui();
        control->Edit2->setText(QString::number(m_editNumber));
        m_window->pages()->Panel8->ui()->Button18->click();
        m_page->ui()->ComboBox13->setFocus();
        m_page->ui()->Button127->setFocus();
        m_page->ui()->Button127->click();
        m_window->pages()->Panel7->Edit340->clear();
        // The appended blank runs the find, which goes to the edited prescription.
        control->Edit2->setText(control->Edit2->text() + QLatin1Char(' '));
    }

    TForm29 *m_window;
    ClaimsPage *m_page;
    qint64 m_editNumber = 0;
    bool m_markSet = false;
    bool m_handBackDue = false;
};

} // namespace

ClaimsPage *claimsPage(const TForm29 *window)
{
    return window->pages()->Panel36->findChild<ClaimsPage *>(QString(), Qt::FindDirectChildrenOnly);
}

void setClaimFileChooser(ClaimFileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void installClaimsPage(TForm29 *window)
{
    new ClaimsPagePart(window);
}

} // namespace tarvan::dispensing
