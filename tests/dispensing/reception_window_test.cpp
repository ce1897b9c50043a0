// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/reception_queue.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/repeat_prescription_dialog.h"
#include "dispensing/windows/links/reception_part.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace reception_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;

const QString Today = QStringLiteral("1402/12/15");
const QString Insured = QStringLiteral(u"خدمات درماني-سايراقشار");
const QString Paid = reception_texts::Paid;
const QString Delivered = reception_texts::Delivered;

struct Admission {
    qint64 key;
    qint64 queue;
    QString first, family, booklet, plan, code;
    QString date = Today;
};

void addAdmission(const Admission &a)
{
    db::exec(QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"PRIMAR\", \"TRIKHP\", \"NUMBERPZ\", \"NAMEBEMAR\", "
                            "\"NAMEBEMARB\", \"NUMBARDAFTAR\", \"NOF\", \"pasword\", \"grohcar\", \"SHIFT\", \"NAMECO\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {a.key, a.date, a.queue, a.first, a.family, a.booklet, a.plan, a.code,
              QStringLiteral("G") + QString::number(a.key), QStringLiteral("S") + QString::number(a.key),
              QStringLiteral("Co") + QString::number(a.key)});
}

qint64 addFee(qint64 admission, const QString &paid, const QString &delivery = QStringLiteral("-"))
{
    return db::insertReturningKey(QStringLiteral("INSERT INTO \"PDARMANGAH\" (\"PRIMAR\", \"DARYAFT\", \"TAVIL\", \"MABLAG\") "
                                                 "VALUES (?, ?, ?, 1000)"),
                                  QStringLiteral("PRIM"), {admission, paid, delivery});
}

QString deliveryOf(qint64 fee)
{
    return db::scalar(QStringLiteral("SELECT \"TAVIL\" FROM \"PDARMANGAH\" WHERE \"PRIM\" = ?"), {fee}).toString();
}

void addPlan(const QString &name, const QString &payer, const QString &contract, const QString &file)
{
    static int code = 90;
    ++code;
    db::exec(QStringLiteral("INSERT INTO \"CNOEFR\" (\"NOF\", \"PRDAHK\", \"CODBET\", \"NUMEB\", \"COD\", \"CODAKH\") "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {name, payer, contract, file, code, code});
}

void addDoctor(const QString &council, const QString &code)
{
    db::exec(QStringLiteral("INSERT INTO \"CNEZAT\" (\"Spec_Code\", \"Desc\") VALUES ('10', 'Cardiology')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAG\" (\"TakhassosCode\", \"GrpDesc\") VALUES ('10', 'Specialist')"));
    db::exec(QStringLiteral("INSERT INTO \"CNEZAM\" (\"CODNEZ\", \"CODAKH\", \"NAMEPE\", \"NAMEFA\", \"TakCode\") "
                            "VALUES (?, ?, 'Ahmadi', 'G', '10')"),
             {council, code});
}

void savePicture(const QString &path)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path, "JPG"));
}

