// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's side of a Paradox table (through pxlib): its fields with their types and
// lengths, what its header says of the whole table, and its records as texts.
#include "platform/outside_formats.h"

#include <QFile>
#include <memory>
extern "C" {
#include <paradox.h>
}
#include <unicode/ucnv.h>

namespace tarvan::outside::formats {

namespace {

void quietErrors(pxdoc_t *, int, const char *, void *) {}

struct DocDeleter {
    void operator()(pxdoc_t *doc) const
    {
        PX_close(doc);
        PX_delete(doc);
    }
};

// Only these values point at memory the library allocated for the record; the others
// hold their number in the same union.
bool ownsMemory(int type)
{
    switch (type) {
    case pxfAlpha:
    case pxfBCD:
    case pxfBytes:
    case pxfMemoBLOb:
    case pxfBLOb:
    case pxfFmtMemoBLOb:
    case pxfOLE:
    case pxfGraphic:
        return true;
    default:
        return false;
    }
}

struct Decoder {
    UConverter *conv = nullptr;
    explicit Decoder(int codePage)
    {
        UErrorCode status = U_ZERO_ERROR;
        conv = ucnv_open(paradoxCharset(codePage).toLatin1().constData(), &status);
        if (U_FAILURE(status))
            conv = nullptr;
    }
    ~Decoder()
    {
        if (conv)
            ucnv_close(conv);
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    QString text(const char *bytes, int length) const
    {
        int n = 0;
        while (n < length && bytes[n] != '\0')
            ++n;
        if (!conv)
            return QString::fromLatin1(bytes, n);
        QString out(n * 2 + 1, Qt::Uninitialized);
        UErrorCode status = U_ZERO_ERROR;
        const int written = ucnv_toUChars(conv, reinterpret_cast<UChar *>(out.data()), int(out.size()), bytes, n,
                                          &status);
        if (U_FAILURE(status))
            return QString::fromLatin1(bytes, n);
        out.resize(written);
        return out;
    }
};

QString twoDigits(long v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Paradox counts days from the first of January of the year 1.
QString dateText(long days)
{
    int y = 0, m = 0, d = 0;
    PX_SdnToGregorian(days + 1721425L, &y, &m, &d);
    return QStringLiteral("%1/%2/%3").arg(y, 4, 10, QLatin1Char('0')).arg(twoDigits(m), twoDigits(d));
}

QString timeText(long milliseconds)
{
    const long s = milliseconds / 1000;
    return twoDigits(s / 3600) + QLatin1Char(':') + twoDigits(s / 60 % 60) + QLatin1Char(':') + twoDigits(s % 60);
}

QString valueText(const pxval_t &v, const Decoder &decoder)
{
    if (v.isnull)
        return {};
    switch (v.type) {
    case pxfAlpha:
        return v.value.str.val ? decoder.text(v.value.str.val, v.value.str.len) : QString();
    case pxfBCD:
        return v.value.str.val ? QString::fromLatin1(v.value.str.val, qstrnlen(v.value.str.val, v.value.str.len))
                               : QString();
    case pxfNumber:
    case pxfCurrency:
        return QString::number(v.value.dval, 'g', 15);
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfLogical:
        return QString::number(v.value.lval);
    case pxfDate:
        return dateText(v.value.lval);
    case pxfTime:
        return timeText(v.value.lval);
    case pxfTimestamp: {
        // Milliseconds since the start of the year 1.
        const double ms = v.value.dval;
        if (!(ms >= 0 && ms < 1e15))
            return {};
        const long days = long(ms / 86'400'000.0);
        return dateText(days) + QLatin1Char(' ') + timeText(long(ms - double(days) * 86'400'000.0));
    }
    default:
        return {}; // bytes and blobs are not carried
    }
}

void freeRecord(pxdoc_t *doc, pxval_t **values, int fields)
{
    for (int i = 0; i < fields; ++i) {
        pxval_t *v = values[i];
        if (!v)
            continue;
        if (ownsMemory(v->type) && !v->isnull && v->value.str.val)
            doc->free(doc, v->value.str.val);
        doc->free(doc, v);
    }
    doc->free(doc, values);
}

} // namespace

// Facts: "codePage", "fileType" (pxlib's file type number) and "keyFields" (primary key
// fields) from the header.
Reading readParadox(const Request &request)
{
    std::unique_ptr<pxdoc_t, DocDeleter> doc(PX_new());
    if (!doc)
        return refused(Refusal::Damaged);
    doc->errorhandler = quietErrors;
    if (PX_open_file(doc.get(), QFile::encodeName(request.path).constData()) != 0 || !doc->px_head)
        return refused(Refusal::Unreadable);
    const pxhead_t *head = doc->px_head;
    Reading reading;
    Table &table = reading.table;
    table.facts.insert(QStringLiteral("codePage"), head->px_doscodepage);
    table.facts.insert(QStringLiteral("fileType"), int(head->px_filetype));
    table.facts.insert(QStringLiteral("keyFields"), head->px_primarykeyfields);
    const int fieldCount = PX_get_num_fields(doc.get());
    if (fieldCount < 0 || fieldCount > 255)
        return refused(Refusal::Unreadable);
    for (int i = 0; i < fieldCount; ++i) {
        const pxfield_t *f = PX_get_field(doc.get(), i);
        if (!f || !f->px_fname)
            return refused(Refusal::Unreadable);
        table.fields << Field{QString::fromLatin1(f->px_fname), int(f->px_ftype), f->px_flen, f->px_fdc};
    }
    if (request.fieldsOnly)
        return reading;
    const Decoder decoder(head->px_doscodepage);
    const int records = PX_get_num_records(doc.get());
    for (int r = 0; r < records; ++r) {
        if (table.rows.size() >= request.maxRows)
            return refused(Refusal::TooLarge);
        pxval_t **values = PX_retrieve_record(doc.get(), r);
        if (!values)
            continue;
        QStringList row;
        for (int i = 0; i < fieldCount; ++i)
            row << (values[i] ? valueText(*values[i], decoder) : QString());
        freeRecord(doc.get(), values, fieldCount);
        table.rows << row;
    }
    return reading;
}

} // namespace tarvan::outside::formats
