// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/browser_part.h"

#include "dispensing/prescription_browser.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_texts.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_offers.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

namespace {

class BrowserPart : public BrowserOpener
{
public:
    explicit BrowserPart(TForm29 *window)
        : BrowserOpener(window)
        , m_window(window)
        , m_page(window->ui()->Panel8)
    {
        Ui::TForm29 *ui = window->ui();
        m_page->placeInnerPanel(ui->Panel16);
        // The main window offers direct reception and the reception queue's box is ticked.
        m_page->setDirectReception([ui] { return windows::mainWindowOffersDirectReception() && ui->CheckBox15->isChecked(); });
        connect(ui->Button9, &QPushButton::clicked, this, &BrowserOpener::open);
        connect(m_page, &BrowserPage::left, this, [this] { leave(); });
        if (auto *saves = window->part<PrescriptionSaving>()) {
            // The lines grid shows the loaded lines through the row edits, which work on its rows.
            const auto showLines = [window] {
                if (auto *rows = window->part<WorkingLineEdits>())
                    rows->reloadLines();
            };
            connect(m_page, &BrowserPage::reviewRequested, saves, [saves, showLines](qint64 number) {
                if (saves->loadForReview(number))
                    showLines();
            });
            connect(m_page, &BrowserPage::editRequested, saves, [saves, showLines](qint64 number) {
                if (saves->loadForEdit(number))
                    showLines();
            });
            connect(saves, &PrescriptionSaving::backToBrowser, m_page, &BrowserPage::returnFromPrescription);
        }
    }

    // The search button: the prescription in hand is abandoned and the page lists today's.
    void open() override
    {
        Ui::TForm29 *ui = m_window->ui();
        m_window->resetForNewPrescription();
        for (QLineEdit *box : {ui->Edit377, ui->MaskEdit10})
            box->clear();
        ui->Label290->clear();
        ui->Label196->clear();
        ui->Label296->setText(QStringLiteral("."));
        ui->CheckBox13->setChecked(false);
        for (QWidget *w : {static_cast<QWidget *>(ui->Panel59), static_cast<QWidget *>(ui->Panel68),
                           static_cast<QWidget *>(ui->Panel71), static_cast<QWidget *>(ui->Panel73),
                           static_cast<QWidget *>(ui->Label284), static_cast<QWidget *>(ui->Button115),
                           static_cast<QWidget *>(ui->Panel62), static_cast<QWidget *>(ui->Button1),
                           static_cast<QWidget *>(ui->Button23), static_cast<QWidget *>(ui->Button40)})
            w->hide();
        for (QWidget *w : {ui->Panel18, ui->Panel19, ui->Panel20})
            w->setEnabled(false);
        for (QWidget *w : {ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4})
            w->setEnabled(true);
        ui->Button31->show();
        m_window->setWindowTitle(texts::searchTitle());
        ui->Button9->setEnabled(false);
        m_page->open();
    }

private:
    // The page is gone: the window is ready for a new prescription with today's dates.
    void leave()
    {
        Ui::TForm29 *ui = m_window->ui();
        m_window->setWindowTitle(texts::entryTitle());
        ui->Label296->setText(QStringLiteral("."));
        ui->Button106->setEnabled(true);
        ui->CheckBox19->setEnabled(true);
        if (const auto d = leavingDates(ui->Edit12->text())) {
            ui->ComboBox2->setEditText(d->visitYear);
            ui->ComboBox3->setEditText(d->visitMonth);
            ui->ComboBox4->setEditText(d->visitDay);
            ui->MaskEdit33->setText(d->visit.compact);
            ui->MaskEdit22->setText(d->visit.slashed);
            ui->ComboBox5->setEditText(d->validityYear);
            ui->ComboBox6->setEditText(d->validityMonth);
            ui->ComboBox7->setEditText(d->validityDay);
            ui->MaskEdit34->setText(d->validity.compact);
            ui->MaskEdit23->setText(d->validity.slashed);
            ui->Edit146->setText(d->compact);
            m_page->ui()->Edit28->setText(d->year);
        }
        for (QLineEdit *box : {ui->Edit18, ui->Edit217, ui->Edit218, ui->Edit325, ui->Edit377, ui->MaskEdit10, ui->Edit194})
            box->clear();
        ui->Label284->hide();
        for (QWidget *w : {ui->Panel1, ui->Panel3, ui->Panel4})
            w->setEnabled(false);
        ui->Panel2->setEnabled(true);
        for (QPushButton *b : {ui->Button9, ui->Button2}) {
            b->show();
            b->setEnabled(true);
        }
        for (QWidget *w : {ui->Button3, ui->Button6, ui->Button12, ui->Button14, ui->Button23, ui->Button39})
            w->hide();
        for (QWidget *w : {ui->Button1, ui->Button31, ui->Button40})
            w->show();
        ui->Button22->setEnabled(true);
        ui->Button26->setEnabled(true);
        const bool digital = digitalPrescriptionSite();
        ui->Button115->setVisible(digital);
        ui->Panel62->setVisible(digital);
        ui->Edit214->setEnabled(true);
        FocusWinControl(ui->Edit214);
    }

    TForm29 *m_window;
    BrowserPage *m_page;
};

} // namespace

void installBrowserPart(TForm29 *window)
{
    new BrowserPart(window);
}

} // namespace tarvan::dispensing
