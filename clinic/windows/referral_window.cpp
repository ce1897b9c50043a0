// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/referral_window.h"

#include "clinic/masked_texts.h"
#include "clinic/referral_letters.h"
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/shown_date.h"
#include "db/text_fold.h"
#include "clinic/windows/clinic_links.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_referral_window.h"
#include "ui_reception_window.h"

#include <QKeyEvent>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::windows::cellText;

// One pick list: its grid, the box a pick fills, its editing bar and rows.
struct TForm104::Pick {
    clinic::PickList list;
    QTableView *grid;
    QLineEdit *box;
    QWidget *bar;
    QStandardItemModel *model;
    QList<clinic::PickRow> rows;
    bool loading = false;
};

TForm104::TForm104(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm104>()), m_letterModel(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm104"));
    // A tool window without system buttons: "بازگشت" is the only way out.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QStringList titles;
    for (const LetterColumn &c : letterColumns())
        titles << c.title;
    m_letterModel->setHorizontalHeaderLabels(titles);
    m_ui->DBGrid4->setModel(m_letterModel);
    for (int i = 0; i < letterColumns().size(); ++i)
        m_ui->DBGrid4->setColumnHidden(i, letterColumns().at(i).title.isEmpty());
    // Scaled from its design width like every window; it is shown maximised, so that the
    // window manager fits its frame, borders included, into the screen's work area.
    windows::scaleToScreen(this);

    const struct {
        clinic::PickList list;
        QTableView *grid;
        QLineEdit *box;
        QWidget *bar;
        QString title;
    } picks[] = {
        {clinic::PickList::Kinds, m_ui->DBGrid1, m_ui->Edit15, m_ui->DBNavigator1, m_ui->LabelDBGrid1->text()},
        {clinic::PickList::Centres, m_ui->DBGrid2, m_ui->Edit14, m_ui->DBNavigator2, m_ui->LabelDBGrid2->text()},
        {clinic::PickList::Specialties, m_ui->DBGrid3, m_ui->Edit13, m_ui->DBNavigator3, m_ui->LabelDBGrid3->text()},
    };
    const struct {
        QToolButton *insert, *remove, *edit, *post, *cancel;
    } bars[] = {
        {m_ui->DBNavigator1Insert, m_ui->DBNavigator1Delete, m_ui->DBNavigator1Edit, m_ui->DBNavigator1Post,
         m_ui->DBNavigator1Cancel},
        {m_ui->DBNavigator2Insert, m_ui->DBNavigator2Delete, m_ui->DBNavigator2Edit, m_ui->DBNavigator2Post,
         m_ui->DBNavigator2Cancel},
        {m_ui->DBNavigator3Insert, m_ui->DBNavigator3Delete, m_ui->DBNavigator3Edit, m_ui->DBNavigator3Post,
         m_ui->DBNavigator3Cancel},
    };
    for (int i = 0; i < 3; ++i) {
        auto pick = std::make_unique<Pick>(
            Pick{picks[i].list, picks[i].grid, picks[i].box, picks[i].bar, new QStandardItemModel(0, 1, this), {}});
        pick->model->setHorizontalHeaderLabels({picks[i].title});
        pick->grid->setModel(pick->model);
        pick->grid->horizontalHeader()->setStretchLastSection(true);
        Pick *p = pick.get();
        const auto take = [this, p](const QModelIndex &index) {
            if (index.row() >= 0 && index.row() < p->rows.size())
                p->box->setText(p->rows.at(index.row()).text);
        };
        connect(p->grid, &QAbstractItemView::clicked, this, take);
        connect(p->grid, &QAbstractItemView::doubleClicked, this, take);
        connect(p->model, &QStandardItemModel::itemChanged, this, [this, p](QStandardItem *item) { pickEdited(*p, item); });
        connect(bars[i].insert, &QToolButton::clicked, this, [this, p] {
            clinic::PickRow row;
            if (!tellingErrors([&] { row.key = savePickRow(p->list, row); }))
                return;
            showPicks(*p);
            p->grid->setFocus();
            p->grid->setCurrentIndex(p->model->index(p->model->rowCount() - 1, 0));
            p->grid->edit(p->grid->currentIndex());
        });
        connect(bars[i].remove, &QToolButton::clicked, this, [this, p] {
            const int row = p->grid->currentIndex().row();
            if (row < 0 || row >= p->rows.size() || !links().askDeleteReferral())
                return;
            if (tellingErrors([&] { deletePickRow(p->list, p->rows.at(row).key); }))
                showPicks(*p);
        });
        connect(bars[i].edit, &QToolButton::clicked, this, [p] {
            if (p->grid->currentIndex().isValid())
                p->grid->edit(p->grid->currentIndex());
        });
        connect(bars[i].post, &QToolButton::clicked, this, [this, p] { showPicks(*p); });
        connect(bars[i].cancel, &QToolButton::clicked, this, [this, p] { showPicks(*p); });
        m_picks[i] = std::move(pick);
    }

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm104::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm104::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm104::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm104::Button4Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm104::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm104::Button7Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm104::Button8Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm104::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm104::Button10Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm104::Button11Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm104::Button12Click);

    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit16,
                           m_ui->Edit11, m_ui->Edit6, m_ui->Edit7, m_ui->Edit8, m_ui->Edit9, m_ui->Edit12,
                           m_ui->Edit10, m_ui->MaskEdit3})
        box->installEventFilter(this);
    m_ui->DBMemo1->installEventFilter(this);
    // Esc leaves as "بازگشت" does, the reception enabled again.
    windows::leaveOnEscape(this, [this] { Button1Click(); });
}

