// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_panels.h"

#include "catalogue/dose_texts.h"
#include "catalogue/item_card.h"
#include "catalogue/item_reader.h"
#include "catalogue/item_columns.h"
#include "catalogue/panel_texts.h"
#include "catalogue/side_panels.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/drug_price_list_window.h"
#include "catalogue/windows/stock_counter_part.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "reporting/windows/barcode_labels_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_catalogue_window.h"
#include "ui_dose_panel.h"
#include "ui_insurance_panel.h"
#include "ui_national_panel.h"
#include "ui_side_buttons.h"
#include "shell/windows/entry_keys.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>

using namespace tarvan;
using namespace tarvan::catalogue;
namespace {

QString u16(const char16_t *text) { return QString::fromUtf16(text); }

// A side panel made from its form, hidden until its button shows it.
template <typename Form>
QFrame *hiddenPanel(QWidget *window, Form &form)
{
    auto *panel = new QFrame(window);
    form.setupUi(panel);
    panel->hide();
    return panel;
}

// A panel's item list is the catalogue's own list: the same rows, the same current row.
void showCatalogueItems(QTableView *grid, TForm2 *window)
{
    grid->setModel(window->itemModel());
    grid->setSelectionModel(window->ui()->DBGrid1->selectionModel());
}

// A count box shows every row the list's search finds, not only the rows read so far.
void countRows(const tarvan::catalogue::SearchPageModel *model, QLineEdit *box)
{
    tellingErrors([&] { box->setText(QString::number(model->rowsFound())); });
}

void tellReadFailures(const tarvan::catalogue::SearchPageModel *model, QObject *context)
{
    QObject::connect(model, &tarvan::catalogue::SearchPageModel::readFailed, context,
                     [](const QString &message) { Messages::tell(message, Messages::Icon::Error); });
}

// The producers list shows one column, the producer's name, under its Persian title.
void titleProducerList(tarvan::catalogue::SearchModel *model)
{
    const int name = model->record().indexOf(QStringLiteral("NUME"));
    if (name >= 0)
        model->setHeaderData(name, Qt::Horizontal, u16(u"نام شرکت"));
}

} // namespace

CataloguePanels::CataloguePanels(TForm2 *window)
    : QObject(window), m_window(window), m_barUi(std::make_unique<Ui::SideButtons>()),
      m_doseUi(std::make_unique<Ui::DosePanel>()),
      m_nationalUi(std::make_unique<Ui::NationalPanel>()), m_insuranceUi(std::make_unique<Ui::InsurancePanel>())
{
    buildButtons();
    m_stockCounter = new StockCounterPart(m_window);
    connect(m_barUi->Button11, &QPushButton::clicked, m_stockCounter, &StockCounterPart::Button11Click);
    buildDosePanel();
    buildNationalPanel();
    buildInsurancePanel();
    buildProducerList();
    for (QWidget *covering : {m_national, m_insurance})
        covering->installEventFilter(this);
    currentItemChanged();
}

CataloguePanels::~CataloguePanels() = default;

bool CataloguePanels::coversItemList() const
{
    // The stock panel and the two list panels take the list's place.
    return m_stockCounter->shown() || !m_national->isHidden() || !m_insurance->isHidden();
}

void CataloguePanels::closeAll()
{
    if (m_stockCounter->shown())
        m_stockCounter->Button13Click();
    for (QWidget *panel : {m_dose, m_national, m_insurance})
        panel->hide();
    Button35Click();
    m_doseUi->Button46->hide();
    m_window->ui()->DBGrid2->hide();
    m_window->ui()->Edit40->hide();
    m_producerModel->clear();
}

void CataloguePanels::coverItemList()
{
    m_window->panelShownOrHidden();
}

// ---------------------------------------------------------------- buttons of the card

void CataloguePanels::buildButtons()
{
    Ui::TForm2 *ui = m_window->ui();
    m_sideButtons = new QFrame(m_window);
    m_barUi->setupUi(static_cast<QFrame *>(m_sideButtons));
    // The card's five-digit code on show; a double click opens the dose-instruction panel.
    m_barUi->DBEdit16Display->installEventFilter(this);
    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(ui->ButtonBar) + 1, m_sideButtons);
    connect(m_barUi->Button27, &QPushButton::clicked, this, &CataloguePanels::Button27Click);
    connect(m_barUi->Button29, &QPushButton::clicked, this, &CataloguePanels::Button29Click);
    connect(m_barUi->Button30, &QPushButton::clicked, this, &CataloguePanels::Button30Click);

    // Barcode panel: the current item's barcodes beside the boxes, and its return button.
    m_barcodeLabels = {ui->LabelBARCOD1, ui->LabelBARCOD2, ui->LabelBARCOD3, ui->LabelBARCOD4, ui->LabelBARCOD5};
    connect(ui->Button35, &QPushButton::clicked, this, &CataloguePanels::Button35Click);
}

