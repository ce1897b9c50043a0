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
#include <tuple>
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

    // How much was written, and a piece of it by those counts, valid until the next write.
    qsizetype size() const { return m_size - m_start; }
    QByteArrayView written(qsizetype from, qsizetype to) const
    {
        return QByteArrayView(m_out.constData() + m_start + from, to - from);
    }

    // What was written. `head`, when it fits the room kept before the start, goes in front
    // without the rest being copied.
    QByteArray take(QByteArrayView head = {})
    {
        m_out.resize(m_size);
        // An empty head has no bytes to copy (its data may be null, which memcpy must not get).
        if (!head.isEmpty() && head.size() <= m_start) {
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

// A whole-number column (a key, a count), read without a QVariant where the engine holds
// it as one.
qint64 wholeAt(const db::RowReader &row, int column)
{
    const std::optional<qint64> n = row.integer(column);
    return n ? *n : row.value(column).toLongLong();
}

// A row of the patient registry as the birth date rule reads it.
struct RegistryRow {
    qint64 key = 0;
    QString number; // FORM1
    QString birth;  // DOZ1 (yyyy/mm/dd) as the file writes it, yyyymmdd
};

QList<RegistryRow> registryRows(db::RowReader q)
{
    QList<RegistryRow> rows;
    while (q.next()) {
        const QString d = q.text(2);
        rows << RegistryRow{wholeAt(q, 0), q.text(1), d.mid(0, 4) + d.mid(5, 2) + d.mid(8, 2)};
    }
    return rows;
}
QList<RegistryRow> registryRows(const QString &sql, const QVariantList &params)
{
    return registryRows(db::readCached(sql, params));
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
    return row ? row->birth : QString();
}

// The registry rows of the selection's patients, by the lowered first ten characters of
// their numbers: every row a selected prescription's insurance number may take its birth
// date from, in one pass over the registry. Both sides are folded as SQLite's lower() folds
// them, ASCII letters only, on PostgreSQL too (the "C" collation): the engines pick the same
// rows, and the server folds the month's and the registry's numbers several times faster
// than by the database's locale.
using Registry = QHash<QString, QList<RegistryRow>>;
QString registrySql(const ClaimSelection &selection, QVariantList &params)
{
    const QString condition = claimSelectionCondition(selection, params);
    const QString folded = db::Database::dialect() == db::Dialect::PostgreSQL
                               ? QStringLiteral("lower(substr(%1, 1, 10) COLLATE \"C\")")
                               : QStringLiteral("lower(substr(%1, 1, 10))");
    return QStringLiteral("SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" WHERE %1 IN "
                          "(SELECT %2 FROM \"C2\" WHERE %3)")
        .arg(folded.arg(QStringLiteral("\"FORM1\"")), folded.arg(QStringLiteral("\"NUMBEM\"")), condition);
}
Registry registryFrom(db::RowReader rows)
{
    Registry registry;
    for (const RegistryRow &r : registryRows(std::move(rows)))
        registry[r.number.left(10).toLower()] << r;
    return registry;
}
// The birth date of the patient with this insurance number, from the selection's registry.
QString birthDateIn(const Registry &registry, const QString &insuranceNumber)
{
    return birthDateFrom(insuranceNumber, registry.value(insuranceNumber.left(10).toLower()));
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
QString insuredLinesJoin()
{
    if (db::Database::dialect() != db::Dialect::PostgreSQL)
        return QStringLiteral("LEFT JOIN \"C22\" l ON l.\"NUMFA\" = p.\"NUMFA\" AND l.\"ARTICL\" <> ?");
    return QStringLiteral("LEFT JOIN LATERAL (SELECT l.\"PRIMAR\", l.\"RADEF\", l.\"COD1\", l.\"TAGHAZ\", "
                          "l.\"NAMBER\", l.\"SALTOT\", l.\"SAHMSA\", l.\"SAHMBE\" FROM \"C22\" l "
                          "WHERE l.\"NUMFA\" = p.\"NUMFA\" AND l.\"ARTICL\" <> ? "
                          "ORDER BY l.\"RADEF\", l.\"PRIMAR\") l ON TRUE");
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
        .arg(PrescriptionColumns, LineColumns, prescriptions, insuredLinesJoin(), FileOrder);
}

// On PostgreSQL the month's prescriptions are read in the file's order, and apart from them,
// in the same snapshot, their insured lines with the prescription's number.
// Sent with every line, the prescription's eleven columns were most of what the server
// converted and sent. The lines come in no order: they are read by the lines' index over the
// range of the month's prescription numbers, kept to the selection's prescriptions by a hash
// of their numbers, and put in place as the file is put together. Reading them prescription
// by prescription in the file's order (a lateral join) took the server half as long again,
// and ordering them as read cost a sort of the month's lines.
QString prescriptionsSql(const ClaimSelection &selection, QVariantList &params)
{
    return QStringLiteral("SELECT %1 FROM %2%3")
        .arg(PrescriptionColumns, selectedPrescriptions(selection, params), FileOrder);
}
// The selection's insured lines whose prescription numbers lie from `first` to `last`. The
// bounds tell the server how few of the lines' index entries are the month's; left without
// them, it reads every line of every month.
QString linesSql(const ClaimSelection &selection, qint64 first, qint64 last, QVariantList &params)
{
    params << first << last;
    const QString condition = claimSelectionCondition(selection, params);
    params << NonInsured;
    return QStringLiteral("SELECT l.\"NUMFA\", %1 FROM \"C22\" l LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\" "
                          "WHERE l.\"NUMFA\" >= ? AND l.\"NUMFA\" <= ? AND l.\"NUMFA\" IN "
                          "(SELECT \"NUMFA\" FROM \"C2\" WHERE %2) AND l.\"ARTICL\" <> ?")
        .arg(LineColumns, condition);
}

// An amount column as storedRialsOrZero() reads it.
qint64 rialsAt(const db::RowReader &row, int column)
{
    const std::optional<qint64> n = row.integer(column);
    return n ? *n : storedRialsOrZero(row.value(column)).value();
}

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
    if (postgres && !db::Transaction::isActive())
        snapshot.emplace(db::Transaction::Kind::ReadOnlySnapshot);
    const qint64 threshold =
        storedRialsOrZero(db::scalarCached(QStringLiteral("SELECT \"KAMTAR\" FROM \"CHAGHF\" LIMIT 1"))).value();
    const std::optional<QByteArray> separator = encodeCp1256(markupText(request.decimalSeparator), &file.error);
    if (!separator) {
        file.error = QStringLiteral("فايل گزارش بيمه ثبت نشد: ") + file.error;
        return file;
    }

    // The month is read in three statements whatever its size: the threshold, the registry
    // rows of its patients, and the prescriptions with their lines; on PostgreSQL the
    // prescriptions and their lines apart, in the snapshot's transaction. (The connection's
    // session keeps the server from compiling the month's large statements to machine code,
    // which cost more than reading them.)
    //
    // Room for the head, which a plan's own codes make longer than its tags alone, and for a
    // month of some hundreds of prescriptions at once (a busy month's file runs to megabytes;
    // each doubling copies what was written).
    constexpr qsizetype HeadRoom = 1024;
    constexpr qsizetype MonthRoom = qsizetype(1) << 20;
    // The prescriptions and their lines; the head, which counts them, is put before them at
    // the end.
    ClaimWriter body(HeadRoom);
    int sequence = 0;
    qint64 fee = 0;
    bool patientZero = false;
    // A prescription's closing records, from what its head read.
    const auto closePrescription = [&](ClaimWriter &out) {
        const bool veteranRecord = request.veteranFee && patientZero;
        // With the veterans' rule the fee is claimed whole from the insurer; the shared
        // record would bill it a second time.
        if (payer == PayerShared && !veteranRecord)
            out.feeRecord(fee < threshold ? "66668" : "66669", fee, fee * *s / 100, fee * *s1 / 100);
        if (veteranRecord || (!request.veteranFee && payer == PayerOrganisation))
            out.feeRecord("66669", fee, fee, 0);
        out.raw("</BY>\r\n</X>\r\n");
    };
    // A prescription's head up to its birth date, from a row whose first columns are the
    // prescription's.
    const auto openPrescription = [&](ClaimWriter &out, const db::RowReader &rows) {
        ++sequence;
        out.raw("<X>\r\n<PH>\r\n");
        out.element("SQ", qint64(sequence));
        out.elementAt("ND", rows, cVisit, 8);
        out.elementAt("RD", rows, cRegistration, 8);
        out.elementAt("VD", rows, cValidity, 8);
    };
    // The rest of the head after the birth date.
    const auto restOfHead = [&](ClaimWriter &out, const db::RowReader &rows, const QString &insuranceNumber) {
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
        out.element("PT", request.plan.insuranceType);
        out.element("SN", insuranceNumber);
        out.raw("<RN>");
        out.shownAt(rows, cPage);
        out.raw("</RN>");
        out.element("PC", claimPrescriberNumber(sel.plan, rows.text(cCouncil)));
        if (!request.councilNumber.isEmpty())
            out.element("MC", request.councilNumber);
        out.element("PP", total);
        out.element("PS", patient);
        out.element("IS", organisation);
        out.raw("\r\n</PH>\r\n<BY>\r\n");
    };
    // An insured line, from a row whose line columns start at `from`.
    const auto writeLine = [&](ClaimWriter &out, const db::RowReader &rows, int from) {
        out.raw("<MH><MG>");
        out.shownAt(rows, from + ClaimLineColumn::genericCode); // nothing for a line without an item or one since removed
        out.raw("</MG><MD>");
        out.quantityAt(rows, from + ClaimLineColumn::prescribed, *separator);
        out.raw("</MD><MR>");
        out.quantityAt(rows, from + ClaimLineColumn::count, *separator);
        out.raw("</MR><MP>");
        out.shownAt(rows, from + ClaimLineColumn::total);
        out.raw("</MP><MI>");
        out.shownAt(rows, from + ClaimLineColumn::organisation);
        out.raw("</MI><MS>");
        out.shownAt(rows, from + ClaimLineColumn::patient);
        out.raw("</MS></MH>\r\n");
    };

    if (snapshot) {
        // The server works on each statement while the file is written from the one before:
        // the prescriptions are read first; their lines are asked for, and the prescriptions
        // written meanwhile without their birth dates; then the registry rows of their
        // patients are asked for, and the lines written meanwhile. The pieces are put
        // together last, in the file's order. Nothing else runs on the connection while a
        // statement is out.
        QVariantList headParams;
        std::optional<db::RowReader> heads(db::readCached(prescriptionsSql(sel, headParams), headParams));
        QHash<qint64, int> byNumber;
        qint64 first = std::numeric_limits<qint64>::max();
        qint64 last = std::numeric_limits<qint64>::min();
        int position = 0;
        while (heads->next()) {
            const qint64 number = wholeAt(*heads, cNumber);
            first = qMin(first, number);
            last = qMax(last, number);
            byNumber.insert(number, position++);
        }
        if (!heads->rewind())
            heads.emplace(db::readCached(prescriptionsSql(sel, headParams = {}), headParams));
        std::optional<db::RowReader> lineRows;
        if (!byNumber.isEmpty()) {
            QVariantList lineParams;
            // Planned for the month's numbers: planned for any numbers, the server looks the
            // lines' items up one line at a time instead of once for each item.
            lineRows.emplace(db::sendPlannedForValues(linesSql(sel, first, last, lineParams), lineParams));
        }

        // Each prescription's pieces, one after the other: its head up to the birth date ends
        // at `born`, the rest of its head at `opened`, its closing records at `closed`.
        struct Written {
            qsizetype born;
            qsizetype opened;
            qsizetype closed;
            QString insuranceNumber;
        };
        // Room kept for the month at once: pages never written cost nothing, and each
        // doubling of a writer copies what it holds.
        ClaimWriter prescriptions(0, qMax(MonthRoom, qsizetype(byNumber.size()) * 640));
        std::vector<Written> written;
        written.reserve(std::size_t(byNumber.size()));
        while (heads->next() && prescriptions.error().isEmpty()) {
            openPrescription(prescriptions, *heads);
            const qsizetype born = prescriptions.size();
            QString insuranceNumber = heads->text(cInsuranceNumber);
            restOfHead(prescriptions, *heads, insuranceNumber);
            const qsizetype opened = prescriptions.size();
            closePrescription(prescriptions);
            written.push_back({born, opened, prescriptions.size(), std::move(insuranceNumber)});
        }
        heads.reset();

        // The lines as they come, each placed by its prescription's place in the file and its
        // own line number (a line without one after the numbered ones) and key.
        struct Placed {
            int prescription;
            qint64 number;
            qint64 key;
            qsizetype from;
            qsizetype to;
            bool operator<(const Placed &o) const
            {
                return std::tie(prescription, number, key) < std::tie(o.prescription, o.number, o.key);
            }
        };
        ClaimWriter lines(0, qMax(MonthRoom, qsizetype(byNumber.size()) * 512));
        std::vector<Placed> placed;
        Registry registry;
        if (lineRows) {
            placed.reserve(written.size() * 5);
            lineRows->rewind(); // waits for the statement's result, read whole
            QVariantList registryParams;
            db::RowReader registryRows = db::sendCached(registrySql(sel, registryParams), registryParams);
            const int from = 1;
            while (lineRows->next() && lines.error().isEmpty()) {
                const auto prescription = byNumber.constFind(wholeAt(*lineRows, 0));
                if (prescription == byNumber.cend()) // the statement reads the selection's alone
                    continue;
                const qsizetype at = lines.size();
                writeLine(lines, *lineRows, from);
                placed.push_back({*prescription,
                                  lineRows->isNull(from + ClaimLineColumn::number)
                                      ? std::numeric_limits<qint64>::max()
                                      : wholeAt(*lineRows, from + ClaimLineColumn::number),
                                  wholeAt(*lineRows, from + ClaimLineColumn::key), at, lines.size()});
            }
            lineRows.reset();
            registry = registryFrom(std::move(registryRows));
            std::sort(placed.begin(), placed.end());
        }
        snapshot->commit();
        if (!prescriptions.error().isEmpty() || !lines.error().isEmpty()) {
            body.fail(prescriptions.error().isEmpty() ? lines.error() : prescriptions.error());
        } else {
            body = ClaimWriter(HeadRoom, prescriptions.size() + lines.size() + qsizetype(written.size()) * 24 + 64);
            auto line = placed.cbegin();
            qsizetype begun = 0;
            for (int p = 0; p < int(written.size()) && body.error().isEmpty(); ++p) {
                const Written &w = written[std::size_t(p)];
                body.raw(prescriptions.written(begun, w.born));
                body.element("BD", birthDateIn(registry, w.insuranceNumber));
                body.raw(prescriptions.written(w.born, w.opened));
                for (; line != placed.cend() && line->prescription == p; ++line)
                    body.raw(lines.written(line->from, line->to));
                body.raw(prescriptions.written(w.opened, w.closed));
                begun = w.closed;
                if (progress)
                    progress(p + 1, 0);
            }
        }
    } else {
        // The registry rows of the month's patients first, then one statement with a row for
        // each line in the file's order.
        QVariantList registryParams;
        const Registry registry = registryFrom(db::readCached(registrySql(sel, registryParams), registryParams));
        body = ClaimWriter(HeadRoom, MonthRoom);
        QVariantList params;
        db::RowReader rows = db::readCached(prescriptionsWithLinesSql(sel, params), params);
        qint64 current = 0;
        const auto close = [&] {
            closePrescription(body);
            if (progress)
                progress(sequence, 0);
        };
        while (rows.next()) {
            const qint64 number = wholeAt(rows, cNumber);
            if (sequence == 0 || number != current) {
                if (sequence > 0)
                    close();
                if (!body.error().isEmpty())
                    break;
                current = number;
                openPrescription(body, rows);
                const QString insuranceNumber = rows.text(cInsuranceNumber);
                body.element("BD", birthDateIn(registry, insuranceNumber));
                restOfHead(body, rows, insuranceNumber);
            }
            if (!rows.isNull(cLinesFrom + ClaimLineColumn::key)) // a prescription without insured lines has none
                writeLine(body, rows, cLinesFrom);
        }
        if (sequence > 0 && body.error().isEmpty())
            close();
    }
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
