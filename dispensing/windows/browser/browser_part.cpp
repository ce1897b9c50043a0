// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/browser_part.h"

#include "dispensing/prescription_browser.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_texts.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_offers.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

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
        , m_page(window->pages()->Panel8)
    {
        tarvan::dispensing::DispensingPages *ui = window->pages();
        m_page->placeInnerPanel(ui->Panel16);
        // The main window offers direct reception and the reception queue's box is ticked.
        m_page->setDirectReception([ui] { return windows::mainWindowOffersDirectReception() && ui->Panel17->CheckBox15->isChecked(); });
        connect(ui->Panel5->Button9, &QPushButton::clicked, this, &BrowserOpener::open);
        connect(m_page, &BrowserPage::left, this, [this] { leave(); });
    }

    // The search button: the prescription in hand is abandoned and the page lists today's.
    void open() override
    {
        tarvan::dispensing::DispensingPages *ui = m_window->pages();
        m_window->resetForNewPrescription();
        for (QLineEdit *box : {ui->Panel38->Edit377, ui->Panel17->MaskEdit10})
            box->clear();
        ui->Panel4->Label290->clear();
        ui->Panel4->Label196->clear();
        ui->Panel4->Label296->setText(QStringLiteral("."));
        ui->Panel4->CheckBox13->setChecked(false);
        for (QWidget *w : {static_cast<QWidget *>(ui->Panel59), static_cast<QWidget *>(ui->Panel68),
                           static_cast<QWidget *>(ui->Panel71), static_cast<QWidget *>(ui->Panel73),
                           static_cast<QWidget *>(ui->Panel17->Label284), static_cast<QWidget *>(ui->Button115),
                           static_cast<QWidget *>(ui->Panel62), static_cast<QWidget *>(ui->Panel5->Button1),
                           static_cast<QWidget *>(ui->Panel5->Button23), static_cast<QWidget *>(ui->Panel5->Button40)})
            w->hide();
        for (QWidget *w : {ui->Panel17->Panel18, ui->Panel17->Panel19, ui->Panel17->Panel20})
            w->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4})
            w->setEnabled(true);
        ui->Panel3->Button31->show();
        m_window->setWindowTitle(texts::searchTitle());
        ui->Panel5->Button9->setEnabled(false);
        m_page->open();
    }

private:
    // The page is gone: the window is ready for a new prescription with today's dates.
    void leave()
    {
        tarvan::dispensing::DispensingPages *ui = m_window->pages();
        m_window->setWindowTitle(texts::entryTitle());
        ui->Panel4->Label296->setText(QStringLiteral("."));
        ui->Panel5->Button106->setEnabled(true);
        ui->Panel2->CheckBox19->setEnabled(true);
        if (const auto d = leavingDates(ui->Panel2->Edit12->text())) {
            ui->Panel17->ComboBox2->setEditText(d->visitYear);
            ui->Panel17->ComboBox3->setEditText(d->visitMonth);
            ui->Panel17->ComboBox4->setEditText(d->visitDay);
            ui->Panel17->MaskEdit33->setText(d->visit.compact);
            ui->Panel17->MaskEdit22->setText(d->visit.slashed);
            ui->Panel17->ComboBox5->setEditText(d->validityYear);
            ui->Panel17->ComboBox6->setEditText(d->validityMonth);
            ui->Panel17->ComboBox7->setEditText(d->validityDay);
            ui->Panel17->MaskEdit34->setText(d->validity.compact);
            ui->Panel17->MaskEdit23->setText(d->validity.slashed);
            ui->Panel2->Edit146->setText(d->compact);
            m_page->ui()->Edit28->setText(d->year);
        }
        for (QLineEdit *box : {ui->Panel2->Edit18, ui->Panel7->Edit217, ui->Panel7->Edit218, ui->Panel4->Edit325, ui->Panel38->Edit377, ui->Panel17->MaskEdit10, ui->Panel1->Edit194})
            box->clear();
        ui->Panel17->Label284->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{ui->Panel1, ui->Panel3, ui->Panel4})
            w->setEnabled(false);
        ui->Panel2->setEnabled(true);
        for (QPushButton *b : {ui->Panel5->Button9, ui->Panel5->Button2}) {
            b->show();
            b->setEnabled(true);
        }
        for (QWidget *w : {ui->Panel5->Button3, ui->Panel5->Button6, ui->Panel5->Button12, ui->Panel5->Button14, ui->Panel5->Button23, ui->Panel5->Button39})
            w->hide();
        for (QWidget *w : {ui->Panel5->Button1, ui->Panel3->Button31, ui->Panel5->Button40})
            w->show();
        ui->Panel2->Button22->setEnabled(true);
        ui->Panel2->Button26->setEnabled(true);
        const bool digital = digitalPrescriptionSite();
        ui->Button115->setVisible(digital);
        ui->Panel62->setVisible(digital);
        ui->Panel2->Edit214->setEnabled(true);
        FocusWinControl(ui->Panel2->Edit214);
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
