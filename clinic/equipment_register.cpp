// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/equipment_register.h"

#include "clinic/masked_texts.h"
#include "dispensing/record_rows.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/text_fold.h"

#include <QSqlQuery>

namespace tarvan::clinic::equipment {

namespace {

// The device list: every column in the grid's order with its title.
const QList<ListColumn> DeviceGrid = {
    {QStringLiteral("CODSHENASAE"), QStringLiteral(u"کدشناسايي دستگاه")},
    {QStringLiteral("NAMDASTGAH"), QStringLiteral(u"نام دستگاه")},
    {QStringLiteral("MODELDASTGAH"), QStringLiteral(u"مدل دستگاه")},
    {QStringLiteral("SALRAHANDAZI"), QStringLiteral(u"سال راه اندازي")},
    {QStringLiteral("KESHVARSAZANDH"), QStringLiteral(u"کشورسازنده")},
    {QStringLiteral("SHOMARHSERIAL"), QStringLiteral(u"شماره سريال")},
    {QStringLiteral("SHOMARHAMVAL"), QStringLiteral(u"شماره اموال")},
    {QStringLiteral("SHERKATSAZANDH"), QStringLiteral(u"شرکت سازنده")},
    {QStringLiteral("TAJHEZATJANBI1"), QStringLiteral(u"تجهيزات جانبي1")},
    {QStringLiteral("TAJHEZATJANBI2"), QStringLiteral(u"تجهيزات جانبي2")},
    {QStringLiteral("TAJHEZATJANBI3"), QStringLiteral(u"تجهيزات جانبي3")},
    {QStringLiteral("TAJHEZATJANBI4"), QStringLiteral(u"تجهيزات جانبي4")},
    {QStringLiteral("TAJHEZATJANBI5"), QStringLiteral(u"تجهيزات جانبي5")},
    {QStringLiteral("TAJHEZATJANBI6"), QStringLiteral(u"تجهيزات جانبي6")},
    {QStringLiteral("MADAREKFANI"), QStringLiteral(u"مدارک فني")},
    {QStringLiteral("LAVAZEMMASRAFI"), QStringLiteral(u"لوازم مصرفي")},
    {QStringLiteral("GARANTI_AS"), QStringLiteral(u"مدت گارانتي از")},
    {QStringLiteral("GARANTI_TA"), QStringLiteral(u"تا")},
    {QStringLiteral("SERVISDEHIMONAZAM"), QStringLiteral(u"سرويس دهي منظم")},
    {QStringLiteral("SERVISDEHITAVASOT"), QStringLiteral(u"سرويس دهي توسط")},
    {QStringLiteral("DORHSERVISDEHI"), QStringLiteral(u"دوره سرويس دهي")},
    {QStringLiteral("SHERCATSERVISDAHANDH"), QStringLiteral(u"شرکت سرويس دهنده")},
    {QStringLiteral("VAZEATFELIDASTGAH"), QStringLiteral(u"وضعيت فعلي دستگاه")},
    {QStringLiteral("ELATFAAL"), QStringLiteral(u"علت")},
    {QStringLiteral("MOTEVASETBRKARI"), QStringLiteral(u"متوسط بارکاري")},
    {QStringLiteral("DOKTOR"), QStringLiteral(u"دکتر")},
    {QStringLiteral("PARASTAR"), QStringLiteral(u"پرستار")},
    {QStringLiteral("KARSHENAS"), QStringLiteral(u"کارشناس")},
    {QStringLiteral("KARDAN"), QStringLiteral(u"کاردان")},
    {QStringLiteral("BEHYAR"), QStringLiteral(u"بهيار")},
    {QStringLiteral("MARKAZDARMANI"), QStringLiteral(u"مرکز درماني")},
    {QStringLiteral("MAHALNASB_D"), QStringLiteral(u"محل نصب")},
    {QStringLiteral("CODMAHAL"), QStringLiteral(u"کدمحل")},
    {QStringLiteral("CODMARKAZ"), QStringLiteral(u"کدمرکز")},
};
// The repair list, titled as the boxes' labels.
const QList<ListColumn> RepairGrid = {
    {QStringLiteral("CODSHENASAE"), QStringLiteral(u"کدشناسايي دستگاه")},
    {QStringLiteral("TAREKHKHARABI"), QStringLiteral(u"تاريخ خرابي")},
    {QStringLiteral("SHARHKHARABI"), QStringLiteral(u"شرح خرابي")},
    {QStringLiteral("TAREKHSERVIS"), QStringLiteral(u"تاريخ سرويس")},
    {QStringLiteral("MOJRISERVIS"), QStringLiteral(u"مجري سرويس")},
    {QStringLiteral("SHARHSERVIS"), QStringLiteral(u"شرح سرويس")},
    {QStringLiteral("GHATAATMASRAFI"), QStringLiteral(u"قطعات مصرفي")},
    {QStringLiteral("GHATAAT"), QStringLiteral(u"هزينه قطعات")},
    {QStringLiteral("DASTMOZD"), QStringLiteral(u"هزينه دستمزد")},
    {QStringLiteral("TAREKHMABADSERVIS"), QStringLiteral(u"تاريخ سرويس مابعد")},
};

const QStringList DeviceTexts = {
    QStringLiteral("CODSHENASAE"),    QStringLiteral("NAMDASTGAH"),        QStringLiteral("MODELDASTGAH"),
    QStringLiteral("SHOMARHSERIAL"),  QStringLiteral("KESHVARSAZANDH"),    QStringLiteral("SHERKATSAZANDH"),
    QStringLiteral("SALRAHANDAZI"),   QStringLiteral("MAHALNASB_D"),       QStringLiteral("SHOMARHAMVAL"),
    QStringLiteral("MARKAZDARMANI"),  QStringLiteral("VAZEATFELIDASTGAH"), QStringLiteral("CODMAHAL"),
    QStringLiteral("CODMARKAZ"),      QStringLiteral("TAJHEZATJANBI1"),    QStringLiteral("TAJHEZATJANBI2"),
    QStringLiteral("TAJHEZATJANBI3"), QStringLiteral("TAJHEZATJANBI4"),    QStringLiteral("TAJHEZATJANBI5"),
    QStringLiteral("TAJHEZATJANBI6"), QStringLiteral("MADAREKFANI"),       QStringLiteral("LAVAZEMMASRAFI"),
    QStringLiteral("GARANTI_AS"),     QStringLiteral("GARANTI_TA"),        QStringLiteral("SERVISDEHITAVASOT"),
    QStringLiteral("DORHSERVISDEHI"), QStringLiteral("SHERCATSERVISDAHANDH"), QStringLiteral("MOTEVASETBRKARI"),
    QStringLiteral("ELATFAAL"),
};
const QStringList DeviceFlags = {QStringLiteral("SERVISDEHIMONAZAM"), QStringLiteral("BEHYAR"), QStringLiteral("KARDAN"),
                                 QStringLiteral("KARSHENAS"), QStringLiteral("PARASTAR"), QStringLiteral("DOKTOR")};
const QStringList DeviceDates = {QStringLiteral("SALRAHANDAZI"), QStringLiteral("GARANTI_AS"),
                                 QStringLiteral("GARANTI_TA")};
const QStringList DeviceRequired = {
    QStringLiteral("CODSHENASAE"),   QStringLiteral("NAMDASTGAH"),    QStringLiteral("SHOMARHSERIAL"),
    QStringLiteral("SALRAHANDAZI"),  QStringLiteral("MAHALNASB_D"),   QStringLiteral("SHOMARHAMVAL"),
    QStringLiteral("MARKAZDARMANI"), QStringLiteral("VAZEATFELIDASTGAH"), QStringLiteral("CODMAHAL"),
    QStringLiteral("CODMARKAZ"),
};
const QStringList DeviceSearch = {
    QStringLiteral("CODSHENASAE"),  QStringLiteral("NAMDASTGAH"), QStringLiteral("MODELDASTGAH"),
    QStringLiteral("SHOMARHSERIAL"), QStringLiteral("SALRAHANDAZI"), QStringLiteral("CODMAHAL"),
    QStringLiteral("SHOMARHAMVAL"), QStringLiteral("CODMARKAZ"),  QStringLiteral("VAZEATFELIDASTGAH"),
};
const QStringList RepairTexts = {
    QStringLiteral("CODSHENASAE"), QStringLiteral("TAREKHKHARABI"), QStringLiteral("SHARHKHARABI"),
    QStringLiteral("TAREKHSERVIS"), QStringLiteral("TAREKHMABADSERVIS"), QStringLiteral("MOJRISERVIS"),
    QStringLiteral("SHARHSERVIS"), QStringLiteral("GHATAATMASRAFI"), QStringLiteral("GHATAAT"),
    QStringLiteral("DASTMOZD"),
};
const QStringList RepairDates = {QStringLiteral("TAREKHKHARABI"), QStringLiteral("TAREKHSERVIS"),
                                 QStringLiteral("TAREKHMABADSERVIS")};
const QStringList RepairRequired = {QStringLiteral("CODSHENASAE"), QStringLiteral("TAREKHKHARABI"),
                                    QStringLiteral("TAREKHSERVIS"), QStringLiteral("TAREKHMABADSERVIS")};

// Codes, numbers and amounts: their digits are kept as ASCII digits, however typed, so that
// a search typed on either keyboard finds them.
const QSet<QString> DigitColumns = {
    QStringLiteral("CODSHENASAE"), QStringLiteral("SHOMARHSERIAL"), QStringLiteral("SHOMARHAMVAL"),
    QStringLiteral("CODMAHAL"),    QStringLiteral("CODMARKAZ"),     QStringLiteral("GHATAAT"),
    QStringLiteral("DASTMOZD"),    QStringLiteral("COD"),
};

// A box's text as its column stores it; an empty box is an empty text, never NULL, so that
// the prefix search (which matches any stored text) finds the row.
QString folded(const QString &table, const QString &column, const QString &typed, bool isDate)
{
    const QString text =
        isDate ? db::savedText(table, column, masked::dateDigits(typed), db::TextKind::Digits)
               : db::savedText(table, column, typed, DigitColumns.contains(column) ? db::TextKind::Digits : db::TextKind::Words);
    return text.isNull() ? QStringLiteral("") : text;
}

const QString DevicesOfCentreSql =
    QStringLiteral("SELECT * FROM \"clinic_TJ1\" WHERE \"CODMARKAZ\" = ? ORDER BY \"PRIMAR\"");
const QString DeleteDeviceSql = QStringLiteral("DELETE FROM \"clinic_TJ1\" WHERE \"PRIMAR\" = ?");
const QString RepairsSql = QStringLiteral("SELECT * FROM \"TJ2\" WHERE \"PRIMAR1\" = ? ORDER BY \"PRIMAR\"");
const QString DeleteRepairSql = QStringLiteral("DELETE FROM \"TJ2\" WHERE \"PRIMAR\" = ?");

struct PickTable {
    QString table;
    QString nameColumn;
};
PickTable pickTable(PickList list)
{
    return list == PickList::Places ? PickTable{PlaceTable, QStringLiteral("MAHALNASB")}
                                    : PickTable{CentreTable, QStringLiteral("NAMEDARMANGH")};
}

} // namespace

const QStringList &deviceTextColumns() { return DeviceTexts; }
const QStringList &deviceFlagColumns() { return DeviceFlags; }
const QStringList &deviceDateColumns() { return DeviceDates; }
const QStringList &deviceRequiredColumns() { return DeviceRequired; }
const QStringList &deviceSearchColumns() { return DeviceSearch; }
const QStringList &repairTextColumns() { return RepairTexts; }
const QStringList &repairDateColumns() { return RepairDates; }
const QStringList &repairRequiredColumns() { return RepairRequired; }
const QList<ListColumn> &deviceListColumns() { return DeviceGrid; }
const QList<ListColumn> &repairListColumns() { return RepairGrid; }

QStringList choiceItems(const QString &column)
{
    if (column == QLatin1String("VAZEATFELIDASTGAH"))
        return {QStringLiteral(u"فعال"), QStringLiteral(u"نيمه فعال"), QStringLiteral(u"غيرفعال")};
    if (column == QLatin1String("SERVISDEHITAVASOT"))
        return {QStringLiteral(u"شرکت سرودس دهنده"), QStringLiteral(u"واحدمهندسي")};
    if (column == QLatin1String("MOTEVASETBRKARI"))
        return {QStringLiteral(u"متوالي"), QStringLiteral(u"متناوب")};
    return {};
}

QString missingDeviceBox(const QString &column)
{
    if (column == QLatin1String("MAHALNASB_D") || column == QLatin1String("CODMAHAL"))
        return QStringLiteral(u"محل نصب انتخاب نشده است: دکمه «محل نصب» را بزنيد و محل را با دوبار کليک برگزينيد؛ "
                              u"دستگاه ثبت نشد.");
    if (column == QLatin1String("MARKAZDARMANI") || column == QLatin1String("CODMARKAZ"))
        return QStringLiteral(u"مرکز درماني انتخاب نشده است: دکمه «نام مرکزدرماني» را بزنيد و مرکز را با دوبار کليک "
                              u"برگزينيد؛ دستگاه ثبت نشد.");
    for (const ListColumn &c : DeviceGrid)
        if (c.column == column)
            return QStringLiteral(u"«%1» خالي است؛ دستگاه ثبت نشد.").arg(c.title);
    return QStringLiteral(u"دستگاه ثبت نشد.");
}

QString missingRepairBox(const QString &column)
{
    if (column == QLatin1String("CODSHENASAE"))
        return QStringLiteral(u"دستگاهي از فهرست دستگاهها انتخاب نشده است؛ تعمير ثبت نشد.");
    for (const ListColumn &c : RepairGrid)
        if (c.column == column)
            return QStringLiteral(u"«%1» خالي است؛ تعمير ثبت نشد.").arg(c.title);
    return QStringLiteral(u"تعمير ثبت نشد.");
}

Saved saveDevice(const BoxTexts &boxes)
{
    // Every text as it will be stored, so that a box holding only blanks counts as empty.
    QVariantList values;
    QHash<QString, QString> stored;
    for (const QString &column : DeviceTexts) {
        const QString value = folded(DeviceTable, column, boxes.texts.value(column), DeviceDates.contains(column));
        stored.insert(column, value);
        values << value;
    }
    for (const QString &column : DeviceRequired)
        if (stored.value(column).trimmed().isEmpty())
            return {column, 0};
    for (const QString &column : DeviceFlags)
        values << (boxes.ticked.contains(column) ? Ticked : NotTicked);
    static const QString sql = db::insertStatement(DeviceTable, DeviceTexts + DeviceFlags);
    return {std::nullopt, db::insertReturningKey(sql, QStringLiteral("PRIMAR"), values)};
}

QList<QSqlRecord> devicesOfCentre(const QString &centreCode)
{
    return allRecords(db::exec(DevicesOfCentreSql, {centreCode}));
}

std::optional<QList<QSqlRecord>> searchDevices(const QHash<QString, QString> &boxes)
{
    QStringList conditions;
    QVariantList patterns;
    for (const QString &column : DeviceSearch) {
        const bool isDate = DeviceDates.contains(column);
        const QString typed = isDate ? masked::dateDigits(boxes.value(column)) : boxes.value(column);
        const QString value = searchText(DigitColumns.contains(column) || isDate ? foldDigits(typed) : foldInput(typed));
        if (column == QLatin1String("CODMARKAZ") && value.isEmpty())
            return std::nullopt;
        conditions << db::startsWithIgnoringCase(column);
        patterns << db::prefixPattern(value);
    }
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"clinic_TJ1\" WHERE %1 ORDER BY \"PRIMAR\"")
                                   .arg(conditions.join(QStringLiteral(" AND "))),
                               patterns));
}

