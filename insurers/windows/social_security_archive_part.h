// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive panel of the social-security window ("ليست نسخ"): the five searches, the
// registration found with its account and unit codes, its removal and the reactivation of
// one of its unit codes.
#include "insurers/social_security_archive.h"

#include <QObject>

class TForm148;
class QLineEdit;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

class SocialRowsModel;

class SocialArchivePart : public QObject
{
    Q_OBJECT
public:
    explicit SocialArchivePart(TForm148 *window);

    void Button37Click(); // the panel shown
    void Button40Click(); // the panel hidden
    void Button41Click(); // removal of the current registration
    void Button42Click(); // reactivation of the current unit code
    void search(SocialArchiveSearch kind, const QString &typed);
    // Shows the archive over the work area, or takes it away.
    void cover(bool shown);

private:
    void showCurrentRow();
    void setRows(const QList<SocialArchiveRow> &rows);
    void setCodes(const QList<SocialArchivedCode> &codes);

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
    SocialRowsModel *m_rowsModel;
    SocialRowsModel *m_codesModel;
    QList<SocialArchiveRow> m_rows;
    QList<SocialArchivedCode> m_codes;
};

} // namespace tarvan::insurers
