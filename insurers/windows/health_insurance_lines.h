// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's lines grid over the operator's lines, with its colours and
// flag words, and the current-line editor (shape, instruction, dose, shares, message).
#include "insurers/health_insurance_work.h"

#include <QAbstractTableModel>
#include <QObject>
#include <functional>

class QWidget;

namespace Ui {
class TForm131;
}

namespace tarvan::insurers {

class HealthLinesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setLines(QList<HealthLine> lines);
    const QList<HealthLine> &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The columns a person may edit in the grid, with what writes a typed cell (false when
    // nothing was written); none by default.
    using CellWriter = std::function<bool(qint64 lineKey, const char *column, const QString &typed)>;
    void setEditableColumns(QList<int> columns, CellWriter writer);

private:
    QList<HealthLine> m_lines;
    QList<int> m_editable;
    CellWriter m_writer;
};

// Said by a tool that works on the grid's current line when there is none.
inline QString noCurrentLineText() { return QStringLiteral(u"رديفي از نسخه انتخاب نشده است؛ ابتدا اقلام نسخه را فراخواني کنيد و رديفي را انتخاب کنيد."); }
// Said when the operator's lines are read again and there are none.
inline QString noLinesText() { return QStringLiteral(u"نسخه در دست کار رديفي ندارد."); }

class HealthLinesPart : public QObject
{
    Q_OBJECT
public:
    HealthLinesPart(Ui::TForm131 *ui, std::function<QString()> operatorKey, QObject *parent);

    // Reads the operator's lines again, keeping the current row where it can.
    void reload();
    const HealthLinesModel *model() const { return m_model; }
    // The key of the grid's current line, 0 when none; the line of `key` made current.
    qint64 currentKey() const;
    void selectKey(qint64 key);
    // The keyless lines the portal comparison added are listed after the operator's.
    void setPortalRows(const QList<qint64> *keys) { m_portalRows = keys; }
    HealthLinesModel *model() { return m_model; }

    void ComboBox1Choice();
    void ComboBox1Enter();
    void ComboBox1Exit();
    void ComboBox2Choice();
    void ComboBox3Choice();
    void ComboBox3Enter(); // the amount list of the line's dosage form

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Leaving the frequency or the amount box empties the line editor's three boxes;
    // entering the amount box fills its list.
    void focusMoved(QWidget *from, QWidget *to);
    void showCurrentLine();
    bool write(LineText which, const QString &text);
    void goToRow(int row, int column);

    Ui::TForm131 *m_ui;
    std::function<QString()> m_operatorKey;
    HealthLinesModel *m_model;
    const QList<qint64> *m_portalRows = nullptr;
    QObject *m_frequencyList = nullptr; // the frequency box's list
    bool m_frequencyListOpen = false; // the frequency box's list shows, or has just closed
};

} // namespace tarvan::insurers
