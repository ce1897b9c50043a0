// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/browser_filters_part.h"

#include "db/database.h"
#include "dispensing/browser_filter.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/browser/browser_part.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/window_helpers.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

namespace {

using tarvan::windows::FocusColour;

// The eight digits of a date box with the yyyy/mm/dd mask; empty while only the mask shows.
QString maskDigits(const QLineEdit *box)
{
    QString digits;
    for (QChar c : box->text())
        if (c.isDigit())
            digits += c;
    return digits;
}

struct BoxOfColumn {
    QLineEdit *Ui::BrowserPage::*box;
    FilterBox filter;
};

const QList<BoxOfColumn> &filterBoxes()
{
    static const QList<BoxOfColumn> l{
        {&Ui::BrowserPage::Edit13, FilterBox::Time},
        {&Ui::BrowserPage::Edit14, FilterBox::OperatorName},
        {&Ui::BrowserPage::Edit15, FilterBox::SaleType},
        {&Ui::BrowserPage::MaskEdit9, FilterBox::Payable},
        {&Ui::BrowserPage::MaskEdit29, FilterBox::InsuredNumber},
        {&Ui::BrowserPage::MaskEdit30, FilterBox::FirstName},
        {&Ui::BrowserPage::MaskEdit31, FilterBox::FamilyName},
        {&Ui::BrowserPage::MaskEdit32, FilterBox::CouncilNumber},
        {&Ui::BrowserPage::MaskEdit35, FilterBox::Doctor},
        {&Ui::BrowserPage::MaskEdit39, FilterBox::Specialty},
        {&Ui::BrowserPage::MaskEdit40, FilterBox::Total},
        {&Ui::BrowserPage::MaskEdit41, FilterBox::Date},
        {&Ui::BrowserPage::Edit267, FilterBox::OrganisationShare},
        {&Ui::BrowserPage::Edit374, FilterBox::PaymentLetter},
        {&Ui::BrowserPage::MaskEdit37, FilterBox::FromDate},
        {&Ui::BrowserPage::MaskEdit38, FilterBox::ToDate},
        {&Ui::BrowserPage::MaskEdit45, FilterBox::FromTime},
        {&Ui::BrowserPage::MaskEdit42, FilterBox::ToTime},
    };
    return l;
}

FilterBoxes gather(const Ui::BrowserPage &ui)
{
    FilterBoxes b;
    b.time = ui.Edit13->text();
    b.operatorName = ui.Edit14->text();
    b.saleType = ui.Edit15->text();
    b.number = ui.MaskEdit8->text();
    b.payable = ui.MaskEdit9->text();
    b.insuredNumber = ui.MaskEdit29->text();
    b.firstName = ui.MaskEdit30->text();
    b.familyName = ui.MaskEdit31->text();
    b.councilNumber = ui.MaskEdit32->text();
    b.doctor = ui.MaskEdit35->text();
    b.specialtyGroup = ui.MaskEdit36->text();
    b.specialty = ui.MaskEdit39->text();
    b.total = ui.MaskEdit40->text();
    b.date = ui.MaskEdit41->text();
    b.organisationShare = ui.Edit267->text();
    b.paymentLetter = ui.Edit374->text();
    b.editMark = ui.ComboBox10->currentText();
    b.fromDate = maskDigits(ui.MaskEdit37);
    b.toDate = maskDigits(ui.MaskEdit38);
    b.fromTime = ui.MaskEdit45->text();
    b.toTime = ui.MaskEdit42->text();
    b.visitDate = ui.CheckBox35->isChecked();
    b.numberAnywhere = ui.CheckBox37->isChecked();
    return b;
}

} // namespace

