// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_portal_part.h"

#include "db/text_fold.h"
#include "insurers/health_insurance_columns.h"
#include "insurers/prescription_portal_lines.h"
#include "insurers/windows/health_insurance_dispensing_side.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/register_in_site_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_insurance_portal.h"
#include "ui_health_insurance_window.h"

#include <QKeyEvent>
#include <QTimer>

namespace tarvan::insurers {

namespace {

const QString NoKind = QStringLiteral(u"نام بيمه راانتخاب کنيد");
const QString NoMobile = QStringLiteral(u"شماره موبايل راواردکنيد");
const QString NoUser = QStringLiteral(u"واردکنيد User");
const QString NoPass = QStringLiteral(u"واردکنيد Pass");
const QString NoNationalCode =
    QStringLiteral(u"کد ملي بيمار در نسخه وارد نشده است؛ نسخه بدون کد ملي به سايت فرستاده نمي شود");
const QString NoLines = QStringLiteral(u"نسخه اي در اين پنجره نيست که به سايت تامين اجتماعي برود");

PortalOpener &opener()
{
    static PortalOpener o;
    return o;
}

} // namespace

void setPortalOpener(PortalOpener o)
{
    opener() = std::move(o);
}

HealthPortalPart::HealthPortalPart(QWidget *window, Ui::TForm131 *ui, HealthLinesPart *lines, QList<qint64> &portalRows,
                                   std::function<QString()> operatorKey, std::function<DispensingSide *()> side)
    : QObject(window), m_window(window), m_ui(ui), m_portal(std::make_unique<Ui::HealthInsurancePortal>()), m_lines(lines),
      m_portalRows(portalRows), m_operatorKey(std::move(operatorKey)), m_side(std::move(side))
{
    auto *holder = new QWidget(window);
    holder->hide();
    m_portal->setupUi(holder);
    QVBoxLayout *panel = m_ui->Panel2Layout;
    panel->insertWidget(panel->indexOf(m_ui->Edit1), m_portal->PortalMobileLabel);
    panel->insertWidget(panel->indexOf(m_ui->ComboBox17), m_portal->PortalKindLabel);
    panel->addWidget(m_portal->PortalBackButton);
    panel->addStretch(1);
    // No kind is chosen until the person chooses one.
    m_ui->ComboBox17->setCurrentIndex(-1);
    m_ui->Edit1->installEventFilter(this);
    // However the panel goes (its return or the window's), the grid is as before it.
    m_ui->Panel2->installEventFilter(this);
    m_lines->setPortalRows(&m_portalRows);
    connect(m_ui->Panel2Button, &QPushButton::clicked, this, &HealthPortalPart::Panel2ButtonClick);
    connect(m_portal->PortalBackButton, &QPushButton::clicked, this, &HealthPortalPart::PortalBackClick);
}

HealthPortalPart::~HealthPortalPart() = default;

bool HealthPortalPart::shown() const
{
    return !m_ui->Panel2->isHidden();
}

bool HealthPortalPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Panel2 && event->type() == QEvent::Hide && m_ui->Panel2->isHidden())
        lockColumns(false);
    if (watched == m_ui->Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_lines->ComboBox1Enter();
            return true;
        }
    }
    return false;
}

void HealthPortalPart::F7Key()
{
    bool hasLines = false;
    if (!tellingErrors([&] { hasLines = !readPortalLines(m_operatorKey(), {}).isEmpty(); }))
        return;
    if (!hasLines) {
        Messages::tell(NoLines, Messages::Icon::Warning);
        return;
    }
    m_ui->Panel2->show();
    m_ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void HealthPortalPart::Panel2ButtonClick()
{
    // An open cell editor writes its text first.
    if (QWidget *editor = m_ui->DBGrid1->indexWidget(m_ui->DBGrid1->currentIndex()))
        QMetaObject::invokeMethod(m_ui->DBGrid1, "commitData", Q_ARG(QWidget *, editor));
    const QList<std::pair<bool, QString>> refusals{
        {m_ui->ComboBox17->currentIndex() < 0, NoKind},
        {m_ui->Edit1->text().isEmpty(), NoMobile},
        {m_ui->Edit2->text().isEmpty(), NoUser},
        {m_ui->Edit3->text().isEmpty(), NoPass},
    };
    for (const auto &[refused, message] : refusals)
        if (refused) {
            Messages::tell(message, Messages::Icon::Warning);
            return;
        }
    DispensingSide *side = m_side();
    const QString nationalCode = side ? side->nationalCode().trimmed() : QString();
    // The portal would otherwise get the previous patient's prescription.
    if (nationalCode.isEmpty()) {
        Messages::tell(NoNationalCode, Messages::Icon::Warning);
        return;
    }
    const portal::BaseAddress base = portal::configuredBaseAddress();
    if (!base.ok()) {
        Messages::tell(base.refusal, Messages::Icon::Warning);
        return;
    }
    QList<portal::PortalLine> lines;
    if (!tellingErrors([&] { lines = readPortalLines(m_operatorKey(), m_portalRows); }))
        return;
    lockColumns(false);
    m_info = portal::prescriptionInfo(nationalCode, side->prescriberNumber(), side->visitDate(),
                                      foldDigits(m_ui->Edit1->text()), m_ui->ComboBox17->currentIndex(), lines);

    if (opener())
        opener()(base.address, m_ui->Edit2->text(), m_ui->Edit3->text(), m_info);
    else
        RegisterInSite(base.address, m_ui->Edit2->text(), m_ui->Edit3->text(), m_info, m_window);

    tellingErrors([&] { m_portalRows << writePortalComparison(portal::comparePortal(lines, m_info.Details)); });
    m_lines->reload();
    lockColumns(true);
}

bool HealthPortalPart::portalKey(int key)
{
    if (!shown() || (key != Qt::Key_F1 && key != Qt::Key_F9))
        return false;
    QPushButton *button = key == Qt::Key_F1 ? m_ui->Panel2Button : m_portal->PortalBackButton;
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

void HealthPortalPart::PortalBackClick()
{
    // The window's own return: it hides the panel, removes the lines the comparison added
    // and shows the dispensing window. The header panel stays: the window is used again.
    lockColumns(false);
    m_ui->Button4->click();
}

void HealthPortalPart::lockColumns(bool locked)
{
    HealthLinesModel *model = m_lines->model();
    if (!locked) {
        model->setEditableColumns({}, nullptr);
        m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    model->setEditableColumns({lineGridColumnIndex("TEDADROZE"), lineGridColumnIndex("TEDADJAM")},
                              [this](qint64 key, const char *column, const QString &typed) {
                                  return writeCount(key, column, typed);
                              });
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

bool HealthPortalPart::writeCount(qint64 key, const char *column, const QString &typed)
{
    const PortalCount which = qstrcmp(column, "TEDADROZE") == 0 ? PortalCount::TimesADay : PortalCount::Dose;
    bool written = false;
    if (!tellingErrors([&] { written = setPortalCount(m_operatorKey(), m_portalRows, key, which, typed); })
        || !written)
        return false;
    // The grid is read again once its editor has gone.
    QTimer::singleShot(0, this, [this] { m_lines->reload(); });
    return true;
}

} // namespace tarvan::insurers