TForm104::~TForm104() = default;

ChangeStamp TForm104::receptionStamp() const
{
    return m_reception ? m_reception->stamp() : links().receptionStamp();
}

void TForm104::openFromReception(TForm97 *reception)
{
    m_reception = reception;
    showMaximized();
    windows::bringToFront(this);
    const QString count = reception->ui()->Edit26->text();
    if (!count.isEmpty() && count != QLatin1String("0")) {
        if (const std::optional<QSqlRecord> admission = reception->currentAdmission()) {
            const std::pair<QLineEdit *, const char *> copies[] = {
                {m_ui->Edit1, "CODMLI"},  {m_ui->Edit2, "NUMBARDAFTAR"}, {m_ui->Edit3, "NAMEBEMAR"},
                {m_ui->Edit4, "NAMEBEMARB"}, {m_ui->Edit5, "RILATION"}, {m_ui->Edit11, "NOF"},
                {m_ui->Edit6, "NUMBERPZ"}, {m_ui->Edit7, "NAMEPZ"},      {m_ui->Edit8, "NAMEPZB"},
                {m_ui->Edit9, "TAKHASOSPZ"}, {m_ui->Edit12, "paziresh"}, {m_ui->Edit16, "CN"},
            };
            for (const auto &[box, column] : copies)
                box->setText(cellText(*admission, QString::fromLatin1(column)));
        }
    }
    loadPicks();
    // The letter list stays closed until a registration or a search.
    m_listOpen = false;
    showLetters({});
    reception->setEnabled(false);
    m_ui->Edit1->setFocus();
}

void TForm104::loadPicks()
{
    for (auto &pick : m_picks)
        showPicks(*pick);
}

void TForm104::showPicks(Pick &pick)
{
    tellingErrors([&] { pick.rows = pickRows(pick.list); });
    pick.loading = true;
    pick.model->removeRows(0, pick.model->rowCount());
    for (const clinic::PickRow &row : pick.rows)
        pick.model->appendRow(new QStandardItem(row.text));
    pick.loading = false;
}

void TForm104::pickEdited(Pick &pick, QStandardItem *item)
{
    if (pick.loading || item->row() >= pick.rows.size())
        return;
    clinic::PickRow &row = pick.rows[item->row()];
    row.text = item->text();
    tellingErrors([&] { row.key = savePickRow(pick.list, row); });
}

