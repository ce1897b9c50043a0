// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operator's work rows of the health-record window (ANFOLANZA4S): the items dispensed on
// the prescription in hand, registered one by one while the dispensing window stores its
// lines, edited by the operator, and sent as a whole by the save. Every read selects one
// operator's rows in the order they were added (their key order).
#include "insurers/health_record_fetch.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlQueryModel>
#include <QString>
#include <optional>

namespace tarvan::health {

struct WorkRow {
    qint64 PRIMAR = 0;
    QString AGHDAM, A1, A2, OPRATOR, NAMEKHANEVADGIBEMAR, SHOMAREPERSONELY, TAREKHTAMAS, GENSIT, IRC, SHOMARHTAMAS,
        NAMEKHANEVADGITAMAS, NAMEBEMAR, TRYAJ, NAMETAMAS, NESBAT, SAATTAMAS, ADRES;
    // NULL integers read as nothing
    std::optional<qint64> CN, B, B1, SHOMARHDOVOM;
};

// One row of the national drug list IRX, the columns a registration and a hand-off read.
struct DrugListRow {
    QString RxCode, FullEnBrandName, GenericCode, IRC, PackageCount, b4;
};

// The dispensing window's boxes a registration reads and may write: the patient share,
// the line total, the organisation share and the quantity.
struct LineBoxes {
    QString patientShare, lineTotal, organisationShare, quantity;
};

struct Registration {
    QString operatorKey;
    bool compound = false; // "ترکيبي"
    bool newItem = false;  // "کالاي جديد": no frequency, shape, route or remarks
    std::optional<PrescribedItemRow> prescribed;
    std::optional<DrugListRow> drug;
};

struct RegistrationResult {
    bool ok = false;
    QString message;  // why no row was stored
    LineBoxes boxes;  // the dispensing window's boxes as the registration leaves them
    qint64 primar = 0; // the new row's key
};

// Registers one work row from the line in the dispensing window (empty boxes become "0";
// a patient share of "0" puts the line total into the organisation share), renumbers the
// operator's rows and marks each as its own substitute key (AGHDAM := PRIMAR), all in one
// transaction. A share or quantity that is not a whole number stores nothing and changes no
// box.
RegistrationResult registerWorkRow(const Registration &registration, const LineBoxes &boxes);

QList<WorkRow> workRows(const QString &operatorKey);

// The work-row grid's caption of a work-row column, or the column's name for one it has none.
QString workRowCaption(const QString &column);

struct WorkSums {
    qint64 insured = 0, organisation = 0, total = 0; // B, B1, SHOMARHDOVOM
};
// Over the operator's rows whose A1 is empty (substitutes are not counted).
WorkSums workSums(const QString &operatorKey);

// Removes one of the operator's rows and numbers the rest 1..n again.
void deleteWorkRow(const QString &operatorKey, qint64 primar);
void deleteAllWorkRows(const QString &operatorKey);
// AGHDAM := PRIMAR on every one of the operator's rows.
void markOwnKeys(const QString &operatorKey);
// Sets 1..n on A2 in key order.
void renumberWorkRows(const QString &operatorKey);
// A typed cell; nothing when stored, otherwise the message (text into a number column).
std::optional<QString> setWorkRowCell(const QString &operatorKey, qint64 primar, const QString &column,
                                      const QString &text);
// Writes a code list's code and text into two text columns of one of the operator's rows.
void setWorkRowCode(const QString &operatorKey, qint64 primar, const QString &codeColumn, const QString &code,
                    const QString &textColumn, const QString &text);

// The operator's list of prescribed items is emptied ("حذف کلي" of that list).
void deletePrescribedItems(const QString &operatorKey);

// The work-row grid: the operator's rows under their Persian captions, editable in place.
class WorkRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void load(const QString &operatorKey);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const WorkRow *rowAt(int row) const;

signals:
    // A typed cell was refused; the window tells the user.
    void refused(const QString &message);

private:
    QString m_operator;
    QList<WorkRow> m_rows;
};

// The national drug list: the drug of one e-prescription code, or the drugs whose brand name
// starts with a typed text, ordered by RxCode.
class DrugListModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;
    void showCode(const QString &rxCode);
    void showNamePrefix(const QString &typed);
    std::optional<DrugListRow> drugAt(int row) const;
    // The list's columns titled in Persian for what they hold.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

} // namespace tarvan::health