void CataloguePanels::Button35Click()
{
    m_window->ui()->Panel9->hide();
}

void CataloguePanels::Button27Click()
{
    // The price list works on its own lists; the catalogue's list is closed meanwhile.
    m_window->itemModel()->clear();
    Form91()->openFor(m_window);
}

void CataloguePanels::Button29Click()
{
    Form96()->openFor(m_window);
}

QVariant CataloguePanels::currentValue(const char *column) const
{
    const int row = m_window->ui()->DBGrid1->currentIndex().row();
    return m_window->itemModel()->value(row, QLatin1String(column));
}

void CataloguePanels::currentItemChanged()
{
    m_barUi->DBEdit16Display->setText(currentValue("COD5").toString());
    for (int i = 0; i < m_barcodeLabels.size(); ++i)
        m_barcodeLabels[i]->setText(currentValue(QStringLiteral("BARCOD%1").arg(i + 1).toLatin1().constData()).toString());
    if (m_doseUi->DBEdit108) {
        m_doseUi->DBEdit108->setText(currentValue("BARCOD").toString());
        m_doseUi->DBEdit108->setModified(false);
    }
    m_stockCounter->itemChanged();
}

void CataloguePanels::showItems(const Search &search, QLineEdit *count)
{
    m_window->showItems(search);
    if (count && search.kind == Search::Kind::Query)
        countRows(m_window->itemModel(), count);
}

void CataloguePanels::hideItemColumns(QTableView *view, const QStringList &shownColumns)
{
    // Without a list every column of the item shows; a barcode look-up's own columns, which
    // are not the item's, have no title and stay hidden.
    const QSqlRecord record = m_window->itemModel()->record();
    for (int c = 0; c < record.count(); ++c) {
        const QString name = record.fieldName(c);
        view->setColumnHidden(c, shownColumns.isEmpty() ? tarvan::catalogue::itemColumnTitle(name).isEmpty()
                                                        : !shownColumns.contains(name, Qt::CaseInsensitive));
    }
}

// ---------------------------------------------------------------- dose-instruction panel

void CataloguePanels::buildDosePanel()
{
    m_dose = hiddenPanel(m_window, *m_doseUi);
    m_doseUi->Edit43->installEventFilter(this);
    connect(m_doseUi->Edit42, &QLineEdit::returnPressed, m_doseUi->Edit43, [this] { m_doseUi->Edit43->setFocus(); });
    const QList<QPushButton *> units{m_doseUi->Button44, m_doseUi->Button45, m_doseUi->Button47, m_doseUi->Button48,
                                     m_doseUi->Button49};
    for (int i = 0; i < units.size(); ++i)
        connect(units[i], &QPushButton::clicked, this, [this, i] { writeDoseText(i); });
    m_doseUi->Edit47->setText(paneltexts::drugGroup());
    connect(m_doseUi->DBEdit108, &QLineEdit::editingFinished, this, &CataloguePanels::controlCodeLeft);
    connect(m_doseUi->Edit45, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            showItems(itemsByControlCodePrefix(text));
    });
    QPushButton *marked = m_doseUi->Button50;
    QPushButton *count = m_doseUi->Button51;
    QPushButton *insured = m_doseUi->Button52;
    QPushButton *nonInsured = m_doseUi->Button53;
    QPushButton *national = m_doseUi->Button61;
    QPushButton *back = m_doseUi->Button42;
    connect(marked, &QPushButton::clicked, this, [this] { showItems(markedItems()); });
    connect(count, &QPushButton::clicked, this, [this] {
        countRows(m_window->itemModel(), m_doseUi->Edit48);
    });
    connect(insured, &QPushButton::clicked, this, [this] { insuranceList(true); });
    connect(nonInsured, &QPushButton::clicked, this, [this] { insuranceList(false); });
    connect(m_doseUi->Button46, &QPushButton::clicked, this, [this] {
        if (!Messages::ask(paneltexts::confirmWipe()))
            return;
        if (!tellingErrors([&] { clearControlCodesAndDoseTexts(); }))
            return;
        m_window->refreshItems();
    });
    // The list panels lie over the panel that opened them and give it back when closed.
    connect(national, &QPushButton::clicked, this, [this] {
        m_dose->hide();
        m_national->show();
    });
    connect(back, &QPushButton::clicked, m_dose, &QWidget::hide);
    // While marking is on, a click in the list marks or unmarks the clicked item.
    connect(m_window->ui()->DBGrid1, &QTableView::clicked, this, [this] {
        if (!m_doseUi->CheckBox2->isChecked())
            return;
        const qint64 code = m_window->currentCode();
        if (code == 0)
            return;
        tellingErrors([&] { setDoseMark(code, !doseMark(code)); });
    });

    m_window->addPanel(m_dose);
}