BrowserFilters::BrowserFilters(BrowserPage *page)
    : QObject(page)
    , m_page(page)
{
    Ui::BrowserPage *ui = page->ui();
    for (const BoxOfColumn &entry : filterBoxes())
        (ui->*entry.box)->installEventFilter(this);
    ui->MaskEdit8->installEventFilter(this);
    // The boxes that show where the cursor is; the others keep their design colour.
    for (QWidget *box : std::initializer_list<QWidget *>{
             ui->Edit13, ui->Edit14, ui->Edit15, ui->MaskEdit8, ui->MaskEdit9, ui->MaskEdit29, ui->MaskEdit30,
             ui->MaskEdit31, ui->MaskEdit32, ui->MaskEdit35, ui->MaskEdit37, ui->MaskEdit38, ui->MaskEdit39,
             ui->MaskEdit40, ui->MaskEdit41, ui->ComboBox10}) {
        box->setAutoFillBackground(true);
        setBoxColour(box, LeftColour);
    }
    ui->ComboBox10->installEventFilter(this);
    if (ui->ComboBox10->lineEdit())
        ui->ComboBox10->lineEdit()->installEventFilter(this);
    ui->ComboBox10->setCurrentIndex(-1);
    connect(ui->ComboBox10, &QComboBox::editTextChanged, this, &BrowserFilters::comboChanged);

    const QList<std::pair<QPushButton *, QString>> sorts{
        {ui->Button53, QStringLiteral("JAMTOT")}, {ui->Button54, QStringLiteral("GHABEL")},
        {ui->Button55, QStringLiteral("TARIKS")}, {ui->Button56, QStringLiteral("SAATSA")},
        {ui->Button61, QStringLiteral("NUMEOP")}, {ui->Button64, QStringLiteral("SHOMAR")},
        {ui->Button69, QStringLiteral("NOEFRO")},
    };
    for (const auto &[button, column] : sorts)
        connect(button, &QPushButton::clicked, this, [this, column] { sortBy(column); });

    for (QWidget *button : std::initializer_list<QWidget *>{ui->Button10, ui->Button13, ui->Button15, ui->Button11,
                                                             ui->Button18, ui->Button19})
        button->installEventFilter(this);
    ui->Edit189->installEventFilter(this);
    ui->Panel40->installEventFilter(this);
}

void BrowserFilters::enterIn(QLineEdit *box)
{
    Ui::BrowserPage *ui = m_page->ui();
    if (box == ui->MaskEdit8) {
        if (const auto s = numberFilter(ui->MaskEdit8->text())) {
            tellingErrors([&] { m_page->list()->listWhere(s->where, s->params, filterOrder()); },
                          Messages::Icon::Warning, [&] { m_page->list()->close(); });
            m_page->selectRow(0);
            m_page->showCount();
        }
        return;
    }
    for (const BoxOfColumn &entry : filterBoxes())
        if (ui->*entry.box == box)
            run(entry.filter);
}

void BrowserFilters::run(FilterBox box)
{
    Ui::BrowserPage *ui = m_page->ui();
    FilterBoxes boxes = gather(*ui);
    const std::optional<FilterStatement> s = enterFilter(box, boxes);
    if (!s)
        return;
    if (boxes.date != ui->MaskEdit41->text())
        ui->MaskEdit41->setText(boxes.date);
    tellingErrors([&] { m_page->list()->listWhere(s->where, s->params, filterOrder()); }, Messages::Icon::Warning,
                  [&] { m_page->list()->close(); });
    m_page->selectRow(0);
    m_page->showCount();
}

void BrowserFilters::comboChanged(const QString &text)
{
    if (m_quietCombo || !m_page->isVisible())
        return;
    QComboBox *combo = m_page->ui()->ComboBox10;
    // Only a choice from the list stays in the box.
    if (!text.isEmpty() && combo->findText(text, Qt::MatchExactly) < 0) {
        combo->setEditText(QString());
        return;
    }
    run(FilterBox::EditMark);
}

void BrowserFilters::sortBy(const QString &column)
{
    const qint64 current = m_page->currentNumber();
    m_page->list()->sortBy(column);
    m_page->selectRow(qMax(0, m_page->list()->rowOf(current)));
}

