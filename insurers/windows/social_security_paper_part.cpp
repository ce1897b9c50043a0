// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_paper_part.h"

#include "db/text_fold.h"
#include "insurers/social_security_client.h"
#include "insurers/social_security_prints.h"
#include "insurers/social_security_work.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/social_security_lines_part.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::insurers {

namespace {

constexpr int ListTop = 8;
constexpr int ShapesLeft = 152;
constexpr int UsageListLeft = 403;
constexpr int ListWidth = 360;
constexpr int ListHeight = 260;

} // namespace

SocialPaperPart::SocialPaperPart(TForm148 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_listModel(new QStandardItemModel(this))
{
    DBGrid5 = makeList(ShapesLeft);
    DBGrid6 = makeList(UsageListLeft);
    DBGrid7 = makeList(UsageListLeft);

    connect(m_ui->Button24, &QPushButton::clicked, this, &SocialPaperPart::Button24Click);
    connect(m_ui->Button30, &QPushButton::clicked, this, &SocialPaperPart::Button30Click);
    connect(m_ui->Button31, &QPushButton::clicked, this, &SocialPaperPart::Button31Click);
    connect(m_ui->Button32, &QPushButton::clicked, this, &SocialPaperPart::Button32Click);
    connect(m_ui->Button62, &QPushButton::clicked, this, &SocialPaperPart::Button62Click);
    connect(m_ui->Edit55, &QLineEdit::returnPressed, this, &SocialPaperPart::Button62Click);
    connect(m_ui->Button63, &QPushButton::clicked, this, [this] {
        m_ui->Edit53->setText(QStringLiteral("01311"));
        m_ui->Edit55->setFocus();
    });
    connect(m_ui->Button70, &QPushButton::clicked, this, [this] {
        m_ui->Edit53->setText(QStringLiteral("66661"));
        m_ui->Edit55->setFocus();
    });
    for (QLineEdit *box : {m_ui->DBEdit10, m_ui->DBEdit9, m_ui->DBEdit5, m_ui->DBEdit11})
        box->installEventFilter(this);
    connect(m_ui->DBEdit10, &QLineEdit::returnPressed, this, [this] { m_ui->DBEdit9->setFocus(); });
    connect(m_ui->DBEdit9, &QLineEdit::returnPressed, this, [this] {
        const int row = currentRow();
        if (saveBox(m_ui->DBEdit9))
            reloadAt(row + 1);
        m_ui->DBEdit10->setFocus();
    });
}

QTableView *SocialPaperPart::makeList(int left)
{
    auto *list = new QTableView(m_window);
    list->setGeometry(left, ListTop, ListWidth, ListHeight);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    list->hide();
    list->installEventFilter(this);
    connect(list, &QTableView::doubleClicked, this, [this, list] { take(list); });
    return list;
}

void SocialPaperPart::openList(QTableView *list, PickList which)
{
    for (QTableView *other : {DBGrid5, DBGrid6, DBGrid7}) {
        other->hide();
        other->setModel(nullptr);
    }
    m_entries.clear();
    if (!tellingErrors([&] { m_entries = readPickList(which); }))
        return;
    m_listModel->clear();
    m_listModel->setHorizontalHeaderLabels({QStringLiteral(u"کد"), QStringLiteral(u"شرح")});
    for (const PickEntry &e : std::as_const(m_entries))
        m_listModel->appendRow({new QStandardItem(e.code), new QStandardItem(e.shown)});
    list->setModel(m_listModel);
    if (m_listModel->rowCount() > 0)
        list->setCurrentIndex(m_listModel->index(0, 0));
    list->show();
    list->raise();
    list->setFocus();
}

void SocialPaperPart::Button32Click()
{
    openList(DBGrid5, PickList::Shapes);
}

void SocialPaperPart::Button31Click()
{
    openList(DBGrid6, PickList::Instructions);
}

void SocialPaperPart::Button30Click()
{
    openList(DBGrid7, PickList::Times);
}

void SocialPaperPart::take(QTableView *list)
{
    list->hide();
    if (list == DBGrid5) {
        m_ui->DBGrid1->setFocus();
        return;
    }
    const int pick = list->currentIndex().row();
    const std::optional<SocialLine> line = m_window->lines()->currentLine();
    const int row = currentRow();
    if (pick < 0 || pick >= m_entries.size() || !line) {
        m_ui->DBGrid1->setFocus();
        return;
    }
    const QString code = m_entries.at(pick).code;
    const UsageField field = list == DBGrid7 ? UsageField::TimesADay : UsageField::Instruction;
    const QString key = m_window->operatorKey();
    if (!tellingErrors([&] { setSocialUsage(key, line->key, field, code); }))
        return;
    if (list == DBGrid7) {
        reloadAt(row);
        Button31Click();
    } else {
        reloadAt(row + 1);
        m_ui->DBGrid1->setFocus();
    }
}

int SocialPaperPart::currentRow() const
{
    return m_ui->DBGrid1->currentIndex().row();
}

void SocialPaperPart::reloadAt(int row)
{
    m_window->lines()->reloadLines();
    QAbstractItemModel *lines = m_ui->DBGrid1->model();
    if (lines->rowCount() == 0)
        return;
    m_ui->DBGrid1->setCurrentIndex(lines->index(std::clamp(row, 0, lines->rowCount() - 1), 0));
}

void SocialPaperPart::showLine()
{
    const std::optional<SocialLine> line = m_window->lines()->currentLine();
    const QList<std::pair<QLineEdit *, const char *>> boxes{
        {m_ui->DBEdit10, "DOZ1"}, {m_ui->DBEdit9, "FORM1"}, {m_ui->DBEdit5, "NAME3"}, {m_ui->DBEdit11, "FGH"}};
    for (const auto &[box, column] : boxes)
        box->setText(line ? socialCellText(column, line->value(column)) : QString());
}

bool SocialPaperPart::saveBox(QLineEdit *box)
{
    if (!box->isModified())
        return true;
    const std::optional<SocialLine> line = m_window->lines()->currentLine();
    if (!line)
        return false;
    static const QList<std::pair<QLineEdit *Ui::TForm148::*, UsageField>> fields{
        {&Ui::TForm148::DBEdit10, UsageField::TimesADay},
        {&Ui::TForm148::DBEdit9, UsageField::Instruction},
        {&Ui::TForm148::DBEdit5, UsageField::Dose},
        {&Ui::TForm148::DBEdit11, UsageField::Repeat}};
    UsageField field = UsageField::Dose;
    for (const auto &[member, which] : fields)
        if (m_ui->*member == box)
            field = which;
    std::optional<QString> refused;
    const QString key = m_window->operatorKey();
    if (!tellingErrors([&] { refused = setSocialUsage(key, line->key, field, box->text()); }))
        return false;
    if (refused) {
        Messages::tell(*refused, Messages::Icon::Warning);
        return false;
    }
    box->setModified(false);
    return true;
}

bool SocialPaperPart::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *list = qobject_cast<QTableView *>(watched); list && event->type() == QEvent::KeyPress
                                                          && (list == DBGrid5 || list == DBGrid6 || list == DBGrid7)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (windows::isEnter(key)) {
            take(list);
            return true;
        }
        if (key == Qt::Key_Escape) {
            list->hide();
            m_ui->DBGrid1->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            const int row = currentRow();
            if (box->isModified() && saveBox(box))
                reloadAt(row);
        }
    }
    return QObject::eventFilter(watched, event);
}

