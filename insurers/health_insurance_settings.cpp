// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_settings.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/sealed_secret.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>
#include <QStringList>
#include <utility>

namespace tarvan::insurers {

namespace {

const QString HealthSettingsTable = QStringLiteral("APRIN8");

QString healthSettingColumn(HealthSetting s)
{
    switch (s) {
    case HealthSetting::Terminal: return QStringLiteral("R");
    case HealthSetting::TokenUser: return QStringLiteral("NK");
    case HealthSetting::TokenPassword: return QStringLiteral("B");
    case HealthSetting::SessionUser: return QStringLiteral("N");
    case HealthSetting::SessionPassword: return QStringLiteral("P");
    case HealthSetting::ClientIp: return QStringLiteral("TB");
    case HealthSetting::ClientInfo: return QStringLiteral("SB");
    }
    return {};
}

bool isPassword(HealthSetting s)
{
    return s == HealthSetting::TokenPassword || s == HealthSetting::SessionPassword;
}

// The row is made with the table; a database that lost it gets it back before a write.
void ensureHealthSettingsRow()
{
    if (!db::scalar(QStringLiteral("SELECT 1 FROM \"APRIN8\"")).isValid())
        db::exec(db::insertStatement(QStringLiteral("APRIN8"), {},
                                     db::FixedValues{{QStringLiteral("R"), QStringLiteral("''")}}));
}

void storeHealthSetting(const QString &column, const QString &value)
{
    ensureHealthSettingsRow();
    db::exec(QStringLiteral("UPDATE \"APRIN8\" SET %1 = ?").arg(db::quoted(column)), {value});
}

// A stored password as typed; one stored in the clear is encrypted now.
QString openPassword(HealthSetting s, const QString &stored)
{
    if (stored.isEmpty())
        return {};
    if (!db::isSealedSecret(stored)) {
        storeHealthSetting(healthSettingColumn(s), db::sealSecret(stored));
        return stored;
    }
    return db::openSealedSecret(stored).value_or(QString());
}

} // namespace

HealthConnectionSettings readHealthConnectionSettings()
{
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"R\", \"NK\", \"B\", \"N\", \"P\", \"TB\", \"SB\" FROM \"APRIN8\""));
    HealthConnectionSettings s;
    if (q.next()) {
        s.terminal = q.value(0).toString();
        s.tokenUser = q.value(1).toString();
        s.tokenPassword = openPassword(HealthSetting::TokenPassword, q.value(2).toString());
        s.sessionUser = q.value(3).toString();
        s.sessionPassword = openPassword(HealthSetting::SessionPassword, q.value(4).toString());
        s.clientIp = q.value(5).toString();
        s.clientInfo = q.value(6).toString();
    }
    q.finish();
    tx.commit();
    return s;
}

void writeHealthSetting(HealthSetting setting, const QString &typed)
{
    const QString column = healthSettingColumn(setting);
    if (isPassword(setting)) {
        // A password is kept as typed (only control characters removed); the service
        // compares it letter for letter.
        const QString plain = withoutControls(typed);
        db::Transaction tx;
        storeHealthSetting(column, db::sealSecret(plain));
        tx.commit();
        return;
    }
    const QString value = db::savedText(HealthSettingsTable, column, typed,
                                        setting == HealthSetting::Terminal ? db::TextKind::Digits : db::TextKind::Words);
    db::Transaction tx;
    storeHealthSetting(column, value);
    tx.commit();
}

QString missingHealthSettingsText(const HealthConnectionSettings &s)
{
    const std::pair<const QString *, QString> needed[] = {
        {&s.terminal, QStringLiteral(u"شماره پايانه توکن")},   {&s.tokenUser, QStringLiteral(u"کاربر توکن")},
        {&s.tokenPassword, QStringLiteral(u"رمز توکن")},        {&s.sessionUser, QStringLiteral(u"کاربر داروخانه")},
        {&s.sessionPassword, QStringLiteral(u"رمز ورود داروخانه")},
    };
    QStringList missing;
    for (const auto &[value, label] : needed)
        if (value->trimmed().isEmpty())
            missing << QStringLiteral(u"«%1»").arg(label);
    if (missing.isEmpty())
        return {};
    return QStringLiteral(u"براي اتصال به سرويس بيمه سلامت اين تنظيمات خالي است: %1.\n"
                          u"دکمه «مشخصات» را بزنيد، کد دسترسي تنظيمات پنهان را در کادر پايين آن بنويسيد و "
                          u"Enter بزنيد، سپس کادرها را پر کنيد و «بازگشت» را بزنيد.")
        .arg(missing.join(QStringLiteral(u"، ")));
}

void clearHealthSessionColumns()
{
    db::Transaction tx;
    ensureHealthSettingsRow();
    db::exec(QStringLiteral("UPDATE \"APRIN8\" SET \"TT\" = '', \"STAR\" = '', \"NP\" = '', \"ST\" = ''"));
    tx.commit();
}

} // namespace tarvan::insurers
