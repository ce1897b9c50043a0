// SPDX-License-Identifier: GPL-3.0-or-later
// The Access file read through mdbtools' library: the file is opened read-only by its path,
// each table read whole with every column bound as text.
#include "purchasing/invoice_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mdbtools.h>

#include <algorithm>
#include <vector>

namespace tarvan::purchasing {

namespace {

class AccessInvoiceFile : public InvoiceFileSource
{
public:
    explicit AccessInvoiceFile(QString path) : m_path(std::move(path)) {}
    ~AccessInvoiceFile() override
    {
        if (m_mdb)
            mdb_close(m_mdb);
    }
    AccessInvoiceFile(const AccessInvoiceFile &) = delete;
    AccessInvoiceFile &operator=(const AccessInvoiceFile &) = delete;

    std::optional<FileTable> readTable(const QString &table, QString *error) override
    {
        if (!open(error))
            return std::nullopt;
        QByteArray name = table.toUtf8();
        MdbTableDef *def = mdb_read_table_by_name(m_mdb, name.data(), MDB_TABLE);
        if (!def) {
            *error = QStringLiteral("جدول %1 در فايل فاکتورها نيست").arg(table);
            return std::nullopt;
        }
        FileTable out;
        mdb_read_columns(def);
        mdb_rewind_table(def);
        const unsigned int count = def->num_cols;
        std::vector<std::vector<char>> values(count, std::vector<char>(MDB_BIND_SIZE + 1, '\0'));
        std::vector<int> lengths(count, 0);
        for (unsigned int i = 0; i < count; ++i) {
            const auto *col = static_cast<const MdbColumn *>(g_ptr_array_index(def->columns, i));
            out.columns << QString::fromUtf8(col->name);
            mdb_bind_column(def, int(i) + 1, values[i].data(), &lengths[i]);
        }
        while (mdb_fetch_row(def)) {
            QStringList row;
            for (unsigned int i = 0; i < count; ++i) {
                const int len = std::clamp(lengths[i], 0, int(MDB_BIND_SIZE));
                row << QString::fromUtf8(values[i].data(), len);
            }
            out.rows << row;
        }
        mdb_free_tabledef(def);
        return out;
    }

private:
    bool open(QString *error)
    {
        if (m_mdb)
            return true;
        if (!QFileInfo(m_path).isFile()) {
            *error = QStringLiteral("فايل فاکتورها پيدا نشد: ") + QDir::toNativeSeparators(m_path);
            return false;
        }
        const QByteArray path = QFile::encodeName(m_path);
        m_mdb = mdb_open(path.constData(), MDB_NOFLAGS);
        if (m_mdb && !mdb_read_catalog(m_mdb, MDB_TABLE)) {
            mdb_close(m_mdb);
            m_mdb = nullptr;
        }
        if (!m_mdb) {
            *error = QStringLiteral("فايل فاکتورها خوانده نشد: ") + QDir::toNativeSeparators(m_path);
            return false;
        }
        return true;
    }

    QString m_path;
    MdbHandle *m_mdb = nullptr;
};

} // namespace

std::unique_ptr<InvoiceFileSource> accessInvoiceFile(const QString &path)
{
    return std::make_unique<AccessInvoiceFile>(path);
}

} // namespace tarvan::purchasing