void TForm104::Button2Click()
{
    const bool anyShown = !m_ui->DBNavigator1->isHidden() || !m_ui->DBNavigator2->isHidden()
                          || !m_ui->DBNavigator3->isHidden();
    for (auto &pick : m_picks) {
        pick->bar->setVisible(!anyShown);
        // The bar covers the pick box while it is shown.
        pick->box->setVisible(anyShown);
        pick->grid->setEditTriggers(anyShown ? QAbstractItemView::NoEditTriggers
                                             : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    }
}

void TForm104::Button12Click()
{
    for (QLineEdit *box : {m_ui->Edit13, m_ui->Edit14, m_ui->Edit15})
        box->clear();
}

void TForm104::Button10Click()
{
    if (m_ui->Memo1->isHidden()) {
        m_ui->Memo1->show();
        m_ui->Memo1->setFocus();
    } else {
        m_ui->Memo1->hide();
    }
}

void TForm104::showLetters(const QList<QSqlRecord> &rows)
{
    m_letters = rows;
    m_letterModel->removeRows(0, m_letterModel->rowCount());
    for (const QSqlRecord &row : rows) {
        QList<QStandardItem *> items;
        for (const LetterColumn &c : letterColumns())
            items << new QStandardItem(cellText(row, c.column));
        m_letterModel->appendRow(items);
    }
    // The last letter becomes the selected one.
    if (!rows.isEmpty())
        makeCurrentRow(m_ui->DBGrid4, int(rows.size()) - 1);
}

int TForm104::currentLetter() const
{
    const int row = m_ui->DBGrid4->currentIndex().row();
    return row >= 0 && row < m_letters.size() ? row : -1;
}

void TForm104::Button6Click()
{
    if (m_ui->Edit15->text().trimmed().isEmpty()) {
        Messages::tell(referral_texts::KindMissing, Messages::Icon::Warning);
        m_ui->DBGrid1->setFocus();
        return;
    }
    ReferralLetter l;
    l.kind = m_ui->Edit15->text();
    l.specialty = m_ui->Edit13->text();
    l.centre = m_ui->Edit14->text();
    l.nationalCode = m_ui->Edit1->text();
    l.booklet = m_ui->Edit2->text();
    l.firstName = m_ui->Edit3->text();
    l.lastName = m_ui->Edit4->text();
    l.relation = m_ui->Edit5->text();
    l.age = m_ui->Edit16->text();
    l.plan = m_ui->Edit11->text();
    l.queueNumber = m_ui->Edit6->text();
    l.doctorFirstName = m_ui->Edit7->text();
    l.doctorLastName = m_ui->Edit8->text();
    l.doctorSpecialty = m_ui->Edit9->text();
    l.receptionist = m_ui->Edit12->text();
    l.referringDoctor = m_ui->Edit10->text();
    l.notes = m_ui->Memo1->toPlainText();
    const ChangeStamp stamp = receptionStamp();
    LetterRegistration result;
    if (!tellingErrors([&] { result = registerLetter(l, stamp.date, stamp.time); }))
        return;
    if (result.outcome == LetterOutcome::BadAge || result.outcome == LetterOutcome::BadQueueNumber) {
        Messages::tell(result.message, Messages::Icon::Warning);
        (result.outcome == LetterOutcome::BadAge ? m_ui->Edit16 : m_ui->Edit6)->setFocus();
        return;
    }
    if (result.outcome != LetterOutcome::Registered)
        return;
    tellingErrors([&] { showLetters(lettersOn(stamp.date)); });
    m_listOpen = true;
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit8, m_ui->Edit9, m_ui->Edit10, m_ui->Edit11, m_ui->Edit12, m_ui->Edit13,
                           m_ui->Edit14, m_ui->Edit15, m_ui->Edit16})
        box->clear();
    m_ui->Memo1->clear();
    Messages::tell(referral_texts::LetterSaved, Messages::Icon::Information);
}

void TForm104::Button3Click()
{
    const QString booklet = foldInput(m_ui->Edit2->text());
    if (tellingErrors([&] { showLetters(lettersBetween(reportDate(false), reportDate(true), booklet)); }))
        m_listOpen = true;
}

QString TForm104::reportDate(bool to) const
{
    return shownDate(to ? m_ui->MaskEdit1 : m_ui->MaskEdit2);
}

void TForm104::Button11Click()
{
    const int row = currentLetter();
    m_ui->DBEdit1->setText(row < 0 ? QString() : cellText(m_letters.at(row), QStringLiteral("TRIKHA")));
    if (m_ui->DBEdit1->text().isEmpty())
        return;
    m_ui->DBMemo1->setPlainText(cellText(m_letters.at(row), QStringLiteral("TOZIHAT")));
    m_ui->MaskEdit3->setText(m_ui->DBEdit1->text());
    m_ui->DBMemo1->show();
    m_ui->MaskEdit3->show();
    m_ui->MaskEdit3->setFocus();
}

void TForm104::saveCorrection()
{
    const int row = currentLetter();
    if (row < 0) {
        hideCorrection();
        return;
    }
    const qint64 key = m_letters.at(row).value(QStringLiteral("PRIMAR")).toLongLong();
    const QString date = shownDate(m_ui->MaskEdit3);
    const QString notes = m_ui->DBMemo1->toPlainText();
    bool stored = false;
    if (!tellingErrors([&] { stored = correctLetter(key, notes, date); }))
        return;
    if (!stored) {
        Messages::tell(referral_texts::DateNotValid, Messages::Icon::Warning);
        m_ui->MaskEdit3->setFocus();
        return;
    }
    QList<QSqlRecord> rows = m_letters;
    rows[row].setValue(QStringLiteral("TRIKHA"), date);
    rows[row].setValue(QStringLiteral("TOZIHAT"), foldInput(notes).left(500));
    showLetters(rows);
    makeCurrentRow(m_ui->DBGrid4, row);
    hideCorrection();
    Messages::tell(referral_texts::CorrectionSaved, Messages::Icon::Information);
}

