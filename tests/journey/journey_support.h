// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the journeys share: the program started the way main() starts it on a fresh
// database, and the steps a person takes, each one pictured and checked for controls that
// fall off the screen or overlap.
#include "db_fixture.h"
#include "screen_driver.h"

#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <memory>

class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace tarvan::test {

class ProgramRun
{
public:
    // A fresh database of the engine (a new SQLite file, or a new PostgreSQL schema), a
    // settings file naming it, and the program's own start-up. Fails the test when the
    // program does not start.
    // `settings` are written into the settings file besides the database (site mode...).
    explicit ProgramRun(Engine engine, const QString &shotPrefix, const QVariantMap &settings = {});
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    bool started() const { return m_started; }
    // The program closed and started again on the same database and settings, as a person
    // does to sign in as another user at the same workstation: the sign-in window comes up.
    // False when the program does not start again.
    bool restart();
    Engine engine() const { return m_engine; }
    MessageAnswerer &messages() { return *m_messages; }

    // Pictures the screen as <prefix>-<NN>-<name>.png and notes what a person would find
    // wrong on every shown window: controls that fall off the screen or overlap, boxes that
    // cut off their text, Latin captions and titles, and message windows that did not take
    // the keyboard or give it back (see MessageAnswerer).
    void step(const QString &name);
    // The geometry offences seen so far, prefixed by their step.
    QStringList geometryOffences() const { return m_offences.filter(QStringLiteral(": geometry: ")); }
    // Every offence seen so far, prefixed by its step. A run that ends with offences nobody
    // has looked at fails its test.
    QStringList offences() const { return m_offences; }

    // A step of the journey that must hold: when `holds` is false the test fails with
    // `fault` (and the journey, seeing false, stops).
    bool check(bool holds, const QString &fault);
    // The faults check() has failed on.
    QStringList failedChecks() const { return m_failed; }
    // Waits until `window` is active: the program brings a window it opens to the front
    // itself. Fails with `fault` when it does not.
    bool activate(QWidget *window, const QString &fault);
    // Fails with `fault` when `window` is larger than the screen.
    bool fitsOnScreen(QWidget *window, const QString &fault);

private:
    void note(const QString &label, const QString &kind, const QStringList &found);

