// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_unit_code_part.h"

#include "insurers/social_security_archive.h"
#include "insurers/social_security_unit_codes.h"
#include "insurers/social_security_work.h"
#include "insurers/unit_codes.h"
#include "insurers/windows/social_security_rows_model.h"
#include "insurers/windows/social_security_window.h"
#include "insurers/windows/social_security_lines_part.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

namespace tarvan::insurers {

namespace {
const QString Inquired = QStringLiteral(u"بارکد با موفقيت استعلام گرديد");
} // namespace

SocialUnitCodePart::SocialUnitCodePart(TForm148 *window)
    : QObject(window), m_window(window), m_ui(window->ui()),
      m_model(new SocialRowsModel(socialUnitCodeHeadings(), this))
{
    m_ui->DBGrid3->setModel(m_model);
    connect(m_ui->Button12, &QPushButton::clicked, this, &SocialUnitCodePart::Button12Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &SocialUnitCodePart::Button13Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &SocialUnitCodePart::Button20Click);
    connect(m_ui->Button22, &QPushButton::clicked, this, &SocialUnitCodePart::Button22Click);
    connect(m_ui->DBGrid3, &QAbstractItemView::doubleClicked, this, &SocialUnitCodePart::DBGrid3DblClick);
    connect(m_ui->Edit6, &QLineEdit::textChanged, this, &SocialUnitCodePart::Edit6Change);
    connect(m_ui->Edit6, &QLineEdit::returnPressed, this, [this] { m_ui->Edit7->setFocus(); });
    connect(m_ui->Edit7, &QLineEdit::returnPressed, m_ui->Button20, &QPushButton::click);
}

void SocialUnitCodePart::reload(bool lastCurrent)
{
    const QString key = m_window->operatorKey();
    const QString head = m_ui->E_HeadEprscId->text().trimmed();
    QList<SocialUnitCode> codes;
    if (!tellingErrors([&] { codes = readSocialUnitCodes(key, head); }))
        return;
    m_codes = codes;
    QList<QVariantList> rows;
    for (const SocialUnitCode &c : std::as_const(m_codes))
        rows << socialUnitCodeCells(c);
    m_model->setRows(rows);
    if (!rows.isEmpty())
        m_ui->DBGrid3->setCurrentIndex(m_model->index(lastCurrent ? int(rows.size()) - 1 : 0, 0));
}

int SocialUnitCodePart::currentRow() const
{
    const int row = m_ui->DBGrid3->currentIndex().row();
    return row >= 0 && row < m_codes.size() ? row : -1;
}

void SocialUnitCodePart::Button12Click()
{
    const std::optional<SocialLine> line = m_window->lines()->currentLine();
    m_ui->DBEdit4->setText(line ? socialCellText("NAME1", line->value("NAME1")) : QString());
    reload(true);
    m_ui->Panel8->show();
    m_ui->Edit6->setFocus();
}

void SocialUnitCodePart::Button13Click()
{
    reload(true);
    m_ui->Panel8->show();
    m_ui->Edit5->setFocus();
}

void SocialUnitCodePart::Edit6Change()
{
    m_ui->Label38->setText(QString::number(m_ui->Edit6->text().size()));
}

void SocialUnitCodePart::Button20Click()
{
    const std::optional<SocialLine> line = m_window->lines()->currentLine();
    UnitCodeInquiry inquiry;
    inquiry.operatorKey = m_window->operatorKey();
    inquiry.headId = m_ui->E_HeadEprscId->text();
    if (line) {
        inquiry.drugCode = socialCellText("COD5", line->value("COD5"));
        inquiry.lineKey = line->key;
    }
    inquiry.scan = m_ui->Edit6->text();
    inquiry.count = m_ui->Edit7->text();
    // A scan that holds no unit code is left as it is, without a word.
    const QString code = unitCodeOfScan(inquiry.scan);
    if (code.isEmpty())
        return;
    m_ui->Edit6->setText(code);
    m_ui->RE_Log->clear();
    UnitCodeOutcome outcome;
    const bool written = tellingErrors([&] { outcome = inquireUnitCode(socialSecurityClient(), inquiry); });
    if (!outcome.refusal.isEmpty()) {
        Messages::tell(outcome.refusal, Messages::Icon::Warning);
        m_ui->Edit7->setFocus();
        return;
    }
    if (!outcome.called)
        return;
    m_ui->RE_Log->setPlainText(answerWithStatus(outcome.answer, outcome.reply));
    if (!outcome.reply.granted()) {
        tellSocialRefusal(outcome.reply);
        return;
    }
    if (!written)
        return;
    m_ui->E_PrescriptionId->setText(firstAnswerLine(outcome.answer));
    reload(true);
    Messages::tell(Inquired, Messages::Icon::Information);
    m_ui->Edit7->clear();
    m_ui->Edit6->clear();
    m_ui->Edit6->setFocus();
}

void SocialUnitCodePart::Button22Click()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const SocialUnitCode code = m_codes.at(row);
    m_ui->E_PrescriptionId->setFocus();
    m_ui->E_PrescriptionId->setText(code.answerLine.trimmed());
    SocialReactivation outcome;
    const QString key = m_window->operatorKey();
    if (!tellingErrors([&] {
            outcome = reactivateRecordedCode(socialSecurityClient(), key, code.key, m_ui->E_PrescriptionId->text());
        }))
        return;
    if (!outcome.reply.granted()) {
        tellSocialRefusal(outcome.reply);
        return;
    }
    Messages::tell(BarcodeReactivated, Messages::Icon::Information);
    reload(true);
}

void SocialUnitCodePart::DBGrid3DblClick()
{
    const int row = currentRow();
    if (row >= 0)
        m_ui->E_PrescriptionId->setText(m_codes.at(row).answerLine.trimmed());
}

} // namespace tarvan::insurers
