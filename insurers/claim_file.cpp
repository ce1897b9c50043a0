// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/claim_file.h"

#include "db/cp1256.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/quantity.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/markup_text.h"
#include "insurers/plan_names.h"
#include "platform/settings.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tarvan::insurers {

namespace {

const QString NonInsured = QStringLiteral("غيربيمه اي");
const QString PayerOrganisation = QStringLiteral("سازمان");
const QString PayerShared = QStringLiteral("مشترک");

// The file's bytes, written as the rows are read. Numbers and plain ASCII values (most of
// the file) go straight in; any other value goes through markupText (folded, markup written
// as entities) and is encoded to the code page by itself. The first value the code page
// cannot hold stops the writing. A month's file runs to megabytes of short pieces: they are
// copied into room kept ahead, and room is kept before the start for a head written last.
class ClaimWriter
{
public:
    explicit ClaimWriter(qsizetype roomBefore = 0, qsizetype expected = 4096) : m_start(roomBefore), m_size(roomBefore)
    {
        m_out.resize(roomBefore + expected);
    }

    void raw(QByteArrayView piece)
    {
        if (!piece.isEmpty())
            std::memcpy(place(piece.size()), piece.data(), std::size_t(piece.size()));
    }
    // A tag or separator written in the code: its length is known here, where a view would
    // look for its end at every one of the month's lines.
    template <std::size_t N>
    void raw(const char (&piece)[N])
    {
        static_assert(N > 1);
        std::memcpy(place(qsizetype(N - 1)), piece, N - 1);
    }
    void number(qint64 n)
    {
        char buffer[24];
        raw(QByteArrayView(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr - buffer));
    }
    void text(QStringView value)
    {
        const bool plain = std::all_of(value.cbegin(), value.cend(), [](QChar c) { return isPlain(c.unicode()); });
        if (plain) {
            char *out = place(value.size());
            for (const QChar c : value)
                *out++ = char(c.unicode());
            return;
        }
        if (!m_error.isEmpty())
            return;
        if (const std::optional<QByteArray> encoded = encodeCp1256(markupText(value.toString()), &m_error))
            raw(*encoded);
    }
    // A column of the row being read, written as text; at most `most` characters of it when
    // not negative. Plain ASCII goes from the engine's bytes straight in.
    void textAt(const db::RowReader &row, int column, qsizetype most = -1)
    {
        if (const std::optional<QByteArrayView> bytes = row.utf8(column)) {
            if (std::all_of(bytes->cbegin(), bytes->cend(), [](char c) { return isPlain(char16_t(uchar(c))); })) {
                raw(most < 0 ? *bytes : bytes->first(qMin(most, bytes->size())));
                return;
            }
            const QString value = QString::fromUtf8(*bytes);
            text(most < 0 ? QStringView(value) : QStringView(value).left(most));
            return;
        }
        const QString value = row.text(column);
        text(most < 0 ? QStringView(value) : QStringView(value).left(most));
    }
    // A column as shown(), whole numbers and texts read without a QVariant.
    void shownAt(const db::RowReader &row, int column)
    {
        if (const std::optional<qint64> n = row.integer(column))
            number(*n);
        else if (row.utf8(column))
            textAt(row, column);
        else
            shown(row.value(column));
    }
    // A column as quantity(); a whole number is written as it is either way.
    void quantityAt(const db::RowReader &row, int column, QByteArrayView separator)
    {
        if (const std::optional<qint64> n = row.integer(column))
            number(*n);
        else
            quantity(row.value(column), separator);
    }
    // A stored value as the box of its column shows it: whole numbers as they are, reals as
    // their whole number, NULL as nothing.
    void shown(const QVariant &v)
    {
        if (v.isNull())
            return;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: number(v.toLongLong()); return;
        default: text(v.toString());
        }
    }
    // A quantity: whole numbers plainly, fractions with the separator and no trailing zeros.
    void quantity(const QVariant &v, QByteArrayView separator)
    {
        const std::optional<Quantity> q = Quantity::fromVariant(v);
        if (!q) {
            shown(v);
            return;
        }
        const qint64 h = q->hundredths();
        if (h % 100 == 0) {
            number(h / 100);
            return;
        }
        if (h < 0)
            raw("-");
        number(qAbs(h) / 100);
        raw(separator);
        const qint64 fraction = qAbs(h) % 100;
        const char digits[2] = {char('0' + fraction / 10), char('0' + fraction % 10)};
        raw(QByteArrayView(digits, fraction % 10 == 0 ? 1 : 2));
    }
    template <typename Value>
    void element(std::string_view tag, const Value &value)
    {
        open(tag);
        if constexpr (std::is_integral_v<Value>)
            number(value);
        else
            text(value);
        close(tag);
    }
    void elementAt(std::string_view tag, const db::RowReader &row, int column, qsizetype most)
    {
        open(tag);
        textAt(row, column, most);
        close(tag);
    }
    void feeRecord(std::string_view code, qint64 fee, qint64 organisation, qint64 patient)
    {
        raw("<MH><MG>");
        raw(code);
        raw("</MG><MD>1</MD><MR>1</MR>");
        element("MP", fee);
        element("MI", organisation);
        element("MS", patient);
        raw("</MH>\r\n");
    }

