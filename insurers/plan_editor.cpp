// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/plan_editor.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/plan_names.h"
#include "insurers/stored_text.h"
#include "platform/shown_path.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace tarvan::insurers {

namespace {

const QString ProgramCode = QStringLiteral("T00N00");
const QString ShareRefused = QStringLiteral("سهم سازمان بايد عددي صحيح از 0 تا 100 باشد.");
const QString OrderCodeTaken = QStringLiteral("اين كداختياري براي نوع فروش ديگري ثبت شده است.");
const QString OrderCodeRefused = QStringLiteral("كداختياري بايد عددي صحيح بزرگتر از 4 باشد.");
const QString CapRefused = QStringLiteral("مرز ريالي جمع نسخه بايد عددي صحيح تا 7 رقم باشد.");
const QString PayerRefused = QStringLiteral("پرداخت حق فني توسط بايد يكي از موارد فهرست باشد.");
// Printing picks the prescription's templates by this code read as a whole number: a code
// that is typed must be one, or no prescription of the plan could be printed. An empty code
// is allowed (the plan then prints by its fee payer).
const QString ContractCodeRefused = QStringLiteral(
    "کدبيمه طرف قرارداد بايد خالي يا عددي صحيح باشد؛ با کد ديگر نسخه اين نوع فروش چاپ نمي شود.");

const QString Columns = QStringLiteral(
    "\"COD\", \"NOF\", \"CODAKH\", \"S\", \"S1\", \"PRDAHK\", \"CODB\", \"NUMEB\", \"CODBET\", "
    "\"MRDP\", \"MRPMM\", \"MRPOMO\", \"MRPMTK\", \"CODBAR\"");

PlanRow planRowOf(const QSqlQuery &q)
{
    PlanRow r;
    r.cod = q.value(0).toLongLong();
    r.nof = storedText(q.value(1));
    r.codakh = storedText(q.value(2));
    r.s = storedText(q.value(3));
    r.s1 = storedText(q.value(4));
    r.prdahk = storedText(q.value(5));
    r.codb = storedText(q.value(6));
    r.numeb = storedText(q.value(7));
    r.codbet = storedText(q.value(8));
    r.mrdp = storedText(q.value(9));
    r.mrpmm = storedText(q.value(10));
    r.mrpomo = storedText(q.value(11));
    r.mrpmtk = storedText(q.value(12));
    r.codbar = storedText(q.value(13));
    return r;
}

// An empty optional text is stored as NULL, as the registration leaves an unset column.
QVariant optionalText(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

bool isCap(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,7}$"));
    return text.isEmpty() || form.match(text).hasMatch();
}

bool capsValid(const PlanRow &r)
{
    return isCap(r.mrdp) && isCap(r.mrpmm) && isCap(r.mrpomo) && isCap(r.mrpmtk);
}

bool contractCodeValid(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,18}$"));
    const QString code = text.trimmed();
    return code.isEmpty() || form.match(code).hasMatch();
}

} // namespace

QStringList feePayers()
{
    return {QStringLiteral("سازمان"), QStringLiteral("بيمه شده"), QStringLiteral("مشترک")};
}

QList<PlanRow> listPlans()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CNOEFR\" ORDER BY \"COD\"").arg(Columns));
    QList<PlanRow> rows;
    while (q.next())
        rows << planRowOf(q);
    return rows;
}

std::optional<PlanRow> planByRow(qint64 cod)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"CNOEFR\" WHERE \"COD\" = ?").arg(Columns), {cod});
    if (!q.next())
        return std::nullopt;
    return planRowOf(q);
}

QString planFieldCaption(PlanField field)
{
    switch (field) {
    case PlanField::Name: return QStringLiteral(u"نوع فروش");
    case PlanField::Share: return QStringLiteral(u"درصد سهم سازمان");
    case PlanField::IdentificationCode: return QStringLiteral(u"كدشناسايي داروخانه");
    case PlanField::ClaimFileName: return QStringLiteral(u"نام فايل گزارش بيمه");
    case PlanField::FeePayer: return QStringLiteral(u"پرداخت حق فني توسط");
    case PlanField::None: break;
    }
    return {};
}

std::optional<int> insuredShareFor(const QString &organisationShare)
{
    const std::optional<int> s = parseInt32(organisationShare);
    if (!s || *s < 0 || *s > 100)
        return std::nullopt;
    return 100 - *s;
}

