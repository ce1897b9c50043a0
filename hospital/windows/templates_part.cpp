// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/templates_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/sheet_lines_part.h"
#include "hospital/windows/sheet_messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_ceiling_warning.h"

#include "db/database.h"
#include "hospital/sheet_templates.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>

namespace tarvan::hospital {

namespace {

QTableWidgetItem *keyed(const QString &text, qint64 key)
{
    auto *item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, key);
    return item;
}

qint64 keyOf(const QTableWidget *grid, int row)
{
    const QTableWidgetItem *item = row >= 0 ? grid->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

} // namespace

TemplatesPart::TemplatesPart(HospitalScreens &s, ItemSearchPart &items, SheetLinesPart &lines, QWidget *window,
                             std::function<void(QWidget *, bool)> switchPanel)
    : QObject(window), m_s(s), m_items(items), m_lines(lines), m_window(window), m_switchPanel(std::move(switchPanel))
{
    Ui::HospitalPrescriptionNames &n = m_s.names;
    n.DBGrid4->setColumnCount(1);
    n.DBGrid4->setHorizontalHeaderLabels({QStringLiteral(u"نام نسخه")});
    n.DBGrid27->setColumnCount(2);
    n.DBGrid27->setHorizontalHeaderLabels({QStringLiteral(u"کدکامپيوتر"), QStringLiteral(u"تعداد")});
    for (QTableWidget *grid : {n.DBGrid4, n.DBGrid27}) {
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid->verticalHeader()->hide();
        grid->installEventFilter(this);
    }
    // Names are typed over in place; a double click applies the template.
    n.DBGrid4->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    n.DBGrid27->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    connect(n.DBGrid4, &QTableWidget::cellDoubleClicked, this, [this] { applyTemplate(); });
    connect(n.DBGrid4, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (!m_filling && row != previous)
            loadLines();
    });
    connect(n.DBGrid4, &QTableWidget::cellChanged, this, [this](int row) { templateEdited(row); });
    connect(n.DBGrid27, &QTableWidget::cellChanged, this, [this](int row) { lineEdited(row); });

    const struct {
        QTableWidget *grid;
        QToolButton *edit, *post, *cancel, *refresh;
        bool templates;
    } navigators[] = {
        {n.DBGrid4, n.DBNavigator11Edit, n.DBNavigator11Post, n.DBNavigator11Cancel, n.DBNavigator11Refresh, true},
        {n.DBGrid27, n.DBNavigator12Edit, n.DBNavigator12Post, n.DBNavigator12Cancel, n.DBNavigator12Refresh, false},
    };
    for (const auto &nav : navigators) {
        QTableWidget *grid = nav.grid;
        connect(nav.edit, &QToolButton::clicked, this, [grid] {
            grid->setFocus();
            if (QTableWidgetItem *item = grid->currentItem())
                grid->editItem(item);
        });
        // Taking the focus back ends the edit: the grid stores what was typed.
        connect(nav.post, &QToolButton::clicked, this, [grid] { grid->setFocus(); });
        const bool templates = nav.templates;
        const auto reread = [this, templates] {
            if (templates)
                loadTemplates(currentTemplate());
            else
                loadLines();
        };
        connect(nav.cancel, &QToolButton::clicked, this, reread);
        connect(nav.refresh, &QToolButton::clicked, this, reread);
    }

    // After the window's switch, which shows or hides the panel.
    connect(m_s.entry.Button112, &QPushButton::clicked, this, &TemplatesPart::Button112Click);
    connect(n.Button109, &QPushButton::clicked, this, &TemplatesPart::Button109Click);
    connect(n.Button107, &QPushButton::clicked, this, &TemplatesPart::Button107Click);
    connect(n.Button108, &QPushButton::clicked, this, &TemplatesPart::Button108Click);
    connect(n.Button110, &QPushButton::clicked, this, &TemplatesPart::Button110Click);
    connect(n.Button111, &QPushButton::clicked, this, &TemplatesPart::Button111Click);
    n.Edit180->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TemplatesPart::focusChanged);
}

