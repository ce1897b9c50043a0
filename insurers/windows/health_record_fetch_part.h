// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fetch of a prescription by health identifier: the received panel's boxes, the
// operator's list of prescribed items with its ingredient lines, and the copy of the received
// prescription into the head.
#include <QObject>

class TForm143;
namespace Ui {
class TForm143;
}
namespace tarvan::health {
struct ReceivedPrescription;
class PrescribedItemsModel;
}

class HealthRecordFetchPart : public QObject
{
    Q_OBJECT
public:
    explicit HealthRecordFetchPart(TForm143 *window);

    // Reads the operator's list again.
    void reloadList();
    tarvan::health::PrescribedItemsModel *items() const { return m_items; }

public slots:
    void Button10Click(); // fetch
    void Button52Click(); // received prescription into the head

private:
    void showReceived(const tarvan::health::ReceivedPrescription &received);

    TForm143 *m_window;
    Ui::TForm143 *m_ui;
    tarvan::health::PrescribedItemsModel *m_items;
};