RegisterResult registerPlan(const NewPlan &plan)
{
    RegisterResult result;
    const std::pair<PlanField, bool> required[] = {
        {PlanField::Name, plan.nof.isEmpty()},
        {PlanField::Share, plan.s.isEmpty() || plan.s1.isEmpty()},
        {PlanField::IdentificationCode, plan.codb.isEmpty()},
        {PlanField::ClaimFileName, plan.numeb.isEmpty()},
        {PlanField::FeePayer, plan.prdahk.isEmpty()},
    };
    for (const auto &[field, empty] : required) {
        if (empty) {
            result.missing = field;
            result.message = QStringLiteral(u"«%1» خالي است؛ نوع فروش ثبت نشد.").arg(planFieldCaption(field));
            return result;
        }
    }
    const std::optional<int> insured = insuredShareFor(plan.s);
    if (!insured) {
        result.outcome = RegisterResult::Outcome::Refused;
        result.message = ShareRefused;
        return result;
    }
    if (!contractCodeValid(plan.codbet)) {
        result.outcome = RegisterResult::Outcome::Refused;
        result.message = ContractCodeRefused;
        return result;
    }
    if (!capsValid(PlanRow{0, {}, {}, {}, {}, {}, {}, {}, {}, plan.mrdp, plan.mrpmm, plan.mrpomo, plan.mrpmtk, {}})) {
        result.outcome = RegisterResult::Outcome::Refused;
        result.message = CapRefused;
        return result;
    }

    db::Transaction tx;
    // The code is drawn and used under the table's write lock (SQLite holds it from BEGIN
    // IMMEDIATE), so two workstations registering at once get two codes.
    if (db::Database::dialect() == db::Dialect::PostgreSQL)
        db::exec(QStringLiteral("LOCK TABLE \"CNOEFR\" IN SHARE ROW EXCLUSIVE MODE"));
    const QVariant highest = db::scalar(QStringLiteral("SELECT MAX(\"CODAKH\") FROM \"CNOEFR\""));
    const int code = (highest.isNull() ? LastFixedPlanCode : highest.toInt()) + 1;
    db::exec(
        db::insertStatement(QStringLiteral("CNOEFR"),
                            {QStringLiteral("NOF"), QStringLiteral("S1"), QStringLiteral("S"), QStringLiteral("CODB"),
                             QStringLiteral("NUMEB"), QStringLiteral("PRDAHK"), QStringLiteral("MRDP"),
                             QStringLiteral("MRPMM"), QStringLiteral("MRPOMO"), QStringLiteral("MRPMTK"),
                             QStringLiteral("CODBET"), QStringLiteral("CODBAR"), QStringLiteral("CODAKH")}),
        {plan.nof, *insured, plan.s.trimmed().toInt(), plan.codb, plan.numeb, plan.prdahk, optionalText(plan.mrdp),
         optionalText(plan.mrpmm), optionalText(plan.mrpomo), optionalText(plan.mrpmtk), optionalText(plan.codbet),
         ProgramCode, code});
    tx.commit();
    result.outcome = RegisterResult::Outcome::Registered;
    result.codakh = code;
    return result;
}

bool planEditable(const PlanRow &plan)
{
    const std::optional<int> code = parseInt32(plan.codakh);
    // A plan without an order code counts as one of the fixed ones, as an empty code
    // compares below every number.
    return code && *code > LastFixedPlanCode;
}

bool nameEditable(const PlanRow &plan)
{
    return plan.nof == plan_names::Renamable;
}