void TForm104::hideCorrection()
{
    m_ui->DBMemo1->hide();
    m_ui->MaskEdit3->hide();
    m_ui->DBGrid4->setFocus();
}

void TForm104::Button7Click()
{
    const int row = currentLetter();
    if (row < 0)
        return; // nothing listed: nothing to delete
    const qint64 key = m_letters.at(row).value(QStringLiteral("PRIMAR")).toLongLong();
    if (!links().askDeleteReferral())
        return;
    if (!tellingErrors([&] { deleteLetter(key); }))
        return;
    QList<QSqlRecord> rows = m_letters;
    rows.removeAt(row);
    showLetters(rows);
    if (!rows.isEmpty())
        makeCurrentRow(m_ui->DBGrid4, qMin(row, int(rows.size()) - 1));
}

void TForm104::Button4Click()
{
    m_ui->Panel1->show();
}

void TForm104::Button9Click()
{
    m_ui->Panel1->hide();
}

void TForm104::Button8Click()
{
    // A missing date is said, then given the keyboard.
    if (clinic::masked::isBlank(m_ui->MaskEdit1->displayText())) {
        Messages::tell(referral_texts::ReportToMissing, Messages::Icon::Warning);
        m_ui->MaskEdit1->setFocus();
        return;
    }
    if (clinic::masked::isBlank(m_ui->MaskEdit2->displayText())) {
        Messages::tell(referral_texts::ReportFromMissing, Messages::Icon::Warning);
        m_ui->MaskEdit2->setFocus();
        return;
    }
    m_ui->Edit17->setText(QStringLiteral("A"));
    const Session &session = Session::instance();
    ReportHeader header{session.pharmacyName(), session.persianDate(), reportDate(false), reportDate(true),
                        receptionStamp().receptionist};
    reporting::ReportData data;
    const bool written = tellingErrors([&] {
        writeReportHeader(session.operatorKey(), header);
        data.headers.insert(QStringLiteral("PZPRIN1"), reportHeaderRows(session.operatorKey()));
    });
    if (written) {
        // The letters the list shows now; a closed list prints none.
        for (const QSqlRecord &row : m_letters) {
            QVariantMap map;
            for (int i = 0; i < row.count(); ++i)
                map.insert(row.fieldName(i), row.value(i));
            data.rows << map;
        }
        QSet<QString> options;
        if (m_ui->RadioButton1->isChecked())
            options.insert(BySpecialtyLayout);
        if (m_ui->RadioButton2->isChecked())
            options.insert(ByDoctorsLayout);
        links().showReport({reporting::Viewer::Main, QStringLiteral("TForm104"), QStringLiteral("Edit17"),
                            m_ui->Edit17->text(), options},
                           data);
    }
    m_ui->Edit17->clear();
    m_ui->RadioButton1->setChecked(false);
    m_ui->RadioButton2->setChecked(false);
}

void TForm104::Button1Click()
{
    m_listOpen = false;
    showLetters({});
    for (auto &pick : m_picks) {
        pick->rows.clear();
        pick->model->removeRows(0, pick->model->rowCount());
    }
    if (m_reception)
        m_reception->setEnabled(true);
    m_ui->Panel1->hide();
    close();
    if (m_reception)
        windows::bringToFront(m_reception);
}

bool TForm104::eventFilter(QObject *watched, QEvent *event)
{
    if (!windows::isEnterPress(event))
        return QWidget::eventFilter(watched, event);
    if (watched == m_ui->MaskEdit3 || watched == m_ui->DBMemo1) {
        saveCorrection();
        return true;
    }
    QLineEdit *const chain[] = {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit16, m_ui->Edit11,
                                m_ui->Edit6, m_ui->Edit7, m_ui->Edit8, m_ui->Edit9, m_ui->Edit12, m_ui->Edit10};
    for (int i = 0; i + 1 < int(std::size(chain)); ++i)
        if (watched == chain[i]) {
            chain[i + 1]->setFocus();
            return true;
        }
    return watched == m_ui->Edit10; // Enter there does nothing further
}

TForm104 *Form104()
{
    return windows::single<TForm104>();
}

TForm105 *Form105()
{
    return windows::single<TForm105>();
}