    void fail(const QString &error)
    {
        if (m_error.isEmpty())
            m_error = error;
    }
    const QString &error() const { return m_error; }

    // What was written. `head`, when it fits the room kept before the start, goes in front
    // without the rest being copied.
    QByteArray take(QByteArrayView head = {})
    {
        m_out.resize(m_size);
        if (head.size() <= m_start) {
            m_start -= head.size();
            std::memcpy(m_out.data() + m_start, head.data(), std::size_t(head.size()));
            head = {};
        }
        m_out.remove(0, m_start); // the room before: Qt moves the array's start, copying nothing
        if (!head.isEmpty())
            m_out.prepend(head);
        m_start = m_size = 0;
        return std::move(m_out);
    }

private:
    void open(std::string_view tag)
    {
        raw("<");
        raw(tag);
        raw(">");
    }
    void close(std::string_view tag)
    {
        raw("</");
        raw(tag);
        raw(">");
    }
    // Characters written as they are: printable ASCII that is no markup.
    static bool isPlain(char16_t u) { return u >= 0x20 && u < 0x7F && u != '&' && u != '<' && u != '>' && u != '"'; }

    char *place(qsizetype n)
    {
        if (m_size + n > m_out.size())
            m_out.resize(qMax(m_out.size() * 2, m_size + n));
        char *at = m_out.data() + m_size;
        m_size += n;
        return at;
    }

    QByteArray m_out;
    qsizetype m_start;
    qsizetype m_size;
    QString m_error;
};

// A row of the patient registry as the birth date rule reads it.
struct RegistryRow {
    qint64 key = 0;
    QString number; // FORM1
    QVariant birth; // DOZ1, yyyy/mm/dd
};

QList<RegistryRow> registryRows(const QString &sql, const QVariantList &params)
{
    QList<RegistryRow> rows;
    db::RowReader q = db::readCached(sql, params);
    while (q.next())
        rows << RegistryRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2)};
    return rows;
}

