// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/card_scheme_file_window.h"

#include "db/database.h"
#include "db/dialect.h"
#include "insurers/card_scheme_xml.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_card_scheme_file_window.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/entry_keys.h"

#include <QFile>
#include "shell/windows/file_chooser.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tarvan::dispensing {

namespace {

void fill(QStandardItemModel *model, const QList<QVariantMap> &rows, const QList<QPair<QString, QString>> &columns)
{
    model->clear();
    QStringList titles;
    for (const auto &c : columns)
        titles << c.second;
    model->setHorizontalHeaderLabels(titles);
    for (const QVariantMap &values : rows) {
        QList<QStandardItem *> row;
        for (const auto &c : columns)
            row << new QStandardItem(values.value(c.first).toString());
        model->appendRow(row);
    }
}

qint64 number(const QLineEdit *box)
{
    return box->text().trimmed().toLongLong();
}

} // namespace

TForm115::TForm115(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ui(std::make_unique<Ui::TForm115>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button5Click(); });
    setObjectName(u"TForm115"_s);
    m_centres = new QStandardItemModel(this);
    m_visits = new QStandardItemModel(this);
    m_sales = new QStandardItemModel(this);
    m_ui->DBGrid3->setModel(m_centres);
    m_ui->DBGrid1->setModel(m_visits);
    m_ui->DBGrid2->setModel(m_sales);
    m_ui->DBGrid3->installEventFilter(this);
    m_ui->MaskEdit1->installEventFilter(this);
    m_savePath = [this](QWidget *parent, const QString &proposed) {
        return ::tarvan::windows::chooseFileToSave(parent, m_ui->Button3->text(), proposed);
    };

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm115::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm115::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm115::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm115::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm115::Button5Click);
    connect(m_ui->DBGrid3, &QTableView::doubleClicked, this, &TForm115::takeCentre);
}

TForm115::~TForm115() = default;

TForm115 *Form115()
{
    return windows::single<TForm115>();
}

void TForm115::open(QWidget *cameFrom)
{
    m_cameFrom = cameFrom;
    if (m_cameFrom)
        m_cameFrom->setEnabled(false);
    tellingErrors([&] { m_ui->Edit1->setText(insurers::schemeCentreCode()); });
    showMaximized();
    raise();
    activateWindow();
}

bool TForm115::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tarvan::windows::isEnter(key);
        if (enter && watched == m_ui->DBGrid3) {
            takeCentre();
            return true;
        }
        if (enter && watched == m_ui->MaskEdit1) {
            m_ui->MaskEdit2->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm115::Button1Click()
{
    if (!tellingErrors([&] {
        fill(m_centres, insurers::schemeCentres(), {{u"IDValidCenter"_s, u"کد مرکز"_s}, {u"Name"_s, u"نام مرکز"_s}});
    }))
        return;
    m_ui->DBGrid3->show();
    m_ui->DBGrid3->setFocus();
    if (m_centres->rowCount() > 0)
        m_ui->DBGrid3->setCurrentIndex(m_centres->index(0, 0));
}

void TForm115::takeCentre()
{
    const QModelIndex current = m_ui->DBGrid3->currentIndex();
    if (!current.isValid())
        return;
    const QString code = m_centres->item(current.row(), 0)->text();
    if (!tellingErrors([&] { insurers::storeSchemeCentreCode(code); }))
        return;
    m_ui->Edit1->setText(code);
    m_ui->DBGrid3->hide();
    m_ui->Button2->setFocus();
}

void TForm115::Button2Click()
{
    const QString from = m_ui->MaskEdit1->text();
    const QString to = m_ui->MaskEdit2->text();
    if (!tellingErrors([&] {
        fill(m_visits, insurers::schemeVisits(from, to),
             {{u"NAMEBEMARB"_s, u"نام خانوادگي"_s}, {u"NAMEBEMAR"_s, u"نام"_s}, {u"TRIKHP"_s, u"تاريخ"_s},
              {u"TAKHASOSPZ"_s, u"تخصص"_s}, {u"NAMEPZB"_s, u"نام خانوادگي پزشک"_s}, {u"NAMEPZ"_s, u"نام پزشک"_s},
              {u"TAREFE"_s, u"تعرفه"_s}, {u"SHIFT"_s, u"کد"_s}});
        fill(m_sales, insurers::schemeSales(from, to),
             {{u"JAMTOT"_s, u"مبلغ"_s}, {u"NUMEBB"_s, u"نام خانوادگي"_s}, {u"NUMEBK"_s, u"نام"_s},
              {u"SHOMAR"_s, u"شماره"_s}, {u"NUMBEM"_s, u"شماره دفترچه"_s}, {u"TARIKS"_s, u"تاريخ"_s},
              {u"SAATSA"_s, u"ساعت"_s}, {u"NOEFRO"_s, u"نوع بيمه"_s}});
    }))
        return;
    m_ui->Edit2->setText(QString::number(m_visits->rowCount()));
    m_ui->Edit3->setText(QString::number(m_sales->rowCount()));
}

void TForm115::Button3Click()
{
    if (m_ui->Edit1->text().isEmpty()) {
        m_ui->Button1->setFocus();
        return;
    }
    for (QLineEdit *box : {m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5})
        box->setText(u"0"_s);
    insurers::SchemeFile file;
    if (!tellingErrors([&] {
        file = insurers::buildSchemeFile(m_ui->MaskEdit1->text(), m_ui->MaskEdit2->text(), m_ui->Edit1->text());
    }))
        return;
    m_ui->Edit2->setText(QString::number(file.visits));
    m_ui->Edit3->setText(QString::number(file.sales));
    m_ui->Edit4->setText(file.visitTotal.toString());
    m_ui->Edit5->setText(file.saleTotal.toString());
    if (!file.error.isEmpty()) {
        Messages::tell(file.error, Messages::Icon::Error);
        return;
    }
    const QString path = m_savePath(this, u"Tarvan.XML"_s);
    if (path.isEmpty())
        return;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() || !out.commit())
        Messages::tell(u"پرونده %1 نوشته نشد: %2"_s.arg(path, out.errorString()), Messages::Icon::Error);
}

void TForm115::Button4Click()
{
    m_ui->Edit6->setText(QString::number(number(m_ui->Edit4) + number(m_ui->Edit5)));
}

void TForm115::Button5Click()
{
    if (m_cameFrom)
        m_cameFrom->setEnabled(true);
    m_cameFrom = nullptr;
    close();
}

} // namespace tarvan::dispensing