TemplatesPart::~TemplatesPart() = default;

qint64 TemplatesPart::currentTemplate() const
{
    return keyOf(m_s.names.DBGrid4, m_s.names.DBGrid4->currentRow());
}

void TemplatesPart::Button112Click()
{
    // The item search cleared as its reset button does, then the panel with the templates.
    m_items.Button106Click();
    if (m_s.window.Panel59->isHidden())
        m_switchPanel(m_s.window.Panel59, true);
    loadTemplates(0);
    m_s.names.Edit180->setText(QStringLiteral("1"));
    m_s.names.Edit180->setFocus();
    m_s.names.Edit180->selectAll();
}

void TemplatesPart::Button109Click()
{
    if (!m_s.window.Panel59->isHidden())
        m_switchPanel(m_s.window.Panel59, false);
    m_filling = true;
    m_s.names.DBGrid4->setRowCount(0);
    m_s.names.DBGrid27->setRowCount(0);
    m_filling = false;
}

void TemplatesPart::loadTemplates(qint64 current)
{
    QTableWidget *grid = m_s.names.DBGrid4;
    QList<PrescriptionTemplate> rows;
    tellingErrors([&] { rows = prescriptionTemplates(); });
    m_filling = true;
    grid->setRowCount(0);
    int at = 0;
    for (const PrescriptionTemplate &t : rows) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        grid->setItem(row, 0, keyed(t.name, t.key));
        if (t.key == current)
            at = row;
    }
    if (grid->rowCount() > 0)
        grid->setCurrentCell(at, 0);
    m_filling = false;
    loadLines();
}

void TemplatesPart::loadLines()
{
    QTableWidget *grid = m_s.names.DBGrid27;
    QList<TemplateLine> rows;
    if (const qint64 key = currentTemplate()) {
        tellingErrors([&] { rows = templateLines(key); });
    }
    m_filling = true;
    grid->setRowCount(0);
    for (const TemplateLine &l : rows) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        grid->setItem(row, 0, keyed(l.code, l.key));
        grid->setItem(row, 1, new QTableWidgetItem(l.quantity));
    }
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
    m_filling = false;
}

void TemplatesPart::templateEdited(int row)
{
    if (m_filling)
        return;
    const QTableWidgetItem *item = m_s.names.DBGrid4->item(row, 0);
    if (!item)
        return;
    tellingErrors([&] { renamePrescriptionTemplate(item->data(Qt::UserRole).toLongLong(), item->text()); });
}

