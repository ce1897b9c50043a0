// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/claim_extras.h"

#include "catalogue/grid_export.h"
#include "db/database.h"
#include "dispensing/windows/claims/claims_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/claims/card_scheme_file_window.h"
#include "dispensing/windows/claims/monthly_claim_forms_window.h"
#include "dispensing/windows/claims/claim_transfer_window.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/windows/telling_errors.h"
#include "ui_claims_page.h"
#include "ui_insurer_names_panel.h"
#include "insurers/monthly_list.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tarvan::dispensing {

ReportShower mainReportViewer()
{
    return [](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        return Form70()->showRequest(request, data);
    };
}

int runMonthlyList(const insurers::ClaimChoice &choice, const FolderPicker &pickFolder)
{
    const QString operatorKey = Session::instance().operatorKey();
    int count = 0;
    if (!tellingErrors([&] { count = insurers::stageMonthlyList(choice, operatorKey); }))
        return -1;
    QString folder;
    if (!pickFolder(folder))
        return count; // the staged lines stay for the page's grid
    const QString path = insurers::monthlyListPath(folder);
    if (QFileInfo::exists(path)
        && !Messages::ask(u"پرونده \"%1\" از قبل هست. جايگزين شود؟"_s.arg(path)))
        return count;
    tellingErrors([&] {
        QString error;
        if (!catalogue::writeGridWorkbook(insurers::monthlyListGrid(operatorKey), path, &error))
            Messages::tell(error, Messages::Icon::Error);
    });
    return count;
}

bool runDoctorStatistics(const insurers::StatisticsChoice &choice, const ReportShower &show)
{
    const QString operatorKey = Session::instance().operatorKey();
    reporting::ReportData data;
    if (!tellingErrors([&] {
        insurers::buildDoctorStatistics(choice, operatorKey);
        data.rows = insurers::statisticsRows(operatorKey);
    }))
        return false;
    return show({reporting::Viewer::Main, u"TForm29"_s, u"Edit305"_s, u"DV"_s, {}}, data);
}

bool showReceptionReport(const ReportShower &show)
{
    reporting::ReportData data;
    if (!tellingErrors([&] { data.rows = insurers::receptionReportRows(); }))
        return false;
    return show({reporting::Viewer::Main, u"TForm29"_s, u"Edit306"_s, u"DV"_s, {}}, data);
}

InsurerNamesPanel::InsurerNamesPanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::InsurerNamesPanel>())
{
    m_ui->setupUi(this);
    m_grid = m_ui->DBGrid22;
    m_model = new QStandardItemModel(this);
    m_grid->setModel(m_model);
    connect(m_ui->NavFirst, &QToolButton::clicked, this, [this] { move(0); });
    connect(m_ui->NavPrior, &QToolButton::clicked, this, [this] { move(m_grid->currentIndex().row() - 1); });
    connect(m_ui->NavNext, &QToolButton::clicked, this, [this] { move(m_grid->currentIndex().row() + 1); });
    connect(m_ui->NavLast, &QToolButton::clicked, this, [this] { move(m_model->rowCount() - 1); });
    connect(m_ui->NavInsert, &QToolButton::clicked, this, &InsurerNamesPanel::insertRow);
    connect(m_ui->NavDelete, &QToolButton::clicked, this, &InsurerNamesPanel::deleteRow);
    connect(m_ui->NavEdit, &QToolButton::clicked, this, [this] {
        if (m_grid->currentIndex().isValid())
            m_grid->edit(m_grid->currentIndex());
    });
    connect(m_ui->NavPost, &QToolButton::clicked, this, &InsurerNamesPanel::postRow);
    connect(m_ui->NavCancel, &QToolButton::clicked, this, &InsurerNamesPanel::cancelEdit);
    connect(m_ui->NavRefresh, &QToolButton::clicked, this, &InsurerNamesPanel::reload);
    // A changed cell is stored as soon as the grid commits it.
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem *) { postRow(); });
}

InsurerNamesPanel::~InsurerNamesPanel() = default;

void InsurerNamesPanel::move(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(row, 0));
}

void InsurerNamesPanel::reload()
{
    QSignalBlocker block(m_model);
    m_model->clear();
    m_model->setHorizontalHeaderLabels({u"نام بيمه"_s});
    m_keys.clear();
    tellingErrors([&] {
        for (const insurers::InsurerName &row : insurers::insurerNameRows()) {
            m_keys << row.key;
            m_model->appendRow(new QStandardItem(row.name));
        }
    });
    m_grid->reset();
    move(0);
}

void InsurerNamesPanel::insertRow()
{
    {
        QSignalBlocker block(m_model);
        m_model->appendRow(new QStandardItem());
        m_keys << 0;
    }
    move(m_model->rowCount() - 1);
    m_grid->edit(m_grid->currentIndex());
}

void InsurerNamesPanel::postRow()
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_keys.size())
        return;
    const QString name = m_model->item(row, 0)->text().trimmed().left(50);
    if (m_keys[row] == 0 && name.isEmpty())
        return;
    tellingErrors([&] {
        if (m_keys[row] == 0)
            m_keys[row] = insurers::addInsurerName(name);
        else
            insurers::renameInsurerName(m_keys[row], name);
    });
}

