// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The template panel of the dispensing window: the list of prescription templates and
// their items, kept there, and the load of a template into the prescription being entered,
// item by item through the item strip and the quick registration.
#include "dispensing/prescription_templates.h"

#include <QObject>
#include <optional>

class TForm29;
class QStandardItemModel;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class TemplatePart : public QObject
{
    Q_OBJECT
public:
    explicit TemplatePart(TForm29 *window);

    void Button99Click();  // open the panel
    void Button100Click(); // new template name
    void Button101Click(); // new item of the current template
    void Button102Click(); // back
    void Button103Click(); // delete the current item
    void Button104Click(); // delete the current template with its items
    // Double click or Enter on a template: its items, from the current item row to the
    // last, each registered as a prescription line.
    void loadTemplate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTemplates(std::optional<int> row);
    void showItems(); // the items of the current template
    std::optional<qint64> currentTemplate() const;
    int currentItemRow() const;
    void closePanel();
    void focusLeft(QWidget *old, QWidget *now);

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    QStandardItemModel *m_templates;
    QStandardItemModel *m_items;
    QList<PrescriptionTemplate> m_templateRows;
    QList<TemplateItem> m_itemRows;
    bool m_loading = false;
};

void installTemplatePart(TForm29 *window);

} // namespace tarvan::dispensing
