// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admission screen's messages and questions: small tool windows over the hospital
// window, window-modal and shown without waiting; the answer comes back through a callback.
#include <QAbstractButton>
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TForm13;
class TForm41;
class TForm47;
class TForm48;
class TForm49;
} // namespace Ui

// Shows a message over `over` and calls back with the index of the button pressed (0 the
// first, which Esc and Enter also press).
class StayMessage : public QDialog
{
    Q_OBJECT
public:
    void showOver(QWidget *over, std::function<void(int)> answered);
    // The buttons, first to last, for tests and the window's own keys.
    virtual QList<QAbstractButton *> buttons() const = 0;

protected:
    explicit StayMessage(QWidget *parent);
    void connectButtons();
    void reject() override;

private:
    void answer(int index);
    std::function<void(int)> m_answered;
};

// "شماره پرونده تکراري": the case-record number names another patient.
class TForm13 : public StayMessage
{
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
    ~TForm13() override;
    QList<QAbstractButton *> buttons() const override;
    std::unique_ptr<Ui::TForm13> ui;
};

// The patient is already admitted.
class TForm41 : public StayMessage
{
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);
    ~TForm41() override;
    QList<QAbstractButton *> buttons() const override;
    std::unique_ptr<Ui::TForm41> ui;
};

// The operating-room and anaesthesia sheet counts differ: back (0) or go on (1).
class TForm47 : public StayMessage
{
    Q_OBJECT
public:
    explicit TForm47(QWidget *parent = nullptr);
    ~TForm47() override;
    QList<QAbstractButton *> buttons() const override;
    std::unique_ptr<Ui::TForm47> ui;
};

// The stay has sheets and is not deleted here.
class TForm48 : public StayMessage
{
    Q_OBJECT
public:
    explicit TForm48(QWidget *parent = nullptr);
    ~TForm48() override;
    QList<QAbstractButton *> buttons() const override;
    std::unique_ptr<Ui::TForm48> ui;
};

// Delete the stay? No (0) or yes (1).
class TForm49 : public StayMessage
{
    Q_OBJECT
public:
    explicit TForm49(QWidget *parent = nullptr);
    ~TForm49() override;
    QList<QAbstractButton *> buttons() const override;
    std::unique_ptr<Ui::TForm49> ui;
};

TForm13 *Form13();
TForm41 *Form41();
TForm47 *Form47();
TForm48 *Form48();
TForm49 *Form49();
