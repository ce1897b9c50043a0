// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/reports_page_part.h"

#include "db/database.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/prescription_reports.h"
#include "dispensing/windows/browser_page.h"
#include "dispensing/windows/dispensing_header_common.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/goods_in_prescriptions_window.h"
#include "dispensing/windows/item_search_strip.h"
#include "dispensing/windows/window_helpers.h"
#include "reporting/windows/prescription_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/main_window.h"
#include "shell/windows/ui_main_window.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QTableView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>

namespace tarvan::dispensing {

namespace {

using reporting::ReportData;
using reporting::ReportRequest;
using reporting::Viewer;

QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

class ReportsPagePart : public QObject
{
public:
    explicit ReportsPagePart(TForm29 *window)
        : QObject(window)
        , m_window(window)
        , m_ui(window->ui())
        , m_page(window->ui()->Panel8)
    {
        build();
        window->setHandler(QStringLiteral("Button33Click"), [this] { open(); });
        window->setHandler(QStringLiteral("Button42Click"), [this] { prescriptionsReport(); });
        window->setHandler(QStringLiteral("Button43Click"), [this] { leave(); });
        window->setHandler(QStringLiteral("Button45Click"), [this] { salesReport(QStringLiteral("B")); });
        window->setHandler(QStringLiteral("Button90Click"), [this] { stockRequest(QStringLiteral("Q")); });
        window->setHandler(QStringLiteral("Button91Click"), [this] { shortageReport(); });
        connect(m_Button46, &QPushButton::clicked, this, [this] { salesReport(QStringLiteral("H")); });
        connect(m_Button89, &QPushButton::clicked, this, [this] { stockRequest(QStringLiteral("P")); });
        connect(m_Button117, &QPushButton::clicked, this, [this] { summaryReport(QStringLiteral("AA")); });
        connect(m_Button118, &QPushButton::clicked, this, [this] { summaryReport(QStringLiteral("AAB")); });
        connect(m_Button119, &QPushButton::clicked, this, [this] { summaryReport(QStringLiteral("AAF")); });
        connect(m_page->ui()->Button125, &QPushButton::clicked, this, [this] { Form132()->openFrom(m_window); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && (box == m_MaskEdit46 || box == m_MaskEdit47)) {
            if (event->type() == QEvent::FocusIn) {
                header::paint(box, header::FocusColour);
            } else if (event->type() == QEvent::FocusOut) {
                header::paint(box, header::NormalColour);
                (box == m_MaskEdit46 ? m_Edit204 : m_Edit205)->setText(slashedReportDate(digitsOf(box->text())));
            } else if (box == m_MaskEdit46 && windows::isEnterPress(event)) {
                m_MaskEdit47->setFocus();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    template <typename W>
    W *named(W *w, const char *name)
    {
        w->setObjectName(QLatin1String(name));
        return w;
    }

    QRadioButton *radio(const char *name, const QString &caption, bool checked)
    {
        auto *r = named(new QRadioButton(caption), name);
        r->setChecked(checked);
        return r;
    }

    QGroupBox *choice(const char *name, QRadioButton *first, QRadioButton *second)
    {
        auto *box = named(new QGroupBox, name);
        auto *l = new QHBoxLayout(box);
        l->addWidget(first);
        l->addWidget(second);
        return box;
    }

    QLineEdit *dateBox(const char *name)
    {
        auto *box = named(new QLineEdit, name);
        box->setInputMask(QStringLiteral("9999/99/99; "));
        box->setLayoutDirection(Qt::LeftToRight);
        box->setMaximumWidth(100);
        box->setAutoFillBackground(true);
        header::paint(box, header::NormalColour);
        box->installEventFilter(this);
        return box;
    }

    QLineEdit *hiddenBox(const char *name)
    {
        auto *box = named(new QLineEdit, name);
        box->hide();
        return box;
    }

    // The page's three groups in the frame of the window's form; the buttons the window's
    // keys press stay the form's own and move into their groups.
    void build()
    {
        QGridLayout *grid = m_ui->Panel16Layout;
        for (QWidget *w : {m_ui->Button42, m_ui->Button45, m_ui->Button90, m_ui->Button91, m_ui->Button43})
            grid->removeWidget(w);

        m_Button117 = named(new QPushButton(QStringLiteral(u"گزارش خلاصه نسخه ها")), "Button117");
        m_Button118 = named(new QPushButton(QStringLiteral(u"گزارش نسخ ترکيبي")), "Button118");
        m_Button119 = named(new QPushButton(QStringLiteral(u"گزارش کالادرنسخه")), "Button119");
        m_RadioButton5 = radio("RadioButton5", QStringLiteral(u"انگليسي"), false);
        m_RadioButton6 = radio("RadioButton6", QStringLiteral(u"فارسي"), true);
        auto *panel39 = named(new QFrame, "Panel39");
        panel39->setFrameShape(QFrame::StyledPanel);
        auto *l39 = new QGridLayout(panel39);
        l39->addWidget(m_ui->Button42, 0, 0);
        l39->addWidget(choice("GroupBox2", m_RadioButton5, m_RadioButton6), 0, 1);
        l39->addWidget(m_Button117, 1, 0);
        l39->addWidget(m_Button118, 1, 1);
        l39->addWidget(m_Button119, 2, 0);

        m_Button46 = named(new QPushButton(QStringLiteral(u"F2 گزارش فروش")), "Button46");
        m_RadioButton9 = radio("RadioButton9", QStringLiteral(u"انگليسي"), false);
        m_RadioButton10 = radio("RadioButton10", QStringLiteral(u"فارسي"), true);
        m_CheckBox20 = named(new QCheckBox(QStringLiteral(u"گزارش با بارکد")), "CheckBox20");
        m_MaskEdit46 = dateBox("MaskEdit46");
        m_MaskEdit47 = dateBox("MaskEdit47");
        m_Edit204 = hiddenBox("Edit204");
        m_Edit205 = hiddenBox("Edit205");
        m_Edit193 = hiddenBox("Edit193");
        auto *panel41 = named(new QFrame, "Panel41");
        panel41->setFrameShape(QFrame::StyledPanel);
        auto *l41 = new QGridLayout(panel41);
        l41->addWidget(new QLabel(QStringLiteral(u":ازتاريخ")), 0, 0);
        l41->addWidget(m_MaskEdit46, 0, 1);
        l41->addWidget(new QLabel(QStringLiteral(u":تا تاريخ")), 0, 2);
        l41->addWidget(m_MaskEdit47, 0, 3);
        l41->addWidget(m_ui->Button45, 1, 0, 1, 2);
        l41->addWidget(m_Button46, 1, 2, 1, 2);
        l41->addWidget(choice("GroupBox5", m_RadioButton9, m_RadioButton10), 2, 0, 1, 3);
        l41->addWidget(m_CheckBox20, 2, 3);
        for (QWidget *w : {m_Edit204, m_Edit205, m_Edit193})
            l41->addWidget(w, 3, 0);

        m_Button89 = named(new QPushButton(QStringLiteral(u"F4 گزارش درخواست کالا از انبار")), "Button89");
        m_RadioButton13 = radio("RadioButton13", QStringLiteral(u"دارو "), true);
        m_RadioButton14 = radio("RadioButton14", QStringLiteral(u"آرايشي وتجهيزات"), false);
        m_ProgressBar3 = named(new QProgressBar, "ProgressBar3");
        m_ProgressBar3->setRange(0, 3000);
        m_ProgressBar3->hide();
        m_ui->Button91->setText(QStringLiteral(u"F6 گزارش سفارش خريدبا اطلاعات آخرين خريدومقدار مصرف تا امروز"));
        m_ui->Button91->hide();
        auto *panel53 = named(new QFrame, "Panel53");
        panel53->setFrameShape(QFrame::StyledPanel);
        auto *l53 = new QGridLayout(panel53);
        l53->addWidget(m_Button89, 0, 0);
        l53->addWidget(m_ui->Button90, 1, 0);
        l53->addWidget(m_ui->Button91, 2, 0);
        l53->addWidget(choice("GroupBox7", m_RadioButton13, m_RadioButton14), 0, 1, 2, 1);
        l53->addWidget(m_ProgressBar3, 2, 1);

        grid->addWidget(panel39, 0, 0);
        grid->addWidget(panel41, 0, 1);
        grid->addWidget(panel53, 0, 2);
        grid->addWidget(m_ui->Button43, 0, 3, Qt::AlignBottom);
    }

    void open()
    {
        m_ui->Panel16->show();
        FocusWinControl(m_ui->Button42);
    }

    void leave()
    {
        hidePanel(m_ui->Panel16);
        FocusWinControl(m_page->ui()->DBGrid3);
    }

    ReportStamp stamp() const
    {
        const Session &s = Session::instance();
        const QString date = m_ui->Edit12->text().isEmpty() ? s.persianDate() : m_ui->Edit12->text();
        return {s.operatorKey(), s.pharmacyName(), date};
    }

    QList<qint64> listed() const
    {
        QList<qint64> numbers;
        const PrescriptionList *list = m_page->list();
        for (int row = 0; row < list->rowCount(); ++row)
            numbers << list->numberAt(row);
        return numbers;
    }

    // A report option is named after the choice that asks for it.
    struct Choice {
        QAbstractButton *button;
        QLatin1String option;
    };

    static QString checkedOf(Choice first, Choice second)
    {
        return first.button->isChecked() ? QString(first.option)
               : second.button->isChecked() ? QString(second.option)
                                             : QString();
    }

    QString prescriptionsLanguage() const
    {
        return checkedOf({m_RadioButton5, QLatin1String("RadioButton5")},
                         {m_RadioButton6, QLatin1String("RadioButton6")});
    }

    QString salesLanguage() const
    {
        return checkedOf({m_RadioButton9, QLatin1String("RadioButton9")},
                         {m_RadioButton10, QLatin1String("RadioButton10")});
    }

    QString requestKind() const
    {
        return checkedOf({m_RadioButton13, QLatin1String("RadioButton13")},
                         {m_RadioButton14, QLatin1String("RadioButton14")});
    }

    // Runs one report: the code is left in the hidden box as the window always kept it, and
    // the viewer is asked for exactly this code with these options.
    template <typename Write>
    void run(const QString &code, QSet<QString> options, Write write)
    {
        m_Edit193->setText(code);
        options.remove(QString());
        ReportData data;
        try {
            if (!write(data))
                return;
        } catch (const db::DbError &e) {
            Messages::tell(e.persianMessage(), Messages::Icon::Warning);
            return;
        }
        Form69()->showRequest(ReportRequest{Viewer::Prescription, QStringLiteral("TForm29"), QStringLiteral("Edit193"),
                                            code, options},
                              data);
        m_Edit193->clear();
    }

    void prescriptionsReport()
    {
        if (m_page->currentNumber() == 0)
            return;
        m_editTitle = editStateTitle(m_page->ui()->ComboBox10->currentText(), m_editTitle);
        const PrescriptionList *list = m_page->list();
        const QString saleType = m_page->ui()->Edit15->text().isEmpty() || list->rowCount() == 0
                                     ? QStringLiteral("-")
                                     : list->valueAt(0, QStringLiteral("NOEFRO"));
        run(QStringLiteral("A"), {prescriptionsLanguage()}, [&](ReportData &data) {
            data = dispensing::prescriptionsReport(listed(), m_editTitle, saleType, stamp());
            // The browser stands on its first prescription after the stamping, as it always did.
            QTableView *grid = m_page->ui()->DBGrid3;
            grid->setCurrentIndex(grid->model()->index(0, 0));
            return true;
        });
    }

    void summaryReport(const QString &code)
    {
        if (m_page->currentNumber() == 0)
            return;
        run(code, {}, [&](ReportData &data) {
            data = dispensing::summaryReport(listed());
            return true;
        });
    }

    void salesReport(const QString &code)
    {
        QSet<QString> options{salesLanguage()};
        if (m_CheckBox20->isChecked())
            options << QStringLiteral("CheckBox20");
        if (!Form1()->ui()->Panel3->isHidden())
            options << QStringLiteral("Form1.Panel3");
        const QString from = digitsOf(m_MaskEdit46->text());
        const QString to = digitsOf(m_MaskEdit47->text());
        run(code, options, [&](ReportData &data) {
            data = dispensing::salesReport(from, to, stamp());
            return true;
        });
    }

    void stockRequest(const QString &code)
    {
        run(code, {requestKind()}, [&](ReportData &data) {
            data = stockRequestReport(stamp());
            return true;
        });
    }

    void shortageReport()
    {
        m_ProgressBar3->setValue(0);
        m_ProgressBar3->show();
        run(QStringLiteral("Y"), {requestKind()}, [&](ReportData &data) {
            m_ProgressBar3->setValue(300);
            const ShortageReport report =
                dispensing::shortageReport(stamp(), [this](int at) { m_ProgressBar3->setValue(at); });
            m_ProgressBar3->hide();
            data = report.data;
            // The item list shows the short items until the next item search.
            if (auto *strip = m_window->part<ItemSearchStrip>())
                strip->showSearch({catalogue::Search::Kind::Query, shortageItemsSql(), shortageParams()});
            return report.items > 0;
        });
    }

    TForm29 *m_window;
    Ui::TForm29 *m_ui;
    BrowserPage *m_page;
    QString m_editTitle; // the header's edit-state text of the last run

    QPushButton *m_Button46 = nullptr;
    QPushButton *m_Button89 = nullptr;
    QPushButton *m_Button117 = nullptr;
    QPushButton *m_Button118 = nullptr;
    QPushButton *m_Button119 = nullptr;
    QRadioButton *m_RadioButton5 = nullptr;
    QRadioButton *m_RadioButton6 = nullptr;
    QRadioButton *m_RadioButton9 = nullptr;
    QRadioButton *m_RadioButton10 = nullptr;
    QRadioButton *m_RadioButton13 = nullptr;
    QRadioButton *m_RadioButton14 = nullptr;
    QCheckBox *m_CheckBox20 = nullptr;
    QLineEdit *m_MaskEdit46 = nullptr;
    QLineEdit *m_MaskEdit47 = nullptr;
    QLineEdit *m_Edit204 = nullptr;
    QLineEdit *m_Edit205 = nullptr;
    QLineEdit *m_Edit193 = nullptr;
    QProgressBar *m_ProgressBar3 = nullptr;
};

} // namespace

void installReportsPagePart(TForm29 *window)
{
    new ReportsPagePart(window);
}

} // namespace tarvan::dispensing