    Engine m_engine;
    QString m_prefix;
    int m_step = 0;
    bool m_started = false;
    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<MessageAnswerer> m_messages;
    QStringList m_offences;
    // Offences already noted, so that one seen at every step is reported once.
    QSet<QString> m_seen;
    QStringList m_failed;
};

// A journey needs an X screen with a window manager, and its PostgreSQL run the server that
// TARVAN_TEST_PG names; without them it fails saying so (a journey never skips). Use as
// `if (!journeyOnScreen()) return;`.
bool journeyOnScreen();
bool journeyPostgresNamed();

// The shown or hidden top-level window of the class, or nullptr.
QWidget *topWindow(const char *className);

// The first manager's names as the first start's sign-in asks for them ("نام" and
// "نام خانوادگي").
inline const QString ManagerName = QStringLiteral(u"مريم");
inline const QString ManagerLastName = QStringLiteral(u"احمدي");

// The first start's sign-in: the user name and password typed into the sign-in window, then
// the manager's names, and the offer to make them the manager's accepted. Fails the test when the main window does
// not come up.
void signInFirstManager(ProgramRun &run, const QString &user, const QString &password);

// The start most journeys share: the program started on a fresh database of the engine (see
// ProgramRun, with `settings`) and the first user signed in by keys as the manager (see
// signInFirstManager). nullptr when the journey cannot go on; the test has failed then.
std::unique_ptr<ProgramRun> startAsFirstManager(Engine engine, const QString &shotPrefix,
                                                const QVariantMap &settings = {},
                                                const QString &user = QStringLiteral("modir"),
                                                const QString &password = QStringLiteral("ramz1403"));

// Earlier, at the hospital: the manager ("modir", password "ramz1403") registered the
// dispenser "sara" (job code "8", password "ramz1404"). Fails the test and returns false when
// a registration fails.
bool registerHospitalDispenser();

// A registered user signs in by keys and presses F9 in the main window: the hospital
// window, once it is active; nullptr when any step fails.
QWidget *signInAndOpenHospital(const QString &user, const QString &password);

// The health-insurance service's stand-in answering from the repository's sample file, and
// the sample's terminal, users and passwords in the connection settings.
void useHealthInsuranceSample();

// Earlier, at the hospital: the manager ("modir") registered the dispenser "sara" (job code
// "8", password "ramz1404"), the surgery ward was listed and the patient was admitted to its
// bed 4 on 1403/02/10 under the free plan. Returns the stay's key; a failed registration
// fails the test and returns 0.
inline const QString SurgeryWard = QStringLiteral(u"بخش جراحي");
qint64 admitToSurgery(const QString &familyName, const QString &firstName);

// A ward sheet posted by another workstation ("poster") for the stay: five of the item at
// 1000 rials from the second sub-pharmacy, on the date and time; returns its number.
qint64 postFiveOnWardSheet(qint64 stay, qint64 item, const QString &ward, const QString &date,
                           const QString &time, const QString &notes = QString());
// In the catalogue window: the item's name, group "دارو", in use and the price 10000 typed in.
bool typeCatalogueItem(QWidget *catalogue, const QString &name);
// The catalogue (F10) from the main window: each item typed in, the first condition "-"
// chosen and saved with F1; F9 back to the main window. Fails the test when a step fails.
void enterCatalogueItems(const QStringList &names);
// The pharmacy's stock of the item, as a day's starting point.
void setPharmacyStock(const QString &name, int quantity);
// In the dispensing window: a line by the start of the item's name in the brand-name box,
// then its quantity; true when the working lines then number `linesAfter`.
bool sellLine(QWidget *dispensing, const QString &name, const QString &quantity, int linesAfter);
// The control named `name` inside `window`, or nullptr.
QWidget *control(QWidget *window, const QString &name);
// The text box named `name` inside `window`, or nullptr.
QLineEdit *box(QWidget *window, const char *name);
// The rows the grid named `grid` inside `window` shows; -1 when there is no such grid.
int rows(QWidget *window, const char *grid);
// The focused box's text replaced by `text` (Ctrl+A has a meaning of its own in some
// windows: the text is selected with Shift+Home from its end).
bool typeOver(const QString &text);
// The messages shown since the last call, after a moment for the last of them to come.
QStringList told(ProgramRun &run);
// The last message shown since the last call, once one has been answered (five seconds at
// most); empty when none came.
QString lastMessage(ProgramRun &run);
// After another window closes, the window manager hands the activation back; the offscreen
// platform has none, so there the test does it.
bool activateAfterClose(QWidget *window);
// Waits until `window` is the active window; false after `ms`.
bool waitActive(QWidget *window, int ms = 5000);
// Waits until `widget` has the keyboard focus; false after `ms`.
bool waitFocus(QWidget *widget, int ms = 3000);
// Clicks the control, then types the text into whatever took the focus.
bool clickAndType(QWidget *box, const QString &text);
// Clicks the row of a grid (in the part of the row that is on screen).
bool clickRow(QAbstractItemView *grid, int row, bool doubleClick = false);
// Opens a drop-down with a click and clicks the entry with the text in its list.
bool chooseInComboBox(QComboBox *box, const QString &text);

} // namespace tarvan::test

// Fails the journey, and returns from the test function, when a person cannot reach
// `widget`.
#define JOURNEY_REACH(run, widget, fault)                                                      \
    do {                                                                                       \
        if (!(run).check(::tarvan::test::reachable(widget), fault))                            \
            return;                                                                            \
    } while (false)