// The birth date (yyyymmdd) the registry gives a patient, from registry rows that include
// every row of that patient. The row is the one whose number is the insurance number's first
// ten characters (letter case aside), the first by key; failing that, for a number of ten
// characters, the first by key whose number begins with them. A shorter number is too vague
// to take another patient's row by its start. The first row is picked here: asked of the
// database, an order by key may walk the whole registry instead of the number's index.
QString birthDateFrom(const QString &insuranceNumber, const QList<RegistryRow> &candidates)
{
    if (insuranceNumber.isEmpty())
        return {};
    const QString key = insuranceNumber.left(10);
    const RegistryRow *exact = nullptr;
    const RegistryRow *starting = nullptr;
    for (const RegistryRow &r : candidates) {
        if (r.number.compare(key, Qt::CaseInsensitive) == 0) {
            if (!exact || r.key < exact->key)
                exact = &r;
        } else if (key.size() >= 10 && r.number.startsWith(key, Qt::CaseInsensitive)) {
            if (!starting || r.key < starting->key)
                starting = &r;
        }
    }
    const RegistryRow *row = exact ? exact : starting;
    if (!row)
        return {};
    const QString d = row->birth.toString();
    return d.mid(0, 4) + d.mid(5, 2) + d.mid(8, 2);
}

// The registry rows of the selection's patients, by the lowered first ten characters of
// their numbers: every row a selected prescription's insurance number may take its birth
// date from, in one pass over the registry. Both sides are folded as SQLite's lower() folds
// them, ASCII letters only, on PostgreSQL too (the "C" collation): the engines pick the same
// rows, and the server folds the month's and the registry's numbers several times faster
// than by the database's locale.
QHash<QString, QList<RegistryRow>> registryOfSelection(const ClaimSelection &selection)
{
    QVariantList params;
    const QString condition = claimSelectionCondition(selection, params);
    const QString folded = db::Database::dialect() == db::Dialect::PostgreSQL
                               ? QStringLiteral("lower(substr(%1, 1, 10) COLLATE \"C\")")
                               : QStringLiteral("lower(substr(%1, 1, 10))");
    const QString sql = QStringLiteral("SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" WHERE %1 IN "
                                       "(SELECT %2 FROM \"C2\" WHERE %3)")
                            .arg(folded.arg(QStringLiteral("\"FORM1\"")), folded.arg(QStringLiteral("\"NUMBEM\"")),
                                 condition);
    QHash<QString, QList<RegistryRow>> registry;
    for (const RegistryRow &r : registryRows(sql, params))
        registry[r.number.left(10).toLower()] << r;
    return registry;
}

// The columns of a selected prescription that its head in the file reads.
const QString PrescriptionColumns = QStringLiteral(
    "p.\"NUMFA\", p.\"TARIWW\", p.\"TARIK1\", p.\"TARIAT\", p.\"NUMBEM\", p.\"NUMSAF\", p.\"NUNZAM\", "
    "p.\"JAMBEM\", p.\"SAHMBE\", p.\"SAHMSA\", p.\"HAGHFA\"");
// The file's order of the prescriptions, which the selection's index yields.
const QString FileOrder = QStringLiteral(" ORDER BY p.\"TARIWW\", p.\"SHOMAR\", p.\"NUMFA\", p.\"NOEFRO\", p.\"PRIMAR\"");
// The line columns, the item's generic code among them, as the file's records read them.
const QString LineColumns = QStringLiteral(
    "l.\"PRIMAR\", d.\"COD5\", l.\"TAGHAZ\", l.\"NAMBER\", l.\"SALTOT\", l.\"SAHMSA\", l.\"SAHMBE\", l.\"RADEF\"");

// The selected prescriptions with the columns the month's statements read of them.
QString selectedPrescriptions(const ClaimSelection &selection, QVariantList &params)
{
    return QStringLiteral("(SELECT \"PRIMAR\", \"NUMFA\", \"SHOMAR\", \"NOEFRO\", \"TARIWW\", \"TARIK1\", "
                          "\"TARIAT\", \"NUMBEM\", \"NUMSAF\", \"NUNZAM\", \"JAMBEM\", \"SAHMBE\", \"SAHMSA\", "
                          "\"HAGHFA\" FROM \"C2\" WHERE %1) p")
        .arg(claimSelectionCondition(selection, params));
}
// Each prescription's insured lines in line order, read by the lines' index for each
// prescription on PostgreSQL (a lateral join): left to itself the server would read every
// line of every month and sort the month's lines, which costs several times as much.
QString insuredLinesJoin(bool outer)
{
    if (db::Database::dialect() != db::Dialect::PostgreSQL)
        return QStringLiteral("LEFT JOIN \"C22\" l ON l.\"NUMFA\" = p.\"NUMFA\" AND l.\"ARTICL\" <> ?");
    return QStringLiteral("%1 JOIN LATERAL (SELECT l.\"PRIMAR\", l.\"RADEF\", l.\"COD1\", l.\"TAGHAZ\", "
                          "l.\"NAMBER\", l.\"SALTOT\", l.\"SAHMSA\", l.\"SAHMBE\" FROM \"C22\" l "
                          "WHERE l.\"NUMFA\" = p.\"NUMFA\" AND l.\"ARTICL\" <> ? "
                          "ORDER BY l.\"RADEF\", l.\"PRIMAR\") l ON TRUE")
        .arg(outer ? QStringLiteral("LEFT") : QString());
}

