// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensed-goods list of the invoice browser: the posted lines of open stays and ward
// consumables, narrowed as the six boxes are typed into, return lines in their colour.
#include <QObject>

class QLineEdit;
class QWidget;

namespace tarvan::hospital {

struct GoodsLine;
struct HospitalScreens;

class GoodsListPart : public QObject
{
    Q_OBJECT
public:
    GoodsListPart(HospitalScreens &s, QWidget *window);
    ~GoodsListPart() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button46Click();
    void Button54Click();
    void filterChanged();
    void show(const QList<GoodsLine> &lines);
    QList<QLineEdit *> boxes() const;

    HospitalScreens &m_s;
    bool m_clearing = false;
};

} // namespace tarvan::hospital