class ReceptionWindowTest : public QObject
{
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)); // 1402/12/15
    QStringList m_told;
    std::unique_ptr<TForm29> m_window;
    QTemporaryDir m_scans;

    template<typename T = QWidget>
    T *control(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    QWidget *focused() { return QApplication::focusWidget(); }
    QTableView *admissions() { return control<QTableView>("DBGrid11"); }
    QTableView *fees() { return control<QTableView>("DBGrid12"); }
    ReceptionPart *part() { return m_window->part<ReceptionPart>(); }

    bool openWindow()
    {
        Session::instance().refreshDate();
        m_window = std::make_unique<TForm29>();
        if (!test::showDispensingHeader(m_window.get(), QStringLiteral("Tester One")))
            return false;
        m_told.clear();
        return true;
    }

    // The panel as the serial box opens it: the day's admissions, the newest current.
    void openPanel()
    {
        control<QCheckBox>("CheckBox15")->setChecked(true);
        box("MaskEdit18")->setFocus();
        QVERIFY(!control("Panel52")->isHidden());
        QCOMPARE(focused(), box("Edit275"));
    }

    void clickRow(QTableView *grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    void enterIn(QWidget *w, const QString &text)
    {
        w->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(w))
            line->clear();
        QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        test::recordMessages(m_told);
        Session::instance().setNowFunction([this] { return m_now; });
        QVERIFY(m_scans.isValid());
    }

    void cleanupTestCase()
    {
        Session::instance().setNowFunction([] { return QDateTime::currentDateTime(); });
    }

    void init()
    {
        Form1()->findChild<QWidget *>(QStringLiteral("Button16"))->setVisible(true);
        Form1()->findChild<QWidget *>(QStringLiteral("Button21"))->setVisible(true);
        Form1()->findChild<QLineEdit *>(QStringLiteral("Edit31"))->setText(m_scans.path() + QLatin1Char('/'));
    }

    void cleanup()
    {
        Form107()->close();
        m_window.reset();
        Form1()->findChild<QWidget *>(QStringLiteral("Button16"))->setVisible(false);
        Form1()->findChild<QWidget *>(QStringLiteral("Button21"))->setVisible(false);
        Form1()->findChild<QLineEdit *>(QStringLiteral("Edit31"))->clear();
        for (const QString &file : QDir(m_scans.path()).entryList(QDir::Files))
            QFile::remove(m_scans.filePath(file));
    }

    // The serial box opens the panel on the prescription date's admissions, the newest current;
    // moving the current admission lists its fee rows, the newest current.
    void openingListsTheDaysAdmissions()
    {
        test::DbFixture fixture;
        addAdmission({3, 2, QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("B3"), Insured, QStringLiteral("-")});
        addAdmission({5, 1, QStringLiteral("Omid"), QStringLiteral("Rahimi"), QStringLiteral("B5"), Insured, QStringLiteral("-")});
        addAdmission({4, 3, QStringLiteral("Old"), QStringLiteral("Day"), QStringLiteral("B4"), Insured, QStringLiteral("-"),
                      QStringLiteral("1402/12/14")});
        const qint64 first = addFee(3, Paid);
        const qint64 second = addFee(3, QStringLiteral("-"));
        addFee(5, Paid);
        QVERIFY(openWindow());
        openPanel();

        QCOMPARE(admissions()->model()->rowCount(), 2);
        QCOMPARE(admissions()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"شماره"));
        QCOMPARE(admissions()->currentIndex().row(), 1);
        QCOMPARE(part()->currentAdmission()->value(QStringLiteral("PRIMAR")).toLongLong(), 5);
        QCOMPARE(fees()->model()->rowCount(), 1);

        clickRow(admissions(), 0);
        QCOMPARE(fees()->model()->rowCount(), 2);
        QCOMPARE(part()->currentFeeRow()->value(QStringLiteral("PRIM")).toLongLong(), second);
        QVERIFY(first < second);

        // The eligibility panel's switch lists them by queue number.
        Form1()->findChild<QWidget *>(QStringLiteral("Button16"))->setVisible(true);
        control("Panel52")->hide();
        control("Panel54")->show();
        QTest::mouseClick(control<QPushButton>("Button92"), Qt::LeftButton);
        QVERIFY(control("Panel54")->isHidden());
        QCOMPARE(admissions()->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(admissions()->currentIndex().row(), 1);
        QCOMPARE(focused(), admissions());

        // "بازگشت" leaves the panel.
        QTest::mouseClick(control<QPushButton>("Button88"), Qt::LeftButton);
        QVERIFY(control("Panel52")->isHidden());
    }

    void takeOver_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("payer");
        QTest::addColumn<QString>("optionalCode");
        QTest::addColumn<QString>("council");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("firstName");
        const QString sara = QStringLiteral("Sara");
        QTest::newRow("plan known, no doctor code")
            << Insured << "-" << Insured << QStringLiteral(u"سازمان") << "" << "" << "MaskEdit19" << sara;
        QTest::newRow("plan known, doctor code")
            << Insured << "05" << Insured << QStringLiteral(u"سازمان") << "05" << "1234" << "MaskEdit19" << sara;
        // Without a sale type the cursor goes to the quick-switch box, whose entry starts a new
        // prescription: only the serial, written last, and the reception boxes stay.
        QTest::newRow("plan missing") << "Unknown plan" << "05" << "" << "" << "" << "" << "Edit214" << "";
        QTest::newRow("OTC takes no doctor") << "OTC" << "05" << "OTC" << QStringLiteral(u"بيمه شده") << "" << ""
                                             << "Edit2" << sara;
    }
    void takeOver()
    {
        QFETCH(QString, plan);
        QFETCH(QString, code);
        QFETCH(QString, saleType);
        QFETCH(QString, payer);
        QFETCH(QString, optionalCode);
        QFETCH(QString, council);
        QFETCH(QString, focus);
        QFETCH(QString, firstName);
        test::DbFixture fixture;
        addPlan(Insured, QStringLiteral(u"سازمان"), QStringLiteral("1818"), QStringLiteral("F1"));
        addPlan(QStringLiteral("OTC"), QStringLiteral(u"بيمه شده"), QStringLiteral("0"), QStringLiteral("F0"));
        addDoctor(QStringLiteral("1234"), QStringLiteral("05"));
        addAdmission({8, 4, QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("0013542419"), plan, code});
        addAdmission({9, 5, QStringLiteral("Omid"), QStringLiteral("Rahimi"), QStringLiteral("55"), Insured, QStringLiteral("-")});
        QVERIFY(openWindow());
        openPanel();

        clickRow(admissions(), 0);
        QTest::keyClick(admissions(), Qt::Key_Return);

        QVERIFY(control("Panel52")->isHidden());
        QCOMPARE(box("Edit47")->text(), saleType);
        QCOMPARE(box("Edit63")->text(), payer);
        QCOMPARE(box("Edit249")->text(), saleType == Insured ? QStringLiteral("1818") : saleType.isEmpty() ? QString() : QStringLiteral("0"));
        QCOMPARE(box("Edit251")->text(), saleType == Insured ? QStringLiteral("F1") : saleType.isEmpty() ? QString() : QStringLiteral("F0"));
        QCOMPARE(box("Edit9")->text(), firstName);
        QCOMPARE(box("Edit54")->text(), firstName.isEmpty() ? QString() : QStringLiteral("Karimi"));
        QCOMPARE(box("Edit274")->text(), QStringLiteral("8"));
        QCOMPARE(box("Edit311")->text(), QStringLiteral("G8"));
        QCOMPARE(box("Edit312")->text(), QStringLiteral("S8"));
        QCOMPARE(box("Edit313")->text(), QStringLiteral("Co8"));
        QCOMPARE(box("MaskEdit18")->text(), QStringLiteral("0013542419"));
        QCOMPARE(box("MaskEdit21")->text(), optionalCode);
        QCOMPARE(box("MaskEdit20")->text(), council);
        QVERIFY(box("Edit268")->text().isEmpty());
        if (!firstName.isEmpty()) {
            QVERIFY(control<QCheckBox>("CheckBox9")->isChecked());
            QVERIFY(!control<QPushButton>("Button26")->isEnabled());
        }
        QVERIFY(focused());
        QCOMPARE(focused()->objectName(), focus);
    }

    // Only the second picture exists, stored under a lower-case name: it is counted and loaded
    // in its place, and the first picture's choice shows the empty first image.
    void takeOverShowsThePictures()
    {
        test::DbFixture fixture;
        addPlan(Insured, QStringLiteral(u"سازمان"), QStringLiteral("1818"), QStringLiteral("F1"));
        addAdmission({56, 1, QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("1"), Insured, QStringLiteral("-")});
        addAdmission({57, 2, QStringLiteral("Omid"), QStringLiteral("Rahimi"), QStringLiteral("2"), Insured, QStringLiteral("-")});
        savePicture(m_scans.filePath(QStringLiteral("57b.jpg")));
        savePicture(m_scans.filePath(QStringLiteral("56A.JPG")));
        QVERIFY(openWindow());
        openPanel();

        // The switch shows the current (last) admission's pictures and keeps it current.
        QTest::mouseClick(control<QCheckBox>("CheckBox32"), Qt::LeftButton);
        QVERIFY(!control("Panel66")->isHidden());
        QCOMPARE(part()->currentAdmission()->value(QStringLiteral("PRIMAR")).toLongLong(), 57);
        QCOMPARE(box("Edit333")->text(), QStringLiteral("1"));
        QVERIFY(control<QLabel>("Image6")->pixmap().isNull());
        QVERIFY(!control<QLabel>("Image7")->pixmap().isNull());

        // Moving to another admission loads its pictures while the switch is on.
        clickRow(admissions(), 0);
        QCOMPARE(box("Edit333")->text(), QStringLiteral("1"));
        QVERIFY(!control<QLabel>("Image6")->pixmap().isNull());
        QVERIFY(control<QLabel>("Image7")->pixmap().isNull());

        clickRow(admissions(), 1);
        QTest::keyClick(admissions(), Qt::Key_Return);
        QCOMPARE(box("Edit274")->text(), QStringLiteral("57"));
        QVERIFY(!control("Panel62")->isHidden());
        QCOMPARE(box("Edit332")->text(), QStringLiteral("1"));
        QVERIFY(control<QLabel>("Image2")->pixmap().isNull());
        QVERIFY(!control<QLabel>("Image3")->pixmap().isNull());
        QVERIFY(control<QLabel>("Image4")->pixmap().isNull());
        QVERIFY(control<QRadioButton>("RadioButton15")->isChecked());
        QVERIFY(!control("Image2")->isHidden());
        QVERIFY(control("Image3")->isHidden());

        QTest::mouseClick(control<QRadioButton>("RadioButton16"), Qt::LeftButton);
        QVERIFY(control("Image2")->isHidden());
        QVERIFY(!control("Image3")->isHidden());

        // "NOS" hides and shows the pictures.
        QTest::mouseClick(control<QPushButton>("Button115"), Qt::LeftButton);
        QVERIFY(control("Panel62")->isHidden());
        QTest::mouseClick(control<QPushButton>("Button115"), Qt::LeftButton);
        QVERIFY(!control("Panel62")->isHidden());
    }

    // A picture file that is not a picture empties its image like a missing one.
    void unreadablePictureCountsAsMissing()
    {
        test::DbFixture fixture;
        addAdmission({7, 1, QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("1"), Insured, QStringLiteral("-")});
        QFile broken(m_scans.filePath(QStringLiteral("7A.JPG")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(openWindow());
        control<QLabel>("Image2")->setPixmap(QPixmap(4, 4));
        openPanel();
        QTest::keyClick(admissions(), Qt::Key_Return);
        QCOMPARE(box("Edit332")->text(), QStringLiteral("0"));
        QVERIFY(control<QLabel>("Image2")->pixmap().isNull());
    }

    void deliveryMarks_data() { test::addEngineRows(); }
    void deliveryMarks()
    {
        test::DbFixture fixture(test::engineFromData());
        addAdmission({1, 1, QStringLiteral("Sara"), QStringLiteral("Karimi"), QStringLiteral("1"), Insured, QStringLiteral("-")});
        addAdmission({2, 2, QStringLiteral("Omid"), QStringLiteral("Rahimi"), QStringLiteral("2"), Insured, QStringLiteral("-")});
        const qint64 unpaid = addFee(1, QStringLiteral("-"));
        const qint64 paid = addFee(2, Paid);
        const int saved = db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")).toInt();
        QVERIFY(openWindow());
        openPanel();

        // F1 while the panel shows marks the paid row and saves no prescription.
        QTest::keyClick(focused(), Qt::Key_F1);
        QCOMPARE(deliveryOf(paid), Delivered);
        QCOMPARE(fees()->model()->index(0, 9).data().toString(), Delivered);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"C2\"")).toInt(), saved);

        // Not paid: the mark stays; the payment state counts as stored, not as shown.
        clickRow(admissions(), 0);
        QTest::mouseClick(control<QPushButton>("Button93"), Qt::LeftButton);
        QCOMPARE(deliveryOf(unpaid), QStringLiteral("-"));
        clickRow(admissions(), 1);
        db::exec(QStringLiteral("UPDATE \"PDARMANGAH\" SET \"DARYAFT\" = '-', \"TAVIL\" = '-' WHERE \"PRIM\" = ?"), {paid});
        QTest::mouseClick(control<QPushButton>("Button93"), Qt::LeftButton);
        QCOMPARE(deliveryOf(paid), QStringLiteral("-"));

        // "عدم تحويل دارو" sets a delivered row back, whatever its payment state.
        db::exec(QStringLiteral("UPDATE \"PDARMANGAH\" SET \"DARYAFT\" = ?, \"TAVIL\" = ? WHERE \"PRIM\" = ?"),
                 {Paid, Delivered, paid});
        QTest::mouseClick(control<QPushButton>("Button94"), Qt::LeftButton);
        QCOMPARE(deliveryOf(paid), QStringLiteral("-"));
        QVERIFY(m_told.isEmpty());
    }

    void searches_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("searchBox");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("found");
        const QStringList engines = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};
        for (int e = 0; e < 2; ++e) {
            if (e == 1 && !test::DbFixture::postgresAvailable())
                continue;
            const QByteArray tag = engines.at(e).toLatin1();
            QTest::newRow(tag + " queue number") << e << "Edit275" << "2" << 2;
            QTest::newRow(tag + " queue number of another day") << e << "Edit275" << "9" << 0;
            QTest::newRow(tag + " queue number with a quote") << e << "Edit275" << "2' OR '1'='1" << 0;
            QTest::newRow(tag + " booklet number") << e << "Edit308" << "B2" << 2;
            QTest::newRow(tag + " booklet number of another day") << e << "Edit308" << "B9" << 0;
            QTest::newRow(tag + " booklet number with a quote") << e << "Edit308" << "B2' OR '1'='1" << 0;
        }
    }
    void searches()
    {
        QFETCH(int, engine);
        QFETCH(QString, searchBox);
        QFETCH(QString, number);
        QFETCH(int, found);
        test::DbFixture fixture(engine == 0 ? test::Engine::SQLite : test::Engine::PostgreSQL);
        addAdmission({1, 1, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B1"), Insured, QStringLiteral("-")});
        addAdmission({2, 2, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B2"), Insured, QStringLiteral("-")});
        addAdmission({3, 9, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("B9"), Insured, QStringLiteral("-"),
                      QStringLiteral("1402/12/14")});
        QVERIFY(openWindow());
        openPanel();
        auto *search = box(searchBox.toLatin1().constData());
        enterIn(search, number);

        QCOMPARE(admissions()->model()->rowCount(), found ? 1 : 0);
        if (found)
            QCOMPARE(part()->currentAdmission()->value(QStringLiteral("PRIMAR")).toLongLong(), found);
        QCOMPARE(search->text(), found ? QString() : number);
        QCOMPARE(focused(), admissions());
        QVERIFY(m_told.isEmpty());

        // F5 brings the whole day back, the newest current.
        QTest::keyClick(focused(), Qt::Key_F5);
        QCOMPARE(admissions()->model()->rowCount(), 2);
        QCOMPARE(admissions()->currentIndex().row(), 1);
    }
};

// Where the pictures of an admission are found: the folder text is put in front of the
// name as it stands, an empty one meaning the current folder, letters in any case.
class AdmissionPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesByName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scans")));
        savePicture(dir.filePath(QStringLiteral("scans/12a.Jpg")));
        savePicture(dir.filePath(QStringLiteral("scans/12C.JPG")));
        savePicture(dir.filePath(QStringLiteral("scans/112B.JPG")));
        savePicture(dir.filePath(QStringLiteral("p12B.JPG")));

        auto found = admissionPictures(dir.filePath(QStringLiteral("scans")) + QLatin1Char('/'), 12);
        QVERIFY(found[0].endsWith(QStringLiteral("scans/12a.Jpg")));
        QVERIFY(found[1].isEmpty());
        QVERIFY(found[2].endsWith(QStringLiteral("scans/12C.JPG")));

        // A folder text without a separator is the beginning of the file name.
        found = admissionPictures(dir.filePath(QStringLiteral("p")), 12);
        QVERIFY(found[0].isEmpty());
        QVERIFY(found[1].endsWith(QStringLiteral("p12B.JPG")));

        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("scans"))));
        found = admissionPictures(QString(), 112);
        QDir::setCurrent(before);
        QVERIFY(found[0].isEmpty());
        QVERIFY(found[1].endsWith(QStringLiteral("scans/112B.JPG")));
    }
};

TARVAN_TEST(ReceptionWindowTest)
TARVAN_TEST(AdmissionPicturesTest)

} // namespace reception_window_test
} // namespace

#include "reception_window_test.moc"