// Every selected prescription with its insured lines and their items' generic codes, in the
// file's order: one row per line, a prescription without insured lines once with its line
// columns NULL. The selection's index yields the prescriptions in that order and the lines'
// index each prescription's lines in line order, so nothing is sorted (the keys after the
// unique number change no order; they show SQLite that its index already gives it). One
// statement reads one state of the month.
QString prescriptionsWithLinesSql(const ClaimSelection &selection, QVariantList &params)
{
    const QString prescriptions = selectedPrescriptions(selection, params);
    params << NonInsured;
    return QStringLiteral("SELECT %1, %2 FROM %3 %4 LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\"%5, l.\"RADEF\", "
                          "l.\"PRIMAR\"")
        .arg(PrescriptionColumns, LineColumns, prescriptions, insuredLinesJoin(true), FileOrder);
}

// On PostgreSQL the month is read in two statements of one snapshot: the prescriptions, and
// their insured lines with the prescription's number, both in the file's order. Sent with
// every line, the prescription's eleven columns were most of what the server converted and
// sent. The lines statement reads each prescription's lines by the lines' index (a lateral
// join): left to itself the server would read every line of every month and sort the month's
// lines, which costs several times as much. The lateral join hands each prescription's lines
// on in their own order, so the month is ordered there by the prescriptions alone: naming
// the lines' keys as well made it sort every prescription's lines again, which took as long
// as reading them (the writer checks the line numbers and reads the month again from the one
// statement above should a plan ever give them otherwise). The items are joined to the
// month's lines outside the lateral join: there the server looks each item up once (a memo of
// the look-ups), where inside it looked an item up for every line.
QString prescriptionsSql(const ClaimSelection &selection, QVariantList &params)
{
    return QStringLiteral("SELECT %1 FROM %2%3")
        .arg(PrescriptionColumns, selectedPrescriptions(selection, params), FileOrder);
}
QString linesSql(const ClaimSelection &selection, QVariantList &params)
{
    const QString prescriptions = selectedPrescriptions(selection, params);
    params << NonInsured;
    return QStringLiteral("SELECT p.\"NUMFA\", %1 FROM %2 %3 LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\"%4")
        .arg(LineColumns, prescriptions, insuredLinesJoin(false), FileOrder);
}

// A whole-number column (a key, a count), read without a QVariant where the engine holds
// it as one.
qint64 wholeAt(const db::RowReader &row, int column)
{
    const std::optional<qint64> n = row.integer(column);
    return n ? *n : row.value(column).toLongLong();
}

// An amount column as storedRialsOrZero() reads it.
qint64 rialsAt(const db::RowReader &row, int column)
{
    const std::optional<qint64> n = row.integer(column);
    return n ? *n : storedRialsOrZero(row.value(column)).value();
}

