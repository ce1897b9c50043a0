// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/save_part.h"

#include "db/database.h"
#include "db/schema.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/windows/dispensing_texts.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/form106.h"
#include "dispensing/windows/form85.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_parts.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "ui_dispensing_window.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvan::dispensing {

namespace {

const QString NumberCaption = QStringLiteral(u"    شماره نسخه");
const QString PreviousNumberCaption = QStringLiteral(u" شماره نسخه قبل");

// The entry boxes a save empties for the next prescription.
const char *const ClearedAfterSave[] = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit194",
    "DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit10", "MaskEdit3", "Edit19", "Edit20", "Edit26",
    "Edit9", "Edit54", "MaskEdit18", "MaskEdit19",
    "MaskEdit20", "MaskEdit21", "Edit43", "Edit44", "Edit45", "Edit241",
    "MaskEdit1", "MaskEdit2", "MaskEdit6", "MaskEdit7", "MaskEdit12", "MaskEdit13", "MaskEdit24",
    "Edit17", "Edit68", "Edit69", "Edit266",
    "MaskEdit25", "MaskEdit26", "MaskEdit27", "MaskEdit28", "Edit377",
    "Edit171", "Edit254", "Edit255", "Edit256", "Edit307", "Edit310", "Edit316", "Edit325",
};

QString boxText(QObject *o)
{
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(o))
        return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    return {};
}

void setBoxText(QObject *o, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(o)) {
        e->setText(value);
    } else if (auto *c = qobject_cast<QComboBox *>(o)) {
        if (c->isEditable()) {
            c->setEditText(value);
        } else {
            int i = c->findText(value);
            if (i < 0 && !value.isEmpty()) {
                c->addItem(value);
                i = c->count() - 1;
            }
            c->setCurrentIndex(i);
        }
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(value);
    }
}

// Whether the similar-drug switch is off; the marker box then moves aside.
bool similarDrugSwitchOff()
{
    if (!db::Schema::instance().table(QStringLiteral("CMOSHA")))
        return false;
    try {
        return db::scalar(QStringLiteral("SELECT \"MOSHBH\" FROM \"CMOSHA\"")).toString() == save_texts::StockSwitchOff;
    } catch (const db::DbError &) {
        return false;
    }
}

bool stockKeeping()
{
    try {
        return stockKeepingOn();
    } catch (const db::DbError &) {
        return true;
    }
}

} // namespace

SavePart::SavePart(TForm29 *window)
    : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("savePart"));
    // Boxes the saves and loads use that the layout may lack: made here unless a part
    // installed before this one made them.
    const auto ensureBox = [this](const char *name, QWidget *parent, bool visible) {
        if (control(name))
            return;
        auto *box = new QLineEdit(parent ? parent : m_window);
        box->setObjectName(QLatin1String(name));
        box->setVisible(visible);
    };
    for (const char *name : {"Edit312", "Edit373", "Edit288", "MaskEdit5", "Edit313", "Edit249", "Edit251", "Edit63",
                             "Edit340", "Edit263", "Edit337"})
        ensureBox(name, nullptr, false);
    QWidget *datesPanel = control("MaskEdit33") ? control("MaskEdit33")->parentWidget() : m_window;
    for (const char *name : {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"}) {
        if (control(name))
            continue;
        auto *box = new QComboBox(datesPanel);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
    }
    if (!control("Label8")) {
        auto *label = new QLabel(PreviousNumberCaption, control("Edit18") ? control("Edit18")->parentWidget() : m_window);
        label->setObjectName(QStringLiteral("Label8"));
    }

    window->setHandler(QStringLiteral("Button3Click"), [this] { saveNew(); });
    window->setHandler(QStringLiteral("Button12Click"), [this] { saveEdit(); });
    window->setHandler(QStringLiteral("Button14Click"), [this] { leaveSavedPrescription(); });
}

QWidget *SavePart::control(const char *name) const
{
    return m_window->findChild<QWidget *>(QLatin1String(name));
}

QString SavePart::text(const char *name) const
{
    return boxText(control(name));
}

void SavePart::setText(const char *name, const QString &value)
{
    setBoxText(control(name), value);
}

void SavePart::setShown(const char *name, bool shown)
{
    if (QWidget *w = control(name))
        w->setVisible(shown);
}

void SavePart::setEnabledOf(const char *name, bool enabled)
{
    if (QWidget *w = control(name))
        w->setEnabled(enabled);
}

void SavePart::closePrintPanel()
{
    if (QWidget *panel = control("Panel38"); panel && panel->isVisible())
        m_window->Button41Click();
    for (const char *name : {"Panel68", "Panel73", "Panel71"})
        setShown(name, false);
}

