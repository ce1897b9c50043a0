// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive of social-security registrations (taminc2save) and of the unit codes they
// used (taminbarcodsave1): the five searches, the removals and the reactivation of an
// archived unit code. The archive is shared by all operators. No widgets.
#include "insurers/social_security_client.h"

#include <QString>
#include <QVariant>

namespace tarvan::insurers {

enum class SocialArchiveSearch { NationalCode, RequestId, HeadId, Date, Doctor };

struct SocialArchiveColumn {
    const char *name;
    QString heading;
};
// The archive grid's columns: the seven searched and summed ones first.
const QList<SocialArchiveColumn> &socialArchiveColumns();

struct SocialArchiveRow {
    qint64 key = 0;
    QVariantList values; // by socialArchiveColumns()
    QVariant value(const char *column) const;
};

// The doctor's council number searched: the typed text cut to ten characters, "0"s in front
// up to ten.
QString archiveDoctorCode(const QString &typed);

// The rows one search finds, in the order they were archived. The text is folded and bound;
// the date search is a prefix search (an empty date finds every row). Throws db::DbError.
QList<SocialArchiveRow> searchSocialArchive(SocialArchiveSearch search, const QString &typed);

struct SocialArchivedCode {
    qint64 key = 0;
    QVariantList values; // by socialArchivedCodeHeadings()
    QString answerLine;  // s7
};
const QStringList &socialArchivedCodeHeadings();
// The unit codes archived under a head. Throws db::DbError.
QList<SocialArchivedCode> readArchivedUnitCodes(const QString &headId);

// The main panel's removal: asks the service to remove the registration and, on Status 1,
// deletes the first archive row with the request identifier. Throws db::DbError.
struct SocialRemoval {
    SocialReply reply;
    QString answer;
    int rowsFound = 0; // archive rows with the request identifier, before the delete
    bool deleted = false;
};
SocialRemoval removeRegistration(SocialSecurityClient &client, const QString &requestId);

// The archive's removal of one row: deleted only on Status 1. Throws db::DbError.
SocialRemoval removeArchivedRegistration(SocialSecurityClient &client, const SocialArchiveRow &row);

// The archive's reactivation of one unit code: the row is deleted only on Status 1.
// Throws db::DbError.
struct SocialReactivation {
    SocialReply reply;
    QString answer;
};
SocialReactivation reactivateArchivedCode(SocialSecurityClient &client, const SocialArchivedCode &code);

// The work panel's reactivation of one of the operator's recorded codes by its answer line:
// the row is deleted only on Status 1. Throws db::DbError.
SocialReactivation reactivateRecordedCode(SocialSecurityClient &client, const QString &operatorKey, qint64 key,
                                          const QString &prescriptionId);

} // namespace tarvan::insurers