void deleteDevice(qint64 key)
{
    db::exec(DeleteDeviceSql, {key});
}

BoxTexts deviceBoxes(const QSqlRecord &device)
{
    BoxTexts boxes;
    for (const QString &column : DeviceTexts) {
        const QString stored = recordText(device, column);
        boxes.texts.insert(column, DeviceDates.contains(column) ? masked::dateShown(stored) : stored);
    }
    for (const QString &column : DeviceFlags)
        if (recordText(device, column) != NotTicked)
            boxes.ticked.insert(column);
    return boxes;
}

QVariantMap deviceReportRow(const QSqlRecord &device)
{
    QVariantMap row;
    for (int i = 0; i < device.count(); ++i) {
        const QString column = device.fieldName(i);
        row.insert(column, DeviceDates.contains(column) ? QVariant(masked::dateShown(recordText(device, column)))
                                                        : device.value(i));
    }
    return row;
}

Saved saveRepair(std::optional<qint64> device, const QHash<QString, QString> &texts)
{
    QVariantList values{device ? QVariant(*device) : QVariant()};
    QHash<QString, QString> stored;
    for (const QString &column : RepairTexts) {
        const QString value = folded(RepairTable, column, texts.value(column), RepairDates.contains(column));
        stored.insert(column, value);
        values << value;
    }
    if (!device)
        return {RepairRequired.first(), 0};
    for (const QString &column : RepairRequired)
        if (stored.value(column).trimmed().isEmpty())
            return {column, 0};
    static const QString sql = db::insertStatement(RepairTable, QStringList{QStringLiteral("PRIMAR1")} + RepairTexts);
    return {std::nullopt, db::insertReturningKey(sql, QStringLiteral("PRIMAR"), values)};
}

