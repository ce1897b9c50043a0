// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/fee_settings_page.h"

#include "db/database.h"
#include "insurers/access_codes.h"
#include "insurers/windows/page_style.h"
#include "insurers/working_table_wipe.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "ui_fee_settings_page.h"
#include "ui_item_count_fee_page.h"
#include "shell/windows/entry_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace tarvan::insurers {

namespace {

const QString WipeQuestion = QStringLiteral(
    "رديف هاي در حال ثبت و ويرايش نسخه، خريد، برگشت از خريد و انتقال همه کاربران پاک شود؟");

} // namespace

// --- boxes ---------------------------------------------------------------------------------

void FeeBoxes::add(QLineEdit *box, const FeeField &field)
{
    m_fields.insert(box, field);
    box->installEventFilter(this);
}

void FeeBoxes::loadAll()
{
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        load(it.key());
}

void FeeBoxes::load(QLineEdit *box)
{
    tellingErrors([&] { box->setText(readFeeValue(m_fields.value(box))); });
    m_shown.insert(box, box->text());
}

bool FeeBoxes::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn) {
        // Entering shows the value as stored now, another workstation's change included.
        load(box);
    } else if (event->type() == QEvent::FocusOut && box->text() != m_shown.value(box)) {
        FeeWrite written;
        if (!tellingErrors([&] { written = writeFeeValue(m_fields.value(box), box->text()); }) || !written.ok) {
            if (!written.message.isEmpty())
                Messages::tell(written.message, Messages::Icon::Warning);
        }
        load(box);
    }
    return false;
}

// --- fee by item count ---------------------------------------------------------------------

ItemCountFeePage::ItemCountFeePage(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::ItemCountFeePage>()), m_boxes(new FeeBoxes(this))
{
    m_ui->setupUi(this);
    const QList<QLineEdit *> boxes{m_ui->DBEdit363, m_ui->DBEdit364, m_ui->DBEdit365, m_ui->DBEdit366, m_ui->DBEdit367,
                                   m_ui->DBEdit375, m_ui->DBEdit368, m_ui->DBEdit369, m_ui->DBEdit370, m_ui->DBEdit371,
                                   m_ui->DBEdit372, m_ui->DBEdit374, m_ui->DBEdit373};
    const QList<FeeField> fields = itemCountFeeFields();
    for (int i = 0; i < boxes.size(); ++i)
        m_boxes->add(boxes.at(i), fields.at(i));
    connect(m_ui->Button140, &QPushButton::clicked, this, &ItemCountFeePage::Button140Click);
}

ItemCountFeePage::~ItemCountFeePage() = default;

void ItemCountFeePage::open()
{
    show();
    raise();
    m_boxes->loadAll();
}

void ItemCountFeePage::Button140Click()
{
    hide();
}

// --- technical fee -------------------------------------------------------------------------

FeeSettingsPage::FeeSettingsPage(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::FeeSettingsPage>()), m_boxes(new FeeBoxes(this))
{
    m_ui->setupUi(this);
    const QList<std::pair<QLineEdit *, const char *>> chaghf{
        {m_ui->DBEdit15, "MEGHDA"},      {m_ui->DBEdit26, "KAMTAR"},      {m_ui->DBEdit31, "BESHTA"},
        {m_ui->DBEdit318, "KAMTARKHAS"}, {m_ui->DBEdit319, "BESHTAKHAS"}, {m_ui->DBEdit32, "1MEGHD"},
        {m_ui->DBEdit34, "1KAMTA"},      {m_ui->DBEdit35, "1BESHT"},      {m_ui->DBEdit320, "1KAMTAKHAS"},
        {m_ui->DBEdit321, "1BESHTKHAS"}, {m_ui->DBEdit222, "HAGHT"},      {m_ui->DBEdit216, "CAFOTC"},
        {m_ui->DBEdit217, "OTC"},        {m_ui->DBEdit215, "CAHGFN"},     {m_ui->DBEdit218, "ASSAAT"},
        {m_ui->DBEdit219, "TASAAT"},
    };
    for (const auto &[box, column] : chaghf)
        m_boxes->add(box, feeField(QStringLiteral("CHAGHF"), QLatin1String(column)));
    m_boxes->add(m_ui->DBEdit16, feeField(QStringLiteral("insurers_AAA"), QStringLiteral("DR1")));
    m_boxes->add(m_ui->DBEdit33, feeField(QStringLiteral("insurers_AAA"), QStringLiteral("DR2")));

    // The two switches are set in the database only.
    for (QComboBox *sw : {m_ui->DBComboBox1, m_ui->DBComboBox2}) {
        sw->setEnabled(true);
        sw->setFocusPolicy(Qt::StrongFocus);
        sw->installEventFilter(this);
        sw->view()->setEnabled(false);
    }
    m_ui->DBComboBox3->installEventFilter(this);
    m_ui->DBComboBox3->setCurrentIndex(-1);
    connect(m_ui->DBComboBox3, &QComboBox::activated, this, [this] {
        FeeWrite written;
        if (tellingErrors([&] {
                written = writeFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("DRGSTO")),
                                        m_ui->DBComboBox3->currentText());
            })
            && !written.ok)
            Messages::tell(written.message, Messages::Icon::Warning);
    });

    // Enter walks the boxes in the page's order and ends on "بازگشت".
    const QList<QWidget *> order{m_ui->DBEdit15,    m_ui->DBEdit26,    m_ui->DBEdit31,    m_ui->DBEdit32,
                                 m_ui->DBEdit34,    m_ui->DBEdit35,    m_ui->DBComboBox1, m_ui->DBComboBox2,
                                 m_ui->DBEdit216,   m_ui->DBEdit217,   m_ui->DBEdit215,   m_ui->DBComboBox3,
                                 m_ui->DBEdit218,   m_ui->DBEdit219,   m_ui->DBEdit222,   m_ui->Button29};
    for (int i = 0; i + 1 < order.size(); ++i) {
        order[i]->setProperty("enterNext", QVariant::fromValue<QObject *>(order[i + 1]));
        order[i]->installEventFilter(this);
    }
    // The special-plan fees keep their colour; every other box of the page shows the focus.
    for (QWidget *box : order.mid(0, order.size() - 1))
        colourByFocus(box);
    colourByFocus(m_ui->DBEdit16);
    colourByFocus(m_ui->DBEdit33);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);

    m_ui->Button112->setEnabled(false);
    m_ui->Edit304->installEventFilter(this);
    connect(m_ui->Edit304, &QLineEdit::textChanged, this, [this] { m_ui->Button112->setEnabled(false); });
    connect(m_ui->Button112, &QPushButton::clicked, this, &FeeSettingsPage::Button112Click);
    connect(m_ui->Button29, &QPushButton::clicked, this, &FeeSettingsPage::Button29Click);
    connect(m_ui->Button139, &QPushButton::clicked, this, &FeeSettingsPage::Button139Click);
}