PrescriptionHeader SavePart::readHeader(bool edit) const
{
    PrescriptionHeader h;
    h.date = text(edit ? "Edit16" : "Edit12");
    h.time = text(edit ? "Edit22" : "Edit11");
    h.savedBy = text(edit ? "Edit25" : "Edit8");
    h.compactDate = text("Edit146");
    h.saleType = text("Edit47");
    h.firstName = text("Edit9");
    h.familyName = text("Edit54");
    h.serial = text("MaskEdit18");
    h.page = text("MaskEdit19");
    h.visitCompact = text("MaskEdit33");
    h.validityCompact = text("MaskEdit34");
    h.visitSlashed = text("MaskEdit22");
    h.validitySlashed = text("MaskEdit23");
    h.optionalCode = text("MaskEdit21");
    h.councilPrefix = text("Edit241");
    h.councilNumber = text("MaskEdit20");
    h.doctorName = text("Edit43");
    h.doctorGroup = text("Edit44");
    h.specialty = text("Edit45");
    h.goodsTotal = text("Edit68");
    h.organisationShare = text("MaskEdit1");
    h.insuredShare = text("MaskEdit2");
    h.sharesTotal = text("MaskEdit24");
    h.priceDifference = text("MaskEdit6");
    h.fee = text("MaskEdit12");
    h.discount = text("MaskEdit7");
    h.grandTotal = text("Edit17");
    h.freePart = text("Edit69");
    h.payable = text("MaskEdit13");
    h.paymentLetter = text("Edit377");
    h.shift = text(edit ? "Edit254" : "Edit312");
    return h;
}

namespace {

// The progress panel covers the window while a save runs and goes when it ends, whatever
// the outcome.
class SaveProgress
{
public:
    explicit SaveProgress(Ui::TForm29 *ui) : m_ui(ui)
    {
        m_ui->ProgressBar1->setValue(10);
        m_ui->Panel30->show();
        m_ui->Panel30->repaint();
    }
    ~SaveProgress() { m_ui->Panel30->hide(); }
    void step(int value)
    {
        m_ui->ProgressBar1->setValue(value);
        m_ui->ProgressBar1->repaint();
    }

private:
    Ui::TForm29 *m_ui;
};

} // namespace

