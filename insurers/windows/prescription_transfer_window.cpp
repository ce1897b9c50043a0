// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/prescription_transfer_window.h"

#include "db/database.h"
#include "insurers/transfer_dispatch.h"
#include "insurers/transfer_settings.h"
#include "platform/transfer_identifier.h"
#include "shell/hidden_settings_code.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_prescription_transfer_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;
using tarvan::Messages;
using tarvan::tellingErrors;
namespace insurers = tarvan::insurers;

namespace {

// Room around a panel shown over the window.
constexpr int PanelMargin = 8;

const QString NothingToSend = u"از %1 تا %2، ساعت %3 تا %4، نسخه اي از بيمه هاي تامين اجتماعي، خدمات درماني، "
                              u"نيروهاي مسلح و کميته امداد براي ارسال پيدا نشد."_s;

} // namespace

TForm136::TForm136(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::TForm136>())
{
    m_ui->setupUi(this);
    setObjectName(u"TForm136"_s);
    tarvan::windows::leaveOnEscape(this, [this] {
        if (m_ui->Panel7->isVisible())
            Button4Click();
        else if (m_ui->Panel11->isVisible())
            Button16Click();
        else
            Button1Click();
    });
    // The two panels open over the selection and hide what they cover.
    for (QWidget *panel : {static_cast<QWidget *>(m_ui->Panel7), static_cast<QWidget *>(m_ui->Panel11)})
        panel->setProperty("floatsOverWindow", true);
    m_ui->Button3->setEnabled(false);
    m_ui->lblStandIn->hide();

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm136::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm136::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm136::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm136::Button4Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm136::Button8Click);
    connect(m_ui->Button16, &QPushButton::clicked, this, &TForm136::Button16Click);
    connect(m_ui->Button17, &QPushButton::clicked, this, &TForm136::Button17Click);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &TForm136::loadSettings);
    // The access code is checked when Enter is pressed; any later change locks again.
    connect(m_ui->Edit104, &QLineEdit::textChanged, this, [this] { m_ui->Panel12->hide(); });
    connect(m_ui->Edit104, &QLineEdit::returnPressed, this, [this] {
        if (tarvan::hiddenSettingsCodeMatches(m_ui->Edit104->text()))
            m_ui->Panel12->show();
    });
    connect(m_ui->Edit105, &QLineEdit::textChanged, this, [this] { setAnswerPanelLarge(false); });
    connect(m_ui->Edit105, &QLineEdit::returnPressed, this, [this] {
        if (tarvan::hiddenSettingsCodeMatches(m_ui->Edit105->text()))
            setAnswerPanelLarge(true);
    });

    m_ui->MaskEdit1->installEventFilter(this);
    m_ui->Edit1->installEventFilter(this);
    m_ui->Label63->installEventFilter(this);
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit6, m_ui->DBEdit7})
        box->installEventFilter(this);

    // The design keeps its size, grown to what the panels need when all they hold is shown.
    m_ui->Panel12->show();
    m_ui->Memo3->show();
    const QSize panels = m_ui->Panel7->sizeHint().expandedTo(m_ui->Panel11->sizeHint());
    m_ui->Panel12->hide();
    m_ui->Memo3->hide();
    const QSize least = minimumSizeHint().expandedTo(panels + QSize(2 * PanelMargin, 2 * PanelMargin));
    setMinimumSize(least);
    resize(least.expandedTo(QSize(578, 297)));
}

TForm136::~TForm136() = default;

TForm136 *Form136()
{
    return tarvan::windows::single<TForm136>();
}

void TForm136::open(QWidget *cameFrom)
{
    show();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_cameFrom = cameFrom;
    if (m_cameFrom)
        m_cameFrom->setEnabled(false);
    m_ui->lblStandIn->setText(tarvan::TransferIdentifierStandInNotice);
    m_ui->lblStandIn->setVisible(tarvan::transferIdentifierGenerator()->isStandIn());
    loadSettings();
    raise();
    activateWindow();
    m_ui->MaskEdit1->setFocus();
}

void TForm136::Button1Click()
{
    if (m_cameFrom)
        m_cameFrom->setEnabled(true);
    hide();
    if (m_cameFrom) {
        m_cameFrom->raise();
        m_cameFrom->activateWindow();
    }
}