ChangeResult savePlanEdit(const PlanRow &edited)
{
    const std::optional<PlanRow> stored = planByRow(edited.cod);
    if (!stored || !planEditable(*stored))
        return {};
    const std::optional<int> insured = insuredShareFor(edited.s);
    if (!insured)
        return {false, ShareRefused};
    if (!capsValid(edited))
        return {false, CapRefused};
    if (!contractCodeValid(edited.codbet))
        return {false, ContractCodeRefused};
    if (!edited.prdahk.isEmpty() && !feePayers().contains(edited.prdahk))
        return {false, PayerRefused};
    const QString name = nameEditable(*stored) ? edited.nof : stored->nof;
    db::exec(QStringLiteral("UPDATE \"CNOEFR\" SET \"NOF\" = ?, \"S\" = ?, \"S1\" = ?, \"PRDAHK\" = ?, \"CODB\" = ?, "
                            "\"NUMEB\" = ?, \"CODBET\" = ?, \"MRDP\" = ?, \"MRPMM\" = ?, \"MRPOMO\" = ?, \"MRPMTK\" = ? "
                            "WHERE \"COD\" = ?"),
             {name, edited.s.trimmed().toInt(), *insured, optionalText(edited.prdahk), optionalText(edited.codb),
              optionalText(edited.numeb), optionalText(edited.codbet), optionalText(edited.mrdp),
              optionalText(edited.mrpmm), optionalText(edited.mrpomo), optionalText(edited.mrpmtk), edited.cod});
    return {true, {}};
}

ChangeResult saveGridEdit(const PlanRow &edited)
{
    const std::optional<int> insured = insuredShareFor(edited.s);
    if (!insured)
        return {false, ShareRefused};
    const std::optional<int> code = parseInt32(edited.codakh);
    if (!code || *code <= LastFixedPlanCode)
        return {false, OrderCodeRefused};
    if (!capsValid(edited))
        return {false, CapRefused};
    if (!contractCodeValid(edited.codbet))
        return {false, ContractCodeRefused};

    db::Transaction tx;
    const QVariant taken = db::scalar(
        QStringLiteral("SELECT 1 FROM \"CNOEFR\" WHERE \"CODAKH\" = ? AND \"COD\" <> ?"), {*code, edited.cod});
    if (taken.isValid())
        return {false, OrderCodeTaken};
    db::exec(QStringLiteral("UPDATE \"CNOEFR\" SET \"NOF\" = ?, \"CODAKH\" = ?, \"S\" = ?, \"S1\" = ?, \"PRDAHK\" = ?, "
                            "\"CODB\" = ?, \"NUMEB\" = ?, \"CODBET\" = ?, \"MRDP\" = ?, \"MRPMM\" = ?, \"MRPOMO\" = ?, "
                            "\"MRPMTK\" = ? WHERE \"COD\" = ?"),
             {optionalText(edited.nof), *code, edited.s.trimmed().toInt(), *insured, optionalText(edited.prdahk),
              optionalText(edited.codb), optionalText(edited.numeb), optionalText(edited.codbet),
              optionalText(edited.mrdp), optionalText(edited.mrpmm), optionalText(edited.mrpomo),
              optionalText(edited.mrpmtk), edited.cod});
    tx.commit();
    return {true, {}};
}

bool hasNameMark(const QString &name)
{
    return name.endsWith(QLatin1Char('*'));
}

bool appendNameMark(qint64 cod)
{
    const std::optional<PlanRow> row = planByRow(cod);
    if (!row || hasNameMark(row->nof))
        return false;
    db::exec(QStringLiteral("UPDATE \"CNOEFR\" SET \"NOF\" = ? WHERE \"COD\" = ?"), {row->nof + QLatin1Char('*'), cod});
    return true;
}

bool planHasCoverageRows(const QString &nof)
{
    return db::scalar(QStringLiteral("SELECT 1 FROM \"CKHARG\" WHERE \"NUMEBE\" = ?"), {nof}).isValid();
}

DeleteResult deletePlan(qint64 cod)
{
    db::Transaction tx;
    const std::optional<PlanRow> row = planByRow(cod);
    if (!row)
        return {DeleteResult::Outcome::Missing};
    if (planHasCoverageRows(row->nof))
        return {DeleteResult::Outcome::HasCoverageRows};
    if (cod <= LastShippedPlanRow)
        return {DeleteResult::Outcome::Kept};
    db::exec(QStringLiteral("DELETE FROM \"CNOEFR\" WHERE \"COD\" = ?"), {cod});
    tx.commit();
    return {DeleteResult::Outcome::Deleted};
}

QString planRegisteredMessage(const QString &nof, int codakh)
{
    return QStringLiteral(u"نوع فروش «%1» با کد %2 ثبت شد.").arg(shownName(nof.trimmed())).arg(codakh);
}

QString planEditSavedMessage(const QString &nof)
{
    return QStringLiteral(u"ويرايش نوع فروش «%1» ثبت شد.").arg(shownName(nof.trimmed()));
}

} // namespace tarvan::insurers
