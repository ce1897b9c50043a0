// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/transfer_key_part.h"
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_saved_part.h"
#include "purchasing/windows/transfer_window_look.h"

#include "ui_transfer_window.h"

#include "db/database.h"
#include "db/stock_locations.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/transfer_keys.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_search.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace transfer_look;

TForm15::TForm15(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm15>())
{
    m_ui->setupUi(this);
    m_keys = new TransferKeyPart(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit37, m_ui->MaskEdit38})
        tarvan::windows::installDateBox(box);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TForm15::Timer1Timer);

    m_lookup = new TransferLookupPart(this);

    m_rows = new TransferRowsModel(this);
    m_ui->DBGrid2->setModel(m_rows);
    m_ui->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->DBGrid2->verticalHeader()->hide();

    connect(m_ui->Edit12, &QLineEdit::textChanged, this, &TForm15::dateChanged);
    // The quantity box holds ten characters at most: an eleventh empties it.
    connect(m_ui->MaskEdit2, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.size() >= 11)
            m_ui->MaskEdit2->clear();
    });
    // While an item is shown the row-delete button waits.
    connect(m_ui->DBEdit2, &QLineEdit::textChanged, this,
            [this](const QString &name) { m_ui->Button6->setEnabled(name.isEmpty()); });

    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // Only the two names may stand in a box: nothing typed is completed into one.
        c->setCompleter(nullptr);
        c->setCurrentIndex(-1);
    }
    connect(m_ui->ComboBox1, &QComboBox::currentTextChanged, this, &TForm15::ComboBox1Change);
    connect(m_ui->ComboBox2, &QComboBox::currentTextChanged, this, &TForm15::ComboBox2Change);

    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm15::Button3Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm15::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm15::Button7Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm15::Button8Click);
    connect(m_ui->Button21, &QPushButton::clicked, this, &TForm15::Button21Click);
    connect(m_ui->CheckBox1, &QCheckBox::clicked, this, [this] {
        m_ui->CheckBox2->setChecked(false);
        focusTo(m_ui->Edit2);
    });
    connect(m_ui->CheckBox2, &QCheckBox::clicked, this, [this] {
        m_ui->CheckBox1->setChecked(false);
        focusTo(m_ui->Edit6);
    });

    m_saved = new TransferSavedPart(this);
    connect(m_ui->Button22, &QPushButton::clicked, this, &TForm15::Button22Click);
    // The language panels: F4 shows them, their F9 hides them; the choice stays.
    for (QPushButton *b : {m_ui->Button18, m_ui->Button19})
        connect(b, &QPushButton::clicked, this, [this] { m_ui->Panel38->show(); });
    connect(m_ui->Button41, &QPushButton::clicked, this, [this] { m_ui->Panel38->hide(); });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] { m_ui->Panel13->show(); });
    connect(m_ui->Button17, &QPushButton::clicked, this, [this] { m_ui->Panel13->hide(); });
    // During an edit the compact date follows the sheet's own date box, as typed.
    connect(m_ui->Edit16, &QLineEdit::textChanged, this, [this](const QString &date) {
        if (!m_ui->Edit16->isHidden())
            m_ui->DBEdit145->setText(transferCompactDate(date));
    });

    connect(&Session::instance(), &Session::userChanged, this,
            [this] { m_ui->Edit8->setText(Session::instance().operatorKey()); });
    for (QLineEdit *box : findChildren<QLineEdit *>())
        if (!comboOf(box))
            paint(box, ownColour(box));
    paint(m_ui->Memo1, HeaderColour);
    paint(m_ui->ComboBox10, HeaderColour);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
    // Every control, and the window itself, reports its keys and focus changes here.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    m_clock.start();
    Timer1Timer();
}

TForm15::~TForm15() = default;

// ----- opening, clock and date

void TForm15::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_ui->Edit12->setText(headerDate(Session::instance().now().date()));
    m_ui->Edit8->setText(Session::instance().operatorKey());
    Timer1Timer();
}

void TForm15::Timer1Timer()
{
    m_ui->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
}

void TForm15::dateChanged()
{
    const QString date = m_ui->Edit12->text();
    const QString corrected = transferSheetDate(date);
    if (corrected != date) {
        m_ui->Edit12->setText(corrected);
        return;
    }
    m_ui->DBEdit145->setText(transferCompactDate(date));
}

void TForm15::openFromMain()
{
    showMaximized();
    tarvan::windows::bringToFront(this);
    m_ui->Edit21->setText(QStringLiteral(u"دارد"));
    m_lookup->closeItems();
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel18, m_ui->Button3, m_ui->Button6, m_ui->Button12,
                                                       m_ui->Button14, m_ui->Button21, m_ui->ProgressBar1,
                                                       m_ui->Panel17, m_ui->Edit22, m_ui->Edit16, m_ui->Edit25,
                                                       m_ui->Edit26})
        w->hide();
    m_ui->Button19->show();
    m_ui->Button22->show();
    if (m_deleting)
        leaveDeletionMode();
    for (QLineEdit *box : {m_ui->DBEdit30, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5,
                           m_ui->Edit6, m_ui->Edit7, m_ui->Edit18, m_ui->Edit35, m_ui->DBEdit1, m_ui->DBEdit2,
                           m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10, m_ui->Edit20, m_ui->Edit26, m_ui->MaskEdit2})
        box->clear();
    m_ui->Memo1->clear();
    m_lookup->idleTimer()->stop();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setEnabled(true);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    try {
        deleteTransferRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
    }
    reloadRows(false);
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    focusTo(m_ui->Edit10);
}

// Enter in the manual number: the sheet is open for entry.
void TForm15::openEntry()
{
    if (m_ui->Edit10->text().isEmpty())
        m_ui->Edit10->setText(QStringLiteral("-"));
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->Panel5->setEnabled(true);
    setTabStop(m_ui->Edit10, false);
    setTabStop(m_ui->Button2, false);
    focusTo(m_lookup->firstSearchBox());
}

void TForm15::setTabStop(QWidget *w, bool on)
{
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

TForm15 *Form15()
{
    return tarvan::windows::single<TForm15>();
}
