// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/links/outpatient_opener.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace dispensing_screen_window_test {

using namespace tarvan;

// The controls a person sees and clicks; the insides of grids and lists are theirs.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QLabel *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

bool insideCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QComboBox *>(p))
            return true;
    return false;
}

// Every visible control lies inside the window, and no two visible controls overlap.
QStringList geometryFaults(QWidget *window)
{
    QList<QWidget *> shown;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && isControl(w) && !insideCompound(w, window))
            shown << w;
    QStringList faults;
    const QRect frame = window->rect();
    const auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    for (const QWidget *w : std::as_const(shown)) {
        if (!frame.contains(place(w)))
            faults << QStringLiteral("%1 outside the window").arg(w->objectName());
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            const QRect common = place(shown[i]).intersected(place(shown[j]));
            if (common.width() > 1 && common.height() > 1)
                faults << QStringLiteral("%1 over %2").arg(shown[i]->objectName(), shown[j]->objectName());
        }
    return faults;
}

// The task panels that open over the work area, one at a time.
const char *const TaskPanels[] = {"Panel8", "Panel15", "Panel22", "Panel24", "Panel36", "Panel38", "Panel49",
                                  "Panel51", "Panel52", "Panel54", "Panel59", "Panel61", "Panel69", "Panel75"};

class DispensingScreenWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    TForm29 *w() const { return m_window.get(); }
    template<typename T = QWidget>
    T *ctl(const char *name) const
    {
        T *found = w()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // The window as the opener leaves it, on a screen of the given work area.
    double openOn(const QRect &available, int screenWidth)
    {
        m_window = std::make_unique<TForm29>();
        const double scale = w()->fitToScreen(available, screenWidth);
        w()->resetForNewPrescription();
        w()->show();
        w()->activateWindow();
        if (!QTest::qWaitForWindowActive(w()))
            qWarning("window not active");
        w()->resize(available.width() - 8, available.height() - 36);
        QTest::qWait(20);
        return scale;
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<test::DbFixture>();
    }

    void cleanup()
    {
        m_window.reset();
        m_db.reset();
    }

    // On a laptop screen nothing lies off screen or under another control, in the entry and
    // with each task panel open; a large screen gets larger fonts.
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 740) << 1366;
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1040) << 1920;
    }
    void windowFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(int, screenWidth);
        const double scale = openOn(available, screenWidth);
        const QSize room(available.width() - 8, available.height() - 36);
        QString heights;
        for (QWidget *part : {ctl("Panel2"), ctl("workArea"), ctl("sideArea")})
            for (QWidget *c : part->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (!c->isHidden())
                    heights += QStringLiteral("%1 %2x%3\n").arg(c->objectName()).arg(c->minimumSizeHint().width()).arg(c->minimumSizeHint().height());
        QVERIFY2(w()->minimumSizeHint().width() <= room.width() && w()->minimumSizeHint().height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2\n").arg(w()->minimumSizeHint().width()).arg(w()->minimumSizeHint().height()) + heights));
        QCOMPARE(w()->size(), room);

        // The entry with every strip enabled and the save bar as after a line.
        for (const char *name : {"Panel1", "Panel3", "Panel4", "Panel18", "Panel19", "Panel20"})
            ctl(name)->setEnabled(true);
        w()->showSaveButtonOfMode();
        QTest::qWait(20);
        QStringList faults = geometryFaults(w());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(ctl("Button3")->isVisible());
        QVERIFY(ctl("DBGrid2")->height() >= 4 * ctl<QTableView>("DBGrid2")->verticalHeader()->defaultSectionSize());

        for (const char *panel : TaskPanels) {
            ctl(panel)->show();
            QTest::qWait(10);
            faults = geometryFaults(w());
            QVERIFY2(faults.isEmpty(), qPrintable(QLatin1String(panel) + QLatin1Char(' ') + faults.join(QLatin1Char('\n'))));
            QVERIFY2(!ctl("workArea")->isVisible(), panel);
            ctl(panel)->hide();
            QVERIFY2(ctl("workArea")->isVisible(), panel);
        }
        // A larger screen gets larger fonts, as far as they still fit.
        QVERIFY(scale >= 1.0);
        if (screenWidth >= 1920)
            QVERIFY2(scale > 1.3, qPrintable(QString::number(scale)));
    }

    // The eligibility and hand-over panels beside the work area on a laptop screen: the
    // header keeps every box readable (its minimum still fits, no box over another).
    void sidePanelsLeaveTheHeaderWhole()
    {
        const QRect available(0, 0, 1366, 740);
        openOn(available, 1366);
        const QSize room(available.width() - 8, available.height() - 36);
        for (const char *name : {"Panel2", "Panel17", "Panel18", "Panel19", "Panel20"})
            ctl(name)->setEnabled(true);
        ctl<QLineEdit>("MaskEdit18")->setText(QStringLiteral("001234567812345678"));
        for (const char *panel : {"Panel74", "Panel73"}) {
            ctl(panel)->show();
            QTest::qWait(20);
            const QSize need = w()->minimumSizeHint();
            QVERIFY2(need.width() <= room.width(), qPrintable(QStringLiteral("%1 needs %2 px").arg(QLatin1String(panel)).arg(need.width())));
            QCOMPARE(w()->size(), room);
            QStringList faults = geometryFaults(w());
            for (const QString &offence : test::geometryOffences(w()))
                if (offence.startsWith(QLatin1String("cuts its text")) || offence.startsWith(QLatin1String("overlap")))
                    faults << offence;
            QVERIFY2(faults.isEmpty(), qPrintable(QLatin1String(panel) + QLatin1Char(' ') + faults.join(QLatin1Char('\n'))));
            // Each date shows once, with its slashes.
            QVERIFY(ctl("MaskEdit33")->isHidden() && ctl("MaskEdit34")->isHidden());
            for (const char *box : {"MaskEdit18", "MaskEdit22", "MaskEdit23", "Edit18", "MaskEdit5"}) {
                auto *edit = ctl<QLineEdit>(box);
                QVERIFY2(edit->width() >= edit->minimumSizeHint().width() && edit->width() >= edit->minimumWidth(),
                         qPrintable(QStringLiteral("%1 beside %2: %3 px").arg(QLatin1String(box), QLatin1String(panel)).arg(edit->width())));
            }
            ctl(panel)->hide();
        }
    }

    // A cash sale driven by keys and clicks on a laptop screen: after the picker opens, after
    // the sale type, with an item found and its coverage strip shown, and after a line, the
    // window still fits its work area and no control lies off screen or over another.
    void aSaleFitsAtEveryStep()
    {
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"),
                                   QStringLiteral("7"));
        test::addPlan({.name = QStringLiteral("OTC"),
                       .quickCode = 1,
                       .organisationShare = 0,
                       .insuredShare = 100,
                       .feePayer = test::insuredPays()});
        db::exec(QStringLiteral("INSERT INTO \"D\" (\"COD1\", \"NAME1\", \"SALE1\", \"GROHKA\", \"USABLE\", \"SUPDRU\", "
                                "\"STODRU\", \"ARTICL\") VALUES (1, 'AMOXICILLIN', 12000, ?, ?, 100, 100, '-')"),
                 {QStringLiteral("دارو"), QStringLiteral("دارد")});
        const QRect available(0, 0, 1366, 740);
        openOn(available, 1366);
        w()->move(0, 0);
        w()->FormPaint();
        const QSize room(available.width() - 8, available.height() - 36);
        const auto check = [&](const char *step) {
            QTest::qWait(50);
            const QSize need = w()->minimumSizeHint();
            QStringList faults = test::geometryOffences(w(), available);
            if (need.width() > room.width() || need.height() > room.height())
                faults << QStringLiteral("needs %1x%2").arg(need.width()).arg(need.height());
            if (w()->size() != room)
                faults << QStringLiteral("resized to %1x%2").arg(w()->width()).arg(w()->height());
            return faults.isEmpty() ? QString() : QLatin1String(step) + QStringLiteral(": ") + faults.join(QLatin1Char('\n'));
        };
        QCOMPARE(check("entry"), QString());

        QTest::mouseClick(ctl<QPushButton>("Button22"), Qt::LeftButton);
        QVERIFY(ctl("DBGrid6")->isVisible());
        QCOMPARE(QApplication::focusWidget(), ctl("DBGrid6"));
        QCOMPARE(check("picker"), QString());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ctl<QLineEdit>("Edit47")->text(), QStringLiteral("OTC"));
        QVERIFY(ctl("DBGrid2")->isVisible());
        QCOMPARE(check("sale type"), QString());

        QTest::mouseClick(ctl("Edit2"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("AMOX"));
        QTRY_COMPARE(ctl<QLineEdit>("DBEdit2")->text(), QStringLiteral("AMOXICILLIN"));
        QTRY_VERIFY(ctl("Panel68")->isVisible());
        QCOMPARE(check("item found"), QString());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ctl("MaskEdit3"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt(), 1);
        QVERIFY(ctl("Button3")->isVisible());
        QCOMPARE(check("line registered"), QString());
    }

    // Typing into a search box stops at a hundred characters: a pasted or runaway text never
    // reaches the search as a pattern too long to run.
    void searchBoxesStopAtAHundredCharacters()
    {
        openOn(QRect(0, 0, 1366, 740), 1366);
        for (const char *name : {"Panel1", "Panel14"}) {
            ctl(name)->setEnabled(true);
            ctl(name)->show();
        }
        ctl("Panel13")->show();
        ctl<QLineEdit>("Edit214")->setFocusPolicy(Qt::StrongFocus);
        const QString runaway(150, QLatin1Char('7'));
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit307", "Edit310",
                                 "Edit194", "Edit214", "Edit216"}) {
            auto *box = ctl<QLineEdit>(name);
            box->clear();
            box->setFocus();
            QTest::keyClicks(box, runaway);
            QVERIFY2(box->text().size() == 100, name);
        }
    }

    // "#" opens the sale-type editor over the entry; its back button gives the entry its
    // place again, so that a click lands on the lines grid and not on an empty panel.
    void closingAPanelGivesTheWorkAreaBack()
    {
        openOn(QRect(0, 0, 1366, 740), 1366);
        auto *hash = ctl<QPushButton>("Button26");
        QVERIFY(hash->isEnabled());
        QTest::mouseClick(hash, Qt::LeftButton);
        QVERIFY(ctl("Panel22")->isVisible());
        QVERIFY(!ctl("DBGrid2")->isVisible());
        QTest::mouseClick(ctl<QPushButton>("Button27"), Qt::LeftButton);
        QVERIFY(!ctl("Panel22")->isVisible());
        QVERIFY(ctl("DBGrid2")->isVisible());
        auto *lines = ctl<QTableView>("DBGrid2");
        const QPoint inside = lines->viewport()->mapToGlobal(lines->viewport()->rect().center());
        QCOMPARE(QApplication::widgetAt(inside), lines->viewport());

        // Hidden and shown again, the window keeps the entry in front.
        w()->hide();
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QCOMPARE(QApplication::widgetAt(lines->viewport()->mapToGlobal(lines->viewport()->rect().center())),
                 lines->viewport());
    }

    // The keys ask whether a panel is on screen: the reports panel inside a closed browser
    // does not take F1 from the save button.
    void keysSkipAPanelInsideAClosedOne()
    {
        openOn(QRect(0, 0, 1366, 740), 1366);
        ctl("Panel16")->show();
        QVERIFY(ctl("Panel8")->isHidden());
        w()->showSaveButtonOfMode();
        ctl("DBGrid2")->setFocus();
        QCOMPARE(w()->pressKey(QStringLiteral("F1")), QStringList{QStringLiteral("Button3Click")});
        QCOMPARE(w()->pressKey(QStringLiteral("F9")), QStringList{QStringLiteral("Button2Click")});
    }

    // While a prescription is being typed, the main window's F1 opener only brings the
    // window back: the operator's lines stay and the focus returns to the box that had it.
    void openerWhileOpenKeepsTheLines()
    {
        Session::instance().signIn(QString(), QStringLiteral("SMITH"), QStringLiteral("JOHN"), QStringLiteral("sj"),
                                   QStringLiteral("7"));
        dispensing::openOutpatientDispensing();
        TForm29 *form = Form29();
        auto *name = form->findChild<QLineEdit *>(QStringLiteral("Edit8"));
        name->setText(QStringLiteral("SMITH JOHN"));
        db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"NAME1\", \"OPRATO\") VALUES (1, 'X', ?)"),
                 {QStringLiteral("SMITH JOHN")});
        auto *quantity = form->findChild<QLineEdit *>(QStringLiteral("Edit214"));
        quantity->setEnabled(true);
        quantity->setFocus();
        dispensing::openOutpatientDispensing();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt(), 1);
        QCOMPARE(form->focusWidget(), quantity);
        form->hide();
        // Closed, the opener starts afresh.
        dispensing::openOutpatientDispensing();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C\"")).toInt(), 0);
        form->hide();
    }

    // Grid titles are Persian, never column names.
    void gridsShowPersianTitles()
    {
        openOn(QRect(0, 0, 1366, 740), 1366);
        for (const char *name : {"DBGrid1", "DBGrid2"}) {
            const QTableView *grid = ctl<QTableView>(name);
            QVERIFY(grid->model());
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(title.size() <= 1 || title.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))),
                         qPrintable(QLatin1String(name) + QLatin1Char(' ') + title));
            }
        }
    }
};

TARVAN_TEST(DispensingScreenWindowTest)

} // namespace dispensing_screen_window_test
} // namespace

#include "dispensing_screen_window_test.moc"