void BrowserFilters::sumPayables()
{
    Ui::BrowserPage *ui = m_page->ui();
    if (m_page->currentNumber() == 0)
        return;
    ui->Edit189->setText(QStringLiteral("0"));
    PrescriptionList *list = m_page->list();
    QList<PayableRow> rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << PayableRow{list->valueAt(row, QStringLiteral("NOEFRO")), list->valueAt(row, QStringLiteral("GHABEL")),
                           list->valueAt(row, QStringLiteral("JAMTOT"))};
    const std::optional<PayableSums> sums = payableSums(rows);
    if (!sums) {
        Messages::tell(payableSumRefusedMessage(), Messages::Icon::Warning);
        return;
    }
    if (list->rowCount() > 0)
        m_page->showCount();
    // The last row becomes current first: a change of row shows the patient's names in
    // the two labels, which the sums then take over.
    m_page->selectRow(list->rowCount() - 1);
    ui->Edit189->setText(sums->payable.toString());
    ui->Label263->setText(totalLabelText(sums->total));
    ui->Label264->setText(notInsuredLabelText(sums->notInsured));
    ui->Label263->show();
    ui->Label264->show();
}

void BrowserFilters::showEditStamp()
{
    Ui::BrowserPage *ui = m_page->ui();
    const int row = ui->DBGrid3->currentIndex().row();
    PrescriptionList *list = m_page->list();
    ui->EditStampTime->setText(list->valueAt(row, QStringLiteral("SAATSV")));
    ui->EditStampDate->setText(list->valueAt(row, QStringLiteral("TARIKV")));
    ui->EditStampOperator->setText(list->valueAt(row, QStringLiteral("NUMEOV")));
    ui->Panel40->show();
    ui->Panel40->setFocus();
}

