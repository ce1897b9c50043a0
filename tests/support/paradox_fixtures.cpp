// SPDX-License-Identifier: GPL-3.0-or-later
#include "paradox_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
extern "C" {
#include <paradox.h>
}

namespace tarvan::test {

namespace {

void quiet(pxdoc_t *, int, const char *, void *) {}

} // namespace

void createTimestampTable(const QString &path, int number)
{
    pxdoc_t *doc = PX_new();
    doc->errorhandler = quiet;
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * 3, "fields"));
    const struct {
        const char *name;
        char type;
        int length;
    } shape[] = {{"SHOMAR", pxfNumber, 8}, {"NAME1", pxfAlpha, 20}, {"STAMP", pxfTimestamp, 8}};
    for (int i = 0; i < 3; ++i) {
        fields[i].px_fname = PX_strdup(doc, shape[i].name);
        fields[i].px_ftype = shape[i].type;
        fields[i].px_flen = shape[i].length;
        fields[i].px_fdc = 0;
    }
    if (PX_create_file(doc, fields, 3, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB) != 0)
        qFatal("cannot create %s", qPrintable(path));
    PX_set_parameter(doc, "tablename", "A1");
    pxval_t shomar{}, name{}, stamp{};
    shomar.type = pxfNumber;
    shomar.value.dval = number;
    char text[] = "abc";
    name.type = pxfAlpha;
    name.value.str.val = text;
    name.value.str.len = 3;
    stamp.type = pxfTimestamp;
    stamp.value.dval = 63'800'000'000'000.0; // milliseconds since the year 1
    pxval_t *values[] = {&shomar, &name, &stamp};
    PX_insert_record(doc, values);
    PX_close(doc);
    PX_delete(doc);
}

QByteArray damagedParadoxTable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("A1.DB"));
    createTimestampTable(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray bytes = f.read(482);
    bytes[0x25] = 0x01;
    return bytes;
}

} // namespace tarvan::test