QList<QSqlRecord> repairsOf(qint64 device)
{
    return allRecords(db::exec(RepairsSql, {device}));
}

void deleteRepair(qint64 key)
{
    db::exec(DeleteRepairSql, {key});
}

QList<PickRow> pickRows(PickList list)
{
    const PickTable t = pickTable(list);
    QList<PickRow> rows;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD\", %1 FROM %2 ORDER BY \"PRIMAR\"")
                               .arg(db::quoted(t.nameColumn), db::quoted(t.table)));
    while (q.next())
        rows << PickRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return rows;
}

qint64 savePickRow(PickList list, const PickRow &row)
{
    const PickTable t = pickTable(list);
    const QString code = folded(t.table, QStringLiteral("COD"), row.code, false);
    const QString name = folded(t.table, t.nameColumn, row.name, false);
    if (code.trimmed().isEmpty() || name.trimmed().isEmpty())
        throw db::DbError(QStringLiteral("%1 row without code or name").arg(t.table),
                          list == PickList::Places
                              ? QStringLiteral(u"کد و نام محل نصب هر دو لازم است؛ رديف ثبت نشد.")
                              : QStringLiteral(u"کد و نام مرکز درماني هر دو لازم است؛ رديف ثبت نشد."));
    if (row.key == 0)
        return db::insertReturningKey(db::insertStatement(t.table, {QStringLiteral("COD"), t.nameColumn}),
                                      QStringLiteral("PRIMAR"), {code, name});
    db::exec(QStringLiteral("UPDATE %1 SET \"COD\" = ?, %2 = ? WHERE \"PRIMAR\" = ?")
                 .arg(db::quoted(t.table), db::quoted(t.nameColumn)),
             {code, name, row.key});
    return row.key;
}

void deletePickRow(PickList list, qint64 key)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE \"PRIMAR\" = ?").arg(db::quoted(pickTable(list).table)), {key});
}

} // namespace tarvan::clinic::equipment
