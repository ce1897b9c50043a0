// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/social_security_archive_part.h"

#include "insurers/social_security_unit_codes.h"
#include "insurers/windows/social_security_rows_model.h"
#include "insurers/windows/social_security_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_social_security_window.h"

namespace tarvan::insurers {

namespace {
const QString Removed = QStringLiteral(u"نسخه با موفقيت حذف شد");

QStringList archiveHeadings()
{
    QStringList headings;
    for (const SocialArchiveColumn &c : socialArchiveColumns())
        headings << c.heading;
    return headings;
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}
} // namespace

SocialArchivePart::SocialArchivePart(TForm148 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_rowsModel(new SocialRowsModel(archiveHeadings(), this)),
      m_codesModel(new SocialRowsModel(socialArchivedCodeHeadings(), this))
{
    m_ui->DBGrid8->setModel(m_rowsModel);
    m_ui->DBGrid9->setModel(m_codesModel);
    connect(m_ui->DBGrid8->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SocialArchivePart::showCurrentRow);
    connect(m_ui->Button37, &QPushButton::clicked, this, &SocialArchivePart::Button37Click);
    connect(m_ui->Button40, &QPushButton::clicked, this, &SocialArchivePart::Button40Click);
    connect(m_ui->Button41, &QPushButton::clicked, this, &SocialArchivePart::Button41Click);
    connect(m_ui->Button42, &QPushButton::clicked, this, &SocialArchivePart::Button42Click);
    const QList<std::pair<QLineEdit *, SocialArchiveSearch>> searches{
        {m_ui->Edit11, SocialArchiveSearch::NationalCode}, {m_ui->Edit12, SocialArchiveSearch::RequestId},
        {m_ui->Edit13, SocialArchiveSearch::HeadId},       {m_ui->Edit14, SocialArchiveSearch::Date},
        {m_ui->Edit15, SocialArchiveSearch::Doctor}};
    for (const auto &[box, kind] : searches)
        connect(box, &QLineEdit::returnPressed, this, [this, box = box, kind = kind] { search(kind, box->text()); });
}

void SocialArchivePart::cover(bool shown)
{
    // The archive covers the header, the lines and the totals while it is shown. What goes
    // away goes first, so that the window never holds both at once and grows off the screen.
    const QList<QWidget *> covered{m_ui->Panel3, m_ui->Panel4, m_ui->DBGrid1, m_ui->Panel5};
    if (shown) {
        for (QWidget *w : covered)
            w->hide();
        m_ui->Panel11->show();
    } else {
        m_ui->Panel11->hide();
        for (QWidget *w : covered)
            w->show();
    }
}

void SocialArchivePart::Button37Click()
{
    cover(true);
    m_ui->Edit11->setFocus();
}

void SocialArchivePart::Button40Click()
{
    cover(false);
    m_ui->DBGrid1->setFocus();
}

void SocialArchivePart::search(SocialArchiveSearch kind, const QString &typed)
{
    QList<SocialArchiveRow> rows;
    if (!tellingErrors([&] { rows = searchSocialArchive(kind, typed); }))
        return;
    m_ui->Edit19->setText(QString::number(rows.size()));
    setRows(rows);
    if (rows.isEmpty())
        return;
    const QString head = textOf(rows.first().value("EHeadEprscId"));
    QList<SocialArchivedCode> codes;
    if (tellingErrors([&] { codes = readArchivedUnitCodes(head); }))
        setCodes(codes);
}

void SocialArchivePart::setRows(const QList<SocialArchiveRow> &rows)
{
    m_rows = rows;
    QList<QVariantList> cells;
    for (const SocialArchiveRow &r : rows)
        cells << r.values;
    m_rowsModel->setRows(cells);
    if (!cells.isEmpty())
        m_ui->DBGrid8->setCurrentIndex(m_rowsModel->index(0, 0));
    showCurrentRow();
}

void SocialArchivePart::setCodes(const QList<SocialArchivedCode> &codes)
{
    m_codes = codes;
    QList<QVariantList> cells;
    for (const SocialArchivedCode &c : codes)
        cells << c.values;
    m_codesModel->setRows(cells);
    if (!cells.isEmpty())
        m_ui->DBGrid9->setCurrentIndex(m_codesModel->index(0, 0));
}

void SocialArchivePart::showCurrentRow()
{
    const int row = m_ui->DBGrid8->currentIndex().row();
    const bool has = row >= 0 && row < m_rows.size();
    m_ui->DBEdit13->setText(has ? textOf(m_rows.at(row).value("NAME3")) : QString());
    m_ui->DBRichEdit1->setPlainText(has ? textOf(m_rows.at(row).value("DOZ1")) : QString());
}

void SocialArchivePart::Button41Click()
{
    const int row = m_ui->DBGrid8->currentIndex().row();
    if (row < 0 || row >= m_rows.size())
        return;
    m_ui->Panel10->show();
    m_ui->RichEdit1->clear();
    SocialRemoval removal;
    const SocialArchiveRow current = m_rows.at(row);
    const bool done =
        tellingErrors([&] { removal = removeArchivedRegistration(socialSecurityClient(), current); });
    m_ui->RichEdit1->setPlainText(answerWithStatus(removal.answer, removal.reply));
    if (done && removal.deleted) {
        Messages::tell(Removed, Messages::Icon::Information);
        QList<SocialArchiveRow> rest = m_rows;
        rest.removeAt(row);
        setRows(rest);
    }
    m_ui->Button38->setFocus();
}

void SocialArchivePart::Button42Click()
{
    const int row = m_ui->DBGrid9->currentIndex().row();
    if (row < 0 || row >= m_codes.size())
        return;
    SocialReactivation outcome;
    const SocialArchivedCode code = m_codes.at(row);
    const bool done = tellingErrors([&] { outcome = reactivateArchivedCode(socialSecurityClient(), code); });
    m_ui->RE_Log->setPlainText(answerWithStatus(outcome.answer, outcome.reply));
    if (!outcome.reply.granted()) {
        tellSocialRefusal(outcome.reply);
        return;
    }
    if (!done)
        return;
    QList<SocialArchivedCode> rest = m_codes;
    rest.removeAt(row);
    setCodes(rest);
    Messages::tell(BarcodeReactivated, Messages::Icon::Information);
}

} // namespace tarvan::insurers