void BrowserFilters::escapeFrom(QWidget *button)
{
    Ui::BrowserPage *ui = m_page->ui();
    const QList<QWidget *> ring{ui->Button10, ui->Button13, ui->Button15, ui->Button11, ui->Button18, ui->Button19};
    const int at = int(ring.indexOf(button));
    // The focus goes to the next button of the ring that can take it.
    for (int step = 1; step < ring.size(); ++step) {
        QWidget *next = ring.at((at + step) % ring.size());
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void BrowserFilters::focusChanged(QWidget *box, bool in)
{
    Ui::BrowserPage *ui = m_page->ui();
    const QList<QWidget *> coloured{ui->Edit13, ui->Edit14, ui->Edit15, ui->MaskEdit8, ui->MaskEdit9, ui->MaskEdit29,
                                    ui->MaskEdit30, ui->MaskEdit31, ui->MaskEdit32, ui->MaskEdit35, ui->MaskEdit37,
                                    ui->MaskEdit38, ui->MaskEdit39, ui->MaskEdit40, ui->MaskEdit41, ui->ComboBox10};
    if (coloured.contains(box))
        setBoxColour(box, in ? FocusColour : LeftColour);
    const QList<QWidget *> persian{ui->MaskEdit30, ui->MaskEdit31, ui->MaskEdit32, ui->MaskEdit39, ui->Edit14, ui->Edit15};
    KeyboardLayout &layout = KeyboardLayout::instance();
    if (in) {
        if (persian.contains(box) || box == ui->MaskEdit35)
            layout.switchTo(KeyboardLayout::Persian);
        return;
    }
    if (persian.contains(box))
        layout.switchTo(KeyboardLayout::English);
    else if (box == ui->MaskEdit35)
        // The doctor's name is usually followed by the specialty, typed in Persian too.
        layout.switchTo(KeyboardLayout::Persian);
    if (box == ui->MaskEdit37) {
        const RangePreset preset = rangePreset(maskDigits(ui->MaskEdit37));
        ui->MaskEdit38->setText(preset.toDate);
        ui->MaskEdit45->setText(preset.fromTime);
        ui->MaskEdit42->setText(preset.toTime);
    }
}

bool BrowserFilters::eventFilter(QObject *watched, QEvent *event)
{
    Ui::BrowserPage *ui = m_page->ui();
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inCombo = watched == ui->ComboBox10 || watched == ui->ComboBox10->lineEdit();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tarvan::windows::isEnter(key);
        if (inCombo) {
            if (enter) {
                ui->MaskEdit37->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (key == Qt::Key_Escape) {
                if (ui->Button10->isEnabled())
                    ui->Button10->setFocus(Qt::TabFocusReason);
                return true;
            }
            break;
        }
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && enter && box != ui->Edit189) {
            enterIn(box);
            return true;
        }
        if (key == Qt::Key_Escape && qobject_cast<QPushButton *>(watched)) {
            escapeFrom(widget);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == ui->ComboBox10->lineEdit())
            break; // the combo itself hears its focus
        if (watched == ui->Panel40) {
            if (!in)
                ui->Panel40->hide();
            break;
        }
        if (watched == ui->Edit189) {
            if (!in) {
                ui->Edit189->clear();
                ui->Edit23->clear();
            }
            break;
        }
        if (widget && !qobject_cast<QPushButton *>(watched))
            focusChanged(widget, in);
        if (!in && watched == ui->MaskEdit39 && m_page->isVisible()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Leaving the specialty goes on to the sale type, but not when another window
            // or a menu took the focus.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(ui->Edit15, [edit = ui->Edit15] { edit->setFocus(Qt::OtherFocusReason); },
                                          Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == ui->Panel40)
            ui->Panel40->hide();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The stepping state and the buttons of the dispensing page that walk through today's
// prescriptions, each loaded for editing.
class BrowserTools : public QObject
{
public:
    explicit BrowserTools(TForm29 *window)
        : QObject(window)
        , m_window(window)
        , m_page(window->pages()->Panel8)
    {
        connect(m_page->ui()->Button32, &QPushButton::clicked, m_page, &BrowserPage::Button32Click);
        connect(m_page->ui()->Button44, &QPushButton::clicked, m_page, &BrowserPage::Button44Click);
        connect(window->pages()->Panel5->Button134, &QPushButton::clicked, this, [this] { previous(); });
        connect(window->pages()->Panel5->Button135, &QPushButton::clicked, this, [this] { next(); });
        connect(m_page, &BrowserPage::left, this, [this] { m_stepping = QStringLiteral("0"); });
    }

    QString stepping() const { return m_stepping; }

private:
    void previous()
    {
        tarvan::dispensing::DispensingPages *ui = m_window->pages();
        PrescriptionList *list = m_page->list();
        if (m_stepping == QLatin1String("0")) {
            ui->Panel71->hide();
            const QString today = ui->Panel2->Edit12->text();
            m_page->ui()->MaskEdit41->setText(today);
            int mine = 0;
            if (!tellingErrors([&] {
                mine = list->listWhere(QStringLiteral("\"TARIKS\" = ? AND \"NUMEOP\" = ?"), {today, ui->Panel2->Edit8->text()},
                                       QStringLiteral("\"TARIKS\", \"SAATSA\""));
            }, Messages::Icon::Warning, [&] { list->close(); }))
                return;
            if (mine == 0) {
                m_page->Button10Click();
                return;
            }
            if (auto *opener = m_window->part<BrowserOpener>())
                opener->open();
            if (list->rowCount() > 0) {
                m_page->selectRow(list->rowCount() - 1);
                m_page->loadCurrentForEdit();
                m_stepping = QStringLiteral("1");
            } else {
                m_page->Button10Click();
                m_stepping = QStringLiteral("0");
            }
            return;
        }
        const int row = m_page->ui()->DBGrid3->currentIndex().row();
        if (row <= 0)
            return;
        leaveSavedPrescription();
        m_page->selectRow(row - 1);
        m_page->loadCurrentForEdit();
    }

    void next()
    {
        m_window->pages()->Panel71->hide();
        if (m_stepping != QLatin1String("1"))
            return;
        const int row = m_page->ui()->DBGrid3->currentIndex().row();
        leaveSavedPrescription();
        if (row >= m_page->list()->rowCount() - 1) {
            m_page->Button10Click();
            m_stepping = QStringLiteral("0");
            return;
        }
        m_page->selectRow(row + 1);
        m_page->loadCurrentForEdit();
    }

    void leaveSavedPrescription()
    {
        if (auto *saves = m_window->part<PrescriptionSaving>())
            saves->leaveSavedPrescription();
    }

    TForm29 *m_window;
    BrowserPage *m_page;
    QString m_stepping = QStringLiteral("0");
};

} // namespace

void installBrowserTools(TForm29 *window)
{
    new BrowserTools(window);
}

QString steppingState(const TForm29 *window)
{
    for (const QObject *child : window->children())
        if (const auto *tools = dynamic_cast<const BrowserTools *>(child))
            return tools->stepping();
    return QStringLiteral("0");
}

} // namespace tarvan::dispensing