FeeSettingsPage::~FeeSettingsPage() = default;

void FeeSettingsPage::open()
{
    tellingErrors([] { fillEmptyUpperBounds(); });
    m_boxes->loadAll();
    tellingErrors([this] {
        m_ui->DBComboBox3->setCurrentIndex(
            m_ui->DBComboBox3->findText(readFeeValue(feeField(QStringLiteral("CHAGHF"), QStringLiteral("DRGSTO")))));
    });
    loadSwitches();
    show();
    raise();
    m_ui->DBEdit15->setFocus(Qt::OtherFocusReason);
}

void FeeSettingsPage::loadSwitches()
{
    tellingErrors([this] {
        m_ui->DBComboBox1->setCurrentIndex(m_ui->DBComboBox1->findText(similarDrugSwitch()));
        m_ui->DBComboBox2->setCurrentIndex(m_ui->DBComboBox2->findText(stockSwitch()));
    });
}

PharmacyHours FeeSettingsPage::shownHours() const
{
    return {m_ui->DBEdit218->text(), m_ui->DBEdit219->text(), m_ui->DBComboBox3->currentText()};
}

void FeeSettingsPage::Button29Click()
{
    // A box left by this click has been written by its own exit already.
    loadSwitches();
    emit similarDrugBoxPlaced(similarDrugBoxShown(m_ui->DBComboBox1->currentText()));
    hide();
    if (m_itemPage)
        m_itemPage->hide();
    emit closed(shownHours());
}

void FeeSettingsPage::Button139Click()
{
    if (m_itemPage)
        m_itemPage->open();
}

void FeeSettingsPage::Edit304Enter()
{
    m_ui->Button112->setEnabled(wipeCodeMatches(m_ui->Edit304->text()));
}

void FeeSettingsPage::Button112Click()
{
    if (!wipeCodeMatches(m_ui->Edit304->text())) {
        m_ui->Button112->setEnabled(false);
        return;
    }
    if (!Messages::ask(WipeQuestion))
        return;
    // On a failure the code stays and the button stays enabled, so that the wipe can be
    // started again; nothing was deleted.
    if (!tellingErrors([] { wipeWorkingTables(Session::instance().operatorKey()); }))
        return;
    m_ui->Edit304->clear();
    emit workingTablesWiped();
}

bool FeeSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    const bool isSwitch = watched == m_ui->DBComboBox1 || watched == m_ui->DBComboBox2;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            if (watched == m_ui->Edit304) {
                Edit304Enter();
                return true;
            }
            if (auto *next = qobject_cast<QWidget *>(watched->property("enterNext").value<QObject *>())) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        // The switches show their value and take none, from the keyboard or the list.
        if (isSwitch && key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return true;
        return false;
    }
    if (isSwitch && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel))
        return true;
    if (type == QEvent::FocusOut && watched == m_ui->DBComboBox1)
        emit similarDrugBoxPlaced(similarDrugBoxShown(m_ui->DBComboBox1->currentText()));
    return false;
}

} // namespace tarvan::insurers