void CataloguePanels::showDosePanel()
{
    m_dose->show();
    m_doseUi->Edit42->setFocus();
}

void CataloguePanels::writeDoseText(int unit)
{
    const QString text = doseText(m_doseUi->Edit42->text(), m_doseUi->Edit43->text(), static_cast<DoseUnit>(unit));
    tellingErrors([&] {
        if (m_doseUi->CheckBox2->isChecked()) {
            showItems(markedItems());
            writeDoseTextToMarked(text);
            showItems(itemsWithoutDoseText());
            return;
        }
        const QString cod5 = currentValue("COD5").toString();
        if (cod5.isEmpty())
            return;
        const qint64 cod1 = m_window->currentCode();
        writeDoseTextByCode(cod5, text);
        m_doseUi->Edit42->clear();
        m_doseUi->Edit43->clear();
        showItems(itemsAfter(cod1, m_doseUi->Edit47->text()));
    });
}

void CataloguePanels::controlCodeLeft()
{
    if (!m_doseUi->DBEdit108->isModified())
        return;
    m_doseUi->DBEdit108->setModified(false);
    const qint64 code = m_window->currentCode();
    if (code == 0)
        return;
    if (!tellingErrors([&] { setControlCode(code, m_doseUi->DBEdit108->text()); }))
        return;
    m_window->refreshItems();
}

void CataloguePanels::insuranceList(bool insured)
{
    Ui::TForm2 *ui = m_window->ui();
    const Search search = catalogue::insuranceList(m_window->searchBoxes(), ui->MaskEdit3->text(), ui->MaskEdit4->text(),
                                                   ui->ComboBox2->currentText(), insured);
    if (search.kind == Search::Kind::Keep)
        return;
    showItems(search, m_doseUi->Edit48);
}

// ---------------------------------------------------------------- national drug list

void CataloguePanels::buildNationalPanel()
{
    m_national = hiddenPanel(m_window, *m_nationalUi);
    const Ui::NationalPanel *f = m_nationalUi.get();
    showCatalogueItems(m_nationalUi->DBGrid10, m_window);
    m_nationalModel = new SearchModel(this);
    tellReadFailures(m_nationalModel, this);
    m_nationalUi->DBGrid11->setModel(m_nationalModel);
    connect(m_window->itemModel(), &QAbstractItemModel::modelReset, this, [this] {
        hideItemColumns(m_nationalUi->DBGrid10, {QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("COD5"),
                                          QStringLiteral("BARCOD8"), QStringLiteral("BARCOD9"), QStringLiteral("BARCOD10"),
                                          QStringLiteral("ARTICL")});
        hideItemColumns(m_insuranceUi->DBGrid12, {});
    });

    connect(f->IrxTransfer, &QPushButton::clicked, this, [this] {
        tellingErrors([&] { transferNationalCodes(); });
        showItems(itemsWithFiveDigitCode());
    });
    connect(f->IrxReset, &QPushButton::clicked, this, [this] {
        tellingErrors([&] { resetNationalCodes(m_nationalUi->IrxResetText->text()); });
        m_window->refreshItems();
    });
    connect(f->IrxCountWith, &QPushButton::clicked, this, [this] { showItems(itemsWithNationalCode(), m_nationalUi->Edit36); });
    connect(f->IrxCountWithout, &QPushButton::clicked, this, [this] { showItems(itemsWithoutNationalCode(), m_nationalUi->Edit36); });
    connect(f->IrxAll, &QPushButton::clicked, this, [this] { showNational(nationalList(), true); });
    connect(f->IrxByRxCode, &QPushButton::clicked, this, [this] {
        showNational(nationalListByRxCode(currentValue("BARCOD10").toString()), true);
    });
    connect(f->IrxByGenericCode, &QPushButton::clicked, this, [this] {
        showNational(nationalListByGenericCode(currentValue("COD5").toString()), true);
    });
    auto listValue = [this](const char *column) {
        const int row = m_nationalUi->DBGrid11->currentIndex().row();
        return m_nationalModel->value(row, QLatin1String(column)).toString();
    };
    connect(f->ItemsByGenericCode, &QPushButton::clicked, this, [this, listValue] {
        showItems(exactSearch(ExactColumn::COD5, listValue("GenericCode")), m_nationalUi->Edit36);
    });
    connect(f->ItemsByRxCode, &QPushButton::clicked, this, [this, listValue] { showItems(itemsByRxCode(listValue("RxCode"))); });
    connect(f->Edit37, &QLineEdit::textChanged, this, [this](const QString &text) { showItems(itemsByNamePrefix(text)); });
    connect(f->Edit39, &QLineEdit::textChanged, this, [this](const QString &text) { showNational(nationalListByBrandPrefix(text), false); });
    connect(f->Edit49, &QLineEdit::textChanged, this, [this](const QString &text) { showNational(nationalListByMark(text), true); });
    connect(f->Button72, &QPushButton::clicked, this, [this] {
        m_national->hide();
        m_insurance->show();
    });
    connect(f->Button73, &QPushButton::clicked, this, [this] {
        m_national->hide();
        m_dose->show();
    });

    m_window->addPanel(m_national);
}

