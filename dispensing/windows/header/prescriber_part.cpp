// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/prescriber_part.h"

#include "db/database.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/insurer_steps.h"
#include "dispensing/windows/window_helpers.h"
#include "insurers/windows/health_insurance_samad_wait.h"
#include "insurers/windows/health_insurance_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>

namespace tarvan::dispensing {

PrescriberPart::PrescriberPart(TForm29 *window)
    : QObject(window), m_w(window), m_pages(window->pages()), m_model(new QStandardItemModel(0, 5, this)),
      Timer4(new QTimer(this))
{
    setObjectName(QStringLiteral("PrescriberPart"));
    m_model->setHorizontalHeaderLabels({QStringLiteral(u"نام پزشک"), QStringLiteral(u"تخصص"), QStringLiteral(u"نظام"),
                                        QStringLiteral(u"آدرس"), QStringLiteral(u"کد")});
    QTableView *grid = m_pages->Panel71->DBGrid26;
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid, &QTableView::doubleClicked, this, &PrescriberPart::DBGrid26Take);
    // The prescriber types are shown in Persian; each keeps, as its data, the word the
    // health-insurance service takes.
    static const std::pair<const char16_t *, const char *> prescriberTypes[] = {
        {u"ماما", "midwife"},      {u"پزشک", "doctor"},
        {u"کارشناس", "expert"},    {u"متخصص", "specialty"},
        {u"فلوشيپ کارشناسي", "expert fellowship"}, {u"فلوشيپ فوق تخصصي", "subspecialty fellowship"}};
    m_pages->Panel71->ComboBox17->clear();
    for (const auto &[shown, sent] : prescriberTypes)
        m_pages->Panel71->ComboBox17->addItem(QString::fromUtf16(shown), QString::fromLatin1(sent));
    m_pages->Panel71->ComboBox17->setCurrentIndex(-1);

    // The header's own filter on the council number runs after this one and keeps Esc.
    m_pages->Panel17->MaskEdit20->installEventFilter(this);
    grid->installEventFilter(this);
    m_pages->Panel71->ComboBox17->installEventFilter(this);
    m_pages->Panel71->installEventFilter(this);
    connect(m_pages->Panel74->Button148, &QPushButton::clicked, this, &PrescriberPart::Button148Click);
    connect(m_pages->Panel74->Button150, &QPushButton::clicked, this, &PrescriberPart::Button150Click);

    Timer4->setObjectName(QStringLiteral("Timer4"));
    // The label changes once a count; the count itself comes from the clock.
    Timer4->setInterval(int(TokenClock::CountMs));
    connect(Timer4, &QTimer::timeout, this, &PrescriberPart::Timer4Timer);
}

bool PrescriberPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->Panel71 && event->type() == QEvent::ShowToParent) {
        reloadPrescribers();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = tarvan::windows::isEnter(key->key());
    if (watched == m_pages->Panel17->MaskEdit20 && key->key() == Qt::Key_Escape) {
        MaskEdit20Esc();
        return false; // the header still keeps the key from the box
    }
    if (watched == m_pages->Panel71->DBGrid26 && enter) {
        DBGrid26Take();
        return true;
    }
    if (watched == m_pages->Panel71->ComboBox17 && !key->text().isEmpty()) {
        // The key still reaches the box (a letter picks its item), then the prescriber is taken.
        QMetaObject::invokeMethod(this, &PrescriberPart::ComboBox17KeyPress, Qt::QueuedConnection);
        return false;
    }
    return false;
}

void PrescriberPart::reloadPrescribers()
{
    if (!tellingErrors([&] { m_prescribers = readPrescribers(m_pages->Panel2->Edit8->text()); }))
        m_prescribers.clear();
    m_model->removeRows(0, m_model->rowCount());
    for (const PrescriberRecord &p : std::as_const(m_prescribers)) {
        QList<QStandardItem *> items;
        for (const QString &v : {p.name, p.licence, p.councilNumber, p.address, p.contractingParty})
            items << new QStandardItem(v);
        m_model->appendRow(items);
    }
    if (!m_prescribers.isEmpty())
        m_pages->Panel71->DBGrid26->setCurrentIndex(m_model->index(0, 0));
}

