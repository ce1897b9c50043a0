// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"

namespace tarvan::db {

// Watches one save for a commit whose answer was lost and that the server then confirmed:
// the window goes on as after any save and tells the user what happened, with its usual
// saved message.
class LostAnswerWatch
{
public:
    explicit LostAnswerWatch(const QSqlDatabase &db = Database::connection());
    bool happened() const;
    // `told` (what the window says of the saved document) after a note that the connection
    // dropped at the moment of saving and that the document was saved all the same.
    QString told(const QString &told) const;
    // The same note before `told`, for a save found to have been made by an earlier press
    // whose outcome was not known.
    static QString savedAfterLoss(const QString &told);

private:
    QSqlDatabase m_db;
    quint64 m_before = 0;
};

} // namespace tarvan::db
