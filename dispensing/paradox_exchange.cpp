// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/paradox_exchange.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "platform/outside_file.h"
#include "platform/settings.h"
#include "platform/shown_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
extern "C" {
#include <paradox.h>
}
#include <unicode/ucnv.h>

using namespace Qt::StringLiterals;

namespace tarvan::clinic {

namespace {

struct DocDeleter {
    void operator()(pxdoc_t *doc) const
    {
        PX_close(doc);
        PX_delete(doc);
    }
};
using Doc = std::unique_ptr<pxdoc_t, DocDeleter>;

void quietErrors(pxdoc_t *, int, const char *, void *) {}

Doc newDoc()
{
    pxdoc_t *doc = PX_new();
    if (doc)
        doc->errorhandler = quietErrors; // failures are told to the user by the caller
    return Doc(doc);
}

struct TableShape {
    QString path;
    QList<pxfield_t> fields; // names are in `names`; px_fname is set when a table is made
    QStringList names;
    int codePage = 0;
    QString tableName;
};

QString tablePath(const QString &folder, const QString &table)
{
    return QDir(folder).filePath(table + u".DB"_s);
}

// The file is named in full, left to right: it is what the user has to put in place or point
// the exchange folder at.
QString missingTableMessage(const QString &path)
{
    return u"پرونده تبادل نسخه ها در اين مسير پيدا نشد: %1"_s.arg(shownPath(QFileInfo(path).absoluteFilePath()));
}

// The tables written hold a prescription range; a table of more rows is no exchange table.
constexpr qint64 ParadoxMaxRows = 1'000'000;

// The length a field of this type has in a sound table; 0 for a type the send never writes.
int soundLength(int type, int length)
{
    switch (type) {
    case pxfAlpha: return length >= 1 && length <= 255 ? length : -1;
    case pxfShort: return 2;
    case pxfLong: case pxfAutoInc: case pxfDate: return 4;
    case pxfNumber: case pxfCurrency: return 8;
    case pxfLogical: return 1;
    default: return 0;
    }
}

bool soundFieldName(const QString &name)
{
    if (name.isEmpty() || name.size() > 25)
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Reads the fields of an existing table (the other installation's file, through the reader
// process); refuses a table the send could not replace whole.
std::optional<TableShape> readShape(const QString &path, const QString &table, QString *error)
{
    if (!QFileInfo::exists(path)) {
        *error = missingTableMessage(path);
        return std::nullopt;
    }
    outside::Request request{outside::Format::Paradox, path, table, ParadoxMaxRows};
    request.fieldsOnly = true;
    const outside::Reading reading = outside::readOutsideFile(request);
    if (!reading.ok()) {
        *error = reading.message;
        return std::nullopt;
    }
    TableShape shape;
    shape.path = path;
    shape.tableName = table;
    shape.codePage = reading.table.facts.value(u"codePage"_s).toInt();
    if (reading.table.facts.value(u"fileType"_s).toInt() == pxfFileTypIndexDB
        || reading.table.facts.value(u"keyFields"_s).toInt() > 0) {
        *error = u"جدول %1 کليد دارد و نمي توان آن را يکجا جايگزين کرد؛ چيزي ارسال نشد"_s.arg(table);
        return std::nullopt;
    }
    for (const outside::Field &f : reading.table.fields) {
        const int length = soundLength(f.type, f.length);
        if (length <= 0 || length != f.length || !soundFieldName(f.name)) {
            *error = u"ستون %1 جدول %2 از نوعي است که ارسال نمي شود؛ چيزي ارسال نشد"_s.arg(f.name, table);
            return std::nullopt;
        }
        pxfield_t field{};
        field.px_ftype = char(f.type);
        field.px_flen = length;
        field.px_fdc = f.type == pxfAlpha ? 0 : qBound(0, f.decimals, 255);
        shape.fields << field;
        shape.names << f.name;
    }
    if (shape.fields.isEmpty()) {
        *error = reading.message.isEmpty() ? u"جدول %1 خوانده نشد"_s.arg(table) : reading.message;
        return std::nullopt;
    }
    return shape;
}

std::optional<QByteArray> encodeTo(const QString &text, int codePage)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *conv = ucnv_open(outside::paradoxCharset(codePage).toLatin1().constData(), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFallback(conv, false);
    QByteArray out(text.size() * 4 + 8, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    const int n = ucnv_fromUChars(conv, out.data(), int(out.size()), reinterpret_cast<const UChar *>(text.utf16()),
                                  int(text.size()), &status);
    ucnv_close(conv);
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(n);
    return out;
}

// One field's value; nothing when the text does not convert to the field's type.
struct Cell {
    pxval_t val{};
    QByteArray bytes;
};

bool convert(const QString &text, const pxfield_t &field, int codePage, Cell &cell)
{
    cell.val.type = field.px_ftype;
    if (text.isEmpty()) {
        cell.val.isnull = 1;
        return true;
    }
    cell.val.isnull = 0;
    bool ok = false;
    switch (field.px_ftype) {
    case pxfAlpha: {
        const auto bytes = encodeTo(foldInput(text), codePage);
        if (!bytes || bytes->size() > field.px_flen)
            return false;
        cell.bytes = *bytes;
        cell.val.value.str.val = cell.bytes.data();
        cell.val.value.str.len = int(cell.bytes.size());
        return true;
    }
    case pxfShort: {
        const short v = text.toShort(&ok);
        cell.val.value.lval = v;
        return ok;
    }
    case pxfLong:
    case pxfAutoInc: {
        const int v = text.toInt(&ok);
        cell.val.value.lval = v;
        return ok;
    }
    case pxfNumber:
    case pxfCurrency:
        cell.val.value.dval = text.toDouble(&ok);
        return ok;
    case pxfLogical:
        if (text == u"0"_s || text == u"1"_s) {
            cell.val.value.lval = text.toInt();
            return true;
        }
        return false;
    case pxfDate: {
        QString digits = text;
        digits.remove(u'/');
        if (digits.size() != 8)
            return false;
        const int y = digits.left(4).toInt(&ok);
        const int m = digits.mid(4, 2).toInt();
        const int d = digits.mid(6, 2).toInt();
        if (!ok || m < 1 || m > 12 || d < 1 || d > 31)
            return false;
        // Paradox counts days from the first of January of the year 1.
        cell.val.value.lval = PX_GregorianToSdn(y, m, d) - 1721425L;
        return true;
    }
    default:
        return false;
    }
}

struct Writer {
    TableShape shape;
    QString tempPath;
    Doc doc;
    QList<int> sourceIndex; // field -> position in the source columns, -1 for none
};

std::optional<Writer> openWriter(const TableShape &shape, const QStringList &sourceColumns, QString *error)
{
    Writer w;
    w.shape = shape;
    for (const QString &name : shape.names) {
        int index = -1;
        for (int i = 0; i < sourceColumns.size(); ++i)
            if (sourceColumns[i].compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        w.sourceIndex << index;
    }
    for (const QString &column : sourceColumns) {
        bool present = false;
        for (const QString &name : shape.names)
            present = present || column.compare(name, Qt::CaseInsensitive) == 0;
        if (!present) {
            *error = u"جدول %1 ستون %2 را ندارد؛ چيزي ارسال نشد"_s.arg(shape.tableName, column);
            return std::nullopt;
        }
    }
    w.tempPath = QDir(QFileInfo(shape.path).absolutePath()).filePath(shape.tableName + u"_NEW.DB"_s);
    QFile::remove(w.tempPath);
    w.doc = newDoc();
    auto *fields = static_cast<pxfield_t *>(w.doc->malloc(w.doc.get(), sizeof(pxfield_t) * shape.fields.size(),
                                                          "fields"));
    for (int i = 0; i < shape.fields.size(); ++i) {
        fields[i] = shape.fields[i];
        fields[i].px_fname = PX_strdup(w.doc.get(), shape.names[i].toLatin1().constData());
    }
    if (PX_create_file(w.doc.get(), fields, int(shape.fields.size()), QFile::encodeName(w.tempPath).constData(),
                       pxfFileTypNonIndexDB)
        != 0) {
        *error = u"پرونده تازه جدول %1 ساخته نشد"_s.arg(shape.tableName);
        return std::nullopt;
    }
    PX_set_parameter(w.doc.get(), "tablename", shape.tableName.toLatin1().constData());
    PX_set_value(w.doc.get(), "codepage", float(shape.codePage));
    return w;
}

bool writeRow(Writer &w, const QStringList &values, const QString &number, QString *error)
{
    QList<Cell> cells(w.shape.fields.size());
    std::vector<pxval_t *> pointers;
    for (int i = 0; i < w.shape.fields.size(); ++i) {
        const int source = w.sourceIndex[i];
        const QString text = source < 0 ? QString() : values[source];
        if (!convert(text, w.shape.fields[i], w.shape.codePage, cells[i])) {
            *error = u"مقدار ستون %1 نسخه %2 در جدول %3 نمي گنجد؛ چيزي ارسال نشد"_s.arg(w.shape.names[i], number,
                                                                                     w.shape.tableName);
            return false;
        }
        pointers.push_back(&cells[i].val);
    }
    if (PX_insert_record(w.doc.get(), pointers.data()) < 0) {
        *error = u"نوشتن در جدول %1 ممکن نشد؛ چيزي ارسال نشد"_s.arg(w.shape.tableName);
        return false;
    }
    return true;
}

QStringList textsOf(const QSqlQuery &q, const QStringList &columns)
{
    QStringList out;
    for (const QString &c : columns)
        out << Quantity::displayTextOf(q.value(c));
    return out;
}

QString selectList(const QStringList &columns)
{
    QStringList quoted;
    for (const QString &c : columns)
        quoted << u"\"%1\""_s.arg(c);
    return quoted.join(u", "_s);
}

// Puts the new files in place of the old ones; on a failed rename puts the old ones back.
bool swapIn(const QList<Writer *> &writers, QString *error)
{
    QList<QPair<QString, QString>> moved; // backup -> original
    const auto undo = [&] {
        for (const auto &[backup, original] : moved) {
            QFile::remove(original);
            QFile::rename(backup, original);
        }
    };
    for (Writer *w : writers) {
        const QString backup = w->shape.path + u".OLD"_s;
        QFile::remove(backup);
        if (!QFile::rename(w->shape.path, backup)) {
            undo();
            *error = u"جدول %1 جايگزين نشد؛ شايد برنامه ديگري آن را باز کرده است"_s.arg(w->shape.tableName);
            return false;
        }
        moved << qMakePair(backup, w->shape.path);
        if (!QFile::rename(w->tempPath, w->shape.path)) {
            undo();
            *error = u"جدول %1 جايگزين نشد"_s.arg(w->shape.tableName);
            return false;
        }
    }
    for (const auto &pair : moved)
        QFile::remove(pair.first);
    return true;
}

} // namespace

const QStringList &paradoxHeaderColumns()
{
    static const QStringList columns = {
        u"NUMFA"_s,  u"NUMEOP"_s, u"SHOMAR"_s, u"NOEFRO"_s, u"NUMEBK"_s, u"NUMEBB"_s, u"NUMBEM"_s,
        u"NUMSAF"_s, u"TARIWW"_s, u"TARIAT"_s, u"AKHTEP"_s, u"NUNZAM"_s, u"NUMEPZ"_s, u"NUMEPB"_s,
        u"TAKHAS"_s, u"JAMBAH"_s, u"SAHMBE"_s, u"SAHMSA"_s, u"GHABEL"_s, u"AKHTEL"_s, u"HAGHFA"_s,
        u"TARIW1"_s, u"TARIA1"_s, u"TAKHFI"_s, u"JAMTOT"_s, u"MAAZAD"_s, u"TARIK1"_s, u"JAMBEM"_s};
    return columns;
}

const QStringList &paradoxLineColumns()
{
    static const QStringList columns = {
        u"NUMFA"_s,  u"RADEF"_s,  u"COD1"_s,   u"NAME1"_s,  u"NAME3"_s,  u"FORM"_s,   u"DOZ"_s,   u"FORM1"_s,
        u"DOZ1"_s,   u"TARIKH"_s, u"SAAT"_s,   u"NUMEBK"_s, u"NUMEBB"_s, u"NAMBER"_s, u"SALE"_s,  u"SALTOT"_s,
        u"SATOTM"_s, u"SALE1"_s,  u"SALE1T"_s, u"GROHKA"_s, u"ARTICL"_s, u"SAHMSA"_s, u"SAHMBE"_s, u"AKHTEL"_s,
        u"MOSHAB"_s, u"NOEFRO"_s, u"TARKEB"_s, u"TAGHAZ"_s, u"TARIK1"_s};
    return columns;
}

QString paradoxFolder()
{
    const QString folder = Settings::value(u"paradox/folder"_s).toString();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

int paradoxHeaderCount(const QString &folder, QString *error)
{
    QString why;
    const QStringList numbers = paradoxHeaderNumbers(folder, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return -1;
    }
    return int(numbers.size());
}

QStringList paradoxHeaderNumbers(const QString &folder, QString *error)
{
    const QString path = tablePath(folder, u"A1"_s);
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = missingTableMessage(path);
        return {};
    }
    const outside::Reading reading = outside::readOutsideFile({outside::Format::Paradox, path, u"A1"_s, ParadoxMaxRows});
    if (!reading.ok()) {
        if (error)
            *error = reading.message;
        return {};
    }
    const int column = reading.table.column(u"SHOMAR"_s);
    QStringList numbers;
    numbers.reserve(reading.table.rows.size());
    for (const QStringList &row : reading.table.rows)
        numbers << (column >= 0 && column < row.size() ? row.at(column) : QString());
    return numbers;
}

ParadoxSend sendToParadox(const QString &folder, const QString &from, const QString &to,
                          const ParadoxProgress &progress)
{
    ParadoxSend result;
    const auto a1 = readShape(tablePath(folder, u"A1"_s), u"A1"_s, &result.message);
    if (!a1)
        return result;
    const auto a2 = readShape(tablePath(folder, u"A2"_s), u"A2"_s, &result.message);
    if (!a2)
        return result;

    // The headers are read whole before their lines: a server connection runs one
    // statement's rows at a time.
    QList<QStringList> headers;
    QVariantList keys;
    {
        QSqlQuery q = db::exec(u"SELECT %1 FROM \"C2\" WHERE \"TARIWW\" >= ? AND \"TARIWW\" <= ? "
                               "ORDER BY \"TARIWW\", \"SHOMAR\""_s.arg(selectList(paradoxHeaderColumns())),
                               {from, to});
        while (q.next()) {
            headers << textsOf(q, paradoxHeaderColumns());
            keys << q.value(0);
        }
    }
    if (headers.isEmpty()) {
        result.message = u"در اين بازه نسخه اي نيست؛ چيزي ارسال نشد"_s;
        return result;
    }

    auto headerWriter = openWriter(*a1, paradoxHeaderColumns(), &result.message);
    if (!headerWriter)
        return result;
    auto lineWriter = openWriter(*a2, paradoxLineColumns(), &result.message);
    const auto discard = [&] {
        const QString one = headerWriter->tempPath;
        headerWriter->doc.reset();
        QFile::remove(one);
        if (lineWriter) {
            const QString two = lineWriter->tempPath;
            lineWriter->doc.reset();
            QFile::remove(two);
        }
    };
    if (!lineWriter) {
        discard();
        return result;
    }

    for (int h = 0; h < headers.size(); ++h) {
        const QStringList &header = headers[h];
        const QString number = header.at(2);
        if (!writeRow(*headerWriter, header, number, &result.message)) {
            discard();
            return result;
        }
        ++result.headers;
        QList<QStringList> lineTexts;
        {
            QSqlQuery lines = db::exec(u"SELECT %1 FROM \"C22\" WHERE \"NUMFA\" = ? ORDER BY \"PRIMAR\""_s.arg(
                                           selectList(paradoxLineColumns())),
                                       {keys[h]});
            while (lines.next())
                lineTexts << textsOf(lines, paradoxLineColumns());
        }
        for (const QStringList &line : lineTexts) {
            if (!writeRow(*lineWriter, line, number, &result.message)) {
                discard();
                return result;
            }
            ++result.lines;
        }
        if (progress)
            progress(result.headers, result.lines);
    }

    headerWriter->doc.reset(); // closes and completes the files
    lineWriter->doc.reset();
    if (!swapIn({&*headerWriter, &*lineWriter}, &result.message)) {
        QFile::remove(headerWriter->tempPath);
        QFile::remove(lineWriter->tempPath);
        return result;
    }
    result.sent = true;
    return result;
}

QStringList prescriptionNumbersBetween(const QString &from, const QString &to)
{
    QStringList numbers;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"SHOMAR\" FROM \"C2\" WHERE \"TARIWW\" >= ? AND \"TARIWW\" <= ? "
                                          "ORDER BY \"TARIWW\", \"SHOMAR\""),
                           {from, to});
    while (q.next())
        numbers << q.value(0).toString();
    return numbers;
}

} // namespace tarvan::clinic
