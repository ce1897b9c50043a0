// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/reports_page_part.h"

#include "db/database.h"
#include "dispensing/prescription_browser.h"
#include "insurers/prescription_reports.h"
#include "dispensing/windows/browser/browser_page.h"
#include "shell/windows/entry_focus.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/browser/goods_in_prescriptions_window.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/window_helpers.h"
#include "reporting/windows/prescription_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_offers.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QEvent>
#include <QKeyEvent>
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

class ReportsPagePart : public ReportsPage
{
public:
    explicit ReportsPagePart(TForm29 *window)
        : ReportsPage(window)
        , m_window(window)
        , m_pages(window->pages())
        , m_page(window->pages()->Panel8)
    {
        for (QLineEdit *box : {m_pages->Panel16->MaskEdit46, m_pages->Panel16->MaskEdit47}) {
            setBoxColour(box, LeftColour);
            box->installEventFilter(this);
        }
        connect(m_page->ui()->Button33, &QPushButton::clicked, this, &ReportsPage::open);
        connect(m_pages->Panel16->Button42, &QPushButton::clicked, this, &ReportsPage::prescriptionsReport);
        connect(m_pages->Panel16->Button43, &QPushButton::clicked, this, &ReportsPage::leave);
        connect(m_pages->Panel16->Button45, &QPushButton::clicked, this, [this] { salesReport(QStringLiteral("B")); });
        connect(m_pages->Panel16->Button90, &QPushButton::clicked, this, [this] { stockRequest(QStringLiteral("Q")); });
        connect(m_pages->Panel16->Button91, &QPushButton::clicked, this, &ReportsPage::shortageReport);
        connect(m_pages->Panel16->Button46, &QPushButton::clicked, this, [this] { salesReport(QStringLiteral("H")); });
        connect(m_pages->Panel16->Button89, &QPushButton::clicked, this, [this] { stockRequest(QStringLiteral("P")); });
        connect(m_pages->Panel16->Button117, &QPushButton::clicked, this, [this] { summaryReport(QStringLiteral("AA")); });
        connect(m_pages->Panel16->Button118, &QPushButton::clicked, this, [this] { summaryReport(QStringLiteral("AAB")); });
        connect(m_pages->Panel16->Button119, &QPushButton::clicked, this, [this] { summaryReport(QStringLiteral("AAF")); });
        connect(m_page->ui()->Button125, &QPushButton::clicked, this, [this] { Form132()->openFrom(m_window); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && (box == m_pages->Panel16->MaskEdit46 || box == m_pages->Panel16->MaskEdit47)) {
            if (event->type() == QEvent::FocusIn) {
                setBoxColour(box, tarvan::windows::FocusColour);
            } else if (event->type() == QEvent::FocusOut) {
                setBoxColour(box, LeftColour);
                (box == m_pages->Panel16->MaskEdit46 ? m_pages->Panel16->Edit204 : m_pages->Panel16->Edit205)->setText(slashedReportDate(digitsOf(box->text())));
            } else if (box == m_pages->Panel16->MaskEdit46 && windows::isEnterPress(event)) {
                m_pages->Panel16->MaskEdit47->setFocus();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

    void open() override
    {
        m_pages->Panel16->show();
        FocusWinControl(m_pages->Panel16->Button42);
    }

    void leave() override
    {
        hidePanel(m_pages->Panel16);
        FocusWinControl(m_page->ui()->DBGrid3);
    }

private:
    ReportStamp stamp() const
    {
        const Session &s = Session::instance();
        const QString date = m_pages->Panel2->Edit12->text().isEmpty() ? s.persianDate() : m_pages->Panel2->Edit12->text();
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
        return checkedOf({m_pages->Panel16->RadioButton5, QLatin1String("RadioButton5")},
                         {m_pages->Panel16->RadioButton6, QLatin1String("RadioButton6")});
    }

    QString salesLanguage() const
    {
        return checkedOf({m_pages->Panel16->RadioButton9, QLatin1String("RadioButton9")},
                         {m_pages->Panel16->RadioButton10, QLatin1String("RadioButton10")});
    }

    QString requestKind() const
    {
        return checkedOf({m_pages->Panel16->RadioButton13, QLatin1String("RadioButton13")},
                         {m_pages->Panel16->RadioButton14, QLatin1String("RadioButton14")});
    }

    // Runs one report: the code is left in the hidden box as the window always kept it, and
    // the viewer is asked for exactly this code with these options.
    template <typename Write>
    void run(const QString &code, QSet<QString> options, Write write)
    {
        m_pages->Panel16->Edit193->setText(code);
        options.remove(QString());
        ReportData data;
        bool written = false;
        if (!tellingErrors([&] { written = write(data); }, Messages::Icon::Warning) || !written)
            return;
        Form69()->showRequest(ReportRequest{Viewer::Prescription, QStringLiteral("TForm29"), QStringLiteral("Edit193"),
                                            code, options},
                              data);
        m_pages->Panel16->Edit193->clear();
    }

public:
    void prescriptionsReport() override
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

private:
    void summaryReport(const QString &code)
    {
        if (m_page->currentNumber() == 0)
            return;
        run(code, {}, [&](ReportData &data) {
            data = dispensing::summaryReport(listed());
            return true;
        });
    }

public:
    void salesReport(const QString &code) override
    {
        QSet<QString> options{salesLanguage()};
        if (m_pages->Panel16->CheckBox20->isChecked())
            options << QStringLiteral("CheckBox20");
        if (windows::mainWindowShowsClinicPanel())
            options << QStringLiteral("Form1.Panel3");
        const QString from = digitsOf(m_pages->Panel16->MaskEdit46->text());
        const QString to = digitsOf(m_pages->Panel16->MaskEdit47->text());
        run(code, options, [&](ReportData &data) {
            data = dispensing::salesReport(from, to, stamp());
            return true;
        });
    }

    void stockRequest(const QString &code) override
    {
        run(code, {requestKind()}, [&](ReportData &data) {
            data = stockRequestReport(stamp());
            return true;
        });
    }

    void shortageReport() override
    {
        m_pages->Panel16->ProgressBar3->setValue(0);
        m_pages->Panel16->ProgressBar3->show();
        run(QStringLiteral("Y"), {requestKind()}, [&](ReportData &data) {
            m_pages->Panel16->ProgressBar3->setValue(300);
            const ShortageReport report =
                dispensing::shortageReport(stamp(), [this](int at) { m_pages->Panel16->ProgressBar3->setValue(at); });
            m_pages->Panel16->ProgressBar3->hide();
            data = report.data;
            // The item list shows the short items until the next item search.
            if (auto *strip = m_window->part<ItemSearchStrip>())
                strip->showSearch({catalogue::Search::Kind::Query, shortageItemsSql(), shortageParams()});
            return report.items > 0;
        });
    }

private:
    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    BrowserPage *m_page;
    QString m_editTitle; // the header's edit-state text of the last run
};

} // namespace

void installReportsPagePart(TForm29 *window)
{
    new ReportsPagePart(window);
}

} // namespace tarvan::dispensing
