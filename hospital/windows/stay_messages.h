// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admission screen's messages and questions: small tool windows over the hospital
// window, window-modal and shown without waiting; the answer comes back through a callback.
#include "shell/windows/notice_window.h"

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
    tarvan::windows::KeyboardReturn m_return;
};

// Each message is its own window class over its own form; they differ only in their form.
// The sheet's messages (sheet_messages.h) are made the same way.
#define TARVAN_STAY_MESSAGE(Class)                                                                                 \
    class Class : public StayMessage                                                                               \
    {                                                                                                              \
    public:                                                                                                        \
        explicit Class(QWidget *parent = nullptr);                                                                 \
        ~Class() override;                                                                                         \
        QList<QAbstractButton *> buttons() const override;                                                         \
        std::unique_ptr<Ui::Class> ui;                                                                             \
    };

// The definitions of the message over form TForm<n>: its buttons, first to last, and its one
// window Form<n>(). For the .cpp files that include the form's ui header and
// shell/windows/window_registry.h.
#define TARVAN_STAY_MESSAGE_DEFINITION(n, ...)                                                                     \
    TForm##n::TForm##n(QWidget *parent) : StayMessage(parent), ui(std::make_unique<Ui::TForm##n>())                \
    {                                                                                                              \
        ui->setupUi(this);                                                                                         \
        connectButtons();                                                                                          \
    }                                                                                                              \
    TForm##n::~TForm##n() = default;                                                                               \
    QList<QAbstractButton *> TForm##n::buttons() const                                                             \
    {                                                                                                              \
        return {__VA_ARGS__};                                                                                      \
    }                                                                                                              \
    TForm##n *Form##n()                                                                                            \
    {                                                                                                              \
        return tarvan::windows::single<TForm##n>();                                                                \
    }

// "شماره پرونده تکراري": the case-record number names another patient.
TARVAN_STAY_MESSAGE(TForm13)
// The patient is already admitted.
TARVAN_STAY_MESSAGE(TForm41)
// The operating-room and anaesthesia sheet counts differ: back (0) or go on (1).
TARVAN_STAY_MESSAGE(TForm47)
// The stay has sheets and is not deleted here.
TARVAN_STAY_MESSAGE(TForm48)
// Delete the stay? No (0) or yes (1).
TARVAN_STAY_MESSAGE(TForm49)


TForm13 *Form13();
TForm41 *Form41();
TForm47 *Form47();
TForm48 *Form48();
TForm49 *Form49();
