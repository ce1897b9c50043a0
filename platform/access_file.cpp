// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's side of an Access database (through mdbtools): one table, opened read-only
// by the file's path, every column bound as text.
#include "platform/outside_formats.h"

#include <QFile>

#include <mdbtools.h>

#include <algorithm>
#include <vector>

namespace tarvan::outside::formats {

namespace {

struct OpenDatabaseFile {
    MdbHandle *mdb = nullptr;
    ~OpenDatabaseFile()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

struct TableDef {
    MdbTableDef *def = nullptr;
    ~TableDef()
    {
        if (def)
            mdb_free_tabledef(def);
    }
};

} // namespace

Reading readAccess(const Request &request)
{
    OpenDatabaseFile handle;
    const QByteArray path = QFile::encodeName(request.path);
    handle.mdb = mdb_open(path.constData(), MDB_NOFLAGS);
    if (!handle.mdb || !mdb_read_catalog(handle.mdb, MDB_TABLE))
        return refused(Refusal::Unreadable);
    QByteArray name = request.table.toUtf8();
    // Only an object of the table kind is asked for: a query of that name is no table.
    TableDef table;
    table.def = mdb_read_table_by_name(handle.mdb, name.data(), MDB_TABLE);
    if (!table.def)
        return refused(Refusal::NoSuchTable);
    if (!mdb_read_columns(table.def))
        return refused(Refusal::Unreadable);
    mdb_rewind_table(table.def);
    Reading reading;
    const unsigned int count = table.def->num_cols;
    std::vector<std::vector<char>> values(count, std::vector<char>(MDB_BIND_SIZE + 1, '\0'));
    std::vector<int> lengths(count, 0);
    for (unsigned int i = 0; i < count; ++i) {
        const auto *col = static_cast<const MdbColumn *>(g_ptr_array_index(table.def->columns, i));
        reading.table.fields << Field{QString::fromUtf8(col->name), col->col_type, col->col_size, 0};
        mdb_bind_column(table.def, int(i) + 1, values[i].data(), &lengths[i]);
    }
    while (mdb_fetch_row(table.def)) {
        if (reading.table.rows.size() >= request.maxRows)
            return refused(Refusal::TooLarge);
        QStringList row;
        for (unsigned int i = 0; i < count; ++i) {
            const int len = std::clamp(lengths[i], 0, int(MDB_BIND_SIZE));
            row << QString::fromUtf8(values[i].data(), len);
        }
        reading.table.rows << row;
    }
    return reading;
}

} // namespace tarvan::outside::formats