void PrescriberPart::MaskEdit20Esc()
{
    HandoffInputs in;
    in.saleType = m_pages->Panel2->Edit47->text();
    in.serial = m_pages->Panel17->MaskEdit18->text();
    in.councilNumber = m_pages->Panel17->MaskEdit20->text();
    in.midwifePrefix = m_pages->Panel71->Edit369->text();
    in.visitDate = m_pages->Panel17->MaskEdit22->text();
    std::optional<HealthInsuranceHandoff> values = healthInsuranceHandoff(in);
    if (!values)
        return;
    m_handoff = std::move(values);
    // The service's answer fills the list (the partner query shows it).
    if (m_healthInsurance)
        m_healthInsurance->lookUpPrescriber(*m_handoff);
    m_pages->Panel71->ComboBox17->setCurrentIndex(-1);
    FocusWinControl(m_pages->Panel71->DBGrid26);
}

bool PrescriberPart::takePrescriber()
{
    const int row = m_pages->Panel71->DBGrid26->currentIndex().row();
    if (row < 0 || row >= m_prescribers.size())
        return false;
    if (!m_handoff)
        m_handoff = HealthInsuranceHandoff{};
    m_handoff->contractingParty = m_prescribers.at(row).contractingParty;
    if (m_healthInsurance)
        m_healthInsurance->setPrescriberParty(m_handoff->contractingParty);
    m_pages->Panel71->Memo2->hide();
    m_pages->Panel71->hide();
    m_pages->Panel71->DBGrid26->hide();
    return true;
}

void PrescriberPart::DBGrid26Take()
{
    if (!takePrescriber())
        return;
    // The paper prescription's Samad code, behind its wait window; the dispenser then goes
    // on with the items.
    const int type = m_pages->Panel71->ComboBox17->currentIndex();
    const QString partnerType = type < 0 ? QString() : m_pages->Panel71->ComboBox17->itemData(type).toString();
    // The window may be gone by the time the answer has been shown.
    Form150()->start(partnerType, [part = QPointer<PrescriberPart>(this)] {
        if (!part)
            return;
        part->m_w->activateWindow();
        FocusWinControl(part->m_pages->Panel1->Edit2);
    });
}

void PrescriberPart::ComboBox17KeyPress()
{
    // The prescriber without a code request.
    if (takePrescriber())
        FocusWinControl(m_pages->Panel1->Edit2);
}

void PrescriberPart::Button148Click()
{
    m_pages->Panel74->RichEdit1->clear();
    m_pages->Panel74->hide();
    FocusWinControl(m_pages->Panel17->MaskEdit18->text().size() == 10 ? m_pages->Panel17->MaskEdit19 : m_pages->Panel17->MaskEdit18);
}

void PrescriberPart::Button150Click()
{
    const QString serial = m_pages->Panel17->MaskEdit18->text();
    // A new prescription on the health-insurance plan of quick code "11".
    m_pages->Panel2->Edit214->clear();
    if (auto *header = m_w->part<DispensingHeader>())
        header->typeQuickSwitchCode(QStringLiteral("11"));
    for (QWidget *row : {static_cast<QWidget *>(m_pages->Panel17->Panel20), static_cast<QWidget *>(m_pages->Panel17->Panel19),
                         static_cast<QWidget *>(m_pages->Panel17->Panel18)})
        row->setEnabled(true);
    m_pages->Panel3->Button31->show();
    m_pages->Panel17->Panel33->hide();
    m_pages->Panel17->Panel42->hide();
    m_pages->Panel17->MaskEdit18->clear();
    FocusWinControl(m_pages->Panel17->MaskEdit18);
    m_pages->Panel17->MaskEdit18->setText(serial);
    m_pages->Panel74->hide();
    m_pages->Panel71->DBGrid26->hide();
    if (m_healthInsurance)
        m_healthInsurance->openCitizenSession();
}

void PrescriberPart::startTokenClock()
{
    m_token.start();
    m_pages->Panel1->Label293->setText(QStringLiteral("0"));
    Timer4->start();
}

bool PrescriberPart::tokenFresh()
{
    Timer4Timer();
    return m_token.running();
}

qint64 PrescriberPart::tokenCount()
{
    return m_token.update();
}

void PrescriberPart::resetTokenClockOnShow()
{
    m_token.resetOnShow();
}

void PrescriberPart::setTokenClock(TokenClock clock)
{
    m_token = std::move(clock);
}

void PrescriberPart::Timer4Timer()
{
    if (!m_token.running()) {
        Timer4->stop();
        return;
    }
    const qint64 count = m_token.update();
    m_pages->Panel1->Label293->setText(QString::number(count));
    if (!m_token.running())
        Timer4->stop();
}

} // namespace tarvan::dispensing