void SocialPaperPart::Button24Click()
{
    PaperHead head;
    head.nationalCode = foldDigits(m_ui->Edit2->text()).trimmed();
    head.doctorId = m_ui->dEocId->text();
    head.mobile = foldDigits(m_ui->Edit3->text()).trimmed();
    head.serial = m_ui->Edit21->text();
    head.prescDate = prescriptionDateDigits(m_ui->EprescDate->text());
    const QString key = m_window->operatorKey();
    bool tooMany = false;
    std::optional<social_security::TPostNonElectronicPrescIN> request;
    if (!tellingErrors([&] { request = paperRequest(key, head, tooMany); }))
        return;
    if (tooMany) {
        Messages::tell(paper_texts::TooManyLines, Messages::Icon::Warning);
        return;
    }
    if (!request)
        return;
    social_security::TPostNonElectronicPrescOut answer;
    const SocialReply reply = socialSecurityClient().postPaperPrescription(*request, answer);
    if (!reply.granted()) {
        tellSocialRefusal(reply);
        return;
    }
    std::optional<QString> headId;
    std::optional<QString> bad;
    if (!tellingErrors([&] { bad = applyPaperAnswer(key, answer, headId); }))
        return;
    if (bad) {
        Messages::tell(*bad, Messages::Icon::Error);
        return;
    }
    if (headId) {
        m_ui->E_HeadEprscId->setText(*headId);
        m_ui->EHeadEprscId->setText(*headId);
    }
    m_window->lines()->reloadLines();
}

void SocialPaperPart::Button62Click()
{
    const QString key = m_window->operatorKey();
    std::optional<QString> refused;
    if (!tellingErrors([&] { refused = addAccessoryLine(key, m_ui->Edit53->text(), m_ui->Edit55->text()); }))
        return;
    if (refused) {
        Messages::tell(*refused, Messages::Icon::Warning);
        return;
    }
    m_window->lines()->reloadLines();
}

} // namespace tarvan::insurers
