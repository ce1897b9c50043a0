// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace tarvan {

// An operator's key: the user row's `family` column, one blank, its `name` column. A user
// registered with neither (the first manager is created from a user name alone) is known by
// the user name, so that the operator box and the saved prescriptions never name an operator
// by a blank. Every working table is kept by this text: it never changes with the names'
// headings.
QString operatorKeyOf(const QString &familyColumn, const QString &nameColumn, const QString &userName);

// The running program's shared state, which every window reads: today's date and the
// clock, the pharmacy's name, the signed-in user and the operator key derived from it,
// the tariff flag and the site settings. The main window shows it.
class Session : public QObject
{
    Q_OBJECT
public:
    static Session &instance();

    // Today as the program sees it. Moves only at midnight (or at a refresh).
    QString persianDate() const { return m_persianDate; }   // "yyyy/mm/dd"
    QDate gregorianDate() const { return m_gregorianDate; }
    QString clockText() const { return m_clockText; }       // "hh:mm:ss"

    QString pharmacyName() const { return m_pharmacyName; }
    void setPharmacyName(const QString &name) { m_pharmacyName = name; }

    // Signed-in user; empty before the first login.
    QString userId() const { return m_userId; }
    // The user's two names, each as the users list heads it: the user row's `family` column
    // holds the name typed under "نام" (the first name), its `name` column the one typed under
    // "نام خانوادگي" (the family name). Every screen and print that shows the signed-in user's
    // names takes them from here, each under its own heading.
    QString firstName() const { return m_firstName; }
    QString familyName() const { return m_familyName; }
    QString userName() const { return m_userName; }
    QString jobCode() const { return m_jobCode; }
    bool loginPending() const { return m_loginPending; }
    // The key of every per-operator working table (see operatorKeyOf).
    QString operatorKey() const { return operatorKeyOf(m_firstName, m_familyName, m_userName); }
    // `firstName` is the user row's `family` column, `familyName` its `name` column.
    void signIn(const QString &id, const QString &firstName, const QString &familyName,
                const QString &userName, const QString &jobCode);
    void resetLogin();
    // A user's row was edited: when it is the signed-in user's, the session takes the new
    // names at once (the operator of the fee rows and receipts from now on). The user name
    // (which holds the sign-in lock), the job code and its rights stay as signed in until
    // the next sign-in.
    void userEdited(const QString &id, const QString &firstName, const QString &familyName);

    bool nightTariff() const { return m_nightTariff; }
    void setNightTariff(bool on);
    // The pharmacy kind as the main window read it at start (CHAGHF.DRGSTO); empty until
    // then. The fee of a prescription follows this copy.
    QString pharmacyKind() const { return m_pharmacyKind; }
    void setPharmacyKind(const QString &kind) { m_pharmacyKind = kind; }

    // Site settings of the installation, fixed for the run.
    bool siteMode() const { return m_siteMode; }
    bool cashierMode() const { return m_cashierMode; }
    // A workstation that takes influenza triage calls: the reception shows its triage button.
    bool influenzaTriage() const { return m_influenzaTriage; }
    QString scannedFilesFolder() const { return m_scannedFilesFolder; }
    QString picturesFolder() const { return m_picturesFolder; }
    // The file a new X-ray picture is taken in from (this workstation's scanner writes it).
    QString pictureIntakeFile() const { return m_pictureIntakeFile; }
    void loadInstallationSettings();

    // Reads the clock now; emits dateChanged when the day moved since the last refresh.
    void refreshDate();
    // Starts the one-second clock (the main window does this once at start).
    void startClock();
    // Tests replace the clock.
    void setNowFunction(std::function<QDateTime()> now);
    QDateTime now() const { return m_now(); }

signals:
    void clockTicked(const QString &clockText);
    void dateChanged(const QString &persianDate);
    void userChanged();
    void nightTariffChanged(bool on);

private:
    Session();
    void tick();

    std::function<QDateTime()> m_now;
    QTimer m_timer;
    QString m_persianDate;
    QDate m_gregorianDate;
    QString m_clockText;
    QString m_pharmacyName;
    QString m_userId, m_firstName, m_familyName, m_userName, m_jobCode;
    bool m_loginPending = true;
    bool m_nightTariff = false;
    QString m_pharmacyKind;
    bool m_siteMode = false;
    bool m_cashierMode = false;
    bool m_influenzaTriage = false;
    QString m_scannedFilesFolder, m_picturesFolder, m_pictureIntakeFile;
};

} // namespace tarvan
