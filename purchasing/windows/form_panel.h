// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel of the purchase and return windows made from its own form: the form's controls
// are the panel's children, reached through the form's generated Ui class. Each window's
// form holds the panel as a promoted frame in the place and with the size the panel has
// always had. The panels are made in form_panels.cpp, where their forms are known.
#include <QFrame>
#include <memory>

template <class Form>
class FormPanel : public QFrame
{
public:
    explicit FormPanel(QWidget *parent = nullptr);
    ~FormPanel() override;
    Form *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Form> m_ui;
};