void SavePart::saveNew()
{
    closePrintPanel();
    if (text("MaskEdit13").isEmpty())
        setText("MaskEdit13", QStringLiteral("0"));

    NewSaveRequest request;
    request.operatorKey = text("Edit8");
    request.header = readHeader(false);
    request.stockKeeping = stockKeeping();
    SaveProgress progress(m_window->ui());
    const SaveResult result = saveNewPrescription(request);
    progress.step(result.outcome == SaveOutcome::Saved ? 90 : 0);
    switch (result.outcome) {
    case SaveOutcome::NegativePayable:
        if (auto *cap = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox13")))
            cap->setChecked(false);
        Form106()->showFor(m_window);
        return;
    case SaveOutcome::NoInsuredLines:
        Form85()->showFor(m_window);
        return;
    case SaveOutcome::Refused:
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    case SaveOutcome::Saved:
        break;
    }
    setText("Edit18", QString::number(result.number));
    setText("Edit263", result.previousSale);
    // The print of the working lines reads the number while it runs.
    setText("Edit337", QString::number(result.number));
    if (auto *printOnSave = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox12")); printOnSave && printOnSave->isChecked())
        m_window->Button1Click();
    setText("Edit337", QStringLiteral("0"));

    for (const char *name : {"Panel1", "Panel3", "Panel4", "Panel18", "Panel19", "Panel20"})
        setEnabledOf(name, false);
    setEnabledOf("Panel2", true);
    setShown("Button3", false);
    setShown("Button6", false);
    setEnabledOf("Button4", false);
    clearEntryBoxes(false);
    for (const char *name : {"CheckBox19", "CheckBox33"})
        if (auto *box = m_window->findChild<QCheckBox *>(QLatin1String(name)))
            box->setChecked(false);
    setText("MaskEdit10", QString());
    setText("Edit245", QString());
    for (const char *name : {"Edit16", "Edit22", "Edit25", "Button31"})
        setShown(name, false);
    afterSaveCommon();
    FocusWinControl(control("Edit47"));
    FocusWinControl(control("Edit214"));
    prepareNextDates();
}

// The boxes both saves empty (the new save also the birth date and the running number).
void SavePart::clearEntryBoxes(bool afterEdit)
{
    for (const char *name : ClearedAfterSave)
        setText(name, QString());
    for (const char *name : {"DBEdit42", "DBEdit43", "DBEdit45", "Edit210", "DBEdit47", "Button12", "Button14"})
        setShown(name, false);
    setShown("Button9", true);
    if (afterEdit) {
        setText("Edit47", QString());
        setEnabledOf("Panel68", false);
        setShown("Button23", false);
        setShown("Button39", false);
    }
}

void SavePart::afterSaveCommon()
{
    setText("Edit29", QStringLiteral("0"));
    setText("Edit30", QStringLiteral("0"));
    setEnabledOf("Button9", true);
    setEnabledOf("Button26", true);
    setEnabledOf("Button30", false);
    setShown("Button31", false);
    if (QWidget *marker = control("ComboBox8"))
        marker->move(marker->x(), similarDrugSwitchOff() ? 28 : 1);
}

void SavePart::prepareNextDates()
{
    setText("Edit11", Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    setText("Edit288", text("ComboBox2") + text("ComboBox3") + text("ComboBox4"));
    const QString date = text("Edit12");
    if (const auto d = splitPrescriptionDate(date)) {
        setText("MaskEdit5", d->prescriptionDate);
        setText("Edit146", d->compact);
        setText("Edit28", d->year);
        setText("ComboBox2", d->visitYear);
        setText("ComboBox3", d->visitMonth);
        setText("ComboBox4", d->visitDay);
        setText("MaskEdit33", d->visit.compact);
        setText("MaskEdit22", d->visit.slashed);
        // The validity date ends with the real last day of the month.
        setText("ComboBox5", d->validityYear);
        setText("ComboBox6", d->validityMonth);
        setText("ComboBox7", d->validityDay);
        setText("MaskEdit34", d->validity.compact);
        setText("MaskEdit23", d->validity.slashed);
    }
    setText("Edit313", QStringLiteral("-"));
}

void SavePart::saveEdit()
{
    closePrintPanel();
    // The visit and validity dates as the boxes hold them now.
    const QString visit = text("ComboBox2") + text("ComboBox3") + text("ComboBox4");
    const QString validity = text("ComboBox5") + text("ComboBox6") + text("ComboBox7");
    const auto slashed = [](const QString &d) { return d.mid(0, 4) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('/') + d.mid(6, 2); };

    EditSaveRequest request;
    request.operatorKey = text("Edit8");
    request.editTime = text("Edit11");
    request.editDate = text("Edit12");
    request.ticket = m_ticket;
    request.stockKeeping = stockKeeping();
    request.header = readHeader(true);
    request.header.visitCompact = visit;
    request.header.visitSlashed = slashed(visit);
    request.header.validityCompact = validity;
    request.header.validitySlashed = slashed(validity);
    SaveProgress progress(m_window->ui());
    const SaveResult result = saveEditedPrescription(request);
    progress.step(result.outcome == SaveOutcome::Saved ? 90 : 0);
    if (result.outcome == SaveOutcome::NegativePayable) {
        Form106()->showFor(m_window);
        return;
    }
    setText("MaskEdit33", visit);
    setText("MaskEdit22", request.header.visitSlashed);
    setText("MaskEdit34", validity);
    setText("MaskEdit23", request.header.validitySlashed);
    if (result.outcome != SaveOutcome::Saved) {
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    }
    m_editing = false;
    m_ticket = {};
    clearEntryBoxes(true);
    afterSaveCommon();
    setText("Edit18", QString());
    showBrowserView();
    setShown("Button14", true);
    emit backToBrowser(result.number);
}

void SavePart::showBrowserView()
{
    setEnabledOf("Panel1", true);
    setShown("Panel8", true);
    setEnabledOf("Panel4", false);
    m_window->setWindowTitle(texts::searchTitle());
    for (const char *name : {"Edit8", "Edit11", "Edit12"})
        setShown(name, true);
    for (const char *name : {"Edit25", "Edit22", "Edit16", "Button1", "Button6", "Button7", "Button12", "Button23"})
        setShown(name, false);
    setEnabledOf("Button22", true);
    setEnabledOf("Button26", true);
    setText("Edit340", QString());
    setShown("Panel68", false);
    FocusWinControl(control("Edit15"));
}

void SavePart::leaveSavedPrescription()
{
    setShown("Panel71", false);
    setEnabledOf("Button106", true);
    setShown("Label259", false);
    setText("Label8", PreviousNumberCaption);
    const QString key = text("Edit8");
    try {
        abandonEdit(key);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Warning);
        return;
    }
    m_editing = false;
    m_ticket = {};
    clearEntryBoxes(true);
    setText("Edit18", QString());
    setEnabledOf("Edit214", true);
    setShown("Button31", true);
    showBrowserView();
    setShown("Button14", true);
    emit backToBrowser(0);
}

void SavePart::fillBoxes(const LoadResult &loaded)
{
    for (auto it = loaded.boxes.cbegin(); it != loaded.boxes.cend(); ++it)
        setBoxText(m_window->findChild<QWidget *>(it.key()), it.value());
    setText("Label8", NumberCaption);
}

void SavePart::focusSearchStart()
{
    QWidget *barcodePanel = control("Panel13");
    auto *brand = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox5"));
    auto *persian = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox6"));
    if (barcodePanel && barcodePanel->isVisible())
        FocusWinControl(control("Edit194"));
    else if (brand && brand->isChecked())
        FocusWinControl(control("Edit2"));
    else if (persian && persian->isChecked())
        FocusWinControl(control("Edit6"));
    else
        FocusWinControl(control("Edit7"));
}

bool SavePart::loadForEdit(qint64 number)
{
    LoadResult loaded;
    try {
        loaded = dispensing::loadForEdit(text("Edit8"), number);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Warning);
        return false;
    }
    if (loaded.outcome == LoadResult::Outcome::Refused) {
        Messages::tell(loaded.message, Messages::Icon::Warning);
        return false;
    }
    if (loaded.outcome != LoadResult::Outcome::Loaded)
        return false;
    m_ticket = loaded.ticket;
    m_editing = true;

    setShown("Panel8", false);
    for (const char *name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5"})
        setEnabledOf(name, true);
    fillBoxes(loaded);
    m_window->setWindowTitle(texts::editTitle());
    setShown("Button14", true);
    setShown("Button12", true);
    setEnabledOf("Button12", true);
    for (const char *name : {"Button3", "Button2", "Button9"})
        setShown(name, false);
    setShown("Button6", true);
    setEnabledOf("Button6", true);
    setShown("Button23", true);
    setShown("Button39", true);
    setEnabledOf("Edit214", false);
    for (const char *name : {"Edit8", "Edit11", "Edit12"})
        setShown(name, false);
    for (const char *name : {"Edit25", "Edit22", "Edit16"})
        setShown(name, true);

    const QString saleType = text("Edit47");
    const QStringList &uninsured = coverage_texts::UninsuredSaleTypes;
    setEnabledOf("Panel20", true);
    if (saleType == uninsured.at(0) || saleType == uninsured.at(1)) {
        setShown("Panel33", true);
        setShown("Panel42", true);
    } else if (saleType == uninsured.at(2) || saleType == uninsured.at(3)) {
        setEnabledOf("Panel19", true);
        setShown("Panel33", true);
        setShown("Panel42", false);
    } else {
        setEnabledOf("Panel19", true);
        setEnabledOf("Panel18", true);
        setShown("Panel33", false);
        setShown("Panel42", false);
    }
    focusSearchStart();
    setEnabledOf("CheckBox19", false);
    setEnabledOf("Button26", false);
    return true;
}

bool SavePart::loadForReview(qint64 number)
{
    LoadResult loaded;
    try {
        loaded = dispensing::loadForReview(text("Edit8"), number);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Warning);
        return false;
    }
    if (loaded.outcome != LoadResult::Outcome::Loaded)
        return false;
    m_editing = false;
    setEnabledOf("Button106", false);
    setShown("Label259", true);
    setShown("Panel8", false);
    for (const char *name : {"Panel1", "Panel2", "Panel3"})
        setEnabledOf(name, false);
    setEnabledOf("Panel4", true);
    fillBoxes(loaded);
    m_window->setWindowTitle(texts::reviewTitle());
    setShown("Button6", false);
    setEnabledOf("Button6", false);
    for (const char *name : {"Button8", "Button3", "Button12", "Button9", "Button2", "Button7"})
        setShown(name, false);
    for (const char *name : {"Button14", "Button23", "Button39"})
        setShown(name, true);
    FocusWinControl(control("Button14"));
    const QString saleType = text("Edit47");
    const QStringList &uninsured = coverage_texts::UninsuredSaleTypes;
    const bool counterSale = saleType == uninsured.at(0) || saleType == uninsured.at(1);
    const bool freeSale = saleType == uninsured.at(2) || saleType == uninsured.at(3);
    setShown("Panel33", counterSale || freeSale);
    setShown("Panel42", counterSale);
    return true;
}

void installSavePart(TForm29 *window)
{
    new SavePart(window);
}

} // namespace tarvan::dispensing
