// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QStandardItemModel;

namespace Ui {
class TForm1;
}

// The main window: shows the session (pharmacy, today, week day, clock, operator, tariff
// flag), opens the work windows from its function-key menu and holds the clinic site's
// configuration panel.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Ui::TForm1 *ui() const { return m_ui.get(); }

    // Shows the login window while no one has signed in; null shows nothing.
    static void setLoginWindowOpener(std::function<void()> opener);

    // Asks for the management access code; nullopt when cancelled. Tests replace it.
    static void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

    // Menu entries (a static text and its key button, both switched when the name
    // "StaticText6" or "Button6" or the key "F1" is in the set) and clinic buttons ("Button14", ...) in the
    // set are enabled, all others disabled. The exit entry is always enabled.
    void applyJobCodeRights(const QSet<QString> &enabledEntries);

public slots:
    // The login calls this once a user has signed in.
    void loginFinished();

    void FormShow();
    void FormPaint();
    void Edit2Change();
    void Edit4Change();
    void CheckBox1Click();
    void CheckBox4Click();
    void Button19Click();
    void Memo1Click();
    void Edit44DblClick();
    void StaticText12Click();
    void Label25Click();
    void Label26Click();
    void Button14Click();
    void Button25Click();
    void Button26Click();
    void Button27Click();
    void Button28Click();
    void Button16Click();
    void Button12Click();
    void Button20Click();
    void Button22Click();
    void Button23Click();
    void Button24Click();
    void Button33Click();
    // The work-group browser's navigators: members (with deletion), users and groups.
    void DBNavigator2Click(int step);
    void DBNavigator2DeleteClick();
    void DBNavigator1Click(int step);
    void DBNavigator3Click(int step);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSession();
    void applySiteMode();
    void refreshDate();
    void applyWeekDay(bool midnightRoll);
    void applyTariff();
    void colourWeekDay();
    // Opens the window of a menu entry, known by its static text, while that is enabled.
    void runEntry(const QWidget *text, const QString &entry);
    void onActionTriggered(const QWidget *text, const QString &entry);
    void departmentCounter(const QString &entry, const QString &warning, const QString &group);
    bool releaseSignIn();

    std::unique_ptr<Ui::TForm1> m_ui;
    bool m_loginRequested = false;
    bool m_exiting = false;
    // The clinic panel was on show when the work-group browser took its place.
    bool m_panel3Covered = false;
    void reloadWorkGroups(int row);
    void showUserRow();
    void showGroupRow();

    QStandardItemModel *m_workGroups = nullptr;
    QList<QPair<QString, QString>> m_userNames;
    int m_userRow = 0;
    QStringList m_groupNames;
    int m_groupRow = 0;
};

// The single main window, created on first use.
TForm1 *Form1();
