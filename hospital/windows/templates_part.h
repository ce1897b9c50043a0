// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription-names panel of the sheet entry screen: the templates and their lines with
// their navigators, adding and deleting them, the multiplier, and applying the current
// template to the sheet through line entry.
#include <QObject>
#include <functional>

class QTableWidget;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class ItemSearchPart;
class SheetLinesPart;

class TemplatesPart : public QObject
{
    Q_OBJECT
public:
    // `switchPanel` shows or hides a full-window panel of the window.
    TemplatesPart(HospitalScreens &s, ItemSearchPart &items, SheetLinesPart &lines, QWidget *window,
                  std::function<void(QWidget *, bool)> switchPanel);
    ~TemplatesPart() override;

    // The current template's key, 0 without one.
    qint64 currentTemplate() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button112Click();
    void Button109Click();
    void Button107Click();
    void Button108Click();
    void Button110Click();
    void Button111Click();
    void loadTemplates(qint64 current);
    void loadLines();
    void templateEdited(int row);
    void lineEdited(int row);
    void applyTemplate();
    void focusChanged(QWidget *old, QWidget *now);

    HospitalScreens &m_s;
    ItemSearchPart &m_items;
    SheetLinesPart &m_lines;
    QWidget *m_window;
    std::function<void(QWidget *, bool)> m_switchPanel;
    bool m_filling = false;
};

} // namespace tarvan::hospital