void TemplatesPart::lineEdited(int row)
{
    QTableWidget *grid = m_s.names.DBGrid27;
    if (m_filling || !grid->item(row, 0) || !grid->item(row, 1))
        return;
    QString refused;
    tellingErrors([&] {
        refused = changeTemplateLine(keyOf(grid, row), grid->item(row, 0)->text(), grid->item(row, 1)->text());
    });
    // A refused change, or one that failed, shows the stored line again.
    if (!refused.isEmpty())
        Messages::tell(refused, Messages::Icon::Warning);
    const int current = grid->currentRow();
    loadLines();
    if (current >= 0 && current < grid->rowCount())
        grid->setCurrentCell(current, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
}

void TemplatesPart::Button107Click()
{
    Ui::HospitalPrescriptionNames &n = m_s.names;
    qint64 key = 0;
    if (!tellingErrors([&] { key = addPrescriptionTemplate(n.Edit282->text()); }))
        return;
    if (key == 0)
        return;
    loadTemplates(key);
    n.Edit282->clear();
}

void TemplatesPart::Button108Click()
{
    Ui::HospitalPrescriptionNames &n = m_s.names;
    const qint64 key = currentTemplate();
    const TemplateLineInput typed = readTemplateLineInput(n.Edit283->text(), n.Edit284->text());
    if (key == 0 || typed.empty)
        return;
    QString refused;
    if (!tellingErrors([&] { refused = addTemplateLine(key, n.Edit283->text(), n.Edit284->text()); }))
        return;
    if (!refused.isEmpty()) {
        Messages::tell(refused, Messages::Icon::Warning);
        return;
    }
    loadLines();
    n.Edit283->clear();
    n.Edit284->clear();
}

void TemplatesPart::Button110Click()
{
    QTableWidget *grid = m_s.names.DBGrid27;
    const qint64 key = keyOf(grid, grid->currentRow());
    if (key == 0)
        return;
    tellingErrors([&] { deleteTemplateLine(key); });
    loadLines();
}

void TemplatesPart::Button111Click()
{
    const qint64 key = currentTemplate();
    if (key == 0)
        return;
    tellingErrors([&] { deletePrescriptionTemplate(key); });
    loadTemplates(0);
}

void TemplatesPart::applyTemplate()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    Ui::HospitalPrescriptionNames &n = m_s.names;
    const qint64 key = currentTemplate();
    if (key == 0)
        return;
    if (n.Edit180->text().trimmed().isEmpty())
        n.Edit180->setText(QStringLiteral("1"));
    const std::optional<Quantity> multiplier = readMultiplier(n.Edit180->text());
    if (!multiplier) {
        Messages::tell(template_texts::MultiplierNotANumber, Messages::Icon::Warning);
        n.Edit180->setFocus();
        return;
    }
    QList<TemplateLine> lines;
    if (!tellingErrors([&] { lines = templateLines(key); }))
        return;
    // The panel goes as the focus moves to the search box.
    m_switchPanel(m_s.window.Panel59, false);
    const QString operatorKey = Session::instance().operatorKey();
    for (const TemplateLine &line : std::as_const(lines)) {
        m_items.Button106Click();
        e.Edit1->setFocus();
        e.Edit1->setText(line.code);
        const std::optional<Quantity> quantity = appliedQuantity(line, *multiplier);
        if (!quantity) {
            Messages::tell(template_texts::StoredQuantityNotANumber, Messages::Icon::Warning);
            return;
        }
        e.MaskEdit3->setText(quantity->toDisplayString());
        const QString code = m_items.currentCode();
        if (code.isEmpty()) {
            e.Edit7->setFocus();
            return;
        }
        TemplateStep step;
        if (!tellingErrors([&] {
            step = prepareTemplateLine(operatorKey, code.toLongLong(), *quantity, e.ComboBox8->currentText(),
                                       e.Edit179->text());
        }))
            return;
        e.MaskEdit3->setText(step.quantity.toDisplayString());
        switch (step.stop) {
        case TemplateStop::NoPrice:
            if (!step.price.message.isEmpty())
                Messages::tell(step.price.message, Messages::Icon::Warning);
            e.Edit7->setFocus();
            return;
        case TemplateStop::Ceiling: {
            TForm61 *warning = Form61();
            warning->ui->Edit1->setText(step.quantity.toDisplayString());
            warning->ui->Edit2->setText(step.ceiling->toDisplayString());
            warning->showOver(m_window, [this](int) {
                Form61()->ui->Edit1->clear();
                Form61()->ui->Edit2->clear();
                m_items.focusStartField();
            });
            return;
        }
        case TemplateStop::NoLocation:
            e.ComboBox8->setFocus();
            return;
        case TemplateStop::None:
            break;
        }
        if (!m_lines.registerLine(step.quantity, step.price, step.replacing))
            return;
    }
    m_items.focusStartField();
}

void TemplatesPart::focusChanged(QWidget *old, QWidget *now)
{
    // Leaving the panel for another control of the window hides it; message windows and
    // other windows leave it shown.
    QWidget *panel = m_s.window.Panel59;
    if (panel->isHidden() || !old || !now || now->window() != m_window || !panel->isAncestorOf(old)
        || panel->isAncestorOf(now))
        return;
    m_switchPanel(panel, false);
}

bool TemplatesPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalPrescriptionNames &n = m_s.names;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!windows::isEnter(key->key()) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (watched == n.Edit180) {
        n.DBGrid4->setFocus();
        return true;
    }
    // While a name is typed over its editor has the keys: Enter here is on the list.
    if (watched == n.DBGrid4) {
        applyTemplate();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