void CataloguePanels::showNational(const Search &search, bool count)
{
    if (search.kind != Search::Kind::Query)
        return;
    if (!tellingErrors([&] { m_nationalModel->show(search); }))
        return;
    if (m_nationalModel->rowCount() > 0)
        m_nationalUi->DBGrid11->setCurrentIndex(m_nationalModel->index(0, 0));
    if (count)
        countRows(m_nationalModel, m_nationalUi->Edit36);
}

// ---------------------------------------------------------------- insurance filter

void CataloguePanels::buildInsurancePanel()
{
    m_insurance = hiddenPanel(m_window, *m_insuranceUi);
    const Ui::InsurancePanel *f = m_insuranceUi.get();
    showCatalogueItems(m_insuranceUi->DBGrid12, m_window);
    connect(f->Button67, &QPushButton::clicked, this, [this] { showItems(insuredItems(), m_insuranceUi->Edit50); });
    connect(f->Button68, &QPushButton::clicked, this, [this] { showItems(nonInsuredNonCosmeticItems(), m_insuranceUi->Edit50); });
    connect(f->Button69, &QPushButton::clicked, this, [this] { showItems(nonInsuredEquipmentItems(), m_insuranceUi->Edit50); });
    connect(f->Button70, &QPushButton::clicked, this, [this] { showItems(itemsInSubPharmacy7(), m_insuranceUi->Edit50); });
    connect(f->Button71, &QPushButton::clicked, this, [this] {
        m_insurance->hide();
        m_national->show();
    });
    m_window->addPanel(m_insurance);
}

// ---------------------------------------------------------------- producers

void CataloguePanels::buildProducerList()
{
    m_producerModel = new SearchModel(this);
    tellReadFailures(m_producerModel, this);
    m_window->ui()->DBGrid2->setModel(m_producerModel);
    m_window->ui()->DBGrid2->installEventFilter(this);
    connect(m_window->ui()->Edit40, &QLineEdit::textChanged, this, [this](const QString &text) {
        const Search search = producersByPrefix(text);
        if (search.kind != Search::Kind::Query)
            return;
        if (!tellingErrors([&] { m_producerModel->show(search); }))
            return;
        titleProducerList(m_producerModel);
        if (m_producerModel->rowCount() > 0)
            m_window->ui()->DBGrid2->setCurrentIndex(m_producerModel->index(0, 0));
    });
    connect(m_window->ui()->DBGrid2, &QTableView::doubleClicked, this, &CataloguePanels::takeProducer);
}

void CataloguePanels::Button30Click()
{
    if (!tellingErrors([&] { m_producerModel->show(allProducers()); }))
        return;
    titleProducerList(m_producerModel);
    if (m_producerModel->rowCount() > 0)
        m_window->ui()->DBGrid2->setCurrentIndex(m_producerModel->index(0, 0));
    m_window->ui()->Edit40->clear();
    m_window->ui()->Edit40->show();
    m_window->ui()->DBGrid2->show();
    m_window->ui()->Edit40->setFocus();
}

void CataloguePanels::takeProducer()
{
    if (m_takingProducer || m_window->ui()->DBGrid2->isHidden())
        return;
    m_takingProducer = true;
    const int row = m_window->ui()->DBGrid2->currentIndex().row();
    if (row >= 0 && row < m_producerModel->rowCount()) {
        const QString name = m_producerModel->value(row, QStringLiteral("NUME")).toString();
        Ui::TForm2 *ui = m_window->ui();
        (m_window->editing() ? ui->DBEdit9 : ui->Edit9)->setText(name);
    }
    m_window->ui()->DBGrid2->hide();
    m_window->ui()->Edit40->hide();
    m_producerModel->clear();
    m_takingProducer = false;
}

bool CataloguePanels::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_national || watched == m_insurance)
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        coverItemList();
    if (watched == m_barUi->DBEdit16Display && event->type() == QEvent::MouseButtonDblClick) {
        showDosePanel();
        return true;
    }
    if (watched == m_doseUi->Edit43 && event->type() == QEvent::MouseButtonDblClick)
        m_doseUi->Button46->show();
    if (watched == m_window->ui()->DBGrid2) {
        if (event->type() == QEvent::FocusOut)
            takeProducer();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (tarvan::windows::isEnter(key)) {
                takeProducer();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
