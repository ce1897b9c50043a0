// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' editing and deleting of a saved document (F7, F1 in edit mode, F3
// in the list) and the corrections of the working rows: delete mode, the purchase window's
// quantity edit and row move, and its package-quantity panel.
#include <QObject>
#include <QList>
#include <QPointer>
#include <QPushButton>

class DocumentWindow;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
namespace tarvan::windows {
class FloatingPanel;
}

class EditDeletePart : public QObject
{
    Q_OBJECT
public:
    explicit EditDeletePart(DocumentWindow *window);

    bool deleteMode() const;

public slots:
    void Button15Click(); // load the selected document for editing
    void Button12Click(); // save the edit
    void Button11Click(); // delete the selected document
    void Button6Click();  // delete mode on
    void Button7Click();  // delete the current row
    void Button8Click();  // delete mode off
    // purchase window
    void Button40Click();
    void Button107Click();
    void Button105Click(); // quantity edit
    void Button114Click(); // row move
    void Button46Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool purchase() const;
    void paintRowNumber(bool deleting);
    void emptyForDeleteMode();
    void afterRowsChanged(bool focusFirstBox);
    void showCurrentRowNumber();
    void rewriteCurrentRow(bool newQuantity);
    void closeCorrections();
    void showCorrections();
    // The buttons delete mode hid in place of covering them, shown again.
    void restoreUncovered();
    void packageEntered();

    DocumentWindow *w;
    qint64 m_numfa = 0; // the document being edited
    qint64 m_version = 0; // its header's version as loaded
    QFrame *m_panel12 = nullptr;
    QLineEdit *m_rowNumber = nullptr; // DBEdit10
    // purchase window
    QFrame *m_panel61 = nullptr, *m_panel18 = nullptr;
    QTableView *m_grid17 = nullptr;
    tarvan::windows::FloatingPanel *m_correctionsFloat = nullptr;
    QList<QPointer<QPushButton>> m_uncovered;
    QLineEdit *m_savedQuantity = nullptr, *m_newQuantity = nullptr, *m_perPackage = nullptr, *m_packages = nullptr;
};