// Where the columns of prescriptionsWithLinesSql stand.
// Where the columns of the prescriptions stand, first in the month's statements; a line's
// columns follow them in the one statement and the prescription's number in the lines'.
enum Column {
    cNumber, cVisit, cRegistration, cValidity, cInsuranceNumber, cPage, cCouncil, cTotal, cPatient, cOrganisation,
    cFee
};
constexpr int cLinesFrom = cFee + 1;
// Where a line's columns stand from the first of them.
struct ClaimLineColumn {
    enum { key, genericCode, prescribed, count, total, organisation, patient, number };
};

} // namespace

QString claimDecimalSeparator()
{
    return Settings::value(QStringLiteral("site/claimDecimalSeparator"), QStringLiteral("/")).toString();
}

QString claimPrescriberNumber(const QString &plan, const QString &councilNumber)
{
    const QString value = councilNumber.left(10);
    if (value.size() < 3 || value.size() > 9 || value.at(0) != QChar(0x0645))
        return value;
    if (plan == plan_names::SocialMidwife || plan == plan_names::SocialNormal)
        return value.mid(2) + QLatin1Char('*');
    static const QStringList services{plan_names::ServicesGovernment,        plan_names::ServicesSelfEmployed,
                                      plan_names::ServicesOtherGroups,       plan_names::ServicesGovernmentSpecial,
                                      plan_names::ServicesSelfEmployedSpecial, plan_names::ServicesOtherGroupsSpecial,
                                      plan_names::ServicesRuralSpecial,      plan_names::ServicesRural};
    if (services.contains(plan))
        return QStringLiteral("90") + value.mid(2);
    return value;
}