void TForm136::loadSettings()
{
    insurers::TransferSettings s;
    if (!tellingErrors([&] { s = insurers::readTransferSettings(); }))
        return;
    const QList<std::pair<QLineEdit *, QString>> boxes = {
        {m_ui->DBEdit2, s.pharmacyCode}, {m_ui->DBEdit3, s.directorCode}, {m_ui->DBEdit4, s.founderCode},
        {m_ui->DBEdit6, s.dispenserCode}, {m_ui->DBEdit7, s.address},     {m_ui->DBEdit1, s.senderId},
    };
    for (const auto &[box, text] : boxes) {
        box->setText(text);
        box->setCursorPosition(0);
        m_loaded.insert(box, text);
    }
}

void TForm136::settingBoxLeft(QLineEdit *box)
{
    if (box->text() == m_loaded.value(box))
        return;
    using S = insurers::TransferSetting;
    const QHash<QLineEdit *, S> which = {
        {m_ui->DBEdit2, S::PharmacyCode}, {m_ui->DBEdit3, S::DirectorCode}, {m_ui->DBEdit4, S::FounderCode},
        {m_ui->DBEdit6, S::DispenserCode}, {m_ui->DBEdit7, S::Address},     {m_ui->DBEdit1, S::SenderId},
    };
    try {
        insurers::writeTransferSetting(which.value(box), box->text());
    } catch (const tarvan::db::DbError &e) {
        box->setText(m_loaded.value(box));
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    m_loaded.insert(box, box->text());
}

void TForm136::Button2Click()
{
    insurers::TransferSelection selection;
    if (!tellingErrors([&] {
            selection = insurers::selectTransferPrescriptions(
                {m_ui->MaskEdit1->text(), m_ui->MaskEdit2->text(), m_ui->MaskEdit3->text(), m_ui->MaskEdit4->text()});
        }))
        return;
    if (!selection.message.isEmpty()) {
        Messages::tell(selection.message, Messages::Icon::Warning);
        return;
    }
    m_selection = selection.heads;
    m_ui->Edit1->setText(QString::number(m_selection.size()));
    if (m_selection.isEmpty())
        Messages::tell(NothingToSend.arg(m_ui->MaskEdit1->text(), m_ui->MaskEdit2->text(), m_ui->MaskEdit3->text(),
                                         m_ui->MaskEdit4->text()),
                       Messages::Icon::Information);
    // A later empty selection leaves the button as it was.
    if (!m_selection.isEmpty())
        m_ui->Button3->setEnabled(true);
}

void TForm136::Button3Click()
{
    if (m_run)
        return;
    auto *run = new insurers::TransferRun(m_selection, this);
    // The progress window opens with the first request: a run refused before anything is
    // sent says why, and nothing else stands over that message.
    connect(run, &insurers::TransferRun::sending, this, [this](int index, int count, qint64 number) {
        if (!m_progress) {
            m_progress = new QProgressDialog(this);
            m_progress->setWindowTitle(windowTitle());
            m_progress->setWindowModality(Qt::WindowModal);
            m_progress->setCancelButton(nullptr);
            m_progress->setMinimumDuration(0);
            m_progress->setRange(0, count);
            m_progress->setAutoClose(false);
            m_progress->setAutoReset(false);
        }
        m_progress->setLabelText(u"ارسال نسخه شماره %1 (%2 از %3)"_s.arg(number).arg(index).arg(count));
        m_progress->setValue(index - 1);
    });
    connect(run, &insurers::TransferRun::finished, this, &TForm136::runFinished, Qt::QueuedConnection);
    m_run = run;
    QString refusal;
    try {
        refusal = run->start();
    } catch (const tarvan::db::DbError &e) {
        refusal = e.persianMessage();
    }
    if (!refusal.isEmpty()) {
        m_run = nullptr;
        run->deleteLater();
        Messages::tell(refusal, Messages::Icon::Warning);
    }
}

void TForm136::runFinished()
{
    if (!m_run)
        return;
    m_ui->Memo3->setPlainText(m_run->answerText());
    m_ui->Edit103->setText(QString::number(m_run->acceptedCount()));
    const QString failed = m_run->failureSummary();
    // Nothing taken: the failure alone is said, without a count of none beside it.
    const bool countShown = m_run->acceptedCount() > 0 || failed.isEmpty();
    for (QWidget *count : {static_cast<QWidget *>(m_ui->Label71), static_cast<QWidget *>(m_ui->Edit103),
                           static_cast<QWidget *>(m_ui->Label72)})
        count->setVisible(countShown);
    m_run->deleteLater();
    m_run = nullptr;
    if (m_progress) {
        m_progress->close();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    m_ui->Panel11->show();
    placePanels();
    m_ui->Panel11->raise();
    // The keyboard comes back from the progress window.
    activateWindow();
    m_ui->Button16->setFocus();
    // What was not taken, and why, is told at once (the answer area is behind the code), over
    // this window: as soon as it has the keyboard back from the progress window, or after a
    // moment when the window manager is slow to give it.
    m_pendingTell = failed;
    if (m_pendingTell.isEmpty())
        return;
    if (isActiveWindow())
        tellPending();
    else
        QTimer::singleShot(1000, this, &TForm136::tellPending);
}

void TForm136::tellPending()
{
    if (m_pendingTell.isEmpty())
        return;
    const QString text = std::exchange(m_pendingTell, QString());
    if (isVisible())
        m_ui->Button16->setFocus();
    Messages::tell(text, Messages::Icon::Warning);
}

bool TForm136::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_pendingTell.isEmpty())
        QTimer::singleShot(0, this, &TForm136::tellPending);
    return QWidget::event(event);
}

