// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_entry_rules.h"

#include "platform/keyboard_layout.h"
#include "shell/windows/entry_focus.h"
#include "ui_catalogue_window.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

using tarvan::windows::FocusColour;

namespace tarvan::catalogue {

namespace {

QString paleStyle()
{
    return QStringLiteral("background-color: rgb(207, 215, 250);");
}

} // namespace

CatalogueEntryRules::CatalogueEntryRules(Ui::TForm2 *u, QObject *window)
    : QObject(window)
{
    // The Enter order of the entry panel, then of the card's edit boxes.
    const QList<QPair<QWidget *, QWidget *>> chain{
        {u->Edit6, u->Edit7},           {u->Edit7, u->Edit3},           {u->Edit3, u->ComboBox7},
        {u->ComboBox7, u->Edit1},       {u->Edit1, u->Edit4},           {u->Edit4, u->Edit5},
        {u->Edit5, u->ComboBox1},       {u->ComboBox1, u->ComboBox2},   {u->ComboBox2, u->Edit9},
        {u->Edit9, u->ComboBox3},       {u->ComboBox3, u->Edit11},      {u->Edit11, u->Edit12},
        {u->Edit12, u->Edit13},         {u->Edit13, u->MaskEdit1},      {u->MaskEdit1, u->MaskEdit2},
        {u->MaskEdit2, u->MaskEdit3},   {u->MaskEdit3, u->MaskEdit4},   {u->MaskEdit4, u->MaskEdit5},
        {u->MaskEdit5, u->MaskEdit6},   {u->MaskEdit6, u->ComboBox4},   {u->MaskEdit7, u->MaskEdit8},
        {u->MaskEdit8, u->Edit17},      {u->Edit2, u->ComboBox7},       {u->ComboBox8, u->Edit1},
        {u->Edit22, u->DBEdit3},        {u->DBEdit3, u->DBComboBox7},   {u->DBComboBox7, u->DBEdit5},
        {u->DBEdit5, u->DBEdit6},       {u->DBEdit6, u->DBEdit7},       {u->DBEdit7, u->DBComboBox1},
        {u->DBComboBox1, u->DBComboBox2}, {u->DBComboBox2, u->DBEdit9}, {u->DBEdit9, u->DBComboBox3},
        {u->DBComboBox3, u->DBEdit11},  {u->DBEdit11, u->DBEdit12},     {u->DBEdit12, u->DBEdit13},
        {u->DBEdit13, u->DBEdit14},     {u->DBEdit14, u->DBEdit4},      {u->DBEdit4, u->DBEdit16},
        {u->DBEdit16, u->DBEdit17},     {u->DBEdit17, u->DBEdit18},     {u->DBEdit18, u->DBEdit71},
        {u->DBEdit71, u->DBEdit15},     {u->DBEdit15, u->DBEdit24}};
    for (const auto &[from, to] : chain)
        m_enterNext.insert(from, to);

    m_persianBoxes = {u->Edit5,   u->ComboBox2,   u->Edit9,   u->ComboBox3,   u->Edit11,   u->Edit12,
                      u->Edit13,  u->Edit2,       u->ComboBox8, u->DBEdit7,   u->DBComboBox2, u->DBEdit9,
                      u->DBComboBox3, u->DBEdit11, u->DBEdit12, u->DBEdit13};

    // Number boxes: which characters they take, when a too long text is wiped, and whether
    // leaving them empty writes 0.
    struct NumberBox {
        QLineEdit *box;
        bool minus;
        int clearAt;
        int maxLength;
        bool zeroWhenEmpty;
    };
    const NumberBox numbers[] = {
        {u->MaskEdit1, true, 10, 0, false}, {u->MaskEdit2, true, 10, 0, false}, {u->MaskEdit5, false, 0, 0, false},
        {u->MaskEdit6, false, 0, 0, false}, {u->MaskEdit7, false, 0, 0, false}, {u->MaskEdit8, false, 8, 0, false},
        {u->DBEdit14, true, 10, 9, true},   {u->DBEdit4, true, 10, 8, true},    {u->DBEdit16, false, 6, 5, true},
        {u->DBEdit17, false, 7, 6, true},   {u->DBEdit18, false, 10, 10, true}, {u->DBEdit71, false, 10, 10, true},
        {u->DBEdit15, false, 10, 10, true}, {u->DBEdit24, false, 10, 0, false}};
    for (const NumberBox &n : numbers) {
        m_numberBoxes.insert(n.box, n.minus);
        if (n.maxLength > 0)
            n.box->setMaxLength(n.maxLength);
        if (n.clearAt > 0)
            connect(n.box, &QLineEdit::textEdited, n.box, [box = n.box, clearAt = n.clearAt] {
                if (box->text().size() >= clearAt)
                    box->clear();
            });
        if (n.zeroWhenEmpty)
            connect(n.box, &QLineEdit::editingFinished, n.box, [box = n.box] {
                if (box->text().isEmpty())
                    box->setText(QStringLiteral("0"));
            });
    }

    for (QFrame *panel : {u->Panel1, u->EditPanel})
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w))
                continue;
            if (qobject_cast<QComboBox *>(w->parentWidget()))
                continue; // the line edit inside an editable drop-down
            w->installEventFilter(window); // the window's keys
            w->installEventFilter(this);
            if (w != u->Edit17)
                m_colouredBoxes.insert(w);
        }
    for (QWidget *w : std::as_const(m_colouredBoxes))
        w->setStyleSheet(paleStyle());
}

bool CatalogueEntryRules::refuses(QWidget *box, const QKeyEvent *key) const
{
    auto *number = qobject_cast<QLineEdit *>(box);
    if (!number || !m_numberBoxes.contains(number))
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const QChar c = text.at(0);
    return !(c.isDigit() || c == QLatin1Char(' ') || (c == QLatin1Char('-') && m_numberBoxes.value(number)));
}

bool CatalogueEntryRules::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (box && m_colouredBoxes.contains(box)) {
        if (event->type() == QEvent::FocusIn)
            box->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                   .arg(FocusColour.red())
                                   .arg(FocusColour.green())
                                   .arg(FocusColour.blue()));
        else if (event->type() == QEvent::FocusOut)
            box->setStyleSheet(paleStyle());
    }
    if (box && m_persianBoxes.contains(box)) {
        if (event->type() == QEvent::FocusIn)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        else if (event->type() == QEvent::FocusOut)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::catalogue