QString claimBirthDate(const QString &insuranceNumber)
{
    if (insuranceNumber.isEmpty())
        return {};
    const QString key = insuranceNumber.left(10);
    const auto candidates = [](const QString &condition, const QVariant &value) {
        return registryRows(QStringLiteral("SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" WHERE ") + condition, {value});
    };
    QList<RegistryRow> rows = candidates(db::equalsIgnoringCase(QStringLiteral("FORM1")), key);
    if (rows.isEmpty() && key.size() >= 10)
        rows = candidates(db::likePrefix(QStringLiteral("\"FORM1\"")), db::prefixPattern(key));
    return birthDateFrom(insuranceNumber, rows);
}

ClaimFile buildClaimFile(const ClaimFileRequest &request, const std::function<void(int, int)> &progress)
{
    ClaimFile file;
    const ClaimSelection &sel = request.selection;
    if (sel.from.isEmpty() || sel.to.isEmpty()) {
        file.error = QStringLiteral("تاريخ شروع و پايان دوره را کامل وارد کنيد.");
        return file;
    }
    const QString &payer = request.plan.feePayer;
    std::optional<qint64> s = 0, s1 = 0;
    if (payer == PayerShared) {
        s = parseWholeNumber(request.plan.organisationShare);
        s1 = parseWholeNumber(request.plan.insuredShare);
        if (!s || !s1) {
            file.error = QStringLiteral("سهم سازمان و سهم بيمه شده بيمه انتخاب شده عدد نيست؛ فايل ثبت نشد.");
            return file;
        }
    }
    // On PostgreSQL the month's prescriptions and their lines are read in statements of their
    // own (see prescriptionsSql), which must see one state of the month: a snapshot that
    // only reads. Inside a caller's transaction, whose state is the caller's, the month is
    // read in one statement instead.
    const bool postgres = db::Database::dialect() == db::Dialect::PostgreSQL;
    std::optional<db::Transaction> snapshot;
    if (postgres && !db::Transaction::isActive()) {
        snapshot.emplace();
        db::exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    }
    const qint64 threshold =
        storedRialsOrZero(db::scalarCached(QStringLiteral("SELECT \"KAMTAR\" FROM \"CHAGHF\" LIMIT 1"))).value();
    const std::optional<QByteArray> separator = encodeCp1256(markupText(request.decimalSeparator), &file.error);
    if (!separator) {
        file.error = QStringLiteral("فايل گزارش بيمه ثبت نشد: ") + file.error;
        return file;
    }

    // The month is read in three statements (threshold, the prescriptions' patients, the
    // prescriptions with their lines; four on PostgreSQL), whatever its size. (The
    // connection's session keeps the server from compiling the month's large statements to
    // machine code, which cost more than reading them.)
    const QHash<QString, QList<RegistryRow>> registry = registryOfSelection(sel);

    // The prescriptions and their lines, as they are read; the head, which counts them, is
    // put before them at the end.
    ClaimWriter body;
    int sequence = 0;
    qint64 fee = 0;
    bool patientZero = false;
    const auto closePrescription = [&] {
        const bool veteranRecord = request.veteranFee && patientZero;
        // With the veterans' rule the fee is claimed whole from the insurer; the shared
        // record would bill it a second time.
        if (payer == PayerShared && !veteranRecord)
            body.feeRecord(fee < threshold ? "66668" : "66669", fee, fee * *s / 100, fee * *s1 / 100);
        if (veteranRecord || (!request.veteranFee && payer == PayerOrganisation))
            body.feeRecord("66669", fee, fee, 0);
        body.raw("</BY>\r\n</X>\r\n");
        if (progress)
            progress(sequence, 0);
    };
    // A prescription's head, from a row whose first columns are the prescription's.
    const auto openPrescription = [&](const db::RowReader &rows) {
        ++sequence;
        qint64 total = rialsAt(rows, cTotal);
        qint64 patient = rialsAt(rows, cPatient);
        qint64 organisation = rialsAt(rows, cOrganisation);
        fee = rialsAt(rows, cFee);
        patientZero = !rows.isNull(cPatient) && wholeAt(rows, cPatient) == 0;
        if (request.veteranFee) {
            if (patientZero) {
                total += fee;
                organisation += fee;
            }
        } else if (payer == PayerOrganisation) {
            total += fee;
            organisation += fee;
        } else if (payer == PayerShared) {
            total += fee;
            patient += fee * *s1 / 100;
            organisation += fee * *s / 100;
        }
        const QString insuranceNumber = rows.text(cInsuranceNumber);
        body.raw("<X>\r\n<PH>\r\n");
        body.element("SQ", qint64(sequence));
        body.elementAt("ND", rows, cVisit, 8);
        body.elementAt("RD", rows, cRegistration, 8);
        body.elementAt("VD", rows, cValidity, 8);
        body.element("BD", birthDateFrom(insuranceNumber, registry.value(insuranceNumber.left(10).toLower())));
        body.element("PT", request.plan.insuranceType);
        body.element("SN", insuranceNumber);
        body.raw("<RN>");
        body.shownAt(rows, cPage);
        body.raw("</RN>");
        body.element("PC", claimPrescriberNumber(sel.plan, rows.text(cCouncil)));
        if (!request.councilNumber.isEmpty())
            body.element("MC", request.councilNumber);
        body.element("PP", total);
        body.element("PS", patient);
        body.element("IS", organisation);
        body.raw("\r\n</PH>\r\n<BY>\r\n");
    };
    // The last line's number and key, for the order check; a line without a number comes
    // after the numbered ones, as the server orders them.
    std::pair<qint64, qint64> lastLine;
    // An insured line, from a row whose line columns start at `from`. False, writing
    // nothing, when `checked` and the line comes before the prescription's last.
    const auto writeLine = [&](const db::RowReader &rows, int from, bool checked) {
        if (checked) {
            const std::pair<qint64, qint64> line{rows.isNull(from + ClaimLineColumn::number) ? std::numeric_limits<qint64>::max()
                                                                              : wholeAt(rows, from + ClaimLineColumn::number),
                                                 wholeAt(rows, from + ClaimLineColumn::key)};
            if (line < lastLine)
                return false;
            lastLine = line;
        }
        body.raw("<MH><MG>");
        body.shownAt(rows, from + ClaimLineColumn::genericCode); // nothing for a line without an item or one since removed
        body.raw("</MG><MD>");
        body.quantityAt(rows, from + ClaimLineColumn::prescribed, *separator);
        body.raw("</MD><MR>");
        body.quantityAt(rows, from + ClaimLineColumn::count, *separator);
        body.raw("</MR><MP>");
        body.shownAt(rows, from + ClaimLineColumn::total);
        body.raw("</MP><MI>");
        body.shownAt(rows, from + ClaimLineColumn::organisation);
        body.raw("</MI><MS>");
        body.shownAt(rows, from + ClaimLineColumn::patient);
        body.raw("</MS></MH>\r\n");
        return true;
    };
    const auto restart = [&] {
        // Room for the head, which a plan's own codes make longer than its tags alone, and
        // for a month of some hundreds of prescriptions at once (a busy month's file runs to
        // megabytes; each doubling copies what was written).
        body = ClaimWriter(1024, qsizetype(1) << 20);
        sequence = 0;
    };

    // The two statements' rows, merged: each prescription's lines follow it, in the same
    // order of the prescriptions. Should a plan ever hand lines on out of that order, the
    // month is written again from the one statement, ordered by the lines as well.
    bool inOrder = false;
    if (snapshot) {
        restart();
        inOrder = true;
        QVariantList headParams, lineParams;
        db::RowReader heads = db::readCached(prescriptionsSql(sel, headParams), headParams);
        db::RowReader lines = db::readCached(linesSql(sel, lineParams), lineParams);
        bool moreLines = lines.next();
        while (inOrder && heads.next()) {
            if (sequence > 0)
                closePrescription();
            if (!body.error().isEmpty())
                break;
            openPrescription(heads);
            lastLine = {std::numeric_limits<qint64>::min(), 0};
            const qint64 number = wholeAt(heads, cNumber);
            while (moreLines && wholeAt(lines, 0) == number) {
                if (!writeLine(lines, 1, true)) {
                    inOrder = false;
                    break;
                }
                moreLines = lines.next();
            }
        }
        // Lines left over belong to a prescription the heads gave before them.
        inOrder = inOrder && (!moreLines || !body.error().isEmpty());
    }
    if (!inOrder) {
        restart();
        QVariantList params;
        db::RowReader rows = db::readCached(prescriptionsWithLinesSql(sel, params), params);
        qint64 current = 0;
        while (rows.next()) {
            const qint64 number = wholeAt(rows, cNumber);
            if (sequence == 0 || number != current) {
                if (sequence > 0)
                    closePrescription();
                if (!body.error().isEmpty())
                    break;
                current = number;
                openPrescription(rows);
            }
            if (!rows.isNull(cLinesFrom + ClaimLineColumn::key)) // a prescription without insured lines has none
                writeLine(rows, cLinesFrom, false);
        }
    }
    if (snapshot)
        snapshot->commit();
    if (sequence > 0 && body.error().isEmpty())
        closePrescription();
    if (!body.error().isEmpty()) {
        file.error = QStringLiteral("فايل گزارش بيمه ثبت نشد: ") + body.error();
        return file;
    }
    file.prescriptions = sequence;

    body.raw("</Y>\r\n\r\n");
    ClaimWriter head;
    head.raw("<Y>\r\n\r\n<HR>\r\n\r\n");
    head.element("DC", request.plan.pharmacyCode);
    head.raw("\r\n\r\n");
    head.element("CR", request.plan.programCode);
    head.raw("\r\n\r\n");
    head.element("RC", qint64(file.prescriptions));
    head.raw("\r\n\r\n");
    head.element("FD", QStringView(sel.from).left(8));
    head.raw("\r\n\r\n");
    head.element("TD", QStringView(sel.to).left(8));
    head.raw("\r\n\r\n</HR>\r\n");
    if (!head.error().isEmpty()) {
        file.error = QStringLiteral("فايل گزارش بيمه ثبت نشد: ") + head.error();
        return file;
    }
    file.bytes = body.take(head.take());
    return file;
}

} // namespace tarvan::insurers
