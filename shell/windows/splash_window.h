// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

namespace Ui {
class TSplashForm;
}

// Shown while the windows are created at start-up; reacts to no input.
class TSplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *parent = nullptr);
    ~TSplashForm() override;

    // Shows what start-up is doing (the database being reached) and draws it at once, since
    // the step that follows blocks the event loop.
    void showStatus(const QString &text);
    QString status() const;

private:
    std::unique_ptr<Ui::TSplashForm> m_ui;
};
