// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triage window's search panel at work: the search on every change of a filter box, the
// calls list with its telephone and address boxes, the answers of the current call, the four
// reports and the way to the current call's follow-up.
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

class TForm117;
class QLineEdit;
class QStandardItemModel;
namespace Ui {
class TForm117;
class TriageSearchPanel;
}

namespace tarvan::clinic {

class TriageSearchPart : public QObject
{
    Q_OBJECT

public:
    explicit TriageSearchPart(TForm117 *window);

    bool shown() const;
    void Button29Click(); // open the panel
    void Button44Click(); // leave it
    void search(bool ordered); // a filter box changed
    void Button49Click(); // print the chosen report
    void Button33Click(); // the current call's follow-up
    // The report window closed: the current call's answers again, the same call current.
    void reportClosed();
    // A follow-up was saved for the current call: its row is read again.
    void refreshCurrentCall();

    const QList<QSqlRecord> &calls() const { return m_calls; }
    const QList<QSqlRecord> &answers() const { return m_answers; }
    std::optional<QSqlRecord> currentCall() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCalls(const QList<QSqlRecord> &rows, std::optional<qint64> keepKey = std::nullopt);
    void showAnswers(const QList<QSqlRecord> &rows);
    void currentRowChanged(int row);
    void reloadAnswers();
    void postContact();
    QString dateBox(const QLineEdit *box) const;

    TForm117 *m_window;
    Ui::TForm117 *m_ui;
    Ui::TriageSearchPanel *m_panel;
    QStandardItemModel *m_callModel;
    QStandardItemModel *m_answerModel;
    QList<QSqlRecord> m_calls;
    QList<QSqlRecord> m_answers;
    int m_current = -1;
    // What the telephone and address boxes showed for the current call when it became
    // current; a difference is written when the list leaves the call.
    QString m_shownPhone;
    QString m_shownAddress;
    bool m_filling = false;
};

} // namespace tarvan::clinic