void TForm136::Button16Click()
{
    m_ui->Panel11->hide();
}

void TForm136::Button8Click()
{
    loadSettings();
    showSettingsPanel();
}

void TForm136::showSettingsPanel()
{
    m_ui->Panel7->show();
    placePanels();
    m_ui->Panel7->raise();
    m_ui->DBEdit2->setFocus();
}

void TForm136::Button4Click()
{
    // The box being left is written as it loses the focus; the rest is what the others saved.
    if (auto *box = qobject_cast<QLineEdit *>(focusWidget()); box && m_loaded.contains(box))
        settingBoxLeft(box);
    m_ui->Edit104->clear();
    m_ui->Panel7->hide();
    loadSettings();
    m_ui->MaskEdit1->setFocus();
}

void TForm136::Button17Click()
{
    QString message;
    try {
        message = insurers::writeDefaultTransferSettings(insurers::TransferInstallation::load());
    } catch (const tarvan::db::DbError &e) {
        message = e.persianMessage();
    }
    loadSettings();
    if (!message.isEmpty())
        Messages::tell(message, Messages::Icon::Warning);
}

void TForm136::setAnswerPanelLarge(bool large)
{
    m_answerLarge = large;
    m_ui->Memo3->setVisible(large);
    placePanels();
}

void TForm136::placePanels()
{
    const QRect area = rect().adjusted(PanelMargin, PanelMargin, -PanelMargin, -PanelMargin);
    m_ui->Panel7->setGeometry(area);
    if (m_answerLarge) {
        m_ui->Panel11->setGeometry(area);
    } else {
        const int height = qMin(area.height(), m_ui->Panel11->sizeHint().height());
        m_ui->Panel11->setGeometry(area.left(), area.top() + (area.height() - height) / 2, area.width(), height);
    }
}

void TForm136::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanels();
}

bool TForm136::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->MaskEdit1 && tarvan::windows::isEnterPress(event)) {
        m_ui->MaskEdit2->setFocus();
        return true;
    }
    if (watched == m_ui->Edit1 && event->type() == QEvent::MouseButtonDblClick) {
        showSettingsPanel();
        return true;
    }
    if (watched == m_ui->Label63 && event->type() == QEvent::MouseButtonDblClick) {
        m_ui->DBEdit1->setVisible(m_ui->DBEdit1->isHidden());
        return true;
    }
    if (event->type() == QEvent::FocusOut)
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_loaded.contains(box))
            settingBoxLeft(box);
    return QWidget::eventFilter(watched, event);
}