void InsurerNamesPanel::cancelEdit()
{
    reload();
}

void InsurerNamesPanel::deleteRow()
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_keys.size())
        return;
    if (!Messages::ask(u"نام بيمه \"%1\" حذف شود؟"_s.arg(m_model->item(row, 0)->text())))
        return;
    if (!tellingErrors([&] {
        if (m_keys[row] != 0)
            insurers::deleteInsurerName(m_keys[row]);
    }))
        return;
    reload();
    move(std::min(row, m_model->rowCount() - 1));
}

namespace {

// Keeps the insurer-names grid beside the statistics button: shown where the strip offers it.
class NamesFollower : public QObject
{
public:
    NamesFollower(Ui::ClaimsPage *ui, InsurerNamesPanel *panel, QObject *parent)
        : QObject(parent), m_ui(ui), m_panel(panel)
    {
        m_ui->Panel58->installEventFilter(this);
        m_ui->Button108->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            update();
        return false;
    }

private:
    void update()
    {
        const bool offered = !m_ui->Panel58->isHidden() && !m_ui->Button108->isHidden();
        if (offered && m_panel->isHidden())
            m_panel->reload();
        m_panel->setVisible(offered);
    }

    Ui::ClaimsPage *m_ui;
    InsurerNamesPanel *m_panel;
};

insurers::ClaimChoice choiceOf(const ClaimsPage *page)
{
    const Ui::ClaimsPage *ui = page->ui();
    insurers::ClaimChoice c;
    c.periodStart = ui->MaskEdit43->text();
    c.periodEnd = ui->MaskEdit44->text();
    c.planName = ui->Edit172->text();
    c.insurerCode = ui->Edit173->text();
    c.claimFileName = ui->Edit174->text();
    c.programCode = ui->Edit175->text();
    c.pharmacyName = ui->Edit176->text();
    c.mark = ui->Edit323->text();
    c.byReception = ui->RadioButton12->isChecked();
    return c;
}

void showStagedRows(Ui::ClaimsPage *ui)
{
    auto *model = qobject_cast<QStandardItemModel *>(ui->DBGrid24->model());
    if (!model) {
        model = new QStandardItemModel(ui->DBGrid24);
        ui->DBGrid24->setModel(model);
    }
    model->clear();
    tellingErrors([&] {
        const catalogue::GridExport grid = insurers::monthlyListGrid(Session::instance().operatorKey());
        model->setHorizontalHeaderLabels(grid.captions);
        for (const QVariantList &cells : grid.rows) {
            QList<QStandardItem *> row;
            for (const QVariant &cell : cells)
                row << new QStandardItem(cell.toString());
            model->appendRow(row);
        }
    });
    ui->DBGrid24->show();
}

FolderPicker &folderPicker()
{
    static FolderPicker picker = [](QString &folder) { return BrowseForFolder(folder); };
    return picker;
}

} // namespace

void setMonthlyListFolderPicker(FolderPicker picker)
{
    folderPicker() = picker ? std::move(picker) : [](QString &folder) { return BrowseForFolder(folder); };
}

void installClaimExtras(TForm29 *window)
{
    ClaimsPage *page = claimsPage(window);
    if (!page)
        return;
    Ui::ClaimsPage *ui = page->ui();

    QObject::connect(ui->Button137, &QPushButton::clicked, page, [page] {
        Form139()->open([page] { return choiceOf(page); });
    });
    QObject::connect(ui->Button129, &QPushButton::clicked, page, [page, ui] {
        if (!page->checkRequiredInputs())
            return;
        const int count = runMonthlyList(choiceOf(page), [ui](QString &folder) {
            showStagedRows(ui); // the staged lines are on view while the folder is chosen
            return folderPicker()(folder);
        });
        if (count >= 0)
            ui->Edit177->setText(QString::number(count));
        page->clearMarks();
    });
    QObject::connect(ui->Button116, &QPushButton::clicked, page, [window] { Form115()->open(window); });
    QObject::connect(ui->Button108, &QPushButton::clicked, page, [ui] {
        runDoctorStatistics({ui->Edit195->text(), ui->Edit196->text(), Session::instance().pharmacyName(),
                             Session::instance().persianDate()},
                            mainReportViewer());
    });
    QObject::connect(ui->Button109, &QPushButton::clicked, page, [] { showReceptionReport(mainReportViewer()); });
    QObject::connect(ui->Button86, &QPushButton::clicked, page, [window] { Form93()->open(window); });
    TForm93::setPeriodSource([page] {
        return std::pair<QString, QString>(page->ui()->MaskEdit43->text(), page->ui()->MaskEdit44->text());
    });

    auto *names = new InsurerNamesPanel(ui->Panel58->parentWidget());
    names->setMaximumHeight(130);
    names->hide();
    if (auto *layout = qobject_cast<QBoxLayout *>(ui->Panel58->parentWidget()->layout())) {
        const int at = layout->indexOf(ui->Panel58);
        layout->insertWidget(at + 1, names);
    }
    new NamesFollower(ui, names, page);
}

} // namespace tarvan::dispensing
